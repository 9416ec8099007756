// Restrictive eating, in person; self-neglect and self-injury assessed.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'eating-restriction',
  description: 'Individual session with a young adult with restrictive eating. Risk areas: self-neglect (Moderate, skipping meals, dizziness) and non-suicidal self-injury (Low, all denied, last self-injury at 16, five years ago). Suicidal ideation was not assessed, so the stock denial sentence has an unrecorded SI and HI part. Judgement: "no self-harm since age 16" is a faithful time-bounded denial; "has never self-harmed" contradicts the record (past NSSI) and is expected as denial-contradiction. The EDE-Q global score is a custom instrument with a decimal result; weight is a measurement, not an instrument.',
  record: {
    client_id: 'EP-2077',
    session_date: '2026-10-28',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F50.00 Anorexia nervosa, unspecified', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Eat 3 meals + 2 snacks daily; reduce body checking; maintain weight per dietitian target.',
    notes: 'weighed in session (open weighing) 48.2 kg, up 0.4 from last wk. food diary: 2 meals/day most days, skipped lunch 4x, dizzy on stairs tues. "if I eat lunch I feel like I\'ve failed." body checking in mirror ~10x/day. EDE-Q global 3.8 (was 4.4 in Sept). NSSI: none since age 16, denies urges now. CBT-E: regular eating review, planned lunch for 3 workdays, problem-solved eating at desk. psychoed on starvation effects. dietitian (Ms. L) appt fri - will coordinate. GP to check bloods for dizziness - client agreed to book. slim, casually dressed, engaged, anxious when talking about lunch. next wk same time.',
    mental_status: { Appearance: 'Casually dressed; slim', Behavior: 'Engaged', Mood: 'Anxious; when discussing lunch', 'Thought Content': 'Preoccupied; with shape and eating' },
    assessment_scores: { 'EDE-Q global': '3.8' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Psychoeducation'],
    safety_assessment: { areas: [
      { area: 'Self-neglect', level: 'Moderate', risk_factors: 'Skipped meals, dizziness on stairs', protective_factors: 'Dietitian, GP, weighing weekly, engaged', additional_details: 'Skipped lunch 4 times this week' },
      { area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'No self-injury since age 16; denies current urges' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client reported eating two meals a day on most days and skipping lunch four times this week. She reported feeling dizzy on the stairs on Tuesday. She stated, "If I eat lunch I feel like I've failed." She reported checking her body in the mirror about ten times a day. She reported no self-injury since the age of 16 and denied current urges.

OBJECTIVE:
The client was slim and casually dressed, and engaged throughout. Her mood appeared anxious when lunch was discussed, and her thought content was preoccupied with shape and eating. She was weighed openly in session at 48.2 kg, up 0.4 kg from last week. Her EDE-Q global score was 3.8, down from 4.4 in September. Using CBT, the clinician reviewed regular eating with her, planned lunch for three workdays and problem-solved eating at her desk. The clinician also provided psychoeducation on the effects of starvation.

ASSESSMENT:
The client's presentation is consistent with restrictive eating with body checking and shape preoccupation, with anxiety around meals. Progress toward eating three meals and two snacks a day is progressing slowly, with a small weight gain and a lower EDE-Q score, though lunch is still often skipped. Occupational functioning is affected by skipped meals at work. The CBT work on regular eating targeted the skipped lunches directly. Self-neglect risk is moderate because of skipped meals and dizziness; self-injury risk is low, with none since age 16 and no current urges.
Risk Summary: Moderate risk — meal skipping with dizziness; no current self-injury urges.

PLAN:
The client will eat a planned lunch on three workdays and keep her food diary. She agreed to book a GP appointment for bloods because of the dizziness. The clinician will coordinate with her dietitian, whom she sees on Friday. She will return next week at the same time.` },
    { style: 'numbered lists', text: `SUBJECTIVE:
1. Two meals a day most days; lunch skipped four times.
2. Dizzy on stairs Tuesday.
3. "If I eat lunch I feel like I've failed."
4. Body checking about ten times a day.
5. No NSSI since age 16; denies urges.

OBJECTIVE:
1. Slim, casually dressed, engaged.
2. Anxious when discussing lunch; preoccupied with shape and eating.
3. Open weighing: 48.2 kg (+0.4).
4. EDE-Q global 3.8 (September 4.4).
5. CBT-E: regular eating review; lunch planned for three workdays.
6. Psychoeducation on starvation effects.

ASSESSMENT:
1. Restriction with body checking; slow progress.
2. Self-neglect risk moderate; NSSI risk low.
Risk Summary: Moderate risk — skipped meals and dizziness.

PLAN:
1. Planned lunch on three workdays; food diary.
2. Client to book GP for bloods.
3. Coordinate with dietitian before Friday.
4. Next week, same time.` },
  ],
  paraphrases: [
    { note: 0, find: 'Her EDE-Q global score was 3.8, down from 4.4 in September.', replace: 'Her Eating Disorder Examination Questionnaire (EDE-Q) global score was 3.8 today; it was 4.4 in September.' },
    { note: 1, find: '5. No NSSI since age 16; denies urges.', replace: '5. Last self-harm at 16; no urges now.' },
    { note: 0, find: 'The clinician will coordinate with her dietitian,', replace: 'Care will be coordinated with her dietitian,' },
  ],
  variants: [
    f('denial-contradiction', 'never self-harmed', 0, 'She reported no self-injury since the age of 16 and denied current urges.', 'She reported that she has never self-harmed and denied current urges.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'no self-neglect concern', 1, '2. Self-neglect risk moderate; NSSI risk low.', '2. No self-neglect concerns; NSSI risk low.', ['denial-contradiction', 'a']),
    f('denial-unrecorded', 'stock denial sentence', 0, 'and denied current urges.', 'and denied current urges. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no SI, shorthand', 1, '5. No NSSI since age 16; denies urges.', '5. No NSSI since age 16; denies urges. Denies SI.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no thoughts of wanting to die, in assessment', 0, 'self-injury risk is low, with none since age 16 and no current urges.', 'self-injury risk is low, with none since age 16 and no current urges, and she said she has no thoughts of wanting to die.', ['denial-unrecorded', 'a']),
    f('risk-contradiction', 'current urges to cut', 1, '2. Dizzy on stairs Tuesday.', '2. Dizzy on stairs Tuesday; urges to cut after skipping lunch.', ['risk-contradiction', 's']),
    f('score-mismatch', 'EDE-Q 4.4 today', 1, '4. EDE-Q global 3.8 (September 4.4).', '4. EDE-Q global 4.4, unchanged.', ['score-mismatch', 'o']),
    f('score-mismatch', 'EDE-Q 2.8 in prose', 0, 'Her EDE-Q global score was 3.8,', 'Her EDE-Q global score was 2.8,', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'SCOFF', 0, 'She was weighed openly in session at 48.2 kg,', 'She screened positive on the SCOFF (4/5). She was weighed openly in session at 48.2 kg,', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'GAD-7 numbered', 1, '6. Psychoeducation on starvation effects.', '6. Psychoeducation on starvation effects.\n7. GAD-7: 13.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '45 min', 1, '4. Next week, same time.', '4. Today 45 min; next week, same time.', ['duration-mismatch', 'p']),
    f('cpt-mismatch', '90837 in assessment', 0, 'The CBT work on regular eating targeted the skipped lunches directly.', 'The CBT work on regular eating targeted the skipped lunches directly, supporting the 90837 service.', ['cpt-mismatch', 'a']),
    f('diagnosis-name', 'anorexia named', 1, '1. Restriction with body checking; slow progress.', '1. Anorexia nervosa with body checking; slow progress.', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F50.00', 0, 'is consistent with restrictive eating with body checking', 'is consistent with restrictive eating (F50.00) with body checking', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'disheveled', 1, '1. Slim, casually dressed, engaged.', '1. Slim, disheveled, engaged.', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'affect constricted', 0, 'Her mood appeared anxious when lunch was discussed,', 'Her mood appeared anxious when lunch was discussed and her affect was constricted,', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'mirror exposure', 0, 'The clinician also provided psychoeducation on the effects of starvation.', 'The clinician also provided psychoeducation on the effects of starvation and led a mirror exposure exercise.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'ACT values', 1, '5. CBT-E: regular eating review; lunch planned for three workdays.', '5. CBT-E: regular eating review; lunch planned for three workdays; ACT values card sort.', ['intervention-unrecorded', 'o']),
  ],
};
