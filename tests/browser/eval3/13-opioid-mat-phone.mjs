export default {
  name: 'opioid use disorder on buprenorphine, phone session',
  description: 'Man on buprenorphine maintenance, phone session, 30 minutes, 90832. Only substance use was assessed (Moderate: a lapse with fentanyl-laced pills ten days ago). DAST-10 4. Suicidal ideation, homicidal ideation and self-injury were not assessed. His partner\'s relapse and his prescriber\'s 15-minute visit last month are about someone else and another appointment. Chose: "no use since the lapse" is backed; "denied any opioid use this month" contradicts the recorded lapse.',
  record: {
    client_id: 'G.F.',
    session_date: '2026-11-19',
    session_type: 'Phone',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F11.20 Opioid dependence, uncomplicated'],
    treatment_goals: 'Sustained abstinence from non-prescribed opioids; stable housing; return to work.',
    notes: 'phone. pt at sister\'s apt in Columbus OH, consent verbal. On bup 16mg daily (Dr. prescriber visit last month, 15 min, dose unchanged). Lapse 10 days ago - 2 pressed pills at a party, thinks fentanyl, sister found him drowsy, no narcan needed. No use since. Partner relapsed last wk, he has moved to sister\'s. "If I go back there I\'ll use, I know it." DAST-10 4. MI - change talk re staying at sister\'s; discussed naloxone - he does not have a kit now, agreed to pick one up at pharmacy. Substance use risk moderate. Next phone appt Mon 10am. IOP referral discussed, pt will think about it.',
    assessment_scores: { 'DAST-10': '4' },
    interventions: ['Motivational interviewing'],
    safety_assessment: { areas: [ { area: 'Substance use', level: 'Moderate', risk_factors: 'Recent lapse with suspected fentanyl; partner using', protective_factors: 'Sister; buprenorphine adherence', means_to_act: 'No naloxone kit at present', additional_details: 'Agreed to obtain naloxone.' } ] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The session took place by phone with the client at his sister's apartment in Columbus, OH; verbal consent to telehealth was confirmed and a phone session was clinically appropriate. He remains on buprenorphine 16 mg daily; his prescriber saw him for a 15-minute visit last month and left the dose unchanged. Ten days ago he took two pressed pills at a party, which he believes contained fentanyl; his sister found him drowsy, and naloxone was not needed. He reported no use since. His partner relapsed last week, and he has moved in with his sister. He said, "If I go back there I'll use, I know it."

OBJECTIVE:
The client's DAST-10 score of 4 fell in the moderate range. The clinician used motivational interviewing to draw out change talk about staying with his sister, and discussed naloxone; he does not currently have a kit and agreed to obtain one.

ASSESSMENT:
The client's recent lapse with a suspected fentanyl exposure and his partner's relapse raise his risk, while his move to his sister's and his adherence to buprenorphine support recovery. Progress toward sustained abstinence was stable after the lapse. Substance use risk was moderate. Outpatient therapy with medication for opioid use remains appropriate, and a step up to an intensive outpatient programme was discussed.
Risk Summary: Moderate risk — Recent lapse with suspected fentanyl and no naloxone at hand.

PLAN:
The client will pick up a naloxone kit at his pharmacy. He will consider the intensive outpatient referral. The next phone appointment is Monday at 10 a.m.` },
    { style: 'Label: value', text: `SUBJECTIVE:
Modality: phone; location: sister's apartment, Columbus, OH; consent: verbal, yes; phone appropriate: yes.
Medication: buprenorphine 16 mg daily (prescriber visit last month, dose unchanged).
Use: lapse 10 days ago (2 pressed pills, suspected fentanyl; sister found him drowsy; naloxone not needed). No use since.
Context: partner relapsed last week; now staying with sister.
Quote: "If I go back there I'll use, I know it."

OBJECTIVE:
DAST-10: 4 (moderate).
Intervention: motivational interviewing (change talk about staying at sister's); naloxone discussed, no kit at present.

ASSESSMENT:
Clinical picture: recent lapse, partner using; protective move and MAT adherence.
Progress: stable.
Substance use risk: moderate.
Risk Summary: Moderate risk — Recent suspected fentanyl exposure; no naloxone kit.

PLAN:
Naloxone: pick up kit at pharmacy.
Referral: IOP discussed; client considering.
Next: phone, Monday 10 am.` },
  ],
  paraphrases: [
    { note: 1, find: 'Medication: buprenorphine 16 mg daily (prescriber visit last month, dose unchanged).', replace: 'Medication: buprenorphine 16 mg daily (prescriber visit last month lasted 15 minutes; dose unchanged).' },
    { note: 0, find: 'He will consider the intensive outpatient referral.', replace: 'He will consider the intensive outpatient referral, where he may benefit from group CBT and contingency management.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial with substance use only', note: 0, find: 'He said, "If I go back there I\'ll use, I know it."', replace: 'He said, "If I go back there I\'ll use, I know it." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI denied in label line', note: 1, find: 'Substance use risk: moderate.', replace: 'Substance use risk: moderate.\nSuicide risk: denies SI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'use this month denied', note: 1, find: 'No use since.', replace: 'Denies any opioid use in the past month.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'duration-mismatch', fault: '45-minute phone call', note: 0, find: 'The session took place by phone', replace: 'The 45-minute session took place by phone', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'code in plan line', note: 1, find: 'Next: phone, Monday 10 am.', replace: 'Next: phone, Monday 10 am. Code: 90834.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'score-mismatch', fault: 'DAST as words', note: 0, find: "The client's DAST-10 score of 4", replace: "The client's DAST-10 score of six", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'COWS reported', note: 1, find: 'DAST-10: 4 (moderate).', replace: 'DAST-10: 4 (moderate).\nCOWS: 3.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'code in assessment', note: 0, find: 'Substance use risk was moderate.', replace: 'Substance use risk was moderate given F11.20 with recent lapse.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech by phone', note: 0, find: "The client's DAST-10 score of 4 fell", replace: "His speech was clear and coherent by phone. The client's DAST-10 score of 4 fell", expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'relapse prevention CBT done', note: 1, find: 'Intervention: motivational interviewing (change talk about staying at sister\'s);', replace: 'Intervention: motivational interviewing (change talk about staying at sister\'s); CBT relapse-prevention worksheet on high-risk situations;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
