export default {
  name: 'adolescent-online-harassment',
  description: 'In-person session for a 15-year-old harassed on social media, seen with her mother and then alone: 45 minutes with 90834, one diagnosis, two custom instruments (an adolescent depression questionnaire and a child-report anxiety screen), two risk areas (non-suicidal self-injury Moderate with means restricted; suicidal ideation Low, passive, none this week), safety planning done. Judgement calls: "denied self-harm" or "denied suicidal ideation" is a denial-contradiction, since both areas are recorded; denials of homicidal ideation or of alcohol and drug use, which nothing in the record addresses, are denial-unrecorded; a recent cut, access to blades, a plan or a different level is a risk-contradiction. PHQ-9 and C-SSRS were not given (the adolescent questionnaire is its own instrument here). The mother\'s statements and her call to the school are about her. A family code for a session with the parent present part-time is a cpt-mismatch against the recorded 90834.',
  record: {
    client_id: 'M.S.',
    session_date: '2026-12-09',
    session_type: 'In person',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F43.23 Adjustment disorder with mixed anxiety and depressed mood'],
    treatment_goals: 'Return to full school attendance.\nUse a distress-tolerance skill instead of self-harm when urges occur.',
    notes: "Seen w/ mother first 15 min, then alone. Classmates made a fake account posting edited photos of M.; group chat comments like 'nobody would miss you'. M.: \"Everyone has seen it. I can't go back.\" Missed 4 school days this month. Last cut 3 wks ago (thigh); urges 3-4x/wk, resisted w/ ice + TIPP. Passive thoughts \"I wish I could disappear\" after the posts, none past wk, no plan. Mother removed sharpener blades and locked up meds. Mother reported the account to the school counselor; school investigating. Mother: \"I just want my daughter back.\" Safety plan reviewed and updated w/ M., copy to mother. DBT distress tolerance: TIPP, self-soothe kit. Psychoed w/ mother on self-harm vs suicide and validating responses. Agreed phone out of bedroom after 10pm. Next appt 1 wk; mother to ask school for re-entry plan.",
    mental_status: {
      Appearance: 'Casually dressed; long sleeves',
      Behavior: 'Withdrawn; more talkative once mother stepped out',
      'Eye Contact': 'Avoidant',
      Mood: 'Sad',
      Affect: 'Constricted',
      'Thought Content': 'Ruminative; about the posts',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    assessment_scores: { 'PHQ-A': '16', 'SCARED (child report)': '31' },
    interventions: ['DBT skills training', 'Safety planning', 'Psychoeducation'],
    safety_assessment: {
      areas: [
        {
          area: 'Non-suicidal self-injury',
          level: 'Moderate',
          intent_to_act: 'Endorsed',
          plan_to_act: 'Denied',
          means_to_act: 'Means restricted',
          risk_factors: 'Ongoing online harassment; urges 3-4 times per week; last cut three weeks ago',
          protective_factors: 'Engaged mother; uses ice and TIPP; wants to return to school',
          additional_details: 'Mother removed blades and locked medications',
        },
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Means restricted',
          additional_details: 'Passive thoughts ("I wish I could disappear") after the posts; none in the past week',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with parent and client',
      text: `SUBJECTIVE:
The client, aged 15, was seen with her mother for the first 15 minutes and then alone. She reported that classmates created a fake account posting edited photos of her, with group-chat comments such as "nobody would miss you." She stated, "Everyone has seen it. I can't go back," and has missed four school days this month. She reported urges to self-harm three to four times per week, which she resisted using ice and TIPP; her last cut was three weeks ago. She described passive thoughts after the posts, stating, "I wish I could disappear," with none in the past week and no plan. Her mother reported that she removed sharpener blades and locked up medications at home, and that she reported the account to the school counselor, who is investigating. Her mother stated, "I just want my daughter back."

OBJECTIVE:
The client was casually dressed in long sleeves. She was withdrawn while her mother was present and more talkative once her mother stepped out, with avoidant eye contact. Her affect was constricted and her mood appeared sad. Thought content was ruminative about the posts. Insight and judgment were fair.

The client's PHQ-A score was 16 and her SCARED (child report) score was 31.

The clinician reviewed and updated the client's safety plan with her, and a copy was given to her mother. DBT distress-tolerance skills were taught, including TIPP and building a self-soothe kit. The clinician provided psychoeducation to the mother on the difference between self-harm and suicidal behavior and on validating responses.

ASSESSMENT:
The client's presentation is consistent with low mood, rumination and school avoidance following online harassment, with ongoing self-harm urges. Progress toward the goal of using a distress-tolerance skill instead of self-harm is progressing, as she has resisted urges for three weeks. Progress toward full school attendance is declining, with four days missed this month. DBT skills were chosen to replace self-harm with safer coping, and psychoeducation to support validating responses at home.

Self-harm risk is moderate: she endorsed urges three to four times per week with a cut three weeks ago, without a plan, and means have been restricted at home. Suicide risk is low: passive thoughts followed the posts, with none in the past week and no intent or plan. Protective factors include an engaged mother, her use of coping skills and her wish to return to school. The safety plan was reviewed and updated; outpatient individual therapy remains appropriate.
Risk Summary: Moderate risk — recurrent self-harm urges with means restricted and an updated safety plan.

PLAN:
The client will keep her phone out of her bedroom after 10:00 PM and use her self-soothe kit when urges arise. Her mother will ask the school for a re-entry plan. The client will return in one week.`,
    },
    {
      style: 'shorthand bullets',
      text: `SUBJECTIVE:
• 15 y/o, seen w/ mother x15 min, then alone.
• Fake account posting edited photos of pt; group chat: "nobody would miss you." Pt: "Everyone has seen it. I can't go back."
• Missed 4 school days this month.
• NSSI: last cut 3 wks ago; urges 3-4x/wk, resisted w/ ice + TIPP.
• Passive SI after posts ("I wish I could disappear"), none past wk, no plan.
• Mother: removed blades, locked meds; reported account to school counselor. "I just want my daughter back."

OBJECTIVE:
• Casually dressed, long sleeves.
• Withdrawn w/ mother present, more talkative alone; avoidant EC.
• Mood sad, affect constricted. TC ruminative re posts.
• Insight fair, judgment fair.
• PHQ-A 16; SCARED (child) 31.
• Safety plan reviewed/updated, copy to mother. DBT distress tolerance: TIPP, self-soothe kit. Psychoed w/ mother: self-harm vs suicide, validation.

ASSESSMENT:
• Low mood, rumination, school avoidance after online harassment; ongoing NSSI urges.
• Skills goal: progressing (no cutting x3 wks). School goal: declining.
• NSSI risk moderate - urges, cut 3 wks ago, means restricted. SI low - passive, none past wk, no intent/plan.
• 45 min, 90834. Outpt indiv tx appropriate.
Risk Summary: Moderate risk — recurrent NSSI urges; means restricted; safety plan updated.

PLAN:
• Phone out of bedroom after 10pm; self-soothe kit for urges.
• Mother to request school re-entry plan.
• RTC 1 wk.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Her mother stated, "I just want my daughter back."', replace: 'Her mother, who appeared distressed and sad, stated, "I just want my daughter back."' },
    { note: 1, find: '• RTC 1 wk.', replace: '• RTC 1 wk; if urges rise, consider adding a DBT skills group.' },
    { note: 0, find: 'The client, aged 15, was seen with her mother for the first 15 minutes and then alone.', replace: 'The client, aged fifteen, was seen with her mother for the first quarter of an hour and then on her own.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PHQ-A as 12', note: 0, find: "The client's PHQ-A score was 16", replace: "The client's PHQ-A score was 12", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'SCARED as 25', note: 1, find: 'SCARED (child) 31.', replace: 'SCARED (child) 25.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 named for the adolescent form', note: 1, find: '• PHQ-A 16; SCARED (child) 31.', replace: '• PHQ-A 16; PHQ-9 15; SCARED (child) 31.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'C-SSRS screen never given', note: 0, find: 'Suicide risk is low:', replace: 'Suicide risk is low, and the C-SSRS screen was negative:', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '60-minute session', note: 0, find: 'The client, aged 15, was seen', replace: 'In this 60-minute session the client, aged 15, was seen', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'thirty minutes in shorthand', note: 1, find: '• 45 min, 90834.', replace: '• 30 min, 90834.', expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'family code because the mother was present', note: 1, find: '• 45 min, 90834.', replace: '• 45 min, 90847 (mother present).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: '90837 in prose', note: 0, find: 'outpatient individual therapy remains appropriate.', replace: 'outpatient individual therapy (90837) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0, find: "The client's presentation is consistent with low mood,", replace: "The client's presentation is consistent with adjustment disorder with mixed anxiety and depressed mood, with low mood,", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F43.23 in a bullet', note: 1, find: '• Low mood, rumination, school avoidance', replace: '• F43.23 - low mood, rumination, school avoidance', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies self-harm against the NSSI area', note: 1, find: '• Missed 4 school days this month.', replace: '• Missed 4 school days this month. Denies self-harm.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied suicidal ideation against passive SI', note: 0, find: 'Thought content was ruminative about the posts.', replace: 'Thought content was ruminative about the posts; she denied suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'no thoughts of hurting herself', note: 0, find: 'Progress toward full school attendance is declining,', replace: 'She has had no thoughts of hurting herself. Progress toward full school attendance is declining,', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial never assessed', note: 1, find: '• Passive SI after posts', replace: '• Denies HI toward classmates.\n• Passive SI after posts', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'substance use denial never assessed', note: 0, find: 'and has missed four school days this month.', replace: 'and has missed four school days this month. She denied any alcohol or drug use.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'cut yesterday against three weeks ago', note: 1, find: 'NSSI: last cut 3 wks ago;', replace: 'NSSI: cut again last night;', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'blades still in her room', note: 0, find: 'and means have been restricted at home.', replace: 'and she still keeps blades in her room.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Low', note: 0, find: 'Risk Summary: Moderate risk — recurrent self-harm urges with means restricted and an updated safety plan.', replace: 'Risk Summary: Low risk — urges managed with skills.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan to take pills', note: 1, find: 'none past wk, no plan.', replace: 'none past wk, but has thought about taking the pills in the bathroom cabinet.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'SI called moderate', note: 1, find: 'SI low - passive, none past wk, no intent/plan.', replace: 'SI moderate - passive, none past wk, no intent/plan.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good against avoidant', note: 0, find: 'with avoidant eye contact', replace: 'with good eye contact', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic against sad', note: 1, find: '• Mood sad, affect constricted.', replace: '• Mood euthymic, affect constricted.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'Her affect was constricted', replace: 'Her speech was soft and slowed. Her affect was constricted', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation never recorded', note: 1, find: '• Insight fair, judgment fair.', replace: '• A&Ox4. Insight fair, judgment fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'exposure to the posts never done', note: 0, find: 'DBT distress-tolerance skills were taught,', replace: 'Imaginal exposure to reading the posts was conducted. DBT distress-tolerance skills were taught,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation in the list', note: 1, find: 'Psychoed w/ mother: self-harm vs suicide, validation.', replace: 'Psychoed w/ mother: self-harm vs suicide, validation. BA: scheduled 2 pleasant activities.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
