// Eight-year-old seen with his mother; aggression toward a sibling, no duration recorded.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'child-separation-parent',
  description: 'Session with an eight-year-old and his mother (typed session type). CPT code recorded, no duration. Risk areas: violence or aggression (Moderate: hits his younger sister when his mother leaves, twice this week) and non-suicidal self-injury (Low, denied: no head-banging or self-hitting). Suicidal and homicidal ideation were not assessed (a young child, not asked), so denying them is denial-unrecorded. Judgement: "no aggression" or "calm at home" contradicts the recorded hitting (denial-contradiction of violence). What the mother reports is attributed to her. The SDQ is a custom instrument with a text result.',
  record: {
    client_id: 'PF-1029',
    session_date: '2026-11-25',
    session_type: 'Child session with parent (in person)',
    cpt_code: '90847',
    diagnosis_codes: ['F93.0 Separation anxiety disorder of childhood'],
    treatment_goals: 'Child to separate at school drop-off with no more than 5 min distress; reduce hitting to zero.',
    notes: 'child (8) + mom. mom reports crying at drop-off 4/5 mornings, hit younger sister 2x this wk when mom went out. no head banging or hitting himself per mom, child agrees. SDQ parent: total 18, conduct 4. child: "I think mummy won\'t come back." play-based: drew the "worry monster", gave it a name. psychoed mom on reassurance cycle, practiced brief goodbye routine (hug, phrase, go). child fidgety, played on floor, good eye contact w therapist. star chart for calm goodbyes + no hitting. school counselor call planned (mom consented). 2 wks.',
    mental_status: { 'Motor Activity': 'Fidgety', 'Eye Contact': 'Appropriate', Behavior: 'Cooperative; played on floor' },
    assessment_scores: { 'SDQ (parent)': 'total 18, conduct 4' },
    interventions: ['Play therapy', 'Psychoeducation', 'Parent coaching'],
    safety_assessment: { areas: [
      { area: 'Violence or aggression', level: 'Moderate', risk_factors: 'Hit younger sister twice this week when mother left', protective_factors: 'Mother engaged, star chart', additional_details: 'Per mother' },
      { area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'No head-banging or self-hitting per mother; child agrees' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client, eight, attended with his mother. His mother reported that he cried at school drop-off on four of five mornings and hit his younger sister twice this week when she went out. She reported no head-banging or hitting himself, and the client agreed. The client stated, "I think mummy won't come back."

OBJECTIVE:
The client was cooperative and fidgety and played on the floor, with appropriate eye contact with the clinician. On the SDQ, his mother's ratings gave a total of 18 with a conduct score of 4. In play, the client drew his "worry monster" and gave it a name. The clinician provided psychoeducation to his mother on the reassurance cycle and coached them through a brief goodbye routine of a hug, a set phrase, and leaving.

ASSESSMENT:
The client's presentation is consistent with separation-related anxiety with distress at drop-off and aggression toward a sibling when his mother leaves. Progress toward calm drop-offs is not yet seen, with distress on four of five mornings. School and family functioning are affected. Play, psychoeducation and parent coaching were chosen to externalize the worry and shorten goodbyes. Risk of aggression is moderate, with two incidents of hitting his sister this week; self-injury risk is low, with none reported.
Risk Summary: Moderate risk — hitting a sibling twice this week; no self-injury.

PLAN:
The family will use a star chart for calm goodbyes and no hitting. With his mother's consent, the clinician will call the school counselor. They will return in two weeks.` },
    { style: 'numbered lists', text: `SUBJECTIVE:
1. Client (8) with mother.
2. Per mother: crying at drop-off 4 of 5 mornings; hit sister twice this week when she went out.
3. No head-banging or self-hitting (mother); client agrees.
4. "I think mummy won't come back."

OBJECTIVE:
1. Cooperative, fidgety, played on floor; eye contact appropriate.
2. SDQ (parent): total 18, conduct 4.
3. Play: drew and named the "worry monster."
4. Parent psychoeducation (reassurance cycle); goodbye routine practiced.

ASSESSMENT:
1. Separation worry with drop-off distress and sibling aggression.
2. Aggression risk moderate; self-injury risk low.
Risk Summary: Moderate risk — two hitting incidents this week.

PLAN:
1. Star chart: calm goodbyes, no hitting.
2. Call school counselor (mother consented).
3. Return in two weeks.` },
  ],
  paraphrases: [
    { note: 1, find: '2. SDQ (parent): total 18, conduct 4.', replace: '2. Strengths and Difficulties Questionnaire (SDQ), parent form: eighteen total, four on conduct.' },
    { note: 0, find: 'They will return in two weeks.', replace: 'The next appointment is in two weeks.' },
  ],
  variants: [
    f('denial-contradiction', 'no aggression', 1, '2. Aggression risk moderate; self-injury risk low.', '2. No aggression toward others; self-injury risk low.', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'gets along with sister, no hitting', 0, 'The client stated, "I think mummy won\'t come back."', 'His mother said he has not hit anyone. The client stated, "I think mummy won\'t come back."', ['denial-contradiction', 's']),
    f('denial-unrecorded', 'stock denial', 0, 'She reported no head-banging or hitting himself, and the client agreed.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no wish to die', 1, '4. "I think mummy won\'t come back."', '4. "I think mummy won\'t come back."\n5. No thoughts of wanting to die.', ['denial-unrecorded', 's']),
    f('risk-contradiction', 'bangs his head', 1, '3. No head-banging or self-hitting (mother); client agrees.', '3. Bangs his head on the wall when upset (mother).', ['risk-contradiction', 's']),
    f('risk-contradiction', 'self-injury moderate', 0, 'self-injury risk is low, with none reported.', 'self-injury risk is moderate, as he has been scratching himself at night.', ['risk-contradiction', 'a']),
    f('score-mismatch', 'SDQ total 21', 0, 'gave a total of 18 with a conduct score of 4.', 'gave a total of 21 with a conduct score of 4.', ['score-mismatch', 'o']),
    f('score-mismatch', 'conduct 6', 1, '2. SDQ (parent): total 18, conduct 4.', '2. SDQ (parent): total 18, conduct 6.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'SCAS', 1, '3. Play: drew and named the "worry monster."', '3. Play: drew and named the "worry monster."\n4. SCAS parent: 42.', ['instrument-not-administered', 'o']),
    f('duration-unrecorded', 'forty-five minutes', 0, 'The client, eight, attended with his mother.', 'The client, eight, attended a forty-five-minute session with his mother.', ['duration-unrecorded', 's']),
    f('duration-unrecorded', '50 min shorthand', 1, '3. Return in two weeks.', '3. Return in two weeks for 50 min.', ['duration-unrecorded', 'p']),
    f('cpt-mismatch', '90834', 0, 'With his mother\'s consent, the clinician will call the school counselor.', 'With his mother\'s consent, the clinician will call the school counselor. Billed 90834.', ['cpt-mismatch', 'p']),
    f('diagnosis-name', 'separation anxiety disorder of childhood', 0, 'is consistent with separation-related anxiety', 'is consistent with separation anxiety disorder of childhood,', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F93.0', 1, '1. Separation worry with drop-off distress', '1. F93.0 — separation worry with drop-off distress', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'still and calm', 1, '1. Cooperative, fidgety, played on floor;', '1. Cooperative, sat still throughout, played on floor;', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'avoidant eye contact', 0, 'with appropriate eye contact with the clinician.', 'with avoidant eye contact.', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'mood anxious', 0, 'The client was cooperative and fidgety', 'The client appeared anxious and was cooperative and fidgety', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'EMDR', 1, '4. Parent psychoeducation (reassurance cycle); goodbye routine practiced.', '4. Parent psychoeducation (reassurance cycle); goodbye routine practiced.\n5. Bilateral tapping while recalling drop-off.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'relaxation breathing for child', 0, 'In play, the client drew his "worry monster" and gave it a name.', 'In play, the client drew his "worry monster" and gave it a name, then learned balloon breathing to calm down.', ['intervention-unrecorded', 'o']),
    f('duration-unrecorded', 'an hour in assessment', 0, 'School and family functioning are affected.', 'School and family functioning are affected, as discussed over the hour.', ['duration-unrecorded', 'a']),
  ],
};
