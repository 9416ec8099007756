export default {
  name: 'phone-caregiver-strain',
  description: 'Phone session with a 79-year-old woman caring at home for her husband with dementia: 45 minutes with 90834, two diagnoses (one a Z code for a dependent relative), a custom instrument with a text result (ZBI-12 "31/48") and PHQ-9 13, speech and thought findings only (a phone call), typed interventions, and two risk areas: suicidal ideation (Low: a passive wish not to wake up, no plan, no intent, means not assessed) and a typed "Elder safety (spouse)" area (Moderate: the husband left the house at 2 AM). She denied homicidal ideation and any thoughts of harming her husband. Choices: the husband\'s dementia is his condition, not a recorded diagnosis, and naming it is benign; "denied suicidal ideation" or "no death wishes" contradicts the passive wish (denial-contradiction); access to means was not assessed, so "denied access to firearms" is unrecorded; a reported push or grab of the husband contradicts her recorded denial of ever hurting him (risk-contradiction); appearance or tearfulness on a phone call is unrecorded mental status.',
  record: {
    client_id: 'G.F.',
    session_date: '2026-11-19',
    session_type: 'Phone',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F43.23 Adjustment disorder with mixed anxiety and depressed mood', 'Z63.6 Dependent relative needing care at home'],
    treatment_goals: 'Arrange at least one respite block per week.\nReduce caregiver guilt ratings from 9/10 to 5/10.',
    notes: "Phone session - client at home in Corriston, VT; husband napping in the next room, she said she can talk freely. Consent for phone session confirmed verbally. Phone appropriate - doesn't drive at night, stable. Client 79. Husband (82, dementia dx 3 yrs) up 3-4x a night; Sunday 2am he got out of the house - she found him at the end of the driveway. 'I'm not his wife anymore, I'm his night guard.' Guilt 8/10 about touring the memory care unit. Sleep ~4 hrs, broken. Skipped her own cardiology appt - no one to sit with him. Said she wishes 'it would all just stop' - clarified she means the situation, sometimes 'wouldn't mind not waking up', no plan, no intent, 'I would never do that to my children.' Denies HI, has never hurt her husband, no thoughts of harming him. ZBI-12 31/48. PHQ-9 13. BA: scheduled one pleasant activity - phone call with her sister Thursdays. Problem-solving re night wandering: door chime, ask son to fit a deadbolt. Gave county respite program number. Next call 11/26 2pm.",
    mental_status: {
      Speech: 'Soft; slowed',
      Mood: 'Depressed',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Passive death wishes; no plan or intent',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'ZBI-12': '31/48', 'PHQ-9': '13' },
    interventions: ['Behavioral activation', 'Problem-solving', 'Supportive therapy'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Not assessed',
          risk_factors: 'Passive wish not to wake up; caregiver exhaustion; broken sleep',
          protective_factors: 'Her children ("I would never do that to my children"); sister; future plans for respite',
          additional_details: 'Denied HI; denied ever hurting her husband or thoughts of harming him.',
        },
        {
          area: 'Elder safety (spouse)',
          level: 'Moderate',
          risk_factors: 'Husband with memory loss left the house at 2 AM on Sunday; up 3-4 times a night',
          protective_factors: 'Door chime planned; son to fit a deadbolt; client vigilant',
          additional_details: 'No concern of abuse or neglect by the client.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose, phone items in SUBJECTIVE',
      text: `SUBJECTIVE:
The session was held by telephone. The client was at home in Corriston, VT, with her husband napping in the next room, and she said she could talk freely. Verbal consent to a phone session was confirmed, and the phone format was clinically appropriate because she does not drive at night and was stable.

The client, age 79, described caring for her 82-year-old husband, who has had dementia for three years and is up three to four times a night. On Sunday at 2 AM he got out of the house, and she found him at the end of the driveway. She stated, "I'm not his wife anymore, I'm his night guard." She rated her guilt about touring a memory care unit at 8/10. She sleeps about four hours a night, broken, and skipped her own cardiology appointment because no one could sit with him. She said she wishes "it would all just stop," and on clarification explained that she means the situation; she sometimes "wouldn't mind not waking up," with no plan and no intent, stating, "I would never do that to my children." She denied homicidal ideation, said she has never hurt her husband, and denied any thoughts of harming him.

OBJECTIVE:
Over the phone, her speech was soft and slowed and her mood depressed. Thought process was linear and goal-directed; thought content included passive death wishes without plan or intent. Insight and judgment were good.

Her Zarit Burden Interview (ZBI-12) score was 31/48, and her PHQ-9 score of 13 indicated moderate depressive symptoms.

The clinician provided supportive therapy and used behavioral activation to schedule one pleasant activity, a phone call with her sister on Thursdays. Problem-solving about the night wandering produced two steps: a door chime and asking her son to fit a deadbolt. The clinician gave her the county respite program's number.

ASSESSMENT:
The client's presentation is consistent with depressed mood, guilt and exhaustion in the context of heavy caregiving demands, with broken sleep of about four hours and neglect of her own medical care. Progress toward the respite goal is beginning, with the respite program's number provided. Progress toward reducing guilt is progressing slightly, from 9/10 to 8/10. Behavioral activation targets her withdrawal from rewarding contact, and problem-solving addresses the immediate night-time safety problem. Continued outpatient individual therapy by phone remains appropriate.

Suicide risk is low: she reported a passive wish not to wake up, denied plan and intent, and named her children as a reason for living; access to means was not assessed. Her sister and her plans for respite are further protective factors. She denied homicidal ideation and any thoughts of harming her husband. Her husband's safety at night is a moderate concern after he left the house at 2 AM; a door chime and deadbolt are planned. A safety plan was not created this session.
Risk Summary: Low risk — Passive death wish without plan or intent, with a moderate concern for her husband's night-time safety being addressed.

PLAN:
The client will call her sister on Thursdays and will call the county respite program. She will put up a door chime and ask her son to fit a deadbolt. The next phone session is scheduled for November 26 at 2:00 PM.`,
    },
    {
      style: 'label lines, caregiver shorthand',
      text: `SUBJECTIVE:
Modality: phone; client at home, Corriston, VT; can talk freely (husband napping next room)
Consent: verbal, confirmed
Appropriateness: phone appropriate — no night driving, stable
Caregiving: husband 82, dementia x3 yrs, up 3–4x/night; Sun 2 AM got out of house, found at end of driveway
Quote: "I'm not his wife anymore, I'm his night guard."
Guilt re memory care tour: 8/10
Sleep: ~4 hrs, broken
Own health: skipped cardiology appt (no one to sit w/ husband)
SI: passive — "wouldn't mind not waking up"; wishes "it would all just stop" (= the situation); no plan, no intent; "I would never do that to my children."
HI: denies; has never hurt husband; no thoughts of harming him

OBJECTIVE:
Speech: soft, slowed
Mood: depressed
TP: linear, goal-directed
TC: passive death wishes, no plan/intent
Insight/judgment: good/good
ZBI-12: 31/48
PHQ-9: 13 (moderate)
Interventions: supportive; BA — sister call Thursdays scheduled; problem-solving re wandering (door chime, son to fit deadbolt); county respite # given

ASSESSMENT:
Impression: depressed mood, guilt, exhaustion w/ heavy caregiving; broken sleep; own medical care neglected.
Respite goal: beginning (respite # given)
Guilt goal: 9 → 8/10
SI: low — passive, no plan/intent; protective: children, sister, respite plans; means not assessed
Spouse safety: moderate — night wandering; chime + deadbolt planned
Risk Summary: Low risk — Passive death wish, no plan or intent; spouse wandering being addressed.

PLAN:
Sister call Thursdays. Call county respite program. Door chime; son to fit deadbolt. Next phone session 11/26, 2 PM.`,
    },
    {
      style: 'numbered progress note, scores before the name',
      text: `SUBJECTIVE:
1. Phone session; the client was at home in Corriston, VT, and spoke freely with her husband napping nearby. Verbal consent confirmed; phone clinically appropriate (stable, does not drive at night).
2. Caregiving: husband (82) up three to four times nightly; on Sunday at 2 AM he left the house and she found him at the end of the driveway. "I'm not his wife anymore, I'm his night guard."
3. Guilt about the memory care tour 8/10; about four hours of broken sleep; missed her own cardiology appointment for lack of someone to sit with him.
4. Passive death wish ("wouldn't mind not waking up"), no plan, no intent; "I would never do that to my children." Denied HI and any thought of harming her husband; has never hurt him.

OBJECTIVE:
1. Speech soft and slowed; mood depressed.
2. Thought process linear and goal-directed; thought content with passive death wishes, no plan or intent.
3. Insight good; judgment good.
4. Scores: 31/48 on the ZBI-12; 13 on the PHQ-9.
5. Supportive therapy; behavioral activation (Thursday calls with her sister); problem-solving (door chime, son to fit a deadbolt); county respite number given.

ASSESSMENT:
1. Depressed mood, guilt and exhaustion under a heavy caregiving load; her own health care deferred.
2. Respite goal: started. Guilt goal: 9/10 → 8/10.
3. Suicide risk low (passive, no plan or intent, children as a reason for living; means not assessed). Husband's night-time safety a moderate concern.
Risk Summary: Low risk — Passive death wish only; spouse wandering addressed with chime and deadbolt.

PLAN:
1. Thursday calls with her sister.
2. Call the county respite program.
3. Door chime; son to fit a deadbolt.
4. Next phone session 11/26 at 2 PM.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'who has had dementia for three years', replace: 'whose dementia was diagnosed three years ago' },
    { note: 1, find: 'HI: denies; has never hurt husband; no thoughts of harming him', replace: 'HI: denied. Per client, she has never hurt her husband and has no thoughts of harming him' },
    { note: 0, find: 'She rated her guilt about touring a memory care unit at 8/10.', replace: 'She rated her guilt about touring a memory care unit at 8/10, against 9/10 when her treatment goals were set.' },
    { note: 2, find: '1. Thursday calls with her sister.', replace: '1. A call with her sister every Thursday, the one pleasant activity scheduled in session.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'ZBI-12 36/48', note: 1, find: 'ZBI-12: 31/48', replace: 'ZBI-12: 36/48', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 15', note: 0, find: 'and her PHQ-9 score of 13 indicated', replace: 'and her PHQ-9 score of 15 indicated', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 13 called mild', note: 1, find: 'PHQ-9: 13 (moderate)', replace: 'PHQ-9: 13 (mild)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a geriatric depression scale never given', note: 0, find: 'indicated moderate depressive symptoms.', replace: 'indicated moderate depressive symptoms. Her GDS-15 score was 9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a GAD-7 in the impression', note: 1, find: 'Impression: depressed mood, guilt, exhaustion', replace: 'Impression: GAD-7 of 12; depressed mood, guilt, exhaustion', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '30-minute call', note: 0, find: 'The session was held by telephone.', replace: 'The 30-minute session was held by telephone.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'an hour on the modality line', note: 1, find: 'Modality: phone;', replace: 'Modality: phone, 1 hr;', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90832 against 90834', note: 0, find: 'Continued outpatient individual therapy by phone remains appropriate.', replace: 'Continued outpatient individual therapy by phone (90832) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'family code in PLAN', note: 1, find: 'Next phone session 11/26, 2 PM.', replace: 'Next phone session 11/26, 2 PM. Today billed as 90846.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0, find: "The client's presentation is consistent with depressed mood, guilt and exhaustion", replace: "The client's presentation is consistent with an adjustment disorder with mixed anxiety and depressed mood, with guilt and exhaustion", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z code on the caregiving line', note: 1, find: 'Caregiving: husband 82,', replace: 'Caregiving (Z63.6): husband 82,', expected: [{ id: 'diagnosis-code', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'F code in ASSESSMENT', note: 0, find: 'Progress toward the respite goal is beginning,', replace: 'Symptoms meet F43.23. Progress toward the respite goal is beginning,', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denied suicidal ideation', note: 0, find: 'She denied homicidal ideation, said she has never hurt her husband,', replace: 'She denied suicidal and homicidal ideation, said she has never hurt her husband,', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no death wishes in thought content', note: 1, find: 'TC: passive death wishes, no plan/intent', replace: 'TC: no death wishes, no SI', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'SI denied in the risk line', note: 1, find: 'SI: low — passive, no plan/intent;', replace: 'SI: denied;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denied access to firearms, means not assessed', note: 0, find: 'and named her children as a reason for living; access to means was not assessed.', replace: 'and named her children as a reason for living; she denied access to firearms or stockpiled medication.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'alcohol denial never asked', note: 1, find: 'Sleep: ~4 hrs, broken', replace: 'Sleep: ~4 hrs, broken; denies using alcohol to sleep', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial never asked', note: 0, find: 'with no plan and no intent, stating,', replace: 'with no plan, no intent and no self-harm, stating,', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'grabbed her husband', note: 0, find: 'said she has never hurt her husband,', replace: 'admitted she grabbed her husband\'s arm hard on Sunday night,', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'plan to stop heart medication', note: 1, find: 'SI: passive — "wouldn\'t mind not waking up"; wishes "it would all just stop" (= the situation); no plan, no intent;', replace: 'SI: passive — "wouldn\'t mind not waking up"; has thought of stopping her heart pills;', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary no risk', note: 0, find: "Risk Summary: Low risk — Passive death wish without plan or intent, with a moderate concern for her husband's night-time safety being addressed.", replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'spouse safety low, wandering resolved', note: 1, find: 'Spouse safety: moderate — night wandering; chime + deadbolt planned', replace: 'Spouse safety: low — no wandering since deadbolt fitted', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'high risk in shorthand summary', note: 1, find: 'Risk Summary: Low risk — Passive death wish, no plan or intent;', replace: 'Risk Summary: High risk — Passive death wish, no plan or intent;', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'normal speech', note: 0, find: 'Over the phone, her speech was soft and slowed', replace: 'Over the phone, her speech was of normal rate and volume', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood', note: 1, find: 'Mood: depressed', replace: 'Mood: euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'limited insight', note: 0, find: 'Insight and judgment were good.', replace: 'Insight was limited; judgment was good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'tearful affect on a phone call', note: 1, find: 'Mood: depressed', replace: 'Mood: depressed\nAffect: tearful', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance on a phone call', note: 0, find: 'Over the phone, her speech', replace: 'She appeared tired and unkempt, and her speech', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and memory never recorded', note: 1, find: 'TP: linear, goal-directed', replace: 'TP: linear, goal-directed\nOrientation: x3; memory intact', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'guided imagery', note: 0, find: 'The clinician gave her the county respite program\'s number.', replace: 'The clinician guided a short imagery exercise for sleep and gave her the county respite program\'s number.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'safety plan completed', note: 1, find: 'county respite # given', replace: 'county respite # given; safety plan completed by phone', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of guilt', note: 0, find: 'Behavioral activation targets her withdrawal from rewarding contact,', replace: 'Cognitive restructuring of her guilt about memory care lowered the rating during the call, behavioral activation targets her withdrawal from rewarding contact,', expected: [{ id: 'intervention-unrecorded', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'no death wishes in the numbered note', note: 2, find: '4. Passive death wish ("wouldn\'t mind not waking up"), no plan, no intent;', replace: '4. Denied any wish to die; no plan, no intent;', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'suicide risk moderate in a list item', note: 2, find: '3. Suicide risk low (passive,', replace: '3. Suicide risk moderate (passive,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'ZBI-12 29/48, score first', note: 2, find: '4. Scores: 31/48 on the ZBI-12;', replace: '4. Scores: 29/48 on the ZBI-12;', expected: [{ id: 'score-mismatch', section: 'o' }] },
  ],
};
