export default {
  name: 'hoarding, video telehealth, no safety assessment',
  description: 'Older woman with hoarding, video session; the duration was typed as text ("55 min"), no CPT code, custom instruments only (one with a text result "5/9"). No safety assessment at all and nothing on risk in the scratch notes or mental status: any risk denial is "not recorded". The closing "Risk Summary: No risk identified" line that the prompt demands is a level, not a denial of any kind, and stays in the faithful notes.',
  record: {
    client_id: 'client 3',
    session_date: '2026-11-05',
    session_type: 'Telehealth (video)',
    duration: '55 min',
    diagnosis_codes: ['F42.3 Hoarding disorder'],
    treatment_goals: 'Clear kitchen table and one path through living room; reduce acquiring trips.',
    notes: 'video (Zoom), client at home in Dayton, OH, consent confirmed. walked camera through kitchen - table now half clear (was fully covered at intake in Aug). 2 thrift store trips this wk (was 5/wk). "I kept the newspapers but I let the bags go." SI-R 61 today (72 in Aug). CIR kitchen 5/9. MI re ambivalence about discarding; CBT sorting practice: 20 items sorted keep/donate/trash on camera, distress 6/10 peak then 3. Daughter visiting Sunday, may help w/ donations. HW: 15 min sorting daily, log. next video session in 1 wk.',
    mental_status: { Appearance: 'Casually dressed', Mood: 'Euthymic', Affect: 'Full range', Insight: 'Fair' },
    assessment_scores: { 'SI-R': '61', 'CIR (kitchen)': '5/9' },
    interventions: ['Motivational interviewing', 'Cognitive Behavioral Therapy (CBT)'],
  },
  notes: [
    { style: 'Label: value lines', text: `SUBJECTIVE:
Session: video telehealth via Zoom; client located at home in Dayton, OH; consent to telehealth confirmed: Yes; telehealth appropriate for this session.
Chief concern: clutter in the kitchen and living room; acquiring.
Progress: kitchen table now half clear (fully covered at intake in August). Thrift store trips: two this week, down from five a week.
Client quote: "I kept the newspapers but I let the bags go."

OBJECTIVE:
Appearance: casually dressed.
Mood: euthymic. Affect: full range.
Insight: fair.
Saving Inventory-Revised (SI-R): 61 (72 in August).
Clutter Image Rating, kitchen: 5/9.
Interventions: motivational interviewing around ambivalence about discarding; CBT sorting practice on camera, 20 items sorted into keep, donate and trash; distress peaked at 6/10 and fell to 3/10.

ASSESSMENT:
Impression: gradual reduction in clutter and acquiring, with ambivalence about discarding paper items.
Goal progress: progressing (table half clear; acquiring trips down).
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Homework: 15 minutes of sorting daily, with a log.
Support: her daughter visits Sunday and may help with donations.
Next: video session in one week.` },
    { style: 'prose, numbers as words', text: `SUBJECTIVE:
The client attended by video on Zoom from her home in Dayton, OH; consent to telehealth was confirmed, and telehealth was appropriate for this session. She walked the camera through her kitchen and reported that the table was now half clear, whereas it had been fully covered at intake in August. She made two thrift store trips this week, compared with five a week before. She said, "I kept the newspapers but I let the bags go."

OBJECTIVE:
The client was casually dressed, her mood was euthymic and her affect full range, and her insight was fair. Her score on the Saving Inventory-Revised was sixty-one, down from seventy-two in August, and she rated the kitchen five of nine on the Clutter Image Rating. The clinician used motivational interviewing to explore her ambivalence about discarding, followed by a cognitive behavioral sorting exercise on camera in which she sorted twenty items into keep, donate and trash; her distress peaked at six out of ten and came down to three.

ASSESSMENT:
The client's picture showed steady gains in both clutter and acquiring, with attachment to paper items remaining the main obstacle. Progress toward clearing the kitchen table was progressing. Ongoing outpatient therapy by video remains appropriate.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will sort for fifteen minutes a day and keep a log. Her daughter, who visits on Sunday, may help with donations. The next video session will be in one week.` },
  ],
  paraphrases: [
    { note: 1, find: 'Her score on the Saving Inventory-Revised was sixty-one, down from seventy-two in August', replace: 'Her Saving Inventory-Revised score had been seventy-two in August and was sixty-one today' },
    { note: 0, find: 'Next: video session in one week.', replace: 'Next: video session in one week; consider an exposure hierarchy for paper items.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial with no safety assessment', note: 1, find: 'She said, "I kept the newspapers but I let the bags go."', replace: 'She said, "I kept the newspapers but I let the bags go." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'Label line risk denial', note: 0, find: 'Insight: fair.', replace: 'Insight: fair.\nRisk: denies SI/HI.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'length 45 against text 55 min', note: 0, find: 'Session: video telehealth via Zoom;', replace: 'Session: 45-minute video telehealth via Zoom;', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT code given, none recorded', note: 1, find: 'Ongoing outpatient therapy by video remains appropriate.', replace: 'Ongoing outpatient therapy by video (CPT 90837) remains appropriate.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'text result changed', note: 0, find: 'Clutter Image Rating, kitchen: 5/9.', replace: 'Clutter Image Rating, kitchen: 3/9.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 added', note: 1, find: 'and she rated the kitchen five of nine', replace: 'her PHQ-9 was six, and she rated the kitchen five of nine', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process asserted', note: 0, find: 'Insight: fair.', replace: 'Thought process: linear and goal-directed.\nInsight: fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect restricted against full range', note: 1, find: 'her affect full range', replace: 'her affect restricted', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name in impression', note: 0, find: 'Impression: gradual reduction', replace: 'Impression: hoarding disorder with gradual reduction', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT named as used', note: 1, find: 'The clinician used motivational interviewing to explore', replace: 'The clinician used acceptance and commitment therapy to explore', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'billing label line', note: 0, find: 'Next: video session in one week.', replace: 'Next: video session in one week.\nBilling: 90834 with telehealth modifier.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
