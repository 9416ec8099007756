export default {
  name: 'sexual trauma, EMDR reprocessing',
  description: 'Woman in her 20s seen after a sexual assault two years ago; in person, 60 minutes, 90837, EMDR. PCL-5 today 44; 58 at intake is an earlier score. Assessed: suicidal ideation (Low, intent and plan denied) and non-suicidal self-injury (Low: cutting at 16, none in four years, current urges denied). Homicidal ideation was not assessed. Her sister\'s assault is about someone else. Chose: "history of cutting at age 16" is a past fact, backed, and not an affirmation of current self-injury.',
  record: {
    client_id: 'J.P.',
    session_date: '2026-11-11',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F43.12 Post-traumatic stress disorder, chronic'],
    treatment_goals: 'Reduce intrusive memories and avoidance; return to evening classes.',
    notes: 'EMDR session 3, phase 4 desensitization on target memory (the stairwell). SUD 8 -> 3, VoC 3 -> 5 for "I survived, it\'s over". Nightmares down to 2x/wk from nightly. Still avoiding evening class (campus). PCL-5 44 (58 at intake). Denies SI; intent denied, plan denied. Hx cutting age 16, none in 4 yrs, denies current self-harm urges. Container exercise at close; client calm, grounded. Her sister was assaulted too (client mentioned) - not processed. Next: continue reprocessing, then future template for walking to campus.',
    mental_status: { Appearance: 'Appropriately dressed', Affect: 'Tearful during processing, brighter at close', Mood: 'Anxious', 'Thought Content': 'Trauma-related intrusive memories; no SI', Orientation: 'X3: Oriented to person, place, and time' },
    assessment_scores: { 'PCL-5': '44' },
    interventions: ['EMDR', 'Grounding and relaxation techniques'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      { area: 'Non-suicidal self-injury', level: 'Low', risk_factors: 'History of cutting at age 16', additional_details: 'None in four years; denies current urges.' },
    ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client attended her third EMDR session. She reported that nightmares had decreased to twice a week from nightly, and that she was still avoiding her evening class on campus. She denied suicidal ideation, intent and plan. She has a history of cutting at age 16, with none in four years, and she denied current urges to self-harm.

OBJECTIVE:
The client was appropriately dressed. Her mood was anxious; her affect was tearful during processing and brighter at the close of the session. Her thought content included trauma-related intrusive memories without suicidal ideation, and she was oriented to person, place, and time. Her PCL-5 score was 44, compared with 58 at intake. The clinician continued EMDR desensitization on the target memory of the stairwell; her subjective units of distress fell from 8 to 3, and her validity of cognition for "I survived, it's over" rose from 3 to 5. A container exercise closed the session, and she left calm and grounded.

ASSESSMENT:
The client's trauma symptoms have decreased, with fewer nightmares and a lower PCL-5 score, while avoidance of campus continues to limit her return to evening classes. Progress toward reducing intrusive memories was progressing. Suicide and self-injury risk was assessed as low: she denied ideation, intent, plan and current self-harm urges. Outpatient trauma-focused therapy remains appropriate.
Risk Summary: Low — Denied suicidal ideation and current self-harm urges, with a remote history of self-injury.

PLAN:
The next session will continue reprocessing of the target memory and then move to a future template for walking to campus.` },
    { style: 'Label: value, scores before instrument', text: `SUBJECTIVE:
Session: EMDR #3.
Symptoms: nightmares 2x/week (previously nightly); continues to avoid evening class on campus.
Risk (self-report): denies SI, intent and plan; history of cutting at 16, none in 4 years; denies current self-harm urges.

OBJECTIVE:
Appearance: appropriately dressed.
Mood: anxious. Affect: tearful in processing, brighter at close.
Thought content: intrusive trauma memories; no SI.
Orientation: x3.
Measures: 44 on the PCL-5 (58 at intake).
Intervention: EMDR phase 4 desensitization, stairwell target; SUD 8 to 3; VoC 3 to 5 ("I survived, it's over"). Container exercise at close; calm and grounded.

ASSESSMENT:
Intrusions and nightmares decreasing; avoidance of campus persists and limits return to classes.
Progress: progressing.
Risk: low; denies SI and current self-harm urges.
Risk Summary: Low — No current ideation or self-harm urges; remote history only.

PLAN:
Next session: continue reprocessing; future template for walking to campus.` },
  ],
  paraphrases: [
    { note: 1, find: 'Next session: continue reprocessing; future template for walking to campus.', replace: 'Next session: continue reprocessing; future template for walking to campus; in vivo exposure to the campus path may follow.' },
    { note: 0, find: 'Her PCL-5 score was 44, compared with 58 at intake.', replace: 'At intake her PCL-5 score had been 58; today it was 44.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'HI denied, not assessed', note: 1, find: 'none in 4 years; denies current self-harm urges.', replace: 'none in 4 years; denies current self-harm urges; denies HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'recent self-harm endorsed', note: 0, find: 'with none in four years, and she denied current urges to self-harm.', replace: 'and she reported cutting her thigh again this week.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 swapped to intake value', note: 1, find: 'Measures: 44 on the PCL-5 (58 at intake).', replace: 'Measures: 48 on the PCL-5 (58 at intake).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 score added', note: 0, find: 'Her PCL-5 score was 44, compared with 58 at intake.', replace: 'Her PCL-5 score was 44, compared with 58 at intake, and she scored 9 on the PHQ-9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic', note: 1, find: 'Mood: anxious.', replace: 'Mood: euthymic.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'perception added', note: 0, find: 'and she was oriented to person, place, and time.', replace: 'and she was oriented to person, place, and time. She reported no hallucinations and showed no perceptual disturbance.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'prolonged exposure claimed', note: 1, find: 'Container exercise at close;', replace: 'Prolonged exposure imaginal recount done before reprocessing. Container exercise at close;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis words copied', note: 0, find: "The client's trauma symptoms have decreased", replace: "The client's post-traumatic stress disorder, chronic, has improved", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'extended session', note: 1, find: 'Session: EMDR #3.', replace: 'Session: EMDR #3, 90 min extended.', expected: [{ id: 'duration-mismatch', section: 's' }] },
  ],
};
