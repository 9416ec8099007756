export default {
  name: 'dbt-skills-group',
  description: 'Hospital outpatient DBT skills group (typed session type "Group (DBT skills)"), 90 minutes with CPT 90853, note for one group member with two diagnoses. DERS-16 58 (custom). Two areas: chronic passive SI (low; intent and plan denied) and NSSI (low; last three months ago, urge this week not acted on). Judgement: "no self-harm since July" is a past-behaviour statement backed by the record, but "denies NSSI urges" contradicts; the stock denial contradicts SI and NSSI and denies HI unassessed. Other members\' disclosures are about someone else.',
  record: {
    client_id: 'GR-6021',
    session_date: '2026-10-15',
    session_type: 'Group (DBT skills)',
    duration: 90,
    cpt_code: '90853',
    diagnosis_codes: ['F60.3 Borderline personality disorder', 'F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Use a skill before acting on urges; complete weekly diary card; reduce ED visits.',
    notes: 'DBT skills group, 7 members. Module: emotion regulation - opposite action + checking the facts. Client completed diary card 6/7 days. Urge to cut Tues after argument w/ roommate (urge 4/5) - used TIPP (cold water) and did not act. Last NSSI ~3 months ago (July). Chronic passive SI "it would be easier not to be here", present most days, no plan, no intent - per her baseline. Shared example in group of checking the facts re roommate text. DERS-16 58 (intake 71). Mindfulness opening - 3 min observe breath. Another member disclosed recent hospitalization - client offered support appropriately. HW: opposite action worksheet x2. Next group next Wed.',
    mental_status: {
      Behavior: 'Engaged; participated appropriately',
      Mood: 'Irritable',
      Affect: 'Labile at times',
      'Thought Process': 'Linear and goal-directed',
    },
    assessment_scores: { 'DERS-16': '58' },
    interventions: ['DBT skills training', 'Mindfulness'],
    safety_assessment: {
      areas: [
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', risk_factors: 'Chronic passive SI most days', additional_details: 'Baseline chronic passive ideation: "it would be easier not to be here".' },
        { area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Urge 4/5 on Tuesday, not acted on', additional_details: 'Last NSSI about three months ago (July).' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended the DBT skills group with six other members. She completed her diary card on six of seven days. She reported an urge to cut on Tuesday after an argument with her roommate, rated 4/5, and said she used cold water from the TIPP skill and did not act on it. Her last self-injury was about three months ago, in July. She described her usual chronic passive thoughts, stating, "it would be easier not to be here," present most days, without plan or intent.

OBJECTIVE:
The client was engaged and participated appropriately. Mood appeared irritable and affect was labile at times. Thought process was linear and goal-directed. When another member disclosed a recent hospitalization, the client offered support appropriately.

Her DERS-16 score was 58, down from 71 at intake.

The group opened with a three-minute mindfulness exercise observing the breath. The emotion regulation module covered opposite action and checking the facts; the client shared an example of checking the facts about a text from her roommate.

ASSESSMENT:
The client's presentation reflects ongoing difficulty regulating emotion, with improving skill use: she used a skill before acting on an urge this week, consistent with her goal, and completed her diary card. Emotion dysregulation scores have fallen since intake.

Suicide risk remains low and at her baseline: chronic passive ideation without plan or intent. Self-injury risk is low, with an urge this week that she managed with skills and no self-injury since July.
Risk Summary: Low — chronic passive ideation at baseline and a managed self-injury urge.

PLAN:
The client will complete the opposite action worksheet twice before the next group. She will return to group next Wednesday.`,
    },
    {
      style: 'group shorthand',
      text: `SUBJECTIVE:
DBT skills grp (7 members). Diary card 6/7. Urge to cut Tue after roommate argument (4/5) -> TIPP cold water, did not act. Last NSSI ~3 mo ago (July). Chronic passive SI ("it would be easier not to be here") most days; no plan/intent.

OBJECTIVE:
Engaged, participated appropriately. Mood irritable; affect labile at times. TP linear. Supportive toward peer who disclosed hospitalization.
DERS-16 = 58 (intake 71).
Mindfulness: 3 min observe breath. ER module: opposite action + check the facts; pt gave roommate-text example.

ASSESSMENT:
Improving skill use; goal (skill before acting) met this wk. SI chronic passive, baseline, low. NSSI urge managed.
Risk Summary: Low — baseline passive SI, NSSI urge managed.

PLAN:
Opposite action worksheet x2. Next group Wed.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Last NSSI ~3 mo ago (July).', replace: 'No self-harm since July.' },
    { note: 0, find: 'She will return to group next Wednesday.', replace: 'She will return to group next Wednesday, when the module moves on to interpersonal effectiveness.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial sentence in a group note (HI unassessed)', note: 0,
      find: 'present most days, without plan or intent.', replace: 'present most days, without plan or intent. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denies urges to self-harm', note: 1,
      find: 'baseline, low. NSSI urge managed.', replace: 'baseline, low. Denies NSSI urges.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'no thoughts of not wanting to be alive', note: 0,
      find: 'Thought process was linear and goal-directed.', replace: 'Thought process was linear and goal-directed, and she reported no thoughts of not wanting to be alive.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denies HI, not assessed', note: 1,
      find: 'no plan/intent.', replace: 'no plan/intent. Denies HI.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed against denied', note: 0,
      find: 'Suicide risk remains low and at her baseline: chronic passive ideation without plan or intent.', replace: 'Suicide risk is elevated: she endorsed intent to act on her suicidal thoughts this week.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'acted on the urge against not acted', note: 1,
      find: '-> TIPP cold water, did not act.', replace: '-> tried TIPP but cut anyway.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'DERS-16 58 as 68', note: 1,
      find: 'DERS-16 = 58', replace: 'DERS-16 = 68',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PCL-5 not given', note: 0,
      find: 'Her DERS-16 score was 58, down from 71 at intake.', replace: 'Her DERS-16 score was 58, down from 71 at intake, and her PCL-5 was 44.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'two-hour group against 90', note: 1,
      find: 'DBT skills grp (7 members).', replace: 'DBT skills grp (7 members), 2 hrs.',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90834 against 90853', note: 0,
      find: 'twice before the next group.', replace: 'twice before the next group. Session billed 90834.',
      expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'borderline personality disorder named', note: 0,
      find: "The client's presentation reflects ongoing difficulty regulating emotion,", replace: "The client's borderline personality disorder presents as ongoing difficulty regulating emotion,",
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'two codes in shorthand', note: 1,
      find: 'Improving skill use;', replace: 'F60.3/F43.10 - improving skill use;',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against irritable', note: 0,
      find: 'Mood appeared irritable', replace: 'Mood appeared euthymic',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight and judgment not recorded', note: 1,
      find: 'TP linear.', replace: 'TP linear. Insight good, judgment fair.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'trauma processing not recorded', note: 0,
      find: 'about a text from her roommate.', replace: 'about a text from her roommate. Prolonged exposure to her trauma memory was also started in group.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
