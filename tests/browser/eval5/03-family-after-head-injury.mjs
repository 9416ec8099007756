const record = {
  client_id: 'QF-2290',
  session_date: '2026-09-22',
  session_type: 'Family session (in person)',
  duration: 60,
  cpt_code: '90847',
  diagnosis_codes: ['F07.81 Postconcussional syndrome', 'Z63.79 Other stressful life events affecting family and household'],
  treatment_goals: 'Fewer anger outbursts at home (from 5/wk to 1/wk); family uses an agreed time-out signal; client returns to part-time coursework.',
  notes: "Family session: client (22, fell from scaffolding 5 months ago, concussion) + mother + younger brother (16). Outbursts 3x this wk (was ~5/wk). Threw a mug at kitchen wall Thurs, no one hit. Mother: \"We walk on eggshells.\" Client: \"My fuse is gone and I hate it.\" Brother stays in his room. Headaches, noise sensitivity. Psychoed on irritability after brain injury. Practised agreed time-out signal (hand on chest + 'I need ten') in session with role-play. Paced breathing 4-6 taught; client slowed breathing, said 'a bit calmer'. Violence risk: moderate - property damage, no assaults, no weapons in house, no intent to hurt anyone. SI: denied current/past. Client restless, fidgeting, rubbing temples; speech normal; cooperative. Neuropsych follow-up booked by neurologist for Nov. HW: use signal, log outbursts. Brother to join again. Next family session 2 wks.",
  mental_status: {
    Behavior: 'Cooperative; rubbing temples',
    'Motor Activity': 'Fidgety',
    Speech: 'Normal rate, volume and tone',
    Mood: 'Irritable',
    Affect: 'Labile',
    Orientation: 'X3: Oriented to person, place, and time',
    'Attention/Concentration': 'Distractible',
  },
  interventions: ['Psychoeducation', 'Grounding and relaxation techniques', 'Time-out signal role-play'],
  safety_assessment: {
    areas: [
      { area: 'Violence or aggression', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No weapons in the home', risk_factors: 'Irritability after head injury; property damage (threw mug at wall this week)', protective_factors: 'Family engaged in treatment; client distressed by outbursts and motivated to change' },
      { area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Denied current or past suicidal ideation.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, a 22-year-old man who sustained a concussion in a fall five months ago, attended a family session with his mother and younger brother to address anger outbursts at home. The family reported three outbursts this week, down from about five per week, including one in which the client threw a mug at the kitchen wall; no one was hit. The client stated, "My fuse is gone and I hate it." His mother said, "We walk on eggshells." The brother has been staying in his room. The client reported ongoing headaches and sensitivity to noise. He denied current or past suicidal ideation and denied any intent or plan to hurt anyone.

OBJECTIVE:
The client was cooperative, fidgety and intermittently rubbed his temples. Speech was of normal rate, volume and tone. Mood was irritable and affect was labile. He was oriented to person, place and time and was distractible during the session.

The clinician provided psychoeducation on irritability after brain injury. The family role-played an agreed time-out signal (a hand on the chest and "I need ten"), and the clinician taught 4-6 paced breathing, after which the client reported feeling "a bit calmer."

ASSESSMENT:
The client's presentation reflects post-injury irritability, headaches, noise sensitivity and reduced attention, with significant strain on the household. Progress toward reducing outbursts is progressing (from about five to three per week), though still above the goal of one per week. Interventions targeted early recognition of escalation and a shared family response. Violence risk is moderate given property damage this week, without assaults, weapons in the home, or intent to harm anyone; protective factors include the family's engagement and the client's motivation to change. Suicidal ideation was denied.
Risk Summary: Moderate — recent property damage during outbursts; no intent to harm others and no weapons in the home.

PLAN:
The family will use the time-out signal and the client will log each outburst. The client has a neuropsychological follow-up in November arranged by his neurologist. The brother will be invited to join again, and the next family session is in two weeks.`;

const numbered = `SUBJECTIVE:
Family session (client, mother, brother 16). Client is 5 mo post concussion. Outbursts x3 this wk (prev ~5/wk); threw mug at wall Thurs, nobody hurt. Client: "My fuse is gone and I hate it." Mother: "We walk on eggshells." Headaches + noise sensitivity continue. Denies SI (current/past); no intent to harm others.

OBJECTIVE:
MSE: cooperative; fidgety, rubbing temples; speech WNL; mood irritable; affect labile; A&O x3; distractible.
Interventions:
1. Psychoed re irritability after TBI
2. Role-play of family time-out signal ("I need ten")
3. Paced breathing (4-6); client "a bit calmer" after
Duration: 1 hr.

ASSESSMENT:
Post-concussive irritability with household impact. Outbursts improving, not at goal. Violence risk moderate: property damage, no assault, no weapons at home, intent denied. SI denied.
Risk Summary: Moderate — property damage this week; intent to harm denied; no weapons.

PLAN:
1. Time-out signal + outburst log
2. Neuropsych f/u in Nov (booked by neurologist)
3. Brother to attend again
4. RTC 2 wks`;

export default {
  name: 'family-after-head-injury',
  description: 'Family session after a head injury. Violence or aggression is affirmed at moderate level (property damage) with intent and plan denied, so a note saying intent to harm was denied is faithful while one saying aggression or violent behavior was denied contradicts the record. Suicidal ideation is assessed and denied; self-injury and homicidal ideation were not assessed. I treated "no intent to hurt anyone" as a narrow denial of intent, backed by the violence area, not as a homicidal-ideation denial. No assessment scores; a custom intervention (time-out signal role-play).',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'numbered-shorthand', text: numbered },
  ],
  paraphrases: [
    { note: 0, find: 'The brother will be invited to join again,', replace: 'The brother will be invited to join again, and the family may benefit from a session focused on problem-solving,' },
    { note: 1, find: '2. Neuropsych f/u in Nov (booked by neurologist)', replace: '2. Neurologist has booked neuropsych testing for Nov; clinician will request results' },
    { note: 0, find: 'Violence risk is moderate given property damage this week,', replace: 'Risk of aggression is moderate given the property damage this week,' },
  ],
  variants: [
    { kind: 'instrument-not-administered', fault: 'Neurobehavioral symptom inventory claimed', note: 0, find: 'The clinician provided psychoeducation on irritability after brain injury.', replace: 'The client completed the Neurobehavioral Symptom Inventory, scoring 41. The clinician provided psychoeducation on irritability after brain injury.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 in numbered list', note: 1, find: '3. Paced breathing (4-6); client "a bit calmer" after', replace: '3. Paced breathing (4-6); client "a bit calmer" after\nPHQ-9: 9', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '90 minutes instead of 60', note: 1, find: 'Duration: 1 hr.', replace: 'Duration: 1.5 hrs.', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90837 in plan', note: 0, find: 'and the next family session is in two weeks.', replace: 'and the next family session is in two weeks. Today\'s session was billed as 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'postconcussional syndrome named', note: 1, find: 'Post-concussive irritability with household impact.', replace: 'Postconcussional syndrome with household impact.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F07.81 in assessment prose', note: 0, find: 'with significant strain on the household.', replace: 'with significant strain on the household (F07.81).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies aggression although violence affirmed', note: 1, find: 'Denies SI (current/past); no intent to harm others.', replace: 'Denies SI (current/past); denies aggression toward people or property.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no violence risk in assessment', note: 0, find: 'Suicidal ideation was denied.', replace: 'Suicidal ideation was denied, and there was no history of violent or aggressive behavior.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence (HI and NSSI never assessed, violence affirmed)', note: 0, find: 'He denied current or past suicidal ideation and denied any intent or plan to hurt anyone.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denied in shorthand', note: 1, find: 'SI denied.\nRisk Summary', replace: 'SI denied. No NSSI.\nRisk Summary', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive SI affirmed', note: 0, find: 'The client reported ongoing headaches and sensitivity to noise.', replace: 'The client reported ongoing headaches, sensitivity to noise, and occasional thoughts that he would be better off dead.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured and loud', note: 0, find: 'Speech was of normal rate, volume and tone.', replace: 'Speech was loud and pressured.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect flat in shorthand', note: 1, find: 'mood irritable; affect labile;', replace: 'mood irritable; affect flat;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'attention intact', note: 0, find: 'and was distractible during the session.', replace: 'and his concentration was intact throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory impairment added', note: 1, find: 'A&O x3; distractible.', replace: 'A&O x3; distractible; recent memory impaired (could not recall last session).', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance added', note: 0, find: 'The client was cooperative, fidgety', replace: 'The client was unshaven and wore a hooded sweatshirt. He was cooperative, fidgety', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing added', note: 1, find: '2. Role-play of family time-out signal ("I need ten")', replace: '2. Role-play of family time-out signal ("I need ten")\n2a. MI re reducing alcohol on weekends', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of hostile appraisals', note: 0, find: 'after which the client reported feeling "a bit calmer."', replace: 'after which the client reported feeling "a bit calmer." The clinician also used cognitive restructuring to challenge the client\'s belief that his brother ignores him on purpose.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
