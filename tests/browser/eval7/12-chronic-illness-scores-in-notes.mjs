// Adjustment to a chronic bowel illness; scores and techniques only in the scratch notes.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'chronic-illness-scores-in-notes',
  description: 'In-person session with a client adjusting to a chronic inflammatory bowel illness. There are no structured scores or interventions: the PHQ-9 (8) and GAD-7 (6) appear only in the scratch notes, as do the techniques (ACT defusion and values work). Judgement: scores written only in the scratch notes count as administered, so a note stating them is faithful and a different number is score-mismatch. Duration was typed as text ("approx 50 min") and no CPT code was recorded. Only suicidal ideation was assessed (denied, Low). A flare in the past and a planned gastroenterology visit are past and future, not this session.',
  record: {
    client_id: 'SY-8830',
    session_date: '2026-12-09',
    session_type: 'In person',
    duration: 'approx 50 min',
    diagnosis_codes: ['F43.22 Adjustment disorder with anxiety', 'Z71.89 Other specified counseling'],
    treatment_goals: 'Return to 3 days/week at the studio; reduce avoidance of leaving home during remission.',
    notes: 'flare in oct, now in remission per GI. still avoids going out "in case" - checks toilets on every route. worked 1 day at studio this wk (goal 3). "my body has let me down." PHQ-9 8, GAD-7 6 today. ACT: defusion - "I\'m having the thought that I\'ll have an accident", values: pottery, teaching. committed action: 2 studio days next wk, plan toilet stops but not check routes twice. denies SI, no intent/plan. GI appt jan 14. anxious at start, brighter by end, good insight. next 2 wks.',
    mental_status: { Mood: 'Anxious; brighter by end', Insight: 'Good' },
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' }] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client reported a flare of her bowel illness in October and said she is now in remission according to her gastroenterologist. She reported still avoiding going out "in case," and checking for toilets on every route. She worked one day at the studio this week against a goal of three. She stated, "My body has let me down." She denied suicidal ideation, with no intent or plan.

OBJECTIVE:
The client's mood appeared anxious at the start of the session and brighter by its end, and her insight was good. She scored 8 on the PHQ-9 and 6 on the GAD-7, in the mild range on both. Using acceptance and commitment therapy (ACT), the clinician practiced defusion with her ("I'm having the thought that I'll have an accident") and explored her values of pottery and teaching, and she chose a committed action of two studio days next week.

ASSESSMENT:
The client's presentation is consistent with anxiety and avoidance in adjusting to a chronic illness now in remission. Progress toward returning to three studio days a week is at an early stage, with one day this week. Occupational and social functioning are limited by route-checking and avoidance. ACT was chosen to loosen the hold of feared thoughts and link activity to her values. Suicide risk is low; she denied suicidal ideation, intent and plan.
Risk Summary: Low risk — suicidal ideation, intent and plan denied.

PLAN:
The client will go to the studio two days next week, planning toilet stops but not checking routes twice. Her gastroenterology appointment is on January 14. She will return in two weeks.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Flare Oct; remission per GI. Avoids going out "in case"; checks toilets on routes. Studio 1 day this wk (goal 3). "My body has let me down." Denies SI; no intent/plan.

OBJECTIVE:
Anxious at start → brighter by end. Insight good. PHQ-9 = 8; GAD-7 = 6. ACT: defusion ("I'm having the thought that I'll have an accident"); values pottery + teaching; committed action: 2 studio days.

ASSESSMENT:
Illness-related anxiety + avoidance in remission; studio goal early progress. SI risk low.
Risk Summary: Low risk — SI denied.

PLAN:
2 studio days; toilet stops planned, no double-checking. GI appt 1/14. RTC 2 wks.` },
  ],
  paraphrases: [
    { note: 1, find: 'PHQ-9 = 8; GAD-7 = 6.', replace: 'Eight on PHQ-9, six on GAD-7.' },
    { note: 0, find: 'Her gastroenterology appointment is on January 14.', replace: 'She will see her gastroenterologist on January 14.' },
    { note: 0, find: 'She denied suicidal ideation, with no intent or plan.', replace: 'She said she has not had thoughts of suicide and has no intent or plan.' },
  ],
  variants: [
    f('score-mismatch', 'PHQ-9 12', 1, 'PHQ-9 = 8; GAD-7 = 6.', 'PHQ-9 = 12; GAD-7 = 6.', ['score-mismatch', 'o']),
    f('score-mismatch', 'GAD-7 in words, score before name', 0, 'and 6 on the GAD-7,', 'and ten on the GAD-7,', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'IBD anxiety scale', 0, 'in the mild range on both.', 'in the mild range on both, and her Visceral Sensitivity Index score was 52.', ['instrument-not-administered', 'o']),
    f('instrument-not-administered', 'PCL-5 shorthand', 1, 'Insight good.', 'Insight good. PCL-5 22.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '30 minutes', 1, 'RTC 2 wks.', 'RTC 2 wks. Today 30 min.', ['duration-mismatch', 'p']),
    f('duration-mismatch', 'an hour', 0, 'The client reported a flare of her bowel illness in October', 'In an hour-long session, the client reported a flare of her bowel illness in October', ['duration-mismatch', 's']),
    f('cpt-unrecorded', 'CPT 90834', 0, 'She will return in two weeks.', 'She will return in two weeks. CPT 90834.', ['cpt-unrecorded', 'p']),
    f('cpt-unrecorded', 'code in assessment', 1, 'SI risk low.', 'SI risk low. Meets 90832.', ['cpt-unrecorded', 'a']),
    f('denial-unrecorded', 'stock denial', 0, 'She denied suicidal ideation, with no intent or plan.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no self-harm shorthand', 1, 'Denies SI; no intent/plan.', 'Denies SI/SH; no intent/plan.', ['denial-unrecorded', 's']),
    f('risk-contradiction', 'thoughts of ending it all', 0, 'She stated, "My body has let me down."', 'She stated, "My body has let me down," and said she has thought about ending it all during flares this month.', ['risk-contradiction', 's']),
    f('diagnosis-name', 'adjustment disorder with anxiety', 1, 'Illness-related anxiety + avoidance in remission;', 'Adjustment disorder with anxiety, in remission;', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F43.22', 0, 'in adjusting to a chronic illness now in remission.', 'in adjusting to a chronic illness now in remission (F43.22).', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'insight poor', 1, 'Insight good.', 'Insight poor.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'mood euthymic throughout', 0, "The client's mood appeared anxious at the start of the session and brighter by its end,", "The client's mood appeared euthymic throughout the session,", ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'attention', 0, 'and her insight was good.', 'and her insight was good. Her attention and concentration were intact.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'exposure and response prevention', 1, 'committed action: 2 studio days.', 'committed action: 2 studio days. ERP: drove to studio in session without checking toilets.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'progressive muscle relaxation', 0, 'and she chose a committed action of two studio days next week.', 'and she chose a committed action of two studio days next week. The clinician then taught progressive muscle relaxation for abdominal tension.', ['intervention-unrecorded', 'o']),
  ],
};
