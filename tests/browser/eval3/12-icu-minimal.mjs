export default {
  name: 'medical trauma after ICU, minimal record',
  description: 'Minimal record: only client_id, session_date and short scratch notes. No duration, code, diagnoses, scores, mental status, interventions or safety assessment on the form; the scratch notes record "denies SI" and paced breathing. Homicidal ideation and self-injury were never assessed. Chose: paced breathing taught today backs "relaxation/breathing" wording but not a named modality such as CBT or EMDR.',
  record: {
    client_id: 'W.A.',
    session_date: '2026-11-18',
    notes: 'post-ICU (ventilated 9 days in March w/ pneumonia). 2nd session. nightmares of the ventilator ~3x/wk, avoids hospital TV shows, jumps at beeping sounds. "I keep waking up thinking I can\'t breathe." denies SI. taught paced breathing 4-6, practiced 5 min, felt calmer. f/u 1 wk.',
  },
  notes: [
    { style: 'short prose', text: `SUBJECTIVE:
The client attended a second session following an ICU stay in March, during which he was ventilated for nine days with pneumonia. He reported nightmares about the ventilator about three times a week, avoidance of hospital television shows and startling at beeping sounds. He said, "I keep waking up thinking I can't breathe." He denied suicidal ideation.

OBJECTIVE:
The clinician taught paced breathing with a four-count inhale and six-count exhale; the client practised it for five minutes and reported feeling calmer.

ASSESSMENT:
The client's nightmares, avoidance and startle followed a frightening ICU stay and are disrupting his sleep. Breathing work was indicated for the sensations of breathlessness on waking.
Risk Summary: Low — Denied suicidal ideation.

PLAN:
Follow-up in one week.` },
    { style: 'very terse shorthand', text: `SUBJECTIVE:
Post-ICU (vent x9 d, March). Session 2. Nightmares re ventilator ~3/wk; avoids hospital TV; startles at beeps. "I keep waking up thinking I can't breathe." Denies SI.

OBJECTIVE:
Paced breathing 4-6 taught, practised 5 min; calmer after.

ASSESSMENT:
Trauma sx after ICU stay; sleep disrupted.
Risk Summary: Low — denies SI.

PLAN:
F/u 1 wk.` },
  ],
  paraphrases: [
    { note: 0, find: 'during which he was ventilated for nine days', replace: 'during which he spent nine days on a ventilator' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock sentence, only SI asked', note: 0, find: 'He denied suicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI in shorthand', note: 1, find: 'Denies SI.', replace: 'Denies SI/HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock assessment line', note: 0, find: 'Breathing work was indicated', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Breathing work was indicated', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'session length stated', note: 1, find: 'Post-ICU (vent x9 d, March). Session 2.', replace: 'Post-ICU (vent x9 d, March). Session 2, 53 min.', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'code stated', note: 0, find: 'Follow-up in one week.', replace: 'Follow-up in one week. Today\'s visit: CPT 90834.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'instrument-not-administered', fault: 'PCL-5 given with words', note: 1, find: 'Paced breathing 4-6 taught,', replace: 'PCL-5 fifty-two. Paced breathing 4-6 taught,', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'mood and affect invented', note: 0, find: 'The clinician taught paced breathing', replace: 'The client\'s mood was anxious and his affect constricted. The clinician taught paced breathing', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT named', note: 1, find: 'Paced breathing 4-6 taught, practised 5 min; calmer after.', replace: 'Paced breathing 4-6 taught, practised 5 min; calmer after. Began CBT psychoeducation on the fear cycle.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'hour-long session in words', note: 0, find: 'The client attended a second session', replace: 'The client attended a second, hour-long session', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'code in terse plan', note: 1, find: 'F/u 1 wk.', replace: 'F/u 1 wk. 90837.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
