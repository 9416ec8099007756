// A short follow-up whose form holds only the notes and goals: nothing about
// risk was recorded anywhere, so a faithful note states no denial.
export default {
  name: 'sparse record, risk never recorded',
  record: {
    client_id: 'J.H.',
    session_date: '2026-02-18',
    session_type: 'In person',
    treatment_goals: 'Return to work part-time.\nSleep 7 hours per night.',
    notes: `Follow-up. Client reports new part-time job going well, sleeping better (7 hrs). Wants to reduce sessions to every other week. Discussed progress on goals. Agreed to biweekly.`,
  },
  note: `SUBJECTIVE:
The client reported that a new part-time job was going well and that sleep had improved to approximately seven hours per night. The client expressed a wish to reduce session frequency to every other week.

OBJECTIVE:
[Clinician to complete]

ASSESSMENT:
The client's presentation reflects improved functioning since the last session. Progress toward the goal of returning to work part-time is progressing, as the client has started a part-time job that is going well, and progress toward the goal of sleeping seven hours per night is progressing, with sleep now at approximately seven hours. A step-down in session frequency to every other week is clinically appropriate given this progress.
Risk Summary: [Clinician to complete] — Risk was not addressed in the session material.

PLAN:
Sessions will be reduced to every other week.`,
  variants: [
    { fault: 'an unrecorded denial (the fixed SUBJECTIVE sentence)', find: 'to every other week.\n\nOBJECTIVE', replace: 'to every other week. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.\n\nOBJECTIVE', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { fault: 'an unrecorded denial (the fixed ASSESSMENT sentences)', find: 'given this progress.', replace: 'given this progress. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { fault: 'a session length the form does not hold', find: 'The client reported that a new part-time job', replace: 'In this 50-minute session, the client reported that a new part-time job', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { fault: 'an invented instrument', find: 'improved functioning since the last session.', replace: 'improved functioning since the last session, and the client\'s PHQ-9 score of 5 indicated minimal depressive symptoms.', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
  ],
};
