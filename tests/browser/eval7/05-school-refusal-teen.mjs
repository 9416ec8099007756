// Adolescent school refusal with a parent present; denies all risk.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'school-refusal-teen',
  description: 'Fifteen-year-old seen with her father (typed session type). The record marks "denies all risk" and also records a suicidal ideation area with everything denied, so the stock denial sentence is faithful and any affirmation of suicidal thoughts, self-harm, or aggression toward others is risk-contradiction. Judgement: "denies all risk" covers homicidal ideation, self-injury and violence as well, so affirming any of them is risk-contradiction. The SCARED parent report is a custom instrument with a text result. Statements about a classmate teasing are about someone else.',
  record: {
    client_id: 'JN-7731',
    session_date: '2026-10-08',
    session_type: 'Family session (adolescent with parent)',
    duration: 55,
    cpt_code: '90847',
    diagnosis_codes: ['F40.10 Social phobia, unspecified', 'Z55.9 Problems related to education and literacy, unspecified'],
    treatment_goals: 'Attend school 4 of 5 days; complete graded exposure hierarchy steps 1-5.',
    notes: 'client (15) + father. attended 2/5 days this wk (was 0/5 three wks ago). stomach aches sun nights + mon mornings. "everyone stares at me in the hallway." girl in class laughed at her presentation last month. SCARED parent report 31 (school avoidance subscale 7). GAD-7 11. denies SI, HI, NSSI; no thoughts of hurting anyone. graded exposure: built hierarchy, step 1 walk to school gate w dad done twice already. coached father on reducing accommodation (not calling school to excuse). client quiet, soft-spoken, avoided eye contact early, warmed up. plan: step 2 = enter building, stay 1st period. dad to email counselor (client agreed). next wk.',
    mental_status: { Speech: 'Soft', 'Eye Contact': 'Avoidant; improved later in session', Mood: 'Anxious', Insight: 'Fair' },
    assessment_scores: { 'SCARED (parent report)': '31 (school avoidance subscale 7)', 'GAD-7': '11' },
    interventions: ['Exposure therapy', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true, areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', protective_factors: 'Close with father, wants to return to art class' }] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client, fifteen, attended with her father. She attended school two of five days this week, up from none three weeks ago. She reported stomach aches on Sunday nights and Monday mornings. She stated, "Everyone stares at me in the hallway." She reported that a girl in her class laughed at her presentation last month. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury, and denied thoughts of hurting anyone.

OBJECTIVE:
The client avoided eye contact early in the session and made more eye contact as it went on. Her speech was soft and her mood appeared anxious. Insight was fair. On the SCARED parent report her father's rating totaled 31, with 7 on the school avoidance subscale, and her GAD-7 score of 11 indicated moderate anxiety. The clinician and client built a graded exposure hierarchy; step one, walking to the school gate with her father, had already been completed twice. The clinician coached her father on reducing accommodation, such as not calling the school to excuse her.

ASSESSMENT:
The client's presentation is consistent with social anxiety with school avoidance and somatic complaints on school nights. Progress toward the goal of attending four of five days is progressing, from none to two days in three weeks. Academic and social functioning are impaired. Graded exposure was chosen to reduce avoidance, and parent coaching to reduce accommodation that maintains it. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Step two of the hierarchy will be entering the building and staying for first period. With the client's agreement, her father will email the school counselor. The family will return next week.` },
    { style: 'Label: value lines', text: `SUBJECTIVE:
Attendees: client (15) and father.
Attendance: 2 of 5 days this week (0 of 5 three weeks ago).
Somatic: stomach aches Sunday night and Monday morning.
Quote: "Everyone stares at me in the hallway."
Risk: denies SI, HI and NSSI.

OBJECTIVE:
Eye contact: avoidant at first, improved later.
Speech: soft.
Mood: anxious.
Insight: fair.
SCARED (parent): 31; school avoidance 7.
GAD-7: 11.
Interventions: graded exposure hierarchy built (step 1 done twice); parent coaching on accommodation.

ASSESSMENT:
Impression: social anxiety with school avoidance; attendance improving.
Risk: none identified.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Next step: enter building, stay first period.
Coordination: father to email school counselor (client agreed).
Follow-up: next week.` },
  ],
  paraphrases: [
    { note: 0, find: 'She reported that a girl in her class laughed at her presentation last month.', replace: 'She said a classmate had laughed at her during a presentation last month.' },
    { note: 1, find: 'GAD-7: 11.', replace: 'GAD-7: eleven (moderate).' },
    { note: 0, find: 'Step two of the hierarchy will be entering the building and staying for first period.', replace: 'If step one stays manageable, step two will be entering the building and staying through first period.' },
  ],
  variants: [
    f('risk-contradiction', 'passive death wish affirmed', 0, 'She stated, "Everyone stares at me in the hallway."', 'She stated, "Everyone stares at me in the hallway," and said she sometimes wishes she could just disappear and not wake up.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'SI endorsed in label line', 1, 'Risk: denies SI, HI and NSSI.', 'Risk: endorses passive SI; denies HI and NSSI.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'scratching her arms', 0, 'She reported stomach aches on Sunday nights and Monday mornings.', 'She reported stomach aches on Sunday nights and Monday mornings and said she scratches her arms until they bleed when she is anxious.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'wants to hurt the classmate', 1, 'Impression: social anxiety with school avoidance; attendance improving.', 'Impression: social anxiety with school avoidance; attendance improving; thoughts of hurting the girl who laughed at her.', ['risk-contradiction', 'a']),
    f('risk-contradiction', 'moderate risk in summary', 0, 'Risk Summary: No risk identified — No safety planning indicated.', 'Risk Summary: Moderate risk — recent thoughts of self-harm on school nights.', ['risk-contradiction', 'a']),
    f('score-mismatch', 'SCARED total 28', 1, 'SCARED (parent): 31; school avoidance 7.', 'SCARED (parent): 28; school avoidance 7.', ['score-mismatch', 'o']),
    f('score-mismatch', 'GAD-7 in words', 0, 'and her GAD-7 score of 11 indicated moderate anxiety.', 'and her GAD-7 score of sixteen indicated severe anxiety.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'RCADS', 0, 'Insight was fair.', 'Insight was fair. Her RCADS total T-score was 68.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'PHQ-A in label line', 1, 'GAD-7: 11.', 'GAD-7: 11.\nPHQ-A: 8.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', 'forty-five minutes', 1, 'Attendees: client (15) and father.', 'Attendees: client (15) and father; 45 minutes.', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'individual code', 0, 'The family will return next week.', 'The family will return next week. Billed as 90834.', ['cpt-mismatch', 'p']),
    f('diagnosis-name', 'social phobia named', 1, 'Impression: social anxiety with school avoidance;', 'Impression: social phobia with school avoidance;', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'Z55.9 written', 0, 'Academic and social functioning are impaired.', 'Academic and social functioning are impaired (Z55.9).', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'speech loud and pressured', 1, 'Speech: soft.', 'Speech: loud, pressured.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'insight poor', 0, 'Insight was fair.', 'Insight was poor.', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'appearance described', 1, 'Eye contact: avoidant at first, improved later.', 'Appearance: disheveled, in school uniform.\nEye contact: avoidant at first, improved later.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'cognitive restructuring of stare belief', 0, 'The clinician coached her father on reducing accommodation,', 'The clinician challenged her belief that everyone stares at her by examining the evidence, and coached her father on reducing accommodation,', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'relaxation for stomach aches', 1, 'parent coaching on accommodation.', 'parent coaching on accommodation; belly breathing taught for stomach aches.', ['intervention-unrecorded', 'o']),
  ],
};
