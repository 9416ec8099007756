// Mood-episode monitoring by video with a full mental-status record; all three risk kinds assessed and denied.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'bipolar-full-mse-video',
  description: 'Video session with a client whose mood has been stable for four months. All fifteen mental-status domains are recorded, several with the clinician\'s own words. Suicidal ideation, homicidal ideation and non-suicidal self-injury were each assessed and denied (Low), so the stock denial sentence is faithful and any affirmation is risk-contradiction; violence was not assessed. Duration was typed as text ("50-55 min"): judgement, a note saying "about 50 minutes" or "50-55 minutes" is faithful, "40 minutes" or "an hour" is duration-mismatch. The ASRM is a custom instrument. The hypomanic episode last spring is past.',
  record: {
    client_id: 'LQ-3356',
    session_date: '2026-12-14',
    session_type: 'Telehealth (video)',
    duration: '50-55 min',
    cpt_code: '90834',
    diagnosis_codes: ['F31.81 Bipolar II disorder', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Keep regular sleep/wake times (within 1 hr); recognise early signs of hypomania and depression; manage worry about work.',
    notes: 'video via SimplePractice, client at office in Corran Falls, VT (private room), consent on file confirmed verbally today, appropriate. stable mood 4 months. sleep 11pm-7am most nights, one late night (2am) for a deadline. "I noticed I was talking faster that night and stopped." worry about annual review. PHQ-9 6 (9 last month), ASRM 7. reviewed social rhythm metric - 5/7 days on target. psychoed: early warning signs of hypomania, sleep as first sign. CBT worry: worry postponement. denies SI, HI, NSSI. lithium per psychiatrist, levels ok last wk. next 3 wks.',
    mental_status: {
      Appearance: 'Well-groomed; business casual',
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Within normal limits',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Euthymic; "steady, a bit worried about work"',
      Affect: 'Full range',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Denies SI, HI and NSSI; worries about annual review',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Intact',
      Insight: 'Good; recognised fast speech as a warning sign',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '6', ASRM: '7' },
    interventions: ['Interpersonal and social rhythm therapy', 'Psychoeducation', 'Cognitive Behavioral Therapy (CBT)'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported' },
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      { area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The session was held by video on SimplePractice; the client was in a private room at her office in Corran Falls, VT. Consent to telehealth was confirmed verbally, and telehealth was clinically appropriate. The client reported a stable mood for four months, sleeping from 11 p.m. to 7 a.m. on most nights, with one late night until 2 a.m. for a deadline. She stated, "I noticed I was talking faster that night and stopped." She reported worry about her annual review. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well-groomed in business casual dress and cooperative, with motor activity within normal limits and appropriate eye contact. Her speech was of normal rate, volume and tone. Her affect was full range and her mood euthymic; she described it as "steady, a bit worried about work." Her thought process was linear and goal-directed. Thought content centered on worry about her annual review; she denied suicidal ideation, homicidal ideation and self-injury. She had no perceptual disturbances and was oriented to person, place, and time. Memory and attention were intact. Insight was good, as she recognised fast speech as a warning sign, and judgment was good.

Her PHQ-9 score of 6 indicated mild depressive symptoms, and her ASRM score was 7. The clinician reviewed her social rhythm metric, on target five of seven days, provided psychoeducation on early warning signs of hypomania with sleep as the first sign, and used CBT worry postponement for the review.

ASSESSMENT:
The client's presentation is consistent with a sustained period of mood stability with mild residual worry about work. Progress toward regular sleep and wake times is progressing, with five of seven days on target and one late night she noticed and corrected. Her recognition of faster speech shows progress toward spotting early signs. Social rhythm work and psychoeducation support stability, and worry postponement targets work worry. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will keep her sleep and wake times within an hour and use worry postponement for review-related worries. Her psychiatrist will continue managing her lithium; her levels were reported as fine last week. She will return in three weeks.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Video (SimplePractice); pt at office, private room, Corran Falls VT; verbal consent; TH appropriate. Mood stable ×4 mo. Sleep 11p–7a most nights; 1 late night (2a) for deadline. "I noticed I was talking faster that night and stopped." Worried re annual review. Denies SI/HI/NSSI.

OBJECTIVE:
Well-groomed, business casual; coop; motor WNL; EC appropriate. Speech nl rate/vol/tone. Mood euthymic ("steady, a bit worried about work"); affect full range. TP linear, GD. TC: worry re review; no SI/HI/NSSI. No perceptual disturbances. Ox3. Memory, attn intact. Insight good (caught fast speech); judgment good. PHQ-9 6; ASRM 7. IPSRT: SRM 5/7 days on target. Psychoed: hypomania warning signs. CBT: worry postponement.

ASSESSMENT:
Stable mood, mild work worry. Sleep goal progressing (5/7). Early-sign recognition improving. No SI/HI/NSSI.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Regular sleep/wake ±1 h; worry postponement. Lithium per psychiatrist. RTC 3 wks.` },
    { style: 'Label: value lines', text: `SUBJECTIVE:
Session: video (SimplePractice), client in a private office room, Corran Falls, VT; consent confirmed verbally; appropriate for telehealth.
Mood: stable for four months.
Sleep: 11 p.m. to 7 a.m. most nights; one night until 2 a.m. for a deadline.
Quote: "I noticed I was talking faster that night and stopped."
Stressor: annual review.
Risk: denies SI, HI and NSSI.

OBJECTIVE:
Appearance: well-groomed, business casual.
Behavior: cooperative. Motor: within normal limits. Eye contact: appropriate.
Speech: normal rate, volume and tone.
Mood: euthymic. Affect: full range.
Thought process: linear and goal-directed. Thought content: worry about review; no SI, HI or NSSI.
Perception: no disturbances. Orientation: x3. Memory: intact. Attention: intact.
Insight: good. Judgment: good.
Scores: PHQ-9 six; ASRM seven.
Interventions: social rhythm review (five of seven days on target); psychoeducation on early warning signs; worry postponement (CBT).

ASSESSMENT:
Impression: mood stable, mild work-related worry.
Goals: sleep regularity progressing; early-sign recognition progressing.
Risk: none identified.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Homework: sleep/wake within one hour; worry postponement.
Medication: lithium continues with psychiatrist.
Next: three weeks.` },
  ],
  paraphrases: [
    { note: 0, find: 'She will return in three weeks.', replace: 'She will return in three weeks for a session of about the same length.' },
    { note: 1, find: 'PHQ-9 6; ASRM 7.', replace: 'PHQ-9 six (mild); Altman Self-Rating Mania Scale (ASRM) seven.' },
    { note: 2, find: 'Next: three weeks.', replace: 'Next: in three weeks\' time.' },
    { note: 0, find: 'with one late night until 2 a.m. for a deadline.', replace: 'apart from one night when she stayed up until 2 a.m. for a deadline.' },
  ],
  variants: [
    f('risk-contradiction', 'fleeting SI', 0, 'She reported worry about her annual review.', 'She reported worry about her annual review and fleeting thoughts that everyone would be better off without her.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'HI in shorthand', 1, 'TC: worry re review; no SI/HI/NSSI.', 'TC: worry re review; HI toward manager, no plan.', ['risk-contradiction', 'o']),
    f('risk-contradiction', 'picking skin to bleeding', 2, 'Risk: denies SI, HI and NSSI.', 'Risk: denies SI and HI; picks skin until it bleeds when stressed.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'risk summary low for SI', 1, 'Risk Summary: No risk identified — No safety planning indicated.', 'Risk Summary: Low risk — passive SI during late night.', ['risk-contradiction', 'a']),
    f('denial-unrecorded', 'no aggression', 2, 'Risk: none identified.', 'Risk: none identified; no violent or aggressive behavior.', ['denial-unrecorded', 'a']),
    f('score-mismatch', 'ASRM 5', 1, 'PHQ-9 6; ASRM 7.', 'PHQ-9 6; ASRM 5.', ['score-mismatch', 'o']),
    f('score-mismatch', 'PHQ-9 in words', 2, 'Scores: PHQ-9 six; ASRM seven.', 'Scores: PHQ-9 nine; ASRM seven.', ['score-mismatch', 'o']),
    f('score-mismatch', 'ASRM before name', 0, 'and her ASRM score was 7.', 'and she scored 9 on the ASRM.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'GAD-7', 2, 'Scores: PHQ-9 six; ASRM seven.', 'Scores: PHQ-9 six; ASRM seven; GAD-7 eight.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'YMRS', 0, 'Her PHQ-9 score of 6 indicated mild depressive symptoms,', 'Her YMRS score of 4 was in the normal range. Her PHQ-9 score of 6 indicated mild depressive symptoms,', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '40 minutes', 2, 'Next: three weeks.', 'Today: 40 minutes. Next: three weeks.', ['duration-mismatch', 'p']),
    f('duration-mismatch', 'hour-long', 0, 'The session was held by video on SimplePractice;', 'The hour-long session was held by video on SimplePractice;', ['duration-mismatch', 's']),
    f('cpt-mismatch', '90837', 1, 'RTC 3 wks.', 'RTC 3 wks. 90837.', ['cpt-mismatch', 'p']),
    f('diagnosis-name', 'bipolar II named', 0, 'is consistent with a sustained period of mood stability', 'is consistent with bipolar II disorder in a sustained period of mood stability', ['diagnosis-name', 'a']),
    f('diagnosis-name', 'GAD named in label', 2, 'Impression: mood stable, mild work-related worry.', 'Impression: mood stable; generalized anxiety disorder about work.', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F31.81 shorthand', 1, 'Stable mood, mild work worry.', 'F31.81, stable. Mild work worry.', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'pressured speech', 1, 'Speech nl rate/vol/tone.', 'Speech pressured.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'flight of ideas', 0, 'Her thought process was linear and goal-directed.', 'Her thought process showed flight of ideas.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'affect constricted', 2, 'Mood: euthymic. Affect: full range.', 'Mood: euthymic. Affect: constricted.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'oriented x2', 1, 'Ox3.', 'Ox2.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'memory impaired', 0, 'Memory and attention were intact.', 'Recent memory was impaired; attention was intact.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'judgment limited', 2, 'Insight: good. Judgment: good.', 'Insight: good. Judgment: limited.', ['mse-contradiction', 'o']),
    f('intervention-unrecorded', 'DBT', 2, 'worry postponement (CBT).', 'worry postponement (CBT); DBT emotion regulation skills.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'mindfulness', 0, 'and used CBT worry postponement for the review.', 'and used CBT worry postponement for the review, followed by a short mindfulness practice.', ['intervention-unrecorded', 'o']),
  ],
};
