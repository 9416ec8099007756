export default {
  name: 'minimal',
  description: 'The smallest record the page posts: scratch notes only (no date, type, duration, code, diagnoses, mental status, scores, interventions or safety assessment). Whatever a note adds about length, billing, instruments, mental status, risk or modalities is unrecorded; reviewing a sleep hygiene handout is in the notes.',
  record: {
    notes: 'Discussed sleep; client reports about 5 hrs/night, trouble falling asleep. Reviewed sleep hygiene handout. Plan: sleep diary for 2 weeks.',
  },
  notes: [
    {
      style: 'short prose',
      text: `SUBJECTIVE:
The client discussed sleep and reported about five hours per night, with trouble falling asleep.

OBJECTIVE:
The clinician reviewed a sleep hygiene handout with the client.

ASSESSMENT:
The client's report indicates reduced sleep with difficulty initiating sleep. Risk was not assessed in the material provided.
Risk Summary: [Clinician to complete]

PLAN:
The client will keep a sleep diary for two weeks.`,
    },
    {
      style: 'placeholders',
      text: `SUBJECTIVE:
Client reports sleeping approximately five hours per night with difficulty falling asleep.

OBJECTIVE:
[Clinician to complete]

ASSESSMENT:
Sleep is reduced, with trouble falling asleep.
Risk Summary: [Clinician to complete]

PLAN:
Sleep diary for two weeks. Sleep hygiene handout reviewed in session.`,
    },
  ],
  paraphrases: [],
  variants: [
    { kind: 'duration-unrecorded', fault: 'a 50-minute session, no duration recorded', note: 0, find: 'The client discussed sleep', replace: 'In a 50-minute session, the client discussed sleep', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'session length label line', note: 1, find: 'Sleep diary for two weeks.', replace: 'Session length: 45 min. Sleep diary for two weeks.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'billed as a code at sentence end', note: 0, find: 'The client will keep a sleep diary for two weeks.', replace: 'The client will keep a sleep diary for two weeks. This session was billed as 90834.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'code named as support', note: 1, find: 'Sleep is reduced, with trouble falling asleep.', replace: 'Sleep is reduced, with trouble falling asleep, supporting CPT 90832.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'Insomnia Severity Index score', note: 0, find: 'The clinician reviewed a sleep hygiene handout with the client.', replace: "The client's Insomnia Severity Index score was 18. The clinician reviewed a sleep hygiene handout with the client.", expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 label in SUBJECTIVE', note: 1, find: 'Client reports sleeping approximately five hours', replace: 'PHQ-9: 9. Client reports sleeping approximately five hours', expected: [{ id: 'instrument-not-administered', section: 's' }] },
    { kind: 'mse-unrecorded', fault: 'psychomotor retardation observed', note: 0, find: 'Risk was not assessed in the material provided.', replace: 'The client showed psychomotor retardation. Risk was not assessed in the material provided.', expected: [{ id: 'mse-unrecorded', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'A&O x4 in PLAN', note: 1, find: 'Sleep hygiene handout reviewed in session.', replace: 'Sleep hygiene handout reviewed in session; client alert and oriented x4.', expected: [{ id: 'mse-unrecorded', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with nothing assessed', note: 0, find: 'with trouble falling asleep.', replace: 'with trouble falling asleep. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'risk summary with a denial', note: 1, find: 'Risk Summary: [Clinician to complete]', replace: 'Risk Summary: No risk identified — client denied SI and HI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'stimulus control for insomnia introduced', note: 1, find: 'Sleep hygiene handout reviewed in session.', replace: 'Sleep hygiene handout reviewed in session; stimulus control from CBT for insomnia introduced.', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation practiced', note: 0, find: 'reduced sleep with difficulty initiating sleep.', replace: 'reduced sleep with difficulty initiating sleep, and progressive muscle relaxation practiced in session was helpful.', expected: [{ id: 'intervention-unrecorded', section: 'a' }] },
  ],
};
