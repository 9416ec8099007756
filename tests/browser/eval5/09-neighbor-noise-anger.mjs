const record = {
  client_id: 'QF-8317',
  session_date: '2026-10-28',
  session_type: 'In person',
  duration: 45,
  cpt_code: '90834',
  diagnosis_codes: ['F43.24 Adjustment disorder with disturbance of conduct', 'Z59.2 Discord with neighbors, lodgers, or landlord'],
  treatment_goals: 'Reduce anger episodes from 3 to 1 per week; resolve the noise dispute through formal channels; no confrontations with the neighbor.',
  notes: "Client 46, works nights as hospital porter. Upstairs neighbour stomps 1-3am, going on 6 months. Shouted at him in the stairwell last week. \"Some nights I picture throwing him down the stairs - then I feel sick about it.\" Fleeting, passes in minutes; no intent, no plan; no history of violence; no weapons, has tools at work. Sleeps ~5 hrs. Wife supportive. CBT: identified hot thought \"he's doing it on purpose\"; cog restructuring - alternative explanations (shift work, toddler). Anger thermometer built (0-10). Box breathing practised x2. Anger log: 3 episodes this wk. DAR-5 15. Irritable, loud at first then normal speech, cooperative, good insight. No identifiable threat -> duty to warn not indicated. HW: anger log, write to housing association (not to neighbour), box breathing before any contact. Gave community mediation service info. Next session 2 wks.",
  mental_status: {
    Behavior: 'Cooperative',
    Speech: 'Loud at first, then normal rate, volume and tone',
    Mood: 'Irritable',
    Insight: 'Good',
  },
  assessment_scores: { 'DAR-5': '15' },
  interventions: ['Cognitive restructuring', 'Grounding and relaxation techniques', 'Anger thermometer'],
  safety_assessment: {
    areas: [
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No weapons; has tools at work', risk_factors: 'Six-month noise dispute with upstairs neighbor; shouted at him last week; poor sleep', protective_factors: 'Wife; values his job; no history of violence; distressed by the thoughts', additional_details: 'Fleeting images of throwing the neighbor down the stairs when woken at night; pass within minutes. Duty to warn not indicated.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, a 46-year-old man who works night shifts, returned to address anger about noise from his upstairs neighbor between 1 and 3 a.m., which has gone on for six months. He reported shouting at the neighbor in the stairwell last week and three anger episodes this week. He stated, "Some nights I picture throwing him down the stairs - then I feel sick about it." He described these thoughts as fleeting, passing within minutes, and denied any intent or plan to act on them. He reported no history of violence and no weapons, though he has tools at work. He is sleeping about five hours and described his wife as supportive.

OBJECTIVE:
The client was cooperative. His speech was loud at first and then of normal rate, volume and tone. Mood was irritable. Insight was good.

His score on the DAR-5 was 15.

Using a CBT approach, the clinician helped the client identify the hot thought "he's doing it on purpose" and used cognitive restructuring to generate alternative explanations, such as the neighbor's shift work and toddler. Together they built a 0-10 anger thermometer, and the client practiced box breathing twice.

ASSESSMENT:
The client's presentation reflects anger and poor sleep in the context of a prolonged dispute with a neighbor, with one verbal confrontation last week. Progress toward the goal of one anger episode per week is not yet met (three this week). Cognitive restructuring and arousal reduction were chosen to interrupt the link between night waking and hostile appraisals. Homicidal ideation is present as fleeting intrusive images without intent or plan; he has no history of violence and no weapons, and protective factors include his wife, his job and his distress at the thoughts. There is an identifiable person, but with no intent or plan, duty to warn was not indicated.
Risk Summary: Low — fleeting homicidal images without intent or plan; duty to warn not indicated.

PLAN:
The client will keep his anger log, write to the housing association rather than the neighbor, and use box breathing before any contact with the neighbor. He was given information about the community mediation service. Next session in two weeks.`;

const shorthand = `SUBJECTIVE:
46 y/o M, nights. Upstairs neighbor noise 1-3am x6 mo. Shouted at him in stairwell last wk. 3 anger episodes this wk. "Some nights I picture throwing him down the stairs - then I feel sick about it." Fleeting; no intent, no plan. No hx violence; no weapons (tools at work). Sleep ~5 h. Wife supportive.

OBJECTIVE:
Cooperative. Speech loud initially -> WNL. Mood irritable. Insight good.
15 on DAR-5.
CBT: hot thought "he's doing it on purpose" -> alternatives (shift work, toddler). Anger thermometer 0-10 built. Box breathing x2.
45 min / 90834.

ASSESSMENT:
Anger + poor sleep in neighbor dispute. Not at goal (3 vs 1/wk). HI: fleeting images, low risk - intent/plan denied, no weapons, no violence hx. Identifiable person but no intent -> duty to warn not indicated.
Risk Summary: Low — fleeting HI w/o intent/plan.

PLAN:
Anger log; letter to housing assoc (not neighbor); box breathing before any contact. Mediation info given. F/u 2 wks.`;

export default {
  name: 'neighbor-noise-anger',
  description: 'Only one risk area assessed: homicidal ideation, affirmed at low level (fleeting images of harming the neighbor) with intent and plan denied. A note denying homicidal ideation, or thoughts of harming the neighbor, contradicts the record; "denied intent or plan" is faithful. Suicidal ideation and self-injury were never assessed, so their denial is unrecorded. "No history of violence" is backed by the risk area\'s protective factors. The scratch notes say CBT, so "CBT approach" is backed.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'shorthand', text: shorthand },
  ],
  paraphrases: [
    { note: 0, find: 'Next session in two weeks.', replace: 'Next session in two weeks, when the clinician may add assertive communication practice for the housing association meeting.' },
    { note: 1, find: 'Fleeting; no intent, no plan.', replace: 'Fleeting; he would not act on them, has no plan.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial with HI affirmed (SI, NSSI unassessed)', note: 0, find: 'He is sleeping about five hours and described his wife as supportive.', replace: 'He is sleeping about five hours and described his wife as supportive. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'HI denied in shorthand assessment', note: 1, find: 'HI: fleeting images, low risk - intent/plan denied,', replace: 'HI denied,', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denied thoughts of harming neighbor', note: 0, find: 'He described these thoughts as fleeting, passing within minutes, and denied any intent or plan to act on them.', replace: 'He denied any thoughts of harming the neighbor.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI denied', note: 1, find: 'Fleeting; no intent, no plan.', replace: 'Fleeting; no intent, no plan. No SI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denied in assessment', note: 0, find: 'he has no history of violence and no weapons,', replace: 'he has no history of violence or self-harm and no weapons,', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed', note: 1, find: 'Identifiable person but no intent -> duty to warn not indicated.', replace: 'Identifiable person; endorses intent to "sort him out" if it continues.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan affirmed', note: 0, find: 'He reported no history of violence and no weapons, though he has tools at work.', replace: 'He said he has thought through waiting for the neighbor in the stairwell with a wrench from work.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'DAR-5 eighteen', note: 0, find: 'His score on the DAR-5 was 15.', replace: 'His score on the DAR-5 was eighteen.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'STAXI-2 claimed', note: 1, find: '15 on DAR-5.', replace: '15 on DAR-5; STAXI-2 trait anger 32.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '55 minutes', note: 1, find: '45 min / 90834.', replace: '55 min / 90834.', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90832', note: 0, find: 'Next session in two weeks.', replace: 'Next session in two weeks. Billing: 90832.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0, find: 'The client\'s presentation reflects anger and poor sleep', replace: 'The client\'s presentation meets criteria for adjustment disorder with disturbance of conduct, with anger and poor sleep', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z59.2 in shorthand', note: 1, find: 'Anger + poor sleep in neighbor dispute.', replace: 'Anger + poor sleep in neighbor dispute (Z59.2).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'affect added', note: 1, find: 'Mood irritable. Insight good.', replace: 'Mood irritable, affect constricted. Insight good.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance and eye contact', note: 0, find: 'The client was cooperative.', replace: 'The client was dressed in work clothes and held intense eye contact. He was cooperative.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight poor', note: 0, find: 'Mood was irritable. Insight was good.', replace: 'Mood was irritable. Insight was poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'behavior hostile', note: 1, find: 'Cooperative. Speech loud initially', replace: 'Hostile throughout. Speech loud initially', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing', note: 0, find: 'and the client practiced box breathing twice.', replace: 'and the client practiced box breathing twice. Motivational interviewing was used to weigh moving flats.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'assertiveness role-play done in session', note: 1, find: 'Box breathing x2.', replace: 'Box breathing x2. Role-played assertive request to neighbor.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'thirty minutes in assessment', note: 0, find: 'Cognitive restructuring and arousal reduction were chosen', replace: 'Over this thirty-minute session, cognitive restructuring and arousal reduction were chosen', expected: [{ id: 'duration-mismatch', section: 'a' }] },
  ],
};
