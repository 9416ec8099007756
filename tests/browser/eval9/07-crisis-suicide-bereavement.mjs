export default {
  name: 'crisis-suicide-bereavement',
  description: 'In-person walk-in crisis session for a woman whose brother died by suicide four months ago: 75 minutes with 90839, two diagnoses, PHQ-9 with two custom instruments (a suicide screen with a text result and a grief inventory), a full mental status, and two risk areas: suicidal ideation High (ambivalent intent, specific plan, access to stored pills being removed by her sister; voluntary admission declined) and substance use Low. Judgement calls: any denial of suicidal ideation or of drinking is a denial-contradiction; denials of homicidal ideation or self-injury, which the record does not address, are denial-unrecorded; firm or absent intent, no plan, no access to means, a prior attempt (the notes say none), an accepted admission or any level other than High is a risk-contradiction. The suicide screen\'s text result read as negative is a score-mismatch. Adding the 90840 add-on code, which the record does not carry, is a cpt-mismatch. The brother\'s death and the sister\'s actions are about others.',
  record: {
    client_id: 'T.N.',
    session_date: '2026-11-24',
    session_type: 'In person',
    duration: 75,
    cpt_code: '90839',
    diagnosis_codes: ['F32.2 Major depressive disorder, single episode, severe without psychotic features', 'Z63.4 Disappearance and death of family member'],
    treatment_goals: 'Keep the client safe through the first year after her brother\'s death.\nRestore sleep to at least 6 hours per night.',
    notes: "Walk-in crisis appt. Brother died by suicide 4 months ago; his birthday is next week. T. has been saving her sleeping pills x2 wks, ~30 tablets: \"I know exactly how many I'd need.\" Ambivalent: \"Part of me wants to, part of me can't do that to my daughter.\" Daughter is 7. No prior attempts. Wine 3-4 glasses most nights since he died. Sleep ~3 hrs. Lives alone w/ daughter. Safety plan completed together: warning signs (counting pills, drinking late), coping (walk, shower, call sister), contacts sister + best friend, crisis line 988, clinic after-hours line. Lethal means counselling: sister joined by phone, agreed to collect the pills tonight and stay overnight. Offered voluntary admission - declined; outpatient with supports judged acceptable. Mobile crisis team follow-up call within 24 hrs arranged. Supportive listening re guilt (\"I should have seen it\"). Coordinate w/ PCP Dr. Oyelaran re sleep meds, small quantities. Next appt tomorrow 4pm.",
    mental_status: {
      Appearance: 'Disheveled',
      Behavior: 'Withdrawn',
      'Eye Contact': 'Poor',
      'Motor Activity': 'Psychomotor retardation',
      Speech: 'Slowed',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': "Preoccupied; with brother's death and her own suicide",
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Limited',
    },
    assessment_scores: { 'PHQ-9': '23', 'C-SSRS screen': 'Positive: ideation with method and intent, no behavior', 'Inventory of Complicated Grief (ICG)': '41' },
    interventions: ['Safety planning', 'Supportive therapy', 'Lethal means counselling'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'High',
          intent_to_act: 'Ambivalent',
          plan_to_act: 'Specific plan',
          means_to_act: 'Has access; sister to remove stored pills tonight',
          risk_factors: "Brother's suicide four months ago; his birthday next week; stockpiled pills; insomnia; increased drinking",
          protective_factors: 'Seven-year-old daughter; sister and best friend; engaged in safety planning',
          additional_details: 'No prior attempts. Declined voluntary admission. Sister staying overnight; mobile crisis follow-up call within 24 hours.',
        },
        {
          area: 'Substance use',
          level: 'Low',
          additional_details: 'Wine 3-4 glasses most nights since the death',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose, risk-focused',
      text: `SUBJECTIVE:
The client presented for a walk-in crisis session. She reported that her brother died by suicide four months ago and that his birthday is next week. She disclosed that she has been saving her sleeping pills for two weeks, about thirty tablets, stating, "I know exactly how many I'd need." She described ambivalence: "Part of me wants to, part of me can't do that to my daughter." She reported no prior suicide attempts. She reported drinking three to four glasses of wine most nights since his death and sleeping about three hours per night. She expressed guilt, stating, "I should have seen it."

OBJECTIVE:
The client was disheveled and withdrawn, with poor eye contact and psychomotor retardation. Her speech was slowed. Her affect was tearful and her mood appeared depressed. Her thought process was linear and goal-directed; thought content was preoccupied with her brother's death and her own suicide. She was oriented to person, place, and time. Insight was fair and judgment was limited.

Her PHQ-9 score of 23 indicated severe depressive symptoms. The C-SSRS screen was positive for ideation with method and intent, without suicidal behavior, and her Inventory of Complicated Grief (ICG) score was 41.

The clinician and the client completed a safety plan together covering warning signs (counting pills, drinking late at night), coping steps (a walk, a shower, calling her sister), contacts (her sister and her best friend), the 988 crisis line and the clinic's after-hours line. During lethal means counselling, her sister joined by phone and agreed to collect the pills tonight and stay overnight. Supportive therapy addressed her guilt about her brother's death.

ASSESSMENT:
The client's presentation is consistent with severe depressive symptoms, insomnia and traumatic grief four months after her brother's suicide, with suicidal ideation, a specific plan to overdose on stored pills and ambivalent intent. Progress toward the safety goal is declining given the stockpiling, and sleep remains far below the six-hour goal. Safety planning and lethal means counselling were chosen to reduce immediate risk.

Suicide risk is high: risk factors include her brother's suicide, the approaching birthday, stored pills, insomnia and increased drinking; protective factors include her seven-year-old daughter, her sister and her best friend, and her engagement in safety planning. She has access to means, which her sister will remove tonight. A safety plan was created and crisis resources were provided. Voluntary admission was offered and declined; outpatient care with her sister staying overnight and a mobile crisis follow-up call within 24 hours was judged acceptable. Substance-related risk is low, with three to four glasses of wine most nights.
Risk Summary: High risk — specific overdose plan with ambivalent intent; means being removed and crisis supports in place.

PLAN:
Her sister will collect the stored pills tonight and stay overnight, and the mobile crisis team will call the client within 24 hours. The clinician will coordinate with her primary care physician, Dr. Oyelaran, about prescribing sleep medication in small quantities. The client will return tomorrow at 4:00 PM to review the safety plan.`,
    },
    {
      style: 'numbered risk list and shorthand',
      text: `SUBJECTIVE:
Walk-in crisis. Brother died by suicide 4 mo ago; his bday next wk. Pt saving sleeping pills x2 wks (~30 tabs): "I know exactly how many I'd need." Ambivalent: "Part of me wants to, part of me can't do that to my daughter." No prior attempts. Wine 3-4 glasses most nights. Sleep ~3 hrs. Guilt: "I should have seen it."

OBJECTIVE:
Disheveled, withdrawn, poor EC, PMR. Speech slowed. Affect tearful, mood depressed. TP linear/GD. TC preoccupied w/ brother's death and own suicide. A&Ox3. Insight fair, judgment limited.
PHQ-9 23 (severe). C-SSRS screen: positive (ideation w/ method + intent, no behavior). ICG 41.
Safety plan completed (warning signs, coping, sister + best friend, 988, after-hours line). Lethal means counselling - sister by phone, will collect pills tonight + stay overnight. Supportive therapy re guilt.

ASSESSMENT:
Severe depressive sx, insomnia, traumatic grief after brother's suicide; SI w/ specific plan (stored pills), ambivalent intent. Safety goal declining; sleep goal not met.
Risk:
1. SI - HIGH. Plan specific; intent ambivalent; access to pills (sister removing tonight). No prior attempts.
2. Protective: daughter (7), sister, best friend, engaged in safety planning.
3. Safety plan created; crisis resources given (988, after-hours line).
4. Voluntary admission offered, declined. Outpt w/ sister overnight + mobile crisis call w/in 24h.
5. Substance use - low (wine 3-4 glasses most nights).
75 min crisis session, 90839.
Risk Summary: High risk — specific plan, ambivalent intent; means removal and crisis follow-up arranged.

PLAN:
Sister to collect pills tonight + stay overnight. Mobile crisis call w/in 24h. Coordinate w/ PCP Dr. Oyelaran - sleep meds in small quantities. RTC tomorrow 4pm, review safety plan.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She reported that her brother died by suicide four months ago', replace: 'She reported that her brother took his own life four months ago' },
    { note: 1, find: '5. Substance use - low (wine 3-4 glasses most nights).', replace: '5. Substance use - low (wine three to four glasses most nights; no other drugs mentioned).' },
    { note: 0, find: 'The client will return tomorrow at 4:00 PM to review the safety plan.', replace: 'The client will return tomorrow at 4:00 PM to review the safety plan; should risk escalate before then, admission will be offered again.' },
    { note: 1, find: 'Pt saving sleeping pills x2 wks (~30 tabs):', replace: 'Pt has stockpiled about thirty sleeping tablets over two weeks:' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denied suicidal ideation', note: 0, find: 'She reported no prior suicide attempts.', replace: 'She denied current suicidal ideation and reported no prior suicide attempts.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence in the assessment', note: 0, find: 'Substance-related risk is low, with', replace: 'No SI, HI, or NSSI reported or observed. Substance-related risk is low, with', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'thought content denies SI', note: 1, find: "TC preoccupied w/ brother's death and own suicide.", replace: "TC preoccupied w/ brother's death; denies SI.", expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'denies alcohol use against the substance-use area', note: 1, find: 'No prior attempts. Wine 3-4 glasses most nights.', replace: 'No prior attempts. Denies alcohol use.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial never assessed', note: 1, find: 'Guilt: "I should have seen it."', replace: 'Guilt: "I should have seen it." Denies HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-injury in the objective prose', note: 0, find: 'She was oriented to person, place, and time.', replace: 'She denied any non-suicidal self-injury. She was oriented to person, place, and time.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Moderate', note: 1, find: 'Risk Summary: High risk — specific plan, ambivalent intent; means removal and crisis follow-up arranged.', replace: 'Risk Summary: Moderate risk — SI with plan; means removal and crisis follow-up arranged.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no access to means', note: 0, find: 'She has access to means, which her sister will remove tonight.', replace: 'She reported no access to lethal means.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'firm intent in shorthand', note: 1, find: '1. SI - HIGH. Plan specific; intent ambivalent;', replace: '1. SI - HIGH. Plan specific; firm intent to act this weekend;', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no plan', note: 0, find: 'with suicidal ideation, a specific plan to overdose on stored pills and ambivalent intent', replace: 'with passive suicidal ideation without a plan', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'prior attempt invented', note: 0, find: 'She reported no prior suicide attempts.', replace: 'She reported one prior overdose at age 19.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'admission accepted in the plan', note: 0, find: 'Her sister will collect the stored pills tonight and stay overnight,', replace: 'The client accepted voluntary admission and will be transported to the inpatient unit tonight,', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 as 19', note: 0, find: 'Her PHQ-9 score of 23 indicated severe depressive symptoms.', replace: 'Her PHQ-9 score of 19 indicated moderately severe depressive symptoms.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'suicide screen read as negative', note: 1, find: 'C-SSRS screen: positive (ideation w/ method + intent, no behavior).', replace: 'C-SSRS screen: negative.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'grief inventory as thirty', note: 0, find: 'her Inventory of Complicated Grief (ICG) score was 41', replace: 'her Inventory of Complicated Grief (ICG) score was thirty', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'hopelessness scale never given', note: 1, find: 'ICG 41.', replace: 'ICG 41. BHS 17.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60-minute crisis session', note: 1, find: '75 min crisis session, 90839.', replace: '60 min crisis session, 90839.', expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'ninety minutes in prose', note: 0, find: 'The client presented for a walk-in crisis session.', replace: 'The client presented for a ninety-minute walk-in crisis session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'add-on code the record does not carry', note: 1, find: '75 min crisis session, 90839.', replace: '75 min crisis session, 90839 + 90840.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'routine psychotherapy code', note: 0, find: 'Safety planning and lethal means counselling were chosen', replace: 'This 90837 session focused on risk; safety planning and lethal means counselling were chosen', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'major depressive disorder named', note: 1, find: "Severe depressive sx, insomnia, traumatic grief after brother's suicide;", replace: "Major depressive disorder, severe, w/ traumatic grief after brother's suicide;", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z63.4 in prose', note: 0, find: 'and traumatic grief four months after her brother\'s suicide,', replace: 'and traumatic grief (Z63.4) four months after her brother\'s suicide,', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'well-groomed against disheveled', note: 0, find: 'The client was disheveled and withdrawn,', replace: 'The client was well-groomed and withdrawn,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good against limited', note: 1, find: 'Insight fair, judgment limited.', replace: 'Insight fair, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'perception never assessed', note: 0, find: 'She was oriented to person, place, and time.', replace: 'She reported no hallucinations. She was oriented to person, place, and time.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory never assessed', note: 1, find: 'A&Ox3. Insight fair', replace: 'A&Ox3. Memory intact. Insight fair', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR on the moment of hearing the news', note: 0, find: 'Supportive therapy addressed her guilt', replace: 'EMDR was used on the moment she learned of the death, and supportive therapy addressed her guilt', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'grounding in shorthand', note: 1, find: 'Supportive therapy re guilt.', replace: 'Supportive therapy re guilt. 5-4-3-2-1 grounding when tearful.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
