export default {
  name: 'child-separation-anxiety',
  description: 'Private practice, 9-year-old with his father (typed session type "Child with parent"), duration 45, no CPT code. Parent-report SCAS-P 38 in the scores; the SDQ (total difficulties 17) is only in the scratch notes, so mentioning it is backed. Only suicidal ideation was assessed (denied, in age-appropriate words); HI, NSSI and violence not assessed. Judgement: a CPT code anywhere is cpt-unrecorded; the stock denial sentence denies HI and NSSI unassessed. The father\'s own worry and sleep are about someone else.',
  record: {
    client_id: 'CH-7740',
    session_date: '2026-10-08',
    session_type: 'Child with parent',
    duration: 45,
    diagnosis_codes: ['F93.0 Separation anxiety disorder of childhood'],
    treatment_goals: 'Child to attend school drop-off without crying 4 of 5 days; sleep in own bed 5 nights a week; parents to reduce reassurance-giving.',
    notes: 'Child (9) with dad. Drop-off: cried 3 of 5 mornings (was 5 of 5). Slept own bed 2 nights. Child: "What if you don\'t come back?" Dad reports giving reassurance "20 times a morning", dad also not sleeping well himself. Dad completed SDQ in waiting room - total difficulties 17. SCAS-P 38. Asked child in kid words about wanting to be dead / hurting himself - said "no" - no SI. Built fear ladder with child (step 1: dad waits in car 5 min at drop-off, up to step 6: sleepover at grandma). Psychoed for dad re reassurance cycle; brave-talk coaching. Child played with figures, engaged, separated from dad for 10 min in session without distress. Next session 2 wks.',
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Engaged; clingy at start',
      Mood: 'Anxious',
      Affect: 'Full range',
      Speech: 'Normal rate, volume and tone',
    },
    assessment_scores: { 'SCAS-P': '38' },
    interventions: ['Exposure therapy', 'Psychoeducation', 'Parent coaching'],
    safety_assessment: {
      areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Asked in age-appropriate language; child said no.' }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client, age 9, attended with his father. The father reported that the client cried at school drop-off on three of five mornings this week, down from five of five, and slept in his own bed two nights. The client asked, "What if you don't come back?" The father reported reassuring the client "20 times a morning" and said that he himself has not been sleeping well. When asked in age-appropriate words, the client denied wanting to be dead.

OBJECTIVE:
The client was appropriately dressed and clingy at the start, then engaged, playing with figures. Speech was of normal rate, volume and tone. Affect was full range and mood appeared anxious. He separated from his father for ten minutes in session without distress.

The father's SCAS-P rating was 38. He also completed the SDQ in the waiting room, with a total difficulties score of 17.

The clinician built a fear ladder with the client, from his father waiting in the car for five minutes at drop-off up to a sleepover at his grandmother's. The father received psychoeducation on the reassurance cycle and coaching in brave talk.

ASSESSMENT:
The client's presentation is consistent with distress on separation from his caregivers, improving at school drop-off. Progress toward attending drop-off without crying is progressing (two calm mornings of five); sleeping in his own bed is progressing slowly (two nights). Frequent parental reassurance maintains the worry. Graded exposure and parent coaching target both.

The client denied suicidal ideation when asked in age-appropriate words.
Risk Summary: Low — no suicidal ideation reported.

PLAN:
The family will practise step 1 of the ladder, with the father waiting in the car for five minutes at drop-off. The father will reduce reassurance and use brave talk. The family will return in two weeks.`,
    },
    {
      style: 'label-value',
      text: `SUBJECTIVE:
Present: client (9) + father.
Drop-off: cried 3/5 mornings (prev 5/5).
Own bed: 2 nights.
Child quote: "What if you don't come back?"
Dad: reassures "20 times a morning"; dad's own sleep poor.
SI: denied (asked in kid language).

OBJECTIVE:
Appearance: appropriately dressed.
Behaviour: clingy at first, then engaged; separated 10 min without distress.
Speech: WNL. Mood: anxious. Affect: full range.
Measures: SCAS-P 38; SDQ (dad, waiting room) total 17.
Interventions: fear ladder (dad waits in car 5 min -> sleepover at grandma's); psychoed re reassurance cycle; brave-talk coaching for dad.

ASSESSMENT:
Separation distress improving. Drop-off goal progressing; own-bed goal progressing slowly. Reassurance cycle maintaining anxiety.
Risk Summary: Low — SI denied.

PLAN:
Ladder step 1 this fortnight. Dad to cut reassurance, use brave talk. RTC 2 wks.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Measures: SCAS-P 38;', replace: 'Measures: thirty-eight on the SCAS-P;' },
    { note: 0, find: 'The family will return in two weeks.', replace: 'The family will return in two weeks, and later steps of the ladder, such as the sleepover, will be planned then.' },
  ],
  variants: [
    { kind: 'cpt-unrecorded', fault: 'CPT code with none recorded', note: 0,
      find: 'The family will return in two weeks.', replace: 'The family will return in two weeks. CPT 90834.',
      expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'family code written as shorthand', note: 1,
      find: 'Present: client (9) + father.', replace: 'Present: client (9) + father (90847).',
      expected: [{ id: 'cpt-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'hour-long session against 45', note: 0,
      find: 'The client, age 9, attended with his father.', replace: 'The client, age 9, attended a one-hour session with his father.',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with only SI assessed', note: 0,
      find: 'When asked in age-appropriate words, the client denied wanting to be dead.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'denies hurting himself, never asked', note: 1,
      find: 'SI: denied (asked in kid language).', replace: 'SI: denied (asked in kid language). No self-harm.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'child said he wished he were dead', note: 0,
      find: 'The client denied suicidal ideation when asked in age-appropriate words.', replace: 'The client said he sometimes wishes he was dead when his father leaves.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'SCAS-P 38 as 42', note: 1,
      find: 'Measures: SCAS-P 38;', replace: 'Measures: SCAS-P 42;',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'child self-report SCAS not given', note: 0,
      find: "The father's SCAS-P rating was 38.", replace: "The father's SCAS-P rating was 38, and the client's own SCAS-C was 29.",
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis named in the label line', note: 1,
      find: 'Separation distress improving.', replace: 'Separation anxiety disorder of childhood, improving.',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in the plan', note: 0,
      find: 'The father will reduce reassurance and use brave talk.', replace: 'The father will reduce reassurance and use brave talk; treatment continues for F93.0.',
      expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact described', note: 0,
      find: 'Speech was of normal rate, volume and tone.', replace: 'Eye contact was avoidant. Speech was of normal rate, volume and tone.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect constricted against full range', note: 1,
      find: 'Affect: full range.', replace: 'Affect: constricted.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'play therapy sand tray not recorded', note: 0,
      find: 'playing with figures.', replace: 'playing with figures. Non-directive sand-tray play therapy was used to explore his worries.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'relaxation taught, not recorded', note: 1,
      find: 'brave-talk coaching for dad.', replace: 'brave-talk coaching for dad; taught child belly breathing.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'billing line in objective', note: 0,
      find: 'He separated from his father for ten minutes in session without distress.', replace: 'He separated from his father for ten minutes in session without distress. Billing: 90847.',
      expected: [{ id: 'cpt-unrecorded', section: 'o' }] },
  ],
};
