export default {
  name: 'couple-conjoint',
  description: 'In-person conjoint session of a couple: a typed session type, a 60-minute duration, family-therapy CPT code, a Z-code diagnosis, a custom instrument scored once per partner, a non-catalogue intervention, and only violence or aggression assessed on the form. The scratch notes add that both partners deny SI and HI, so those denials are backed; self-injury was never asked, so a denial of it is not.',
  record: {
    client_id: 'M.R.',
    session_date: '2026-11-05',
    session_type: 'Couples (in person)',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['Z63.0 Problems in relationship with spouse or partner'],
    treatment_goals: 'Decrease escalated arguments to fewer than 1 per week.\nEach partner to use a time-out when flooded.',
    notes: "Conjoint session with M.R. (identified client) and spouse D.R. Argued twice this week about finances, one escalated to yelling, no physical aggression, both agree. M: \"We keep having the same fight about money.\" D: \"I shut down when she raises her voice.\" Reviewed time-out agreement; practiced speaker-listener exercise, each partner reflected the other's concern accurately by the 2nd try. Psychoeducation on flooding and physiological arousal. Solution-focused questions. Both deny SI/HI, no IPV, feel safe at home. Homework: one 20-min weekly check-in about budget using speaker-listener. Next session 2 weeks.",
    mental_status: {
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      Affect: 'Full range',
    },
    assessment_scores: { 'CSI-16 (M.R.)': '38', 'CSI-16 (D.R.)': '45' },
    interventions: ['Solution-focused therapy', 'Psychoeducation', 'Speaker-listener communication exercise'],
    safety_assessment: {
      areas: [{
        area: 'Violence or aggression',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        risk_factors: 'Escalating verbal arguments',
        protective_factors: 'Both partners committed to time-out agreement',
        additional_details: 'Both partners deny physical aggression and report feeling safe at home.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
M.R. and D.R. attended a 60-minute conjoint session to address recurring conflict about finances. They reported two arguments this week, one of which escalated to yelling; both partners stated that there was no physical aggression. M.R. stated, "We keep having the same fight about money." D.R. stated, "I shut down when she raises her voice." Both partners denied suicidal ideation and homicidal ideation and reported feeling safe at home.

OBJECTIVE:
M.R. was cooperative, maintained appropriate eye contact and showed a full range of affect. The Couples Satisfaction Index (CSI-16) scores were 38 for M.R. and 45 for D.R.

The clinician reviewed the couple's time-out agreement and provided psychoeducation on flooding and physiological arousal during conflict. In a speaker-listener exercise, each partner accurately reflected the other's concern by the second attempt. Solution-focused techniques were also used.

ASSESSMENT:
The couple's presentation indicates a recurring pattern of escalating verbal conflict around finances, with one partner withdrawing when voices are raised. Progress toward the goal of decreasing escalated arguments is stable, with one escalated argument this week. Both partners were able to reflect each other's concerns when the speaker-listener structure was used, which supports continued work on the time-out agreement. The risk of violence was assessed as low: both partners denied physical aggression and reported feeling safe at home, and both are committed to the time-out agreement. Continued conjoint therapy remains appropriate.
Risk Summary: Low risk — verbal conflict without physical aggression, with both partners committed to a time-out agreement.

PLAN:
The couple will hold one 20-minute check-in about the budget each week using the speaker-listener format. The next conjoint session will take place in two weeks.`,
    },
    {
      style: 'bullet list',
      text: `SUBJECTIVE:
- Conjoint session, M.R. (identified client) and spouse D.R.
- Two arguments about finances this week; one escalated to yelling. Both report no physical aggression.
- M.R.: "We keep having the same fight about money."
- D.R.: "I shut down when she raises her voice."
- Both deny SI and HI; both feel safe at home.

OBJECTIVE:
- M.R. cooperative, eye contact appropriate, affect full range.
- CSI-16: M.R. 38, D.R. 45.
- Interventions: reviewed time-out agreement; psychoeducation on flooding; speaker-listener exercise (accurate reflection by 2nd try); solution-focused questions.

ASSESSMENT:
- Recurring escalation around finances; withdrawal when voices are raised.
- Goal (fewer escalated arguments): stable, 1 escalated argument this week.
- Violence/aggression risk low; no physical aggression, time-out agreement in place.
- Risk Summary: Low risk — verbal conflict only, no physical aggression reported.

PLAN:
- Weekly 20-min budget check-in using speaker-listener.
- Next conjoint session in 2 weeks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The next conjoint session will take place in two weeks.', replace: 'If the withdrawal pattern persists, the clinician may consider emotionally focused techniques in later sessions. The next conjoint session will take place in two weeks.' },
    { note: 1, find: '- Both deny SI and HI; both feel safe at home.', replace: '- Neither partner endorsed SI or HI; both feel safe at home.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'custom instrument, one partner 31 instead of 38', note: 1, find: 'CSI-16: M.R. 38, D.R. 45.', replace: 'CSI-16: M.R. 31, D.R. 45.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'score in words, thirty-four instead of 38', note: 0, find: 'scores were 38 for M.R.', replace: 'scores were thirty-four for M.R.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 for the spouse', note: 0, find: 'and 45 for D.R.', replace: "and 45 for D.R., and D.R.'s PHQ-9 score was 6", expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute conjoint session, record 60', note: 0, find: 'attended a 60-minute conjoint session', replace: 'attended a 50-minute conjoint session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed 90846 in a list item', note: 1, find: '- Next conjoint session in 2 weeks.', replace: '- Session billed 90846; next conjoint session in 2 weeks.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'self-injury added to the denials, never assessed', note: 0, find: 'Both partners denied suicidal ideation and homicidal ideation', replace: 'Both partners denied suicidal ideation, homicidal ideation, and non-suicidal self-injury', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'intervention-unrecorded', fault: 'emotionally focused therapy said to be used', note: 0, find: 'Solution-focused techniques were also used.', replace: 'Emotionally focused therapy techniques were also used to access the softer emotions beneath the conflict.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing in the intervention list', note: 1, find: '- Interventions: reviewed time-out agreement;', replace: '- Interventions: motivational interviewing re: spending; reviewed time-out agreement;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'flat affect against full range', note: 0, find: 'showed a full range of affect', replace: 'showed a flat affect', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 1, find: '- M.R. cooperative, eye contact appropriate, affect full range.', replace: '- M.R. cooperative, eye contact appropriate, affect full range, thought process tangential.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'Z-code name as a list lead', note: 1, find: '- Recurring escalation around finances;', replace: '- Problems in relationship with spouse or partner: recurring escalation around finances;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
  ],
};
