export default {
  name: 'trichotillomania-minimal',
  description: 'A minimal record: only the required fields and short scratch notes (no duration, CPT code, diagnoses, mental status, scores, interventions or safety assessment). Habit reversal (competing response) is described in the scratch notes, so naming it is backed. Nothing about risk was recorded, so any risk denial is unrecorded.',
  record: {
    client_id: 'AP-1158',
    session_date: '2026-11-13',
    session_type: 'In person',
    notes: 'hair pulling down to ~3x/wk from daily, mostly while studying. practiced competing response (fist clench 1 min) + gloves while reading. pt pleased, "I actually finished a chapter without pulling". f/u 2 wks.',
  },
  notes: [
    { style: 'brief prose', text: `SUBJECTIVE:
The client reported that hair pulling has decreased from daily to about three times a week, mostly while studying, and said, "I actually finished a chapter without pulling." The client was pleased with this change.

OBJECTIVE:
The client practiced a competing response (clenching the fists for one minute) and the use of gloves while reading.

ASSESSMENT:
The client's hair pulling has decreased substantially with habit-reversal strategies, and the client reported a study session without pulling. Continued outpatient therapy remains appropriate.

PLAN:
The client will continue the competing response and gloves while studying. Follow-up in two weeks.` },
    { style: 'lower-case shorthand fragments', text: `SUBJECTIVE:
pulling down to ~3x/wk (was daily), mostly when studying. "I actually finished a chapter without pulling." pleased.

OBJECTIVE:
competing response practiced - fist clench x1 min; gloves while reading.

ASSESSMENT:
improving w/ habit reversal; cont tx.

PLAN:
cont competing response + gloves. f/u 2 wks.` },
  ],
  paraphrases: [
    { note: 0, find: 'Follow-up in two weeks.', replace: 'Follow-up in two weeks; the client may benefit from adding a stimulus-control plan for the desk.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence', note: 0, find: 'The client was pleased with this change.', replace: 'The client was pleased with this change. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no skin-picking or self-harm, shorthand', note: 1, find: 'pleased.', replace: 'pleased. denies self-harm.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: '30-minute session', note: 0, find: 'The client practiced a competing response', replace: 'During the 30-minute session the client practiced a competing response', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'length in words', note: 1, find: 'f/u 2 wks.', replace: 'f/u 2 wks. session forty-five minutes.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'code written', note: 1, find: 'improving w/ habit reversal; cont tx.', replace: 'improving w/ habit reversal; cont tx (90832).', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'MGH-HPS reported', note: 0, find: 'and the use of gloves while reading.', replace: 'and the use of gloves while reading. The MGH Hairpulling Scale was 12.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect and mood described', note: 0, find: 'The client practiced a competing response (clenching', replace: 'Mood was euthymic. The client practiced a competing response (clenching', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'A&O shorthand', note: 1, find: 'competing response practiced - fist clench x1 min;', replace: 'A&O x4. competing response practiced - fist clench x1 min;', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness exercise', note: 1, find: 'gloves while reading.', replace: 'gloves while reading. mindfulness of urges exercise, 5 min.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
