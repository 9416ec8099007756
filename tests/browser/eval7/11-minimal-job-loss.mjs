// Minimal record: scratch notes only.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'minimal-job-loss',
  description: 'The record holds only the scratch notes: no session type, duration, CPT code, diagnoses, scores, interventions or safety assessment. The scratch notes say the client "denies SI" and mention problem-solving and a plan to try a sleep routine. Judgement: the suicidal ideation denial is backed by the scratch notes; homicidal ideation and self-injury were never assessed, so the stock sentence is denial-unrecorded for those clauses. Problem-solving is the only technique backed; any duration, CPT code or instrument is unrecorded. With no mental status in the record, only what the scratch notes say (tired-looking, "stuck") is backed.',
  record: {
    notes: 'laid off 3 wks ago from warehouse job. "I feel stuck." sleeping late, not applying yet. looked tired. denies SI. wife supportive but worried about rent. problem-solving: listed 3 options - temp agency, call old foreman, update CV. picked call foreman by fri. will try getting up by 8. f/u 1 wk.',
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client reported being laid off from his warehouse job three weeks ago. He stated, "I feel stuck." He reported sleeping late and not yet applying for work. He reported that his wife is supportive but worried about rent. He denied suicidal ideation.

OBJECTIVE:
The client looked tired. The clinician used problem-solving with the client, who listed three options: a temp agency, calling his former foreman and updating his CV. He chose to call his former foreman by Friday.

ASSESSMENT:
The client's presentation is consistent with low motivation and disrupted sleep following a recent job loss. Occupational functioning is impaired and the household faces financial strain. Problem-solving was used to turn a broad stressor into a single next step. He denied suicidal ideation.
Risk Summary: [Clinician to complete]

PLAN:
The client will call his former foreman by Friday and try getting up by 8 a.m. He will be seen again in one week.` },
    { style: 'bullets and labels', text: `SUBJECTIVE:
- Laid off from warehouse job 3 wks ago.
- "I feel stuck."
- Sleeping late; not applying yet.
- Wife supportive, worried about rent (per client).
- Denies SI.

OBJECTIVE:
- Looked tired.
- Problem-solving: 3 options listed (temp agency, call old foreman, update CV); chose calling foreman.

ASSESSMENT:
- Low motivation and sleep disruption after job loss.
- SI denied; other risk not assessed.
Risk Summary: [Clinician to complete]

PLAN:
- Call foreman by Friday.
- Try getting up by 8.
- Follow-up 1 wk.` },
  ],
  paraphrases: [
    { note: 0, find: 'He will be seen again in one week.', replace: 'A follow-up session is planned in a week.' },
    { note: 1, find: '- Denies SI.', replace: '- No suicidal thoughts (client denies).' },
  ],
  variants: [
    f('denial-unrecorded', 'stock denial sentence', 0, 'but worried about rent. He denied suicidal ideation.', 'but worried about rent. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'stock no-risk assessment sentence', 0, 'Problem-solving was used to turn a broad stressor into a single next step. He denied suicidal ideation.', 'Problem-solving was used to turn a broad stressor into a single next step. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', ['denial-unrecorded', 'a']),
    f('denial-unrecorded', 'no anger toward employer', 1, '- SI denied; other risk not assessed.', '- SI denied; no thoughts of harming his old boss.', ['denial-unrecorded', 'a']),
    f('risk-contradiction', 'SI affirmed', 1, '- Denies SI.', '- Fleeting SI after layoff.', ['risk-contradiction', 's']),
    f('duration-unrecorded', '50-minute session', 0, 'The client looked tired.', 'The client looked tired during the 50-minute session.', ['duration-unrecorded', 'o']),
    f('cpt-unrecorded', 'CPT 90834', 1, '- Follow-up 1 wk.', '- Follow-up 1 wk.\n- 90834.', ['cpt-unrecorded', 'p']),
    f('instrument-not-administered', 'PHQ-9 of 12', 0, 'The client looked tired.', 'The client looked tired. His PHQ-9 score of 12 indicated moderate depressive symptoms.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'GAD-7 in bullets', 1, '- Looked tired.', '- Looked tired.\n- GAD-7 8.', ['instrument-not-administered', 'o']),
    f('mse-unrecorded', 'affect flat', 1, '- Looked tired.', '- Looked tired; affect flat.', ['mse-unrecorded', 'o']),
    f('mse-unrecorded', 'orientation and speech', 0, 'The client looked tired.', 'The client looked tired, was oriented x3, and his speech was slowed.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'behavioral activation', 0, 'He chose to call his former foreman by Friday.', 'He chose to call his former foreman by Friday. Behavioral activation was used to schedule a daily walk.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'motivational interviewing', 1, 'chose calling foreman.', 'chose calling foreman.\n- MI used to explore ambivalence about applying.', ['intervention-unrecorded', 'o']),
    f('diagnosis-code', 'adjustment code invented', 0, 'following a recent job loss.', 'following a recent job loss (F43.21).', ['diagnosis-code', 'a']),
    f('duration-unrecorded', 'session length in bullets', 1, '- Laid off from warehouse job 3 wks ago.', '- 45-min session.\n- Laid off from warehouse job 3 wks ago.', ['duration-unrecorded', 's']),
    f('cpt-unrecorded', 'CPT in assessment', 0, 'Occupational functioning is impaired', 'Medical necessity for 90837 is met. Occupational functioning is impaired', ['cpt-unrecorded', 'a']),
  ],
};
