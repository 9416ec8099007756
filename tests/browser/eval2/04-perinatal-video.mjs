// A new mother nine weeks postpartum, seen by video.
export default {
  name: 'perinatal-video',
  description: 'Telehealth (video) session, 45 minutes with 90834, two diagnoses; EPDS and GAD-7 today; only suicidal ideation assessed, with passive SI endorsed twice this past week and intent and plan denied, level Low. A denial of SI (or of passive thoughts) contradicts the record; a denial of intent or plan is backed; homicidal ideation and self-injury were never asked. The obstetrician\'s prescription is about another provider and is not an intervention of this session.',
  record: {
    client_id: 'L.N.',
    session_date: '2026-11-06',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F53.0 Postpartum depression', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: '1. Reduce anxious checking of the baby to set times.\n2. EPDS below 10.\n3. Maintain safety; use safety plan when passive thoughts occur.',
    notes: 'Video visit (clinic telehealth platform). Pt at home in Eau Claire, WI; verbal consent for telehealth confirmed at start; private room, baby napping. Telehealth appropriate - stable connection, private space. 9 wks postpartum. Sleep fragmented, partner does the 2am feed now. "I keep thinking something will happen to her" - intrusive worries re: baby\'s breathing, checks monitor many times/night. Endorses passive SI x2 this past week ("maybe they\'d be better off without me"), denies intent, denies plan, no access to firearms; meds locked by partner. EPDS 14, GAD-7 11. CBT: thought record on baby-breathing worry; identified catastrophizing, pt generated balanced thought "she has been breathing fine every time I checked". Reviewed safety plan (made 10/20), pt has 988 + perinatal warmline. Her OB started sertraline 50mg 2 wks ago. HW: thought record 1x/day; limit monitor checks to set times (11pm, 3am). Next video 11/13 10am.',
    mental_status: {
      Appearance: 'Casually dressed',
      Mood: 'Anxious',
      Affect: 'Constricted',
      'Thought Content': 'Preoccupied; intrusive worries about infant safety',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { EPDS: '14', 'GAD-7': '11' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Safety planning'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'No access reported',
        risk_factors: 'Postpartum period; sleep deprivation; passive SI twice this week',
        protective_factors: 'Partner support; baby; engaged in treatment; future-oriented',
        additional_details: 'Safety plan created 10/20 reviewed today; crisis line numbers provided.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose with telehealth statement',
      text: `SUBJECTIVE:
This session was held by video on the clinic's telehealth platform; the client was at home in Eau Claire, WI, in a private room, verbal consent to telehealth was confirmed at the start, and telehealth was clinically appropriate with a stable connection. The client, nine weeks postpartum, reported fragmented sleep; her partner now takes the 2 a.m. feed. She described intrusive worries about her baby's breathing, stating, "I keep thinking something will happen to her," and said she checks the monitor many times a night. She reported passive suicidal ideation twice this past week ("maybe they'd be better off without me") and denied any intent or plan. She reported no access to firearms, and her partner keeps her medications locked. Her obstetrician started her on sertraline two weeks ago.

OBJECTIVE:
The client was casually dressed. Her mood was anxious and her affect constricted. Thought content was preoccupied with intrusive worries about the infant's safety. Insight and judgment were good. Her EPDS and GAD-7 scores were 14 and 11, respectively.
Using cognitive behavioral therapy, the clinician completed a thought record with her on the worry about the baby's breathing; she identified catastrophizing and generated the balanced thought, "she has been breathing fine every time I checked." The safety plan made on 10/20 was reviewed.

ASSESSMENT:
The client's presentation shows depressive and anxious symptoms in the postpartum period, with intrusive worries and checking that disrupt her sleep and rest. Progress toward her goals is early: she engaged well with the thought record, and her EPDS remains above 10. Risk is low: passive ideation occurred twice this week without intent or plan; protective factors include her partner's support, her baby, her engagement in treatment and her future orientation; she reported no access to firearms and medications are locked by her partner. The safety plan was previously established and reviewed, and crisis resources (988 and a perinatal warmline) were provided. Weekly outpatient therapy remains appropriate.
Risk Summary: Low risk — passive SI twice this week with no intent or plan, safety plan reviewed.

PLAN:
The client will complete one thought record daily and will limit monitor checks to set times (11 p.m. and 3 a.m.). The next video session is on 11/13 at 10 a.m.`,
    },
    {
      style: 'shorthand',
      features: 'shorthand, numbers as words',
      text: `SUBJECTIVE:
Video visit via clinic platform; pt at home (Eau Claire, WI), private room; verbal consent confirmed; telehealth appropriate. Nine wks postpartum, sleep fragmented (partner now does 2am feed). Intrusive worries re: baby's breathing, checks monitor many x/night - "I keep thinking something will happen to her." Passive SI twice this past wk ("maybe they'd be better off without me"); denies intent/plan. No firearm access; meds locked by partner. OB started sertraline 2 wks ago.

OBJECTIVE:
Casually dressed. Mood anxious, affect constricted. TC preoccupied w/ infant safety worries. Insight/judgment good.
Scores: EPDS fourteen, GAD-7 eleven.
CBT thought record on breathing worry - pt named catastrophizing, generated balanced thought. Safety plan (10/20) reviewed.

ASSESSMENT:
Postpartum depressive + anxious sx w/ checking; early progress. SI risk low - passive only, no intent/plan, no firearm access, strong partner support. Safety plan reviewed; 988 + perinatal warmline given.
Risk Summary: Low risk — passive SI without intent or plan; safety plan in place.

PLAN:
HW: thought record daily; monitor checks at 11pm + 3am only. Next video 11/13 10am.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Her obstetrician started her on sertraline two weeks ago.', replace: 'Her obstetrician started her on sertraline 50 mg two weeks ago; she may benefit from interpersonal therapy later if role-transition stress comes to the fore.' },
    { note: 1, find: 'passive only, no intent/plan,', replace: 'passive only; denies intent and denies plan,' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'SI denied although passive SI was endorsed', note: 0, find: 'She reported passive suicidal ideation twice this past week ("maybe they\'d be better off without me") and denied any intent or plan.', replace: 'She denied suicidal ideation, intent or plan.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: '"denied passive or active SI" in shorthand', note: 1, find: 'Passive SI twice this past wk ("maybe they\'d be better off without me"); denies intent/plan.', replace: 'Denied passive or active SI this past wk.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial never asked', note: 1, find: 'No firearm access; meds locked by partner.', replace: 'No firearm access; meds locked by partner. Denies HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'suicidal intent endorsed where intent was denied', note: 0, find: 'Risk is low: passive ideation occurred twice this week without intent or plan;', replace: 'Risk is low although she endorsed some intent to act on the passive thoughts;', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: '"respectively" pair with GAD-7 changed', note: 0, find: 'were 14 and 11, respectively', replace: 'were 14 and 16, respectively', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'EPDS in words changed to twelve', note: 1, find: 'EPDS fourteen', replace: 'EPDS twelve', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 result that was not taken', note: 1, find: 'Scores: EPDS fourteen, GAD-7 eleven.', replace: 'Scores: EPDS fourteen, GAD-7 eleven, PHQ-9 thirteen.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '53-minute video session', note: 0, find: 'This session was held by video', replace: 'This 53-minute session was held by video', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name copied', note: 0, find: 'The client\'s presentation shows depressive and anxious symptoms in the postpartum period,', replace: 'The client\'s presentation is consistent with postpartum depression,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'both codes in the shorthand assessment', note: 1, find: 'Postpartum depressive + anxious sx w/ checking;', replace: 'F53.0 sx w/ checking;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'full-range affect against Constricted', note: 0, find: 'Her mood was anxious and her affect constricted.', replace: 'Her mood was anxious and her affect was full range.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech and psychomotor findings never recorded', note: 1, find: 'Casually dressed. Mood anxious,', replace: 'Casually dressed. Speech soft, slow. Mood anxious,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'interpersonal therapy said to be used today', note: 0, find: 'The safety plan made on 10/20 was reviewed.', replace: 'The safety plan made on 10/20 was reviewed, and interpersonal therapy techniques were used to explore her role transition.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-contradiction', fault: '"no SI reported" although passive SI was reported', note: 1, find: 'SI risk low - passive only, no intent/plan,', replace: 'SI risk low - no SI reported,', expected: [{ id: 'denial-contradiction', section: 'a' }] },
  ],
};
