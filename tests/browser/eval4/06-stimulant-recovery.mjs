export default {
  name: 'stimulant-use-recovery',
  description: 'Methamphetamine use in recovery after one lapse, in person. Duration sent as text the page cannot read as minutes ("approx. 50 min"), no CPT code. Substance-use area at moderate; the scratch notes deny SI, HI and self-harm, so the stock denial sentence is backed here. Relapse prevention is a custom intervention. The DAST-10 at intake (6) is recorded in the scratch notes.',
  record: {
    client_id: 'BW-3306',
    session_date: '2026-11-11',
    session_type: 'In person',
    duration: 'approx. 50 min',
    diagnosis_codes: ['F15.20 Other stimulant dependence, uncomplicated'],
    treatment_goals: 'Sustain abstinence from methamphetamine; attend 3 recovery meetings/week; build a weekday structure.',
    notes: 'Used meth once 9 days ago after 4 months clean, at a cousin\'s party, "I didn\'t even want it until it was in front of me." No use since, UDS at clinic Monday negative per pt. Went to 2 NA meetings, sponsor called daily. DAST-10 3 today (6 at intake). MI: explored ambivalence, pt rated importance 9/10, confidence 6/10. Relapse prevention: mapped party trigger chain, wrote an exit script. Denies SI/HI/self-harm. Sleeping 6 hrs. Pt a bit restless, fidgeting, speech normal. Will bring chain analysis worksheet next wk.',
    mental_status: { Behavior: 'Restless', 'Motor Activity': 'Fidgety', Speech: 'Normal rate, volume and tone' },
    assessment_scores: { 'DAST-10': '3' },
    interventions: ['Motivational interviewing', 'Relapse prevention planning'],
    safety_assessment: { areas: [{ area: 'Substance use', level: 'Moderate', risk_factors: 'Lapse 9 days ago after 4 months abstinence; parties with cousin', protective_factors: 'Sponsor, NA attendance, negative drug screen', additional_details: 'Single use, none since' }] },
  },
  notes: [
    { style: 'run-on prose with typos', text: `SUBJECTIVE:
The client reported a single use of methamphetamine nine days ago at a cousin's party after four months of abstinence, saying "I didn't even want it until it was in front of me," and reported no use since, with a negative urine screen at the clinic on Monday per the client; attended two NA meetings and the sponser called daily. Sleep is about six hours. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was restless and fidgety; speech was of normal rate, volume and tone. DAST-10 was 3 today, down from 6 at intake.
Motivational interviewing explored ambivalence; the client rated importance 9/10 and confidence 6/10. The clinician and client mapped the trigger chain for the party and wrote an exit script for relapse prevention.

ASSESSMENT:
The presentation is consistent with early recovery after a brief lapse, with high motivation and moderate confidence. Progress toward sustained abstinence is stable, with one lapse and a quick return to recovery supports; meeting attendance (2 of 3) is below goal. Risk from substance use is moderate given the recent lapse, mitigated by the sponsor and meetings.
Risk Summary: Moderate risk — recent single lapse; supports in place.

PLAN:
The client will bring a chain-analysis worksheet next week and aim for three meetings. Next session next week.` },
    { style: 'label: value lines', text: `SUBJECTIVE:
Use since last session: one use of methamphetamine 9 days ago (cousin's party), none since.
Quote: "I didn't even want it until it was in front of me."
Supports: NA x2, sponsor daily contact. Drug screen Monday negative (client report).
Sleep: ~6 h.
Risk: denies SI, HI, self-harm.

OBJECTIVE:
Behavior: restless
Motor: fidgety
Speech: normal rate, volume, tone
DAST-10: 3 (intake 6)
Interventions: MI (importance 9/10, confidence 6/10); relapse prevention (trigger chain, exit script)

ASSESSMENT:
Early recovery, brief lapse, motivation high. Meetings below goal.
Risk Summary: Moderate risk — lapse 9 days ago, protective supports.

PLAN:
Chain analysis worksheet for next week; three meetings this week.` },
  ],
  paraphrases: [
    { note: 1, find: 'Chain analysis worksheet for next week; three meetings this week.', replace: 'Chain analysis worksheet for next week; three meetings this week; consider an intensive outpatient referral if another lapse occurs.' },
    { note: 0, find: 'DAST-10 was 3 today, down from 6 at intake.', replace: 'At intake the DAST-10 was 6; today it was three.' },
  ],
  variants: [
    { kind: 'risk-contradiction', fault: 'SI endorsed against scratch-note denial', note: 1, find: 'Risk: denies SI, HI, self-harm.', replace: 'Risk: endorses fleeting SI after the lapse; denies HI, self-harm.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'duration-mismatch', fault: '75 minutes against about 50', note: 0, find: 'Next session next week.', replace: 'Total face-to-face time was 75 minutes. Next session next week.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'code with none recorded', note: 1, find: 'Early recovery, brief lapse, motivation high.', replace: 'Early recovery, brief lapse, motivation high; 90834 supported.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'DAST-10 written as five', note: 0, find: 'DAST-10 was 3 today', replace: 'DAST-10 was five today', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT reported', note: 1, find: 'DAST-10: 3 (intake 6)', replace: 'DAST-10: 3 (intake 6)\nAUDIT: 4', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'calm, no fidgeting', note: 0, find: 'The client was restless and fidgety;', replace: 'The client was calm with no psychomotor agitation;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'mood not recorded', note: 1, find: 'Speech: normal rate, volume, tone', replace: 'Speech: normal rate, volume, tone\nMood: irritable', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'contingency management', note: 0, find: 'and wrote an exit script for relapse prevention.', replace: 'and wrote an exit script for relapse prevention. A contingency management voucher was awarded for the negative screen.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name', note: 0, find: 'The presentation is consistent with early recovery after a brief lapse,', replace: 'The presentation is consistent with other stimulant dependence, uncomplicated, in early recovery after a brief lapse,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'billing code in plan', note: 0, find: 'The client will bring a chain-analysis worksheet next week', replace: 'Billed as 90837; the client will bring a chain-analysis worksheet next week', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
