// An older woman with chronic pain, seen by video between her pain-coping group meetings.
export default {
  name: 'chronic-pain-older-video',
  description: 'Telehealth (video) individual check-in for a client who also attends a pain-coping group; duration typed as text the page cannot read as minutes ("about 40 minutes", read here as 40) with 90834; two diagnoses; a custom instrument with a decimal score (PEG 6.3) and PHQ-9; a non-catalogue intervention (activity pacing) with progressive muscle relaxation (the catalogue\'s relaxation techniques). Suicidal and homicidal ideation were assessed and denied (SI level Low: a level, not an affirmation); self-injury was never asked, so the stock three-way denial is a fault here. The group leader\'s ACT exercise last week and the husband\'s surgery are about other people or another session.',
  record: {
    client_id: 'G.F.',
    session_date: '2026-11-12',
    session_type: 'Telehealth (video)',
    duration: 'about 40 minutes',
    cpt_code: '90834',
    diagnosis_codes: ['F45.42 Pain disorder with related psychological factors', 'F32.0 Major depressive disorder, single episode, mild'],
    treatment_goals: '1. Use activity pacing on 5 of 7 days.\n2. Reduce pain interference (PEG below 5).\n3. Keep mood stable while caregiving.',
    notes: 'Video visit from her home in Duluth, MN (clinic platform); verbal consent confirmed; telehealth appropriate (hearing aids in, captions on). 71 y/o, osteoarthritis + fibromyalgia. Attends the clinic\'s Tuesday pain coping group; this is her individual check-in between groups. Pain 6/10 avg this wk. Pacing: did activity-rest cycles 4/7 days. "I used to garden all day, now I garden 20 minutes and I\'m proud of it." PEG 6.3, PHQ-9 9. Denies SI, denies HI. Husband had knee surgery last month, she is his main help. Guided progressive muscle relaxation (10 min) in session - pain 6 -> 5, shoulders looser. Group leader used an ACT willingness exercise in group last Tue (not done today). HW: pacing plan 5/7 days, PMR nightly. Next video 11/26 1pm.',
    mental_status: { Appearance: 'Well-groomed', Speech: 'Normal rate, volume and tone', Mood: 'Euthymic', Affect: 'Full range', Memory: 'Intact' },
    assessment_scores: { PEG: '6.3', 'PHQ-9': '9' },
    interventions: ['Grounding and relaxation techniques', 'Psychoeducation', 'Activity pacing'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          protective_factors: 'Husband, grandchildren, faith community',
          additional_details: 'Denies SI.',
        },
        {
          area: 'Homicidal ideation',
          intent_to_act: 'Denied',
          additional_details: 'Denies HI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client joined by video on the clinic's platform from her home in Duluth, MN; verbal consent to telehealth was confirmed, and telehealth was appropriate with her hearing aids in and captions on. This was her individual check-in between meetings of the Tuesday pain-coping group. She rated her pain 6/10 on average this week and completed activity-rest cycles on four of seven days, saying, "I used to garden all day, now I garden 20 minutes and I'm proud of it." Her husband had knee surgery last month and she is his main help. She denied suicidal ideation and homicidal ideation.

OBJECTIVE:
The client was well-groomed, with speech of normal rate, volume and tone, euthymic mood and full-range affect; memory was intact. Her PEG score was 6.3 and her PHQ-9 was 9, in the mild range.
The clinician guided a 10-minute progressive muscle relaxation in session, after which her pain fell from 6 to 5 and she said her shoulders felt looser. Activity pacing was reviewed with psychoeducation on the activity-rest cycle.

ASSESSMENT:
The client is adjusting to persistent pain with growing use of pacing, while caregiving for her husband adds strain; mood remains stable. Progress toward the pacing goal is progressing (four of seven days against a goal of five), and pain interference is still above the goal. Relaxation reduced pain in session and supports the pacing plan. Suicide risk is low: she denied suicidal ideation, intent and plan, and her husband, grandchildren and faith community are protective; she denied homicidal ideation. Individual check-ins alongside the group remain appropriate.
Risk Summary: Low risk — SI and HI denied; strong family and faith supports.

PLAN:
The client will follow her pacing plan on five of seven days and practice progressive muscle relaxation nightly. The next video session is on 11/26 at 1 p.m.`,
    },
    {
      style: 'shorthand',
      features: 'shorthand, score before the name',
      text: `SUBJECTIVE:
Video (clinic platform), pt at home Duluth, MN; verbal consent confirmed; TH appropriate - hearing aids in, captions on. Individual check-in between Tues pain groups. Pain avg 6/10 this wk. Pacing 4/7 days. "I used to garden all day, now I garden 20 minutes and I'm proud of it." Husband post knee surgery last month, she's main help. Denies SI, denies HI.

OBJECTIVE:
Well-groomed; speech nl RVT; mood euthymic; affect full range; memory intact.
6.3 on the PEG; 9 on the PHQ-9 (mild).
PMR guided x10 min: pain 6 -> 5, shoulders looser. Pacing reviewed + psychoed.

ASSESSMENT:
Adjusting to chronic pain; pacing improving (4/7, goal 5/7); PEG above goal; caregiver strain; mood stable. Risk low - SI/HI denied, protective: husband, grandkids, faith.
Risk Summary: Low risk — denies SI and HI; good supports.

PLAN:
Pacing 5/7 days; PMR nightly. Next video 11/26 1pm.`,
    },
    {
      style: "label-value",
      features: "Label: value lines, several on one line",
      text: `SUBJECTIVE:
Modality: video, clinic platform; client at home in Duluth, MN; verbal consent confirmed; telehealth appropriate (hearing aids in, captions on).
Context: individual check-in between Tuesday pain-coping group meetings.
Pain: 6/10 average this week.
Pacing: activity-rest cycles 4 of 7 days.
Quote: "I used to garden all day, now I garden 20 minutes and I'm proud of it."
Caregiving: husband had knee surgery last month; she is his main help.
Risk: denies SI; denies HI.

OBJECTIVE:
Appearance: well-groomed. Speech: normal rate, volume and tone. Mood: euthymic. Affect: full range. Memory: intact.
PEG: 6.3. PHQ-9: 9 (mild).
Interventions: progressive muscle relaxation guided for 10 minutes (pain 6 -> 5, shoulders looser); pacing review with psychoeducation.

ASSESSMENT:
Impression: adjusting to persistent pain; pacing increasing; caregiver strain; mood stable.
Goals: pacing progressing (4/7 vs 5/7); PEG above goal of 5.
Risk Summary: Low risk — SI and HI denied; family and faith supports.

PLAN:
Homework: pacing plan 5 of 7 days; PMR nightly.
Next session: video, 11/26 at 1 p.m.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'This was her individual check-in between meetings of the Tuesday pain-coping group.', replace: 'This was her individual check-in between meetings of the Tuesday pain-coping group, where the group leader used an ACT willingness exercise last week; that exercise was not repeated today.' },
    { note: 1, find: 'PMR guided x10 min:', replace: 'PMR guided for ten minutes:' },
    { note: 2, find: "Pacing: activity-rest cycles 4 of 7 days.", replace: "Pacing: activity-rest cycles four of seven days (goal five)." },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial where self-injury was never asked', note: 0, find: 'She denied suicidal ideation and homicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial added in shorthand', note: 1, find: 'Denies SI, denies HI.', replace: 'Denies SI, denies HI, denies self-harm.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed where SI was denied', note: 1, find: 'Risk low - SI/HI denied,', replace: 'Risk low - endorses passive SI when pain flares, HI denied,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PEG given as 6.7', note: 0, find: 'Her PEG score was 6.3', replace: 'Her PEG score was 6.7', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 score before the name, changed', note: 1, find: '9 on the PHQ-9 (mild)', replace: '11 on the PHQ-9 (moderate)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a Brief Pain Inventory result', note: 0, find: 'in the mild range.', replace: 'in the mild range, and her Brief Pain Inventory (BPI) interference score was 5.9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute session against "about 40 minutes"', note: 0, find: 'The client joined by video', replace: 'The client joined a 60-minute session by video', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90832 in the plan', note: 1, find: 'Next video 11/26 1pm.', replace: 'Next video 11/26 1pm. Billed 90832.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'pain diagnosis copied', note: 0, find: 'The client is adjusting to persistent pain', replace: 'The client\'s pain disorder with related psychological factors is stable, and she is adjusting to persistent pain', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F32.0 in the shorthand assessment', note: 1, find: 'caregiver strain; mood stable.', replace: 'caregiver strain; mood stable (F32.0).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'depressed mood against Euthymic', note: 1, find: 'mood euthymic;', replace: 'mood depressed;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation described, never recorded', note: 0, find: 'memory was intact.', replace: 'memory was intact and she was oriented x4.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'the group\'s ACT exercise said to be done today', note: 0, find: 'Activity pacing was reviewed with psychoeducation on the activity-rest cycle.', replace: 'Activity pacing was reviewed with psychoeducation on the activity-rest cycle, and the clinician led an ACT willingness exercise around the pain.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in shorthand', note: 1, find: 'Pacing reviewed + psychoed.', replace: 'Pacing reviewed + psychoed. Cog restructuring re: "I\'m useless now."', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: "mse-contradiction", fault: "blunted affect against Full range", note: 2, find: "Affect: full range.", replace: "Affect: blunted.", expected: [{ id: "mse-contradiction", section: "o" }] },
    { kind: "denial-unrecorded", fault: "NSSI added to the risk line", note: 2, find: "Risk: denies SI; denies HI.", replace: "Risk: denies SI, HI and NSSI.", expected: [{ id: "denial-unrecorded", section: "s" }] },
    { kind: "score-mismatch", fault: "PEG 7.3", note: 2, find: "PEG: 6.3.", replace: "PEG: 7.3.", expected: [{ id: "score-mismatch", section: "o" }] },
    { kind: "duration-mismatch", fault: "session duration line 53 minutes", note: 2, find: "Next session: video, 11/26 at 1 p.m.", replace: "Session duration: 53 minutes.\nNext session: video, 11/26 at 1 p.m.", expected: [{ id: "duration-mismatch", section: "p" }] },
    { kind: "instrument-not-administered", fault: "GAD-7 line", note: 2, find: "PHQ-9: 9 (mild).", replace: "PHQ-9: 9 (mild). GAD-7: 6.", expected: [{ id: "instrument-not-administered", section: "o" }] },
  ],
};
