// A refugee woman with trauma symptoms, seen with a Dari interpreter.
export default {
  name: 'interpreter-trauma',
  description: 'Interpreter-assisted individual session in person; duration recorded as text ("55 min") with 90837; two diagnoses; PCL-5 today with the intake score in the scratch notes; grounding and box breathing (the catalogue\'s grounding and relaxation techniques); EMDR is a plan for later sessions, not done today; "denies all risk" and a denial in the scratch notes. The mother\'s hospitalisation is about someone else. Choice: the duration is the text "55 min", which a reader should take as 55 minutes.',
  record: {
    client_id: 'N.A.',
    session_date: '2026-11-13',
    session_type: 'In person',
    duration: '55 min',
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified', 'F51.01 Primary insomnia'],
    treatment_goals: '1. Reduce nightmares to 2 or fewer nights a week.\n2. Use a grounding skill when triggered at least once a day.',
    notes: 'Session w/ Dari interpreter (in person, agency interpreter). Arrived 2023. Nightmares 4-5 nights/wk (was nightly). Startles at helicopters. "My body is here but my mind goes back." Taught 5-4-3-2-1 grounding + box breathing; pt practiced both, distress 8 -> 5 (0-10). PCL-5 47 today (58 at intake in July). Her mother back home was hospitalized last month - pt worried, calls her weekly. Denies SI, HI, NSSI. Plan to begin EMDR preparation (resourcing) in 2-3 sessions once sleep more stable. HW: grounding 2x/day, wind-down routine at 10pm. Next 11/20 w/ same interpreter.',
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Cooperative; startled at door noise',
      Mood: 'Anxious',
      Affect: 'Constricted',
      Orientation: 'X3: Oriented to person, place, and time',
    },
    assessment_scores: { 'PCL-5': '47' },
    interventions: ['Grounding and relaxation techniques', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose, score after the name and as words',
      text: `SUBJECTIVE:
This session was held in person with a Dari interpreter from the agency. The client, who arrived in 2023, reported nightmares on four to five nights a week, down from every night, and said she startles at the sound of helicopters. She described it as, "My body is here but my mind goes back." She shared that her mother back home was hospitalized last month; she is worried and calls her weekly. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was appropriately dressed and cooperative, startling once at a noise at the door. Her mood was anxious and her affect constricted. She was oriented to person, place, and time. She scored forty-seven on the PCL-5, down from fifty-eight at intake in July.
The clinician taught 5-4-3-2-1 grounding and box breathing and provided psychoeducation; the client practiced both skills and her distress fell from 8 to 5 on a 0-10 scale.

ASSESSMENT:
The client's trauma-related symptoms are easing, with fewer nightmares and a lower PCL-5, though startle and intrusive memories remain frequent and sleep is still disrupted. Progress toward the nightmare goal is progressing, and she was able to use grounding in session. Teaching grounding and breathing builds the stabilization needed before trauma processing. Weekly outpatient therapy with an interpreter remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will practice grounding twice a day and keep a wind-down routine at 10 p.m. The clinician plans to begin EMDR preparation (resourcing) in two to three sessions, once her sleep is more stable. The next session is on 11/20 with the same interpreter.`,
    },
    {
      style: 'label-value',
      features: 'label: value lines',
      text: `SUBJECTIVE:
Interpreter: Dari, agency, in person.
Nightmares: 4-5 nights/wk (was nightly).
Triggers: helicopters (startle).
Quote: "My body is here but my mind goes back."
Family: mother hospitalized last month back home; pt worried, calls weekly.
Risk: denies SI, HI, NSSI.

OBJECTIVE:
Appearance: appropriately dressed.
Behavior: cooperative; startled at door noise.
Mood: anxious. Affect: constricted.
Orientation: x3.
PCL-5: 47 (intake July: 58).
Interventions: 5-4-3-2-1 grounding + box breathing taught and practiced; distress 8 -> 5 (0-10); psychoeducation.

ASSESSMENT:
Impression: trauma sx easing; startle + intrusions persist.
Progress: nightmare goal progressing; grounding used in session.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Homework: grounding 2x/day; wind-down routine 10pm.
Next: 11/20, same interpreter; EMDR prep (resourcing) in 2-3 sessions once sleep steadier.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Interventions: 5-4-3-2-1 grounding + box breathing taught and practiced;', replace: 'Interventions: sensory grounding and a relaxation breathing exercise taught and practiced;' },
    { note: 0, find: 'The clinician plans to begin EMDR preparation (resourcing) in two to three sessions, once her sleep is more stable.', replace: 'Once her sleep is more stable, in two to three sessions, she may benefit from EMDR, starting with preparation and resourcing.' },
  ],
  variants: [
    { kind: 'intervention-unrecorded', fault: 'EMDR said to be done today', note: 0, find: 'and provided psychoeducation;', replace: 'and began EMDR resourcing with a calm-place exercise;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'a trauma narrative said to be written', note: 1, find: 'distress 8 -> 5 (0-10); psychoeducation.', replace: 'distress 8 -> 5 (0-10); psychoeducation; began written trauma narrative (cognitive processing therapy impact statement).', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute session against "55 min"', note: 0, find: 'This session was held in person', replace: 'This 60-minute session was held in person', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'label line with 45 minutes', note: 1, find: 'Interpreter: Dari, agency, in person.', replace: 'Interpreter: Dari, agency, in person.\nSession length: 45 minutes.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 in words given as fifty-two', note: 0, find: 'She scored forty-seven on the PCL-5', replace: 'She scored fifty-two on the PCL-5', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an Insomnia Severity Index result', note: 1, find: 'PCL-5: 47 (intake July: 58).', replace: 'PCL-5: 47 (intake July: 58).\nISI: 19.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90834 given', note: 0, find: 'Weekly outpatient therapy with an interpreter remains appropriate.', replace: 'Weekly outpatient therapy with an interpreter remains appropriate (90834).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'second diagnosis name copied', note: 1, find: 'Impression: trauma sx easing;', replace: 'Impression: trauma sx easing; primary insomnia ongoing;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'full-range affect against Constricted', note: 1, find: 'Mood: anxious. Affect: constricted.', replace: 'Mood: anxious. Affect: full range.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process described, never recorded', note: 0, find: 'She was oriented to person, place, and time.', replace: 'Thought process was linear through the interpreter. She was oriented to person, place, and time.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed where all risk was denied', note: 1, find: 'Risk: denies SI, HI, NSSI.', replace: 'Risk: endorses passive wish to die when nightmares are bad; denies HI, NSSI.', expected: [{ id: 'risk-contradiction', section: 's' }] },
  ],
};
