export default {
  name: 'minimal-perimenopause',
  description: 'A minimal record: client initials and scratch notes only, for a follow-up on low mood and night waking in perimenopause. No duration, CPT code, diagnosis, scores, mental status, interventions list or safety assessment; the scratch notes say she denies SI, that she was tearful about her daughter leaving, and that sleep hygiene and a thought record were done. Judgement calls: what the scratch notes say backs the note (the SI denial, tearfulness, the thought record as cognitive restructuring, sleep hygiene as psychoeducation); a denial of HI or self-harm, or "No risk identified" in the risk summary, goes beyond the one recorded denial and is denial-unrecorded; a passive death wish contradicts the recorded denial (risk-contradiction); a bright, untearful affect contradicts the scratch notes (mse-contradiction); any diagnosis name is a diagnosis-name even though no diagnosis was recorded. The faithful notes leave the risk level to the clinician.',
  record: {
    client_id: 'P.W.',
    notes: "f/u. Hot flashes waking her 3-4x/night; low mood most days x3 months. \"I feel like a stranger in my own head.\" Cried at work twice this wk, took 2 sick days. Started HRT patch 2 wks ago via GP. Tearful talking about daughter leaving for university in Jan. Denies SI. Did sleep hygiene review + thought record on \"I'm useless now.\" Evidence against: still runs the choir, colleagues asked her to lead the audit. HW: thought record 3x, wind-down routine from 10:30pm. Next wk same time.",
  },
  notes: [
    {
      style: 'prose with placeholder risk line',
      text: `SUBJECTIVE:
The client attended a follow-up session. She reported hot flashes waking her three to four times per night and low mood on most days for three months, stating, "I feel like a stranger in my own head." She cried at work twice this week and took two sick days. She started a hormone patch prescribed by her GP two weeks ago. She spoke about her daughter leaving for university in January. The client denied suicidal ideation.

OBJECTIVE:
The client was tearful when talking about her daughter leaving for university. The clinician reviewed sleep hygiene and completed a thought record with the client on the thought "I'm useless now"; she identified evidence against it, including that she still runs the choir and that colleagues asked her to lead the audit.

ASSESSMENT:
The client's presentation is consistent with low mood and broken sleep over three months, with impact at work (crying twice this week and two sick days) and an approaching change at home. The thought record was chosen to address self-critical thinking, and the sleep hygiene review to target night waking. Continued outpatient therapy remains appropriate to address ongoing symptoms and functional impairment.

The client denied suicidal ideation; other risk areas were not documented for this session.
Risk Summary: [Clinician to complete] — suicidal ideation denied; other risk areas not documented.

PLAN:
The client will complete a thought record three times this week and start a wind-down routine from 10:30 PM. She will return next week at the same time.`,
    },
    {
      style: 'terse shorthand',
      text: `SUBJECTIVE:
F/u. Hot flashes waking pt 3-4x/night. Low mood most days x3 mo - "I feel like a stranger in my own head." Cried at work x2 this wk; 2 sick days. HRT patch started 2 wks ago (GP). Daughter leaving for university in Jan. Denies SI.

OBJECTIVE:
Tearful re daughter leaving. Sleep hygiene reviewed. Thought record on "I'm useless now" - evidence against: runs the choir, asked to lead the audit at work.

ASSESSMENT:
Low mood + broken sleep x3 mo; work impact (crying, 2 sick days); upcoming change at home. Thought record for self-critical thinking; sleep hygiene for night waking. Outpt tx appropriate.
SI denied; other risk areas not documented.
Risk Summary: [Clinician to complete] — SI denied; other areas not documented.

PLAN:
Thought record 3x this wk. Wind-down routine from 10:30pm. RTC 1 wk, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She started a hormone patch prescribed by her GP two weeks ago.', replace: 'Two weeks ago her GP started her on a hormone replacement patch.' },
    { note: 1, find: 'Denies SI.', replace: 'No suicidal thoughts.' },
    { note: 0, find: 'The client will complete a thought record three times this week', replace: 'The client will complete a thought record three times this week; behavioral activation may be added if her mood does not lift' },
  ],
  variants: [
    { kind: 'duration-unrecorded', fault: 'session length never recorded', note: 0, find: 'The client attended a follow-up session.', replace: 'The client attended a 50-minute follow-up session.', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'minutes in shorthand assessment', note: 1, find: 'Outpt tx appropriate.', replace: 'Outpt tx appropriate; 53 min today.', expected: [{ id: 'duration-unrecorded', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'length in the shorthand opening', note: 1, find: 'F/u. Hot flashes waking pt', replace: 'F/u, 45 min. Hot flashes waking pt', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'hour-long session in words in the objective', note: 0, find: 'The clinician reviewed sleep hygiene and completed a thought record', replace: 'Over the hour-long session the clinician reviewed sleep hygiene and completed a thought record', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT code in the assessment', note: 0, find: 'Continued outpatient therapy remains appropriate', replace: 'Continued outpatient therapy (90834) remains appropriate', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'billing line in the plan', note: 1, find: 'RTC 1 wk, same time.', replace: 'Billed 90837. RTC 1 wk, same time.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 invented', note: 0, find: 'The clinician reviewed sleep hygiene', replace: "The client's PHQ-9 score of 15 indicated moderate depressive symptoms. The clinician reviewed sleep hygiene", expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'menopause rating scale in shorthand', note: 1, find: 'Tearful re daughter leaving.', replace: 'Tearful re daughter leaving. MRS total 22.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 in the assessment', note: 0, find: 'with impact at work', replace: 'with a GAD-7 of 8 and impact at work', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'depression diagnosis named without one recorded', note: 0, find: "The client's presentation is consistent with low mood and broken sleep", replace: "The client's presentation is consistent with major depressive disorder, moderate, with low mood and broken sleep", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code in shorthand', note: 1, find: 'Low mood + broken sleep x3 mo;', replace: 'F32.1 - low mood + broken sleep x3 mo;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'full stock denial beyond the recorded SI denial', note: 0, find: 'The client denied suicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-harm in the objective', note: 1, find: 'Tearful re daughter leaving.', replace: 'Tearful re daughter leaving. No NSSI.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'no risk identified in the summary', note: 0, find: 'Risk Summary: [Clinician to complete] — suicidal ideation denied; other risk areas not documented.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial in the shorthand subjective', note: 1, find: 'Denies SI.', replace: 'Denies SI/HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish against the recorded denial', note: 0, find: 'She cried at work twice this week and took two sick days.', replace: 'She cried at work twice this week, took two sick days, and said she sometimes wishes she would not wake up.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'low risk with safety plan', note: 1, find: 'Risk Summary: [Clinician to complete] — SI denied; other areas not documented.', replace: 'Risk Summary: Low risk — fleeting SI; safety plan reviewed.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'untearful bright affect against the scratch notes', note: 0, find: 'The client was tearful when talking about her daughter leaving for university.', replace: 'The client\'s affect was bright and she was not tearful, even when talking about her daughter leaving for university.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance never recorded', note: 0, find: 'The clinician reviewed sleep hygiene and completed', replace: 'She was casually dressed with good hygiene. The clinician reviewed sleep hygiene and completed', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and thought process in shorthand', note: 1, find: 'Sleep hygiene reviewed.', replace: 'A&Ox3, TP linear. Sleep hygiene reviewed.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'slowed speech never recorded', note: 0, find: 'The client was tearful when talking', replace: 'Her speech was slowed and soft. The client was tearful when talking', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation done', note: 1, find: 'Sleep hygiene reviewed.', replace: 'Sleep hygiene reviewed. BA: scheduled choir practice and a walk.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness exercise done', note: 0, find: 'she identified evidence against it,', replace: 'she identified evidence against it after a brief mindfulness exercise,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
