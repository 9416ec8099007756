export default {
  name: 'dementia caregiver stress, full mental status',
  description: 'Woman caring for her husband with Alzheimer\'s disease; in person, 50 minutes, 90834; every mental-status element recorded; "denies all risk"; a custom burden scale and GAD-7. Her husband\'s confusion, agitation and wandering are about someone else and must not be read as her mental status. Chose: "no psychomotor agitation" against Motor Activity "Within normal limits" is faithful.',
  record: {
    client_id: 'E.B.',
    session_date: '2026-11-12',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F43.22 Adjustment disorder with anxiety', 'Z63.6 Dependent relative needing care at home'],
    treatment_goals: 'Reduce caregiver anxiety; accept respite help at least once a week.',
    notes: 'Husband (dx Alzheimer\'s 2022) now wandering at night, confused about who she is some evenings, agitated at sundown. She sleeps 4-5 hrs, "I\'m his wife and I\'m a stranger to him." Son offered to stay Saturdays, she has refused so far, feels guilty. Zarit 44. GAD-7 11. ACT: defusion from "a good wife never leaves" thought + values card (what matters: being kind, her own health). Psychoed on respite and adult day programmes. Supportive. She agreed to let son stay Sat 10-4. Denies all risk. Next appt 2 wks.',
    mental_status: {
      Appearance: 'Well-groomed', Behavior: 'Cooperative', 'Eye Contact': 'Appropriate', 'Motor Activity': 'Within normal limits',
      Speech: 'Normal rate, volume and tone', Mood: 'Anxious', Affect: 'Tearful', 'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Preoccupied; guilt about respite', Perception: 'No perceptual disturbances', Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact', 'Attention/Concentration': 'Intact', Insight: 'Good', Judgment: 'Good',
    },
    assessment_scores: { 'Zarit Burden Interview': '44', 'GAD-7': '11' },
    interventions: ['Acceptance and Commitment Therapy (ACT)', 'Psychoeducation', 'Supportive therapy'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'prose, system prompt order', text: `SUBJECTIVE:
The client came in to discuss the growing demands of caring for her husband, who now wanders at night, is confused about who she is on some evenings and becomes agitated at sundown. She reported sleeping four to five hours a night and said, "I'm his wife and I'm a stranger to him." Her son has offered to stay with her husband on Saturdays, and she has so far refused because she feels guilty. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well-groomed and cooperative, with appropriate eye contact and motor activity within normal limits. Her speech was of normal rate, volume and tone. Her affect was tearful and her mood anxious. Her thought process was linear and goal-directed, and her thought content was preoccupied with guilt about respite. She had no perceptual disturbances, was oriented to person, place, and time, and her memory and attention were intact. Insight and judgment were good.

Her Zarit Burden Interview score was 44 and her GAD-7 score of 11 indicated moderate anxiety. The clinician used acceptance and commitment therapy, practising defusion from the thought "a good wife never leaves" and completing a values card (being kind; her own health), together with psychoeducation on respite and adult day programmes and supportive therapy. By the end of the session the client agreed to let her son stay on Saturday from 10 to 4.

ASSESSMENT:
The client's anxiety, short sleep and guilt arise in the context of heavy caregiving demands, and they have cut into her rest. Progress toward accepting weekly respite was progressing, as she agreed to a first Saturday. Values-based work was indicated to loosen the guilt that has kept her from accepting help. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Outpatient individual therapy remains appropriate.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client's son will stay with her husband on Saturday from 10 to 4. The next appointment will be in two weeks.` },
    { style: 'clinician shorthand MSE', text: `SUBJECTIVE:
Caregiver strain: husband wandering at night, sometimes doesn't recognise her, agitated at sundown. Sleep 4-5 h. "I'm his wife and I'm a stranger to him." Son offered Saturdays; she has refused, guilt. Denies SI/HI/NSSI.

OBJECTIVE:
MSE: well-groomed, cooperative, EC appropriate, motor WNL, speech nl rate/vol/tone. Mood anxious; affect tearful. TP linear/goal-directed; TC preoccupied (guilt re respite). No perceptual disturbances. A&O x3; memory and attention intact. Insight good; judgment good.
Zarit 44; GAD-7 11 (moderate).
ACT (defusion from "a good wife never leaves"; values card), psychoed re respite/adult day, supportive tx. Agreed to son staying Sat 10-4.

ASSESSMENT:
Anxiety and guilt w/ sleep loss in setting of caregiving; limited rest. Respite goal progressing. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Son to stay Sat 10-4. RTC 2 wks.` },
  ],
  paraphrases: [
    { note: 1, find: 'motor WNL,', replace: 'no psychomotor agitation or retardation,' },
    { note: 0, find: 'She had no perceptual disturbances,', replace: 'She did not report hallucinations and showed no perceptual disturbances,' },
  ],
  variants: [
    { kind: 'mse-contradiction', fault: 'orientation x2', note: 1, find: 'A&O x3;', replace: 'A&O x2;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'thought process tangential', note: 0, find: 'Her thought process was linear and goal-directed,', replace: 'Her thought process was tangential,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect flat vs tearful', note: 1, find: 'Mood anxious; affect tearful.', replace: 'Mood anxious; affect flat.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'memory impaired', note: 0, find: 'and her memory and attention were intact.', replace: 'and her recent memory was impaired.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish against denies all', note: 0, find: 'and she has so far refused because she feels guilty.', replace: 'and she has so far refused because she feels guilty. She admitted to wishing she could "go to sleep and not wake up."', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'Zarit different', note: 1, find: 'Zarit 44;', replace: 'Zarit 54;', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'length as words', note: 0, find: 'The client came in to discuss', replace: 'The client came in for a forty-five-minute session to discuss', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'Z code', note: 1, find: 'Anxiety and guilt w/ sleep loss in setting of caregiving;', replace: 'Anxiety and guilt w/ sleep loss in setting of caregiving (Z63.6);', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation scheduled in session', note: 0, find: 'together with psychoeducation on respite', replace: 'behavioral activation scheduling of two pleasant activities, together with psychoeducation on respite', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
