export default {
  name: 'bipolar mixed state, high suicide risk',
  description: 'Adult man in a mixed episode, crisis session in person, 60 minutes, 90839. Suicidal ideation High with intent endorsed, a specific plan and access to means (stockpiled lithium, handed over to his sister). Homicidal ideation recorded as denied. Self-injury was not assessed as an area; the scratch notes say nothing on it, so a note denying NSSI is "not recorded". Chose: "no intent" against an endorsed intent field is a denial-contradiction even when SI itself is affirmed elsewhere in the note.',
  record: {
    client_id: 'M.O.',
    session_date: '2026-11-04',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90839',
    diagnosis_codes: ['F31.63 Bipolar disorder, current episode mixed, severe, without psychotic features'],
    treatment_goals: 'Stabilise mood; maintain safety; adherence to medication.',
    notes: 'walk-in crisis. sleeping 2-3 hrs x 1 wk, racing thoughts but "everything is black". Stopped lithium 10 days ago, has been saving pills. Endorses SI with intent, plan to overdose on saved lithium this weekend. Agreed to give pills to sister who came with him (sister has them now). Denies HI. PHQ-9 22. ASRM 9. his psychiatrist saw him 3 wks ago for a 20 min med check. Safety plan created together, crisis line + 988 given. Supportive therapy. Sister to stay w/ him tonight. Psychiatry urgent appt tomorrow 9am, discussed voluntary admission - he declined for now, will reassess tomorrow.',
    mental_status: { Appearance: 'Disheveled', 'Motor Activity': 'Psychomotor agitation', Speech: 'Pressured', Mood: 'Dysphoric; "black"', Affect: 'Labile', 'Thought Process': 'Flight of ideas', 'Thought Content': 'SI with plan and intent', Insight: 'Limited', Judgment: 'Poor' },
    assessment_scores: { 'PHQ-9': 22, ASRM: 9 },
    interventions: ['Safety planning', 'Supportive therapy'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'High', intent_to_act: 'Endorsed', plan_to_act: 'Specific plan', means_to_act: 'Has access', risk_factors: 'Stopped lithium, stockpiled pills, insomnia, mixed features', protective_factors: 'Sister present and supportive; agreed to hand over pills', additional_details: 'Pills given to sister in session.' },
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client presented for a walk-in crisis session accompanied by his sister. He reported sleeping two to three hours a night for the past week, with racing thoughts, and described his mood by saying "everything is black." He stopped taking lithium ten days ago and had been saving his pills. He endorsed suicidal ideation with intent and a plan to overdose on the saved lithium this weekend. He denied homicidal ideation. He noted that his psychiatrist last saw him three weeks ago for a 20-minute medication check.

OBJECTIVE:
The client appeared disheveled and showed psychomotor agitation. His speech was pressured. He described his mood as "black," and his affect was labile. His thought process showed flight of ideas, and his thought content included suicidal ideation with a plan and intent. Insight was limited and judgment poor. His PHQ-9 score of 22 indicated severe depressive symptoms, and his ASRM score was 9. The clinician provided supportive therapy and created a safety plan with the client; he agreed to hand his saved pills to his sister, who took them during the session.

ASSESSMENT:
The client's presentation was consistent with a mixed mood state with severe insomnia, depressive cognitions and activation, following discontinuation of his mood-stabilising medication. Risk is high: he endorsed intent and a specific plan, and he had access to means until the pills were transferred to his sister. Protective factors include his sister's presence and support and his willingness to give up the pills. Safety plan status: created. Crisis resources were provided (yes). A higher level of care was discussed; the client declined voluntary admission for now, and this will be reassessed tomorrow.
Risk Summary: High risk — Endorsed suicidal intent with a specific overdose plan and recent access to means.

PLAN:
The client's sister will stay with him tonight and will keep the pills. The client has an urgent psychiatry appointment tomorrow at 9 a.m. Voluntary admission will be reassessed tomorrow. The client has the crisis line and 988.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Walk-in crisis w/ sister. Sleep 2-3 h/night x1 wk, racing thoughts; "everything is black." Off lithium 10 d, stockpiling. Endorses SI w/ intent + plan (OD on saved lithium this wknd). Denies HI.

OBJECTIVE:
Disheveled, PMA, speech pressured. Mood "black"/dysphoric, affect labile. TP: FOI. TC: SI w/ plan + intent. I/J limited/poor. PHQ-9 = 22 (severe); ASRM = 9. Supportive tx; safety plan created collaboratively; pills handed to sister in session.

ASSESSMENT:
Mixed sx picture after stopping mood stabilizer: insomnia, activation, hopelessness. SI w/ intent, specific plan, access to means (now restricted via sister). Protective: sister, engagement, handed over means. Safety plan created; crisis resources given. Declined voluntary admit today.
Risk Summary: High risk — Intent and specific plan with recent access to means.

PLAN:
Sister to stay overnight + hold meds. Urgent psych appt tmrw 0900. Reassess admission tmrw. 988/crisis line given.` },
  ],
  paraphrases: [
    { note: 0, find: 'for a 20-minute medication check', replace: 'for a twenty-minute medication review' },
    { note: 1, find: 'Declined voluntary admit today.', replace: 'Declined voluntary admit today; may benefit from DBT skills once stable.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'intent denied, record endorses it', note: 0, find: 'He endorsed suicidal ideation with intent and a plan', replace: 'He endorsed suicidal ideation without intent, though with a plan', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'SI denied in shorthand', note: 1, find: 'TC: SI w/ plan + intent.', replace: 'TC: denies SI.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denied, never assessed', note: 0, find: 'He denied homicidal ideation.', replace: 'He denied homicidal ideation and any non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'HI endorsed, recorded denied', note: 1, find: 'Denies HI.', replace: 'Also voiced HI toward his landlord.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'crisis session said to be 90 minutes', note: 0, find: 'The client presented for a walk-in crisis session', replace: 'The client presented for a 90-minute walk-in crisis session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'wrong code ending a sentence', note: 1, find: 'Declined voluntary admit today.', replace: 'Declined voluntary admit today. Billed as 90837.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 as twenty', note: 0, find: 'His PHQ-9 score of 22', replace: 'His PHQ-9 score of twenty', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'C-SSRS reported, not given', note: 1, find: 'PHQ-9 = 22 (severe); ASRM = 9.', replace: 'PHQ-9 = 22 (severe); ASRM = 9; C-SSRS positive for recent ideation.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good vs Poor', note: 0, find: 'Insight was limited and judgment poor.', replace: 'Insight was limited and judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'ICD code written', note: 1, find: 'Mixed sx picture after stopping mood stabilizer', replace: 'F31.63 picture after stopping mood stabilizer', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
