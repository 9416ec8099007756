export default {
  name: 'rich-mental-status',
  description: 'Stable follow-up with all fifteen mental-status elements on the form, a custom instrument (YMRS) next to the PHQ-9, and three risk areas (suicidal ideation rated Low with intent and plan denied, self-injury two years ago, homicidal ideation denied): a Low level with denials is not an affirmation, so the stock denial sentence is backed. A DBT skills group is only a possible later referral; the opposite-action skill is something the client used at home.',
  record: {
    client_id: 'K.L.',
    session_date: '2026-11-17',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F31.81 Bipolar II disorder'],
    treatment_goals: 'Maintain mood stability (no episodes requiring a higher level of care).\nUse emotion regulation skills during conflict.',
    notes: "Client reports mood stable over past 2 weeks, \"steady, not up or down.\" Sleeping 7 hrs consistently, taking lithium as prescribed by psychiatrist (last visit 2 wks ago, level therapeutic per client). Argument with roommate Saturday; used opposite action instead of leaving the apartment. Last cut 2 years ago; no urges this month. Mood chart reviewed: no hypomanic days. Psychoeducation on sleep regularity and early warning signs. Mindfulness: 5-minute body scan in session, client reported feeling calmer. Homework: daily mood chart, body scan 3x/week. Consider referral to DBT skills group if conflict escalates. Next session 2 weeks.",
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Cooperative; engaged',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Within normal limits',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Euthymic',
      Affect: 'Full range; congruent with mood',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Unremarkable',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Intact',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { YMRS: '4', 'PHQ-9': '6' },
    interventions: ['Psychoeducation', 'Mindfulness'],
    safety_assessment: {
      areas: [
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported' },
        { area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Denied', additional_details: 'Last cut 2 years ago; no urges this month' },
        { area: 'Homicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      ],
    },
  },
  notes: [
    {
      style: 'prose with full mental status',
      text: `SUBJECTIVE:
The client reported that her mood has been stable over the past two weeks, describing it as "steady, not up or down." She has slept seven hours per night consistently and reported taking lithium as prescribed by her psychiatrist, whom she last saw two weeks ago; she reported that her level was therapeutic. She described an argument with her roommate on Saturday, during which she used opposite action instead of leaving the apartment. She reported that she last cut herself two years ago and has had no urges this month. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well-groomed, cooperative and engaged, with appropriate eye contact and no psychomotor agitation or retardation. Her speech was of normal rate, volume and tone. Her affect was full range and congruent with a euthymic mood. Thought process was linear and goal-directed, and thought content was unremarkable. She reported no perceptual disturbances. She was oriented to person, place, and time, with intact memory and attention. Insight and judgment were good.

Her YMRS score was 4, and her PHQ-9 score of 6 indicated mild depressive symptoms. Her mood chart showed no hypomanic days.

During a five-minute mindfulness body scan, the client reported feeling calmer. The clinician provided psychoeducation on sleep regularity and early warning signs of mood episodes.

ASSESSMENT:
The client's presentation is consistent with stable mood, regular sleep and adherence to medication. Progress toward the goal of maintaining mood stability is stable, and she is progressing on the goal of using emotion regulation skills, as shown by her use of opposite action during Saturday's argument. Conflict with her roommate remains a stressor at home. Mindfulness and psychoeducation support early recognition of mood changes.

Suicide and self-injury risk is low: she denied suicidal ideation, intent and plan, reported no access to means, and has had no self-injury for two years and no urges this month. She denied homicidal ideation. Continued outpatient individual therapy every two weeks remains appropriate.
Risk Summary: Low risk — no current suicidal ideation, intent or plan, with remote self-injury history and no urges this month.

PLAN:
The client will keep a daily mood chart and practice the body scan three times per week. If conflict with her roommate escalates, a referral to a DBT skills group will be considered. The next session is in two weeks.`,
    },
    {
      style: 'clinician shorthand mental status',
      text: `SUBJECTIVE:
Mood "steady, not up or down" x2 wks. Sleep 7 hrs. Lithium adherent, prescribed by psychiatrist (seen 2 wks ago; level therapeutic per client). Roommate argument Sat; used opposite action rather than leaving. Last cut 2 yrs ago, no urges this month. Denies SI/HI/NSSI.

OBJECTIVE:
MSE: well-groomed, cooperative/engaged, good EC, no PMA/PMR. Speech nl rate/vol/tone. Mood euthymic, affect full/congruent. TP linear/goal-directed; TC unremarkable. No AH/VH. A&O x3; memory and attention intact. Insight good; judgment good.
YMRS 4; PHQ-9 6. Mood chart: no hypomanic days.
Mindfulness (5-min body scan), pt calmer after. Psychoeducation: sleep regularity, early warning signs.

ASSESSMENT:
Mood stable, sleep regular, med adherent. Goal 1 stable; goal 2 progressing (opposite action Sat). SI/NSSI risk low (denies intent/plan, no access to means, NSSI remote).
Risk Summary: Low risk — no current SI or NSSI urges; remote self-injury history.

PLAN:
Daily mood chart; body scan 3x/wk. Consider DBT skills group if conflict escalates. RTC 2 wks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'If conflict with her roommate escalates, a referral to a DBT skills group will be considered.', replace: 'She may benefit from DBT skills training in a group if conflict with her roommate escalates.' },
    { note: 0, find: 'and no psychomotor agitation or retardation', replace: 'and neither psychomotor agitation nor retardation' },
    { note: 1, find: 'No AH/VH.', replace: 'Denies auditory or visual hallucinations.' },
  ],
  variants: [
    { kind: 'mse-contradiction', fault: 'blunted affect against full range', note: 0, find: 'Her affect was full range and congruent', replace: 'Her affect was blunted and congruent', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'depressed mood against Euthymic', note: 1, find: 'Mood euthymic, affect full/congruent.', replace: 'Mood depressed, affect full/congruent.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'tangential thought process', note: 0, find: 'Thought process was linear and goal-directed', replace: 'Thought process was tangential', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'auditory hallucinations against none', note: 1, find: 'No AH/VH.', replace: '+ AH (voices at night).', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'oriented x2 in words', note: 0, find: 'She was oriented to person, place, and time, with intact memory', replace: 'She was oriented to person and place only, with intact memory', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment poor after insight good', note: 1, find: 'Insight good; judgment good.', replace: 'Insight good; judgment poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'psychomotor agitation against WNL', note: 0, find: 'with appropriate eye contact and no psychomotor agitation or retardation', replace: 'with appropriate eye contact and marked psychomotor agitation', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'pressured speech', note: 1, find: 'Speech nl rate/vol/tone.', replace: 'Speech pressured.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 9 in a pair', note: 1, find: 'YMRS 4; PHQ-9 6.', replace: 'YMRS 4; PHQ-9 9.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'full name and abbreviation, 12 against 4', note: 0, find: 'Her YMRS score was 4,', replace: 'Her Young Mania Rating Scale (YMRS) score was 12,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'social rhythm therapy named', note: 0, find: 'The clinician provided psychoeducation on sleep regularity', replace: 'The clinician used interpersonal and social rhythm therapy to review her daily routine and provided psychoeducation on sleep regularity', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'chain analysis done in session', note: 1, find: 'Mindfulness (5-min body scan), pt calmer after.', replace: "Mindfulness (5-min body scan), pt calmer after. Chain analysis of Saturday's argument completed.", expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name as a lead', note: 1, find: 'Mood stable, sleep regular, med adherent.', replace: 'Bipolar II disorder: mood stable, sleep regular, med adherent.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'duration-mismatch', fault: "today's session 60 min in PLAN", note: 1, find: 'RTC 2 wks.', replace: "RTC 2 wks. Today's session 60 min.", expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'CPT in brackets at sentence end', note: 0, find: 'Continued outpatient individual therapy every two weeks remains appropriate.', replace: 'Continued outpatient individual therapy every two weeks remains appropriate (CPT 90837).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
  ],
};
