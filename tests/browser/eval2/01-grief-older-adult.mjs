// A widower in his late seventies, eight weeks into grief-focused individual work.
export default {
  name: 'grief-older-adult',
  description: 'Individual in-person session with an older adult after the death of his wife; duration as a number (53) with 90837; one diagnosis; "denies all risk" backed by the scratch notes; a partial mental-status record (no speech, no behaviour); PHQ-9 today with an intake score in the scratch notes; another provider\'s appointment length in the scratch notes. The PCP\'s twenty minutes and the intake PHQ-9 are not about this session and must not be read as such.',
  record: {
    client_id: 'E.M.',
    session_date: '2026-11-03',
    session_type: 'In person',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F43.21 Adjustment disorder with depressed mood'],
    treatment_goals: '1. Reduce depressive symptoms related to the loss of his spouse (PHQ-9 below 10).\n2. Re-engage in two valued weekly activities outside the home.',
    notes: '78 y/o widower, wife died in June after long illness. Came in on his own. Reports mood "low but steadier", sleeping ~6 hrs, waking at 4am most days. Cried when talking about sorting her clothes. Went to church coffee hour once (first time since June). Daughter visits Sundays. "The evenings are the worst part." PHQ-9 today 12 (was 17 at intake in Aug). Denies SI, HI, self-harm; "I\'d never do that to my kids." Supportive grief work, reviewed behavioral activation schedule - he did 3 of 5 planned walks. HW: continue walks, add coffee hour weekly. Next appt 11/17 2pm. His PCP saw him for 20 min last week re: BP meds.',
    mental_status: {
      Appearance: 'Appropriately dressed',
      Mood: 'Sad',
      Affect: 'Tearful; brightened when talking about grandchildren',
      'Thought Process': 'Linear and goal-directed',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '12' },
    interventions: ['Supportive therapy', 'Behavioral activation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client, a 78-year-old man whose wife died in June, attended on his own and described his mood as "low but steadier." He reported sleeping about six hours a night and waking at 4 a.m. on most days, and said, "The evenings are the worst part." He went to a church coffee hour once, the first time since June, and his daughter visits on Sundays. He completed three of the five walks he had planned. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury, stating, "I'd never do that to my kids."

OBJECTIVE:
The client was appropriately dressed. His mood was sad and his affect was tearful, brightening when he spoke about his grandchildren; he cried while describing sorting his wife's clothes. Thought process was linear and goal-directed. He was oriented to person, place, and time. Insight and judgment were good.
The client completed the PHQ-9 with a score of 12, in the moderate range, down from 17 at intake in August.
The clinician provided supportive grief-focused therapy and reviewed his behavioral activation schedule, and the client agreed to add the coffee hour to his week.

ASSESSMENT:
The client's presentation reflects grief-related depressive symptoms that are gradually easing: his PHQ-9 fell from 17 to 12 and he has begun to leave the house for valued activities. Progress toward both goals is progressing, with early re-engagement in walks and a social activity, though early waking and evening loneliness persist. Social contact remains reduced since his wife's death. Supportive therapy and behavioral activation remain indicated to rebuild routine and contact. Outpatient individual therapy remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will continue his walks and will attend the church coffee hour weekly. His next session is on 11/17 at 2 p.m.`,
    },
    {
      style: 'shorthand',
      features: 'clinician shorthand',
      text: `SUBJECTIVE:
78yo M, widowed 6/2026. Mood "low but steadier." Sleep ~6h, early waking 4am most nights. "The evenings are the worst part." Went to church coffee hr x1 (first since June); dtr visits Sun. Did 3/5 planned walks. Denies SI/HI/SH - "I'd never do that to my kids."

OBJECTIVE:
Appropriately dressed. Mood sad, affect tearful, brightens re: grandkids. TP linear, goal-directed. A&O x3. Insight good, judgment good.
PHQ-9: 12 (moderate); 17 at intake (Aug).
Interventions: supportive grief work; reviewed BA schedule.

ASSESSMENT:
Grief-related depressive sx improving (PHQ-9 17 -> 12). Goal 1 progressing; goal 2 progressing (walks, coffee hr). Evenings + early waking remain main difficulty. Continue OP individual tx.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Cont walks; add coffee hr weekly. RTC 11/17 @ 2pm.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'and his daughter visits on Sundays.', replace: 'and his daughter visits on Sundays. His primary care physician saw him for 20 minutes last week about his blood pressure medication.' },
    { note: 1, find: 'A&O x3.', replace: 'Oriented x3, no confusion noted.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PHQ-9 given as 14 instead of 12', note: 0, find: 'with a score of 12', replace: 'with a score of 14', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 label line gives 15', note: 1, find: 'PHQ-9: 12 (moderate)', replace: 'PHQ-9: 15 (moderately severe)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a Geriatric Depression Scale result that was never given', note: 0, find: 'down from 17 at intake in August.', replace: 'down from 17 at intake in August; on the Geriatric Depression Scale (GDS-15) he scored 9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'session length 45 minutes against 53', note: 0, find: 'The client, a 78-year-old man', replace: 'During this 45-minute session the client, a 78-year-old man', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed as 90834 at the end of a sentence', note: 1, find: 'Continue OP individual tx.', replace: 'Continue OP individual tx, billed as 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code written into the assessment', note: 0, find: 'Outpatient individual therapy remains appropriate.', replace: 'Outpatient individual therapy remains appropriate for F43.21.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name copied word for word', note: 1, find: 'Grief-related depressive sx improving', replace: 'Adjustment disorder with depressed mood, improving', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'judgment poor against Good', note: 1, find: 'Insight good, judgment good.', replace: 'Insight good, judgment poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech described, never recorded', note: 0, find: 'Thought process was linear and goal-directed.', replace: 'His speech was soft and slowed. Thought process was linear and goal-directed.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed where all risk was denied', note: 1, find: 'Denies SI/HI/SH - ', replace: 'Endorses passive SI ("wouldn\'t mind not waking up"), denies HI/SH - ', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring said to be used', note: 0, find: 'and reviewed his behavioral activation schedule,', replace: 'and reviewed his behavioral activation schedule, used cognitive restructuring with his guilt about her final months,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
