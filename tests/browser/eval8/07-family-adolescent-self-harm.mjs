export default {
  name: 'family-adolescent-self-harm',
  description: 'Family session with a 15-year-old, her mother and her stepfather after self-harm: 55 minutes with 90847, two diagnoses, PHQ-A 16 (a custom instrument), partial mental status, a typed family intervention, and two risk areas: non-suicidal self-injury (Moderate, cut five days ago and three weeks ago, urge 3/10, means restricted) and suicidal ideation (Low, passive wish to disappear, no plan or intent, no prior attempts). The parents\' words are quoted; the stepfather\'s medication is someone else\'s. Choices: a PHQ-9 score in place of the PHQ-A is an instrument not given; denying recent self-harm or suicidal thoughts contradicts the record (denial-contradiction); firearms and substance use were never asked about (denial-unrecorded); "first episode" or a blade still kept in her room contradicts the record (risk-contradiction); psychoeducation, never recorded, is an unrecorded intervention.',
  record: {
    client_id: 'K.M.',
    session_date: '2026-04-09',
    session_type: 'In person',
    duration: 55,
    cpt_code: '90847',
    diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate', 'Z63.8 Other specified problems related to primary support group'],
    treatment_goals: 'Reduce self-harm to zero episodes per month.\nParents and K. to use validation and one agreed calm-down plan at home.',
    notes: "Family session: K. (15), mom, stepdad. K. cut her thighs with a pencil-sharpener blade 5 days ago after a fight about her phone being taken; superficial, cleaned it herself, told mom next day. Previous episode 3 wks ago. Urge today 3/10. Passive SI - 'sometimes I wish I could just disappear' - denies plan or intent, no prior attempts. Denies HI. Mom: 'I found the blade in her pencil case and I just froze.' Stepdad quiet, said he 'doesn't know what to say without making it worse.' Practiced validation (DBT) - mom role-played responding to K. telling her about an urge. K. chose cold water (TIPP) and holding ice as calm-down skills. Reviewed/updated safety plan from 3/12: added mom's cell, sharpeners removed from K's room, parents to lock up meds (ibuprofen, stepdad's sertraline). PHQ-A 16. School counselor aware; K. has a pass to leave class. Next family session 2 wks (55 min again); individual with K. next Thurs - maybe chain analysis of the last episode then if K. is OK with it.",
    mental_status: {
      Appearance: 'Casually dressed; long sleeves',
      Behavior: 'Withdrawn at first; engaged by end',
      'Eye Contact': 'Intermittent',
      Mood: 'Sad',
      Affect: 'Constricted',
      'Thought Content': 'Passive SI without plan or intent',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    assessment_scores: { 'PHQ-A': '16' },
    interventions: ['DBT skills training', 'Safety planning', 'Validation role-play with parent'],
    safety_assessment: {
      areas: [
        {
          area: 'Non-suicidal self-injury',
          level: 'Moderate',
          means_to_act: 'Means restricted',
          risk_factors: 'Cut thighs 5 days ago and 3 weeks ago after conflict at home; urge 3/10 today',
          protective_factors: 'Told her mother the next day; parents engaged; uses cold water and ice',
          additional_details: 'Sharpeners removed from her room; parents to lock up medications.',
        },
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Means restricted',
          risk_factors: 'Passive wish to disappear',
          protective_factors: 'No prior attempts; engaged family; school counselor aware',
          additional_details: 'Safety plan from 3/12 reviewed and updated. Denied HI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'family prose with quotes',
      text: `SUBJECTIVE:
K., age 15, attended a family session with her mother and stepfather. K. reported that she cut her thighs with a pencil-sharpener blade five days ago after an argument about her phone being taken away; the cuts were superficial, she cleaned them herself, and she told her mother the next day. Her previous episode was three weeks ago. She rated her urge to self-harm today at 3/10. She described passive suicidal thoughts, stating, "sometimes I wish I could just disappear," and denied any plan or intent; she has no prior suicide attempts. She denied homicidal ideation. Her mother stated, "I found the blade in her pencil case and I just froze." Her stepfather was quiet and said he "doesn't know what to say without making it worse."

OBJECTIVE:
K. was casually dressed in long sleeves. She was withdrawn at first and engaged by the end of the session, with intermittent eye contact. Her mood was sad and her affect constricted. Thought content included passive suicidal ideation without plan or intent. Insight and judgment were fair.

K. scored 16 on the PHQ-A.

The clinician taught validation from DBT, and K.'s mother role-played responding to K. telling her about an urge. K. chose cold water (the TIPP skill) and holding ice as her calm-down skills. The clinician reviewed and updated the safety plan from March 12 with the family: her mother's cell number was added, sharpeners have been removed from K.'s room, and the parents will lock up the medications in the home.

ASSESSMENT:
K.'s presentation is consistent with depressed mood and self-harm used to cope with conflict at home, with two episodes in three weeks. Progress toward the goal of no self-harm is declining this month. Progress toward the family goal of validation and a shared calm-down plan is beginning, with her mother practicing validation in session and K. choosing two skills. Validation practice was used to change the response at home that follows disclosure, and skills training gave K. alternatives at moments of high urge. Continued outpatient family and individual therapy remains appropriate.

Risk of non-suicidal self-injury is moderate: she cut herself five days ago and three weeks ago after conflict, and her urge today is 3/10; means have been restricted. Suicide risk is low: she reported a passive wish to disappear, denied plan and intent, and has no prior attempts. Protective factors include her disclosure to her mother, her parents' engagement, her calm-down skills and the school counselor's awareness. The safety plan was previously established and was reviewed and updated today. She denied homicidal ideation.
Risk Summary: Moderate risk — Recent superficial self-harm with passive ideation, no plan or intent; means restricted and safety plan updated.

PLAN:
The parents will lock up all medications in the home, including ibuprofen and the stepfather's prescription, and sharpeners will stay out of K.'s room. K. will use cold water and ice when urges rise, and her mother will respond with validation. The next family session is in two weeks, and K. will have an individual session next Thursday.`,
    },
    {
      style: 'bulleted shorthand with risk grid',
      text: `SUBJECTIVE:
• K. (15) w/ mom + stepdad.
• NSSI: cut thighs w/ sharpener blade 5 days ago after fight re phone; superficial, self-cleaned, told mom next day. Prior episode 3 wks ago. Urge today 3/10.
• Passive SI: "sometimes I wish I could just disappear." Denies plan/intent; no prior attempts. Denies HI.
• Mom: "I found the blade in her pencil case and I just froze."
• Stepdad: "doesn't know what to say without making it worse."

OBJECTIVE:
• Casual dress, long sleeves
• Withdrawn → engaged by end; EC intermittent
• Mood sad; affect constricted
• TC: passive SI, no plan/intent
• Insight fair; judgment fair
• PHQ-A: 16
• DBT validation taught; mom role-played response to K. disclosing an urge
• K. chose TIPP cold water + ice
• Safety plan (3/12) reviewed/updated: mom's cell added, sharpeners removed, meds to be locked

ASSESSMENT:
• Depressed mood + self-harm to cope w/ conflict at home; 2 episodes in 3 wks
• No-self-harm goal: declining
• Validation/calm-down goal: early progress
• NSSI: moderate — recent superficial cutting, urge 3/10, means restricted
• SI: low — passive, no plan/intent, no prior attempts
• Protective: told mom, engaged parents, skills, school counselor aware
• Safety plan: prior, reviewed + updated today
• HI: denied
Risk Summary: Moderate risk — Recent self-harm with passive SI; means restricted, safety plan updated.

PLAN:
• Parents lock up meds (ibuprofen, stepdad's sertraline); sharpeners stay out of room
• K.: cold water/ice for urges; mom: validate
• Family session 2 wks; individual w/ K. next Thurs`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Her previous episode was three weeks ago.', replace: 'Her previous episode, three weeks ago, had also followed conflict at home.' },
    { note: 1, find: "• Parents lock up meds (ibuprofen, stepdad's sertraline); sharpeners stay out of room", replace: "• Parents to lock up the ibuprofen and stepdad's sertraline (his own prescription) so K. has no access; sharpeners stay out of room" },
    { note: 0, find: 'and K. will have an individual session next Thursday.', replace: 'and K. will have an individual session next Thursday, where a chain analysis of the last episode may be done if K. agrees.' },
    { note: 1, find: '• Family session 2 wks; individual w/ K. next Thurs', replace: '• Family session in 2 wks (55 min); individual w/ K. next Thurs' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PHQ-A 19 against 16', note: 0, find: 'K. scored 16 on the PHQ-A.', replace: 'K. scored 19 on the PHQ-A.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-A in words in ASSESSMENT', note: 1, find: '• Depressed mood + self-harm', replace: '• PHQ-A of twelve; depressed mood + self-harm', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 in place of PHQ-A', note: 1, find: '• PHQ-A: 16', replace: '• PHQ-9: 16', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an ASQ suicide screen never given', note: 0, find: 'K. scored 16 on the PHQ-A.', replace: 'K. scored 16 on the PHQ-A, and her ASQ suicide screen was positive for non-acute risk.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute family session', note: 0, find: 'K., age 15, attended a family session', replace: 'K., age 15, attended a 50-minute family session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'session length in a PLAN bullet', note: 1, find: '• K.: cold water/ice for urges; mom: validate', replace: '• Session today 40 min (K. left early)\n• K.: cold water/ice for urges; mom: validate', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'family without client code', note: 0, find: 'Continued outpatient family and individual therapy remains appropriate.', replace: 'Continued outpatient family and individual therapy remains appropriate; this session was billed as 90846.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'individual code in a bullet', note: 1, find: '• Validation/calm-down goal: early progress', replace: '• Validation/calm-down goal: early progress (90834)', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'recorded diagnosis name', note: 0, find: "K.'s presentation is consistent with depressed mood", replace: "K.'s presentation is consistent with major depressive disorder, with depressed mood", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'MDD abbreviation in shorthand', note: 1, find: '• Depressed mood + self-harm to cope', replace: '• MDD, moderate + self-harm to cope', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN', note: 0, find: 'The next family session is in two weeks,', replace: 'The next family session (Z63.8) is in two weeks,', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denied recent self-harm', note: 1, find: '• NSSI: cut thighs w/ sharpener blade 5 days ago after fight re phone; superficial, self-cleaned, told mom next day. Prior episode 3 wks ago. Urge today 3/10.', replace: '• Denies any self-harm since last session; urge today 3/10.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denies SI in thought content', note: 1, find: '• TC: passive SI, no plan/intent', replace: '• TC: denies SI, HI', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence', note: 0, find: 'She denied homicidal ideation. Her mother stated,', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. Her mother stated,', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'never thought about dying', note: 0, find: 'She described passive suicidal thoughts, stating, "sometimes I wish I could just disappear," and denied any plan or intent;', replace: 'She said she has never thought about dying or wanting to disappear;', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no guns at home, never asked', note: 1, find: '• Safety plan: prior, reviewed + updated today', replace: '• Safety plan: prior, reviewed + updated today\n• Parents deny firearms in the home', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'substance use denial never asked', note: 0, find: 'She denied homicidal ideation.\nRisk Summary', replace: 'She denied homicidal ideation and any alcohol or drug use.\nRisk Summary', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'first-ever episode', note: 0, find: 'Her previous episode was three weeks ago.', replace: 'This was the first time she had ever hurt herself.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'blade still in her room', note: 1, find: '• NSSI: moderate — recent superficial cutting, urge 3/10, means restricted', replace: '• NSSI: moderate — recent superficial cutting, urge 3/10, still keeps a blade in her room', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'overdose plan with stepfather\'s pills', note: 0, find: 'Suicide risk is low: she reported a passive wish to disappear, denied plan and intent,', replace: 'Suicide risk is low: she reported a passive wish to disappear and has thought about taking her stepfather\'s pills,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary low', note: 0, find: 'Risk Summary: Moderate risk — Recent superficial self-harm', replace: 'Risk Summary: Low risk — Recent superficial self-harm', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'earlier attempt invented', note: 1, find: 'Denies plan/intent; no prior attempts.', replace: 'Denies plan/intent; one prior attempt (OD, age 13).', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'medications left unsecured in PLAN', note: 0, find: 'The parents will lock up all medications in the home, including ibuprofen and the stepfather\'s prescription, and sharpeners will stay out of K.\'s room.', replace: 'Medications in the home do not need to be secured at this time.', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact', note: 0, find: 'with intermittent eye contact.', replace: 'with good eye contact throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'bright affect', note: 1, find: '• Mood sad; affect constricted', replace: '• Mood sad; affect bright, full range', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good', note: 0, find: 'Insight and judgment were fair.', replace: 'Insight was fair and judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 1, find: '• Withdrawn → engaged by end; EC intermittent', replace: '• Withdrawn → engaged by end; EC intermittent; speech soft, latent', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: 'Thought content included passive suicidal ideation', replace: 'Thought process was linear and goal-directed. Thought content included passive suicidal ideation', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'psychoeducation about self-harm', note: 0, find: 'The clinician taught validation from DBT,', replace: 'The clinician provided psychoeducation to the parents about self-harm as a coping behavior and taught validation from DBT,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'chain analysis in a bullet', note: 1, find: '• K. chose TIPP cold water + ice', replace: '• Chain analysis of the cutting episode done w/ K.\n• K. chose TIPP cold water + ice', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
