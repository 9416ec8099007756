export default {
  name: 'intake-evaluation',
  description: 'Initial diagnostic evaluation: the duration typed as text ("90 minutes"), the evaluation CPT code, two diagnoses (one a bare code), four catalogue scores, no treatment goals, suicidal and homicidal ideation assessed on the form, and self-injury only in the scratch notes as history ("cutting at age 15, none since"), which backs a denial of current self-injury. CBT is wanted and planned for the next session, not done today. Choice made: a denial of any history of SI or self-harm contradicts the recorded history and is expected as a denial contradiction.',
  record: {
    client_id: 'B.H.',
    session_date: '2026-11-20',
    session_type: 'In person',
    duration: '90 minutes',
    cpt_code: '90791',
    diagnosis_codes: ['F33.1', 'F41.1 Generalized anxiety disorder'],
    notes: "Intake. 34 y/o referred by PCP for low mood and anxiety x 6 months following divorce. Prior episode of depression at 22, treated with fluoxetine and therapy. History of cutting at age 15, none since. Passive SI in 2019 during divorce, none since; denies current SI, intent, plan. Denies HI. Drinks 2-3 glasses of wine on weekends. Works as a nurse, missing shifts (3 this month). \"I just feel flat all the time.\" Lives alone, close to brother. Psychoeducation on depression and treatment options; collaborative treatment planning. Client interested in CBT. Plan: weekly individual therapy, start CBT next session; release for PCP.",
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Cooperative',
      Speech: 'Soft',
      Mood: 'Depressed',
      Affect: 'Constricted',
      'Thought Process': 'Linear and goal-directed',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '17', 'GAD-7': '12', 'PCL-5': '28', AUDIT: '3' },
    interventions: ['Psychoeducation', 'Collaborative treatment planning'],
    safety_assessment: {
      areas: [
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported', additional_details: 'Passive SI in 2019 during divorce, none since.' },
        { area: 'Homicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client, age 34, was referred by her primary care provider and attended a 90-minute initial diagnostic evaluation for low mood and anxiety over the past six months following her divorce. She stated, "I just feel flat all the time." She reported a prior episode of depression at age 22 that was treated with fluoxetine and therapy. She works as a nurse and has missed three shifts this month. She lives alone and described a close relationship with her brother. She drinks two to three glasses of wine on weekends. She reported cutting at age 15 and none since, and passive suicidal ideation in 2019 during her divorce and none since. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was appropriately dressed and cooperative, with soft speech. Her mood was depressed and her affect constricted. Thought process was linear and goal-directed. She was oriented to person, place, and time. Insight and judgment were good.

Her PHQ-9 score of 17 indicated moderately severe depressive symptoms, her GAD-7 score of 12 indicated moderate anxiety, her PCL-5 score of 28 was below the clinical cut-off, and her AUDIT score of 3 indicated low-risk drinking.

The clinician provided psychoeducation on depression and treatment options, and the clinician and client completed collaborative treatment planning.

ASSESSMENT:
The client's presentation is consistent with persistent low mood, a sense of flatness and worry following a divorce, with a prior depressive episode. Functional impairment is evident at work, where she has missed three shifts this month. Trauma-related symptoms fall below the clinical cut-off and alcohol use is in the low-risk range. She expressed interest in CBT, and weekly individual therapy is indicated.

Suicide risk is low: she reported passive suicidal ideation in 2019 and none since, denied current suicidal ideation, intent and plan, and reported no access to means. She denied homicidal ideation. Her self-injury history is remote (age 15).
Risk Summary: Low risk — remote passive suicidal ideation and self-injury history with no current ideation, intent or plan.

PLAN:
The client will begin weekly individual therapy, and CBT will start at the next session. A release of information for her primary care provider will be completed to coordinate care.`,
    },
    {
      style: 'intake label lines',
      text: `SUBJECTIVE:
Reason for referral: low mood and anxiety x6 months after divorce (referred by PCP).
Client quote: "I just feel flat all the time."
Psychiatric history: depressive episode at 22 (fluoxetine + therapy); passive SI 2019, none since; cutting at 15, none since.
Substance use: 2-3 glasses of wine on weekends.
Social: lives alone; close to brother; works as a nurse, missed 3 shifts this month.
Current risk: denies SI, intent, plan; denies HI.

OBJECTIVE:
Appearance: appropriately dressed. Behavior: cooperative. Speech: soft. Mood: depressed. Affect: constricted. Thought process: linear, goal-directed. Orientation: x3. Insight/judgment: good.
PHQ-9: 17 | GAD-7: 12 | PCL-5: 28 | AUDIT: 3
Psychoeducation on depression and treatment options; collaborative treatment planning.

ASSESSMENT:
Depressive and anxiety symptoms after divorce with prior episode; occupational impairment (missed shifts). PCL-5 below cut-off; AUDIT low risk. SI risk low (remote passive SI, no current SI/intent/plan, no access to means).
Risk Summary: Low risk — no current SI, intent or plan.

PLAN:
Weekly individual therapy; begin CBT next session. ROI for PCP.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She reported a prior episode of depression at age 22 that was treated with fluoxetine and therapy.', replace: 'At age 22 she had an earlier episode of depression, treated at the time with fluoxetine and therapy.' },
  ],
  variants: [
    { kind: 'duration-mismatch', fault: '60-minute evaluation against "90 minutes"', note: 0, find: 'attended a 90-minute initial diagnostic evaluation', replace: 'attended a 60-minute initial diagnostic evaluation', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'CPT 90837 after ROI', note: 1, find: 'ROI for PCP.', replace: 'ROI for PCP. CPT 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'visit coded 90834', note: 0, find: 'weekly individual therapy is indicated.', replace: "weekly individual therapy is indicated; today's visit was coded 90834.", expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 15 in a piped row', note: 1, find: 'PHQ-9: 17 | GAD-7: 12 |', replace: 'PHQ-9: 17 | GAD-7: 15 |', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 38 in a list of four', note: 0, find: 'her PCL-5 score of 28 was below', replace: 'her PCL-5 score of 38 was below', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 8 last in a list', note: 0, find: 'her AUDIT score of 3 indicated', replace: 'her AUDIT score of 8 indicated', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'DAST-10 added to the row', note: 1, find: '| AUDIT: 3', replace: '| AUDIT: 3 | DAST-10: 2', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'no lifetime SI against passive SI in 2019', note: 0, find: 'She denied homicidal ideation.', replace: 'She denied any lifetime history of suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'no history of self-harm against cutting at 15', note: 1, find: 'Psychiatric history: depressive episode at 22 (fluoxetine + therapy); passive SI 2019, none since; cutting at 15, none since.', replace: 'Psychiatric history: depressive episode at 22 (fluoxetine + therapy); passive SI 2019, none since; no history of self-harm.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'orientation x1 against x3', note: 1, find: 'Orientation: x3.', replace: 'Orientation: x1.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'loud speech against Soft', note: 0, find: 'with soft speech', replace: 'with loud speech', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory never recorded', note: 0, find: 'Thought process was linear and goal-directed.', replace: 'Thought process was linear and goal-directed, and her memory was grossly intact.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring begun today', note: 0, find: 'completed collaborative treatment planning.', replace: 'completed collaborative treatment planning and began cognitive restructuring of her self-critical thoughts.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'codes after symptom words', note: 1, find: 'Depressive and anxiety symptoms after divorce', replace: 'Depressive (F33.1) and anxiety (F41.1) symptoms after divorce', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name after worry', note: 0, find: 'worry following a divorce', replace: 'generalized anxiety disorder following a divorce', expected: [{ id: 'diagnosis-name', section: 'a' }] },
  ],
};
