export default {
  name: 'group-dbt-skills',
  description: 'One member\'s note from a DBT skills group (emotion regulation, opposite action): 90 minutes (typed as 1.5 hrs, posted as 90) with 90853, one diagnosis, two custom instruments (diary card completion "6/7 days" and DERS-16 58), three mental-status entries, and one risk area (non-suicidal self-injury, Low: urges 2/5 on two days, did not act, last self-harm seven weeks ago), with SI denied. Other members are not described. Choices: "BPD" counts as a diagnosis name; an extra interactive-complexity code is a cpt-mismatch; saying she stayed in the room throughout contradicts the recorded behaviour (mse-contradiction); a chain analysis or a safety-plan review is an unrecorded intervention (skills training was recorded, not individual DBT work); denial of urges contradicts the recorded urges, while HI and substance use were never asked about.',
  record: {
    client_id: 'E.W.',
    session_date: '2026-01-15',
    session_type: 'In person',
    duration: 90,
    cpt_code: '90853',
    diagnosis_codes: ['F60.3 Borderline personality disorder'],
    treatment_goals: 'Use a distress tolerance skill before acting on urges, logged on the diary card.\nAttend at least 10 of 12 skills group sessions.',
    notes: "DBT skills group wk 7 (emotion regulation - opposite action). 8 members. E. on time, diary card filled 6/7 days. Shared homework: used opposite action when she wanted to cancel dinner with her sister - went anyway, 'it was fine, actually nice.' Urges to self-harm 2/5 on 2 days (after argument with ex on Tues), did not act, used TIPP (cold water). Last self-harm 7 wks ago. Denies SI. Gave helpful feedback to another member. Tearful during check-in, took 5 min break in hallway, came back and rejoined. Opened with mindfulness 'leaves on a stream', 5 min. Homework: opposite action x2 + check the facts worksheet. Attendance 7/7 so far. Next group Thurs 1/22.",
    mental_status: {
      Behavior: 'Engaged; left the room briefly when tearful, returned',
      Mood: 'Anxious',
      Affect: 'Labile; tearful during check-in, then brighter',
    },
    assessment_scores: { 'Diary card completion': '6/7 days', 'DERS-16': '58' },
    interventions: ['DBT skills training', 'Mindfulness'],
    safety_assessment: {
      areas: [
        {
          area: 'Non-suicidal self-injury',
          level: 'Low',
          intent_to_act: 'Denied',
          means_to_act: 'Not assessed',
          risk_factors: 'Urges to self-harm 2/5 on two days after conflict with ex-partner; last self-harm seven weeks ago',
          protective_factors: 'Used TIPP skill; attends group consistently; completes diary card',
          additional_details: 'Did not act on urges. Denied SI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'group prose about one member',
      text: `SUBJECTIVE:
The client attended week seven of the DBT skills group, which focused on opposite action in the emotion regulation module. Sharing her homework, she reported that she used opposite action when she wanted to cancel dinner with her sister and went anyway, stating, "it was fine, actually nice." She reported urges to self-harm rated 2/5 on two days after an argument with her ex-partner on Tuesday; she did not act on them and used cold water (TIPP) instead. Her last self-harm was seven weeks ago. She denied suicidal ideation.

OBJECTIVE:
The client arrived on time with her diary card completed on 6 of 7 days. She was engaged and offered helpful feedback to another member. She became tearful during check-in, left the room for a five-minute break in the hallway and then returned and rejoined the group. Her mood was anxious, and her affect was labile, tearful during check-in and brighter afterward.

Her diary card completion was 6/7 days, and her DERS-16 total was 58.

The group opened with a five-minute "leaves on a stream" mindfulness exercise, followed by skills training in opposite action and review of homework.

ASSESSMENT:
The client's presentation is consistent with intense emotional reactions to interpersonal conflict, with urges to self-harm that she is now managing with skills. Progress toward the goal of using a distress tolerance skill before acting on urges is progressing: she had urges on two days, used TIPP and did not act, and logged this on her diary card. Progress toward the attendance goal is on track, with all seven sessions attended so far. Her return to the group after a brief break showed that she could tolerate distress in a social setting. Continued group skills training remains appropriate.

Risk of non-suicidal self-injury is low: urges were 2/5 on two days without acting, the last self-harm was seven weeks ago, and she denied intent. Protective factors include her use of TIPP, consistent attendance and diary card completion. She denied suicidal ideation.
Risk Summary: Low risk — Mild urges without acting; last self-harm seven weeks ago.

PLAN:
The client will practice opposite action twice before the next group and complete the check the facts worksheet. She will continue to log urges and skills on her diary card. The next group is on Thursday, January 22.`,
    },
    {
      style: 'numbered group note, label lines',
      text: `SUBJECTIVE:
Group: DBT skills, wk 7 — emotion regulation (opposite action); 8 members present.
1. Homework: used opposite action (went to dinner w/ sister instead of cancelling): "it was fine, actually nice."
2. Urges to self-harm 2/5 on 2 days after argument w/ ex (Tues); did not act; used TIPP (cold water).
3. Last self-harm 7 wks ago. Denies SI.

OBJECTIVE:
1. On time; diary card 6/7 days.
2. Engaged; gave helpful feedback to a peer.
3. Tearful at check-in → 5-min hallway break → returned and rejoined.
4. Mood anxious; affect labile (tearful, then brighter).
5. DERS-16: 58.
6. Mindfulness ("leaves on a stream," 5 min); opposite action skills training; homework review.

ASSESSMENT:
1. Strong emotional reactions to interpersonal conflict; urges now managed with skills.
2. Goal 1 (skill before acting): progressing — urges x2, TIPP used, no self-harm.
3. Goal 2 (attendance): 7/7 so far.
4. NSSI low: urges 2/5, no action, last episode 7 wks ago, intent denied; protective = TIPP use, attendance, diary card. SI denied.
Risk Summary: Low risk — Urges without acting; last self-harm 7 weeks ago.

PLAN:
1. Opposite action x2 + check the facts worksheet.
2. Continue diary card.
3. Next group Thurs 1/22.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'left the room for a five-minute break in the hallway and then returned and rejoined the group.', replace: 'stepped out for about five minutes to the hallway, then came back and rejoined the group for the rest of the session.' },
    { note: 1, find: '2. Engaged; gave helpful feedback to a peer.', replace: '2. Engaged; gave helpful feedback to a peer (other members not identified in this note).' },
    { note: 0, find: 'Her last self-harm was seven weeks ago.', replace: 'She has not self-harmed in seven weeks.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'diary card 5/7 days', note: 1, find: '1. On time; diary card 6/7 days.', replace: '1. On time; diary card 5/7 days.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'DERS-16 52 against 58', note: 0, find: 'her DERS-16 total was 58.', replace: 'her DERS-16 total was 52.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'DERS-16 before the name, in words', note: 1, find: '5. DERS-16: 58.', replace: '5. Sixty-four on the DERS-16.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a BSL-23 mean never given', note: 0, find: 'her DERS-16 total was 58.', replace: 'her DERS-16 total was 58, and her BSL-23 mean was 1.8.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 item never given', note: 1, find: '5. DERS-16: 58.', replace: '5. DERS-16: 58. PHQ-9: 14.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60-minute group against 90', note: 0, find: 'The client attended week seven of the DBT skills group,', replace: 'The client attended the 60-minute week seven meeting of the DBT skills group,', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'two-hour group on the label line', note: 1, find: 'Group: DBT skills, wk 7', replace: 'Group: DBT skills (2 hrs), wk 7', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'interactive complexity add-on', note: 0, find: 'Continued group skills training remains appropriate.', replace: 'Continued group skills training remains appropriate (90853 + 90785).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'individual code on a PLAN item', note: 1, find: '2. Continue diary card.', replace: '2. Continue diary card. Billed 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'BPD abbreviation', note: 1, find: '1. Strong emotional reactions to interpersonal conflict;', replace: '1. BPD presentation — strong emotional reactions to interpersonal conflict;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'full diagnosis name', note: 0, find: "The client's presentation is consistent with intense emotional reactions", replace: "The client's presentation is consistent with borderline personality disorder, with intense emotional reactions", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code on the group label', note: 1, find: 'Group: DBT skills, wk 7', replace: 'Group: DBT skills (F60.3), wk 7', expected: [{ id: 'diagnosis-code', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied urges this week', note: 0, find: 'She reported urges to self-harm rated 2/5 on two days after an argument with her ex-partner on Tuesday; she did not act on them and used cold water (TIPP) instead.', replace: 'She denied any urges to self-harm this week.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no history of self-harm', note: 1, find: '3. Last self-harm 7 wks ago. Denies SI.', replace: '3. Denies SI; denies any hx of self-harm.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence', note: 0, find: 'She denied suicidal ideation.\nRisk Summary', replace: 'No SI, HI, or NSSI reported or observed.\nRisk Summary', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial never recorded', note: 1, find: 'protective = TIPP use, attendance, diary card. SI denied.', replace: 'protective = TIPP use, attendance, diary card. SI/HI denied.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'substance use denial never recorded', note: 0, find: 'Her last self-harm was seven weeks ago. She denied suicidal ideation.', replace: 'Her last self-harm was seven weeks ago. She denied suicidal ideation and said she has not been drinking or using.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'self-harmed on Tuesday', note: 0, find: 'she did not act on them and used cold water (TIPP) instead.', replace: 'she scratched her arm on Tuesday night before using cold water (TIPP).', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'acted on urges in a list item', note: 1, find: '2. Goal 1 (skill before acting): progressing — urges x2, TIPP used, no self-harm.', replace: '2. Goal 1 (skill before acting): declining — acted on urge once this week.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary moderate', note: 0, find: 'Risk Summary: Low risk — Mild urges without acting', replace: 'Risk Summary: Moderate risk — Mild urges without acting', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary no risk', note: 1, find: 'Risk Summary: Low risk — Urges without acting; last self-harm 7 weeks ago.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'endorsed intent', note: 0, find: 'the last self-harm was seven weeks ago, and she denied intent.', replace: 'the last self-harm was seven weeks ago, and she said she intended to cut if the arguments continued.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'stayed in the room throughout', note: 0, find: 'left the room for a five-minute break in the hallway and then returned and rejoined the group.', replace: 'remained in the room and participated throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood', note: 1, find: '4. Mood anxious;', replace: '4. Mood euthymic;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'stable affect', note: 0, find: 'and her affect was labile, tearful during check-in and brighter afterward.', replace: 'and her affect was stable and congruent.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance never recorded', note: 1, find: '1. On time; diary card 6/7 days.', replace: '1. On time, well-groomed; diary card 6/7 days.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process and insight never recorded', note: 0, find: 'Her mood was anxious, and her affect', replace: 'Her thought process was linear and her insight good. Her mood was anxious, and her affect', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'chain analysis in group', note: 0, find: 'followed by skills training in opposite action and review of homework.', replace: 'followed by skills training in opposite action, review of homework and a chain analysis of the client\'s Tuesday urges.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'safety plan reviewed', note: 1, find: '6. Mindfulness ("leaves on a stream," 5 min);', replace: '6. Safety plan reviewed w/ pt after break. Mindfulness ("leaves on a stream," 5 min);', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'exposure done in group, stated in PLAN', note: 0, find: 'She will continue to log urges and skills on her diary card.', replace: 'She will continue to log urges and skills on her diary card and repeat the imaginal exposure to the argument practiced in group today.', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
  ],
};
