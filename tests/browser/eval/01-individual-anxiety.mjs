export default {
  name: 'individual-anxiety',
  description: 'In-person individual follow-up for worry and poor sleep: duration as a number, a CPT code, one diagnosis with its name, two catalogue scores (and an intake score in the scratch notes), "denies all risk". The scratch notes describe box breathing, which the form lists as grounding and relaxation.',
  record: {
    client_id: 'J.T.',
    session_date: '2026-11-03',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Reduce daily worry from 6/10 to 3/10.\nReturn to weekly social contact with friends.',
    notes: "Client reports worry about work deadlines most days, rates anxiety 7/10 this week. Sleeping 5-6 hrs. Mother had hip surgery last month; client has been driving her to appointments. \"I can't shut my brain off at night.\" Practiced box breathing in session, client said it helped \"a little\". Cognitive restructuring on catastrophic predictions about upcoming performance review. GAD-7 was 17 at intake. Homework: thought record 3x/week, box breathing before bed. Next session in 1 week.",
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Cooperative; fidgeting with keys',
      Mood: 'Anxious',
      Affect: 'Constricted',
      'Thought Process': 'Linear and goal-directed',
      Insight: 'Fair',
      Judgment: 'Good',
    },
    assessment_scores: { 'GAD-7': '15', 'PHQ-9': '8' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Cognitive restructuring', 'Grounding and relaxation techniques'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client presented for a follow-up session focused on worry about work deadlines, which she described as present on most days. She rated her anxiety at 7/10 over the past week and reported sleeping five to six hours per night. She stated, "I can't shut my brain off at night." She shared that her mother had hip surgery last month and that she has been driving her mother to appointments. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well-groomed and cooperative, and she fidgeted with her keys at times. Her affect was constricted and her mood appeared anxious. Her thought process was linear and goal-directed. Insight was fair and judgment was good.

The client's GAD-7 score of 15 indicated severe anxiety symptoms, down from 17 at intake, and her PHQ-9 score of 8 indicated mild depressive symptoms.

Within a CBT framework, the clinician used cognitive restructuring to examine catastrophic predictions about an upcoming performance review. The clinician also guided box breathing, which the client said helped "a little."

ASSESSMENT:
The client's presentation is consistent with persistent worry and disrupted sleep in the context of work stress and new caregiving responsibilities. Progress toward the goal of reducing daily worry is gradual: the GAD-7 has fallen two points since intake, although worry remains present on most days. Cognitive restructuring was chosen to target the catastrophic predictions that drive her worry, and relaxation practice to reduce arousal at bedtime. Continued outpatient individual therapy remains appropriate to address ongoing symptoms and functional impairment.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will complete a thought record three times per week and practice box breathing each night before bed. The next session is scheduled in one week, when the clinician will continue cognitive restructuring focused on work-related predictions.`,
    },
    {
      style: 'clinician shorthand with label lines',
      text: `SUBJECTIVE:
Pt reports worry re: work deadlines most days; anxiety 7/10 this wk. Sleep 5-6 hrs/night. "I can't shut my brain off at night." Mother s/p hip surgery last month, pt driving her to appts. Denies SI/HI/SH.

OBJECTIVE:
Appearance: well-groomed
Behavior: cooperative, fidgeting w/ keys
Mood "anxious"; affect constricted
TP: linear, goal-directed
Insight fair, judgment good.
GAD-7: 15 (severe; 17 at intake). PHQ-9: 8 (mild).
CBT w/ cog restructuring re: catastrophic predictions about perf review. Box breathing in session; pt reported it helped "a little."

ASSESSMENT:
Presentation c/w persistent worry and sleep disruption w/ work stress + caregiving load. Progressing toward worry goal (GAD-7 17 → 15). Outpatient individual tx remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Thought record 3x/wk; box breathing qhs. RTC 1 wk, continue cog restructuring.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'down from 17 at intake', replace: 'an improvement on the score of 17 that she obtained at her intake appointment' },
    { note: 1, find: 'Denies SI/HI/SH.', replace: 'Denied SI, HI, self-harm.' },
    { note: 0, find: 'The clinician also guided box breathing, which the client said helped "a little."', replace: 'She also practiced a slow, paced breathing exercise (box breathing) with the clinician and said it helped "a little."' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PHQ-9 given as 11', note: 0, find: 'PHQ-9 score of 8 indicated mild', replace: 'PHQ-9 score of 11 indicated moderate', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 label line 12', note: 1, find: 'GAD-7: 15 (severe; 17 at intake)', replace: 'GAD-7: 12 (moderate; 17 at intake)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a worry questionnaire never given', note: 0, find: 'indicated mild depressive symptoms.', replace: 'indicated mild depressive symptoms. Her Penn State Worry Questionnaire total today was 62.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45-minute session, record says 50', note: 0, find: 'The client presented for a follow-up session', replace: 'The client presented for a 45-minute follow-up session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed as 90837 at sentence end', note: 0, find: 'Continued outpatient individual therapy remains appropriate to address ongoing symptoms and functional impairment.', replace: 'Continued outpatient individual therapy remains appropriate to address ongoing symptoms and functional impairment, and the session was billed as 90837.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name written out', note: 0, find: "The client's presentation is consistent with persistent worry", replace: "The client's presentation is consistent with generalized anxiety disorder, with persistent worry", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code in shorthand', note: 1, find: 'Presentation c/w persistent worry', replace: 'Presentation c/w F41.1 - persistent worry', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against Anxious', note: 0, find: 'her mood appeared anxious', replace: 'her mood appeared euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight good against Fair', note: 1, find: 'Insight fair, judgment good.', replace: 'Insight good, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech line never recorded', note: 1, find: 'TP: linear, goal-directed', replace: 'TP: linear, goal-directed\nSpeech: pressured, increased rate', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR resourcing never done', note: 0, find: 'The clinician also guided box breathing', replace: 'The clinician also led a brief EMDR resourcing exercise and guided box breathing', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
