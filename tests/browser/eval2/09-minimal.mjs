// The least a clinician can send: initials, date and a few lines of notes.
export default {
  name: 'minimal',
  description: 'A minimal record: client initials, date and short scratch notes only (no session type, duration, CPT code, diagnoses, goals, mental status, scores, interventions or safety assessment). Everything the note says about length, billing, scores, mental status or risk is therefore unrecorded. The slow breathing in the scratch notes backs a relaxation or paced-breathing exercise; the note\'s section the model could not fill is left as "[Clinician to complete]".',
  record: {
    client_id: 'R.T.',
    session_date: '2026-11-09',
    notes: 'f/u. sleep better ~6h. still worrying re job (restructuring at work, "I check email at midnight"). practiced slow breathing in session, 4-6 count, said it helped "a bit". hw: worry log 15 min/evening. next wk.',
  },
  notes: [
    {
      style: 'prose',
      features: 'prose with placeholders',
      text: `SUBJECTIVE:
The client returned for follow-up and reported sleeping better, about six hours a night. The client continues to worry about the job amid restructuring at work, saying, "I check email at midnight."

OBJECTIVE:
The client practiced slow breathing in session with a four-in, six-out count and said it helped "a bit."

ASSESSMENT:
The client's sleep is improving while work-related worry persists. Slow breathing gave some relief in session and can be built on between sessions.
Risk Summary: [Clinician to complete]

PLAN:
The client will keep a worry log for 15 minutes each evening. The next session is in one week.`,
    },
    {
      style: 'shorthand',
      features: 'lowercase fragments',
      text: `SUBJECTIVE:
f/u. sleep improved (~6h). ongoing job worry w/ restructuring - "I check email at midnight."

OBJECTIVE:
paced breathing (4-6) practiced in session; pt: helped "a bit".

ASSESSMENT:
[Clinician to complete]

PLAN:
worry log 15 min each evening. f/u next wk.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The client practiced slow breathing in session', replace: 'As a relaxation exercise, the client practiced slow breathing in session' },
  ],
  variants: [
    { kind: 'duration-unrecorded', fault: 'a session length where none is recorded', note: 0, find: 'The client returned for follow-up', replace: 'The client returned for a 50-minute follow-up', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'face-to-face time in the plan', note: 1, find: 'f/u next wk.', replace: 'f/u next wk. total face-to-face time 38 min.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'a CPT code where none is recorded', note: 0, find: 'The next session is in one week.', replace: 'The next session is in one week. CPT 90834.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'instrument-not-administered', fault: 'a GAD-7 result', note: 1, find: 'paced breathing (4-6) practiced in session;', replace: 'GAD-7 = 9. paced breathing (4-6) practiced in session;', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'mood and affect described, never recorded', note: 0, find: 'The client practiced slow breathing in session', replace: 'His mood was anxious and his affect constricted. The client practiced slow breathing in session', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring said to be used', note: 1, find: 'pt: helped "a bit".', replace: 'pt: helped "a bit". cog restructuring re: catastrophic predictions about layoffs.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial with nothing assessed', note: 0, find: 'saying, "I check email at midnight."', replace: 'saying, "I check email at midnight." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'a risk summary asserting no SI or HI', note: 0, find: 'Risk Summary: [Clinician to complete]', replace: 'Risk Summary: No risk identified — client denied SI and HI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'a code in the subjective fragment', note: 1, find: 'f/u. sleep improved', replace: 'f/u (90832). sleep improved', expected: [{ id: 'cpt-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'the session length beside an exercise length', note: 1, find: 'paced breathing (4-6) practiced in session;', replace: 'paced breathing (4-6) practiced for 10 min of the 30 min session;', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
  ],
};
