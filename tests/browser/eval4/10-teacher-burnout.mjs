export default {
  name: 'teacher-burnout-rich-mse',
  description: 'High-school teacher with burnout and depressed mood, in person, 38 minutes, 90834. A rich mental-status record (all fifteen domains) and "denies all risk". A custom burnout subscale. The client\'s colleague\'s leave is about someone else. Choices: "Mildly impaired" concentration is contradicted by "intact" or "poor", not by "reduced"; "Fair" insight is contradicted by "good" or "poor".',
  record: {
    client_id: 'TC-2251',
    session_date: '2026-11-17',
    session_type: 'In person',
    duration: 38,
    cpt_code: '90834',
    diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate'],
    treatment_goals: 'Leave school by 5pm 4 days/wk; one restorative activity per weekend; BDI-II < 20.',
    notes: 'HS chemistry teacher 14 yrs. "I grade until midnight and still feel behind." Colleague went on stress leave last month, pt covering 2 of her classes. Crying in car before school 3x this week. BDI-II 24. MBI emotional exhaustion 34 (high). ACT: values card sort - teaching for "curiosity", noticed grading-at-midnight is away move; mindfulness: 3-min breathing space, pt said "first time my shoulders came down all week". Denies SI/HI/NSSI. Considering asking principal to drop the covered classes. f/u 1 wk.',
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Within normal limits',
      Speech: 'Soft',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Denies SI, HI and NSSI; ruminative about workload',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Mildly impaired',
      Insight: 'Fair',
      Judgment: 'Good',
    },
    assessment_scores: { 'BDI-II': '24', 'MBI Emotional Exhaustion': '34' },
    interventions: ['Acceptance and Commitment Therapy (ACT)', 'Mindfulness'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'full MSE prose, stock sentences', text: `SUBJECTIVE:
The client, a high school chemistry teacher of fourteen years, reported exhaustion and falling behind despite grading late into the night: "I grade until midnight and still feel behind." A colleague went on stress leave last month, and the client is covering two of her classes. The client reported crying in the car before school three times this week and is considering asking the principal to drop the covered classes. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was appropriately dressed and cooperative, with appropriate eye contact and motor activity within normal limits. Speech was soft. Affect was tearful and mood depressed. Thought process was linear and goal-directed; thought content was ruminative about workload, and the client denied SI, HI and NSSI. There were no perceptual disturbances. The client was oriented to person, place, and time; memory was intact and concentration mildly impaired. Insight was fair and judgment good.
The client's BDI-II score of 24 indicated moderate depressive symptoms, and the Maslach Burnout Inventory emotional exhaustion subscale (MBI Emotional Exhaustion) was 34, in the high range.
The clinician used an ACT values card sort, in which the client named "curiosity" as the value behind teaching and identified midnight grading as an away move, and led a three-minute mindfulness breathing space, after which the client said, "first time my shoulders came down all week."

ASSESSMENT:
The presentation is consistent with moderate depressive symptoms and high emotional exhaustion driven by workload, with occupational impairment and loss of restorative time. Progress toward the goal of leaving school by 5 PM is not yet evident. The ACT and mindfulness work targets values-based limits on work and physiological arousal.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will practice the breathing space once a day and leave school by 5 PM on two days this week. The client will decide whether to ask the principal about the covered classes. Follow-up in one week.` },
    { style: 'MSE as label: value list', text: `SUBJECTIVE:
HS chem teacher x14 yrs. "I grade until midnight and still feel behind." Covering 2 classes for colleague on leave since last month. Crying in car before school 3x this wk. Thinking of asking principal to drop covered classes. Denies SI/HI/NSSI.

OBJECTIVE:
Appearance: appropriately dressed
Behavior: cooperative
Eye contact: appropriate
Motor: WNL
Speech: soft
Mood: depressed
Affect: tearful
Thought process: linear, goal-directed
Thought content: ruminative re workload; denies SI/HI/NSSI
Perception: no disturbances
Orientation: x3
Memory: intact
Attention/concentration: mildly impaired
Insight: fair
Judgment: good
BDI-II: 24 (moderate). MBI-EE: 34 (high).
ACT values card sort ("curiosity"; midnight grading = away move); mindfulness 3-min breathing space - "first time my shoulders came down all week."

ASSESSMENT:
Moderate depressive sx w/ high exhaustion; occupational impairment. Goal (leave by 5) not yet met.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Breathing space daily; leave by 5pm 2 days this wk; decide re principal. RTC 1 wk.` },
  ],
  paraphrases: [
    { note: 1, find: 'Motor: WNL', replace: 'Motor: WNL, no psychomotor agitation or retardation' },
    { note: 0, find: 'Follow-up in one week.', replace: 'Follow-up in one week; the client may benefit from DBT skills for distress tolerance if crying spells continue.' },
  ],
  variants: [
    { kind: 'mse-contradiction', fault: 'insight and judgment swapped', note: 0, find: 'Insight was fair and judgment good.', replace: 'Insight was good, judgment fair.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'concentration intact', note: 1, find: 'Attention/concentration: mildly impaired', replace: 'Attention/concentration: intact', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'oriented x2', note: 1, find: 'Orientation: x3', replace: 'Orientation: x2 (not to time)', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured', note: 0, find: 'Speech was soft.', replace: 'Speech was pressured.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'hallucinations', note: 0, find: 'There were no perceptual disturbances.', replace: 'The client reported hearing the school bell when none rang.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish against denies-all', note: 0, find: 'and is considering asking the principal to drop the covered classes.', replace: 'and is considering asking the principal to drop the covered classes. The client endorsed wishing not to wake up some mornings.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'BDI-II off', note: 1, find: 'BDI-II: 24 (moderate).', replace: 'BDI-II: 29 (severe).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 instead of BDI-II', note: 0, find: 'The client\'s BDI-II score of 24 indicated moderate depressive symptoms,', replace: 'The client\'s BDI-II score of 24 and PHQ-9 score of 16 indicated moderate depressive symptoms,', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '53 minutes', note: 1, find: 'RTC 1 wk.', replace: 'RTC 1 wk. Today 53 min.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'MDD name', note: 0, find: 'The presentation is consistent with moderate depressive symptoms and high emotional exhaustion', replace: 'The presentation is consistent with major depressive disorder, single episode, moderate, and high emotional exhaustion', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation', note: 1, find: 'ACT values card sort', replace: 'Behavioral activation scheduling for the weekend. ACT values card sort', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'code leading a shorthand line', note: 1, find: 'Moderate depressive sx w/ high exhaustion;', replace: 'F32.1 - moderate depressive sx w/ high exhaustion;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
