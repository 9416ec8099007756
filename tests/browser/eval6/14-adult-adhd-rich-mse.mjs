export default {
  name: 'adult-adhd-rich-mse',
  description: 'Private practice, in person, adult with attention and worry difficulties; duration typed as "45-50 min" (travels as text) and no CPT code. Full mental status with the clinician\'s own words in most domains. ASRS-6 recorded as a text result "5/6"; Beck Anxiety Inventory (BAI) 18 (the abbreviation is not behavioural activation). Two areas: violence or aggression low (one road-rage episode of shouting, no physical contact, denies intent to harm anyone) and suicidal ideation low (denied). Judgement: "yelled at another driver" is backed; "denied road rage" contradicts; a length of 45 or 50 minutes is within the recorded text and not flagged, 60 is; any CPT code is cpt-unrecorded. Stimulant medication is discussed but managed by the prescriber: mentioning it is not an intervention.',
  record: {
    client_id: 'PP-5567',
    session_date: '2026-06-17',
    session_type: 'In person',
    duration: '45-50 min',
    diagnosis_codes: ['F90.2 ADHD, combined type', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Use a planner daily; submit work reports on time; reduce worry time to under 1 hour per day.',
    notes: 'Session 5. Missed 2 report deadlines this month, "I start ten things and finish none." Worry ~2 h/day, mostly about being fired. Road rage last Fri - yelled at a driver who cut him off, followed for a block then turned off; no physical contact, no intent to harm anyone; felt ashamed after. Denies SI. Prescriber started stimulant 3 wks ago, helps mornings, wears off by 3 pm. ASRS-6 5/6. BAI 18. CBT: worry postponement + cognitive restructuring of "I\'ll be fired" (evidence for/against). Org skills coaching: set up planner with 3 daily priorities, phone timers. Brief mindfulness (2 min breath) at start - hard to settle. HW: planner daily, worry time 7pm 20 min. Next in 1 wk.',
    mental_status: {
      Appearance: 'Appropriately dressed; shirt untucked',
      Behavior: 'Cooperative; restless',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Fidgety; bounced knee throughout, picked at sleeve',
      Speech: 'Normal rate, volume and tone; talkative',
      Mood: 'Anxious; "wired and behind"',
      Affect: 'Full range; congruent with mood',
      'Thought Process': 'Tangential at times, redirectable',
      'Thought Content': 'Worries about job loss',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Distractible; lost track of question twice',
      Insight: 'Good',
      Judgment: 'Fair',
    },
    assessment_scores: { 'ASRS-6': '5/6', BAI: '18' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Organizational skills coaching', 'Mindfulness'],
    safety_assessment: {
      areas: [
        { area: 'Violence or aggression', level: 'Low', intent_to_act: 'Denied', additional_details: 'Road rage Friday: yelled at a driver, followed a block then turned off; no physical contact.' },
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended his fifth session. He reported missing two report deadlines this month, stating, "I start ten things and finish none." He described worrying about two hours a day, mostly about being fired. Last Friday he yelled at a driver who cut him off and followed the car for a block before turning off; there was no physical contact, he denied any intent to harm anyone, and he said he felt ashamed afterward. He denied suicidal ideation. His prescriber started a stimulant three weeks ago, which he said helps in the mornings and wears off by 3 p.m.

OBJECTIVE:
The client was appropriately dressed, with his shirt untucked. He was cooperative but restless and fidgety, bouncing his knee throughout and picking at his sleeve, and eye contact was appropriate. Speech was of normal rate, volume and tone, and he was talkative. Affect was full range and congruent with an anxious mood, which he called "wired and behind." Thought process was tangential at times but redirectable; thought content centred on worries about losing his job. There were no perceptual disturbances. He was oriented to person, place and time, and memory was intact. He was distractible, losing track of a question twice. Insight was good and judgment fair.

His ASRS-6 result was 5/6, and his BAI score was 18.

The session opened with a two-minute mindfulness exercise on the breath, during which he found it hard to settle. Using CBT, the clinician introduced worry postponement and examined the thought "I'll be fired" by weighing the evidence for and against it. In organizational skills coaching, he set up a planner with three daily priorities and phone timers.

ASSESSMENT:
The client's presentation is consistent with longstanding inattention, restlessness and disorganization together with excessive worry about work. Progress toward on-time reports is declining this month, with two missed deadlines; planner use begins this week; worry remains at about two hours a day against a goal of under one. Occupational functioning is impaired.

Violence risk is low: a single episode of yelling at another driver, without physical contact or intent to harm. He denied suicidal ideation.
Risk Summary: Low — one verbal road-rage episode without intent; no suicidal ideation.

PLAN:
The client will use the planner daily and keep a 20-minute worry time at 7 p.m. He will return in one week.`,
    },
    {
      style: 'label-value MSE',
      text: `SUBJECTIVE:
Session 5. Missed 2 report deadlines: "I start ten things and finish none." Worry ~2 h/day (fear of being fired). Road rage Fri: yelled at driver, followed 1 block, turned off; no contact; no intent to harm; ashamed after. Denies SI. Prescriber started stimulant 3 wks ago - helps AM, wears off ~3 pm.

OBJECTIVE:
Appearance: appropriately dressed, shirt untucked
Behavior: cooperative, restless
Eye contact: appropriate
Motor: fidgety - knee bouncing, picking at sleeve
Speech: normal rate/volume/tone, talkative
Mood: anxious ("wired and behind")
Affect: full range, congruent
Thought process: tangential at times, redirectable
Thought content: job-loss worries
Perception: no disturbances
Orientation: x3
Memory: intact
Attention: distractible (lost the question x2)
Insight: good. Judgment: fair.
Scores: ASRS-6 5/6; BAI 18.
Interventions: mindfulness 2 min (hard to settle); CBT - worry postponement, evidence for/against "I'll be fired"; org skills - planner w/ 3 priorities, phone timers.

ASSESSMENT:
Inattention/disorganization + excessive worry; work deadlines slipping. Violence risk low (verbal only). SI denied.
Risk Summary: Low — verbal road rage only, SI denied.

PLAN:
Planner daily; worry time 7 pm x20 min. RTC 1 wk.`,
    },
    {
      style: 'numbers in words',
      text: `SUBJECTIVE:
Fifth visit. Two report deadlines were missed this month; in the client's words, "I start ten things and finish none." He estimates two hours of worry a day, centred on fear of being fired. On Friday he shouted at a driver who cut him in, trailed the car for one block and then turned away, with no physical contact and no wish to hurt anyone; he felt ashamed afterward. No suicidal thoughts. A stimulant prescribed three weeks ago helps until about three in the afternoon.

OBJECTIVE:
Untucked shirt, otherwise appropriately dressed; restless, fidgety and knee-bouncing, yet cooperative. Talkative with normal rate and volume. Anxious mood ("wired and behind") with full, congruent affect. Tangential at times but easily redirected; distractible. Oriented times three; memory intact. Good insight, fair judgment.

Five of six on ASRS-6; eighteen on the BAI.

Two minutes of mindful breathing opened the session, and he struggled to settle. Worry postponement was introduced, and his prediction of being fired was tested against the evidence. A planner with three daily priorities and phone timers was set up.

ASSESSMENT:
Distractibility and disorganization are costing him at work, and worry runs at twice his target. Aggression risk is low, limited to one episode of shouting. Suicide risk low; ideation denied.
Risk Summary: Low — one verbal episode, no intent; no SI.

PLAN:
Daily planner; twenty minutes of worry time each evening at seven. Back in a week.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'RTC 1 wk.', replace: 'RTC 1 wk (usual 45-min slot).' },
    { note: 0, find: 'He will return in one week.', replace: 'He will return in one week, when behavioral activation may be added if mood dips.' },
    { note: 2, find: 'Back in a week.', replace: 'Back in a week; he will raise the afternoon wear-off with his prescriber.' },
  ],
  variants: [
    { kind: 'cpt-unrecorded', fault: 'code with none recorded', note: 1,
      find: 'Session 5. Missed', replace: 'Session 5 (90834). Missed',
      expected: [{ id: 'cpt-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'an hour against 45-50 min', note: 2,
      find: 'Two minutes of mindful breathing opened the session,', replace: 'Two minutes of mindful breathing opened the sixty-minute session,',
      expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30 min in label line', note: 1,
      find: 'Scores: ASRS-6 5/6; BAI 18.', replace: 'Length: 30 min.\nScores: ASRS-6 5/6; BAI 18.',
      expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'denies aggression against recorded road rage', note: 1,
      find: 'Violence risk low (verbal only).', replace: 'Denies any aggression.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock sentence (HI and NSSI unassessed; violence assessed)', note: 0,
      find: 'He denied suicidal ideation. His prescriber', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. His prescriber',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-harm, shorthand', note: 2,
      find: 'Suicide risk low; ideation denied.', replace: 'Suicide risk low; ideation denied; no self-harm.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'physical contact in the road rage', note: 0,
      find: 'there was no physical contact, he denied any intent to harm anyone,', replace: 'he got out of his car and shoved the other driver,',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'wants to hurt the driver, in everyday words', note: 2,
      find: 'and no wish to hurt anyone;', replace: 'and said he still wants to get back at that driver and hurt him;',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'ASRS text result changed', note: 0,
      find: 'His ASRS-6 result was 5/6,', replace: 'His ASRS-6 result was 4/6,',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'BAI in words wrong', note: 2,
      find: 'eighteen on the BAI.', replace: 'twenty-four on the BAI.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 added', note: 1,
      find: 'Scores: ASRS-6 5/6; BAI 18.', replace: 'Scores: ASRS-6 5/6; BAI 18; GAD-7 14.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'generalized anxiety disorder named', note: 0,
      find: 'together with excessive worry about work.', replace: 'together with generalized anxiety disorder.',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'two codes', note: 1,
      find: 'Inattention/disorganization + excessive worry;', replace: 'F90.2 + F41.1;',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'eye contact poor against appropriate', note: 1,
      find: 'Eye contact: appropriate', replace: 'Eye contact: poor',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'thought process linear against tangential', note: 2,
      find: 'Tangential at times but easily redirected;', replace: 'Linear and goal-directed throughout;',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'psychomotor calm against fidgety', note: 0,
      find: 'He was cooperative but restless and fidgety, bouncing his knee throughout and picking at his sleeve,', replace: 'He was cooperative and sat still, with no psychomotor abnormality,',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'DBT skills not recorded', note: 2,
      find: 'A planner with three daily priorities and phone timers was set up.', replace: 'A planner with three daily priorities and phone timers was set up, and DBT distress tolerance skills were taught for road rage.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing not recorded', note: 0,
      find: 'In organizational skills coaching,', replace: 'Motivational interviewing explored his ambivalence about medication. In organizational skills coaching,',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'code in the plan shorthand', note: 2,
      find: 'Daily planner;', replace: 'Daily planner; bill 90837;',
      expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
