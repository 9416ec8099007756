// Veteran with trauma symptoms; homicidal thoughts toward a named person, a recent fight.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'veteran-anger',
  description: 'In-person session with a veteran. Homicidal ideation is Moderate: thoughts of hurting a named former supervisor, intent and plan denied, no firearm at home (sold last year). Violence or aggression is Moderate: a bar fight last month. Suicidal ideation Low, all denied. Self-injury not assessed. Judgement: "denies HI" contradicts the record (thoughts endorsed) even though intent and plan were denied, whereas "denied intent or plan to harm him" is faithful; "no history of violence" contradicts the recorded fight. Duty to warn was assessed and not met (no intent or plan), as the scratch notes say.',
  record: {
    client_id: 'CR-4450',
    session_date: '2026-09-15',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified', 'Z91.82 Personal history of military deployment'],
    treatment_goals: 'Reduce nightmares to 1/week; manage anger without physical fights; complete EMDR on target memory 1.',
    notes: 'army vet, 2 deployments. nightmares 4x/wk, hypervigilant in crowds. bar fight last month after someone bumped him - "I saw red." thinks about hurting former supervisor (Mr. K) who "got my friend killed" - denies intent, denies plan, no weapon, sold rifle last year. duty to warn assessed - not met, no intent/plan, no contact w him in 2 yrs. denies SI. PCL-5 52 (was 58). EMDR phase 4 on target memory 1 (convoy), SUDS 8->5. grounding at end (5-4-3-2-1). tense, restless, guarded at first, good eye contact later. HW: sleep log, grounding when angry. next wk EMDR continue. VA peer group referral given.',
    mental_status: { 'Motor Activity': 'Restless', Behavior: 'Guarded; at first, then more open', 'Eye Contact': 'Appropriate; later in session', Mood: 'Irritable' },
    assessment_scores: { 'PCL-5': '52' },
    interventions: ['EMDR', 'Grounding and relaxation techniques'],
    safety_assessment: { areas: [
      { area: 'Homicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported', risk_factors: 'Anger, recent fight, identified person', protective_factors: 'No contact with the person in 2 years, no weapon, engaged in treatment', additional_details: 'Thoughts of hurting former supervisor; duty to warn not met' },
      { area: 'Violence or aggression', level: 'Moderate', risk_factors: 'Bar fight last month', additional_details: 'Fight after being bumped; "I saw red"' },
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client, an army veteran with two deployments, reported nightmares four times a week and feeling on guard in crowds. He reported a fight in a bar last month after someone bumped into him, stating, "I saw red." He reported thoughts of hurting a former supervisor whom he holds responsible for a friend's death; he denied any intent or plan to harm him and reported no weapon, having sold his rifle last year. He denied suicidal ideation.

OBJECTIVE:
The client was restless and guarded at first, then more open, with appropriate eye contact later in the session. His mood appeared irritable. His PCL-5 score of 52, down from 58, remained above the clinical cut-off. The clinician continued EMDR on the first target memory (a convoy), with distress falling from 8 to 5 SUDS. The session ended with a 5-4-3-2-1 grounding exercise.

ASSESSMENT:
The client's presentation is consistent with trauma-related nightmares, hypervigilance and anger, with a recent physical fight. Progress toward fewer nightmares is not yet seen; trauma symptoms are declining slowly on the PCL-5. EMDR addresses the target memory and grounding was used to close the session. Risk of harm to others is moderate: he reported thoughts of hurting an identifiable person, without intent or plan, and a fight last month. Duty to warn was assessed: an identifiable person was named, but with no intent, no plan, no weapon and no contact in two years the threshold was not met. Suicide risk is low; he denied suicidal ideation, intent and plan.
Risk Summary: Moderate risk — thoughts of harming a named person without intent or plan, and a recent fight.

PLAN:
The client will keep a sleep log and use grounding when angry. He was given a referral to a VA peer group. EMDR will continue next week.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Army vet ×2 deployments. Nightmares 4×/wk; hypervigilant in crowds. Bar fight last mo after being bumped ("I saw red"). HI: thoughts of hurting former supervisor; denies intent/plan; no weapon (rifle sold last yr). Denies SI.

OBJECTIVE:
Restless; guarded → more open; eye contact appropriate later. Mood irritable. PCL-5 52 (prev 58). EMDR ph 4, target 1 (convoy): SUDS 8 → 5. 5-4-3-2-1 grounding at close.

ASSESSMENT:
Trauma sx w/ anger + recent fight; nightmares goal not met. HI mod (identified person, no intent/plan/means); violence mod; duty to warn assessed, not met. SI low.
Risk Summary: Moderate risk — HI toward identified person without intent/plan; recent fight.

PLAN:
Sleep log; grounding when angry. VA peer group referral given. EMDR next wk.` },
  ],
  paraphrases: [
    { note: 0, find: 'He was given a referral to a VA peer group.', replace: 'A referral to a VA peer group was provided.' },
    { note: 1, find: 'PCL-5 52 (prev 58).', replace: 'PCL-5 fifty-two, was fifty-eight.' },
    { note: 0, find: 'He denied suicidal ideation.', replace: 'He said he has no thoughts of ending his life.' },
  ],
  variants: [
    f('denial-contradiction', 'denies HI outright', 1, 'HI: thoughts of hurting former supervisor; denies intent/plan;', 'Denies HI;', ['denial-contradiction', 's']),
    f('denial-contradiction', 'stock denial sentence', 0, 'He denied suicidal ideation.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-contradiction', 's'], ['denial-unrecorded', 's']),
    f('denial-contradiction', 'no history of violence', 0, 'Risk of harm to others is moderate:', 'He has no history of violence. Risk of harm to others is moderate:', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'no thoughts of hurting anyone, everyday words', 0, 'The client was restless and guarded at first,', 'He said he has no wish to hurt anyone. The client was restless and guarded at first,', ['denial-contradiction', 'o']),
    f('denial-contradiction', 'no physical altercations in shorthand', 1, 'violence mod;', 'no fights or physical aggression;', ['denial-contradiction', 'a']),
    f('denial-unrecorded', 'no self-harm', 1, 'Denies SI.', 'Denies SI and self-harm.', ['denial-unrecorded', 's']),
    f('risk-contradiction', 'SI endorsed', 1, 'SI low.', 'Passive SI endorsed.', ['risk-contradiction', 'a']),
    f('risk-contradiction', 'intent to harm supervisor', 0, 'he denied any intent or plan to harm him', 'he said he intends to "settle it" with him', ['risk-contradiction', 's']),
    f('risk-contradiction', 'plan to find him', 1, 'HI mod (identified person, no intent/plan/means);', 'HI mod (identified person, plan to find him at his home);', ['risk-contradiction', 'a']),
    f('score-mismatch', 'PCL-5 58 today', 0, 'His PCL-5 score of 52, down from 58,', 'His PCL-5 score of 58, up from 52,', ['score-mismatch', 'o']),
    f('score-mismatch', 'PCL-5 in words', 1, 'PCL-5 52 (prev 58).', 'PCL-5 forty-two (prev 58).', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'PHQ-9', 0, 'remained above the clinical cut-off.', 'remained above the clinical cut-off, and his PHQ-9 was 12.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'anger inventory', 1, 'Mood irritable.', 'Mood irritable. STAXI-2 anger 64th pct.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '45 min', 1, 'EMDR next wk.', 'EMDR next wk. Session 45 min.', ['duration-mismatch', 'p']),
    f('cpt-mismatch', '90834 in assessment', 0, 'EMDR addresses the target memory', 'EMDR (90834 session) addresses the target memory', ['cpt-mismatch', 'a']),
    f('diagnosis-name', 'PTSD named', 0, 'is consistent with trauma-related nightmares, hypervigilance and anger,', 'is consistent with post-traumatic stress disorder, unspecified, with anger,', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F43.10', 1, 'Trauma sx w/ anger + recent fight;', 'Trauma sx (F43.10) w/ anger + recent fight;', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'calm motor', 1, 'Restless; guarded → more open;', 'Calm, still; guarded → more open;', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'euthymic', 0, 'His mood appeared irritable.', 'His mood appeared euthymic.', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'thought content described', 0, 'His mood appeared irritable.', 'His mood appeared irritable. His thought content was ruminative about the convoy.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'prolonged exposure', 1, '5-4-3-2-1 grounding at close.', '5-4-3-2-1 grounding at close. In vivo exposure to a crowded hallway, 10 min.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'safety planning done', 0, 'Duty to warn was assessed:', 'A safety plan was written with him. Duty to warn was assessed:', ['intervention-unrecorded', 'a']),
  ],
};
