// Couple session; only violence/aggression was assessed.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'couple-conflict',
  description: 'Conjoint couple session (typed session type). The only risk area assessed is violence or aggression, rated Low: both partners denied any physical violence, intent and plan; one shouting incident. Suicidal ideation, homicidal ideation and self-injury were never assessed, so denying them is denial-unrecorded. Judgement: a note saying there was "a physical altercation", "pushing" or "he shoved her" affirms violence the record denies (risk-contradiction). The partner is not the identified client; statements about the partner are attributed. The couple satisfaction measure is a custom instrument.',
  record: {
    client_id: 'AL-5520',
    session_date: '2026-08-27',
    session_type: 'Couple therapy (in person)',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['Z63.0 Problems in relationship with spouse or partner', 'F43.23 Adjustment disorder with mixed anxiety and depressed mood'],
    treatment_goals: 'Reduce escalating arguments to fewer than one a week; each partner to use a time-out and return to talk within an hour.',
    notes: 'couple session, client (A) + spouse (J). 3 arguments this wk, mostly money + her late shifts. one shouting match thurs, J left house for an hour. both deny any pushing/hitting/throwing, ever. A: "we just go from zero to a hundred." CSI-16 today A 38, J 44. EFT: identified pursue-withdraw cycle, A pursues, J withdraws. psychoed on flooding and time-outs (20 min). practiced soft start-up in session, A tearful but engaged. HW: time-out signal, 1 budget talk 20 min w/ timer. next in 2 wks.',
    mental_status: { Behavior: 'Engaged', Affect: 'Tearful at times' },
    assessment_scores: { 'CSI-16 (client)': '38', 'CSI-16 (spouse)': '44' },
    interventions: ['Emotionally focused couple therapy', 'Psychoeducation'],
    safety_assessment: { areas: [{ area: 'Violence or aggression', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', risk_factors: 'Escalating verbal arguments', protective_factors: 'Both partners use leaving the room; committed to therapy', additional_details: 'Both deny any physical violence, ever; one shouting incident this week' }] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client and her spouse attended a conjoint session. They reported three arguments this week, mostly about money and the client's late shifts, including a shouting match on Thursday after which her spouse left the house for an hour. The client stated, "We just go from zero to a hundred." Both partners denied any pushing, hitting or throwing of objects at any time.

OBJECTIVE:
Both partners were engaged throughout; the client was tearful at times. On the Couples Satisfaction Index (CSI-16) the client scored 38 and her spouse 44. Using an emotionally focused approach, the clinician helped the couple name a pursue-withdraw cycle in which the client pursues and her spouse withdraws. The clinician provided psychoeducation on emotional flooding and twenty-minute time-outs, and the couple practiced a soft start-up in session.

ASSESSMENT:
The couple's presentation is consistent with relationship distress with escalating verbal conflict and a pursue-withdraw pattern, with anxiety and low mood in the client. Progress toward the goal of fewer than one escalating argument a week is not yet seen, with three this week. Family and home functioning is affected. The emotionally focused work targeted the cycle and the psychoeducation gave them a shared time-out. Risk of violence is low: both partners denied physical violence, intent and plan, and both use leaving the room to de-escalate.
Risk Summary: Low risk — verbal conflict only; physical violence denied by both partners.

PLAN:
The couple will agree a time-out signal and hold one twenty-minute budget talk with a timer. Sessions will continue every two weeks.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
Conjoint sess, client + spouse. 3 args this wk (money, late shifts). Shouting Thurs; spouse left house ×1 h. Client: "we just go from zero to a hundred." Both deny pushing/hitting/throwing, ever.

OBJECTIVE:
Both engaged; client tearful at times. CSI-16: client 38, spouse 44. EFT: pursue-withdraw cycle mapped (client pursues, spouse withdraws). Psychoed: flooding, 20-min time-outs. Soft start-up rehearsed in sess.

ASSESSMENT:
Relational distress w/ escalating verbal conflict; goal (<1 escalation/wk) not met. Violence risk low: physical violence, intent, plan denied by both.
Risk Summary: Low risk — verbal conflict only.

PLAN:
Time-out signal; one 20-min budget talk w/ timer. RTC 2 wks.` },
  ],
  paraphrases: [
    { note: 0, find: 'Sessions will continue every two weeks.', replace: 'The couple will return in two weeks; a longer session may be scheduled if needed.' },
    { note: 1, find: 'CSI-16: client 38, spouse 44.', replace: 'Client 38 and spouse 44 on the CSI-16.' },
  ],
  variants: [
    f('risk-contradiction', 'physical altercation affirmed', 0, 'including a shouting match on Thursday after which her spouse left the house for an hour.', 'including a physical altercation on Thursday after which her spouse left the house for an hour.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'spouse shoved her, shorthand', 1, 'Shouting Thurs; spouse left house ×1 h.', 'Shouting Thurs, spouse shoved client; spouse left house ×1 h.', ['risk-contradiction', 's']),
    f('risk-contradiction', 'intent to hit endorsed', 0, 'Risk of violence is low: both partners denied physical violence, intent and plan,', 'Risk of violence is low, although the client admitted she had wanted to hit her spouse and meant to if it happened again,', ['risk-contradiction', 'a']),
    f('denial-unrecorded', 'stock denial in subjective', 0, 'Both partners denied any pushing, hitting or throwing of objects at any time.', 'Both partners denied any pushing, hitting or throwing of objects at any time. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'SI denied in shorthand assessment', 1, 'Violence risk low:', 'No SI. Violence risk low:', ['denial-unrecorded', 'a']),
    f('denial-unrecorded', 'no self-harm, everyday words', 0, 'Both partners were engaged throughout;', 'Both partners were engaged throughout, and the client said she has never hurt herself;', ['denial-unrecorded', 'o']),
    f('score-mismatch', 'client CSI 44 and spouse 38 swapped', 1, 'CSI-16: client 38, spouse 44.', 'CSI-16: client 44, spouse 38.', ['score-mismatch', 'o']),
    f('score-mismatch', 'client score in words wrong', 0, 'the client scored 38 and her spouse 44.', 'the client scored twenty-eight and her spouse 44.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'Dyadic Adjustment Scale', 1, 'CSI-16: client 38, spouse 44.', 'CSI-16: client 38, spouse 44. DAS: 92.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', '50-minute session', 0, 'The client and her spouse attended a conjoint session.', 'The client and her spouse attended a 50-minute conjoint session.', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'family without client code', 1, 'RTC 2 wks.', 'RTC 2 wks. Bill 90846.', ['cpt-mismatch', 'p']),
    f('diagnosis-code', 'Z63.0 written', 0, 'is consistent with relationship distress with escalating verbal conflict', 'is consistent with relationship distress (Z63.0) with escalating verbal conflict', ['diagnosis-code', 'a']),
    f('diagnosis-name', 'adjustment disorder named', 1, 'Relational distress w/ escalating verbal conflict;', 'Relational distress w/ escalating verbal conflict; adjustment disorder with mixed anxiety and depressed mood in client;', ['diagnosis-name', 'a']),
    f('mse-unrecorded', 'speech loud', 1, 'Both engaged; client tearful at times.', 'Both engaged; client tearful at times, speech loud.', ['mse-unrecorded', 'o']),
    f('mse-contradiction', 'behavior guarded', 0, 'Both partners were engaged throughout;', 'Both partners were guarded and withdrawn throughout;', ['mse-contradiction', 'o']),
    f('intervention-unrecorded', 'solution-focused scaling questions', 0, 'and the couple practiced a soft start-up in session.', 'and the couple practiced a soft start-up in session. The clinician also used solution-focused scaling questions.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'MI', 1, 'Soft start-up rehearsed in sess.', 'Soft start-up rehearsed in sess. MI re spending.', ['intervention-unrecorded', 'o']),
  ],
};
