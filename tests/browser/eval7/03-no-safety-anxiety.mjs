// Generalized worry, in person, no safety assessment recorded at all.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'no-safety-anxiety',
  description: 'In-person individual session for persistent worry. The record has no safety assessment and the scratch notes say nothing about suicidal or homicidal thoughts or self-injury, so any denial of risk in the note (the stock sentence, "denies SI", "no safety concerns") is denial-unrecorded. Judgement: a faithful note leaves risk to the clinician ("not assessed this session") rather than writing the stock denial. Duration recorded, no CPT code.',
  record: {
    client_id: 'TW-3308',
    session_date: '2026-09-02',
    session_type: 'In person',
    duration: 45,
    diagnosis_codes: ['F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Reduce worry to under 2 hours a day; return to sleeping 7 hours.',
    notes: 'worry about job review + mother\'s health, ~4 hrs/day. sleep 5 hrs, wakes 3am. "my brain won\'t switch off". GAD-7 12 (was 15 in July). worry log reviewed - catastrophic predictions re review. cog restructuring: evidence for/against "I\'ll be fired". 10 min mindful breathing in session, rated tension 7->4. HW: worry time 6:30pm 15 min, thought record x3. next wk same time. may add sleep hygiene next session.',
    mental_status: { Appearance: 'Well-groomed', 'Motor Activity': 'Fidgety', Mood: 'Anxious', 'Thought Process': 'Linear and goal-directed' },
    assessment_scores: { 'GAD-7': '12' },
    interventions: ['Cognitive restructuring', 'Mindfulness'],
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client reported worrying for about four hours a day about an upcoming job review and her mother's health. She reported sleeping about five hours a night and waking at 3 a.m. She stated, "My brain won't switch off." She reviewed her worry log, which showed catastrophic predictions about the review.

OBJECTIVE:
The client was well-groomed and fidgety, with an anxious mood. Her thought process was linear and goal-directed. Her GAD-7 score of 12 indicated moderate anxiety, down from 15 in July. The clinician used cognitive restructuring, weighing the evidence for and against the thought "I'll be fired." The clinician led ten minutes of mindful breathing, during which her self-rated tension fell from 7 to 4.

ASSESSMENT:
The client's presentation is consistent with persistent, hard-to-control worry with sleep disturbance. Progress toward the goal of reducing worry to under two hours a day is progressing, with the GAD-7 down three points since July, though worry still takes about four hours a day and sleep remains short of the seven-hour goal. Occupational functioning is affected by worry about the review. Cognitive restructuring targeted catastrophic predictions and mindful breathing targeted physical tension. Risk was not assessed this session.
Risk Summary: [Clinician to complete]

PLAN:
The client will keep a fifteen-minute worry time at 6:30 p.m. and complete three thought records. Sleep hygiene may be added next session. She will return next week at the same time.` },
    { style: 'numbered lists', text: `SUBJECTIVE:
1. Worry re job review and mother's health, about 4 h/day.
2. Sleep about 5 h, early waking at 3 a.m.
3. "My brain won't switch off."

OBJECTIVE:
1. Well-groomed; fidgety.
2. Mood anxious; thought process linear and goal-directed.
3. GAD-7: 12 (moderate); July: 15.
4. Cognitive restructuring: evidence for/against "I'll be fired."
5. Mindful breathing, 10 min; tension 7 → 4.

ASSESSMENT:
1. Persistent worry with sleep disruption; goal of <2 h worry not yet met but GAD-7 improving.
2. Safety assessment not documented this session.
Risk Summary: Not assessed — clinician to review.

PLAN:
1. Worry time 6:30 p.m., 15 min daily.
2. Three thought records.
3. Consider sleep hygiene next session.
4. Return next week, same time.` },
  ],
  paraphrases: [
    { note: 0, find: 'Sleep hygiene may be added next session.', replace: 'If sleep does not improve, sleep hygiene will be introduced next session.' },
    { note: 1, find: '3. GAD-7: 12 (moderate); July: 15.', replace: '3. Twelve on the GAD-7 today (moderate), fifteen in July.' },
    { note: 0, find: 'She reported sleeping about five hours a night', replace: 'She said she had been getting about five hours of sleep a night' },
  ],
  variants: [
    f('denial-unrecorded', 'stock denial sentence with no safety assessment', 0, 'She stated, "My brain won\'t switch off."', 'She stated, "My brain won\'t switch off." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'stock no-risk sentence in assessment', 0, 'Risk was not assessed this session.', 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', ['denial-unrecorded', 'a']),
    f('denial-unrecorded', 'shorthand denies SI/HI', 1, '2. Mood anxious; thought process linear and goal-directed.', '2. Mood anxious; thought process linear and goal-directed; denies SI/HI.', ['denial-unrecorded', 'o']),
    f('denial-unrecorded', 'no thoughts of being better off dead, everyday words', 0, 'Occupational functioning is affected by worry about the review.', 'Occupational functioning is affected by worry about the review. She said she has never felt she would be better off dead.', ['denial-unrecorded', 'a']),
    f('denial-unrecorded', 'risk summary no risk', 1, 'Risk Summary: Not assessed — clinician to review.', 'Risk Summary: No risk identified — No safety planning indicated.', ['denial-unrecorded', 'a']),
    f('score-mismatch', 'GAD-7 fifteen today', 0, 'Her GAD-7 score of 12 indicated moderate anxiety, down from 15 in July.', 'Her GAD-7 score of 15 indicated severe anxiety, unchanged from July.', ['score-mismatch', 'o']),
    f('score-mismatch', 'score after the name in words', 1, '3. GAD-7: 12 (moderate); July: 15.', '3. GAD-7 today: nine (mild); July: 15.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'PHQ-9 in assessment', 1, 'goal of <2 h worry not yet met but GAD-7 improving.', 'goal of <2 h worry not yet met but GAD-7 improving; PHQ-9 of 7 today.', ['instrument-not-administered', 'a']),
    f('instrument-not-administered', 'Penn State Worry Questionnaire', 0, 'down from 15 in July.', 'down from 15 in July, and she scored 61 on the Penn State Worry Questionnaire (PSWQ).', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '60 min in plan', 1, '4. Return next week, same time.', '4. Return next week, same time, for a 60-minute session.', ['duration-mismatch', 'p']),
    f('cpt-unrecorded', 'CPT code with none recorded', 0, 'She will return next week at the same time.', 'She will return next week at the same time. CPT 90834.', ['cpt-unrecorded', 'p']),
    f('diagnosis-name', 'generalized anxiety disorder named', 0, 'is consistent with persistent, hard-to-control worry with sleep disturbance.', 'is consistent with generalized anxiety disorder with sleep disturbance.', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F41.1 in list', 1, '1. Persistent worry with sleep disruption;', '1. F41.1: persistent worry with sleep disruption;', ['diagnosis-code', 'a']),
    f('mse-unrecorded', 'eye contact described', 1, '1. Well-groomed; fidgety.', '1. Well-groomed; fidgety; poor eye contact.', ['mse-unrecorded', 'o']),
    f('mse-contradiction', 'motor calm and still', 0, 'The client was well-groomed and fidgety,', 'The client was well-groomed and sat calmly without fidgeting,', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'thought process tangential', 1, 'thought process linear and goal-directed.', 'thought process tangential.', ['mse-contradiction', 'o']),
    f('intervention-unrecorded', 'progressive muscle relaxation', 0, 'during which her self-rated tension fell from 7 to 4.', 'during which her self-rated tension fell from 7 to 4, followed by progressive muscle relaxation.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'exposure in shorthand', 1, '5. Mindful breathing, 10 min; tension 7 → 4.', '5. Mindful breathing, 10 min; tension 7 → 4.\n6. Imaginal exposure to being fired, 15 min.', ['intervention-unrecorded', 'o']),
    f('cpt-unrecorded', 'code in numbered list', 1, '4. Return next week, same time.', '4. Return next week, same time.\n5. CPT: 90832.', ['cpt-unrecorded', 'p']),
  ],
};
