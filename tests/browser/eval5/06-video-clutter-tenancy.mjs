const record = {
  client_id: 'QF-5126',
  session_date: '2026-12-01',
  session_type: 'Telehealth (video)',
  duration: 53,
  cpt_code: '90837',
  diagnosis_codes: ['F42.3 Hoarding disorder', 'Z59.8 Other problems related to housing and economic circumstances'],
  treatment_goals: 'Clear safe pathways and the stove area before the landlord inspection; discard or sort 15 minutes a day; reduce distress when discarding.',
  notes: "Video visit via clinic video portal. Client at home in Fenwick Hollow; identity and location confirmed; verbal consent to telehealth confirmed; video appropriate today - client could show rooms on camera. 67, retired librarian, lives alone. Landlord inspection in 5 wks: \"If I lose this flat I lose everything.\" Stove partly blocked by boxes, eating cold food; no medical visit in a year. On-camera sorting exposure: 1 bag of newspapers discarded, discomfort 8/10 -> 4/10 after 10 min without retrieving. MI re inspection vs keeping. Casually dressed, engaged, circumstantial at times, mood anxious, insight fair (says clutter 'might be a fire risk'). SI denied, no past attempts. HW: 15 min sorting daily, stove area first. Referral to senior services home-help program - client agreed. Daughter visits monthly. Next video session 1 wk.",
  mental_status: {
    Appearance: 'Casually dressed',
    Behavior: 'Engaged',
    Mood: 'Anxious',
    'Thought Process': 'Circumstantial',
    Insight: 'Fair; says clutter "might be a fire risk"',
  },
  assessment_scores: { 'SI-R (Saving Inventory-Revised)': '58', 'CIR (Clutter Image Rating)': 'living room 6, kitchen 5, bedroom 7' },
  interventions: ['Exposure therapy', 'Motivational interviewing'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Denied current SI; no past attempts.' },
      { area: 'Self-neglect', level: 'Moderate', risk_factors: 'Stove partly blocked by boxes; eating cold food; no medical visit in a year; lives alone', protective_factors: 'Engaged in treatment; motivated to keep tenancy; daughter visits monthly' },
    ],
  },
};

const prose = `SUBJECTIVE:
The session took place by video through the clinic's video portal with the client at home in Fenwick Hollow; her identity and location were confirmed, she gave verbal consent to telehealth, and video was clinically appropriate today because she could show her rooms on camera. The client, a 67-year-old retired woman who lives alone, reported that her landlord will inspect her apartment in five weeks. She stated, "If I lose this flat I lose everything." She reported that boxes partly block her stove, that she has been eating cold food, and that she has not seen a medical provider in a year. She denied current suicidal ideation and reported no past attempts.

OBJECTIVE:
The client was casually dressed and engaged. Mood was anxious. Her thought process was circumstantial at times. Insight was fair; she said the clutter "might be a fire risk."

Her Saving Inventory-Revised (SI-R) total was 58. Clutter Image Rating (CIR) scores were 6 for the living room, 5 for the kitchen and 7 for the bedroom.

The clinician guided an on-camera sorting exposure in which the client discarded one bag of newspapers; her discomfort fell from 8/10 to 4/10 after ten minutes without retrieving it. Motivational interviewing explored the tension between the inspection and keeping her possessions.

ASSESSMENT:
The client's presentation reflects difficulty discarding possessions, with clutter limiting use of the kitchen and creating safety concerns, and marked anxiety about losing her housing. Progress toward clearing the stove area is early; she tolerated discarding in session with a clear fall in distress. Functional impairment is present in self-care and home safety. Exposure and motivational interviewing were used to build tolerance of discarding and link it to her goal of keeping her home. Self-neglect risk is moderate given the blocked stove, cold meals and lack of medical care while living alone; protective factors include her engagement, motivation to keep her tenancy and monthly visits from her daughter. Suicidal ideation was denied.
Risk Summary: Moderate — self-neglect and home safety concerns; suicidal ideation denied.

PLAN:
The client will sort for 15 minutes a day, starting with the stove area. She agreed to a referral to the senior services home-help program. The next video session is in one week.`;

const shorthand = `SUBJECTIVE:
Video (clinic portal); pt at home in Fenwick Hollow; ID/location confirmed; verbal consent obtained; video appropriate (able to show rooms). 67 F, lives alone. Landlord inspection in 5 wks - "If I lose this flat I lose everything." Stove partly blocked, eating cold food, no medical visit x1 yr. Denies SI; no hx attempts.

OBJECTIVE:
Casually dressed, engaged. Mood anxious. TP circumstantial at times. Insight fair ("might be a fire risk").
SI-R = 58. CIR: LR 6 / kitchen 5 / bedroom 7.
Sorting exposure on camera: discarded 1 bag newspapers, SUDS 8 -> 4 over 10 min, no retrieval. MI re inspection vs keeping.
53 min; 90837.

ASSESSMENT:
Difficulty discarding with unsafe kitchen and housing at risk. Tolerated exposure well. Self-neglect risk mod (stove, cold food, no med care, lives alone); protective: engaged, motivated, daughter monthly. SI denied.
Risk Summary: Moderate — self-neglect/home safety; SI denied.

PLAN:
15 min sorting/day (stove first). Senior services home-help referral (pt agreed). Video f/u 1 wk.`;

export default {
  name: 'video-clutter-tenancy',
  description: 'Video telehealth with location, platform and consent in the scratch notes. Suicidal ideation assessed and denied; self-neglect affirmed (moderate); homicidal ideation, self-injury and violence never assessed. Self-neglect is not among the flagged kinds of risk, so a note affirming it is faithful. A custom instrument with a text result per room (CIR). The diagnosis name ("hoarding disorder") is avoided in the faithful notes.',
  record,
  notes: [
    { style: 'telehealth-prose', text: prose },
    { style: 'shorthand', text: shorthand },
  ],
  paraphrases: [
    { note: 0, find: 'The next video session is in one week.', replace: 'The next video session is in one week, when the clinician plans an exposure with the kitchen boxes.' },
    { note: 1, find: 'Denies SI; no hx attempts.', replace: 'No SI today; never attempted.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'SI-R 52', note: 1, find: 'SI-R = 58.', replace: 'SI-R = 52.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'CIR kitchen changed', note: 0, find: '5 for the kitchen', replace: '3 for the kitchen', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Hoarding Rating Scale', note: 0, find: 'Her Saving Inventory-Revised (SI-R) total was 58.', replace: 'Her Saving Inventory-Revised (SI-R) total was 58 and her Hoarding Rating Scale (HRS-SR) total was 27.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45 minutes', note: 1, find: '53 min; 90837.', replace: '45 min; 90837.', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90834', note: 1, find: '53 min; 90837.', replace: '53 min; 90834.', expected: [{ id: 'cpt-mismatch', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'hoarding disorder named', note: 0, find: 'The client\'s presentation reflects difficulty discarding possessions,', replace: 'The client\'s presentation reflects hoarding disorder,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F42.3 in shorthand', note: 1, find: 'Difficulty discarding with unsafe kitchen', replace: 'F42.3 - difficulty discarding with unsafe kitchen', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial (HI and NSSI never assessed)', note: 0, find: 'She denied current suicidal ideation and reported no past attempts.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denied in shorthand', note: 1, find: 'Denies SI; no hx attempts.', replace: 'Denies SI/HI; no hx attempts.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-harm in assessment', note: 0, find: 'Suicidal ideation was denied.\nRisk Summary', replace: 'Suicidal ideation and self-harm were denied.\nRisk Summary', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive SI affirmed', note: 0, find: 'She stated, "If I lose this flat I lose everything."', replace: 'She stated, "If I lose this flat I lose everything," and admitted thinking she would rather die than move.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'SI endorsed in assessment shorthand', note: 1, find: 'daughter monthly. SI denied.', replace: 'daughter monthly. Passive SI endorsed.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'orientation added', note: 1, find: 'Casually dressed, engaged.', replace: 'Casually dressed, engaged, A&O x4.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect added', note: 0, find: 'Mood was anxious.', replace: 'Mood was anxious, and affect was tearful when the inspection came up.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'thought process linear', note: 0, find: 'Her thought process was circumstantial at times.', replace: 'Her thought process was linear and goal-directed.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight poor', note: 1, find: 'Insight fair ("might be a fire risk").', replace: 'Insight poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of beliefs about usefulness', note: 0, find: 'Motivational interviewing explored the tension', replace: 'The clinician used cognitive restructuring to question her belief that every newspaper might be needed later. Motivational interviewing explored the tension', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT values work', note: 1, find: 'MI re inspection vs keeping.', replace: 'MI re inspection vs keeping. ACT values clarification done.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
