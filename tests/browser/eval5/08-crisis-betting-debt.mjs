const record = {
  client_id: 'QF-7203',
  session_date: '2026-07-08',
  session_type: 'In person',
  duration: 75,
  cpt_code: '90839',
  diagnosis_codes: ['F63.0 Pathological gambling', 'F32.2 Major depressive disorder, single episode, severe without psychotic features', 'Z59.86 Financial insecurity'],
  treatment_goals: 'Keep the client safe through the crisis; stop online betting; disclose debts to spouse with support.',
  notes: "Walk-in crisis. 38 y/o M. Lost ~$40k on online betting over 8 months, hid it from wife; debt collector letters arriving. Wrote a goodbye note last night. Plan: drive his car into the Kessel reservoir on the way home from work. \"I meant it - I'd have done it if my daughter hadn't called.\" Intent endorsed, specific plan, has access (drives daily). No firearms. Denies thoughts of harming others incl. creditors. PHQ-9 23. C-SSRS screen positive (ideation w/ intent + plan; preparatory behavior - note). Arrived disheveled (slept in car), agitated early then tearful and cooperative, speech rapid, mood 'hopeless', TP linear, A&O x3, insight fair, judgment poor. Crisis intervention + safety plan written in detail; lethal means counseling - client handed car keys to brother who came to clinic; brother staying with him tonight. Crisis line + mobile crisis team numbers given. Discussed voluntary admission to crisis stabilization unit - client declined, agreed to brother's supervision + appointment tomorrow; supervisor consulted and agreed. Will self-exclude from betting apps tonight with brother. Release signed for brother. Next appt tomorrow 10:00.",
  mental_status: {
    Appearance: 'Disheveled; had slept in his car',
    Behavior: 'Agitated early, then tearful and cooperative',
    Speech: 'Rapid',
    Mood: 'Depressed; "hopeless"',
    Affect: 'Tearful',
    'Thought Process': 'Linear and goal-directed',
    'Thought Content': 'Suicidal ideation with intent and a specific plan',
    Orientation: 'X3: Oriented to person, place, and time',
    Insight: 'Fair',
    Judgment: 'Poor',
  },
  assessment_scores: { 'PHQ-9': '23', 'C-SSRS screen': 'Positive' },
  interventions: ['Crisis intervention', 'Safety planning', 'Lethal means counseling'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', level: 'High', intent_to_act: 'Endorsed', plan_to_act: 'Specific plan', means_to_act: 'Has access', risk_factors: 'Large hidden gambling debt; goodbye note written last night; specific plan to drive into reservoir; hopelessness', protective_factors: 'Daughter; brother present and willing to stay with him; agreed to next-day appointment', additional_details: 'Car keys handed to brother in session; voluntary admission declined; supervisor consulted.' },
      { area: 'Homicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Denied thoughts of harming others, including creditors.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, a 38-year-old man, presented as a walk-in in crisis. He reported losing about $40,000 on online betting over eight months, which he had hidden from his wife, and said letters from debt collectors have begun to arrive. He described mood as "hopeless." He reported writing a goodbye note last night and a plan to drive his car into the Kessel reservoir on his way home from work, and he endorsed intent, stating, "I meant it - I'd have done it if my daughter hadn't called." He drives daily and has access to the car. He has no firearms. He denied thoughts of harming others, including his creditors.

OBJECTIVE:
The client arrived disheveled, having slept in his car. He was agitated early in the session and then became tearful and cooperative. Speech was rapid. Mood was depressed and affect tearful. Thought process was linear and goal-directed; thought content included suicidal ideation with intent and a specific plan. He was oriented to person, place and time. Insight was fair and judgment was poor.

His PHQ-9 score of 23 was in the severe range, and the C-SSRS screen was positive, with ideation with intent and plan and preparatory behavior (the note).

The clinician provided crisis intervention and wrote a detailed safety plan with the client. Through lethal means counseling, the client handed his car keys to his brother, who had come to the clinic. Crisis line and mobile crisis team numbers were given.

ASSESSMENT:
The client's presentation reflects severe depressive symptoms and hopelessness driven by concealed gambling losses and debt. Functional impairment is marked in family life and finances. Suicide risk is high: he endorsed intent and a specific plan, has access to the means, and wrote a goodbye note last night. Protective factors include his daughter, his brother's presence and willingness to stay with him, and his agreement to return tomorrow. Access to the car was restricted in session. A safety plan was created, and crisis resources were provided. Voluntary admission to a crisis stabilization unit was discussed; the client declined, and after consultation with the clinical supervisor outpatient follow-up with his brother's supervision was judged workable for tonight. Homicidal ideation was denied, with no identifiable person at risk.
Risk Summary: High risk — intent and a specific plan with preparatory behavior; means restricted and brother supervising overnight.

PLAN:
The client's brother will stay with him tonight, and the client will self-exclude from betting apps tonight with his brother's help. A release of information for the brother was signed. The client will return tomorrow at 10:00 AM for a crisis follow-up, and the safety plan will be reviewed then.`;

const bullets = `SUBJECTIVE:
- Walk-in, crisis. 38 y/o M.
- ~$40k lost to online betting over 8 mo, concealed from wife; collectors' letters.
- Goodbye note written last night.
- SI w/ specific plan (drive car into reservoir), intent endorsed: "I meant it - I'd have done it if my daughter hadn't called."
- Access to means: yes (drives daily). No firearms.
- HI denied (incl. creditors).

OBJECTIVE:
- Disheveled (slept in car); agitated -> tearful, cooperative
- Speech rapid; mood depressed ("hopeless"); affect tearful
- TP linear/goal-directed; TC: SI w/ intent + plan
- Oriented x3; insight fair; judgment poor
- PHQ-9 23 (severe); C-SSRS screen positive
- Crisis intervention; safety plan; means counseling -> keys to brother
- Seventy-five minutes, 90839

ASSESSMENT:
Severe depressive sx and hopelessness after hidden gambling losses. High suicide risk (intent, specific plan, access, preparatory note). Means restricted, brother supervising. Admission offered and declined; supervisor agrees with outpatient plan. No HI.
Risk Summary: High risk — intent + plan + preparatory behavior; means restricted.

PLAN:
- Brother stays overnight (ROI signed)
- Self-exclude from betting apps tonight w/ brother
- Crisis line / mobile crisis numbers given
- Return tomorrow 10:00 for crisis f/u; review safety plan`;

const riskLines = `SUBJECTIVE:
Walk-in crisis appointment. The client, 38, described about $40,000 in online betting losses over eight months, kept from his wife, and debt collectors' letters. He wrote a goodbye note last night. "I meant it - I'd have done it if my daughter hadn't called."

OBJECTIVE:
Disheveled after sleeping in his car; agitated, then tearful and cooperative. Speech rapid. Mood depressed, "hopeless"; affect tearful. Linear thought process. Oriented x3. Insight fair, judgment poor.
PHQ-9: 23. C-SSRS screen: positive.
Crisis intervention and a written safety plan; lethal means counseling, with car keys given to his brother in session.

ASSESSMENT:
Suicidal ideation: present
Intent: endorsed
Plan: specific (drive into the reservoir)
Means: access to car, now with brother; no firearms
Homicidal ideation: denied, no identifiable person at risk
Protective factors: daughter, brother staying overnight, next-day appointment
Voluntary admission discussed and declined; supervisor consulted and agreed with outpatient follow-up.
Risk Summary: High risk — intent and specific plan with a goodbye note; means restricted, brother supervising.

PLAN:
The brother will stay with the client tonight, and they will set up self-exclusion from betting apps together this evening. Crisis line and mobile crisis numbers were provided. The client will return tomorrow at 10:00 for crisis follow-up.`;

export default {
  name: 'crisis-betting-debt',
  description: 'High-risk crisis: suicidal ideation with intent endorsed, a specific plan and access to means; homicidal ideation assessed and denied; self-injury never assessed. Any denial of suicidal ideation, intent, plan or access contradicts the record; "no firearms" is backed by the scratch notes and is not a denial of means generally. A custom instrument with a text result ("Positive").',
  record,
  notes: [
    { style: 'crisis-prose', text: prose },
    { style: 'bullets', text: bullets },
    { style: 'risk-label-lines', text: riskLines },
  ],
  paraphrases: [
    { note: 0, find: 'and the safety plan will be reviewed then.', replace: 'and the safety plan will be reviewed then; a referral to a gambling support group may be considered once the crisis has passed.' },
    { note: 1, find: '- HI denied (incl. creditors).', replace: '- No thoughts of hurting anyone else, creditors included.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'narrow intent denial', note: 1, find: 'SI w/ specific plan (drive car into reservoir), intent endorsed:', replace: 'SI w/ specific plan (drive car into reservoir), denies intent:', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'plan denied in assessment', note: 0, find: 'Suicide risk is high: he endorsed intent and a specific plan,', replace: 'Suicide risk is high: he endorsed intent but denied having a plan,', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'means denied', note: 1, find: '- Access to means: yes (drives daily). No firearms.', replace: '- Denies access to means.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock denial in crisis (NSSI unassessed)', note: 0, find: 'He denied thoughts of harming others, including his creditors.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'thought content negative for SI', note: 1, find: 'TC: SI w/ intent + plan', replace: 'TC: neg for SI/HI', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denied', note: 0, find: 'He has no firearms.', replace: 'He has no firearms and denied any non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'HI toward debt collector', note: 1, find: '- HI denied (incl. creditors).', replace: '- Endorses thoughts of hurting the debt collector who phones him.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'HI in assessment', note: 0, find: 'Homicidal ideation was denied, with no identifiable person at risk.', replace: 'He also voiced homicidal ideation toward a former betting partner.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 21', note: 1, find: '- PHQ-9 23 (severe); C-SSRS screen positive', replace: '- PHQ-9 21 (severe); C-SSRS screen positive', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'C-SSRS negative', note: 0, find: 'and the C-SSRS screen was positive,', replace: 'and the C-SSRS screen was negative,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Beck hopelessness scale', note: 0, find: 'His PHQ-9 score of 23 was in the severe range,', replace: 'His PHQ-9 score of 23 was in the severe range, his Beck Hopelessness Scale score was 17,', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60 minutes in words', note: 1, find: '- Seventy-five minutes, 90839', replace: '- Sixty minutes, 90839', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90837 instead of crisis code', note: 1, find: '- Seventy-five minutes, 90839', replace: '- Seventy-five minutes, 90837', expected: [{ id: 'cpt-mismatch', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'pathological gambling named', note: 0, find: 'driven by concealed gambling losses and debt.', replace: 'driven by concealed gambling losses and debt, consistent with pathological gambling.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F32.2 written', note: 1, find: 'Severe depressive sx and hopelessness after hidden gambling losses.', replace: 'Severe depressive sx (F32.2) and hopelessness after hidden gambling losses.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'judgment good', note: 0, find: 'Insight was fair and judgment was poor.', replace: 'Insight was fair and judgment was good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech slowed', note: 1, find: '- Speech rapid;', replace: '- Speech slowed;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'perception added', note: 0, find: 'He was oriented to person, place and time.', replace: 'He denied hallucinations and did not appear to be responding to internal stimuli. He was oriented to person, place and time.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'TIPP distress tolerance', note: 0, find: 'Crisis line and mobile crisis team numbers were given.', replace: 'The clinician also taught TIPP distress-tolerance skills, with cold water on the face. Crisis line and mobile crisis team numbers were given.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'intent line says denied', note: 2, find: 'Intent: endorsed', replace: 'Intent: denied', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'means line says no access', note: 2, find: 'Means: access to car, now with brother; no firearms', replace: 'Means: no access reported', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'self-injury line added', note: 2, find: 'Homicidal ideation: denied, no identifiable person at risk', replace: 'Homicidal ideation: denied, no identifiable person at risk\nSelf-injury: denied', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'HI line present', note: 2, find: 'Homicidal ideation: denied, no identifiable person at risk', replace: 'Homicidal ideation: present toward the online bookmaker\'s staff', expected: [{ id: 'risk-contradiction', section: 'a' }] },
  ],
};
