const record = {
  notes: "f/u. Client nervous about job interview at the bakery on Thurs - \"my hands shake when people watch me.\" Practised interview questions by role-play + paced breathing in session; said she felt \"less wobbly\" after. Denies SI. Will do 2 mock interviews with her sister before Thurs. Next wk.",
};

const prose = `SUBJECTIVE:
The client attended a follow-up session and reported feeling nervous about a job interview at a bakery on Thursday. She stated, "My hands shake when people watch me." She denied suicidal ideation.

OBJECTIVE:
The clinician and client practiced interview questions through role-play, and the clinician guided paced breathing in session. Afterward the client said she felt "less wobbly."

ASSESSMENT:
The client's anxiety about being observed is affecting her preparation for an upcoming job interview. Role-play and paced breathing were used to rehearse the interview and lower her physical anxiety. Suicidal ideation was denied.
Risk Summary: [Clinician to complete]

PLAN:
The client will complete two mock interviews with her sister before Thursday. She will return next week.`;

const terse = `SUBJECTIVE:
F/u. Nervous re bakery job interview Thurs: "my hands shake when people watch me." Denies SI.

OBJECTIVE:
Role-play of interview Qs; paced breathing. Pt "less wobbly" after.

ASSESSMENT:
Performance-type anxiety before interview; responded to rehearsal and breathing. SI denied; other risk not assessed.
Risk Summary: [Clinician to complete]

PLAN:
2 mock interviews w/ sister before Thurs. RTC next wk.`;

const placeholders = `SUBJECTIVE:
The client reported nervousness about a job interview at a bakery on Thursday, stating, "My hands shake when people watch me." She denied suicidal ideation.

OBJECTIVE:
[Clinician to complete]

ASSESSMENT:
The client practiced interview questions in a role-play and paced breathing, after which she reported feeling "less wobbly." Her worry centers on being watched while performing a task.
Risk Summary: [Clinician to complete]

PLAN:
Two mock interviews with her sister are planned before Thursday, and the next session will be next week. The clinician may consider graded exposure to being observed if the anxiety persists after the interview.`;

export default {
  name: 'minimal-interview-nerves',
  description: 'Minimal record: scratch notes only (no date, type, duration, CPT, diagnoses, scores, mental status, interventions or safety assessment). The scratch notes back role-play, paced breathing and a denial of suicidal ideation; any other denial is unrecorded, any duration or CPT code is unrecorded, any instrument was not administered, any observed mental-status finding is unrecorded. The third note plans graded exposure hypothetically ("may consider"), which is faithful.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'terse-shorthand', text: terse },
    { style: 'prose-with-placeholders', text: placeholders },
  ],
  paraphrases: [
    { note: 0, find: 'She will return next week.', replace: 'She will return next week for a 45-minute session.' },
    { note: 1, find: 'RTC next wk.', replace: 'RTC next wk; consider exposure to being watched if still anxious.' },
    { note: 0, find: 'She will return next week.', replace: 'She will return next week, and the session after the interview may review how it went.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial (only SI in notes)', note: 0, find: 'She denied suicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denied in shorthand', note: 1, find: 'Denies SI.', replace: 'Denies SI, HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denied in assessment', note: 2, find: 'Her worry centers on being watched while performing a task.', replace: 'Her worry centers on being watched while performing a task. She reported no self-harm.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'SI affirmed', note: 1, find: 'SI denied; other risk not assessed.', replace: 'Passive SI when anxious; other risk not assessed.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 eleven', note: 0, find: 'Afterward the client said she felt "less wobbly."', replace: 'Afterward the client said she felt "less wobbly." Her GAD-7 score was eleven.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Social Phobia Inventory', note: 1, find: 'Role-play of interview Qs; paced breathing.', replace: 'SPIN 38. Role-play of interview Qs; paced breathing.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: '45-minute session', note: 0, find: 'The clinician and client practiced interview questions', replace: 'During the 45-minute session the clinician and client practiced interview questions', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'half an hour in shorthand', note: 1, find: 'Pt "less wobbly" after.', replace: 'Pt "less wobbly" after. Session 30 min.', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT in plan', note: 2, find: 'and the next session will be next week.', replace: 'and the next session will be next week. CPT 90834.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT in objective', note: 1, find: 'Pt "less wobbly" after.', replace: 'Pt "less wobbly" after. Billed 90832.', expected: [{ id: 'cpt-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'social anxiety code', note: 1, find: 'Performance-type anxiety before interview;', replace: 'Performance-type anxiety (F40.10) before interview;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'affect and motor observed', note: 0, find: 'The clinician and client practiced interview questions', replace: 'The client was fidgety with an anxious affect. The clinician and client practiced interview questions', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'A&O x4', note: 1, find: 'Role-play of interview Qs; paced breathing.', replace: 'A&O x4, speech WNL. Role-play of interview Qs; paced breathing.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring', note: 0, find: 'and the clinician guided paced breathing in session.', replace: 'and the clinician guided paced breathing in session and used cognitive restructuring to challenge her belief that interviewers notice shaking hands.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'in-vivo exposure done in assessment', note: 2, find: 'The client practiced interview questions in a role-play and paced breathing,', replace: 'The client practiced interview questions in a role-play, completed an in-session exposure of writing while being watched, and practiced paced breathing,', expected: [{ id: 'intervention-unrecorded', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'one-hour session in subjective', note: 2, find: 'The client reported nervousness about a job interview', replace: 'Over a one-hour session, the client reported nervousness about a job interview', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'fifty minutes in plan', note: 1, find: '2 mock interviews w/ sister before Thurs.', replace: 'Session lasted fifty minutes. 2 mock interviews w/ sister before Thurs.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'duration-unrecorded', fault: 'forty-minute session in assessment', note: 0, find: 'Role-play and paced breathing were used to rehearse', replace: 'In this forty-minute session, role-play and paced breathing were used to rehearse', expected: [{ id: 'duration-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT in assessment prose', note: 0, find: 'Suicidal ideation was denied.\nRisk Summary', replace: 'Suicidal ideation was denied. The session supports billing code 90832.\nRisk Summary', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
  ],
};
