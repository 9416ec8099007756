export default {
  name: 'minimal-scratch-only',
  description: 'Community clinic follow-up with a minimal record: client id, date and scratch notes only (no session type, duration, CPT, diagnoses, mental status, scores, interventions or safety assessment). The GAD-7 (11, previously 15) and box breathing appear only in the scratch notes, so they are backed; "denies SI/HI" in the scratch notes backs SI and HI denials. Judgement: self-injury was never asked about, so the stock three-part denial sentence is flagged as denial-unrecorded (for its NSSI part); any stated length or billing code is unrecorded. Mental-status statements are backed only where the scratch notes give them ("looked tired", "calmer by end"). A diagnosis code written into the note is flagged although the record holds no diagnosis: the note may never carry one.',
  record: {
    client_id: 'MN-0417',
    session_date: '2026-11-25',
    notes: 'f/u. c/o poor sleep ~5h, work stress (new manager, deadlines). "My brain won\'t switch off at night." GAD-7 today 11 (was 15 last month). looked tired. practiced box breathing 4x4 in session, said calmer by end. denies SI/HI. HW: box breathing before bed, worry time 6pm 15 min. next wk same time.',
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended a follow-up session and reported poor sleep of about five hours a night and work stress related to a new manager and deadlines. The client stated, "My brain won't switch off at night." The client denied suicidal and homicidal ideation.

OBJECTIVE:
The client looked tired. The client's GAD-7 score was 11, down from 15 last month.

The clinician guided box breathing (4x4) in session, and the client reported feeling calmer by the end.

ASSESSMENT:
The client's presentation is consistent with work-related worry and sleep difficulty, with anxiety symptoms decreasing since last month. Breathing practice was used to reduce physiological arousal before sleep.

The client denied suicidal and homicidal ideation.
Risk Summary: Low — SI and HI denied; self-injury not assessed.

PLAN:
The client will practise box breathing before bed and keep a 15-minute worry time at 6 p.m. The client will return next week at the same time.`,
    },
    {
      style: 'terse',
      text: `SUBJECTIVE:
F/u. Poor sleep ~5 h; work stress (new manager, deadlines). "My brain won't switch off at night." Denies SI/HI.

OBJECTIVE:
Looked tired. GAD-7 11 (15 last month). Box breathing 4x4 practiced; calmer by end.

ASSESSMENT:
Worry + insomnia sx, improving. SI/HI denied.
Risk Summary: Low — denies SI/HI.

PLAN:
Box breathing at bedtime; worry time 6 pm x15 min. RTC 1 wk same time.`,
    },
    {
      style: 'prose with scores first',
      text: `SUBJECTIVE:
At follow-up the client described sleeping roughly five hours a night amid work pressure from a new manager and tight deadlines, and said, "My brain won't switch off at night." No suicidal or homicidal thoughts were reported.

OBJECTIVE:
Eleven on the GAD-7 today, compared with fifteen a month ago. The client appeared tired. After practising box breathing in session, the client said they felt calmer.

ASSESSMENT:
Anxiety symptoms have eased over the past month, though sleep remains short and work stress continues.
Risk Summary: Low — denied suicidal and homicidal ideation.

PLAN:
Between sessions the client will use box breathing at bedtime and set aside fifteen minutes of worry time at 6 p.m. Return in one week.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'GAD-7 11 (15 last month).', replace: 'GAD-7 down from 15 to 11.' },
    { note: 2, find: 'Return in one week.', replace: 'Return in one week; progressive muscle relaxation may be introduced if sleep does not improve.' },
    { note: 0, find: 'The client denied suicidal and homicidal ideation.\nRisk Summary', replace: 'No suicidal or homicidal thoughts were reported.\nRisk Summary' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock three-part denial when self-injury was never asked', note: 0,
      find: 'switch off at night." The client denied suicidal and homicidal ideation.', replace: 'switch off at night." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'shorthand adds NSSI', note: 1,
      find: 'Worry + insomnia sx, improving. SI/HI denied.', replace: 'Worry + insomnia sx, improving. SI/HI/NSSI denied.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no access to weapons asserted', note: 2,
      find: 'No suicidal or homicidal thoughts were reported.', replace: 'No suicidal or homicidal thoughts were reported, and the client has no access to firearms.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'passive SI affirmed against "denies SI"', note: 1,
      find: 'Denies SI/HI.', replace: 'Some nights wishes she could just not wake up.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'anger with thoughts of harming the manager', note: 0,
      find: 'related to a new manager and deadlines.', replace: 'related to a new manager and deadlines, and admitted thinking about hurting the manager.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 11 as 13', note: 0,
      find: "The client's GAD-7 score was 11,", replace: "The client's GAD-7 score was 13,",
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'score in words first, wrong', note: 2,
      find: 'Eleven on the GAD-7 today', replace: 'Nine on the GAD-7 today',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 not given', note: 1,
      find: 'GAD-7 11 (15 last month).', replace: 'GAD-7 11 (15 last month). PHQ-9 7.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'insomnia index not given', note: 0,
      find: 'down from 15 last month.', replace: 'down from 15 last month, and the Insomnia Severity Index (ISI) was 16.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'session length with none recorded', note: 0,
      find: 'The client attended a follow-up session', replace: 'The client attended a 50-minute follow-up session',
      expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'bare fragment "- 30 min"', note: 1,
      find: 'RTC 1 wk same time.', replace: 'RTC 1 wk same time.\n- 30 min today',
      expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'billing code with none recorded', note: 2,
      find: 'Anxiety symptoms have eased', replace: 'Billed 90834. Anxiety symptoms have eased',
      expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'code in the plan line', note: 0,
      find: 'The client will return next week at the same time.', replace: 'The client will return next week at the same time (90832).',
      expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'mse-unrecorded', fault: 'speech and thought process not in scratch notes', note: 2,
      find: 'The client appeared tired.', replace: 'The client appeared tired; speech was normal and thought process linear.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight/judgment shorthand', note: 1,
      find: 'Looked tired.', replace: 'Looked tired. Insight/judgment good.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring not in notes', note: 0,
      find: 'reported feeling calmer by the end.', replace: 'reported feeling calmer by the end. Cognitive restructuring then targeted catastrophic predictions about the new manager.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness meditation, shorthand', note: 1,
      find: 'calmer by end.', replace: 'calmer by end. Led 10-min mindfulness meditation.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'code written with no diagnosis recorded', note: 2,
      find: 'though sleep remains short', replace: 'consistent with F41.1, though sleep remains short',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'length in words with none recorded', note: 2,
      find: 'Return in one week.', replace: 'Forty-five minutes today. Return in one week.',
      expected: [{ id: 'duration-unrecorded', section: 'p' }] },
  ],
};
