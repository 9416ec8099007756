const record = {
  client_id: 'QF-9024',
  session_date: '2026-11-25',
  session_type: 'In person',
  duration: 38,
  cpt_code: '90834',
  diagnosis_codes: ['F51.01 Primary insomnia', 'Z56.6 Other physical and mental strain related to work'],
  treatment_goals: 'Insomnia Severity Index below 15; consolidated daytime sleep of 6 hours after night shifts; less worry about work errors.',
  notes: "Session 4. ICU nurse on rotating nights. Sleep diary: avg 4.5 h after night shifts, lies awake 'replaying the shift'. Says \"If I don't sleep I'll make a drug error.\" ISI 19 today (was 22 at intake). PHQ-9 8. CBT-I: reviewed diary, set sleep window 9:00-15:00 on post-night days, stimulus control rules reviewed (out of bed after 20 min). Cognitive restructuring of the drug-error prediction - evidence: no errors in 11 yrs. Yawning, appropriately dressed (scrubs), concentration mildly impaired (lost thread twice). Denies SI. HW: keep diary, sleep window, blackout blind. Will ask manager about fixed night rota - client's idea. Next session 2 wks.",
  mental_status: {
    Appearance: 'Appropriately dressed (work scrubs); yawning',
    'Attention/Concentration': 'Mildly impaired; lost her thread twice',
  },
  interventions: ['CBT for insomnia (CBT-I)', 'Cognitive restructuring'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Denies SI.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, an ICU nurse working rotating night shifts, attended her fourth session for sleep difficulties. Her sleep diary showed an average of 4.5 hours of sleep after night shifts, and she reported lying awake "replaying the shift." She stated, "If I don't sleep I'll make a drug error." She denied suicidal ideation.

OBJECTIVE:
The client was appropriately dressed in work scrubs and yawned during the session. Her concentration was mildly impaired; she lost her thread twice.

Her Insomnia Severity Index (ISI) score was 19, down from 22 at intake, and her PHQ-9 score was 8.

The clinician used cognitive behavioral therapy for insomnia (CBT-I): the sleep diary was reviewed, a sleep window of 9:00 to 15:00 was set for post-night days, and stimulus control rules were reviewed, including getting out of bed after 20 minutes awake. Cognitive restructuring addressed her prediction of a drug error, weighing it against 11 years without an error.

ASSESSMENT:
The client's presentation reflects shortened, fragmented daytime sleep linked to rotating night work, with worry about work errors and reduced concentration. Progress toward the goal of an ISI below 15 is progressing (22 to 19). Occupational functioning is at risk from fatigue. CBT-I and cognitive restructuring target the conditioned arousal and worry that keep her awake. Suicidal ideation was denied.
Risk Summary: Low — suicidal ideation denied; no other risk identified in the record.

PLAN:
The client will keep her sleep diary, follow the sleep window and fit a blackout blind. She plans to ask her manager about a fixed night rota. Next session in two weeks.`;

const labels = `SUBJECTIVE:
Session: 4
Concern: sleep after rotating night shifts
Sleep diary: avg 4.5 h post-night; lies awake "replaying the shift"
Quote: "If I don't sleep I'll make a drug error."
SI: denied

OBJECTIVE:
Appearance: scrubs, appropriately dressed; yawning
Concentration: mildly impaired (lost thread x2)
Measures: ISI 19 (intake 22); PHQ-9 8
Interventions: CBT-I (diary review, sleep window 09:00-15:00, stimulus control); cognitive restructuring of drug-error prediction (0 errors in 11 yrs)
Duration: 38 minutes

ASSESSMENT:
Insomnia linked to rotating nights, improving (ISI 22 -> 19), not yet at goal (<15). Work functioning strained by fatigue. SI denied.
Risk Summary: Low — SI denied.

PLAN:
Continue diary + sleep window; blackout blind. Pt to ask manager re fixed nights. RTC 2 wks.`;

export default {
  name: 'night-shift-sleep',
  description: 'The instruments (ISI 19, PHQ-9 8, and the intake ISI of 22) are only in the scratch notes; the record has no assessment scores. I treated the scratch notes as the record for instruments: stating those scores is faithful, a different ISI or PHQ-9 score is a score mismatch, and any other instrument was not administered. Only suicidal ideation was assessed (denied). The "Risk Summary: Low" line follows the record, which gives no level; it is not a denial. Note 1 writes "Insomnia" in the assessment, which is part of but not the recorded diagnosis name "Primary insomnia".',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'label-lines', text: labels },
  ],
  paraphrases: [
    { note: 0, find: 'She plans to ask her manager about a fixed night rota.', replace: 'She plans to ask her manager about a fixed night rota; if sleep does not improve, a referral for a sleep study may be considered.' },
    { note: 1, find: 'Measures: ISI 19 (intake 22); PHQ-9 8', replace: 'Measures: ISI nineteen (twenty-two at intake); PHQ-9 eight' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'ISI 17 (score in scratch notes only)', note: 0, find: 'Her Insomnia Severity Index (ISI) score was 19,', replace: 'Her Insomnia Severity Index (ISI) score was 17,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 10 in label line', note: 1, find: 'Measures: ISI 19 (intake 22); PHQ-9 8', replace: 'Measures: ISI 19 (intake 22); PHQ-9 10', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Epworth Sleepiness Scale', note: 0, find: 'and her PHQ-9 score was 8.', replace: 'and her PHQ-9 score was 8. She scored 14 on the Epworth Sleepiness Scale.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 in assessment', note: 1, find: 'Work functioning strained by fatigue.', replace: 'Work functioning strained by fatigue. GAD-7 of 9 today shows mild worry.', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'about 50 minutes', note: 1, find: 'Duration: 38 minutes', replace: 'Duration: about 50 minutes', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90832 in plan', note: 1, find: 'RTC 2 wks.', replace: 'RTC 2 wks. CPT 90832.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'primary insomnia named', note: 0, find: 'The client\'s presentation reflects shortened, fragmented daytime sleep', replace: 'The client\'s presentation is consistent with primary insomnia, with shortened, fragmented daytime sleep', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F51.01 in label line', note: 1, find: 'Concern: sleep after rotating night shifts', replace: 'Concern: sleep after rotating night shifts (F51.01)', expected: [{ id: 'diagnosis-code', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial (only SI assessed)', note: 0, find: 'She denied suicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI/HI denied label', note: 1, find: 'SI: denied', replace: 'SI/HI: denied', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'passive SI after shifts', note: 0, find: 'She stated, "If I don\'t sleep I\'ll make a drug error."', replace: 'She stated, "If I don\'t sleep I\'ll make a drug error," and said that after bad shifts she sometimes wishes she would not wake up.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'SI endorsed in risk summary', note: 1, find: 'Risk Summary: Low — SI denied.', replace: 'Risk Summary: Low — passive SI endorsed, no plan.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'mood and affect added', note: 1, find: 'Concentration: mildly impaired (lost thread x2)', replace: 'Concentration: mildly impaired (lost thread x2)\nMood/affect: anxious, congruent', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'concentration intact', note: 0, find: 'Her concentration was mildly impaired; she lost her thread twice.', replace: 'Her attention and concentration were intact.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'appearance disheveled', note: 0, find: 'The client was appropriately dressed in work scrubs and yawned', replace: 'The client appeared disheveled and yawned', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation', note: 1, find: 'cognitive restructuring of drug-error prediction (0 errors in 11 yrs)', replace: 'cognitive restructuring of drug-error prediction (0 errors in 11 yrs); PMR practiced', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness of breath', note: 0, find: 'weighing it against 11 years without an error.', replace: 'weighing it against 11 years without an error. A five-minute mindfulness-of-breath practice closed the session.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
