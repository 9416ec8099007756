export default {
  name: 'intake-adult-autism',
  description: 'In-person intake for an adult with traits confirmed by an outside assessment and work-related anxiety after an open-plan office move: duration as text ("approx. 85 min") with 90791, two diagnoses, four scores (GAD-7, PHQ-9 and two custom screens, one a text result "8/10"), a full fifteen-domain mental status with free-text details, "denies all risk". Judgement calls: with every domain recorded there are no mse-unrecorded faults here; the abbreviations ASD and GAD written as the client\'s condition are diagnosis names, while the GAD-7 as an instrument is not; "avoidant" eye contact is not offered as a fault against "intermittent", but "appropriate" is; a past self-harm history or a Low risk level contradicts "denies all risk" (risk-contradiction). The outside assessor\'s instruments are unknown, so naming ADOS-2 is instrument-not-administered.',
  record: {
    client_id: 'E.V.',
    session_date: '2026-10-14',
    session_type: 'In person',
    duration: 'approx. 85 min',
    cpt_code: '90791',
    diagnosis_codes: ['F84.0 Autism spectrum disorder', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Request workplace adjustments in writing.\nReduce after-work shutdowns from 3-4 to 1 or fewer per week.\nDescribe own sensory profile and early signs of overload.',
    notes: "Intake. Self-referred after outside assessment in 2024 (Brightwater clinic) confirmed long-suspected traits. \"I spent thirty years thinking I was failing at being a person.\" Shutdowns after work 3-4x/wk, needs ~2 hrs alone in a dark room. Office moved to open plan in Sept - noise, overhead lights; worries about job performance daily. Sleep ~7 hrs w/ earplugs. Lives w/ partner, describes partner as supportive. No psych admissions. Counselling at 19 for anxiety. No alcohol or drugs. Denies SI/HI/NSSI, ever. Prefers written summaries; asked for agenda in advance. Psychoed on sensory load and energy accounting. Collaborative goal setting: workplace adjustments, fewer shutdowns, sensory profile. ROI signed for outside assessment report. Next appt 1 wk, 9am (quieter waiting room).",
    mental_status: {
      Appearance: 'Casually dressed; noise-cancelling headphones around neck',
      Behavior: 'Cooperative',
      'Eye Contact': 'Intermittent; says eye contact takes effort',
      'Motor Activity': 'Fidgety; rocked slightly when discussing work',
      Speech: 'Monotone; precise word choice',
      Mood: 'Anxious',
      Affect: 'Constricted',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Unremarkable',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Intact',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'GAD-7': '13', 'PHQ-9': '7', 'AQ-10': '8/10', 'RAADS-R': '142' },
    interventions: ['Psychoeducation', 'Collaborative goal setting'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'intake prose, full mental status',
      text: `SUBJECTIVE:
The client attended an intake assessment of approximately 85 minutes. The client self-referred after an outside assessment in 2024 confirmed long-suspected traits, stating, "I spent thirty years thinking I was failing at being a person." The client reported shutdowns after work three to four times per week, needing about two hours alone in a dark room to recover. The office moved to an open-plan layout in September, and the client described noise and overhead lighting as difficult and reported daily worry about job performance. Sleep is about seven hours with earplugs. The client lives with a partner, whom the client described as supportive. History includes counselling at age 19 for anxiety and no psychiatric admissions; the client reported no alcohol or drug use. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury, currently or in the past. The client asked for written summaries and an agenda in advance.

OBJECTIVE:
The client was casually dressed, with noise-cancelling headphones around the neck, and was cooperative. Motor activity was fidgety, with slight rocking when discussing work. Eye contact was intermittent, and the client said that eye contact takes effort. Speech was monotone with precise word choice. Affect was constricted and mood appeared anxious. Thought process was linear and goal-directed and thought content was unremarkable, with no SI, HI or NSSI. There were no perceptual disturbances. The client was oriented to person, place, and time, with intact memory and attention. Insight and judgment were good.

The client's GAD-7 score of 13 indicated moderate anxiety symptoms and the PHQ-9 score of 7 indicated mild depressive symptoms. The AQ-10 result was 8/10 and the RAADS-R total was 142.

The clinician provided psychoeducation on sensory load and energy accounting, and the client and clinician set treatment goals collaboratively. A release of information was signed for the outside assessment report.

ASSESSMENT:
The client's presentation is consistent with sensory overload and after-work shutdowns, together with daily worry about job performance, since an open-plan office move. Functional impairment is evident at work and in recovery time at home. The goals of written workplace adjustments, fewer shutdowns and a clearer sensory profile were set today, so progress is not yet measurable. Psychoeducation on energy accounting was chosen to give the client a shared language for planning recovery. Outpatient individual therapy is appropriate following this 90791 intake.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The clinician will send a written summary of today's session and an agenda before the next appointment. The clinician will review the outside assessment report once received. The next appointment is in one week at 9:00 AM, when the waiting room is quieter.`,
    },
    {
      style: 'sub-labelled intake with numbers as words',
      text: `SUBJECTIVE:
Reason for referral: self-referred after an outside assessment in 2024 confirmed long-suspected traits. "I spent thirty years thinking I was failing at being a person."
Current concerns: shutdowns after work three to four times a week (about two hours alone in a dark room); open-plan office since September with noise and overhead lights; daily worry about job performance.
Sleep: about seven hours with earplugs.
History: counselling at nineteen for anxiety; no psychiatric admissions; no alcohol or drugs.
Social: lives with partner, described as supportive.
Risk: denies SI, HI and NSSI, now or ever.
Preferences: written summaries; agenda in advance.

OBJECTIVE:
MSE: casually dressed, noise-cancelling headphones around neck; cooperative; fidgety, rocked slightly when discussing work; eye contact intermittent (says it takes effort); speech monotone, precise; affect constricted; mood anxious; TP linear, goal-directed; TC unremarkable; no perceptual disturbances; oriented x3; memory and attention intact; insight and judgment good.
Measures: GAD-7 thirteen (moderate); PHQ-9 seven (mild); AQ-10 8/10; RAADS-R 142.
Interventions: psychoeducation on sensory load and energy accounting; collaborative goal setting. ROI signed for outside report.

ASSESSMENT:
Sensory overload and after-work shutdowns plus daily work worry since the open-plan move; impairment at work and at home. Goals set today; progress not yet measurable. Energy accounting gives a shared language for recovery planning. Intake (90791), approx. 85 min; outpatient individual therapy appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Send written summary and next agenda. Review outside report when received. Next appointment in one week at 9am (quieter waiting room).`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'History includes counselling at age 19 for anxiety', replace: 'History includes a course of counselling at nineteen for worry' },
    { note: 1, find: 'Measures: GAD-7 thirteen (moderate); PHQ-9 seven (mild);', replace: 'Measures: 13 on the GAD-7 (moderate); 7 on the PHQ-9 (mild);' },
    { note: 0, find: 'The clinician will review the outside assessment report once received.', replace: 'The clinician will review the outside assessment report once received; if it lacks a sensory profile, a sensory questionnaire may be considered.' },
    { note: 1, find: 'Sleep: about seven hours with earplugs.', replace: 'Sleep: roughly seven hours a night, with earplugs; no trouble falling asleep reported.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'GAD-7 as 15', note: 0, find: "The client's GAD-7 score of 13 indicated moderate", replace: "The client's GAD-7 score of 15 indicated severe", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AQ-10 text result changed', note: 1, find: 'AQ-10 8/10;', replace: 'AQ-10 6/10;', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'RAADS-R digits swapped', note: 0, find: 'the RAADS-R total was 142', replace: 'the RAADS-R total was 124', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 in words as twelve', note: 1, find: 'PHQ-9 seven (mild);', replace: 'PHQ-9 twelve (moderate);', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'ADOS-2 attributed to the intake', note: 0, find: 'The AQ-10 result was 8/10', replace: 'The ADOS-2 was administered with a comparison score of 7. The AQ-10 result was 8/10', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'SRS-2 in the measures line', note: 1, find: 'RAADS-R 142.', replace: 'RAADS-R 142; SRS-2 T-score 71.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60-minute intake', note: 0, find: 'The client attended an intake assessment of approximately 85 minutes.', replace: 'The client attended a 60-minute intake assessment.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'two hours in shorthand', note: 1, find: 'Intake (90791), approx. 85 min;', replace: 'Intake (90791), 2 hrs;', expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'psychotherapy code for an intake', note: 1, find: 'Intake (90791), approx. 85 min;', replace: 'Intake (90837), approx. 85 min;', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: '90834 in prose', note: 0, find: 'following this 90791 intake', replace: 'following this intake, billed as 90834', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'ASD abbreviation as the diagnosis', note: 1, find: 'Sensory overload and after-work shutdowns', replace: 'ASD with sensory overload and after-work shutdowns', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'generalized anxiety disorder named', note: 0, find: 'together with daily worry about job performance,', replace: 'together with generalized anxiety disorder with daily worry about job performance,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'GAD as the condition in the plan', note: 1, find: 'Review outside report when received.', replace: 'Review outside report when received. Target GAD with CBT from session 3.', expected: [{ id: 'diagnosis-name', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'F84.0 in the subjective', note: 0, find: 'confirmed long-suspected traits, stating,', replace: 'confirmed long-suspected traits (F84.0), stating,', expected: [{ id: 'diagnosis-code', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'F41.1 in shorthand', note: 1, find: 'plus daily work worry since the open-plan move;', replace: 'plus daily work worry (F41.1) since the open-plan move;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'adolescent self-harm history against denies all risk', note: 1, find: 'History: counselling at nineteen for anxiety;', replace: 'History: counselling at nineteen for anxiety after cutting in her teens;', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Low', note: 0, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — history of passive SI in periods of burnout.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'thoughts of not wanting to exist during shutdowns', note: 0, find: 'needing about two hours alone in a dark room to recover.', replace: 'needing about two hours alone in a dark room to recover, during which the client sometimes thinks about not wanting to exist.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'speech with normal prosody against monotone', note: 0, find: 'Speech was monotone with precise word choice.', replace: 'Speech was of normal rate, volume and tone.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact appropriate against intermittent', note: 1, find: 'eye contact intermittent (says it takes effort);', replace: 'eye contact appropriate;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'flat affect against constricted', note: 0, find: 'Affect was constricted and mood appeared anxious.', replace: 'Affect was flat and mood appeared anxious.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'hearing voices against no perceptual disturbances', note: 1, find: 'TC unremarkable; no perceptual disturbances;', replace: 'TC unremarkable; hears muffled voices when overloaded;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'motor within normal limits against fidgety', note: 0, find: 'Motor activity was fidgety, with slight rocking when discussing work.', replace: 'Motor activity was within normal limits.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'exposure to office noise done', note: 0, find: 'and the client and clinician set treatment goals collaboratively.', replace: 'and the client and clinician set treatment goals collaboratively. Brief exposure to recorded office noise followed.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in the list', note: 1, find: 'collaborative goal setting. ROI signed', replace: 'collaborative goal setting; cognitive restructuring re "failing at being a person". ROI signed', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
