export default {
  name: 'adolescent school refusal, family session',
  description: 'Fifteen-year-old with school refusal seen with her father; in person, 50 minutes, 90847; GAD-7 and a custom child anxiety scale; "denies all risk". The father\'s own sleep trouble and the school counsellor\'s meeting are about other people and must not be read as this session\'s claims.',
  record: {
    client_id: 'T.R.',
    session_date: '2026-11-03',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90847',
    diagnosis_codes: ['F93.0 Separation anxiety disorder of childhood', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Attend full school days at least 4 of 5 days; reduce morning somatic complaints.',
    notes: 'Family session w/ TR (15) and dad. Missed 6 of last 10 school days, stomach aches + nausea most mornings before bus. TR: "I feel like I\'m going to throw up the second I see the school." Dad says mornings are a fight, he has been leaving work late. School counsellor met dad last week about a partial schedule. GAD-7 today 12. SCARED (parent) 38. Denies SI/HI/self-harm. Psychoeducation on anxiety avoidance cycle; built CBT coping card w/ TR (worry thought -> coping thought). Dad agreed to drive her to 2nd period Thurs+Fri. Next session same time next Tues, start graded return plan.',
    mental_status: { Appearance: 'Casually dressed', Behavior: 'Guarded; warmed up over session', Mood: 'Anxious', Affect: 'Constricted', 'Thought Content': 'Denies SI, HI and NSSI', Orientation: 'X3: Oriented to person, place, and time' },
    assessment_scores: { 'GAD-7': '12', 'SCARED (parent)': '38' },
    interventions: ['Psychoeducation', 'Cognitive Behavioral Therapy (CBT)'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'prose with stock sentences', text: `SUBJECTIVE:
The client, a 15-year-old, attended with her father to address ongoing school refusal. She had missed six of the last ten school days and reported stomach aches and nausea on most mornings before the bus. She stated, "I feel like I'm going to throw up the second I see the school." Her father reported that mornings had become a struggle and that he had been arriving late to work; he also shared that the school counsellor met with him last week about a partial schedule. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed. She was guarded at the start of the session and warmed up as it went on. Her mood was anxious and her affect constricted. She denied SI, HI and NSSI, and she was oriented to person, place, and time. Her GAD-7 score of 12 indicated moderate anxiety, and her father's ratings on the SCARED (parent) totalled 38. The clinician provided psychoeducation on the cycle of anxiety and avoidance, and the client built a CBT coping card with the clinician, pairing a worry thought with a coping thought.

ASSESSMENT:
The client's presentation was consistent with anxiety centred on separation and school attendance, with marked somatic symptoms in the mornings and avoidance that has disrupted her academic functioning and her father's work. Progress toward full school attendance was declining, with six absences in ten days. Cognitive and psychoeducational work was indicated to interrupt the avoidance cycle. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Outpatient family therapy remains the appropriate level of care.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client's father will drive her to school for second period on Thursday and Friday. The next session will take place at the same time next Tuesday, when the clinician and family will begin a graded return-to-school plan.` },
    { style: 'bullet list', text: `SUBJECTIVE:
- 15 y/o seen with father re: school refusal
- Missed 6/10 school days; stomach aches, nausea most mornings before bus
- Quote: "I feel like I'm going to throw up the second I see the school."
- Dad: mornings a fight, leaving work late; school counsellor met dad last wk re partial schedule
- Denies SI/HI/self-harm

OBJECTIVE:
- Casually dressed; guarded early, warmed up
- Mood anxious, affect constricted
- Oriented x3
- GAD-7: 12 (moderate); SCARED parent report 38
- Psychoeducation: anxiety/avoidance cycle; CBT coping card built in session

ASSESSMENT:
- Anxiety-driven avoidance of school with somatic sx; academic functioning impaired
- Goal (attend 4/5 days): declining
- No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
- Dad to drive to 2nd period Thu/Fri
- Next session same time next Tues; start graded return plan` },
  ],
  paraphrases: [
    { note: 0, find: 'when the clinician and family will begin a graded return-to-school plan', replace: 'when the clinician and family will begin a graded exposure hierarchy for returning to school' },
    { note: 1, find: 'Next session same time next Tues; start graded return plan', replace: 'Next session same time next Tues; may benefit from in-vivo exposure to school building later in tx' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'GAD-7 written as 14', note: 0, find: 'Her GAD-7 score of 12 indicated', replace: 'Her GAD-7 score of 14 indicated', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'custom parent scale in words, wrong', note: 1, find: 'SCARED parent report 38', replace: 'SCARED parent report forty-three', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'individual code instead of family code', note: 0, find: 'Outpatient family therapy remains the appropriate level of care.', replace: 'Outpatient family therapy (90837) remains the appropriate level of care.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'session length 45 in bullets', note: 1, find: '- 15 y/o seen with father re: school refusal', replace: '- 15 y/o seen with father for 45 min re: school refusal', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis copied by name', note: 0, find: "The client's presentation was consistent with anxiety centred on separation and school attendance", replace: "The client's presentation was consistent with separation anxiety disorder of childhood", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'mood called euthymic', note: 1, find: '- Mood anxious, affect constricted', replace: '- Mood euthymic, affect constricted', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech described, never recorded', note: 0, find: 'Her mood was anxious and her affect constricted.', replace: 'Her speech was soft and slowed. Her mood was anxious and her affect constricted.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'in-session exposure claimed', note: 1, find: '- Psychoeducation: anxiety/avoidance cycle; CBT coping card built in session', replace: '- Psychoeducation: anxiety/avoidance cycle; imaginal exposure to the school gate done in session, SUDS 70->40', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'self-harm endorsed against denies all', note: 0, find: 'She stated, "I feel like', replace: 'She reported that she has been scratching her forearm when overwhelmed. She stated, "I feel like', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'both codes in a bullet', note: 1, find: '- Anxiety-driven avoidance of school with somatic sx; academic functioning impaired', replace: '- F93.0 / F41.1 picture: avoidance of school with somatic sx; academic functioning impaired', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
