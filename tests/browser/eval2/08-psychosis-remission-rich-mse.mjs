// A man with a psychotic illness in sustained remission, planning a return to work.
export default {
  name: 'psychosis-remission-rich-mse',
  description: 'Individual in-person session, 50 minutes, NO CPT code; a full fifteen-element mental-status record (so negated findings such as "no psychomotor agitation or retardation" and "no hallucinations" are backed); "denies all risk" plus "Denies SI/HI" in the scratch notes; a custom instrument (BPRS) with an August score in the scratch notes; a non-catalogue modality (CBT for psychosis). The psychiatrist\'s 15-minute appointment and the mother\'s worry are about other people. Voices last heard in March are history, not a current perceptual finding.',
  record: {
    client_id: 'K.O.',
    session_date: '2026-11-12',
    session_type: 'In person',
    duration: 50,
    diagnosis_codes: ['F25.0 Schizoaffective disorder, bipolar type'],
    treatment_goals: '1. Maintain stability; keep the early warning signs plan current.\n2. Return to part-time work (10 hours a week).',
    notes: 'Monthly f/u. Back at food bank volunteering 2 shifts/wk, wants to apply for part-time job at the library. Taking meds daily (LAI given by his psychiatrist 10/28; saw Dr. for 15 min). Last voices heard in March; none since. Sleep 7-8h. Reviewed early warning signs plan: sleep <5h, feeling "people are talking about me". Mother worried he\'s "doing too much" - pt disagrees. BPRS 32 (33 in Aug). CBTp: examined belief "coworkers will know I was in the hospital"; generated 3 alternatives, belief 70% -> 35%. Denies SI/HI. HW: write out disclosure script for job interview. Next 12/8.',
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Within normal limits',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Euthymic',
      Affect: 'Congruent with mood; mildly restricted range',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Denies SI, HI and NSSI',
      Perception: 'No perceptual disturbances; denies AH/VH since March',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Intact',
      Insight: 'Fair',
      Judgment: 'Good',
    },
    assessment_scores: { BPRS: '32' },
    interventions: ['Cognitive Behavioral Therapy for psychosis (CBTp)', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose in the standard MSE order with stock sentences',
      text: `SUBJECTIVE:
The client attended his monthly follow-up. He has returned to volunteering at the food bank two shifts a week and wants to apply for a part-time job at the library. He reported taking his medication daily; his psychiatrist gave his long-acting injection on 10/28 in a 15-minute appointment. He last heard voices in March and none since, and he sleeps seven to eight hours a night. His mother worries he is "doing too much," which he disagrees with. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well-groomed and cooperative, with no psychomotor agitation or retardation and appropriate eye contact. Speech was of normal rate, volume and tone. Affect was congruent with mood, with a mildly restricted range, and mood was euthymic. Thought process was linear and goal-directed, and thought content was free of suicidal or homicidal ideation and self-injury. There were no perceptual disturbances, and he denied auditory or visual hallucinations since March. He was oriented to person, place, and time, with intact memory and attention. Insight was fair and judgment good.
His BPRS total was 32, stable compared with 33 in August.
Using cognitive behavioral therapy for psychosis, the clinician and client examined the belief "coworkers will know I was in the hospital"; he generated three alternative explanations and his belief fell from 70% to 35%. The early warning signs plan was reviewed (sleep under five hours, feeling that "people are talking about me").

ASSESSMENT:
The client remains in sustained remission of psychotic symptoms with stable mood, and his BPRS is unchanged. He is progressing toward the goal of part-time work through volunteering and a planned application, and his early warning signs plan is current. Social and occupational functioning are improving. CBT for psychosis addresses the stigma-related belief that is his main barrier to applying. Monthly outpatient therapy remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will write out a disclosure script for a job interview. The next session is on 12/8.`,
    },
    {
      style: 'shorthand',
      features: 'dense shorthand MSE',
      text: `SUBJECTIVE:
Monthly f/u. Volunteering food bank 2x/wk; wants to apply PT job at library. Meds daily - LAI by psychiatrist 10/28 (15 min appt). Voices last heard March, none since. Sleep 7-8h. Mom worried he's "doing too much"; pt disagrees. Denies SI/HI.

OBJECTIVE:
MSE: well-groomed, coop, EC appropriate, motor WNL, speech nl RVT, mood euthymic, affect congruent/mildly restricted, TP linear/GD, TC neg for SI/HI/NSSI, no AH/VH, A&O x3, memory + attention intact, insight fair, judgment good.
BPRS 32 (33 in Aug).
CBTp: "coworkers will know I was in the hospital" - 3 alternatives generated, belief 70% -> 35%. Reviewed early warning signs (sleep <5h, "people are talking about me").

ASSESSMENT:
Sustained remission, stable BPRS; progressing toward PT work goal. CBTp targeting stigma belief. Continue monthly OP.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
HW: disclosure script for job interview. RTC 12/8.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'motor WNL,', replace: 'no psychomotor agitation or retardation,' },
    { note: 0, find: 'The next session is on 12/8.', replace: 'The next session is on 12/8; if stress rises with the job search, he may benefit from a brief relapse-prevention review with his psychiatrist.' },
  ],
  variants: [
    { kind: 'cpt-unrecorded', fault: 'a CPT code where the record has none', note: 1, find: 'Continue monthly OP.', replace: 'Continue monthly OP (90834).', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'billing code sentence at the end of plan', note: 0, find: 'The next session is on 12/8.', replace: 'The next session is on 12/8. This session was billed as 90837.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'duration-mismatch', fault: 'a 30-minute session against 50', note: 0, find: 'The client attended his monthly follow-up.', replace: 'The client attended his 30-minute monthly follow-up.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'score-mismatch', fault: 'BPRS given as 38', note: 1, find: 'BPRS 32 (33 in Aug).', replace: 'BPRS 38 (33 in Aug).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PANSS total', note: 0, find: 'stable compared with 33 in August.', replace: 'stable compared with 33 in August, and his PANSS total was 58.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight poor against Fair', note: 1, find: 'insight fair, judgment good.', replace: 'insight poor, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'tangential thought process', note: 0, find: 'Thought process was linear and goal-directed,', replace: 'Thought process was tangential,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'voices this week against no perceptual disturbances', note: 1, find: 'Voices last heard March, none since.', replace: 'Hearing voices again this week, "quiet, in the evenings."', expected: [{ id: 'mse-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'pressured speech against normal', note: 0, find: 'Speech was of normal rate, volume and tone.', replace: 'Speech was pressured.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'fleeting suicidal thoughts where all risk denied', note: 0, find: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', replace: 'He acknowledged fleeting suicidal thoughts after an argument with his mother.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'the diagnosis name copied', note: 0, find: 'The client remains in sustained remission of psychotic symptoms', replace: 'The client\'s schizoaffective disorder, bipolar type, remains in sustained remission', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F25.0 in the shorthand assessment', note: 1, find: 'Sustained remission, stable BPRS;', replace: 'F25.0 in sustained remission, stable BPRS;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing said to be used', note: 1, find: 'Reviewed early warning signs', replace: 'MI re: job application ambivalence. Reviewed early warning signs', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'a code in brackets in the subjective', note: 0, find: 'The client attended his monthly follow-up.', replace: 'The client attended his monthly follow-up (CPT 90834).', expected: [{ id: 'cpt-unrecorded', section: 's' }] },
  ],
};
