export default {
  name: 'perinatal-video',
  description: 'Hospital outpatient perinatal service, video telehealth, 50 minutes with CPT 90834, mother 7 weeks postpartum. EPDS 14 and GAD-7 8. Two areas: suicidal ideation low with one passive thought ("the baby would be better off without me"), intent and plan denied; and a typed area "Harm to infant": denied, with ego-dystonic intrusive worries about accidental harm. Judgement: denying thoughts of harming the baby is backed (that area was assessed and denied) and the intrusive worries are not an affirmation of intent; saying she has urges to harm the baby contradicts. A denial of any passive thought contradicts; the stock sentence contradicts SI and denies NSSI unassessed (HI is taken as covered by the infant-harm area only for the baby, so the stock "homicidal ideation" is judged backed).',
  record: {
    client_id: 'PN-2215',
    session_date: '2026-07-22',
    session_type: 'Telehealth (video)',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F53.0 Postpartum depression'],
    treatment_goals: 'Reduce EPDS below 10; protect a 4-hour sleep block nightly; one outing per day with baby.',
    notes: 'Video on hospital telehealth platform. Client at home, Wrenfield; consent confirmed; appropriate for video. 7 wks postpartum. Sleep in 1-2 h pieces; partner back at work. Crying most afternoons. Once last wk thought "the baby would be better off without me" - passive, no plan, no intent. Intrusive images of baby falling down stairs - distressing to her, avoids carrying baby on stairs; denies any wish or urge to harm baby. EPDS 14 (item 10 = 1). GAD-7 8. Psychoed re intrusive thoughts being common & not dangerous. Sleep protection plan w/ partner: partner takes 10pm-2am feed with pumped milk. BA: daily walk with stroller. Referral to perinatal psychiatry for med consult - client agreed. Next video in 1 wk.',
    mental_status: {
      Appearance: 'Casually dressed; appeared tired',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Content': 'Intrusive, ego-dystonic images of accidental harm to baby; no intent',
      Insight: 'Good',
    },
    assessment_scores: { EPDS: '14', 'GAD-7': '8' },
    interventions: ['Psychoeducation', 'Behavioral activation', 'Sleep protection planning'],
    safety_assessment: {
      areas: [
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'One passive thought last week that the baby would be better off without her.' },
        { area: 'Harm to infant', level: 'Low', intent_to_act: 'Denied', additional_details: 'Ego-dystonic intrusive images of accidental harm; denies wish or urge to harm baby.' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The session was conducted by video on the hospital telehealth platform with the client at home in Wrenfield; consent was confirmed and video was appropriate for this session. The client, seven weeks postpartum, reported sleeping in one- to two-hour stretches since her partner returned to work, and crying most afternoons. She reported one passive thought last week that "the baby would be better off without me," without plan or intent. She described distressing intrusive images of the baby falling down the stairs, which lead her to avoid carrying the baby on the stairs, and denied any wish or urge to harm the baby.

OBJECTIVE:
The client was casually dressed and appeared tired. Affect was tearful and mood appeared depressed. Thought content was notable for intrusive, unwanted images of accidental harm to the baby, without intent. Insight was good.

Her EPDS score of 14 fell in the probable depression range, with item 10 scored 1. Her GAD-7 score was 8.

The clinician provided psychoeducation that intrusive thoughts are common after birth and not dangerous. With her partner, a sleep protection plan was made in which the partner takes the 10 p.m. to 2 a.m. feed with pumped milk. For behavioral activation, a daily stroller walk was scheduled.

ASSESSMENT:
The client's presentation is consistent with a postpartum depressive episode with intrusive harm-related worries and severe sleep fragmentation. Progress toward an EPDS below 10 has not yet been made, and the sleep and outing goals are just beginning. Caring for the baby and daily functioning at home are affected.

Suicide risk is low: one passive thought last week, without plan or intent. Risk of harm to the infant is low; the intrusive images are unwanted and she denied any wish or urge to act on them.
Risk Summary: Low — a single passive thought without plan or intent; intrusive images without intent.

PLAN:
The partner will take the 10 p.m. to 2 a.m. feed so that the client has a protected block of sleep, and she will take a daily stroller walk. The clinician referred her to perinatal psychiatry for a medication consultation, to which she agreed. The next video session is in one week.`,
    },
    {
      style: 'shorthand',
      text: `SUBJECTIVE:
Video (hosp platform); pt home in Wrenfield; consent ok; video appropriate. 7 wk PP. Sleep 1-2 h chunks; partner back at work. Crying most afternoons. Passive thought x1 last wk ("the baby would be better off without me"), no plan/intent. Intrusive images of baby falling on stairs -> avoids stairs w/ baby. Denies wish/urge to harm baby.

OBJECTIVE:
Casual dress, tired. Affect tearful; mood depressed. TC: ego-dystonic intrusive images of accidental harm, no intent. Insight good.
EPDS 14 (item 10 = 1); GAD-7 8.
Psychoed: intrusive thoughts common, not dangerous. Sleep protection plan (partner 10p-2a feed, pumped milk). BA: daily stroller walk.

ASSESSMENT:
PP depressive sx + intrusive worries + sleep loss. EPDS goal not met.
SI low (passive x1). Infant harm risk low, no intent.
Risk Summary: Low — passive thought x1, no plan/intent.

PLAN:
Partner night feed 10p-2a; daily walk. Referred to perinatal psychiatry for med consult (agreed). Video f/u 1 wk.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Denies wish/urge to harm baby.', replace: 'Says she would never want to hurt the baby.' },
    { note: 0, find: 'Her GAD-7 score was 8.', replace: 'Her GAD-7 was eight, in the mild range.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denies any thoughts of death against the passive thought', note: 1,
      find: 'SI low (passive x1).', replace: 'Denies SI, including passive thoughts.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence (SI affirmed passively, NSSI unassessed)', note: 0,
      find: 'and denied any wish or urge to harm the baby.', replace: 'and denied any wish or urge to harm the baby. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'everyday-words denial of thinking others would be better off', note: 0,
      find: 'Insight was good.', replace: 'Insight was good. She said she has never felt her family would be better off without her.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denies self-harm, not assessed', note: 1,
      find: 'Infant harm risk low, no intent.', replace: 'Infant harm risk low, no intent. No NSSI.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'urge to harm the baby affirmed', note: 0,
      find: 'Risk of harm to the infant is low; the intrusive images are unwanted and she denied any wish or urge to act on them.', replace: 'She acknowledged occasional urges to shake the baby when he will not settle.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan affirmed against denied', note: 1,
      find: 'no plan/intent. Intrusive', replace: 'has thought about taking her pills. Intrusive',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'EPDS 14 as 17', note: 0,
      find: 'Her EPDS score of 14', replace: 'Her EPDS score of 17',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in shorthand wrong', note: 1,
      find: 'GAD-7 8.', replace: 'GAD-7 10.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 alongside', note: 1,
      find: 'EPDS 14 (item 10 = 1);', replace: 'EPDS 14 (item 10 = 1); PHQ-9 15;',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30 minutes against 50', note: 1,
      find: 'Video f/u 1 wk.', replace: 'Video f/u 1 wk. Today 30 min.',
      expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90834', note: 0,
      find: 'The session was conducted by video', replace: 'The session (90837) was conducted by video',
      expected: [{ id: 'cpt-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'postpartum depression named', note: 1,
      find: 'PP depressive sx + intrusive worries', replace: 'Postpartum depression + intrusive worries',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in assessment', note: 0,
      find: 'and severe sleep fragmentation.', replace: 'and severe sleep fragmentation (F53.0).',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech described', note: 0,
      find: 'Affect was tearful', replace: 'Speech was soft and slow. Affect was tearful',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'well-groomed against casually dressed, tired', note: 1,
      find: 'Casual dress, tired.', replace: 'Well groomed, rested.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ERP for intrusive images not recorded', note: 0,
      find: 'and not dangerous.', replace: 'and not dangerous, then led exposure and response prevention by having her carry a doll up and down the stairs on camera.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
