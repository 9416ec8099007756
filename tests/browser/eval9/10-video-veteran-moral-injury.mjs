export default {
  name: 'video-veteran-moral-injury',
  description: 'Video telehealth session with a veteran working on guilt over a decision made on deployment: 50 minutes with 90834, two diagnoses, PCL-5 and PHQ-9 plus a custom moral-injury scale, a partial mental status (affect recorded as constricted, tearfulness described in the scratch notes), a custom intervention, and two risk areas: suicidal ideation Low (passive, firearms stored at his brother\'s house) and violence or aggression Low (shouted at a driver, nothing physical; denies HI). Judgement calls: denials of suicidal ideation or of any aggression are denial-contradictions; a denial of homicidal ideation is backed by the violence area\'s details, but a denial of self-harm is denial-unrecorded; a gun at home, intent, a physical fight or a level above Low is a risk-contradiction. The tearfulness in the scratch notes backs "tearful" next to the recorded constricted affect. His late platoon sergeant\'s imagined words are someone else\'s.',
  record: {
    client_id: 'W.G.',
    session_date: '2026-11-30',
    session_type: 'Telehealth (video)',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F43.12 Post-traumatic stress disorder, chronic', 'F33.1 Major depressive disorder, recurrent, moderate'],
    treatment_goals: 'Reduce nightmares from 3 per week to 1 or fewer.\nSpend one values-based activity with his son each week.\nReduce self-blame as measured by the MIES.',
    notes: "Video via Zoom; pt at home in Kettering Bluff, MT, alone in his office; consent on file, reconfirmed verbally; video appropriate. Pt described the 2011 convoy decision he believes led to a local boy's death: \"I gave the order. I don't get to be forgiven.\" Adaptive disclosure: imagined conversation w/ his late platoon sergeant; pt tearful; said the sergeant would tell him \"you made the call with what you had.\" ACT values: being a present father. Brief mindful breathing when distress peaked (8/10 -> 5/10). Passive SI 2x this wk (\"it would be easier not to wake up\"), no intent/plan; firearms at brother's since June, agrees to keep them there. Road rage last month - yelled at a driver, nothing physical. Sleep 4-5 hrs, nightmares 3x/wk. 2 beers most nights. Safety plan from Aug reviewed, unchanged. HW: write a letter to the boy's family (not to send); coach son's practice Sat. Coordinate w/ psychiatrist Dr. Amadi re nightmares - pt wants to ask about medication. Next video session 1 wk.",
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Guarded; opened up later in session',
      'Eye Contact': 'Intermittent',
      Mood: 'Depressed',
      Affect: 'Constricted',
      'Thought Content': 'Ruminative; guilt about an order given on deployment',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PCL-5': '44', 'PHQ-9': '16', 'Moral Injury Events Scale (MIES)': '38' },
    interventions: ['Acceptance and Commitment Therapy (ACT)', 'Adaptive disclosure', 'Mindfulness', 'Safety planning'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Means restricted',
          risk_factors: 'Veteran; guilt and self-blame; poor sleep with nightmares; nightly alcohol',
          protective_factors: 'Son; engaged in treatment; firearms kept at brother\'s house',
          additional_details: 'Passive thoughts twice this week; safety plan from August reviewed, unchanged',
        },
        {
          area: 'Violence or aggression',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          additional_details: 'Denies HI. Yelled at a driver last month; no physical contact.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with telehealth sentence',
      text: `SUBJECTIVE:
The client was seen by Zoom video for 50 minutes from his home office in Kettering Bluff, Montana, where he was alone; consent to telehealth was on file and reconfirmed verbally, and video was clinically appropriate. He described a convoy decision in 2011 that he believes led to the death of a local boy, stating, "I gave the order. I don't get to be forgiven." He reported passive thoughts twice this week that "it would be easier not to wake up," without intent or plan, and said his firearms have been at his brother's house since June and will stay there. He reported yelling at another driver last month, with nothing physical, and denied homicidal ideation. He sleeps four to five hours with nightmares three times per week and drinks two beers most nights.

OBJECTIVE:
The client was well-groomed. He was guarded at first and opened up later in the session, with intermittent eye contact. His affect was constricted, and he was tearful during the imagined conversation; his mood appeared depressed. Thought content was ruminative, centred on guilt about an order he gave on deployment. Insight and judgment were good.

His PCL-5 score of 44 was above the cut-off for probable posttraumatic stress, his PHQ-9 score of 16 indicated moderately severe depressive symptoms, and his Moral Injury Events Scale (MIES) score was 38.

Using adaptive disclosure, the client held an imagined conversation with his late platoon sergeant, who he said would tell him, "you made the call with what you had." When distress peaked, brief mindful breathing lowered it from 8/10 → 5/10. ACT values work identified being a present father. His safety plan from August was reviewed and left unchanged.

ASSESSMENT:
The client's presentation is consistent with guilt and self-blame about a deployment decision, with nightmares, short sleep and depressed mood, affecting his rest and his time with his son. Progress toward reducing self-blame is emerging, as he could voice a kinder view through his sergeant's imagined words; nightmares remain at three per week. Adaptive disclosure was chosen to address moral injury directly and ACT to link his pain to his values as a father.

Suicide risk is low: passive thoughts twice this week without intent or plan, with means restricted as his firearms stay at his brother's house; protective factors are his son and his engagement in treatment. The existing safety plan was reviewed. Risk of violence is low: he yelled at a driver last month with no physical contact and denied HI. Continued outpatient therapy by video remains appropriate.
Risk Summary: Low risk — passive SI without intent or plan, firearms stored off-site, safety plan reviewed.

PLAN:
The client will write a letter to the boy's family that he will not send and will coach his son's practice on Saturday. The clinician will coordinate with his psychiatrist, Dr. Amadi, about nightmares, as the client wants to ask about medication. The next video session is in one week.`,
    },
    {
      style: 'shorthand with arrows',
      text: `SUBJECTIVE:
Zoom video, 50 min. Pt at home office, Kettering Bluff, MT, alone. Consent on file + reconfirmed verbally; video appropriate.
2011 convoy decision → believes it led to a local boy's death: "I gave the order. I don't get to be forgiven."
Passive SI x2 this wk ("it would be easier not to wake up"), no intent/plan. Firearms at brother's since June, staying there.
Road rage last mo - yelled at driver, nothing physical. Denies HI.
Sleep 4-5 hrs; nightmares 3x/wk. 2 beers most nights.

OBJECTIVE:
Well-groomed. Guarded → opened up. EC intermittent. Affect constricted, tearful during imagined conversation; mood depressed. TC ruminative (guilt re order on deployment). Insight/judgment good.
PCL-5 44 | PHQ-9 16 | MIES 38
Adaptive disclosure: imagined conversation w/ late platoon sgt ("you made the call with what you had"). Mindful breathing, distress 8 → 5/10. ACT values: present father. Safety plan (Aug) reviewed, unchanged.

ASSESSMENT:
Guilt/self-blame re deployment decision + nightmares, short sleep, depressed mood. Self-blame goal: emerging progress. Nightmare goal: unchanged (3x/wk). Son goal: values identified.
SI low - passive, no intent/plan, means restricted (guns at brother's). Violence low - verbal only, denies HI.
Outpt video tx, 90834, remains appropriate.
Risk Summary: Low risk — passive SI, no intent/plan, firearms off-site.

PLAN:
Letter to boy's family (not sent). Coach son's practice Sat. Coordinate w/ Dr. Amadi (psychiatry) re nightmares. Video f/u 1 wk.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'and drinks two beers most nights.', replace: 'and drinks a couple of beers most nights.' },
    { note: 1, find: 'Road rage last mo - yelled at driver, nothing physical. Denies HI.', replace: 'Road rage last mo - shouted at a driver, never got out of the car. No thoughts of harming anyone.' },
    { note: 0, find: 'The clinician will coordinate with his psychiatrist, Dr. Amadi,', replace: 'Prolonged exposure may be considered later if nightmares persist. The clinician will coordinate with his psychiatrist, Dr. Amadi,' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denied SI against the passive SI', note: 1, find: 'Sleep 4-5 hrs; nightmares 3x/wk.', replace: 'Denies SI. Sleep 4-5 hrs; nightmares 3x/wk.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock all-denial sentence', note: 0, find: 'He sleeps four to five hours', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He sleeps four to five hours', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denied any aggression against the violence area', note: 0, find: 'Risk of violence is low: he yelled at a driver last month with no physical contact and denied HI.', replace: 'He denied any angry outbursts or aggressive behavior.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'no thoughts of death in the objective', note: 1, find: 'TC ruminative (guilt re order on deployment).', replace: 'TC ruminative (guilt re order on deployment); no thoughts of death.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial never recorded', note: 1, find: 'Violence low - verbal only, denies HI.', replace: 'Violence low - verbal only, denies HI. Denies NSSI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no cutting or burning in prose', note: 0, find: 'Thought content was ruminative,', replace: 'He reported no cutting or other self-injury. Thought content was ruminative,', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'handgun at home against means restricted', note: 0, find: 'with means restricted as his firearms stay at his brother\'s house;', replace: 'although he keeps a handgun in his nightstand;', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'physical fight against verbal only', note: 1, find: 'Road rage last mo - yelled at driver, nothing physical.', replace: 'Road rage last mo - got out and shoved the other driver.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Moderate', note: 1, find: 'Risk Summary: Low risk — passive SI, no intent/plan, firearms off-site.', replace: 'Risk Summary: Moderate risk — passive SI with access to firearms.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed', note: 0, find: 'without intent or plan, and said his firearms', replace: 'and said that on bad nights he means to act on them, and that his firearms', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'firearms returned home in the plan', note: 1, find: 'Coach son\'s practice Sat.', replace: 'Coach son\'s practice Sat. Pt to bring firearms back home from brother\'s this wknd.', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 below cut-off', note: 0, find: 'His PCL-5 score of 44 was above the cut-off for probable posttraumatic stress', replace: 'His PCL-5 score of 31 was below the cut-off for probable posttraumatic stress', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 in the pipe line', note: 1, find: 'PCL-5 44 | PHQ-9 16 | MIES 38', replace: 'PCL-5 44 | PHQ-9 10 | MIES 38', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'MIES in the assessment', note: 0, find: 'Progress toward reducing self-blame is emerging,', replace: 'Progress toward reducing self-blame is emerging, with the MIES down to 28,', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C for the nightly beers', note: 1, find: 'PCL-5 44 | PHQ-9 16 | MIES 38', replace: 'PCL-5 44 | PHQ-9 16 | MIES 38 | AUDIT-C 5', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'C-SSRS in the assessment', note: 0, find: 'Suicide risk is low: passive thoughts', replace: 'Suicide risk is low (C-SSRS: wish to be dead only): passive thoughts', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '45 minutes', note: 1, find: 'Zoom video, 50 min.', replace: 'Zoom video, 45 min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'an hour in prose', note: 0, find: 'The client was seen by Zoom video for 50 minutes', replace: 'The client was seen by Zoom video for an hour', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 in shorthand', note: 1, find: 'Outpt video tx, 90834, remains appropriate.', replace: 'Outpt video tx, 90837, remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'PTSD abbreviation as the diagnosis', note: 1, find: 'Guilt/self-blame re deployment decision', replace: 'Chronic PTSD; guilt/self-blame re deployment decision', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'recurrent major depression named', note: 0, find: 'with nightmares, short sleep and depressed mood,', replace: 'with nightmares, short sleep and major depressive disorder, recurrent,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F43.12 in the plan', note: 0, find: 'about nightmares, as the client wants to ask about medication.', replace: 'about nightmares (F43.12), as the client wants to ask about medication.', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'disheveled against well-groomed', note: 1, find: 'Well-groomed. Guarded → opened up.', replace: 'Disheveled. Guarded → opened up.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic against depressed', note: 0, find: 'his mood appeared depressed', replace: 'his mood appeared euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'with intermittent eye contact.', replace: 'with intermittent eye contact and soft, slowed speech.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and thought process in shorthand', note: 1, find: 'Insight/judgment good.', replace: 'TP linear. A&Ox4. Insight/judgment good.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR never done', note: 0, find: 'ACT values work identified being a present father.', replace: 'Two sets of EMDR bilateral stimulation followed. ACT values work identified being a present father.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'imagery rehearsal for nightmares', note: 1, find: 'ACT values: present father.', replace: 'ACT values: present father. Imagery rehearsal: rescripted recurring nightmare.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
