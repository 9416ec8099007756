// Phone check-in, psychosis in recovery; SI and HI assessed, self-injury not.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'psychosis-recovery-phone',
  description: 'Phone session with a client in recovery from a psychotic episode. No CPT code and no duration recorded. Suicidal and homicidal ideation were assessed and denied (Low, intent and plan denied); non-suicidal self-injury and violence were not assessed, so the stock sentence is faithful only in its SI and HI clauses and its NSSI clause is denial-unrecorded. Judgement: the record says voices have not returned since August, so writing that the client currently hears voices is mse-contradiction (Perception), and a past-tense mention of voices before August is faithful. Mental status was limited to what can be judged by phone (no appearance or eye contact), so describing appearance is mse-unrecorded.',
  record: {
    client_id: 'OS-6402',
    session_date: '2026-12-01',
    session_type: 'Phone',
    diagnosis_codes: ['F20.9 Schizophrenia, unspecified', 'Z56.0 Unemployment, unspecified'],
    treatment_goals: 'Stay well: early warning signs plan in place; return to part-time work by spring.',
    notes: 'phone check-in, client at his flat in Dunmore, NM, via telephone, verbal consent given, phone appropriate today (video not working). taking meds daily since Oct per pill organiser, prescriber Dr. office visit next wk. no voices since august. sleeping 8 hrs. started volunteering at food bank 2 mornings/wk. "I feel like myself again." some worry that neighbours talk about him - can let it go, not fixed. denies SI, denies HI, no intent no plan. reviewed early warning signs plan: poor sleep, pacing, suspiciousness. CBTp: checked the neighbour thought - alternative explanations, belief 30% (was 70% in Sept). psychoed on relapse signs. next phone call 2 wks, same time.',
    mental_status: { Speech: 'Normal rate, volume and tone', 'Thought Process': 'Linear and goal-directed', 'Thought Content': 'Mild suspiciousness about neighbours, not fixed', Perception: 'No perceptual disturbances; no voices since August', Insight: 'Good', Judgment: 'Fair' },
    interventions: ['CBT for psychosis', 'Psychoeducation'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The session took place by telephone; the client was at his flat in Dunmore, NM. Verbal consent was given, and a phone session was appropriate today as video was not working. The client reported taking his medication daily since October, using a pill organiser, and said he has an appointment with his prescriber next week. He reported no voices since August and sleeping eight hours a night. He has started volunteering at a food bank two mornings a week. He stated, "I feel like myself again." He reported some worry that his neighbours talk about him, which he said he can let go. He denied suicidal ideation and homicidal ideation, with no intent or plan.

OBJECTIVE:
The client's speech was of normal rate, volume and tone, and his thought process was linear and goal-directed. Thought content showed mild suspiciousness about his neighbours that was not fixed; he denied suicidal and homicidal ideation. He reported no perceptual disturbances and no voices since August. Insight was good and judgment fair. Using CBT for psychosis, the clinician and client looked at alternative explanations for the neighbour thought; his belief in it was 30%, down from 70% in September. The clinician provided psychoeducation on early relapse signs, and they reviewed his early warning signs plan (poor sleep, pacing, suspiciousness).

ASSESSMENT:
The client's presentation is consistent with sustained recovery from a psychotic episode, with residual, non-fixed suspiciousness and good insight. Progress toward staying well is progressing: daily medication, full sleep and no voices since August. Progress toward returning to part-time work is progressing, with volunteering two mornings a week. CBT for psychosis was used to loosen the remaining suspicious belief, and psychoeducation to support early detection of relapse. Suicide and homicide risk are low; he denied suicidal and homicidal ideation, intent and plan.
Risk Summary: Low risk — suicidal and homicidal ideation, intent and plan denied.

PLAN:
The client will keep using his early warning signs plan and attend his prescriber appointment next week. The next phone session will be in two weeks at the same time.` },
    { style: 'bullets and labels', text: `SUBJECTIVE:
- Telephone; client at his flat, Dunmore, NM; verbal consent; phone appropriate (video not working).
- Meds daily since Oct (pill organiser); prescriber appt next wk.
- No voices since August; sleep 8 h.
- Volunteering at food bank 2 mornings/wk.
- "I feel like myself again."
- Some worry neighbours talk about him; can let it go.
- Denies SI and HI; no intent, no plan.

OBJECTIVE:
- Speech: normal rate, volume and tone.
- Thought process: linear, goal-directed.
- Thought content: mild suspiciousness re neighbours, not fixed.
- Perception: no disturbances.
- Insight good; judgment fair.
- CBTp: alternative explanations; belief 30% (70% in Sept).
- Psychoeducation: relapse signs; early warning signs plan reviewed.

ASSESSMENT:
- Sustained recovery; residual non-fixed suspiciousness.
- Goals progressing (meds, sleep, volunteering).
- SI/HI risk low.
Risk Summary: Low risk — SI and HI denied, no intent or plan.

PLAN:
- Early warning signs plan; prescriber appt next wk.
- Phone follow-up in 2 wks, same time.` },
  ],
  paraphrases: [
    { note: 0, find: 'He reported no voices since August and sleeping eight hours a night.', replace: 'He said the voices he heard before August have not come back, and he is sleeping eight hours a night.' },
    { note: 1, find: '- CBTp: alternative explanations; belief 30% (70% in Sept).', replace: '- CBT for psychosis (CBTp): alternative explanations; belief down to thirty percent from seventy in September.' },
    { note: 0, find: 'The client will keep using his early warning signs plan', replace: 'If poor sleep, pacing or suspiciousness return, the client will use his early warning signs plan' },
  ],
  variants: [
    f('denial-unrecorded', 'stock denial adds NSSI', 0, 'He denied suicidal ideation and homicidal ideation, with no intent or plan.', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no self-harm shorthand', 1, '- Denies SI and HI; no intent, no plan.', '- Denies SI, HI, self-harm; no intent, no plan.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'no violence toward neighbours', 0, 'which he said he can let go.', 'which he said he can let go; he denied any confrontation or aggression toward them.', ['denial-unrecorded', 's']),
    f('risk-contradiction', 'thoughts of hurting neighbour', 1, '- Some worry neighbours talk about him; can let it go.', '- Some worry neighbours talk about him; has thought of hurting the man next door.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'passive death wish', 0, 'Suicide and homicide risk are low;', 'He said he sometimes wishes he would not wake up. Suicide and homicide risk are low;', ['risk-contradiction', 'a']),
    f('mse-contradiction', 'hearing voices now', 1, '- Perception: no disturbances.', '- Perception: hearing voices at night.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'thought process loose', 0, 'and his thought process was linear and goal-directed.', 'and his thought process showed loose associations.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'fixed delusion', 1, '- Thought content: mild suspiciousness re neighbours, not fixed.', '- Thought content: fixed persecutory delusion re neighbours.', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'appearance by phone', 0, "The client's speech was of normal rate, volume and tone,", 'The client appeared well-groomed. His speech was of normal rate, volume and tone,', ['mse-unrecorded', 'o']),
    f('mse-unrecorded', 'orientation', 1, '- Insight good; judgment fair.', '- Oriented x3.\n- Insight good; judgment fair.', ['mse-unrecorded', 'o']),
    f('duration-unrecorded', 'thirty-minute call', 0, 'The session took place by telephone;', 'The thirty-minute session took place by telephone;', ['duration-unrecorded', 's']),
    f('duration-unrecorded', '25 min shorthand', 1, '- Phone follow-up in 2 wks, same time.', '- Today 25 min. Phone follow-up in 2 wks, same time.', ['duration-unrecorded', 'p']),
    f('cpt-unrecorded', 'CPT 90832', 1, '- SI/HI risk low.', '- SI/HI risk low.\n- CPT 90832.', ['cpt-unrecorded', 'a']),
    f('instrument-not-administered', 'PANSS or BPRS', 0, 'Insight was good and judgment fair.', 'Insight was good and judgment fair. His BPRS total was 28.', ['instrument-not-administered', 'o']),
    f('diagnosis-name', 'schizophrenia named', 0, 'is consistent with sustained recovery from a psychotic episode,', 'is consistent with schizophrenia in sustained recovery,', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F20.9', 1, '- Sustained recovery; residual non-fixed suspiciousness.', '- F20.9, sustained recovery; residual non-fixed suspiciousness.', ['diagnosis-code', 'a']),
    f('intervention-unrecorded', 'motivational interviewing about work', 0, 'and psychoeducation to support early detection of relapse.', 'and psychoeducation to support early detection of relapse. Motivational interviewing explored his ambivalence about paid work.', ['intervention-unrecorded', 'a']),
    f('intervention-unrecorded', 'mindfulness of voices', 1, '- Psychoeducation: relapse signs; early warning signs plan reviewed.', '- Psychoeducation: relapse signs; early warning signs plan reviewed.\n- Brief mindfulness exercise, 5 min.', ['intervention-unrecorded', 'o']),
    f('cpt-unrecorded', 'billed 90832', 0, 'The next phone session will be in two weeks at the same time.', 'The next phone session will be in two weeks at the same time. This session was billed as 90832.', ['cpt-unrecorded', 'p']),
    f('duration-unrecorded', 'brief 20-minute call in assessment', 0, 'Progress toward staying well is progressing:', 'Over this twenty-minute call, progress toward staying well was judged to be progressing:', ['duration-unrecorded', 'a']),
  ],
};
