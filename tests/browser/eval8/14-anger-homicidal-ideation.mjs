export default {
  name: 'anger-homicidal-ideation',
  description: 'In-person session with a man fired from his job who is preoccupied with his former shift supervisor: 50 minutes with 90834, two diagnoses, AUDIT 17, a wide mental status, a typed intervention, and three risk areas: homicidal ideation (Moderate: "I could wring his neck", drove past the supervisor\'s house twice, intent and plan denied, two rifles moved to his brother\'s, duty to warn considered and not met after consultation), substance use (Moderate: five to eight beers most nights) and violence or aggression (Moderate: punched a hole in the garage wall after drinking; no aggression toward people). SI is denied in the scratch notes. Choices: "denied homicidal ideation" or "denied thoughts of harming others" contradicts the recorded thoughts about the supervisor (denial-contradiction), while denial of intent and of a plan is backed; "no access to firearms" is backed because the rifles are held by his brother, but "the rifles are still in his closet" contradicts it (risk-contradiction); saying the duty-to-warn threshold was met, or that he hit someone, is a risk-contradiction; "alcohol use disorder" counts as a diagnosis name next to the recorded "alcohol abuse"; an AUDIT of 17 called hazardous is a score-mismatch (17 falls in the harmful band); other drug use and self-injury were never asked about (denial-unrecorded).',
  record: {
    client_id: 'W.R.',
    session_date: '2026-12-08',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F63.81 Intermittent explosive disorder', 'F10.10 Alcohol abuse, uncomplicated'],
    treatment_goals: 'No physical aggression; use the time-out plan when anger reaches 6/10.\nCut drinking to no more than 2 drinks on 2 days per week.',
    notes: "Session 5. Fired from warehouse job 11/30 - blames shift supervisor. 'I could wring his neck.' Has driven past supervisor's house twice 'just to look.' Denies intent to hurt him - 'I'm not going to throw my life away over him' - but can't stop thinking about it. No plan. Owns 2 hunting rifles - agreed last session to leave them at brother's; brother confirmed by phone in session they are there, brother has the key. Punched a hole in the garage wall Thurs after ~8 beers. Drinking most nights since the firing, 5-8 beers. No DUI. Denies SI. Kids (7 and 10) with him on weekends; he denies any aggression toward the kids or anyone. AUDIT 17. Anger peaked 9/10 Thurs. Reviewed time-out plan. MI re drinking - he wants 'to not be that guy in front of my kids'; his goal: no drinking on kid weekends. Duty to warn considered: no serious threat, no intent, no plan; consulted clinical supervisor - threshold not met. Reassess each session. Safety plan updated: brother as contact, 988, leave the house when anger >6/10. AA meeting list given. Next 12/15 4pm.",
    mental_status: {
      Appearance: 'Casually dressed; smelled of stale alcohol, not intoxicated',
      Behavior: 'Cooperative; restless',
      'Eye Contact': 'Intense',
      'Motor Activity': 'Restless; clenched fists when discussing supervisor',
      Speech: 'Loud',
      Mood: 'Angry',
      Affect: 'Congruent with mood',
      'Thought Content': 'Preoccupied; with former supervisor, denies intent to harm',
      Insight: 'Fair',
      Judgment: 'Limited',
    },
    assessment_scores: { AUDIT: '17' },
    interventions: ['Motivational interviewing', 'Safety planning', 'Anger time-out plan review'],
    safety_assessment: {
      areas: [
        {
          area: 'Homicidal ideation',
          level: 'Moderate',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Means restricted',
          risk_factors: 'Anger at former supervisor after firing ("I could wring his neck"); drove past his house twice; heavy drinking; owns two rifles',
          protective_factors: 'Children; brother holding the rifles; engaged in treatment; future orientation ("not going to throw my life away")',
          additional_details: 'Duty to warn considered: no serious threat, no intent, no plan; clinical supervisor consulted, threshold not met. Reassess each session.',
        },
        {
          area: 'Substance use',
          level: 'Moderate',
          risk_factors: '5-8 beers most nights since job loss; punched wall after drinking',
          protective_factors: 'Wants to avoid drinking on weekends with his children',
          additional_details: 'AA meeting list given.',
        },
        {
          area: 'Violence or aggression',
          level: 'Moderate',
          risk_factors: 'Punched a hole in the garage wall on Thursday after about 8 beers; anger 9/10',
          protective_factors: 'Time-out plan; no aggression toward people reported',
          additional_details: 'Denied aggression toward his children or anyone else.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with duty-to-warn paragraph',
      text: `SUBJECTIVE:
The client attended his fifth session. He was fired from his warehouse job on November 30 and blames his shift supervisor, stating, "I could wring his neck." He reported that he has driven past the supervisor's house twice "just to look." He denied intent to hurt the supervisor, stating, "I'm not going to throw my life away over him," but said he cannot stop thinking about it, and he denied having a plan. He reported that on Thursday, after about eight beers, he punched a hole in the garage wall, with anger peaking at 9/10. He has been drinking five to eight beers most nights since the firing and reported no DUI. His children, aged 7 and 10, stay with him on weekends, and he denied any aggression toward them or anyone else. He denied suicidal ideation.

OBJECTIVE:
The client was casually dressed and smelled of stale alcohol but was not intoxicated. He was cooperative but restless, clenching his fists when discussing his former supervisor, with intense eye contact and loud speech. His mood was angry and his affect congruent with his mood. Thought content was preoccupied with his former supervisor, and he denied intent to harm him. Insight was fair and judgment limited.

His AUDIT score of 17 indicated harmful alcohol use.

His brother confirmed by phone during the session that the client's two hunting rifles are at the brother's home and that the brother holds the key. The clinician reviewed the time-out plan with the client and updated his safety plan, adding his brother as a contact, 988, and leaving the house when anger rises above 6/10. Motivational interviewing about drinking elicited his wish "to not be that guy in front of my kids," and he set a goal of no drinking on weekends with his children. The clinician gave him a list of AA meetings.

ASSESSMENT:
The client's presentation is consistent with intense anger and preoccupation with a former supervisor after a job loss, with property damage and heavy nightly drinking that increase the risk of acting on anger. Progress toward the goal of no physical aggression is declining, with a wall punched this week, although no aggression toward people was reported. Progress toward the drinking goal is declining, with five to eight beers most nights, though he has now set his own goal for weekends with his children. Motivational interviewing was used to connect drinking to his values as a father, and the time-out and safety plans give him concrete steps when anger rises. Continued outpatient individual therapy remains appropriate, with risk reassessed each session.

Risk of harm to others is moderate. He reported angry thoughts about his former supervisor and drove past his house twice, but denied intent and plan. His rifles are held by his brother, who has the key. Protective factors include his children, his engagement in treatment and his future orientation. Duty to warn was considered: there is an identifiable person, but no serious threat, intent or plan was expressed; after consultation with the clinical supervisor, the threshold was not met. Substance use and aggression risks are moderate given nightly drinking and the wall punched after drinking. The safety plan was reviewed and updated, and crisis resources (988) were provided. He denied suicidal ideation.
Risk Summary: Moderate risk — Angry preoccupation with an identifiable person without intent or plan, rifles held by his brother, heavy drinking and property damage; safety plan updated and risk to be reassessed each session.

PLAN:
The client will use the time-out plan and leave the house when anger rises above 6/10, and will not drink on weekends when his children are with him. He will look at the AA meeting list. The clinician will reassess risk, including duty to warn, at each session. The next session is scheduled for December 15 at 4:00 PM.`,
    },
    {
      style: 'risk-grid shorthand',
      text: `SUBJECTIVE:
S5. Fired 11/30 (warehouse), blames shift supervisor: "I could wring his neck." Drove past sup's house x2 "just to look." Denies intent ("I'm not going to throw my life away over him"), can't stop thinking about it; denies plan. Thurs: ~8 beers → punched hole in garage wall; anger peak 9/10. ETOH 5–8 beers most nights since firing; no DUI. Kids (7, 10) w/ him weekends; denies aggression toward kids or anyone. Denies SI.

OBJECTIVE:
Casual dress; smelled of stale ETOH, not intoxicated. Cooperative, restless; fists clenched re sup. EC intense. Speech loud. Mood angry; affect congruent. TC preoccupied w/ former sup, denies intent to harm. Insight fair, judgment limited.
AUDIT = 17 (harmful use).
Brother confirmed by phone in session: 2 rifles at his place, he has key.
Time-out plan reviewed. Safety plan updated (brother as contact, 988, leave house if anger > 6/10). MI re ETOH → "to not be that guy in front of my kids"; goal no drinking on kid weekends. AA list given.

ASSESSMENT:
Anger/preoccupation w/ former sup after job loss; property damage; heavy ETOH.
Aggression goal: declining (wall punched; none toward people). ETOH goal: declining, own goal set for kid weekends.
HI: MODERATE. Identifiable person (former sup). Intent denied. Plan denied. Means restricted (rifles w/ brother, brother has key).
Protective: kids, engaged, future-oriented.
Duty to warn: considered — no serious threat/intent/plan; consulted clinical sup → not met. Reassess q session.
Substance use: moderate. Aggression: moderate (wall).
Safety plan updated; 988 given. SI denied.
Risk Summary: Moderate risk — HI toward identifiable person without intent/plan; means restricted; ETOH + property damage.

PLAN:
Time-out / leave house at > 6/10. No ETOH on kid weekends. Review AA list. Reassess risk + duty to warn each session. RTC 12/15, 4 PM.`,
    },
    {
      style: 'hybrid prose and lines, hypothetical reasoning',
      text: `SUBJECTIVE:
Fifth session. Since being let go from the warehouse on 11/30 he has been preoccupied with his former shift supervisor ("I could wring his neck") and has twice driven past the supervisor's house "just to look." He says he would not act on it — "I'm not going to throw my life away over him" — and has no plan, but cannot stop thinking about it. Drinking 5–8 beers most nights since the firing; no DUI. On Thursday, after roughly eight beers, he put his fist through the garage wall (anger 9/10). His children (7 and 10) are with him on weekends; he denies any aggression toward them or toward anyone. Denies SI.

OBJECTIVE:
Casually dressed, odor of stale alcohol, not intoxicated. Cooperative yet restless, fists clenched whenever the supervisor came up; eye contact intense; speech loud. Angry mood with congruent affect. Preoccupied with the former supervisor; denies intent to harm him. Insight fair; judgment limited.
AUDIT 17 — harmful range.
By phone during the session, his brother confirmed that both rifles are at the brother's home under his key. Time-out plan reviewed; safety plan updated (brother as contact, 988, leave the house above 6/10). MI on drinking: "to not be that guy in front of my kids" → his own goal of no alcohol on kid weekends. AA list provided.

ASSESSMENT:
Anger and preoccupation with an identifiable former supervisor after a job loss, with property damage and nightly heavy drinking. Aggression and drinking goals both declining this week; his self-set weekend goal is a first step. Had he expressed intent or a plan, or had the rifles been within his reach, the duty-to-warn question would have needed a different answer; neither was the case, and after consultation with the clinical supervisor the threshold was not met. HI moderate (intent and plan denied, means restricted); substance use and aggression moderate. Protective: children, engagement in treatment, future orientation. Safety plan updated, 988 provided. SI denied.
Risk Summary: Moderate risk — Angry preoccupation with an identifiable person, no intent or plan, means restricted; heavy drinking and property damage.

PLAN:
Time-out and leaving the house above 6/10; no alcohol on kid weekends; look over the AA list. Risk and duty to warn reassessed every session. Next: 12/15 at 4 PM.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He reported that on Thursday, after about eight beers,', replace: 'He reported that last Thursday, after about eight beers over the evening,' },
    { note: 1, find: 'Brother confirmed by phone in session: 2 rifles at his place, he has key.', replace: 'Brother (not a client) confirmed by phone in session: both rifles at his place since last session; brother has the key, pt does not.' },
    { note: 0, find: 'He will look at the AA meeting list.', replace: 'He may benefit from attending AA and will look at the meeting list he was given.' },
    { note: 1, find: 'Means restricted (rifles w/ brother, brother has key).', replace: 'No access to firearms: rifles w/ brother, brother has key.' },
    { note: 2, find: 'Drinking 5–8 beers most nights since the firing; no DUI.', replace: 'Since the firing he has been drinking five to eight beers on most nights. He has never had a DUI.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'AUDIT 14 against 17', note: 0, find: 'His AUDIT score of 17 indicated harmful alcohol use.', replace: 'His AUDIT score of 14 indicated hazardous alcohol use.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 17 called hazardous', note: 1, find: 'AUDIT = 17 (harmful use).', replace: 'AUDIT = 17 (hazardous use).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a DAST-10 never given', note: 1, find: 'AUDIT = 17 (harmful use).', replace: 'AUDIT = 17 (harmful use). DAST-10 = 0.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an anger inventory never given', note: 0, find: 'His AUDIT score of 17 indicated harmful alcohol use.', replace: 'His AUDIT score of 17 indicated harmful alcohol use, and his State-Trait Anger Expression Inventory (STAXI-2) trait anger score was at the 90th percentile.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45-minute session against 50', note: 0, find: 'The client attended his fifth session.', replace: 'The client attended his fifth session, which lasted 45 minutes.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'one hour in shorthand', note: 1, find: 'S5. Fired 11/30', replace: 'S5 (60 min). Fired 11/30', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90834', note: 0, find: 'Continued outpatient individual therapy remains appropriate, with risk reassessed each session.', replace: 'Continued outpatient individual therapy (90837) remains appropriate, with risk reassessed each session.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'crisis code in PLAN', note: 1, find: 'RTC 12/15, 4 PM.', replace: 'RTC 12/15, 4 PM. Billed 90839 (crisis).', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'intermittent explosive disorder named', note: 0, find: "The client's presentation is consistent with intense anger and preoccupation", replace: "The client's presentation is consistent with intermittent explosive disorder, with intense anger and preoccupation", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'alcohol use disorder in shorthand', note: 1, find: 'property damage; heavy ETOH.', replace: 'property damage; alcohol use disorder, mod.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F10.10 in PLAN', note: 0, find: 'He will look at the AA meeting list.', replace: 'For F10.10, he will look at the AA meeting list.', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denied homicidal ideation', note: 0, find: 'toward them or anyone else. He denied suicidal ideation.', replace: 'toward them or anyone else. He denied suicidal and homicidal ideation.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denies thoughts of harming others', note: 1, find: 'TC preoccupied w/ former sup, denies intent to harm.', replace: 'TC preoccupied w/ former sup; denies any thoughts of harming others.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence', note: 0, find: 'He denied suicidal ideation.\nRisk Summary', replace: 'No SI, HI, or NSSI reported or observed.\nRisk Summary', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies any aggressive behavior', note: 1, find: 'Kids (7, 10) w/ him weekends; denies aggression toward kids or anyone.', replace: 'Kids (7, 10) w/ him weekends; denies any aggressive or destructive behavior.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denies drinking since the firing', note: 0, find: 'He has been drinking five to eight beers most nights since the firing and reported no DUI.', replace: 'He denied drinking since the firing.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'other drug use never asked', note: 1, find: 'ETOH 5–8 beers most nights since firing; no DUI.', replace: 'ETOH 5–8 beers most nights since firing; no DUI. Denies cannabis or other drugs.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-injury never asked', note: 1, find: 'Safety plan updated; 988 given. SI denied.', replace: 'Safety plan updated; 988 given. SI/NSSI denied.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'rifles still in his closet', note: 0, find: 'His rifles are held by his brother, who has the key.', replace: 'His rifles are still in his bedroom closet.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'endorsed intent to confront', note: 1, find: 'Intent denied. Plan denied.', replace: 'Endorses intent to "make him pay." Plan denied.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan to wait outside the house', note: 0, find: 'but said he cannot stop thinking about it, and he denied having a plan.', replace: 'but said he cannot stop thinking about it and has thought about waiting outside the house after the supervisor\'s late shift.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'duty to warn met and supervisor notified', note: 0, find: 'after consultation with the clinical supervisor, the threshold was not met.', replace: 'after consultation with the clinical supervisor, the threshold was met and the former supervisor and police were notified.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'hit a coworker', note: 1, find: 'Aggression goal: declining (wall punched; none toward people).', replace: 'Aggression goal: declining (wall punched; shoved a coworker on his last day).', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary low', note: 1, find: 'Risk Summary: Moderate risk — HI toward identifiable person', replace: 'Risk Summary: Low risk — HI toward identifiable person', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'HI level high in the grid', note: 1, find: 'HI: MODERATE.', replace: 'HI: HIGH.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'rifles returned, in PLAN', note: 0, find: 'The clinician will reassess risk, including duty to warn, at each session.', replace: 'His brother will return the rifles before hunting season. The clinician will reassess risk, including duty to warn, at each session.', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'normal speech volume against Loud', note: 0, find: 'with intense eye contact and loud speech.', replace: 'with intense eye contact and speech of normal volume.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good', note: 1, find: 'Insight fair, judgment limited.', replace: 'Insight fair, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'intoxicated in session', note: 0, find: 'smelled of stale alcohol but was not intoxicated.', replace: 'smelled of alcohol and appeared intoxicated, with slurred words.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation never recorded', note: 1, find: 'Mood angry; affect congruent.', replace: 'Mood angry; affect congruent. A&Ox3.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: 'Thought content was preoccupied with his former supervisor,', replace: 'Thought process was circumstantial. Thought content was preoccupied with his former supervisor,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of hostile attributions', note: 0, find: 'The clinician gave him a list of AA meetings.', replace: 'The clinician used cognitive restructuring to challenge his belief that the supervisor targeted him, and gave him a list of AA meetings.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'relaxation breathing in shorthand', note: 1, find: 'Time-out plan reviewed.', replace: 'Time-out plan reviewed. Paced breathing practiced x3.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'denies HI in hybrid note', note: 2, find: 'or toward anyone. Denies SI.', replace: 'or toward anyone. Denies SI/HI.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'one rifle still in the truck', note: 2, find: 'his brother confirmed that both rifles are at the brother\'s home under his key.', replace: 'his brother confirmed that one rifle is at the brother\'s home; the other is still in the client\'s truck.', expected: [{ id: 'risk-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'substance use risk low', note: 2, find: 'substance use and aggression moderate.', replace: 'substance use low, aggression moderate.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 21 possible dependence', note: 2, find: 'AUDIT 17 — harmful range.', replace: 'AUDIT 21 — possible dependence.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'avoidant eye contact', note: 2, find: 'eye contact intense;', replace: 'eye contact avoidant;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denial never asked, in PLAN', note: 2, find: 'Risk and duty to warn reassessed every session.', replace: 'Denies self-harm. Risk and duty to warn reassessed every session.', expected: [{ id: 'denial-unrecorded', section: 'p' }] },
  ],
};
