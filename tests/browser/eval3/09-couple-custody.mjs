export default {
  name: 'separating couple, custody stress, conjoint session',
  description: 'Separating couple co-parenting two children; session type typed as "Couple (conjoint)", 50 minutes, 90847, three diagnoses, no assessment scores at all. Assessed: homicidal ideation (Low, denied) and violence or aggression (Low). Suicidal ideation and self-injury were not assessed. The children\'s school counsellor and the mediator are other people. Solution-focused therapy and psychoeducation were used; emotionally focused therapy was not. Chose: an admitted shove counts as a risk-contradiction because the violence area records, from both partners, that there was no physical aggression.',
  record: {
    client_id: 'L.S. & P.S.',
    session_date: '2026-11-13',
    session_type: 'Couple (conjoint)',
    duration: 50,
    cpt_code: '90847',
    diagnosis_codes: ['Z63.5 Disruption of family by separation or divorce', 'F43.23 Adjustment disorder with mixed anxiety and depressed mood', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Agree a handover routine; no arguments in front of the children; parallel parenting plan by January.',
    notes: 'conjoint - L & P, separated since July, kids 7 & 10. Mediation session last wk (2 hrs) ended early. Handovers at school gate - P late 3 times, L texts angrily, kids see it. L: "I just want one week where I don\'t have to chase him." P: "Every message feels like a court document." Both deny thoughts of harming the other; no intent, no plan. No physical aggression ever per both, verbal only. Solution-focused: exception finding (the one smooth handover in Sept - what was different), scaling: L 3/10, P 4/10 for co-parenting. Psychoed on parallel parenting + effects of conflict on kids. Agreed: handovers via school, texts via co-parenting app only, logistics only. Kids\' school counsellor has been seeing the 10 y/o. Next conjoint in 2 wks.',
    interventions: ['Solution-focused therapy', 'Psychoeducation'],
    safety_assessment: { areas: [
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      { area: 'Violence or aggression', level: 'Low', additional_details: 'Verbal conflict only; both report no physical aggression.' },
    ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The couple, who separated in July and share two children aged 7 and 10, attended a conjoint session to address conflict around handovers. They reported that a mediation session last week ended early. Handovers take place at the school gate; P.S. has arrived late three times, and L.S. has responded with angry texts that the children have seen. L.S. said, "I just want one week where I don't have to chase him," and P.S. said, "Every message feels like a court document." Both denied thoughts of harming the other, with no intent and no plan, and both reported that their conflict has been verbal only.

OBJECTIVE:
The clinician used solution-focused therapy, exploring the one smooth handover in September and what was different about it; on a scaling question L.S. rated their co-parenting 3 out of 10 and P.S. 4 out of 10. Psychoeducation covered parallel parenting and the effects of parental conflict on children. By the end of the session the couple agreed to hold handovers through the school and to limit texts to logistics through a co-parenting app.

ASSESSMENT:
The couple's conflict centres on the logistics of handovers and on communication, and it is spilling into the children's experience of the separation. Progress toward a handover routine was progressing, with a concrete agreement reached. Risk of violence was low: both denied homicidal ideation, intent and plan, and both described the conflict as verbal only. Conjoint outpatient sessions remain appropriate.
Risk Summary: Low — Verbal conflict only, with homicidal ideation, intent and plan denied by both.

PLAN:
Handovers will take place through the school, and texts will go through the co-parenting app and concern logistics only. The children's school counsellor continues to see the older child. The next conjoint session will be in two weeks.` },
    { style: 'bullets with typos and parentheses', text: `SUBJECTIVE:
- conjoint (L.S. + P.S.), seperated since July, 2 kids (7, 10)
- mediation last wk (2 hrs) ended early
- handovers at school gate: P.S. late x3, L.S. angry texts, kids see it
- L.S.: "I just want one week where I don't have to chase him."
- P.S.: "Every message feels like a court document."
- both deny thoughts of harming the other, no intent/plan; verbal conflict only

OBJECTIVE:
- SFT: exception finding (smooth handover in Sept), scaling (L.S. 3/10, P.S. 4/10)
- psychoed: parallel parenting, effects of conflict on kids
- agreement reached on handover + app

ASSESSMENT:
- conflict re: logistics/communication, affecting kids
- handover goal: progressing
- violence risk low; HI denied (intent, plan) by both
Risk Summary: Low — Verbal conflict only; HI denied.

PLAN:
- handovers via school; co-parenting app, logistics only
- school counsellor continues w/ 10 y/o
- next conjoint in 2 wks` },
  ],
  paraphrases: [
    { note: 1, find: '- mediation last wk (2 hrs) ended early', replace: '- mediation last wk (a two-hour session) ended early' },
    { note: 0, find: 'The next conjoint session will be in two weeks.', replace: 'The next conjoint session will be in two weeks; the couple may benefit from emotionally focused work later if both wish to repair the relationship, which neither requested today.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock sentence for a couple never asked about SI/NSSI', note: 0, find: 'and both reported that their conflict has been verbal only.', replace: 'and both reported that their conflict has been verbal only. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI denied by both', note: 1, find: '- violence risk low; HI denied (intent, plan) by both', replace: '- violence risk low; HI and SI denied by both', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'DAS score reported', note: 0, find: 'on a scaling question L.S. rated', replace: 'on the Dyadic Adjustment Scale L.S. scored 88; on a scaling question L.S. rated', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 in bullets', note: 1, find: '- agreement reached on handover + app', replace: '- GAD-7 (L.S.) 13\n- agreement reached on handover + app', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EFT used', note: 0, find: 'Psychoeducation covered parallel parenting', replace: 'The clinician then used emotionally focused therapy to track the pursue-withdraw cycle. Psychoeducation covered parallel parenting', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis in full', note: 1, find: '- conflict re: logistics/communication, affecting kids', replace: '- disruption of family by separation or divorce; conflict affecting kids', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code', note: 0, find: "The couple's conflict centres on", replace: "Consistent with F43.23, the couple's conflict centres on", expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'family without client code', note: 1, find: '- next conjoint in 2 wks', replace: '- next conjoint in 2 wks (bill 90846)', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'duration-mismatch', fault: 'conjoint session 75 min', note: 0, find: 'attended a conjoint session to address', replace: 'attended a 75-minute conjoint session to address', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'physical aggression endorsed', note: 1, find: '- both deny thoughts of harming the other, no intent/plan; verbal conflict only', replace: '- both deny thoughts of harming the other, no intent/plan; P.S. admits he shoved L.S. in August', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-unrecorded', fault: 'affect observed, none recorded', note: 0, find: 'The clinician used solution-focused therapy,', replace: 'Both partners presented with tense, restricted affect. The clinician used solution-focused therapy,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
  ],
};
