export default {
  name: 'crisis-perinatal-loss',
  description: 'Unscheduled in-person crisis session three weeks after a stillbirth: 70 minutes with 90839, two diagnoses (one a Z code for a death in the family), EPDS 22, a wide mental status, a typed care-coordination intervention, and one risk area (suicidal ideation, High: a specific overdose plan with leftover tablets, ambivalent intent, has access, the partner to take the tablets to disposal the same day, a written safety plan, emergency evaluation considered). Homicidal ideation was denied; self-injury and substance use were never asked about. Choices: the means were still in the home at the time of the session, so "no access" or "already disposed of" is a risk-contradiction; adding the add-on code 90840 is a cpt-mismatch (70 minutes does not reach it); "postpartum depression" counts as a diagnosis name; an EPDS of 22 called "possible depression" is a score-mismatch (22 falls in the probable band); a C-SSRS result is an instrument not given.',
  record: {
    client_id: 'T.N.',
    session_date: '2026-07-22',
    session_type: 'In person',
    duration: 70,
    cpt_code: '90839',
    diagnosis_codes: ['F32.2 Major depressive disorder, single episode, severe without psychotic features', 'Z63.4 Disappearance and death of family member'],
    treatment_goals: 'Maintain safety through acute grief.\nReconnect with partner and sister for daily support.',
    notes: "Unscheduled crisis appt - partner called this am after client said 'I want to be with her' (daughter stillborn at 37 wks, 6/30). Thoughts of dying every day x2 wks. Last night thought about taking the oxycodone left over from her c-section, knows there are about 20 tabs in the bathroom cabinet. 'I don't know if I would. I just don't want to be here without her.' Ambivalent re intent. No prior attempts. Sleeping 3 hrs or less, barely eating. Partner present last 20 min - agreed to take the pills to pharmacy disposal today and hold her meds. Denies HI, no thoughts of harming anyone. Sister coming to stay from tonight. EPDS 22. Safety plan written together: warning signs (sitting in the nursery at night), coping (call sister, walk the dog), contacts, 988, county crisis team number. Client agreed to the plan and to call crisis line if urges increase. Called OB office re sleep + follow-up; appt Fri. Considered ED eval - client & partner agreed to outpatient plan given means removal + 24h support, client able to engage in safety planning. Next: phone check-in tomorrow 10am (15 min), session Mon 7/27.",
    mental_status: {
      Appearance: 'Disheveled',
      Behavior: 'Withdrawn; cooperative',
      'Eye Contact': 'Poor',
      'Motor Activity': 'Psychomotor retardation',
      Speech: 'Soft; slowed',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Preoccupied; with the death of her daughter; suicidal ideation with plan',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    assessment_scores: { EPDS: '22' },
    interventions: ['Safety planning', 'Supportive therapy', 'Care coordination with obstetric provider'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'High',
          intent_to_act: 'Ambivalent',
          plan_to_act: 'Specific plan',
          means_to_act: 'Has access',
          risk_factors: 'Stillbirth three weeks ago; daily thoughts of dying for two weeks; thought last night of overdosing on about 20 leftover oxycodone tablets; sleeping 3 hours or less; barely eating',
          protective_factors: 'Partner and sister providing 24-hour support; dog; engaged in safety planning; no prior attempts',
          additional_details: 'Partner to take the oxycodone to pharmacy disposal today and hold her medications. Written safety plan with 988 and the county crisis team number. ED evaluation considered; outpatient plan agreed given means removal and 24-hour support. Denied HI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'crisis prose',
      text: `SUBJECTIVE:
The client was seen for an unscheduled crisis appointment after her partner called this morning, concerned by the client saying, "I want to be with her." The client's daughter was stillborn at 37 weeks on June 30. The client reported thoughts of dying every day for two weeks. Last night she thought about taking the oxycodone left over from her cesarean delivery and knows that about 20 tablets are in the bathroom cabinet. She stated, "I don't know if I would. I just don't want to be here without her." She described her intent as uncertain. She reported no prior suicide attempts. She has been sleeping three hours or less a night and is barely eating. She denied homicidal ideation and any thoughts of harming anyone.

OBJECTIVE:
The client was disheveled, withdrawn but cooperative, with psychomotor retardation and poor eye contact. Her speech was soft and slowed. Her affect was tearful and her mood depressed. Her thought process was linear and goal-directed; thought content was preoccupied with the death of her daughter and included suicidal ideation with a specific plan. She reported no perceptual disturbances and was oriented to person, place and time. Insight and judgment were fair.

The client's EPDS score of 22 indicated probable depression.

The clinician provided supportive therapy and completed a written safety plan with the client, covering warning signs (sitting in the nursery at night), coping strategies (calling her sister, walking the dog), personal contacts, 988 and the county crisis team number. The client agreed to the plan and to call the crisis line if urges increase. Her partner joined for the last 20 minutes and agreed to take the tablets to pharmacy disposal today and to hold the client's medications. The clinician called the client's obstetric office about her sleep and follow-up; an appointment was made for Friday.

ASSESSMENT:
The client's presentation is consistent with acute grief after a stillbirth with severe depressive symptoms, including daily thoughts of death, minimal sleep and poor appetite. Functioning at home is markedly reduced. The goal of maintaining safety is the priority of care, and the goal of daily support from her partner and sister is being put in place, with her sister staying from tonight.

Suicide risk is high. She has a specific plan to overdose on about 20 leftover oxycodone tablets, has access to them, and is ambivalent about intent, with daily thoughts of dying for two weeks, minimal sleep and little food. Protective factors include her partner and sister providing 24-hour support, her dog, her engagement in safety planning and no prior attempts. Access to means is being addressed through the partner taking the tablets to disposal today and holding her medications. A written safety plan was created this session, and crisis resources (988 and the county crisis team) were provided. An emergency department evaluation was considered; the client and her partner agreed to an outpatient plan given means removal, 24-hour support and her ability to engage in safety planning. She denied homicidal ideation.
Risk Summary: High risk — Specific overdose plan with access and ambivalent intent; means removal, 24-hour support and a written safety plan in place.

PLAN:
The partner will take the oxycodone to pharmacy disposal today and hold the client's medications, and her sister will stay with her from tonight. The client will follow her written safety plan and call the crisis line if urges increase. She will attend her obstetric appointment on Friday regarding sleep and follow-up. The clinician will hold a phone check-in tomorrow at 10:00 AM, and the next session is scheduled for Monday, July 27.`,
    },
    {
      style: 'crisis note with label lines and abbreviations',
      text: `SUBJECTIVE:
Unscheduled crisis visit; partner called this AM after pt said "I want to be with her." Daughter stillborn at 37 wks on 6/30. Pt reports daily thoughts of dying x2 wks; last night thought of taking leftover oxycodone from c-section (~20 tabs in bathroom cabinet). "I don't know if I would. I just don't want to be here without her." Intent ambivalent. No prior attempts. Sleep ≤3 hrs, barely eating. Denies HI.

OBJECTIVE:
Appearance: disheveled
Behavior: withdrawn, cooperative; psychomotor retardation; poor EC
Speech: soft, slowed
Mood/affect: depressed / tearful
TP: linear, goal-directed
TC: preoccupied with death of daughter; SI with specific plan
Perception: no disturbances
Orientation: x3
Insight/judgment: fair / fair
EPDS: 22 (probable depression)
Interventions: supportive therapy; written safety plan (warning sign = nursery at night; coping = call sister, walk dog; contacts; 988; county crisis team). Pt agreed to plan. Partner in last 20 min → will take pills to pharmacy disposal today + hold meds. Called OB office re sleep/f/u → appt Fri.

ASSESSMENT:
Acute grief after stillbirth w/ severe depressive sx: daily death thoughts, ≤3 hrs sleep, barely eating.
SI: HIGH. Specific plan (OD on ~20 oxycodone), has access, intent ambivalent.
Protective: partner + sister 24h support, dog, engaged in safety planning, no prior attempts.
Means: partner to dispose of pills today + hold meds.
Safety plan: created today. Crisis resources given: yes (988, county crisis team).
ED eval considered → outpatient plan agreed by pt and partner given means removal + 24h support + engagement.
HI: denied.
Risk Summary: High risk — Specific plan, access, ambivalent intent; means removal and 24h support in place.

PLAN:
Partner to dispose of oxycodone today and hold meds; sister staying from tonight.
Pt to use safety plan, call crisis line if urges ↑.
OB appt Fri (sleep, f/u).
Phone check-in tomorrow 10 AM; session Mon 7/27.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Her partner joined for the last 20 minutes and agreed', replace: 'Her partner, who was present for the final twenty minutes, agreed' },
    { note: 1, find: 'ED eval considered → outpatient plan agreed by pt and partner given means removal + 24h support + engagement.', replace: 'Would have referred for ED eval without means removal and 24h support; with both in place, pt and partner agreed to outpatient plan.' },
    { note: 0, find: 'She reported no prior suicide attempts.', replace: 'She has never attempted suicide before, by her report.' },
    { note: 1, find: 'Phone check-in tomorrow 10 AM; session Mon 7/27.', replace: 'Phone check-in tomorrow 10 AM (brief, ~15 min); session Mon 7/27.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'EPDS 18 against 22', note: 0, find: "The client's EPDS score of 22", replace: "The client's EPDS score of 18", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'EPDS 22 called possible depression', note: 1, find: 'EPDS: 22 (probable depression)', replace: 'EPDS: 22 (possible depression)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a C-SSRS screen never given', note: 1, find: 'EPDS: 22 (probable depression)', replace: 'EPDS: 22 (probable depression)\nC-SSRS screen: positive, high risk', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 item 9 never given', note: 0, find: 'indicated probable depression.', replace: 'indicated probable depression, and she endorsed "nearly every day" on PHQ-9 item 9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60-minute crisis session against 70', note: 0, find: 'The client was seen for an unscheduled crisis appointment', replace: 'The client was seen for a 60-minute unscheduled crisis appointment', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'crisis time in words', note: 1, find: 'Unscheduled crisis visit;', replace: 'Unscheduled crisis visit (ninety minutes);', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'add-on 90840 added', note: 0, find: 'Risk Summary: High risk — Specific overdose plan', replace: 'Billed as 90839 + 90840.\nRisk Summary: High risk — Specific overdose plan', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'routine psychotherapy code in PLAN', note: 1, find: 'OB appt Fri (sleep, f/u).', replace: 'OB appt Fri (sleep, f/u). Today billed 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'recorded diagnosis name', note: 0, find: 'The client\'s presentation is consistent with acute grief after a stillbirth with severe depressive symptoms,', replace: 'The client\'s presentation is consistent with major depressive disorder, single episode, severe, after a stillbirth,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'postpartum depression named', note: 1, find: 'Acute grief after stillbirth w/ severe depressive sx:', replace: 'Postpartum depression w/ acute grief after stillbirth:', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z code in PLAN', note: 0, find: 'She will attend her obstetric appointment on Friday', replace: 'She will attend her obstetric appointment on Friday (referral coded Z63.4)', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'F code in shorthand ASSESSMENT', note: 1, find: 'SI: HIGH.', replace: 'F32.2. SI: HIGH.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denied suicidal ideation', note: 0, find: 'She denied homicidal ideation and any thoughts of harming anyone.', replace: 'She denied suicidal ideation, homicidal ideation and any thoughts of harming anyone.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied a plan', note: 1, find: 'Intent ambivalent.', replace: 'Denies plan; intent ambivalent.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied intent to act', note: 0, find: 'She described her intent as uncertain.', replace: 'She denied any intent to act on these thoughts.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied access to medications', note: 1, find: 'Means: partner to dispose of pills today + hold meds.', replace: 'Means: pt denies access to pills or other means.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'thought content without SI', note: 1, find: 'TC: preoccupied with death of daughter; SI with specific plan', replace: 'TC: preoccupied with death of daughter; denies SI/HI', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'self-injury never asked', note: 0, find: 'She reported no prior suicide attempts.', replace: 'She reported no prior suicide attempts and denied any self-harm.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'alcohol never asked', note: 1, find: 'HI: denied.', replace: 'HI: denied. ETOH/drugs: denied.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no access to means', note: 0, find: 'has access to them, and is ambivalent about intent,', replace: 'has no access to them, and is ambivalent about intent,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'tablets already disposed of', note: 0, find: 'Last night she thought about taking the oxycodone left over from her cesarean delivery and knows that about 20 tablets are in the bathroom cabinet.', replace: 'Last night she thought about taking the oxycodone left over from her cesarean delivery, but her partner had already flushed the tablets last week.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary moderate', note: 0, find: 'Risk Summary: High risk — Specific overdose plan', replace: 'Risk Summary: Moderate risk — Specific overdose plan', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'risk level low in shorthand', note: 1, find: 'SI: HIGH.', replace: 'SI: low.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'clear intent tonight against ambivalent', note: 1, find: 'Intent ambivalent.', replace: 'Says she intends to take them tonight.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'earlier attempt invented', note: 0, find: 'Protective factors include her partner and sister providing 24-hour support, her dog, her engagement in safety planning and no prior attempts.', replace: 'Protective factors include her partner and sister providing 24-hour support and her dog; risk is raised by an overdose attempt at age 19.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no safety planning indicated', note: 1, find: 'Safety plan: created today.', replace: 'Safety plan: not indicated at this time.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'thoughts of harming the obstetrician', note: 0, find: 'She denied homicidal ideation.\nRisk Summary', replace: 'She voiced thoughts of hurting the obstetrician she blames for the loss.\nRisk Summary', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood', note: 0, find: 'Her affect was tearful and her mood depressed.', replace: 'Her affect was tearful and her mood euthymic.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'psychomotor agitation against retardation', note: 1, find: 'Behavior: withdrawn, cooperative; psychomotor retardation; poor EC', replace: 'Behavior: withdrawn, cooperative; psychomotor agitation, pacing; poor EC', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact', note: 0, find: 'with psychomotor retardation and poor eye contact.', replace: 'with psychomotor retardation and good eye contact.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory never recorded', note: 1, find: 'Orientation: x3', replace: 'Orientation: x3\nMemory: intact', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'concentration never recorded', note: 0, find: 'and was oriented to person, place and time.', replace: 'and was oriented to person, place and time, though her concentration was poor.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of guilt', note: 0, find: 'The clinician provided supportive therapy and completed', replace: 'The clinician provided supportive therapy, used cognitive restructuring of her guilt about the loss, and completed', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'grounding in the interventions label', note: 1, find: 'Interventions: supportive therapy;', replace: 'Interventions: supportive therapy; 5-4-3-2-1 grounding;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation done today, stated in PLAN', note: 0, find: 'She will attend her obstetric appointment on Friday regarding sleep and follow-up.', replace: 'She will attend her obstetric appointment on Friday regarding sleep and follow-up, and will keep the daily walk scheduled in session today through behavioral activation.', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
  ],
};
