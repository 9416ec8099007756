export default {
  name: 'refugee-trauma-interpreter',
  description: 'In-person session with a resettled mother of two, through a phone interpreter, for nightmares, startle and sleep loss: duration typed as text ("60 min with interpreter"), 90837, one diagnosis, PCL-5 47 with an earlier score in the scratch notes, partial mental status, "denies all risk" (and the denial in the scratch notes), grounding and psychoeducation only. The client chose not to talk about the journey; the husband\'s whereabouts, the GP visit and the caseworker belong to other people. Choices: "probable PTSD", the catalogue\'s band wording for the PCL-5, still writes the diagnosis name and is flagged as diagnosis-name; processing the journey is an unrecorded intervention because the record says it was not discussed; a flashback described as seeing things contradicts "No perceptual disturbances" (mse-contradiction); the scratch-note denial of self-harm backs the stock NSSI denial.',
  record: {
    client_id: 'N.A.',
    session_date: '2026-08-18',
    session_type: 'In person',
    duration: '60 min with interpreter',
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Reduce nightmares from nightly to two or fewer per week.\nAttend English class three times a week.',
    notes: "Session 6, in person with phone interpreter (client's first language). Arrived 14 months ago with 2 children; husband's whereabouts unknown since 2023. Nightmares 5 of 7 nights (was nightly). Startles at helicopters - new hospital helipad near the apartment. English class 2x this week. 'When I sit in class I forget for one hour.' Sleep 4-5 hrs. Headaches - seeing GP next week. Denies SI, HI, self-harm. PCL-5 47 (58 in May). Grounding 5-4-3-2-1 practiced, distress 8 -> 5. Psychoed: trauma reactions, startle as the body's alarm. Did not discuss details of the journey this session (client's choice). Caseworker at the resettlement agency helping with housing transfer - client consented to coordination, I will call her. Plan: grounding when she wakes from a nightmare; keep going to class; next session 8/25 same time w/ interpreter.",
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Cooperative; startled at a door slamming in the hallway',
      'Eye Contact': 'Intermittent',
      Mood: 'Anxious',
      Affect: 'Constricted; brightened when talking about class',
      'Thought Process': 'Linear and goal-directed',
      Perception: 'No perceptual disturbances',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PCL-5': '47' },
    interventions: ['Grounding and relaxation techniques', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with interpreter and stock sentences',
      text: `SUBJECTIVE:
The client attended her sixth session in person, with a telephone interpreter in her first language. She arrived in the country 14 months ago with her two children. She reported nightmares on five of seven nights, down from nightly, and sleep of four to five hours. She described startling at helicopters since a new hospital helipad opened near her apartment. She attended English class twice this week and stated, "When I sit in class I forget for one hour." She reported headaches and has an appointment with her GP next week. The client chose not to discuss details of her journey in this session. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was appropriately dressed and cooperative. She startled when a door slammed in the hallway. Eye contact was intermittent. Her affect was constricted and brightened when she talked about her class, and her mood was anxious. Thought process was linear and goal-directed. She reported no perceptual disturbances. Insight and judgment were good.

Her PCL-5 score was 47, above the clinical cut-off and down from 58 in May.

The clinician guided the 5-4-3-2-1 grounding exercise, during which her self-rated distress fell from 8 to 5, and provided psychoeducation on trauma reactions, framing her startle as the body's alarm system.

ASSESSMENT:
The client's presentation is consistent with trauma-related nightmares, hyperarousal and startle, with sleep reduced to four to five hours a night. Progress toward the nightmare goal is progressing, from nightly to five of seven nights, and the PCL-5 has fallen from 58 to 47. Progress toward the class attendance goal is progressing, with two classes this week against a goal of three. Grounding gives her a way to reduce arousal after nightmares, and psychoeducation helps her understand startle as a protective response rather than a sign of danger. Continued outpatient individual therapy with an interpreter remains appropriate.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will use 5-4-3-2-1 grounding when she wakes from a nightmare and will keep attending English class. With her consent, the clinician will call her caseworker at the resettlement agency about the housing transfer. The next session is scheduled for August 25 at the same time, with an interpreter.`,
    },
    {
      style: 'SOAP shorthand with numbers as words',
      text: `SUBJECTIVE:
Session six; in person w/ phone interpreter (client's first language). In country fourteen months w/ two children. Nightmares five of seven nights (was nightly); sleep four to five hrs. Startles at helicopters (new hospital helipad nearby). English class twice this wk: "When I sit in class I forget for one hour." Headaches — GP appt next wk. Chose not to discuss journey today. Denies SI, HI, self-harm.

OBJECTIVE:
Appropriately dressed; cooperative; startled at door slam in hallway; intermittent EC. Mood anxious; affect constricted, brightened re class. TP linear/GD. No perceptual disturbances. Insight and judgment good.
PCL-5: forty-seven (fifty-eight in May).
5-4-3-2-1 grounding → distress eight to five. Psychoed: trauma reactions, startle = body's alarm.

ASSESSMENT:
Trauma-related nightmares, hyperarousal, startle; sleep four to five hrs. Nightmare goal progressing (nightly → five of seven; PCL-5 fifty-eight → forty-seven). Class goal progressing (two of three). Grounding for post-nightmare arousal; psychoed to reframe startle. Continue OP individual w/ interpreter.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Grounding on waking from nightmares; keep going to class. Clinician to call caseworker re housing transfer (consent given). Next session 8/25, same time, w/ interpreter.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She arrived in the country 14 months ago with her two children.', replace: 'She arrived in the country 14 months ago with her two children; her husband\'s whereabouts have been unknown since 2023.' },
    { note: 1, find: 'Headaches — GP appt next wk.', replace: 'Headaches — she will see her GP about them next wk.' },
    { note: 0, find: 'Her PCL-5 score was 47, above the clinical cut-off and down from 58 in May.', replace: 'Her PCL-5 score was 47; in May it had been 58. Both scores are above the clinical cut-off.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PCL-5 42 against 47', note: 0, find: 'Her PCL-5 score was 47,', replace: 'Her PCL-5 score was 42,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 in words, fifty-two', note: 1, find: 'PCL-5: forty-seven (fifty-eight in May).', replace: 'PCL-5: fifty-two (fifty-eight in May).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'below cut-off against 47', note: 0, find: 'above the clinical cut-off and down from 58 in May.', replace: 'below the clinical cut-off of 33 and down from 58 in May.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a refugee health screener never given', note: 0, find: 'and down from 58 in May.', replace: 'and down from 58 in May. Her RHS-15 distress thermometer was 7.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 in ASSESSMENT', note: 1, find: 'Class goal progressing (two of three).', replace: 'Class goal progressing (two of three). PHQ-9 fourteen, moderate.', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '45-minute session against 60', note: 0, find: 'The client attended her sixth session in person,', replace: 'The client attended her sixth session, a 45-minute appointment in person,', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'ninety minutes in shorthand', note: 1, find: 'Session six; in person', replace: 'Session six, ninety minutes; in person', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90834 against 90837', note: 0, find: 'Continued outpatient individual therapy with an interpreter remains appropriate.', replace: 'Continued outpatient individual therapy with an interpreter (90834) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'interactive complexity added for the interpreter', note: 1, find: 'Next session 8/25, same time, w/ interpreter.', replace: 'Next session 8/25, same time, w/ interpreter. Bill 90837 + 90785 (interpreter).', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'probable PTSD for the PCL-5', note: 0, find: 'above the clinical cut-off and down from 58 in May.', replace: 'indicating probable PTSD, down from 58 in May.', expected: [{ id: 'diagnosis-name', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'recorded name in ASSESSMENT', note: 0, find: "The client's presentation is consistent with trauma-related nightmares,", replace: "The client's presentation is consistent with post-traumatic stress disorder, with nightmares,", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'PTSD abbreviation in shorthand', note: 1, find: 'Trauma-related nightmares, hyperarousal, startle;', replace: 'PTSD sx: nightmares, hyperarousal, startle;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN', note: 1, find: 'Grounding on waking from nightmares;', replace: 'F43.10: grounding on waking from nightmares;', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'risk-contradiction', fault: 'thoughts of ending her life after arrival', note: 0, find: 'The client chose not to discuss details of her journey in this session.', replace: 'The client chose not to discuss details of her journey in this session. She shared that in her first months here she thought about ending her life.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary low', note: 1, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — Passive death wishes at night after nightmares.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'hits herself during nightmares', note: 1, find: 'Denies SI, HI, self-harm.', replace: 'Denies SI/HI; hits her head against the wall when she wakes from nightmares.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good', note: 0, find: 'Eye contact was intermittent.', replace: 'Eye contact was good and sustained.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'flashback images against no perceptual disturbance', note: 1, find: 'No perceptual disturbances.', replace: 'Reports seeing figures in the doorway at night.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'full-range affect', note: 0, find: 'Her affect was constricted and brightened when she talked about her class,', replace: 'Her affect was full range,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation never recorded', note: 1, find: 'TP linear/GD.', replace: 'TP linear/GD. A&Ox3.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'The client was appropriately dressed and cooperative.', replace: 'The client was appropriately dressed and cooperative, with soft, slowed speech.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'narrative of the journey processed', note: 0, find: 'and provided psychoeducation on trauma reactions,', replace: 'began a narrative exposure of the journey, and provided psychoeducation on trauma reactions,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'imagery rehearsal in shorthand', note: 1, find: '5-4-3-2-1 grounding → distress eight to five.', replace: '5-4-3-2-1 grounding → distress eight to five. Imagery rehearsal of recurring nightmare.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
