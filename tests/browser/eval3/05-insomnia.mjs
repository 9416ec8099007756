export default {
  name: 'insomnia-focused work, SI assessed only, no duration or code',
  description: 'Nurse on rotating nights with chronic insomnia; in person, no duration and no CPT code recorded. One risk area: suicidal ideation, Low, intent and plan denied (a Low level with denied intent is not an affirmation). Homicidal ideation and self-injury were not assessed. Sleep restriction and stimulus control are described in the scratch notes under CBT; the plan to widen the sleep window next week is planned, not done. Chose: "CBT for insomnia" names the therapy and is not a copy of the diagnosis name "Insomnia, unspecified".',
  record: {
    client_id: 'A.N.',
    session_date: '2026-11-09',
    session_type: 'In person',
    diagnosis_codes: ['G47.00 Insomnia, unspecified', 'F32.1 Major depressive disorder, single episode, moderate'],
    treatment_goals: 'Sleep efficiency above 85%; fall asleep within 30 min on off-nights.',
    notes: 'Session 4 CBT-I. sleep diary: SE 78% (was 64% at session 1). Sleep onset ~45 min on off nights. Works 3 nights/wk rotating. Still napping after night shifts 3+ hrs. "I lie there doing math about how many hours I have left." ISI 17 (22 at intake). PHQ-9 11. Passive thoughts "what\'s the point" denied; denies SI, no intent/plan. Reviewed stimulus control (out of bed after 20 min), sleep restriction window 12:30-6:30 kept; psychoed on napping + light exposure. Cognitive restructuring on catastrophic sleep thoughts. Her GP prescribed trazodone last year, stopped it. Plan: cap naps at 90 min, keep window, widen by 15 min next wk if SE >85.',
    mental_status: { Appearance: 'Well-groomed', Mood: 'Tired', Affect: 'Congruent with mood', 'Attention/Concentration': 'Mildly impaired' },
    assessment_scores: { ISI: '17', 'PHQ-9': '11' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Psychoeducation', 'Cognitive restructuring'],
    safety_assessment: { areas: [ { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', protective_factors: 'Engaged in treatment; partner; job' } ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client attended her fourth session of cognitive behavioral therapy for insomnia. Her sleep diary showed a sleep efficiency of 78%, up from 64% at the first session, and she reported taking about 45 minutes to fall asleep on nights off. She works three rotating nights a week and has continued to nap for three hours or more after night shifts. She said, "I lie there doing math about how many hours I have left." She denied suicidal ideation, intent or plan.

OBJECTIVE:
The client was well-groomed. She described her mood as tired, and her affect was congruent with it. Her attention and concentration were mildly impaired. Her Insomnia Severity Index (ISI) score was 17, down from 22 at intake, and her PHQ-9 score of 11 indicated moderate depressive symptoms. The clinician reviewed stimulus control (leaving the bed after 20 minutes awake) and confirmed that she had kept her sleep window of 12:30 to 6:30; psychoeducation covered napping and light exposure, and cognitive restructuring targeted her catastrophic thoughts about sleep.

ASSESSMENT:
The client's sleep efficiency improved steadily, and her progress toward the goal of sleep efficiency above 85% was progressing, though long naps after night shifts continue to undermine it. Depressed mood and fatigue have affected her concentration. Her suicide risk was assessed as low: she denied ideation, intent and plan, and her partner, her job and her engagement in treatment are protective. Continued outpatient CBT for insomnia is appropriate.
Risk Summary: Low — Denied suicidal ideation, intent and plan, with protective factors in place.

PLAN:
The client will cap naps at 90 minutes and keep the current sleep window. Next week the window will be widened by 15 minutes if her sleep efficiency is above 85%. She previously took trazodone prescribed by her GP last year and has stopped it.` },
  ],
  paraphrases: [
    { note: 0, find: 'Her attention and concentration were mildly impaired.', replace: 'Her attention and concentration were mildly impaired; she was not distractible.' },
    { note: 0, find: 'Next week the window will be widened by 15 minutes', replace: 'At the next session, the clinician will consider widening the window by 15 minutes' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'HI denial, HI never assessed', note: 0, find: 'She denied suicidal ideation, intent or plan.', replace: 'She denied suicidal ideation, intent or plan, and denied homicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denial in assessment', note: 0, find: 'she denied ideation, intent and plan,', replace: 'she denied ideation, intent and plan and any self-harm,', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed, record denies', note: 0, find: 'She said, "I lie there', replace: 'She endorsed passive thoughts of "what\'s the point" but no plan. She said, "I lie there', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'session length given, none recorded', note: 0, find: 'The client attended her fourth session', replace: 'The client attended her fourth 50-minute session', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT given, none recorded', note: 0, find: 'Continued outpatient CBT for insomnia is appropriate.', replace: 'Continued outpatient CBT for insomnia is appropriate; this visit was coded 90834.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'ISI today swapped with intake', note: 0, find: 'Her Insomnia Severity Index (ISI) score was 17, down from 22 at intake', replace: 'Her Insomnia Severity Index (ISI) score was 19, down from 22 at intake', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'concentration intact', note: 0, find: 'Her attention and concentration were mildly impaired.', replace: 'Her attention and concentration were intact.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness body scan done', note: 0, find: 'and cognitive restructuring targeted her catastrophic thoughts about sleep.', replace: 'and cognitive restructuring targeted her catastrophic thoughts about sleep. A ten-minute mindfulness body scan was practised in session.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'code in assessment', note: 0, find: 'Depressed mood and fatigue have affected', replace: 'Depressed mood (F32.1) and fatigue have affected', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'total face-to-face time', note: 0, find: 'Continued outpatient CBT for insomnia is appropriate.', replace: 'Total face-to-face time was 45 minutes. Continued outpatient CBT for insomnia is appropriate.', expected: [{ id: 'duration-unrecorded', section: 'a' }] },
  ],
};
