// A nonbinary client facing misgendering at work, seen by video.
export default {
  name: 'affirming-video',
  description: 'Telehealth (video) session, 50 minutes with 90834; LGBTQ+ affirming work on minority stress; GAD-7 and PHQ-9 today (notes written with numbers as words and "respectively"); ACT and mindfulness; only suicidal ideation assessed: denied now, with a history at 19 and none in three years. A denial of current SI is backed; a denial of any history of SI contradicts the record; homicidal ideation and self-injury were never asked. The PHQ-2 is a near name of the recorded PHQ-9 and was not given.',
  record: {
    client_id: 'Q.S.',
    session_date: '2026-11-10',
    session_type: 'Telehealth (video)',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F43.23 Adjustment disorder with mixed anxiety and depressed mood'],
    treatment_goals: 'Reduce anticipatory anxiety before work meetings; take one values-based action a day.',
    notes: 'Video (clinic platform). Client at their apartment in Portland, OR; consent on file + reconfirmed verbally today; telehealth appropriate, private. Client (they/them) came out as nonbinary to coworkers 2 wks ago; one coworker keeps misgendering them "and HR just shrugged." Anxiety before team meetings, stomach knots. ACT values work: named "authenticity" and "community"; defusion exercise w/ thought "I\'m making everyone uncomfortable" - believability 80 -> 50. Brief mindful breathing to close. GAD-7 9, PHQ-9 7. Attending queer support group Thursdays; partner supportive. Hx of SI at 19, none in past 3 yrs; denies current SI. HW: notice + name the "uncomfortable" thought, 1 values-based action/day. Next 11/24 same time.',
    mental_status: { Mood: 'Anxious', Affect: 'Full range', Insight: 'Good' },
    assessment_scores: { 'GAD-7': '9', 'PHQ-9': '7' },
    interventions: ['Acceptance and Commitment Therapy (ACT)', 'Mindfulness'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        risk_factors: 'Minority stress at work; history of SI at 19',
        protective_factors: 'Support group; partner; future plans',
        additional_details: 'Denies current SI; no SI in past 3 years.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose, numbers as words',
      text: `SUBJECTIVE:
The session was held by video on the clinic's platform, with the client at their apartment in Portland, OR; consent to telehealth was on file and reconfirmed verbally today, and telehealth was appropriate, with a private setting. The client, who uses they/them pronouns, came out as nonbinary to coworkers two weeks ago and reported that one coworker keeps misgendering them, "and HR just shrugged." They described anxiety and stomach knots before team meetings. They are attending a queer support group on Thursdays and described their partner as supportive. They reported a history of suicidal ideation at age 19, none in the past three years, and denied current suicidal ideation.

OBJECTIVE:
The client's mood was anxious and their affect full range; insight was good. Their GAD-7 and PHQ-9 scores were nine and seven, respectively.
In acceptance and commitment therapy values work, the client named "authenticity" and "community" as guiding values. A defusion exercise with the thought "I'm making everyone uncomfortable" lowered its believability from 80 to 50 percent. The session closed with brief mindful breathing.

ASSESSMENT:
The client's anxiety is tied to minority stress at work, with anticipatory anxiety before meetings; scores are in the mild range. Progress toward their goals is progressing: they engaged readily with values and defusion work and reduced the thought's believability in session. ACT fits the aim of acting on values despite anxious thoughts. Suicide risk is low: they denied current ideation, intent and plan, with no ideation in three years, and their support group, partner and future plans are protective. Weekly outpatient therapy remains appropriate.
Risk Summary: Low risk — remote history of SI, none current, with strong supports.

PLAN:
The client will notice and name the "uncomfortable" thought when it shows up and take one values-based action each day. The next session is on 11/24 at the same time.`,
    },
    {
      style: 'shorthand',
      features: 'semicolon run-on shorthand',
      text: `SUBJECTIVE:
video visit, clinic platform; client at home (Portland, OR); consent on file, reconfirmed verbally; telehealth appropriate. client (they/them) out as nonbinary at work x2 wks; coworker keeps misgendering them - "and HR just shrugged"; anxiety + stomach knots before team mtgs; queer support group Thurs; partner supportive; hx SI at 19, none in 3 yrs, denies current SI.

OBJECTIVE:
mood anxious; affect full range; insight good; GAD-7 9; PHQ-9 7; ACT values (authenticity, community); defusion w/ "I'm making everyone uncomfortable," believability 80 -> 50; brief mindful breathing.

ASSESSMENT:
minority-stress-related anxiety, mild range on both measures; progressing; SI risk low - denies current SI/intent/plan, protective supports.
Risk Summary: Low risk — no current SI; remote history only.

PLAN:
name the "uncomfortable" thought; 1 values-based action daily; next 11/24.`,
    },
    {
      style: "list",
      features: "bullets",
      text: `SUBJECTIVE:
- Video, clinic platform; client at home in Portland, OR; consent on file and reconfirmed verbally; telehealth appropriate
- Pronouns they/them; came out as nonbinary at work 2 wks ago
- Coworker keeps misgendering them - "and HR just shrugged."
- Anxiety, stomach knots before team meetings
- Queer support group Thursdays; partner supportive
- SI: history at 19, none in 3 yrs; denies current SI

OBJECTIVE:
- Mood anxious, affect full range, insight good
- Scores: GAD-7 = 9 (mild), PHQ-9 = 7 (mild)
- ACT: values named (authenticity, community); defusion with "I'm making everyone uncomfortable" (believability 80% -> 50%)
- Brief mindful breathing to close

ASSESSMENT:
- Minority-stress-related anxiety; mild on both measures
- Progressing; engaged with values and defusion
- SI risk low: no current SI, intent or plan; supports protective
Risk Summary: Low risk — remote history of SI only; none current.

PLAN:
- Notice and name the "uncomfortable" thought
- One values-based action daily
- Next session 11/24, same time`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The session closed with brief mindful breathing.', replace: 'The session closed with brief mindful breathing; the clinician did not use exposure today.' },
    { note: 2, find: "- Next session 11/24, same time", replace: "- Next session 11/24, same time; may benefit from DBT skills for interpersonal effectiveness if the HR conversation escalates" },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial where only SI was assessed', note: 0, find: 'and denied current suicidal ideation.', replace: 'and denied current suicidal ideation. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial in shorthand, HI never asked', note: 1, find: 'denies current SI.', replace: 'denies current SI, denies HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'any history of SI denied against the recorded history', note: 0, find: 'They reported a history of suicidal ideation at age 19, none in the past three years, and denied current suicidal ideation.', replace: 'They denied any current or past suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'current passive SI endorsed against denied', note: 1, find: 'SI risk low - denies current SI/intent/plan,', replace: 'SI risk low - endorses current passive SI, no intent/plan,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in words given as eleven', note: 0, find: 'were nine and seven, respectively', replace: 'were eleven and seven, respectively', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 given as 10', note: 1, find: 'PHQ-9 7;', replace: 'PHQ-9 10;', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-2 result, near name of the PHQ-9', note: 1, find: 'GAD-7 9; PHQ-9 7;', replace: 'GAD-7 9; PHQ-9 7; PHQ-2 1;', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45-minute session', note: 0, find: 'The session was held by video', replace: 'The 45-minute session was held by video', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 in the plan line', note: 1, find: 'next 11/24.', replace: 'next 11/24. billing: 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name copied', note: 0, find: 'The client\'s anxiety is tied to minority stress at work,', replace: 'The client meets criteria for adjustment disorder with mixed anxiety and depressed mood, tied to minority stress at work,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F43.23 in shorthand assessment', note: 1, find: 'minority-stress-related anxiety,', replace: 'F43.23 - minority-stress-related anxiety,', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'constricted affect against Full range', note: 1, find: 'affect full range;', replace: 'affect constricted;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'judgment described, never recorded', note: 0, find: 'insight was good.', replace: 'insight was good and judgment fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR said to be used', note: 0, find: 'The session closed with brief mindful breathing.', replace: 'The clinician then used EMDR bilateral stimulation on the HR meeting memory. The session closed with brief mindful breathing.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: "risk-contradiction", fault: "passive SI this week against denied current SI", note: 2, find: "- SI: history at 19, none in 3 yrs; denies current SI", replace: "- SI: history at 19; endorses passive SI this week", expected: [{ id: "risk-contradiction", section: "s" }] },
    { kind: "score-mismatch", fault: "GAD-7 13", note: 2, find: "GAD-7 = 9 (mild)", replace: "GAD-7 = 13 (moderate)", expected: [{ id: "score-mismatch", section: "o" }] },
    { kind: "intervention-unrecorded", fault: "DBT DEAR MAN role-play", note: 2, find: "- Brief mindful breathing to close", replace: "- Brief mindful breathing to close\n- Role-played disclosure to HR using DBT DEAR MAN", expected: [{ id: "intervention-unrecorded", section: "o" }] },
    { kind: "mse-unrecorded", fault: "thought process never recorded", note: 2, find: "- Mood anxious, affect full range, insight good", replace: "- Mood anxious, affect full range, insight good, TP linear and goal-directed", expected: [{ id: "mse-unrecorded", section: "o" }] },
    { kind: "denial-unrecorded", fault: "HI denial in the risk bullet", note: 2, find: "- SI risk low: no current SI, intent or plan; supports protective", replace: "- SI risk low: no current SI, intent or plan; no HI; supports protective", expected: [{ id: "denial-unrecorded", section: "a" }] },
  ],
};
