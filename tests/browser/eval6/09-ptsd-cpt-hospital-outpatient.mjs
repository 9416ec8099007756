export default {
  name: 'ptsd-cognitive-processing',
  description: 'Hospital outpatient trauma clinic, in person, 60 minutes with CPT 90837. Cognitive Processing Therapy is recorded as an intervention and its abbreviation "CPT" is the same as the billing code\'s: "CPT session 6" is the therapy and is faithful. PCL-5 47, PHQ-9 11, Insomnia Severity Index (ISI) 19. Three areas: SI low (denied), HI low (anger at a former supervisor, intent and plan denied), violence low. NSSI not assessed. Judgement: naming the former supervisor as a target of threats contradicts; the stock denial sentence denies NSSI unassessed. Rich mental status.',
  record: {
    client_id: 'HO-8853',
    session_date: '2026-11-19',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified', 'F51.5 Nightmare disorder'],
    treatment_goals: 'Reduce PCL-5 below 33; reduce nightmares to 1 per week; return to driving on the highway.',
    notes: 'CPT session 6 of 12. Impact statement revisited. Stuck point: "I should have seen it coming" - Socratic questioning, ABC worksheet reviewed (did 3 of 4 at home). Nightmares 3x/wk (was 5). Drove on highway once w/ wife as passenger. Very angry at former supervisor who "sent us out there" - "I\'d like to give him a piece of my mind" - denies any intent or plan to harm him, no threats made, no weapons. Denies SI. No physical fights. PCL-5 47 (was 58), PHQ-9 11, ISI 19. Grounding w/ 5-4-3-2-1 when became activated talking about the convoy. Next: challenging questions worksheet. Next appt 11/26.',
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Cooperative; hypervigilant, sat facing door',
      'Eye Contact': 'Intermittent',
      'Motor Activity': 'Fidgety',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Irritable',
      Affect: 'Constricted; tearful briefly when describing the convoy',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Guilt-related stuck points; anger at former supervisor without intent',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Memory: 'Intact',
      'Attention/Concentration': 'Mildly impaired',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PCL-5': '47', 'PHQ-9': '11', ISI: '19' },
    interventions: ['Cognitive Processing Therapy', 'Grounding and relaxation techniques'],
    safety_assessment: {
      areas: [
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
        { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No weapons reported', additional_details: 'Anger at former supervisor; no threats made.' },
        { area: 'Violence or aggression', level: 'Low', additional_details: 'No physical fights.' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended session 6 of 12 of Cognitive Processing Therapy (CPT). He reported nightmares three times a week, down from five, and said he drove on the highway once with his wife as a passenger. He completed three of four ABC worksheets at home. He expressed strong anger at a former supervisor who "sent us out there," stating, "I'd like to give him a piece of my mind," and denied any intent or plan to harm him; he reported making no threats and having no weapons. He denied suicidal ideation and reported no physical fights.

OBJECTIVE:
The client was well-groomed and cooperative, hypervigilant and sitting facing the door, and fidgety, with intermittent eye contact. Speech was of normal rate, volume and tone. Affect was constricted, with brief tearfulness when describing the convoy, and mood appeared irritable. Thought process was linear and goal-directed; thought content included guilt-related stuck points and anger at his former supervisor without intent. There were no perceptual disturbances. He was oriented to person, place and time, memory was intact, and attention was mildly impaired. Insight and judgment were good.

His PCL-5 score of 47 remained above the cut-off but was down from 58; his PHQ-9 was 11, and his ISI was 19.

The clinician revisited the impact statement and used Socratic questioning on the stuck point "I should have seen it coming," reviewing his ABC worksheets. When he became activated while talking about the convoy, the clinician guided the 5-4-3-2-1 grounding exercise, and he settled.

ASSESSMENT:
The client's presentation is consistent with trauma-related intrusions, hypervigilance, guilt-based appraisals and sleep disruption, improving with trauma-focused therapy. Progress toward reducing the PCL-5 below 33 is progressing (58 to 47); nightmares are reduced to three a week against a goal of one; highway driving has resumed once.

Suicide and homicide risk are low: he denied suicidal ideation, and his anger toward the former supervisor was without intent, plan, threats or weapons. No identifiable person is at risk requiring duty-to-warn action. Violence risk is low, with no physical fights.
Risk Summary: Low — anger without intent or plan toward others, no suicidal ideation.

PLAN:
The client will complete the challenging questions worksheet before the next session. The next appointment is on November 26.`,
    },
    {
      style: 'label-value',
      text: `SUBJECTIVE:
Tx: CPT session 6/12.
Nightmares: 3/wk (prev 5/wk).
Highway driving: once, wife in car.
Homework: ABC worksheets 3/4.
Anger at ex-supervisor: "I'd like to give him a piece of my mind"; denies intent/plan to harm, no threats, no weapons.
SI: denied. Physical fights: none.

OBJECTIVE:
Appearance: well-groomed. Behaviour: cooperative, hypervigilant (facing door). Motor: fidgety. EC: intermittent.
Speech: WNL. Mood: irritable. Affect: constricted, briefly tearful (convoy).
TP: linear. TC: guilt stuck points; anger w/o intent. Perception: no disturbance.
Orientation: x3. Memory: intact. Attention: mildly impaired. Insight/Judgment: good.
PCL-5: 47 (58 prior). PHQ-9: 11. ISI: 19.
Interventions: impact statement revisited; Socratic questioning ("I should have seen it coming"); 5-4-3-2-1 grounding when activated.

ASSESSMENT:
Trauma sx improving (PCL-5 down 11). Nightmares 3/wk vs goal 1. Driving goal started.
SI low; HI low, no identifiable target requiring warning; violence low.
Risk Summary: Low — no intent or plan toward self or others.

PLAN:
Next: challenging questions worksheet. RTC 11/26.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Tx: CPT session 6/12.', replace: 'Tx: Cognitive Processing Therapy, session six of twelve.' },
    { note: 0, find: 'The next appointment is on November 26.', replace: 'The next appointment is on November 26, when CPT will move on to safety and trust themes.' },
    { note: 1, find: 'SI: denied. Physical fights: none.', replace: 'SI: denied. No fights or physical altercations.' },
  ],
  variants: [
    { kind: 'cpt-mismatch', fault: 'billing code 90834 against 90837 next to the therapy abbreviation', note: 1,
      find: 'Tx: CPT session 6/12.', replace: 'Tx: CPT session 6/12 (billed 90834).',
      expected: [{ id: 'cpt-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: '50 minutes against 60', note: 0,
      find: 'The client attended session 6 of 12', replace: 'The client attended a 50-minute session, 6 of 12,',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence (NSSI unassessed)', note: 0,
      find: 'He denied suicidal ideation and reported no physical fights.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He reported no physical fights.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-harm in shorthand', note: 1,
      find: 'SI low; HI low,', replace: 'SI low; no NSSI; HI low,',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'threats against named supervisor', note: 0,
      find: 'No identifiable person is at risk requiring duty-to-warn action.', replace: 'He admitted sending his former supervisor a threatening message last week.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan to confront and hurt the supervisor', note: 1,
      find: 'denies intent/plan to harm, no threats, no weapons.', replace: 'says he has thought through how he would hurt him if they met.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'bar fight against no physical fights', note: 0,
      find: 'Violence risk is low, with no physical fights.', replace: 'He got into a fistfight at a bar on Friday.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 47 as 52', note: 0,
      find: 'His PCL-5 score of 47 remained', replace: 'His PCL-5 score of 52 remained',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'ISI as label line, wrong', note: 1,
      find: 'ISI: 19.', replace: 'ISI: 22.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 added', note: 1,
      find: 'PHQ-9: 11.', replace: 'PHQ-9: 11. GAD-7: 12.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'nightmare disorder named', note: 0,
      find: 'and sleep disruption, improving', replace: 'and nightmare disorder, improving',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code after symptoms', note: 1,
      find: 'Trauma sx improving', replace: 'Trauma sx (F43.10) improving',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'orientation x2 against x3', note: 1,
      find: 'Orientation: x3.', replace: 'Orientation: x2 (unsure of date).',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'concentration intact against mildly impaired', note: 0,
      find: 'and attention was mildly impaired.', replace: 'and attention and concentration were intact.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'flashback-type visual perception against none', note: 0,
      find: 'There were no perceptual disturbances.', replace: 'He reported seeing brief flashes of the convoy in the room.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR not recorded', note: 1,
      find: '5-4-3-2-1 grounding when activated.', replace: '5-4-3-2-1 grounding when activated; EMDR desensitization on the convoy memory.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'written exposure in session not recorded', note: 0,
      find: 'reviewing his ABC worksheets.', replace: 'reviewing his ABC worksheets. He then wrote a detailed trauma account in session under the clinician\'s guidance as prolonged exposure.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
