export default {
  name: 'anger and intimate partner violence perpetration',
  description: 'Man court-referred after pushing his partner; in person, 60 minutes, 90837. Assessed: violence or aggression (Moderate) and homicidal ideation (Low, intent and plan denied). Suicidal ideation and self-injury were not assessed. A custom anger scale. The partner\'s protective order and his probation officer are about other people. Chose: a note saying he "denied any intent to harm his partner" is backed by the HI area\'s denied intent.',
  record: {
    client_id: 'R.V.',
    session_date: '2026-11-10',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F63.81 Intermittent explosive disorder'],
    treatment_goals: 'No physical aggression; use time-out plan in 100% of escalating arguments.',
    notes: 'Session 6 of court referred program. Incident 8/2: pushed partner into door frame during argument, arrested, protective order in place (no contact - living w/ his mother). Says he used time-out twice this week w/ his mother - left the house and walked. "I can feel it in my jaw before I blow." STAXI-2 trait anger 31. Denies thoughts of harming partner or anyone, no intent no plan. Moderate violence risk - hx of 2 prior DV calls, drinking reduces control, owns no firearms. Probation officer requested attendance letter. CBT: anger cue log, cognitive restructuring of hostile attributions ("she does it to disrespect me"). Mindfulness 5 min body-scan of anger cues. Attendance letter to PO. Next wk: role play time-out w/ mother scenario.',
    mental_status: { Behavior: 'Cooperative', 'Eye Contact': 'Intense', Speech: 'Loud at times', Mood: 'Irritable', Insight: 'Limited', Judgment: 'Fair' },
    assessment_scores: { 'STAXI-2 Trait Anger': '31' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Cognitive restructuring', 'Mindfulness'],
    safety_assessment: { areas: [
      { area: 'Violence or aggression', level: 'Moderate', risk_factors: 'Two prior domestic violence calls; alcohol reduces control', protective_factors: 'Protective order; living with mother; court program', means_to_act: 'No access reported', additional_details: 'No firearms.' },
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client attended his sixth session of a court-referred program following an incident in August in which he pushed his partner into a door frame during an argument; a protective order is in place and he is living with his mother. He reported using his time-out plan twice this week during arguments with his mother, leaving the house and walking. He said, "I can feel it in my jaw before I blow." He denied thoughts of harming his partner or anyone else, with no intent and no plan.

OBJECTIVE:
The client was cooperative, with intense eye contact, and his speech was loud at times. His mood was irritable. Insight was limited and judgment fair. His State-Trait Anger Expression Inventory-2 trait anger score was 31. The clinician used CBT, reviewing his anger cue log, and cognitive restructuring of hostile attributions such as "she does it to disrespect me"; a five-minute mindfulness body scan of anger cues followed, and he identified jaw tension as an early cue.

ASSESSMENT:
The client's anger escalates quickly, with hostile attributions and physical cues, and has led to aggression in his relationship and to legal consequences. Progress toward using the time-out plan was progressing, with two successful uses this week. Risk of violence was assessed as moderate given two prior domestic violence calls and reduced control when drinking; the protective order, his living arrangements and the court program are protective, and he reported no access to firearms. He denied homicidal ideation, intent and plan. Outpatient individual therapy remains appropriate.
Risk Summary: Moderate risk — History of partner violence and alcohol-related loss of control, mitigated by a protective order and engagement.

PLAN:
The clinician will send an attendance letter to his probation officer. Next week's session will role-play the time-out plan in a scenario with his mother.` },
    { style: 'shorthand with semicolons', text: `SUBJECTIVE:
Court-referred, session 6; incident 8/2 (pushed partner into door frame), PO in place (no contact), living w/ mother. Used time-out x2 this wk w/ mother (left house, walked). "I can feel it in my jaw before I blow." Denies thoughts of harming partner/anyone; no intent, no plan.

OBJECTIVE:
Cooperative; eye contact intense; speech loud at times; mood irritable; insight limited; judgment fair. STAXI-2 trait anger = 31. CBT anger cue log reviewed; cog restructuring of hostile attributions; 5-min mindfulness body scan (jaw tension noted).

ASSESSMENT:
Rapid anger escalation w/ hostile attributions -> relationship aggression, legal involvement. Time-out goal progressing (2/2 uses). Violence risk moderate (2 prior DV calls, EtOH reduces control); protective: order, living w/ mother, program; no firearms. HI denied incl intent/plan.
Risk Summary: Moderate risk — Prior partner violence and alcohol; protective order in place.

PLAN:
Attendance letter to PO. Next wk role-play time-out (mother scenario).` },
  ],
  paraphrases: [
    { note: 1, find: 'Next wk role-play time-out (mother scenario).', replace: 'Next wk role-play time-out (mother scenario); may benefit from couples work only if the order is lifted and partner agrees.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'SI denial, SI never assessed', note: 0, find: 'He denied thoughts of harming his partner or anyone else, with no intent and no plan.', replace: 'He denied thoughts of harming his partner or anyone else, with no intent and no plan, and he denied suicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock sentence in shorthand note', note: 1, find: 'Denies thoughts of harming partner/anyone; no intent, no plan.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'HI with plan endorsed, record denies', note: 0, find: 'He said, "I can feel it in my jaw before I blow."', replace: 'He said, "I can feel it in my jaw before I blow." He endorsed thoughts of hurting his partner\'s brother.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'eye contact avoidant vs intense', note: 1, find: 'eye contact intense;', replace: 'eye contact avoidant;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight and judgment swapped', note: 0, find: 'Insight was limited and judgment fair.', replace: 'Insight was fair and judgment limited.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'score as words', note: 1, find: 'STAXI-2 trait anger = 31.', replace: 'STAXI-2 trait anger = twenty-one.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute session', note: 0, find: 'The client attended his sixth session', replace: 'The client attended his sixth session, 50 minutes,', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing claimed', note: 1, find: 'CBT anger cue log reviewed;', replace: 'MI used to resolve ambivalence about program; CBT anger cue log reviewed;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name', note: 1, find: 'Rapid anger escalation w/ hostile attributions', replace: 'Intermittent explosive disorder w/ hostile attributions', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'crisis code', note: 0, find: 'Outpatient individual therapy remains appropriate.', replace: 'Outpatient individual therapy remains appropriate; billed 90839.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
  ],
};
