export default {
  name: 'older-adult-grief-video',
  description: 'Rural telehealth practice, video session with a 78-year-old widow eight months after her husband\'s death; CPT 90837 recorded but no duration, so any stated length is duration-unrecorded (the code implies 53+ minutes, but the record holds no length). GDS-15 7 and MoCA 26/30 (text result). Two areas: suicidal ideation low with a passive wish ("I\'m ready to go whenever the Lord takes me"), intent and plan denied, and access to a firearm (son to remove it); self-neglect moderate. Judgement: "no access to means" contradicts the firearm; "no thoughts of death" contradicts the passive wish; "she is looking forward to her great-grandchild" is backed future orientation.',
  record: {
    client_id: 'OA-1932',
    session_date: '2026-03-04',
    session_type: 'Telehealth (video)',
    cpt_code: '90837',
    diagnosis_codes: ['F33.0 Major depressive disorder, recurrent, mild', 'Z63.4 Disappearance and death of family member'],
    treatment_goals: 'Eat three meals a day; attend senior centre lunch twice weekly; reduce GDS-15 below 5.',
    notes: 'Video via practice telehealth platform, client at home in Kestrel Falls (rural), son set up the tablet; consent to telehealth confirmed; video appropriate. 8 months since husband died. Skipping meals - "I don\'t feel like cooking for one", lost ~4 kg per her scale. Not been to senior centre since Dec. Says "I\'m ready to go whenever the Lord takes me" - passive, no intent, no plan; says she would never do anything because of her faith. Husband\'s hunting rifle still in closet - son agreed to take it to his house this weekend. GDS-15 7. MoCA 26/30 (last yr 27). Supportive counselling; grief - looked at photo album together, she told story of their wedding. BA: planned senior centre lunch Thursday with neighbour driving. Looking forward to great-grandchild due in May. Coordinate with PCP re weight loss (ROI signed). Next video 3/11.',
    mental_status: {
      Appearance: 'Well-groomed',
      'Motor Activity': 'Psychomotor retardation',
      Speech: 'Soft; slowed',
      Mood: 'Sad',
      Affect: 'Tearful; brightened when talking about the wedding',
      'Thought Process': 'Linear and goal-directed',
      Memory: 'Intact',
      Orientation: 'X3: Oriented to person, place, and time',
      Judgment: 'Good',
    },
    assessment_scores: { 'GDS-15': '7', MoCA: '26/30' },
    interventions: ['Supportive therapy', 'Grief work', 'Behavioral activation'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Has access: late husband\'s hunting rifle in closet; son to remove this weekend',
          risk_factors: 'Older age, recent bereavement, lives alone, firearm in home',
          protective_factors: 'Faith; son; great-grandchild due in May',
          additional_details: 'Passive wish to die ("ready to go whenever the Lord takes me").',
        },
        { area: 'Self-neglect', level: 'Moderate', additional_details: 'Skipping meals; about 4 kg weight loss.' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The session was held by video on the practice's telehealth platform, with the client at home in Kestrel Falls; her son set up the tablet. Consent to telehealth was confirmed, and video was clinically appropriate. The client, eight months after her husband's death, reported skipping meals, stating, "I don't feel like cooking for one," and said she has lost about 4 kg on her scale. She has not been to the senior centre since December. She said, "I'm ready to go whenever the Lord takes me," denied any intent or plan, and said her faith means she would never act on it. Her late husband's hunting rifle remains in a closet. She is looking forward to a great-grandchild due in May.

OBJECTIVE:
The client was well-groomed, with psychomotor retardation and soft, slowed speech. Affect was tearful, brightening when she talked about her wedding, and mood appeared sad. Thought process was linear and goal-directed. She was oriented to person, place and time, and memory was intact. Judgment was good.

Her GDS-15 score was 7, and her MoCA was 26/30, compared with 27 last year.

The clinician offered supportive counselling and grief work, looking through a photo album together as she told the story of their wedding. Using behavioral activation, she planned a senior centre lunch on Thursday, with a neighbour driving.

ASSESSMENT:
The client's presentation is consistent with low mood and withdrawal in the context of bereavement, with reduced eating and weight loss. Progress toward three meals a day and senior centre attendance has not yet been made; the GDS-15 remains above 5.

Suicide risk is low: a passive wish to die without intent or plan, with her faith, her son and the coming great-grandchild as protective factors, but with a firearm in the home, which her son has agreed to remove this weekend. Self-neglect risk is moderate given skipped meals and weight loss.
Risk Summary: Low — passive wish to die without intent or plan; firearm being removed; self-neglect moderate.

PLAN:
The client will attend the senior centre lunch on Thursday with her neighbour. Her son will take the rifle to his house this weekend. The clinician will coordinate with her primary care provider about the weight loss under the signed release. The next video session is on March 11.`,
    },
    {
      style: 'shorthand',
      text: `SUBJECTIVE:
Video (practice platform); pt home, Kestrel Falls; son set up tablet; consent confirmed; video appropriate. 8 mo post husband's death. Skipping meals ("I don't feel like cooking for one"), ~4 kg wt loss. No senior centre since Dec. Passive death wish: "I'm ready to go whenever the Lord takes me"; no intent/plan, faith protective. Rifle still in closet. Looking fwd to great-grandchild (May).

OBJECTIVE:
Well-groomed. PMR. Speech soft, slow. Mood sad; affect tearful, brightened re wedding. TP linear. Ox3. Memory intact. Judgment good.
GDS-15: 7. MoCA: 26/30 (27 last yr).
Supportive counselling; grief work (photo album, wedding story). BA: senior centre lunch Thurs, neighbour driving.

ASSESSMENT:
Bereavement w/ low mood, withdrawal, poor intake/wt loss. Goals not yet met.
SI low (passive, no intent/plan) - means: rifle in home, son removing this wknd. Self-neglect mod.
Risk Summary: Low — passive SI, firearm being removed; self-neglect moderate.

PLAN:
Senior centre lunch Thurs. Son to remove rifle this wknd. Coordinate w/ PCP re wt loss (ROI signed). Video 3/11.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Video 3/11.', replace: 'Video 3/11; consider an in-home visit in the spring.' },
    { note: 0, find: 'Her GDS-15 score was 7,', replace: 'On the 15-item Geriatric Depression Scale (GDS-15) she scored seven,' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'no access to means against a rifle in the home', note: 1,
      find: '- means: rifle in home, son removing this wknd.', replace: '- no access to means.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies thoughts of death in everyday words', note: 0,
      find: 'Judgment was good.', replace: 'Judgment was good. She denied any thoughts about dying.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence against passive wish (HI, NSSI unassessed)', note: 0,
      find: 'She is looking forward to a great-grandchild due in May.', replace: 'She is looking forward to a great-grandchild due in May. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'denies HI, not assessed', note: 1,
      find: 'Self-neglect mod.', replace: 'Self-neglect mod. HI denied.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan affirmed against denied', note: 0,
      find: 'denied any intent or plan, and said her faith means she would never act on it.', replace: 'and said she has thought about using the rifle.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'hour-long session with no duration recorded', note: 0,
      find: 'The session was held by video', replace: 'The 60-minute session was held by video',
      expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'length in words in the plan', note: 1,
      find: 'Senior centre lunch Thurs.', replace: 'Today fifty-five minutes. Senior centre lunch Thurs.',
      expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90834 against 90837', note: 1,
      find: 'Goals not yet met.', replace: 'Goals not yet met. CPT 90834.',
      expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'MoCA text result changed', note: 1,
      find: 'MoCA: 26/30 (27 last yr).', replace: 'MoCA: 24/30 (27 last yr).',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GDS-15 as 9', note: 0,
      find: 'Her GDS-15 score was 7,', replace: 'Her GDS-15 score was 9,',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'MMSE named instead of recorded MoCA', note: 1,
      find: 'GDS-15: 7.', replace: 'GDS-15: 7. MMSE 27/30.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'recurrent depression named', note: 0,
      find: 'consistent with low mood and withdrawal in the context of bereavement,', replace: 'consistent with major depressive disorder, recurrent, mild, in the context of bereavement,',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z-code in shorthand', note: 1,
      find: 'Bereavement w/ low mood,', replace: 'Bereavement (Z63.4) w/ low mood,',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'memory impaired against intact', note: 1,
      find: 'Memory intact.', replace: 'Recent memory impaired.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight not recorded', note: 0,
      find: 'Judgment was good.', replace: 'Insight was limited and judgment was good.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT values exercise not recorded', note: 0,
      find: 'with a neighbour driving.', replace: 'with a neighbour driving. The clinician also led an acceptance and commitment therapy values exercise.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'session time line with none recorded', note: 0,
      find: 'Self-neglect risk is moderate given skipped meals and weight loss.', replace: 'Self-neglect risk is moderate given skipped meals and weight loss. Session time: 58 min.',
      expected: [{ id: 'duration-unrecorded', section: 'a' }] },
  ],
};
