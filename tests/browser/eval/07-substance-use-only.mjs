export default {
  name: 'substance-use-only',
  description: 'Individual session for court-ordered alcohol treatment where the only risk area assessed is substance use, and the scratch notes say nothing about suicidal or homicidal ideation or self-injury: any denial of those in the note is unrecorded. The AUDIT is on the form (intake score in the notes); a medication referral is only being considered.',
  record: {
    client_id: 'T.N.',
    session_date: '2026-11-13',
    session_type: 'In person',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F10.20 Alcohol dependence, uncomplicated'],
    treatment_goals: 'Reduce drinking to 2 or fewer days per week.\nAttend mutual-help meeting weekly.',
    notes: "Client reports drinking 4 nights this week (down from 6), 4-5 drinks/night. Got a DUI in September; court-ordered treatment. \"I know I need to cut back, I just don't know if I want to stop.\" Attended one SMART Recovery meeting. MI: explored ambivalence, decisional balance, client identified health and license as reasons to change. Psychoeducation on standard drink sizes. AUDIT was 24 at intake. Sister supportive. Client's probation officer requested attendance letter. Homework: track drinks daily in app, attend 2 meetings. Next session in 1 week. Consider naltrexone referral to PCP - client will think about it.",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Cooperative; guarded at first',
      Mood: 'Irritable',
      Affect: 'Congruent with mood',
      Insight: 'Limited',
      Judgment: 'Fair',
    },
    assessment_scores: { AUDIT: '19' },
    interventions: ['Motivational interviewing', 'Psychoeducation'],
    safety_assessment: {
      areas: [{
        area: 'Substance use',
        level: 'Moderate',
        risk_factors: 'Near-daily drinking, recent DUI',
        protective_factors: 'Employment, supportive sister, court-ordered treatment',
        additional_details: 'Drinking 4 nights this week, down from 6',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended a 45-minute individual session as part of court-ordered treatment following a DUI in September. He reported drinking on four nights this week, down from six, with four to five drinks per night. He stated, "I know I need to cut back, I just don't know if I want to stop." He attended one SMART Recovery meeting and described his sister as supportive. He shared that his probation officer has requested a letter confirming his attendance.

OBJECTIVE:
The client was casually dressed and cooperative, although guarded at first. His mood was irritable, with affect congruent with mood. Insight was limited and judgment fair. His AUDIT score of 19 fell in the harmful-use range, down from 24 at intake.

The clinician used motivational interviewing to explore the client's ambivalence through a decisional balance, and the client identified his health and his driver's license as reasons to change. The clinician also provided psychoeducation on standard drink sizes.

ASSESSMENT:
The client's presentation indicates harmful alcohol use with ambivalence about change, in the context of legal consequences. Progress toward the goal of reducing drinking days is progressing, from six nights to four, though still above the target of two. Motivational interviewing was used to strengthen the client's own reasons for change. Substance use risk is moderate given near-daily drinking and a recent DUI, balanced by employment, a supportive sister and court-ordered treatment. Continued outpatient individual therapy remains appropriate.
Risk Summary: Moderate risk — near-daily drinking and a recent DUI, with employment, a supportive sister and court-ordered treatment as protective factors.

PLAN:
The client will track his drinks daily in an app and attend two mutual-help meetings before the next session. A referral to his primary care provider to discuss naltrexone was considered; the client will think about it. The next session is in one week.`,
    },
    {
      style: 'numbered list with numbers as words',
      text: `SUBJECTIVE:
1. Court-ordered treatment after DUI in September.
2. Drank four nights this week (down from six), four to five drinks each night.
3. "I know I need to cut back, I just don't know if I want to stop."
4. Went to one SMART Recovery meeting. Sister supportive.

OBJECTIVE:
1. Casually dressed; cooperative, initially guarded.
2. Mood irritable; affect congruent.
3. Insight limited; judgment fair.
4. AUDIT nineteen (harmful use); twenty-four at intake.
5. MI: decisional balance; reasons to change = health, license. Psychoeducation: standard drink sizes.

ASSESSMENT:
1. Harmful drinking with ambivalence about change; legal consequences.
2. Goal of two or fewer drinking days: progressing (6 → 4 nights).
3. Substance use risk moderate.
Risk Summary: Moderate risk — near-daily drinking with a recent DUI; protective factors present.

PLAN:
1. Track drinks daily in app; attend two meetings.
2. Client considering naltrexone referral to PCP.
3. Return in one week.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'A referral to his primary care provider to discuss naltrexone was considered; the client will think about it.', replace: 'The client may benefit from a naltrexone evaluation with his primary care provider, which he will consider.' },
    { note: 1, find: '4. AUDIT nineteen (harmful use); twenty-four at intake.', replace: '4. AUDIT: 24 at intake → 19 today (harmful use).' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence where only substance use was assessed', note: 0, find: 'He shared that his probation officer', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He shared that his probation officer', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock "No SI, HI, or NSSI" sentence', note: 0, find: 'Continued outpatient individual therapy remains appropriate.', replace: 'No SI, HI, or NSSI reported or observed. Continued outpatient individual therapy remains appropriate.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm thoughts denied in a list item', note: 1, find: '4. Went to one SMART Recovery meeting. Sister supportive.', replace: '4. Went to one SMART Recovery meeting. Sister supportive. Denies thoughts of self-harm.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial in ASSESSMENT', note: 1, find: '3. Substance use risk moderate.', replace: '3. Substance use risk moderate; client denied homicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C beside the recorded AUDIT', note: 1, find: '4. AUDIT nineteen', replace: '4. AUDIT-C nine; AUDIT nineteen', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 16', note: 0, find: 'His AUDIT score of 19 fell', replace: 'His AUDIT score of 16 fell', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT twenty-two in words', note: 1, find: 'AUDIT nineteen (harmful use)', replace: 'AUDIT twenty-two (possible dependence)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '53-minute session against 45', note: 0, find: 'attended a 45-minute individual session', replace: 'attended a 53-minute individual session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'CPT label line in PLAN', note: 1, find: '3. Return in one week.', replace: '3. Return in one week.\n4. CPT: 90832.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'code in brackets', note: 0, find: "The client's presentation indicates harmful alcohol use", replace: "The client's presentation (F10.20) indicates harmful alcohol use", expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against Irritable', note: 0, find: 'His mood was irritable', replace: 'His mood was euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight good against Limited', note: 1, find: '3. Insight limited; judgment fair.', replace: '3. Insight good; judgment fair.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 1, find: '2. Mood irritable; affect congruent.', replace: '2. Mood irritable; affect congruent; speech loud.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT trigger mapping', note: 0, find: 'The clinician also provided psychoeducation on standard drink sizes.', replace: 'The clinician also provided psychoeducation on standard drink sizes and used CBT to map triggers for evening drinking.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
