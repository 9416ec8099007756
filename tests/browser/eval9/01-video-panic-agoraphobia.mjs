export default {
  name: 'video-panic-agoraphobia',
  description: 'Video telehealth follow-up for panic attacks with avoidance of buses and queues: duration 53 as a number with 90837, one diagnosis, a custom instrument named with its abbreviation in brackets plus GAD-7, "denies all risk", a partial mental status. The scratch notes carry an earlier PDSS (17) and the telehealth details. Judgement calls: a wish to be dead or a "Low" risk summary against "denies all risk" is a risk-contradiction; a mental-status domain the record leaves out (and the scratch notes do not describe) is mse-unrecorded.',
  record: {
    client_id: 'R.M.',
    session_date: '2026-12-01',
    session_type: 'Telehealth (video)',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F40.01 Agoraphobia with panic disorder'],
    treatment_goals: 'Ride the bus to work alone three days a week.\nReduce panic attacks from 4 per week to 1 or fewer.',
    notes: "Video via Doxy.me, pt at home in Harlow Springs, OR, private room; verbal consent to telehealth reconfirmed. 2 panic attacks this wk (down from 4), both in grocery checkout line. Rode bus 2 stops w/ sister, not yet alone. \"My heart races and I'm sure I'm going to pass out.\" Interoceptive exposure in session: spinning in chair 60s x3, SUDS 70 -> 40 by third trial. Psychoeducation re: panic cycle + safety behaviors (water bottle, sitting near exit). PDSS 12 today (17 four wks ago). Avoids highway driving since March. HW: bus 4 stops alone x2 this wk, straw breathing 2 min daily. Sister supportive. Next video session Tues 12/8 10am. Telehealth appropriate, stable connection.",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Engaged',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Full range',
      'Thought Content': 'Denies SI, HI and NSSI; preoccupied with fear of fainting',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Good',
    },
    assessment_scores: { 'Panic Disorder Severity Scale (PDSS)': '12', 'GAD-7': '9' },
    interventions: ['Exposure therapy', 'Psychoeducation', 'Cognitive Behavioral Therapy (CBT)'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client attended a 53-minute video session via Doxy.me from her home in Harlow Springs, Oregon, in a private room; verbal consent to telehealth was reconfirmed and telehealth was judged clinically appropriate. She reported two panic attacks this week, down from four, both while waiting in a grocery store checkout line. She stated, "My heart races and I'm sure I'm going to pass out." She shared that she rode the bus for two stops with her sister but has not yet ridden alone, and that she has avoided highway driving since March. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed and engaged throughout the session. Speech was of normal rate, volume and tone. Her affect was full range and her mood appeared anxious. Thought content was notable for preoccupation with a fear of fainting; she denied SI, HI and NSSI. She was oriented to person, place, and time, and insight was good.

The client's Panic Disorder Severity Scale (PDSS) score of 12 compared with 17 four weeks ago, and her GAD-7 score of 9 indicated mild anxiety symptoms.

Within a CBT framework, the clinician provided psychoeducation on the panic cycle and on safety behaviors such as carrying a water bottle and sitting near the exit. Interoceptive exposure followed: the client spun in a chair for 60 seconds three times, and her distress fell from SUDS 70 → 40 by the third trial.

ASSESSMENT:
The client's presentation is consistent with recurrent unexpected surges of fear and avoidance of public transport, queues and highway driving, which limit her commute and errands. Progress toward the goal of reducing panic attacks is progressing: attacks fell from four to two per week and the PDSS has dropped from 17 to 12. Progress toward riding the bus alone is emerging, as she now rides with support. Interoceptive exposure was chosen to weaken the link between bodily sensations and catastrophic predictions of fainting. Continued outpatient individual therapy (90837) remains appropriate to address ongoing symptoms and functional impairment.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will ride the bus four stops alone on two occasions this week and practice straw breathing for two minutes daily. The clinician will continue graded exposure and the fading of safety behaviors. The client will return for a video session on Tuesday, December 8, at 10:00 AM.`,
    },
    {
      style: 'bulleted shorthand',
      text: `SUBJECTIVE:
- Video visit (Doxy.me); pt at home, Harlow Springs, OR, private room. Verbal consent reconfirmed; telehealth appropriate.
- 2 panic attacks this wk (↓ from 4), both in grocery checkout line.
- "My heart races and I'm sure I'm going to pass out."
- Rode bus 2 stops w/ sister; not yet alone. Avoiding highway driving since March.
- Denies SI/HI/NSSI.

OBJECTIVE:
- Casually dressed, engaged. Speech nl rate/volume/tone.
- Mood anxious, affect full range.
- TC: preoccupied w/ fear of fainting; no SI/HI/NSSI.
- A&Ox3. Insight good.
- PDSS 12 (17 four wks ago); GAD-7 9 (mild).
- CBT: psychoed on panic cycle + safety behaviors (water bottle, sitting near exit). Interoceptive exposure: chair spinning 60s x3, SUDS 70 → 40.

ASSESSMENT:
- Panic attacks + avoidance of bus/queues/highway impairing commute and errands.
- Panic frequency goal: progressing (4 → 2/wk; PDSS 17 → 12).
- Bus goal: early progress, still needs support.
- Interoceptive exposure targets fear of bodily sensations.
- 53 min, 90837. Outpatient tx remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
- HW: bus 4 stops alone x2; straw breathing 2 min daily.
- Continue graded exposure, fade safety behaviors.
- Next video session Tues 12/8, 10am.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The client will ride the bus four stops alone on two occasions this week', replace: 'As her next planned exposure, the client will ride the bus four stops without her sister on two occasions this week' },
    { note: 1, find: 'Interoceptive exposure: chair spinning 60s x3, SUDS 70 → 40.', replace: 'Interoceptive exposure: spun in chair for one minute, three trials; SUDS seventy down to forty.' },
    { note: 0, find: 'The client\'s Panic Disorder Severity Scale (PDSS) score of 12 compared with 17 four weeks ago', replace: 'On the PDSS the client scored 12 today, an improvement on the 17 she scored a month earlier' },
    { note: 1, find: '- Denies SI/HI/NSSI.', replace: '- No thoughts of suicide, harming others or self-harm endorsed.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PDSS given as 15', note: 0, find: 'Panic Disorder Severity Scale (PDSS) score of 12', replace: 'Panic Disorder Severity Scale (PDSS) score of 15', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in shorthand as 13', note: 1, find: 'GAD-7 9 (mild)', replace: 'GAD-7 13 (moderate)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'assessment says PDSS fell to 10', note: 0, find: 'the PDSS has dropped from 17 to 12', replace: 'the PDSS has dropped from 17 to 10', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in words as eleven', note: 0, find: 'her GAD-7 score of 9 indicated mild anxiety symptoms', replace: 'her GAD-7 score of eleven indicated moderate anxiety symptoms', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Mobility Inventory never given', note: 0, find: 'indicated mild anxiety symptoms.', replace: 'indicated mild anxiety symptoms. Her Mobility Inventory avoidance-alone mean was 3.4.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'ASI-3 reported in a subjective bullet', note: 1, find: '- Rode bus 2 stops w/ sister; not yet alone.', replace: '- Completed ASI-3 before session: 38.\n- Rode bus 2 stops w/ sister; not yet alone.', expected: [{ id: 'instrument-not-administered', section: 's' }] },
    { kind: 'duration-mismatch', fault: '45-minute session', note: 0, find: 'The client attended a 53-minute video session', replace: 'The client attended a 45-minute video session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'sixty minutes in words in assessment', note: 0, find: 'Continued outpatient individual therapy (90837) remains appropriate', replace: 'This sixty-minute session (90837) was medically necessary, and continued outpatient individual therapy remains appropriate', expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'shorthand 50 min', note: 1, find: '- 53 min, 90837.', replace: '- 50 min, 90837.', expected: [{ id: 'duration-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'billed as 90834', note: 1, find: '- 53 min, 90837.', replace: '- 53 min, 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'CPT given in the prose as 90832', note: 0, find: 'Continued outpatient individual therapy (90837)', replace: 'Continued outpatient individual therapy (CPT 90832)', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis written out', note: 0, find: "The client's presentation is consistent with recurrent unexpected surges of fear", replace: "The client's presentation is consistent with panic disorder with agoraphobia, with recurrent unexpected surges of fear", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code in the plan', note: 1, find: '- Continue graded exposure, fade safety behaviors.', replace: '- Continue graded exposure for F40.01, fade safety behaviors.', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish against denies-all-risk', note: 0, find: 'but has not yet ridden alone, and', replace: 'but has not yet ridden alone, that some nights she wishes she could just not wake up, and', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Low with safety plan', note: 1, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — passive SI without plan; safety plan reviewed.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan adds crisis line for thoughts of self-harm', note: 0, find: 'The clinician will continue graded exposure', replace: 'Given her recent urges to hurt herself, she was given the crisis line number. The clinician will continue graded exposure', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'affect constricted against full range', note: 0, find: 'Her affect was full range', replace: 'Her affect was constricted', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight limited against good', note: 1, find: 'A&Ox3. Insight good.', replace: 'A&Ox3. Insight limited.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured against normal', note: 1, find: 'Speech nl rate/volume/tone.', replace: 'Speech pressured, rapid.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: 'Thought content was notable', replace: 'Thought process was circumstantial. Thought content was notable', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact bullet never recorded', note: 1, find: '- Mood anxious, affect full range.', replace: '- Eye contact poor.\n- Mood anxious, affect full range.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'body scan never done', note: 1, find: 'Interoceptive exposure: chair spinning', replace: 'Mindfulness body scan 10 min. Interoceptive exposure: chair spinning', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR bilateral stimulation never done', note: 0, find: 'Interoceptive exposure followed:', replace: 'The clinician then used EMDR bilateral stimulation on the memory of her first attack. Interoceptive exposure followed:', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
