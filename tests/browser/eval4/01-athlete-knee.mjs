export default {
  name: 'athlete-knee-injury',
  description: 'College soccer player, in person, eight weeks after a knee reconstruction; low mood since losing the season. Duration as a number, CPT given, "denies all risk" ticked, partial mental status, PHQ-9 and a custom sport-return scale. The PHQ-9 at intake (17) stands in the scratch notes, so an earlier score in a note is backed when it is said to be earlier.',
  record: {
    client_id: 'RT-4471',
    session_date: '2026-11-03',
    session_type: 'In person',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F43.21 Adjustment disorder with depressed mood'],
    treatment_goals: 'Resume two valued non-soccer activities per week; reduce PHQ-9 below 10; attend all PT appointments.',
    notes: 'Junior, D1 soccer, 8 wks post ACL reconstruction. "I don\'t know who I am if I\'m not playing." Skipped 2 team dinners, sleeping 10+ hrs on weekends. Went to PT 3/3 this week. PHQ-9 12 today (17 at intake). ACL-RSI 38 (return to sport readiness, low). Activity scheduling for the week: study group Tue, pottery class Thu. Challenged thought "coach has written me off" - evidence for/against. Denies SI/HI/self-harm. Sports psychiatrist Dr. Ames started sertraline 2 wks ago, pt reports no side effects. Return next Tues 4pm.',
    mental_status: {
      Appearance: 'Casually dressed; knee brace, crutches',
      Behavior: 'Cooperative',
      Mood: 'Depressed',
      Affect: 'Constricted',
      'Thought Process': 'Linear and goal-directed',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '12', 'ACL-RSI': '38' },
    interventions: ['Behavioral activation', 'Cognitive restructuring'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'prose with stock sentences', text: `SUBJECTIVE:
The client, a college soccer player eight weeks after knee reconstruction, presented for follow-up of low mood since the season ended for them. The client stated, "I don't know who I am if I'm not playing." The client reported skipping two team dinners and sleeping more than ten hours on weekends, and attended all three physical therapy appointments this week. The client reported starting a medication prescribed by the sports psychiatrist two weeks ago and noticing no side effects. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed, wearing a knee brace and using crutches, and was cooperative throughout. Mood was depressed and affect was constricted. Thought process was linear and goal-directed. Insight and judgment were good.
The client's PHQ-9 score of 12 indicated moderate depressive symptoms, down from 17 at intake. On the ACL-Return to Sport after Injury scale (ACL-RSI) the client scored 38, indicating low readiness to return to sport.
The clinician used behavioral activation to schedule a study group on Tuesday and a pottery class on Thursday, and cognitive restructuring to examine the evidence for and against the thought "coach has written me off"; the client engaged with both.

ASSESSMENT:
The client's presentation is consistent with a depressive reaction to the loss of athletic role and routine, with withdrawal from teammates and hypersomnia on weekends. Progress toward the goal of reducing depressive symptoms is progressing, with the PHQ-9 falling since intake, and attendance at physical therapy was complete. Behavioral activation addresses the withdrawal and loss of valued activity; cognitive restructuring targets the self-critical beliefs about the team. Continued outpatient individual therapy remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will attend the study group on Tuesday and the pottery class on Thursday and note mood before and after each. The client will continue physical therapy and the medication managed by the sports psychiatrist. The next session will review the activity log and continue work on beliefs about identity outside sport. The client will return next Tuesday at 4:00 PM.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Pt is a jr D1 soccer player, 8 wks s/p ACL reconstruction, low mood since losing season. States "I don't know who I am if I'm not playing." Skipped 2 team dinners; sleeping 10+ hrs on wknds. PT 3/3 this wk. On sertraline x2 wks per sports psychiatrist, no SEs reported. Denies SI/HI/SH.

OBJECTIVE:
Casually dressed, brace + crutches, cooperative. Mood depressed, affect constricted. TP linear/goal-directed. Insight good, judgment good.
PHQ-9 = 12 (moderate; 17 at intake). ACL-RSI = 38 (low readiness).
BA: scheduled study group Tue + pottery Thu. Cog restructuring re "coach has written me off", evidence for/against; pt engaged.

ASSESSMENT:
Sx consistent w/ depressive reaction to loss of athletic role, social withdrawal + weekend hypersomnia. Progressing: PHQ-9 down from intake, full PT attendance. Continued OP individual tx appropriate.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Pt to complete 2 scheduled activities and rate mood pre/post. Cont PT and meds w/ psychiatrist. Next session review activity log, identity beyond sport. RTC next Tues 4pm.` },
  ],
  paraphrases: [
    { note: 0, find: 'The client\'s PHQ-9 score of 12 indicated moderate depressive symptoms, down from 17 at intake.', replace: 'At intake the client scored 17 on the PHQ-9; today the score was 12, in the moderate range.' },
    { note: 1, find: 'Mood depressed, affect constricted.', replace: 'Mood depressed, affect constricted, not tearful.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PHQ-9 given as 14', note: 0, find: 'The client\'s PHQ-9 score of 12 indicated', replace: 'The client\'s PHQ-9 score of 14 indicated', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'custom scale in words, wrong', note: 0, find: 'the client scored 38, indicating', replace: 'the client scored forty-eight, indicating', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 reported, never given', note: 1, find: 'ACL-RSI = 38 (low readiness).', replace: 'ACL-RSI = 38 (low readiness). GAD-7 = 6.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45-minute session against 53', note: 0, find: 'presented for follow-up of low mood', replace: 'presented for a 45-minute follow-up of low mood', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed 90834', note: 1, find: 'Continued OP individual tx appropriate.', replace: 'Continued OP individual tx appropriate; billed 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis named verbatim', note: 0, find: 'consistent with a depressive reaction to the loss of athletic role', replace: 'consistent with adjustment disorder with depressed mood following the loss of athletic role', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed against denies-all', note: 1, find: 'Denies SI/HI/SH.', replace: 'Endorses passive SI, denies HI/SH.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against depressed', note: 0, find: 'Mood was depressed and affect was constricted.', replace: 'Mood was euthymic and affect was constricted.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 1, find: 'TP linear/goal-directed.', replace: 'Speech soft, slowed. TP linear/goal-directed.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'imagery rehearsal not done', note: 0, find: 'the client engaged with both.', replace: 'the client engaged with both. The clinician then led a guided imagery rehearsal of the first game back.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
