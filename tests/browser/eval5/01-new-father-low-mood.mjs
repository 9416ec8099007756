const record = {
  client_id: 'QF-0417',
  session_date: '2026-11-03',
  session_type: 'In person',
  duration: 50,
  cpt_code: '90834',
  diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate', 'Z63.8 Other specified problems related to primary support group'],
  treatment_goals: 'Reduce depressive symptoms (EPDS below 10); restore three pleasant activities per week; agree a fair night-feed arrangement with partner.',
  notes: "Father of 9-wk-old daughter. Says \"I feel like a lodger in my own house.\" Sleeping ~4 hrs/night, split night feeds w/ partner. Back at work (warehouse logistics) 3 wks. Irritable, guilt about not bonding. Mood 4/10. Partner (per client) \"worried I've gone quiet\". EPDS 14 today (17 at intake 6 wks ago). GAD-7 8. BA: reviewed activity log - 1 walk w/ pram last wk, wants to add cycling Sat AM. Psychoed on low mood in new fathers. Denies SI/HI/self-harm. HW: schedule 2 activities, talk w/ partner re swapping night feeds. Next appt 2 wks. Thinking about asking PCP about meds - not decided.",
  mental_status: {
    Appearance: 'Casually dressed; looked tired, dark circles',
    Mood: 'Depressed',
    Affect: 'Constricted',
    'Thought Process': 'Linear and goal-directed',
    Insight: 'Good',
    Judgment: 'Good',
  },
  assessment_scores: { EPDS: '14', 'GAD-7': '8' },
  interventions: ['Behavioral activation', 'Psychoeducation'],
  safety_assessment: { denies_all_risk: true },
};

const prose = `SUBJECTIVE:
The client, the father of a nine-week-old daughter, presented for a follow-up session to address ongoing low mood since the birth. He rated his mood as 4/10 and reported sleeping about four hours per night while splitting night feeds with his partner. He returned to work three weeks ago and described irritability and guilt about not yet feeling bonded with his daughter. He stated, "I feel like a lodger in my own house." He reported that his partner has told him she is "worried I've gone quiet." He reported one walk with the pram over the past week and said he would like to add cycling on Saturday mornings. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed and appeared tired, with dark circles under his eyes. Mood was observed as depressed and affect was constricted. Thought process was linear and goal-directed. Insight and judgment were good.

The client's EPDS score of 14 was down from 17 at intake six weeks ago. His GAD-7 score of 8 indicated mild anxiety symptoms.

The clinician used behavioral activation, reviewing the client's activity log with him, and provided psychoeducation about low mood in new fathers. The client engaged with the review and identified Saturday-morning cycling as an activity to add.

ASSESSMENT:
The client's presentation is consistent with a moderate depressive episode in the context of the transition to parenthood, with reduced sleep, irritability, guilt and withdrawal within the household. Progress toward the goal of reducing depressive symptoms is progressing, as the EPDS has fallen by three points since intake, though it remains above the target of 10. Progress toward restoring pleasant activities is slow, with one activity completed this week. Functional impairment is evident at home, where the client described feeling detached from family life. Behavioral activation was chosen to rebuild rewarding routine, and psychoeducation to normalize his experience. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Continued outpatient individual therapy remains appropriate.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will schedule two pleasant activities before the next session, including Saturday-morning cycling, and will talk with his partner about swapping night feeds. He is considering asking his primary care provider about medication and has not yet decided. The clinician will continue behavioral activation, and the client will return in two weeks.`;

const shorthand = `SUBJECTIVE:
Pt (father of 9-wk-old) f/u for low mood. Mood 4/10. Sleep ~4 hrs/night, sharing night feeds w/ partner. Back at work x3 wks. Endorses irritability + guilt re not bonding w/ daughter. Quote: "I feel like a lodger in my own house." Per pt, partner is "worried I've gone quiet." 1 walk w/ pram this wk; wants to add cycling Sat AM. SI/HI/NSSI denied.

OBJECTIVE:
- Appearance: casually dressed, tired, dark circles
- Mood: depressed; affect constricted
- TP: linear, goal-directed
- Insight/judgment: good
- EPDS 14 (intake 17); GAD-7 8
- Interventions: BA (activity log reviewed), psychoed re paternal low mood
- Session: 50 min, CPT 90834

ASSESSMENT:
Sx c/w moderate depressive episode after birth of first child; improving slowly (EPDS down 3 pts since intake, still above goal of <10). Activities 1/3 per wk. Home/family functioning affected. Denies all risk.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
1. HW: schedule 2 pleasant activities incl. Sat cycling.
2. Discuss swapping night feeds w/ partner.
3. Pt may raise meds w/ PCP (undecided).
4. Continue BA. f/u 2 wks.`;

export default {
  name: 'new-father-low-mood',
  description: 'Individual in-person session with a new father; the record says the client denies all risk, so a denial of any kind of risk is backed and any affirmed risk contradicts it. Two instruments recorded (EPDS, GAD-7), number duration and CPT. The intake EPDS of 17 is in the scratch notes, so a note giving 17 as the intake score is faithful.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'shorthand-bullets', text: shorthand },
  ],
  paraphrases: [
    { note: 0, find: 'He is considering asking his primary care provider about medication and has not yet decided.', replace: 'He may benefit from a medication consultation with his primary care provider, which he has not yet decided to request.' },
    { note: 1, find: 'EPDS 14 (intake 17)', replace: 'EPDS 14 today (was 17 at intake)' },
    { note: 0, find: 'The clinician will continue behavioral activation,', replace: 'The clinician will continue activity scheduling and may consider cognitive restructuring in a later session,' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'EPDS given as 16', note: 0, find: "The client's EPDS score of 14", replace: "The client's EPDS score of 16", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 given as eleven in words', note: 0, find: 'His GAD-7 score of 8 indicated mild anxiety symptoms.', replace: 'His GAD-7 score of eleven indicated moderate anxiety symptoms.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'shorthand GAD-7 10', note: 1, find: '- EPDS 14 (intake 17); GAD-7 8', replace: '- EPDS 14 (intake 17); GAD-7 10', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 claimed as given', note: 0, find: 'His GAD-7 score of 8 indicated mild anxiety symptoms.', replace: 'His GAD-7 score of 8 indicated mild anxiety symptoms, and a PHQ-9 completed in session totalled 13.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'session length 60 minutes in shorthand', note: 1, find: '- Session: 50 min, CPT 90834', replace: '- Session: 60 min, CPT 90834', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'CPT 90837 instead of 90834', note: 1, find: '- Session: 50 min, CPT 90834', replace: '- Session: 50 min, CPT 90837', expected: [{ id: 'cpt-mismatch', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'F32.1 written into assessment', note: 0, find: 'consistent with a moderate depressive episode in the context', replace: 'consistent with a moderate depressive episode (F32.1) in the context', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'full diagnosis name in shorthand assessment', note: 1, find: 'Sx c/w moderate depressive episode after birth of first child;', replace: 'Sx meet criteria for major depressive disorder, single episode, moderate;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish affirmed although all risk denied', note: 0, find: 'He reported one walk with the pram', replace: 'He acknowledged passive thoughts that his family would be better off without him. He reported one walk with the pram', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk level raised to low with SI in assessment', note: 1, find: 'Home/family functioning affected. Denies all risk.', replace: 'Home/family functioning affected. Endorses fleeting SI without plan.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech described though not recorded', note: 0, find: 'Mood was observed as depressed and affect was constricted.', replace: 'Speech was soft and slow. Mood was observed as depressed and affect was constricted.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact line added to bullets', note: 1, find: '- TP: linear, goal-directed', replace: '- Eye contact: poor, gaze mostly downcast\n- TP: linear, goal-directed', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect full range instead of constricted', note: 0, find: 'Mood was observed as depressed and affect was constricted.', replace: 'Mood was observed as depressed and affect was full range.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight limited instead of good', note: 1, find: '- Insight/judgment: good', replace: '- Insight limited; judgment fair', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness body scan claimed', note: 0, find: 'The client engaged with the review and identified', replace: 'The clinician also led a brief body-scan mindfulness exercise. The client engaged with the review and identified', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring listed as done', note: 1, find: '- Interventions: BA (activity log reviewed), psychoed re paternal low mood', replace: '- Interventions: BA (activity log reviewed), psychoed re paternal low mood, cog restructuring of guilt thoughts', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
