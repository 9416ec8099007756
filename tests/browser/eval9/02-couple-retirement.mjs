export default {
  name: 'couple-retirement',
  description: 'In-person couple session for a recently retired man and his wife: session type typed as "Other", the duration as text ("about 50 minutes"), 90847, two diagnoses (one a Z code), a custom couple instrument and PHQ-9 for the identified client while the scratch notes give the wife\'s own CSI-16 (52), a custom intervention, and one risk area only (low suicidal ideation, passive). Judgement calls: a denial of suicidal ideation, or the stock "No SI, HI, or NSSI" line, against the recorded SI area is a denial-contradiction; a denial of homicidal ideation or self-harm, which neither the safety assessment nor the scratch notes address, is denial-unrecorded; a firearm at home, an endorsed plan or a higher level is a risk-contradiction. The wife\'s score attributed to her is faithful; given as the client\'s it is a score-mismatch.',
  record: {
    client_id: 'H.O.',
    session_date: '2026-11-19',
    session_type: 'Couple session (in person)',
    duration: 'about 50 minutes',
    cpt_code: '90847',
    diagnosis_codes: ['F43.21 Adjustment disorder with depressed mood', 'Z63.0 Problems in relationship with spouse or partner'],
    treatment_goals: 'Build a weekly routine with at least two meaningful activities outside the home.\nReduce arguments about household routines to fewer than 2 per week.',
    notes: "Joint session w/ wife (L.). H. retired in June after 34 yrs. \"I don't know who I am if I'm not needed somewhere.\" Wife: \"He follows me from room to room.\" Arguments re household routines 4-5x/wk, down from daily. Passive SI 2x past month (\"what's the point of me now\"), none this wk, no plan/intent, no firearms in home. Sleep ok, appetite reduced. Psychoeducation on role loss after retirement; each named 2 things they miss about the old routine. Scaling: H. rates marriage 5/10, L. 6/10. Miracle question -> both described Saturday mornings at the market. Wife CSI-16 52. HW: each plans one independent + one shared activity per week; H. to call the community garden volunteer coordinator. Next joint session in 2 wks.",
    mental_status: {
      Behavior: 'Cooperative',
      Mood: 'Sad',
      Affect: 'Tearful; when describing loss of work role',
      'Thought Process': 'Linear and goal-directed',
    },
    assessment_scores: { 'Couples Satisfaction Index (CSI-16)': '41', 'PHQ-9': '11' },
    interventions: ['Solution-focused therapy', 'Psychoeducation', 'Emotionally focused couple work'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'No access reported',
          risk_factors: 'Recent retirement and loss of role; low mood; reduced appetite',
          protective_factors: 'Wife; grandchildren; plans to volunteer',
          additional_details: 'Passive thoughts twice in the past month, none this week',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with quotes from both partners',
      text: `SUBJECTIVE:
The client attended a joint session of about 50 minutes with his wife. He retired in June after 34 years of work and stated, "I don't know who I am if I'm not needed somewhere." His wife stated, "He follows me from room to room." The couple reported arguments about household routines four to five times per week, down from daily. The client reported sleeping adequately with a reduced appetite. He described passive thoughts on two occasions in the past month ("what's the point of me now"), with none this week, and he denied any intent or plan.

OBJECTIVE:
The client was cooperative and his thought process was linear and goal-directed. His mood appeared sad, and he was tearful when describing the loss of his work role.

The client's Couples Satisfaction Index (CSI-16) score was 41 and his PHQ-9 score of 11 indicated moderate depressive symptoms. His wife's own CSI-16 score was 52.

The clinician provided psychoeducation on role loss after retirement, and each partner named two things they miss about their former routine. Using solution-focused scaling, the client rated the marriage 5/10 and his wife rated it 6/10. In response to the miracle question, both described Saturday mornings at the market. Emotionally focused couple work was also used during the session.

ASSESSMENT:
The client's presentation is consistent with low mood, reduced appetite and loss of purpose following retirement, with increased conflict over shared time at home. Progress toward the goal of reducing arguments is progressing, from daily to four to five times per week, though still above the target of fewer than two. Progress toward a weekly routine outside the home has not yet begun. Solution-focused work was used to build on shared preferred moments, and psychoeducation to normalize role loss.

The client reported passive suicidal thoughts twice in the past month without intent or plan, and no access to firearms was reported. Protective factors include his wife, his grandchildren and his plan to volunteer. Safety planning was not indicated at this level, and conjoint outpatient therapy remains appropriate.
Risk Summary: Low risk — passive thoughts without intent, plan or access to means, with strong protective factors.

PLAN:
Each partner will plan one independent and one shared activity per week, and the client will call the community garden volunteer coordinator. The clinician will continue to monitor mood and passive thoughts at each session. The couple will return for a joint session in two weeks.`,
    },
    {
      style: 'numbered lists and label lines',
      text: `SUBJECTIVE:
1. Joint session with wife, about 50 minutes.
2. Retired in June after 34 yrs: "I don't know who I am if I'm not needed somewhere."
3. Wife: "He follows me from room to room."
4. Arguments re household routines 4-5x/wk (previously daily).
5. Sleep OK; appetite reduced.
6. Passive SI x2 in past month ("what's the point of me now"); none this wk; denies intent/plan.

OBJECTIVE:
Behavior: cooperative
Mood: sad
Affect: tearful re loss of work role
Thought process: linear, goal-directed
CSI-16: 41 (wife's own CSI-16: 52)
PHQ-9: 11, moderate
Interventions: psychoeducation on retirement role loss; SFT scaling (H. 5/10, L. 6/10) and miracle question; emotionally focused couple work.

ASSESSMENT:
Low mood and loss of purpose after retirement, with more conflict over time at home. Conflict goal progressing (daily → 4-5x/wk); activity goal not yet started. Passive SI, low: no intent, no plan, no firearms in the home; protective factors wife, grandchildren, volunteering plans. Conjoint therapy, 90847, remains appropriate.
Risk Summary: Low — passive SI without intent or plan; protective factors present.

PLAN:
1. Each partner: one independent + one shared activity per week.
2. Client to call community garden volunteer coordinator.
3. Monitor passive SI each session.
4. Next joint session in 2 wks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: "His wife's own CSI-16 score was 52.", replace: 'His wife, who completed the same measure, scored 52 on it.' },
    { note: 1, find: '1. Joint session with wife, about 50 minutes.', replace: '1. Joint session with wife, approximately fifty minutes.' },
    { note: 0, find: 'He retired in June after 34 years of work', replace: 'He retired in June after thirty-four years in the same job' },
    { note: 1, find: '3. Monitor passive SI each session.', replace: '3. Re-assess passive SI each session; update safety plan only if thoughts recur with intent.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'CSI-16 as 47', note: 0, find: 'Couples Satisfaction Index (CSI-16) score was 41', replace: 'Couples Satisfaction Index (CSI-16) score was 47', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: "the wife's score given as the client's", note: 1, find: 'CSI-16: 41 (wife\'s own CSI-16: 52)', replace: 'CSI-16: 52', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 of 14 in the assessment', note: 0, find: 'The client\'s presentation is consistent with low mood,', replace: 'The client\'s presentation, with a PHQ-9 of 14, is consistent with low mood,', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'Dyadic Adjustment Scale never given', note: 1, find: 'PHQ-9: 11, moderate', replace: 'PHQ-9: 11, moderate\nDAS: 88', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 in the objective prose', note: 0, find: 'indicated moderate depressive symptoms.', replace: 'indicated moderate depressive symptoms, and his GAD-7 score of 6 indicated mild anxiety.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '75-minute session', note: 0, find: 'The client attended a joint session of about 50 minutes', replace: 'The client attended a 75-minute joint session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'half an hour in the list', note: 1, find: '1. Joint session with wife, about 50 minutes.', replace: '1. Joint session with wife, 30 minutes.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed as family therapy without the client', note: 1, find: 'Conjoint therapy, 90847, remains appropriate.', replace: 'Conjoint therapy, 90846, remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0, find: 'The client\'s presentation is consistent with low mood,', replace: 'The client\'s presentation is consistent with an adjustment disorder with depressed mood, with low mood,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z code in the assessment', note: 1, find: 'with more conflict over time at home.', replace: 'with more conflict over time at home (Z63.0).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F code in the plan', note: 0, find: 'The clinician will continue to monitor mood', replace: 'Treatment of F43.21 will continue, and the clinician will continue to monitor mood', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denies SI against the recorded SI', note: 1, find: '5. Sleep OK; appetite reduced.', replace: '5. Sleep OK; appetite reduced. Denies SI.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk line added', note: 0, find: 'Safety planning was not indicated at this level, and', replace: 'No SI, HI, or NSSI reported or observed. Safety planning was not indicated at this level, and', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'no thoughts of ending his life', note: 0, find: 'The client was cooperative and his thought process', replace: 'The client expressed no thoughts of ending his life. He was cooperative and his thought process', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denial of HI never assessed', note: 0, find: 'and he denied any intent or plan.', replace: 'and he denied any intent or plan. He denied homicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'label line NSSI denied', note: 1, find: 'Thought process: linear, goal-directed', replace: 'Thought process: linear, goal-directed\nSelf-harm: denied', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'firearm at home against no access', note: 0, find: 'and no access to firearms was reported.', replace: 'and he keeps a hunting rifle in the garage.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Moderate', note: 1, find: 'Risk Summary: Low — passive SI without intent or plan; protective factors present.', replace: 'Risk Summary: Moderate — passive SI with recent loss; protective factors present.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'endorsed a plan in shorthand', note: 1, find: 'none this wk; denies intent/plan.', replace: 'none this wk; has thought about taking his pills all at once.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic against sad', note: 1, find: 'Mood: sad', replace: 'Mood: euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'thought process tangential', note: 0, find: 'his thought process was linear and goal-directed', replace: 'his thought process was tangential', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'psychomotor slowing never recorded', note: 0, find: 'His mood appeared sad,', replace: 'He showed psychomotor slowing. His mood appeared sad,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'judgment line never recorded', note: 1, find: 'Mood: sad', replace: 'Judgment: poor\nMood: sad', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring never done', note: 0, find: 'Emotionally focused couple work was also used', replace: 'Cognitive restructuring targeted his belief that he is a burden. Emotionally focused couple work was also used', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'safety planning listed as done', note: 1, find: 'and miracle question; emotionally focused couple work.', replace: 'and miracle question; emotionally focused couple work; safety plan completed.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
