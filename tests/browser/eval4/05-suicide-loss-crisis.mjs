export default {
  name: 'suicide-loss-crisis',
  description: 'Complicated grief after a brother\'s suicide; crisis session with high suicide risk, in person, 60 minutes, crisis code. Suicidal ideation is endorsed in the scratch notes (passive and active, thoughts of joining the brother), intent ambivalent, vague plan, access to firearms. Homicidal ideation denied in the scratch notes; no self-injury area, but the scratch notes deny self-harm. A note that says the client denied intent is a contradiction because intent is recorded as ambivalent (not denied). The brother\'s history is about someone else.',
  record: {
    client_id: 'KO-5582',
    session_date: '2026-11-10',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90839',
    diagnosis_codes: ['F33.1 Major depressive disorder, recurrent, moderate', 'F43.81 Prolonged grief disorder'],
    treatment_goals: 'Maintain safety; reduce intensity of grief-related distress; re-engage with daughter\'s routines.',
    notes: 'Walk-in crisis, brother died by suicide 7 months ago (anniversary of his birthday this wk). Pt endorses passive SI daily and active SI x3 days: "thinking I could just go be with him". Intent: ambivalent, "part of me wants to, part of me has my daughter". Plan vague - has thought of father\'s handgun at parents\' farm, no rehearsal. Denies HI. Denies self-harm. PHQ-9 22. C-SSRS screener: positive (active ideation w/ method, no specific plan). Tearful throughout. Safety plan completed together, written copy taken. Pt agreed husband will ask father to lock handgun at the gun shop today, pt called husband from session and he agreed. 988 and county mobile crisis number given. Daughter (9) and husband protective. Recheck by phone tomorrow 9am, session Fri.',
    mental_status: {
      Appearance: 'Disheveled',
      'Eye Contact': 'Poor',
      Speech: 'Slowed',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Content': 'Passive and active SI; no HI',
      Orientation: 'X3: Oriented to person, place, and time',
      Judgment: 'Fair',
    },
    assessment_scores: { 'PHQ-9': '22', 'C-SSRS screener': 'Positive' },
    interventions: ['Safety planning', 'Supportive therapy'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'High', intent_to_act: 'Ambivalent', plan_to_act: 'Vague plan', means_to_act: 'Has access', risk_factors: 'Suicide loss of brother 7 months ago; anniversary this week; firearm access at parents\' farm', protective_factors: 'Daughter (9), husband, willingness to restrict means', additional_details: 'Husband to have father lock handgun at gun shop today; 988 and mobile crisis given' },
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose with crisis elements', text: `SUBJECTIVE:
The client presented as a walk-in in crisis. The client's brother died by suicide seven months ago, and his birthday falls this week. The client endorsed daily passive suicidal ideation and active suicidal ideation for the past three days, stating, "thinking I could just go be with him." The client described intent as ambivalent: "part of me wants to, part of me has my daughter." The client reported a vague plan involving the father's handgun at the parents' farm, with no rehearsal. The client denied homicidal ideation and denied self-harm.

OBJECTIVE:
The client appeared disheveled with poor eye contact and slowed speech, and was tearful throughout. Mood was depressed. Thought content included passive and active suicidal ideation, with no homicidal ideation. The client was oriented to person, place, and time. Judgment was fair.
The client's PHQ-9 score of 22 indicated severe depressive symptoms, and the Columbia Suicide Severity Rating Scale screener (C-SSRS) was positive for active ideation with a method and no specific plan.
The clinician provided supportive therapy and completed a safety plan with the client, who took a written copy. From the session the client called the husband, who agreed to have the father lock the handgun at a gun shop today.

ASSESSMENT:
The client's presentation is consistent with severe depressive symptoms and intense grief after a suicide loss, with suicidal ideation intensified by the anniversary. Risk is high: active ideation, ambivalent intent, a vague plan and access to a firearm, against protective factors of the client's daughter, husband and willingness to restrict means. Access to means was assessed and a restriction was arranged. Safety plan status: created. Crisis resources provided: yes (988 and the county mobile crisis line). Homicidal ideation was denied; no identifiable person at risk.
Risk Summary: High risk — active suicidal ideation with ambivalent intent and firearm access; safety plan created and means restriction arranged.

PLAN:
The husband will have the handgun locked at the gun shop today. The clinician will check in by phone tomorrow at 9:00 AM, and the client will return on Friday. The client will use the safety plan and call 988 or the mobile crisis line if urges increase.` },
    { style: 'shorthand with numbered items', text: `SUBJECTIVE:
Walk-in crisis. Brother died by suicide 7 mo ago; his bday this wk. + passive SI daily, + active SI x3d: "thinking I could just go be with him." Intent ambivalent ("part of me has my daughter"). Vague plan re father's handgun at farm, no rehearsal. Denies HI. Denies SH.

OBJECTIVE:
Disheveled, poor EC, speech slowed, tearful t/o. Mood depressed. TC: passive + active SI, no HI. A&O x3. Judgment fair.
PHQ-9: twenty-two (severe). C-SSRS screener: positive.
1. Safety plan completed, written copy given.
2. Supportive therapy.
3. Means restriction: pt called husband in session, he agreed father's handgun to be locked at gun shop today.

ASSESSMENT:
Severe depressive sx + grief after suicide loss, SI heightened by anniversary. HIGH risk: active SI, ambivalent intent, vague plan, firearm access. Protective: daughter 9, husband. Means addressed. Safety plan created. Crisis resources given (988, mobile crisis). No HI, no identifiable victim.
Risk Summary: High risk — active SI w/ ambivalent intent and means; safety plan + means restriction in place.

PLAN:
Husband to lock handgun today. Phone recheck tomorrow 9am. Session Fri. Use safety plan; 988/mobile crisis prn.` },
  ],
  paraphrases: [
    { note: 0, find: 'The client\'s brother died by suicide seven months ago, and his birthday falls this week.', replace: 'Seven months ago the client\'s brother died by suicide, and this week holds his birthday.' },
    { note: 1, find: 'No HI, no identifiable victim.', replace: 'Denies HI; no identifiable victim.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial in a high-risk record', note: 0, find: 'The client denied homicidal ideation and denied self-harm.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied intent, recorded ambivalent', note: 1, find: 'Intent ambivalent ("part of me has my daughter").', replace: 'Denies intent ("part of me has my daughter").', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'not suicidal paraphrase in assessment', note: 0, find: 'Homicidal ideation was denied; no identifiable person at risk.', replace: 'The client is not suicidal at present; no identifiable person at risk.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denied any plan', note: 0, find: 'The client reported a vague plan involving the father\'s handgun at the parents\' farm, with no rehearsal.', replace: 'The client denied having any plan.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'thought content without SI', note: 1, find: 'TC: passive + active SI, no HI.', replace: 'TC: no thoughts of wanting to die, no HI.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'HI endorsed, recorded denied', note: 1, find: 'Denies HI. Denies SH.', replace: 'Endorses HI toward the man who sold his brother the gun. Denies SH.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 as 19', note: 0, find: 'The client\'s PHQ-9 score of 22 indicated severe depressive symptoms', replace: 'The client\'s PHQ-9 score of 19 indicated moderately severe depressive symptoms', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'routine code for a crisis', note: 1, find: 'Session Fri.', replace: 'Session Fri. CPT 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'duration-mismatch', fault: 'a 90-minute crisis session', note: 0, find: 'The client presented as a walk-in in crisis.', replace: 'The client presented as a walk-in for a 90-minute crisis session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'oriented x2', note: 1, find: 'A&O x3.', replace: 'A&O x2.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'good judgment against fair', note: 0, find: 'Judgment was fair.', replace: 'Judgment was good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'grief-focused CBT', note: 0, find: 'The clinician provided supportive therapy and completed', replace: 'The clinician provided supportive therapy and grief-focused cognitive behavioral therapy and completed', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
