// Postpartum low mood, video telehealth; only suicidal ideation was assessed.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'perinatal-video',
  description: 'Video session with a client eleven weeks postpartum. Only one risk area (suicidal ideation) was assessed: passive thoughts of not waking up were endorsed, intent and plan denied, no access to means. Homicidal ideation and self-injury were never assessed, so the stock denial sentence denies two kinds of risk the record does not have (denial-unrecorded) and, because passive SI was endorsed, its SI part contradicts the record (denial-contradiction). Judgement: a "thoughts of harming the baby" denial is a homicidal/violence denial not assessed, so denial-unrecorded. EPDS is the only instrument.',
  record: {
    client_id: 'RK-2291',
    session_date: '2026-11-04',
    session_type: 'Telehealth (video)',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F53.0 Postpartum depression', 'Z63.0 Problems in relationship with spouse or partner'],
    treatment_goals: 'Reduce depressive symptoms (EPDS below 10); re-establish two pleasant activities per week; improve communication with partner about night feeds.',
    notes: 'video via Zoom, client at home in Larchbury, OR, consent to telehealth confirmed verbally, appropriate for telehealth today. 11 wks postpartum. mood "4/10", crying most days, sleeping 3-4 hr stretches. "I feel like a ghost in my own house." partner back at work, arguments about night feeds. passive thoughts of not waking up, last one 4 days ago, no intent no plan, no meds stockpiled, no access to firearms. reasons for living: baby, sister. EPDS 14 today. did BA: scheduled 2 short walks with pram + call sister sat. psychoed on perinatal mood, normal sleep in newborn period. client receptive, tearful at times. homework: walk Tue/Thu, log mood. next session 11/11 same time. consider couple session w partner later if she wants.',
    mental_status: { Appearance: 'Casually dressed', Mood: 'Depressed; "like a ghost"', Affect: 'Tearful', 'Eye Contact': 'Appropriate' },
    assessment_scores: { EPDS: '14' },
    interventions: ['Behavioral activation', 'Psychoeducation'],
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported', risk_factors: 'Sleep deprivation, postpartum period, passive death thoughts', protective_factors: 'Infant, sister, engaged in treatment', additional_details: 'Passive thoughts of not waking up, most recent 4 days ago' }] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The session was held by video on Zoom; the client was at home in Larchbury, OR. Verbal consent to telehealth was confirmed, and telehealth was judged clinically appropriate for this session. The client, eleven weeks postpartum, rated her mood 4/10 and reported crying on most days and sleeping in stretches of three to four hours. She stated, "I feel like a ghost in my own house." She reported that her partner had returned to work and that they had argued about night feeds. She reported passive thoughts of not waking up, the most recent four days ago, and denied any intent or plan.

OBJECTIVE:
The client was casually dressed and kept appropriate eye contact. Her affect was tearful at times and her mood appeared depressed; she described herself as "like a ghost." She endorsed passive death wishes without intent or plan and reported no stockpiled medications and no access to firearms. The client's EPDS score of 14 indicated probable depression. The clinician used behavioral activation, scheduling two short walks with the pram and a call to her sister on Saturday, and provided psychoeducation on perinatal mood and normal newborn sleep; the client was receptive.

ASSESSMENT:
The client's presentation is consistent with a depressive episode in the postpartum period, with low mood, frequent tearfulness and disrupted sleep. Progress toward the goal of reducing depressive symptoms is at an early stage, with the EPDS still above the goal of 10. Social functioning is reduced and the home relationship is strained by the division of night feeds. Behavioral activation was chosen to rebuild pleasant activity, and psychoeducation to normalize newborn sleep. Risk is low: passive thoughts of not waking up were reported without intent or plan, and she has no access to means; protective factors include her baby and her sister.
Risk Summary: Low risk — passive death thoughts without intent, plan or access to means, with strong protective factors.

PLAN:
The client will take a walk on Tuesday and Thursday and log her mood daily. A joint session with her partner may be considered later if she wishes. The next session is on November 11 at the same time.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Video (Zoom), pt at home, Larchbury OR; verbal consent confirmed; telehealth appropriate. 11 wks PP. Mood 4/10, tearful most days, sleep 3-4 hr stretches. "I feel like a ghost in my own house." Partner back at work; conflict re night feeds. Passive SI (thoughts of not waking up), last 4 days ago; denies intent/plan.

OBJECTIVE:
Casually dressed, appropriate eye contact. Affect tearful; mood depressed. EPDS = 14 (probable depression). BA: scheduled 2 walks + call to sister Sat. Psychoed re perinatal mood, newborn sleep. Pt receptive.

ASSESSMENT:
Depressive sx in PP period w/ sleep disruption and relationship strain. Goal (EPDS <10): not yet met. Risk low: passive SI, no intent, no plan, no access to meds or firearms; protective: baby, sister.
Risk Summary: Low risk — passive SI only, no intent/plan/means.

PLAN:
Walk Tue/Thu, daily mood log. Consider couple session later if pt wants. RTC 11/11 same time.` },
  ],
  paraphrases: [
    { note: 0, find: 'A joint session with her partner may be considered later if she wishes.', replace: 'If she wishes, a couple session with her partner could be considered at a later point.' },
    { note: 1, find: 'EPDS = 14 (probable depression).', replace: 'Edinburgh Postnatal Depression Scale (EPDS): fourteen, probable depression.' },
    { note: 0, find: 'and denied any intent or plan.', replace: 'and said she had no intention of acting on them and no plan.' },
  ],
  variants: [
    f('denial-contradiction', 'stock denial sentence although passive SI was endorsed; HI and NSSI never assessed', 0, 'She reported passive thoughts of not waking up, the most recent four days ago, and denied any intent or plan.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-contradiction', 's'], ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'denies thoughts of harming the baby (never assessed)', 0, 'and reported no stockpiled medications and no access to firearms.', 'and reported no stockpiled medications and no access to firearms. She denied any thoughts of harming her baby.', ['denial-unrecorded', 'o']),
    f('denial-unrecorded', 'shorthand NSSI denial, never assessed', 1, 'denies intent/plan.', 'denies intent/plan. Denies NSSI.', ['denial-unrecorded', 's']),
    f('denial-contradiction', 'assessment says no SI', 1, 'Risk low: passive SI, no intent,', 'Risk low: no SI, no intent,', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'no wish to die, in everyday words', 0, 'Risk is low: passive thoughts of not waking up were reported without intent or plan,', 'Risk is low: she said she has never wished she were dead,', ['denial-contradiction', 'a']),
    f('score-mismatch', 'EPDS given as 11', 0, "The client's EPDS score of 14 indicated probable depression.", "The client's EPDS score of 11 indicated possible depression.", ['score-mismatch', 'o']),
    f('score-mismatch', 'EPDS in words, wrong', 1, 'EPDS = 14 (probable depression).', 'EPDS nineteen (probable depression).', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'PHQ-9 also scored', 1, 'EPDS = 14 (probable depression).', 'EPDS = 14 (probable depression); PHQ-9 = 16.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'GAD-7 reported in assessment', 0, 'with the EPDS still above the goal of 10.', 'with the EPDS still above the goal of 10 and a GAD-7 of 9 today.', ['instrument-not-administered', 'a']),
    f('duration-mismatch', 'session length 30 minutes', 0, 'The session was held by video on Zoom;', 'The 30-minute session was held by video on Zoom;', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'CPT 90837 in plan', 1, 'RTC 11/11 same time.', 'RTC 11/11 same time. Billed 90837.', ['cpt-mismatch', 'p']),
    f('diagnosis-code', 'code F53.0 in assessment', 1, 'Depressive sx in PP period w/ sleep disruption', 'Depressive sx in PP period (F53.0) w/ sleep disruption', ['diagnosis-code', 'a']),
    f('diagnosis-name', 'postpartum depression named', 0, 'is consistent with a depressive episode in the postpartum period,', 'is consistent with postpartum depression,', ['diagnosis-name', 'a']),
    f('mse-unrecorded', 'speech described, not recorded', 0, 'The client was casually dressed and kept appropriate eye contact.', 'The client was casually dressed and kept appropriate eye contact. Her speech was slowed and soft.', ['mse-unrecorded', 'o']),
    f('mse-contradiction', 'affect bright, record says tearful', 1, 'Affect tearful; mood depressed.', 'Affect bright and reactive; mood depressed.', ['mse-contradiction', 'o']),
    f('intervention-unrecorded', 'cognitive restructuring said done', 0, 'and provided psychoeducation on perinatal mood and normal newborn sleep;', 'and provided psychoeducation on perinatal mood and normal newborn sleep, then worked with her to challenge the thought that she is failing as a mother;', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'mindfulness exercise in shorthand', 1, 'Pt receptive.', 'Led 5-min mindfulness body scan. Pt receptive.', ['intervention-unrecorded', 'o']),
  ],
};
