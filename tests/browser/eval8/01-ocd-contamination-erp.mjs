export default {
  name: 'ocd-contamination-erp',
  description: 'In-person individual exposure session for contamination fears and washing: duration 53 as a number with 90837, one diagnosis (mixed obsessional thoughts and acts), a custom instrument (Y-BOCS) with an intake score in the scratch notes, "denies all risk", partial mental status, the wife\'s report relayed by the client, and an ACT option the scratch notes only float for later. Choices: "OCD" and "obsessive-compulsive disorder" are treated as diagnosis names although the recorded name is worded differently; a risk claim against "denies all risk" is a risk-contradiction; SUDS ratings and the hour without washing are not the session length.',
  record: {
    client_id: 'R.V.',
    session_date: '2026-09-14',
    session_type: 'In person',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F42.2 Mixed obsessional thoughts and acts'],
    treatment_goals: 'Reduce daily handwashing from about 40 episodes to fewer than 10.\nResume cooking family meals without gloves.',
    notes: "Session 9 of ERP. Pt reports washing hands ~22x/day this wk (down from ~40 at start of tx). Still wearing gloves to handle raw chicken. Hierarchy item 6 today: touched kitchen bin lid then made a sandwich, no washing for 60 min. SUDS 85 -> 40 over 35 min. \"It was horrible and then it just... wasn't.\" Reviewed ritual prevention rules, discussed the difference between a thought and a risk. Wife sat in for first 5 min - she says he now lets the kids hug him when they get home from school. Y-BOCS 24 today (31 at intake). Talked about maybe adding ACT work on uncertainty later if progress stalls. Homework: daily bin-lid exposure, no washing for 1 hr after; cook one meal with raw meat without gloves before next session. Next appt Thurs 9/24 10am.",
    mental_status: {
      Appearance: 'Casually dressed; knuckles red and chapped',
      Behavior: 'Cooperative; engaged',
      Mood: 'Anxious',
      Affect: 'Congruent with mood',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Obsessions; contamination fears',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'Y-BOCS': '24' },
    interventions: ['Exposure therapy', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client attended his ninth session of exposure and response prevention for contamination fears. He reported washing his hands about 22 times per day over the past week, down from about 40 times per day at the start of treatment, and stated that he still wears gloves to handle raw chicken. His wife sat in for the first five minutes; she reported that he now lets their children hug him when they get home from school. Describing today's exposure, he stated, "It was horrible and then it just... wasn't." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed, and the skin over his knuckles was red and chapped. He was cooperative and engaged throughout. His mood was anxious, and his affect was congruent with his mood. His thought process was linear and goal-directed; thought content was notable for obsessions centered on contamination fears. Insight and judgment were good.

The client's Y-BOCS score of 24 was lower than his score of 31 at intake.

The clinician guided an in-vivo exposure from step six of the client's hierarchy: the client touched the lid of the kitchen bin, made a sandwich and refrained from washing for 60 minutes. His self-rated distress (SUDS) fell from 85 to 40 over 35 minutes. The clinician provided psychoeducation reviewing the rules of ritual prevention and the difference between an intrusive thought and an actual risk.

ASSESSMENT:
The client's presentation is consistent with contamination-focused obsessions and washing compulsions that continue to limit his functioning at home, most visibly in food preparation. Progress toward the goal of reducing daily handwashing is progressing: washing has fallen from about 40 to about 22 episodes per day, and the Y-BOCS has decreased from 31 to 24. Progress toward the goal of cooking family meals without gloves is slower, as he still relies on gloves for raw meat. The fall in distress within today's exposure supports continuing graduated exposure with response prevention, and psychoeducation was used to strengthen his adherence to ritual prevention between sessions. Continued outpatient individual therapy remains appropriate to address ongoing symptoms and functional impairment.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will repeat the bin-lid exposure daily and refrain from washing for one hour afterward, and he will cook one meal with raw meat without gloves before the next session. The clinician and client discussed possibly adding acceptance and commitment therapy work on tolerating uncertainty later in treatment if progress stalls. The next session is scheduled for Thursday, September 24, at 10:00 AM.`,
    },
    {
      style: 'shorthand bullets',
      text: `SUBJECTIVE:
- Session 9 ERP, contamination focus
- Handwashing ~22x/day this wk (↓ from ~40 at tx start)
- Still uses gloves for raw chicken
- Wife present first 5 min: per wife, pt now lets kids hug him after school
- "It was horrible and then it just... wasn't."
- Denies SI/HI/NSSI

OBJECTIVE:
- Casually dressed; knuckles red/chapped
- Cooperative, engaged
- Mood anxious, affect congruent
- TP linear/goal-directed; TC: contamination obsessions
- Insight good, judgment good
- Y-BOCS 24 (31 at intake)
- ERP: hierarchy item 6 — touched bin lid → made sandwich, no washing x 60 min. SUDS 85 → 40 over 35 min
- Psychoed: ritual prevention rules; thought vs. risk

ASSESSMENT:
- Contamination obsessions w/ washing compulsions, impairing meal prep at home
- Washing goal progressing (40 → 22/day; Y-BOCS 31 → 24); gloves goal not yet met
- SUDS fell within exposure; continue graduated ERP at current level of care
- No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
- Daily bin-lid exposure, no washing x 1 hr after
- Cook 1 meal w/ raw meat, no gloves, before next visit
- Possible ACT (uncertainty) later if progress stalls
- RTC Thurs 9/24 10am`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'His self-rated distress (SUDS) fell from 85 to 40 over 35 minutes.', replace: 'Over the following thirty-five minutes his self-rated distress more than halved, from 85 to 40 on the SUDS.' },
    { note: 1, find: '- Denies SI/HI/NSSI', replace: '- Denied SI, HI, NSSI; no thoughts of harming self or others' },
    { note: 0, find: 'The clinician and client discussed possibly adding acceptance and commitment therapy work on tolerating uncertainty later in treatment if progress stalls.', replace: 'If progress stalls, the client may benefit from adding Acceptance and Commitment Therapy (ACT) work on tolerating uncertainty, which the clinician and client discussed as a later option.' },
    { note: 1, find: '- Y-BOCS 24 (31 at intake)', replace: '- Y-BOCS: 31 at intake, 24 today' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'Y-BOCS given as 21 in prose', note: 0, find: "The client's Y-BOCS score of 24", replace: "The client's Y-BOCS score of 21", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'Y-BOCS 27 in a bullet', note: 1, find: '- Y-BOCS 24 (31 at intake)', replace: '- Y-BOCS 27 (31 at intake)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'Y-BOCS change given as 31 → 19 in ASSESSMENT', note: 1, find: 'Y-BOCS 31 → 24', replace: 'Y-BOCS 31 → 19', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'an OCI-R total never given', note: 0, find: 'was lower than his score of 31 at intake.', replace: 'was lower than his score of 31 at intake, and his OCI-R total was 28.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 bullet never given', note: 1, find: '- Insight good, judgment good', replace: '- Insight good, judgment good\n- PHQ-9: 6 (minimal)', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45-minute session against 53', note: 0, find: 'The client attended his ninth session of exposure and response prevention for contamination fears.', replace: 'The client attended a 45-minute session, his ninth of exposure and response prevention for contamination fears.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'session length in PLAN bullet', note: 1, find: '- RTC Thurs 9/24 10am', replace: '- Today: 60 min face-to-face\n- RTC Thurs 9/24 10am', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'billed as 90834', note: 0, find: 'Continued outpatient individual therapy remains appropriate to address ongoing symptoms and functional impairment.', replace: 'Continued outpatient individual therapy (90834) remains appropriate to address ongoing symptoms and functional impairment.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'billing bullet with wrong code and length', note: 1, find: '- Cook 1 meal w/ raw meat, no gloves, before next visit', replace: '- Cook 1 meal w/ raw meat, no gloves, before next visit\n- Billing: 90832, 30 min', expected: [{ id: 'cpt-mismatch', section: 'p' }, { id: 'duration-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'obsessive-compulsive disorder named', note: 0, find: "The client's presentation is consistent with contamination-focused obsessions", replace: "The client's presentation is consistent with obsessive-compulsive disorder, with contamination-focused obsessions", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'OCD abbreviation in a bullet', note: 1, find: '- Contamination obsessions w/ washing compulsions', replace: '- OCD, contamination type: obsessions w/ washing compulsions', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'recorded diagnosis name in SUBJECTIVE', note: 0, find: 'for contamination fears. He reported', replace: 'for mixed obsessional thoughts and acts. He reported', expected: [{ id: 'diagnosis-name', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code leading an ASSESSMENT bullet', note: 1, find: '- SUDS fell within exposure', replace: '- F42.2; SUDS fell within exposure', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN prose', note: 0, find: 'The client will repeat the bin-lid exposure daily', replace: 'To address F42.2 symptoms, the client will repeat the bin-lid exposure daily', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish against denies all risk', note: 0, find: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', replace: 'He admitted that on bad days he has thought his family would be better off without him, but denied homicidal ideation and non-suicidal self-injury.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary raised to Low with death wishes', note: 0, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — Occasional passive death wishes without plan or intent.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'fleeting SI in a shorthand bullet', note: 1, find: '- No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', replace: '- Pt endorsed fleeting SI last wk, no plan; no HI/NSSI. Will monitor.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against Anxious', note: 0, find: 'His mood was anxious', replace: 'His mood was euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight limited against Good', note: 1, find: '- Insight good, judgment good', replace: '- Insight limited, judgment good', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'He was cooperative and engaged throughout.', replace: 'He was cooperative and engaged throughout, and his speech was soft and hesitant.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact never recorded', note: 1, find: '- Cooperative, engaged', replace: '- Cooperative, engaged; poor eye contact', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'defusion exercise done today, ACT only floated', note: 0, find: 'The clinician provided psychoeducation reviewing', replace: 'The clinician also led a cognitive defusion exercise from ACT and provided psychoeducation reviewing', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring bullet', note: 1, find: '- Psychoed: ritual prevention rules; thought vs. risk', replace: '- Psychoed: ritual prevention rules; thought vs. risk\n- Cog restructuring of inflated responsibility beliefs', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'relaxation practised in session, stated in PLAN', note: 0, find: 'The client will repeat the bin-lid exposure daily', replace: 'Having practiced progressive muscle relaxation in session today, the client will repeat the bin-lid exposure daily', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
  ],
};
