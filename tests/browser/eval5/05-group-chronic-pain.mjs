const record = {
  client_id: 'QF-4410',
  session_date: '2026-11-17',
  session_type: 'Group - chronic pain skills group',
  duration: 90,
  cpt_code: '90853',
  diagnosis_codes: ['F45.42 Pain disorder with related psychological factors', 'Z79.891 Long term (current) use of opiate analgesic'],
  treatment_goals: 'Reduce pain catastrophizing (PCS below 30); use pacing for daily tasks; take pain medication as prescribed.',
  notes: "Group session 6 of 8 (chronic pain skills), 7 members. Client (54, former roofer, low back pain) attended whole session. Pain 7/10 this wk, sleep poor. Shared that he took \"a couple of extra\" oxycodone on 2 days when pain flared and ran out early last month. \"The pills are the only thing that takes the edge off.\" Topic: pacing + activity-rest cycles; client wrote a pacing plan for yard work (20 min on / 10 off). Did paced breathing w/ group, said shoulders 'looser'. Accepted peer feedback. PCS 31 (38 at wk 1). PHQ-9 12. Guarded at first re meds then engaged; posture stiff, shifted in chair often. HW: pacing plan + pain/activity diary. Agreed to tell pain clinic prescriber about extra doses; clinician to send update with his consent. Next group next wk.",
  mental_status: {
    Behavior: 'Guarded at first, then engaged',
    'Motor Activity': 'Stiff posture; shifted in chair often',
    Mood: 'Dysphoric',
  },
  assessment_scores: { 'PCS (Pain Catastrophizing Scale)': '31', 'PHQ-9': '12' },
  interventions: ['Psychoeducation', 'Activity pacing', 'Grounding and relaxation techniques'],
  safety_assessment: {
    areas: [
      { area: 'Substance use', level: 'Moderate', risk_factors: 'Took extra oxycodone doses on two days this week; ran out early last month', protective_factors: 'Disclosed openly; engaged with prescriber; agreed to care coordination', additional_details: 'Client agreed to tell his prescriber about the extra doses.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, a 54-year-old man with chronic low back pain, attended the sixth of eight sessions of the chronic pain skills group. He rated his pain as 7/10 this week and reported poor sleep. He shared that he had taken "a couple of extra" doses of his prescribed oxycodone on two days when his pain flared and that he ran out early last month. He stated, "The pills are the only thing that takes the edge off."

OBJECTIVE:
The client was guarded at first when medication was discussed and then engaged with the group. His posture was stiff and he shifted in his chair often. Mood was dysphoric.

His Pain Catastrophizing Scale (PCS) score was 31, down from 38 in week one, and his PHQ-9 score was 12.

The group session covered pacing and activity-rest cycles; the client wrote a pacing plan for yard work of 20 minutes on and 10 minutes off. He practiced paced breathing with the group and said his shoulders felt "looser." He accepted feedback from peers.

ASSESSMENT:
The client's presentation reflects persistent pain with catastrophic thinking about pain, poor sleep and low mood, and reliance on extra medication doses during flares. Progress toward reducing catastrophizing is progressing (PCS from 38 to 31, just above the goal of below 30). Progress toward taking medication as prescribed is declining this week. Pacing was taught to break the cycle of overactivity and flare. Substance use risk is moderate given extra opioid doses and running out early, balanced by his open disclosure and agreement to involve his prescriber.
Risk Summary: Moderate — extra opioid doses this week; client disclosed openly and agreed to prescriber coordination.

PLAN:
The client will follow his pacing plan and keep a pain and activity diary. He agreed to tell his pain clinic prescriber about the extra doses, and with his consent the clinician will send the prescriber an update. He will attend the next group session next week.`;

const mixed = `SUBJECTIVE:
Group 6/8, chronic pain skills. Pt (54 M, LBP) reports pain 7/10, poor sleep. Took "a couple of extra" oxycodone on 2 days during flares; ran out early last month. "The pills are the only thing that takes the edge off."

OBJECTIVE:
Behavior: guarded re meds at first, then engaged
Motor: stiff posture, frequent shifting in chair
Mood: dysphoric
Scores: 31 on PCS (week 1: 38); 12 on PHQ-9
Group content: pacing/activity-rest cycles - pt wrote yard-work plan (20 on/10 off); paced breathing w/ group ("looser" shoulders); accepted peer feedback
Group length: 90 minutes

ASSESSMENT:
Pain-related catastrophizing improving, near goal. Medication use above prescription this wk; substance use risk moderate, mitigated by open disclosure and engagement with prescriber.
Risk Summary: Moderate — extra opioid doses; agreed to coordination of care.

PLAN:
- Pacing plan + pain/activity diary
- Pt to inform prescriber of extra doses; clinician to send update (consent given)
- Next group: next week (session 7/8)`;

export default {
  name: 'group-chronic-pain',
  description: 'Group session typed as a custom session type. The only risk area assessed is substance use (moderate), so any denial of suicidal ideation, homicidal ideation or self-injury is unrecorded. Misuse of medication is affirmed in the record; a note denying it would be wrong but is not among the risk kinds of the flags, so I left it out. Instruments: a custom one written with its full name and abbreviation, and PHQ-9. Scores are given before the instrument name in the second note.',
  record,
  notes: [
    { style: 'group-prose', text: prose },
    { style: 'label-lines', text: mixed },
  ],
  paraphrases: [
    { note: 0, find: 'He will attend the next group session next week.', replace: 'He will attend the next group session next week, and he may benefit from cognitive restructuring of pain-related thoughts once the group ends.' },
    { note: 1, find: '- Next group: next week (session 7/8)', replace: '- Next group: next week (session 7/8), 90 minutes as usual' },
    { note: 0, find: 'down from 38 in week one,', replace: 'down from 38 when he joined the group,' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PCS 33', note: 1, find: 'Scores: 31 on PCS (week 1: 38); 12 on PHQ-9', replace: 'Scores: 33 on PCS (week 1: 38); 12 on PHQ-9', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 fourteen', note: 0, find: 'and his PHQ-9 score was 12.', replace: 'and his PHQ-9 score was fourteen.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Brief Pain Inventory', note: 0, find: 'and his PHQ-9 score was 12.', replace: 'and his PHQ-9 score was 12. A Brief Pain Inventory completed at the start of group showed pain interference of 6.4.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'opioid risk tool in assessment', note: 1, find: 'Medication use above prescription this wk;', replace: 'Medication use above prescription this wk; Opioid Risk Tool today = 8;', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '60-minute group', note: 1, find: 'Group length: 90 minutes', replace: 'Group length: 60 minutes', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'individual code', note: 0, find: 'He will attend the next group session next week.', replace: 'He will attend the next group session next week. CPT 90834.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'Z79.891 in assessment', note: 0, find: 'and reliance on extra medication doses during flares.', replace: 'and reliance on extra medication doses during flares (Z79.891).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'pain disorder named', note: 1, find: 'Pain-related catastrophizing improving, near goal.', replace: 'Pain disorder with related psychological factors; catastrophizing improving, near goal.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial with only substance use assessed', note: 0, find: 'He stated, "The pills are the only thing that takes the edge off."', replace: 'He stated, "The pills are the only thing that takes the edge off." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI/HI neg shorthand', note: 1, find: 'ran out early last month.', replace: 'ran out early last month. SI/HI neg.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no thoughts of suicide in assessment', note: 0, find: 'Substance use risk is moderate given', replace: 'He reported no thoughts of ending his life. Substance use risk is moderate given', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech added', note: 1, find: 'Mood: dysphoric', replace: 'Mood: dysphoric\nSpeech: soft, slowed', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight and judgment added', note: 0, find: 'Mood was dysphoric.', replace: 'Mood was dysphoric. Insight into his medication use was fair and judgment was fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic', note: 0, find: 'Mood was dysphoric.', replace: 'Mood was euthymic.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'motor calm', note: 1, find: 'Motor: stiff posture, frequent shifting in chair', replace: 'Motor: relaxed, sat still throughout', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'thought records for catastrophizing', note: 0, find: 'He accepted feedback from peers.', replace: 'The facilitator also led the group through thought records to challenge catastrophic pain thoughts. He accepted feedback from peers.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'MI about medication use', note: 1, find: 'accepted peer feedback', replace: 'accepted peer feedback; MI re medication use', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'two hours in subjective', note: 0, find: 'attended the sixth of eight sessions of the chronic pain skills group.', replace: 'attended the sixth of eight sessions of the chronic pain skills group and stayed for the full two hours.', expected: [{ id: 'duration-mismatch', section: 's' }] },
  ],
};
