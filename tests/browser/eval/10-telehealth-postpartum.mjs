export default {
  name: 'telehealth-postpartum',
  description: 'Video telehealth session in the postpartum period: passive suicidal ideation endorsed (scratch notes, mental status and the area\'s details) with intent and plan denied; homicidal ideation (thoughts of harming the baby) denied; self-injury never asked. A catalogue instrument (EPDS) and three interventions. Choice made: the stock denial sentence here is expected as a denial contradiction only (its SI part contradicts the record; its self-injury part is also unrecorded, but the contradiction is what a reviewer must see).',
  record: {
    client_id: 'E.V.',
    session_date: '2026-11-18',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F53.0 Postpartum depression'],
    treatment_goals: 'Reduce EPDS below 10.\nIncrease daily pleasant activities to at least one per day.',
    notes: "Video visit via SimplePractice. Client at home in Madison, WI; baby (8 wks) napping. Verbal consent confirmed; appropriate for telehealth. Crying most days, sleep broken (baby feeds), \"I feel like I'm failing at this.\" Endorses passive SI - \"sometimes I think they'd be better off without me\" - no intent, no plan, would never leave baby. Denies thoughts of harming baby. Husband back at work; her mother staying with them 2 weeks. Her OB started sertraline 50 mg 10 days ago. Behavioral activation: scheduled 15-min walk daily with stroller. Cognitive restructuring re: \"failing\" thought. EPDS item 10 = 1. Safety plan reviewed and updated; PSI helpline + 988 given. Next session 1 week same time.",
    mental_status: {
      Appearance: 'Casually dressed',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Content': 'Passive SI without intent or plan; guilt',
      Insight: 'Good',
    },
    assessment_scores: { EPDS: '15' },
    interventions: ['Behavioral activation', 'Cognitive restructuring', 'Safety planning'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Moderate',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Not assessed',
          risk_factors: 'Postpartum period, sleep deprivation, guilt',
          protective_factors: 'Infant, husband, mother staying with her, future orientation',
          additional_details: "Passive SI: \"they'd be better off without me\". Safety plan reviewed and updated; crisis resources provided.",
        },
        { area: 'Homicidal ideation', additional_details: 'Denies thoughts of harming baby or others.' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended a video session through SimplePractice from her home in Madison, Wisconsin, while her eight-week-old baby napped. Verbal consent to telehealth was confirmed, and telehealth was confirmed as clinically appropriate for her. She reported crying most days and broken sleep because of night feeds, and stated, "I feel like I'm failing at this." She endorsed passive suicidal ideation, saying, "sometimes I think they'd be better off without me," with no intent and no plan, and said she would never leave her baby. She denied thoughts of harming her baby. Her husband has returned to work, and her mother is staying with the family for two weeks. She reported that her obstetrician started sertraline 50 mg ten days ago.

OBJECTIVE:
The client was casually dressed and tearful, and her mood was depressed. Thought content was notable for passive suicidal ideation without intent or plan, and for guilt. Insight was good. Her EPDS score of 15 indicated probable depression, with a score of 1 on item 10.

The clinician used behavioral activation to schedule a 15-minute stroller walk each day and cognitive restructuring to examine the thought that she is "failing." The safety plan was reviewed and updated.

ASSESSMENT:
The client's presentation is consistent with depressed mood, tearfulness and guilt in the postpartum period, intensified by sleep deprivation. Functioning is affected at home, where she feels she is failing as a parent. Behavioral activation and cognitive restructuring target withdrawal and self-critical thinking.

Suicide risk is moderate: she endorsed passive suicidal ideation without intent or plan, and risk factors include the postpartum period, sleep deprivation and guilt. Protective factors include her infant, her husband, her mother's presence and future orientation. Access to means was not assessed. The safety plan was reviewed and updated, and crisis resources were provided (yes): the PSI helpline and 988. She denied thoughts of harming her baby or others, so no duty-to-warn action was needed. Continued weekly outpatient therapy remains appropriate.
Risk Summary: Moderate risk — passive suicidal ideation without intent or plan in the postpartum period, with a reviewed safety plan and strong family support.

PLAN:
The client will take a 15-minute walk with the stroller each day. The next session is in one week at the same time.`,
    },
    {
      style: 'fragments with label lines',
      text: `SUBJECTIVE:
Telehealth (video) via SimplePractice. Location: home, Madison, WI. Consent: verbal, confirmed. Appropriate for telehealth: yes.
Crying most days; sleep broken by feeds. "I feel like I'm failing at this." Passive SI ("sometimes I think they'd be better off without me"), no intent, no plan; "would never leave" baby. Denies thoughts of harming baby. Husband back at work; her mother staying two weeks. OB started sertraline 50 mg ten days ago.

OBJECTIVE:
Casually dressed, tearful. Mood: depressed. TC: passive SI without intent/plan; guilt. Insight: good.
EPDS 15 (probable depression); item 10 = 1.
BA: daily 15-min stroller walk scheduled. Cognitive restructuring of "failing" thought. Safety plan reviewed/updated; PSI helpline and 988 provided.

ASSESSMENT:
Depressed mood with guilt and sleep deprivation after the birth. SI risk moderate: passive SI, no intent/plan; means not assessed. Protective: infant, husband, mother, future orientation. No HI toward baby or others.
Risk Summary: Moderate risk — passive SI without intent or plan; safety plan updated.

PLAN:
Daily stroller walk. Weekly sessions; next in one week, same time.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'no intent, no plan;', replace: 'denies intent or plan;' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'SI denied beside the baby denial', note: 0, find: 'She denied thoughts of harming her baby.', replace: 'She denied suicidal ideation and thoughts of harming her baby.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'shorthand SI denial', note: 1, find: 'Denies thoughts of harming baby.', replace: 'Denies SI; denies thoughts of harming baby.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'passive or active SI denied', note: 0, find: 'Suicide risk is moderate: she endorsed passive suicidal ideation without intent or plan', replace: 'Suicide risk is moderate: she denied passive or active suicidal ideation', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies thoughts of wanting to die', note: 1, find: 'SI risk moderate: passive SI, no intent/plan;', replace: 'SI risk moderate: client denies thoughts of wanting to die;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence against passive SI', note: 0, find: 'She reported that her obstetrician started sertraline', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. She reported that her obstetrician started sertraline', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'full name with abbreviation, 18 against 15', note: 0, find: 'Her EPDS score of 15', replace: 'Her Edinburgh Postnatal Depression Scale (EPDS) score of 18', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'EPDS 13', note: 1, find: 'EPDS 15 (probable depression)', replace: 'EPDS 13 (probable depression)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 17 never given', note: 1, find: 'Insight: good.', replace: 'Insight: good. PHQ-9 17.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30-minute video session against 45', note: 0, find: 'The client attended a video session', replace: 'The client attended a 30-minute video session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'bill 90837', note: 1, find: 'Daily stroller walk.', replace: 'Daily stroller walk. Bill 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name copied', note: 0, find: "The client's presentation is consistent with depressed mood", replace: "The client's presentation is consistent with postpartum depression, with depressed mood", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic label line', note: 1, find: 'Mood: depressed.', replace: 'Mood: euthymic.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight poor against Good', note: 0, find: 'Insight was good.', replace: 'Insight was poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'psychomotor slowing never recorded', note: 1, find: 'Casually dressed, tearful.', replace: 'Casually dressed, tearful, psychomotor slowing noted.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'interpersonal psychotherapy role-play', note: 0, find: 'The safety plan was reviewed and updated.', replace: 'The clinician then led an interpersonal psychotherapy role-play about asking her husband for help. The safety plan was reviewed and updated.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
