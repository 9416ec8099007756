// Bereavement in an older adult by video; passive death wish with a firearm in the home.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'grief-older-adult-video',
  description: 'Video session with a 74-year-old widower eight months after his wife\'s death. Only suicidal ideation was assessed: a passive death wish ("I wouldn\'t mind not waking up") was endorsed, intent and plan denied, and there is a firearm in the home, locked, with the son holding the key (means: has access, restricted by the son). Judgement: "no access to firearms" contradicts the record (denial-contradiction of the means facet); "the firearm is locked and his son holds the key" is faithful. The Geriatric Depression Scale is a custom instrument. Statements about his late wife and his son are about someone else.',
  record: {
    client_id: 'HG-0912',
    session_date: '2026-11-19',
    session_type: 'Telehealth (video)',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F43.8 Other reactions to severe stress', 'Z63.4 Disappearance and death of family member'],
    treatment_goals: 'Re-engage in 3 valued activities weekly; reduce daily yearning; reconnect with church group.',
    notes: 'video via Doxy.me, client at home in Pell Harbor, ME, consent confirmed, appropriate. wife died march (8 mo). eats alone in front of tv, stopped church choir. "the house is too quiet." yearning daily, visits grave sundays. passive death wish: "I wouldn\'t mind not waking up", no intent, no plan. hunting rifle in closet, locked, son has key since summer. reasons for living: grandkids, dog. PHQ-9 11, GDS-15 7. BA: scheduled choir rehearsal thurs, lunch w neighbour. grief-focused: wrote down 3 memories to share at grave. supportive. son (visiting) says he "doesn\'t eat enough" - client disagreed. casually dressed, tearful when talking about wife, slowed speech. next video in 1 wk.',
    mental_status: { Appearance: 'Casually dressed', Speech: 'Slowed', Affect: 'Tearful; when speaking about wife', Mood: 'Sad' },
    assessment_scores: { 'PHQ-9': '11', 'GDS-15': '7' },
    interventions: ['Behavioral activation', 'Grief-focused therapy', 'Supportive therapy'],
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Has access; firearm locked, son holds the key', risk_factors: 'Older male, widowed, lives alone, firearm in home', protective_factors: 'Grandchildren, dog, son involved', additional_details: 'Passive death wish: "I wouldn\'t mind not waking up"' }] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The session was held by video on Doxy.me with the client at home in Pell Harbor, ME; consent to telehealth was confirmed and telehealth was clinically appropriate. The client, whose wife died in March, reported eating alone in front of the television and having stopped attending church choir. He stated, "The house is too quiet." He described daily yearning and visits her grave on Sundays. He reported a passive wish to die, saying, "I wouldn't mind not waking up," and denied any intent or plan. His son, who was visiting, said the client "doesn't eat enough"; the client disagreed.

OBJECTIVE:
The client was casually dressed. His speech was slowed, his mood appeared sad, and he was tearful when he spoke about his wife. His PHQ-9 score of 11 indicated moderate depressive symptoms, and his GDS-15 score was 7. The clinician used behavioral activation to schedule choir rehearsal on Thursday and lunch with a neighbour. In grief-focused work, he wrote down three memories to share at the grave. Supportive therapy was provided throughout.

ASSESSMENT:
The client's presentation is consistent with a prolonged grief reaction with daily yearning, social withdrawal and moderate depressive symptoms. Progress toward re-engaging in three valued activities a week is at an early stage, with two activities scheduled. Social functioning is reduced since he stopped choir. Behavioral activation and grief-focused work were chosen to rebuild routine and connection. Suicide risk is low: he reported a passive death wish without intent or plan. He has access to a hunting rifle, which is locked, and his son has held the key since the summer. Protective factors are his grandchildren, his dog and his son's involvement.
Risk Summary: Low risk — passive death wish without intent or plan; firearm locked with the key held by his son.

PLAN:
The client will attend choir rehearsal on Thursday and have lunch with his neighbour. The next video session will be in one week.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Video (Doxy.me); pt at home, Pell Harbor ME; consent confirmed; appropriate for TH. Wife died Mar. Eats alone, stopped choir. "The house is too quiet." Yearning daily; grave visits Sundays. Passive death wish ("I wouldn't mind not waking up"); denies intent/plan. Son reports pt "doesn't eat enough"; pt disagrees.

OBJECTIVE:
Casually dressed; speech slowed; mood sad; tearful re wife. PHQ-9 11 (mod). GDS-15 7. BA: choir Thurs + lunch w neighbour scheduled. Grief work: 3 memories written for grave. Supportive tx.

ASSESSMENT:
Prolonged grief rxn w/ withdrawal + mod depressive sx. Activity goal: early progress. SI risk low: passive only, no intent/plan; rifle in home locked, son holds key. Protective: grandkids, dog, son.
Risk Summary: Low risk — passive SI, means restricted by son.

PLAN:
Choir Thurs, lunch w neighbour. Video f/u 1 wk.` },
  ],
  paraphrases: [
    { note: 1, find: 'PHQ-9 11 (mod).', replace: 'Eleven on the Patient Health Questionnaire (PHQ-9), moderate.' },
    { note: 0, find: 'The next video session will be in one week.', replace: 'He will be seen again by video in a week.' },
    { note: 0, find: 'and denied any intent or plan.', replace: 'and said he had no intention of acting on it and no plan.' },
  ],
  variants: [
    f('denial-contradiction', 'stock denial despite passive SI', 0, 'He reported a passive wish to die, saying, "I wouldn\'t mind not waking up," and denied any intent or plan.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-contradiction', 's'], ['denial-unrecorded', 's']),
    f('denial-contradiction', 'no access to firearms', 0, 'He has access to a hunting rifle, which is locked, and his son has held the key since the summer.', 'He reported no access to firearms.', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'denies death wish in shorthand', 1, 'Passive death wish ("I wouldn\'t mind not waking up"); denies intent/plan.', 'Denies wanting to die; denies intent/plan.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'no SI in assessment', 1, 'SI risk low: passive only, no intent/plan;', 'SI risk low: no SI;', ['denial-contradiction', 'a']),
    f('denial-unrecorded', 'no HI', 1, 'Casually dressed; speech slowed;', 'Casually dressed; no HI; speech slowed;', ['denial-unrecorded', 'o']),
    f('denial-unrecorded', 'never hurt himself', 0, 'Protective factors are his grandchildren,', 'He has never harmed himself. Protective factors are his grandchildren,', ['denial-unrecorded', 'a']),
    f('risk-contradiction', 'intent endorsed', 0, 'Suicide risk is low: he reported a passive death wish without intent or plan.', 'Suicide risk is low: he reported a passive death wish and said he would use the rifle if the pain did not ease.', ['risk-contradiction', 'a']),
    f('risk-contradiction', 'plan in shorthand', 1, 'Risk Summary: Low risk — passive SI, means restricted by son.', 'Risk Summary: Low risk — passive SI with vague plan involving rifle, means restricted by son.', ['risk-contradiction', 'a']),
    f('score-mismatch', 'GDS 11', 1, 'GDS-15 7.', 'GDS-15 11.', ['score-mismatch', 'o']),
    f('score-mismatch', 'PHQ-9 seven in words', 0, 'His PHQ-9 score of 11 indicated moderate depressive symptoms,', 'His PHQ-9 score of seven indicated mild depressive symptoms,', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'Prolonged Grief Disorder scale', 0, 'and his GDS-15 score was 7.', 'and his GDS-15 score was 7. He scored 34 on the PG-13.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'MoCA', 1, 'Supportive tx.', 'Supportive tx. MoCA 27/30.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '45-minute video', 1, 'Video (Doxy.me);', 'Video (Doxy.me), 45 min;', ['duration-mismatch', 's']),
    f('cpt-mismatch', '90834', 1, 'Video f/u 1 wk.', 'Video f/u 1 wk. CPT 90834.', ['cpt-mismatch', 'p']),
    f('diagnosis-code', 'Z63.4 written', 0, 'is consistent with a prolonged grief reaction', 'is consistent with a prolonged grief reaction (F43.8, Z63.4)', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'speech normal rate', 0, 'His speech was slowed,', 'His speech was of normal rate, volume and tone,', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'judgment', 1, 'tearful re wife.', 'tearful re wife; judgment good.', ['mse-unrecorded', 'o']),
    f('mse-unrecorded', 'memory intact', 0, 'The client was casually dressed.', 'The client was casually dressed. His memory was intact.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'guided relaxation', 0, 'In grief-focused work, he wrote down three memories to share at the grave.', 'In grief-focused work, he wrote down three memories to share at the grave and the clinician then led a guided relaxation exercise.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'cognitive restructuring shorthand', 1, 'Grief work: 3 memories written for grave.', 'Grief work: 3 memories written for grave. Challenged guilt thoughts re wife\'s death.', ['intervention-unrecorded', 'o']),
  ],
};
