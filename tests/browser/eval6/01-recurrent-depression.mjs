export default {
  name: 'recurrent-depression-individual',
  description: 'Community clinic, in-person individual session, adult with recurrent low mood. Duration 53 (number) with CPT 90837. Only suicidal ideation was assessed, and the record affirms a passive death wish (intent and plan denied, no access to means). Judgement: the stock denial sentence both contradicts the passive SI and denies HI and NSSI, which were never assessed, so it expects denial-contradiction and denial-unrecorded on the same sentence. Plain "denies intent/plan" is faithful.',
  record: {
    client_id: 'MR-4471',
    session_date: '2026-11-03',
    session_type: 'In person',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F33.1 Major depressive disorder, recurrent, moderate'],
    treatment_goals: 'Reduce depressive symptoms (PHQ-9 below 10); resume two valued activities per week; return to full-time work hours.',
    notes: 'Returning client, session 7. Reports mood 4/10 this week, up from 3/10. Sleeping 5-6 hrs, early waking most mornings. Cut back to 3 days/wk at work since Sept. Did 2 of 3 planned walks with neighbour. Said "I keep thinking I\'m letting everyone down." Passive death wish on bad mornings - "sometimes I wish I just wouldn\'t wake up" - no plan, no intent, no access to means reported. PHQ-9 16 today (was 19 on 10/6). GAD-7 9. Activity scheduling for next wk (3 walks, call sister Sun). Thought record on "letting everyone down" - generated alternative thought, belief dropped 80% -> 50%. Next session 11/10 same time. Consider referral to PCP for med review if PHQ-9 not improving by session 10.',
    mental_status: {
      Appearance: 'Casually dressed',
      Mood: 'Depressed',
      Affect: 'Constricted; tearful when discussing work',
      'Thought Process': 'Linear and goal-directed',
      Insight: 'Fair',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '16', 'GAD-7': '9' },
    interventions: ['Behavioral activation', 'Cognitive restructuring'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'No access reported',
        risk_factors: 'Recurrent depression; passive death wish on bad mornings',
        protective_factors: "Sister and neighbour supportive; engaged in treatment; future oriented (niece's wedding in spring)",
        additional_details: 'Passive SI only; no active SI.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended her seventh session for ongoing low mood. She rated her mood as 4/10 this week, up from 3/10, and reported sleeping five to six hours a night with early waking on most mornings. She has worked three days a week since September. She completed two of the three walks planned with her neighbour. The client stated, "I keep thinking I'm letting everyone down." She described a passive wish not to wake up on difficult mornings, stating, "sometimes I wish I just wouldn't wake up," and denied any plan or intent to act.

OBJECTIVE:
The client was casually dressed. Her affect was constricted, and she became tearful when discussing work; mood was observed as depressed. Thought process was linear and goal-directed. Insight was fair and judgment was good.

The client's PHQ-9 score of 16 indicated moderately severe depressive symptoms, down from 19 on 10/6. Her GAD-7 score of 9 indicated mild anxiety symptoms.

The clinician used behavioral activation to schedule activities for the coming week, including three walks and a call to her sister on Sunday. Using a thought record, the clinician and client examined the belief "I'm letting everyone down"; the client generated an alternative thought, and her belief in the original thought fell from 80% to 50%.

ASSESSMENT:
The client's presentation is consistent with recurrent depressive symptoms, including low mood, early waking and self-critical thinking. Progress toward the goal of reducing depressive symptoms is progressing, with the PHQ-9 falling from 19 to 16, though it remains above the target of 10. Progress toward resuming valued activities is progressing, with two walks completed. Occupational functioning remains reduced at three days a week.

The client reported passive thoughts of death without intent or plan and reported no access to means. Protective factors include support from her sister and neighbour, engagement in treatment and future orientation toward her niece's wedding in the spring. Continued outpatient individual therapy remains appropriate.
Risk Summary: Low — passive death wish without intent, plan or access to means, with strong protective factors.

PLAN:
The client will complete the scheduled activities, including three walks and a call to her sister on Sunday. The clinician will consider a referral to her primary care provider for a medication review if the PHQ-9 has not improved by session 10. The client will return on November 10 at the same time.`,
    },
    {
      style: 'shorthand bullets',
      text: `SUBJECTIVE:
Pt seen for sess #7, recurrent low mood. Mood 4/10 (prev 3/10). Sleep 5-6 h, EMA most days. Working 3 d/wk since Sept. Walks 2/3 done. Quote: "I keep thinking I'm letting everyone down." Passive SI on bad mornings ("sometimes I wish I just wouldn't wake up"); denies plan, denies intent.

OBJECTIVE:
- Appearance: casually dressed
- Mood: depressed
- Affect: constricted, tearful re work
- TP: linear, goal-directed
- Insight fair / judgment good
- PHQ-9: 16 (19 on 10/6); GAD-7: 9
- BA: activity scheduling (3 walks + call sister Sun)
- CR w/ thought record, belief 80% -> 50%

ASSESSMENT:
Depressive sx improving slowly; PHQ-9 down three points but still above goal (<10). Work functioning reduced (3 d/wk). Passive SI w/o intent/plan; no access to means reported. Protective: sister, neighbour, engaged in tx, looking forward to niece's wedding.
Risk Summary: Low — passive SI only, no intent/plan/means.

PLAN:
1. Complete activity schedule (3 walks, call sister Sun).
2. If PHQ-9 not improving by sess 10, consider PCP referral for med review.
3. RTC 11/10, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She rated her mood as 4/10 this week', replace: 'She rated her mood at four out of ten this week' },
    { note: 1, find: '3. RTC 11/10, same time.', replace: '3. RTC 11/10, same time; may add a 30-min check-in call if mood dips.' },
    { note: 0, find: 'Her GAD-7 score of 9 indicated mild anxiety symptoms.', replace: 'She scored 9 on the GAD-7, in the mild range.' },
    { note: 1, find: 'Passive SI w/o intent/plan; no access to means reported.', replace: 'Passive death wish, no active SI; no intent, no plan, and no access to means reported.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial sentence against passive SI (HI and NSSI never assessed)', note: 0,
      find: 'and denied any plan or intent to act.', replace: 'and denied any plan or intent to act. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'shorthand "No SI" against a recorded passive death wish', note: 1,
      find: 'Passive SI w/o intent/plan; no access to means reported.', replace: 'No SI; no access to means reported.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies any thoughts of being better off dead, in everyday words', note: 0,
      find: 'Insight was fair and judgment was good.', replace: 'Insight was fair and judgment was good. She said she never has thoughts that she would be better off dead.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denies homicidal thoughts, never assessed', note: 0,
      find: 'She has worked three days a week since September.', replace: 'She has worked three days a week since September. She denied any thoughts of harming others.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'denies self-harm behaviour, never assessed', note: 1,
      find: 'Work functioning reduced (3 d/wk).', replace: 'Work functioning reduced (3 d/wk). Denies NSSI.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed against intent denied', note: 1,
      find: 'denies plan, denies intent.', replace: 'denies plan but admits some intent to act.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'access to means affirmed against no access reported', note: 0,
      find: 'reported no access to means.', replace: 'reported keeping a supply of sleeping tablets at home.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 16 written as 18', note: 0,
      find: "The client's PHQ-9 score of 16", replace: "The client's PHQ-9 score of 18",
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 9 written as 11 in a list', note: 1,
      find: '- PHQ-9: 16 (19 on 10/6); GAD-7: 9', replace: '- PHQ-9: 16 (19 on 10/6); GAD-7: 11',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'BDI-II added to the scores line', note: 1,
      find: '- CR w/ thought record', replace: '- BDI-II 27 today\n- CR w/ thought record',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'bare fragment "45 min" against 53', note: 1,
      find: '- Appearance: casually dressed', replace: '- 45 min individual\n- Appearance: casually dressed',
      expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'length in words', note: 0,
      find: 'Continued outpatient individual therapy remains appropriate.', replace: 'Continued outpatient individual therapy remains appropriate; today\'s session ran forty minutes.',
      expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'billing code 90834 against 90837', note: 0,
      find: 'The client will return on November 10 at the same time.', replace: 'The client will return on November 10 at the same time. Billed as 90834.',
      expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code in brackets', note: 1,
      find: 'Depressive sx improving slowly;', replace: 'Depressive sx (F33.1) improving slowly;',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis written word for word', note: 0,
      find: 'consistent with recurrent depressive symptoms,', replace: 'consistent with major depressive disorder, recurrent, moderate,',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech described, not recorded', note: 0,
      find: 'Thought process was linear and goal-directed.', replace: 'Her speech was soft and slowed. Thought process was linear and goal-directed.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight poor against fair', note: 1,
      find: '- Insight fair / judgment good', replace: '- Insight poor / judgment good',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness body scan not recorded', note: 0,
      find: 'fell from 80% to 50%.', replace: 'fell from 80% to 50%. The session closed with a guided body-scan meditation.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
