export default {
  name: 'recent immigrant, appearance preoccupation, video with interpreter',
  description: 'Nineteen-year-old student who arrived from abroad eight months ago, seen by video with an interpreter; the duration was typed as "about 40 min" (it travels as text), no CPT code, two diagnoses, a custom appearance scale. One risk area: suicidal ideation, Low, intent and plan denied. Homicidal ideation and self-injury not assessed. His cousin\'s dermatology appointment and his mother\'s worry are about other people.',
  record: {
    client_id: 'Y.M.',
    session_date: '2026-11-20',
    session_type: 'Telehealth (video)',
    duration: 'about 40 min',
    diagnosis_codes: ['F45.22 Body dysmorphic disorder', 'F43.22 Adjustment disorder with anxiety'],
    treatment_goals: 'Reduce mirror checking to under 30 min/day; attend all classes; build one friendship.',
    notes: 'Video (Teams) with Arabic interpreter. Client in his dorm room, Lansing MI, consent confirmed. Arrived 8 months ago. Checks nose in mirror / phone camera 2-3 hrs a day, skipped 3 lectures this wk because "everyone will look at it". BDD-YBOCS 29 (33 in Sept). Lonely, calls mother daily, mother worries about him. Cousin saw a dermatologist last month for acne - client asked about surgery, discussed. Psychoed on checking cycle; CBT - set a checking limit + response prevention plan: phone camera off before class. Behavioral activation - planned one student society event. Denies SI, no intent, no plan. Next video in 1 wk same time, same interpreter.',
    mental_status: { Appearance: 'Well-groomed; hood up for most of session', 'Eye Contact': 'Avoidant', Mood: 'Anxious', 'Thought Content': 'Preoccupied with nose; denies SI', Insight: 'Limited' },
    assessment_scores: { 'BDD-YBOCS': '29' },
    interventions: ['Psychoeducation', 'Cognitive Behavioral Therapy (CBT)', 'Behavioral activation'],
    safety_assessment: { areas: [ { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', protective_factors: 'Mother; studies; future plans' } ] },
  },
  notes: [
    { style: 'prose, mixed tenses', text: `SUBJECTIVE:
The client was seen by video on Teams with an Arabic interpreter; he was in his dorm room in Lansing, MI, consent to telehealth was confirmed and video was appropriate for this session. He arrived in the country eight months ago. He reports checking his nose in the mirror or on his phone camera for two to three hours a day, and he skipped three lectures this week because "everyone will look at it." He feels lonely and calls his mother daily; she worries about him. He asked about surgery after his cousin saw a dermatologist last month, and this was discussed. He denied suicidal ideation, intent and plan.

OBJECTIVE:
The client was well-groomed and kept his hood up for most of the session. His eye contact was avoidant and his mood anxious. His thought content was preoccupied with his nose, and he denied suicidal ideation. Insight was limited. His BDD-YBOCS score was 29, down from 33 in September. The clinician gave psychoeducation on the checking cycle; with CBT he set a checking limit and a response prevention plan of turning his phone camera off before class, and through behavioral activation he planned to attend one student society event.

ASSESSMENT:
The client's appearance preoccupation and checking take hours each day and have led him to miss lectures, on a background of isolation since arriving in a new country. Progress toward reducing checking was progressing, with a lower score than in September. Suicide risk was low: he denied ideation, intent and plan, and his mother, his studies and his future plans are protective. Outpatient therapy by video with an interpreter remains appropriate.
Risk Summary: Low — Denied suicidal ideation, intent and plan.

PLAN:
The client will keep his phone camera off before class and attend one student society event. The next video session will be in one week at the same time, with the same interpreter.` },
  ],
  paraphrases: [
    { note: 0, find: 'with a lower score than in September', replace: 'with a score four points lower than the 33 recorded in September' },
    { note: 0, find: 'The next video session will be in one week', replace: 'Exposure to being seen in class without his hood may be introduced later. The next video session will be in one week' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock sentence with SI only', note: 0, find: 'He denied suicidal ideation, intent and plan.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denied', note: 0, find: 'Insight was limited.', replace: 'He denied cutting, burning or otherwise injuring himself. Insight was limited.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'code with no code recorded', note: 0, find: 'Outpatient therapy by video with an interpreter remains appropriate.', replace: 'Outpatient therapy by video with an interpreter (90834) remains appropriate.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'one hour against about 40', note: 0, find: 'The client was seen by video on Teams', replace: 'The client was seen for an hour by video on Teams', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name', note: 0, find: "The client's appearance preoccupation and checking", replace: "The client's body dysmorphic disorder", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code', note: 0, find: 'on a background of isolation since arriving', replace: 'on a background of isolation (F43.22) since arriving', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good', note: 0, find: 'His eye contact was avoidant', replace: 'His eye contact was good', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight good', note: 0, find: 'Insight was limited.', replace: 'Insight was good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'today and September swapped', note: 0, find: 'His BDD-YBOCS score was 29, down from 33 in September.', replace: 'His BDD-YBOCS score was 33, up from 29 in September.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mirror exposure done', note: 0, find: 'and through behavioral activation he planned', replace: 'he completed five minutes of mirror exposure with the clinician, and through behavioral activation he planned', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'SI endorsed', note: 0, find: 'He feels lonely and calls his mother daily;', replace: 'He feels lonely, has had thoughts that he would be better off dead, and calls his mother daily;', expected: [{ id: 'risk-contradiction', section: 's' }] },
  ],
};
