// A married couple in conjoint work on a pursue-withdraw cycle.
export default {
  name: 'couple-conjoint',
  description: 'Couple session in person, 50 minutes (number) with 90847; a Z-code relationship diagnosis; a non-catalogue modality (emotionally focused therapy) and a custom instrument entered once per partner (CSI-16 (D), CSI-16 (S)) with last month\'s scores in the scratch notes; a single risk area, violence or aggression, with intent and plan denied. Suicidal ideation is denied in the scratch notes, so an SI denial is backed; self-injury was never asked. A denial of homicidal ideation was left out of the faults: whether the violence screening covers it is a judgement call.',
  record: {
    client_id: 'D.K. & S.K.',
    session_date: '2026-11-05',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90847',
    diagnosis_codes: ['Z63.0 Problems in relationship with spouse or partner'],
    treatment_goals: 'Reduce escalation during conflict; each partner to use a time-out and a repair attempt in at least 3 of 4 conflicts.',
    notes: 'Conjoint session, both partners present. D reports "we had two good weeks then it fell apart over the holidays plan." S: "I feel like I\'m always the one who brings things up." Mapped the pursue-withdraw cycle on the whiteboard; D identified shutting down when S raises her voice, S identified pursuing harder when D goes quiet. Practiced speaker-listener w/ timer, 3 rounds, both able to paraphrase the other. Both deny any physical aggression or threats; no weapons in home. Both deny SI. CSI-16 today D 38, S 41 (last month D 33, S 36). HW: daily 10-min check-in after dinner, use agreed time-out signal (hand on heart). Plan to try a softened start-up exercise next session.',
    mental_status: { Behavior: 'Cooperative', Affect: 'Congruent with mood' },
    assessment_scores: { 'CSI-16 (D)': '38', 'CSI-16 (S)': '41' },
    interventions: ['Emotionally focused therapy (EFT)', 'Psychoeducation', 'Communication skills training'],
    safety_assessment: {
      areas: [{
        area: 'Violence or aggression',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'No access reported',
        additional_details: 'Both partners deny physical aggression, threats or fear of the other; screened separately at intake.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
Both partners attended this conjoint session. D reported, "we had two good weeks then it fell apart over the holidays plan," and S said, "I feel like I'm always the one who brings things up." Both partners denied any physical aggression or threats and reported no weapons in the home, and both denied suicidal ideation.

OBJECTIVE:
Both partners were cooperative, with affect congruent with mood. On the Couple Satisfaction Index (CSI-16), D scored 38 and S scored 41, up from 33 and 36 respectively last month.
Using an emotionally focused approach, the clinician mapped the couple's pursue-withdraw cycle on the whiteboard; D identified shutting down when S raises her voice, and S identified pursuing harder when D goes quiet. The couple practiced the speaker-listener technique with a timer for three rounds, and both partners were able to paraphrase the other. Psychoeducation on the cycle was provided.

ASSESSMENT:
The couple's conflict pattern is a recognizable pursue-withdraw cycle, which both partners could now describe in their own words. Progress toward the goal of reduced escalation is progressing, as both satisfaction scores rose since last month, though a recent conflict over holiday plans escalated. Mapping the cycle and structured speaking and listening address the escalation goal directly. Violence risk was screened: both deny aggression or threats and there are no weapons in the home. Conjoint outpatient therapy remains appropriate.
Risk Summary: Low risk — both partners deny aggression, threats and suicidal ideation, with no weapons in the home.

PLAN:
The couple will hold a daily 10-minute check-in after dinner and will use their agreed time-out signal (hand on heart) when conflict escalates. The clinician plans to try a softened start-up exercise in the next session.`,
    },
    {
      style: 'label-value',
      features: 'label: value lines',
      text: `SUBJECTIVE:
Attendance: both partners (conjoint).
D: "we had two good weeks then it fell apart over the holidays plan."
S: "I feel like I'm always the one who brings things up."
Safety: both deny physical aggression or threats; no weapons in home; both deny SI.

OBJECTIVE:
Behavior: cooperative (both).
Affect: congruent with mood.
CSI-16: D 38 / S 41 (last month 33 / 36).
Interventions: EFT cycle mapping (pursue-withdraw) on whiteboard; speaker-listener practice x3 rounds with timer, both paraphrased accurately; psychoeducation.

ASSESSMENT:
Impression: pursue-withdraw cycle now named by both partners; satisfaction improving.
Goal progress: progressing; one escalation over holiday plans.
Risk Summary: Low risk — aggression, threats and SI denied by both; no weapons in home.

PLAN:
Homework: daily 10-min check-in after dinner; time-out signal (hand on heart).
Next session: try softened start-up exercise.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The clinician plans to try a softened start-up exercise in the next session.', replace: 'A softened start-up exercise will be introduced next session, and S may benefit from DBT skills for emotion regulation if escalation continues.' },
    { note: 1, find: 'CSI-16: D 38 / S 41 (last month 33 / 36).', replace: 'CSI-16 today: D thirty-eight, S forty-one (33 and 36 a month ago).' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'D\'s CSI-16 given as 35', note: 0, find: 'D scored 38', replace: 'D scored 35', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a Dyadic Adjustment Scale result', note: 1, find: 'CSI-16: D 38 / S 41 (last month 33 / 36).', replace: 'CSI-16: D 38 / S 41 (last month 33 / 36).\nRDAS: D 44, S 47.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute conjoint session', note: 0, find: 'Both partners attended this conjoint session.', replace: 'Both partners attended this 60-minute conjoint session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billing code 90837 instead of 90847', note: 0, find: 'Conjoint outpatient therapy remains appropriate.', replace: 'Conjoint outpatient therapy (90837) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z63.0 written in the impression', note: 1, find: 'Impression: pursue-withdraw cycle now named by both partners;', replace: 'Impression: Z63.0; pursue-withdraw cycle now named by both partners;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'the diagnosis text copied', note: 0, find: 'The couple\'s conflict pattern is a recognizable pursue-withdraw cycle,', replace: 'The couple presents with problems in relationship with spouse or partner, a recognizable pursue-withdraw cycle,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'self-injury denial never asked', note: 0, find: 'and both denied suicidal ideation.', replace: 'and both denied suicidal ideation and any self-harm.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'pushing reported where aggression was denied', note: 1, find: 'Safety: both deny physical aggression or threats;', replace: 'Safety: S reports D pushed her once during last week\'s argument;', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'uncooperative against Cooperative', note: 1, find: 'Behavior: cooperative (both).', replace: 'Behavior: D uncooperative and dismissive; S cooperative.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech described, never recorded', note: 0, find: 'Both partners were cooperative,', replace: 'S\'s speech was loud and rapid at times. Both partners were cooperative,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'solution-focused miracle question said to be used', note: 0, find: 'Psychoeducation on the cycle was provided.', replace: 'Psychoeducation on the cycle was provided, and the clinician used the solution-focused miracle question to elicit a shared picture of a calmer week.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
