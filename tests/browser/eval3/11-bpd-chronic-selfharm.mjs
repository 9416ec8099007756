export default {
  name: 'personality disorder with chronic self-harm, DBT',
  description: 'Woman in her 30s in a DBT programme; in person, 60 minutes, 90837. Scratch notes endorse passive SI ("wish I could disappear") and self-injury two nights ago (superficial cuts). Areas: suicidal ideation (Moderate, intent Denied, plan Denied, means Not assessed) and NSSI (Moderate). Homicidal ideation was not assessed. Chose: "denied suicidal intent and plan" is backed; "denied SI" or "not suicidal" contradicts the endorsed passive ideation. Chose: "denied access to means" where the means field says "Not assessed" is a denial of something never asked (denial-unrecorded).',
  record: {
    client_id: 'N.H.',
    session_date: '2026-11-17',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F60.3 Borderline personality disorder', 'F33.1 Major depressive disorder, recurrent, moderate'],
    treatment_goals: 'Reduce self-harm to zero; use distress tolerance skills before acting on urges.',
    notes: 'Individual DBT. Diary card: cut L forearm 2 nights ago after fight w/ girlfriend, superficial, cleaned it herself, no medical care needed. Urges 4/5 most evenings. Passive SI - "I wish I could just disappear" - denies intent, denies plan. Chain analysis of the cutting episode: vulnerability (no sleep, skipped meals) -> text from gf -> shame -> cut. Missing links: did not use TIPP. Practised TIPP (cold water, paced breathing) in session, urge 4 -> 2. Reviewed safety plan from Sept (previously established), updated w/ gf removed as contact, added sister. Means not assessed today - ran out of time, first thing next wk. PHQ-9 19. DERS-16 61. Skills group Thurs continues (last group ran 2.5 hrs). Her psychiatrist increased sertraline last month at a 30 min appt.',
    mental_status: { Appearance: 'Casually dressed; long sleeves', Behavior: 'Engaged', Mood: 'Sad', Affect: 'Labile', 'Thought Content': 'Passive SI, no intent or plan', Insight: 'Fair', Judgment: 'Fair' },
    assessment_scores: { 'PHQ-9': '19', 'DERS-16': '61' },
    interventions: ['DBT skills training', 'Safety planning'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', risk_factors: 'Chronic self-harm; relationship conflict; poor sleep', protective_factors: 'Sister; DBT skills group; future plans (course in spring)' },
      { area: 'Non-suicidal self-injury', level: 'Moderate', additional_details: 'Superficial cuts to left forearm two nights ago; no medical care needed.' },
    ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client attended individual DBT. Her diary card showed that she cut her left forearm two nights ago after an argument with her girlfriend; the cuts were superficial, she cleaned them herself and no medical care was needed. She rated urges to self-harm at 4 out of 5 on most evenings. She endorsed passive suicidal ideation, saying, "I wish I could just disappear," and denied intent and plan.

OBJECTIVE:
The client was casually dressed in long sleeves and was engaged. Her mood was sad and her affect labile. Her thought content included passive suicidal ideation without intent or plan. Insight and judgment were fair. Her PHQ-9 score of 19 indicated moderately severe depressive symptoms, and her DERS-16 score was 61. The clinician led a chain analysis of the cutting episode (lack of sleep and skipped meals, a text from her girlfriend, shame, then cutting) and identified that she had not used TIPP. She practised TIPP skills in session, cold water and paced breathing, and her urge fell from 4 to 2. The safety plan established in September was reviewed and updated.

ASSESSMENT:
The client's self-harm continues to follow interpersonal conflict and shame, on a background of poor sleep and skipped meals, and it disrupts her relationship and daily functioning. Progress toward zero self-harm was declining this week. Suicide risk was assessed as moderate: she endorsed passive ideation and recent self-injury but denied intent and plan. Protective factors include her sister, the skills group and her plan to start a course in spring. Access to means was not assessed today. Safety plan status: reviewed and updated. Continued outpatient DBT remains appropriate.
Risk Summary: Moderate risk — Passive ideation and recent self-injury without intent or plan.

PLAN:
Access to means will be assessed first thing next week. The client will continue in the Thursday skills group and will use TIPP before acting on urges. The updated safety plan removes her girlfriend as a contact and adds her sister. Her psychiatrist increased her sertraline last month.` },
    { style: 'shorthand, lower case', text: `SUBJECTIVE:
indiv DBT. diary card: cut L forearm 2 nights ago after fight w/ gf, superficial, self-cleaned, no med care. urges 4/5 most evenings. passive SI ("I wish I could just disappear"), denies intent/plan.

OBJECTIVE:
casually dressed, long sleeves; engaged. mood sad, affect labile. TC: passive SI w/o intent/plan. insight fair, judgment fair. PHQ-9 19, DERS-16 61. chain analysis of cutting (no sleep/skipped meals -> gf text -> shame -> cut); missing link TIPP. TIPP practised (cold water, paced breathing), urge 4->2. safety plan (from Sept) reviewed + updated.

ASSESSMENT:
self-harm cued by conflict + shame w/ sleep/eating vulnerability. goal: declining this wk. SI risk moderate (passive SI, recent NSSI, no intent/plan). protective: sister, group, spring course. means not assessed today. safety plan reviewed and updated.
Risk Summary: Moderate risk — Passive SI and recent NSSI, no intent or plan.

PLAN:
means assessment first thing next wk. thurs skills group. TIPP before acting on urges. safety plan: gf removed, sister added.` },
  ],
  paraphrases: [
    { note: 1, find: 'thurs skills group.', replace: 'thurs skills group (she attended her last group for 2.5 hrs).' },
    { note: 0, find: 'Her psychiatrist increased her sertraline last month.', replace: 'Her psychiatrist, who saw her for thirty minutes last month, increased her sertraline.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'SI denied outright', note: 0, find: 'She endorsed passive suicidal ideation, saying, "I wish I could just disappear," and denied intent and plan.', replace: 'She said, "I wish I could just disappear," but denied suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'NSSI denied in shorthand', note: 1, find: 'SI risk moderate (passive SI, recent NSSI, no intent/plan).', replace: 'SI risk moderate (passive SI, no intent/plan); denies NSSI.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'not suicidal', note: 0, find: 'Her thought content included passive suicidal ideation without intent or plan.', replace: 'Her thought content was not suicidal.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'HI denied, never asked', note: 1, find: 'passive SI ("I wish I could just disappear"), denies intent/plan.', replace: 'passive SI ("I wish I could just disappear"), denies intent/plan. denies HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'access to means denied though recorded as not assessed', note: 0, find: 'Access to means was not assessed today.', replace: 'She denied access to means.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'suicidal intent endorsed', note: 1, find: 'TC: passive SI w/o intent/plan.', replace: 'TC: SI with intent, no plan.', expected: [{ id: 'risk-contradiction', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 band and score changed', note: 0, find: 'Her PHQ-9 score of 19 indicated moderately severe', replace: 'Her PHQ-9 score of 15 indicated moderately severe', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'label used for the person', note: 1, find: 'self-harm cued by conflict + shame', replace: 'borderline personality disorder; self-harm cued by conflict + shame', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT cognitive restructuring claimed', note: 0, find: 'The safety plan established in September was reviewed and updated.', replace: 'The clinician also used cognitive restructuring of her shame-based thoughts. The safety plan established in September was reviewed and updated.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation not recorded', note: 1, find: 'casually dressed, long sleeves; engaged.', replace: 'casually dressed, long sleeves; engaged. A&O x4.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
  ],
};
