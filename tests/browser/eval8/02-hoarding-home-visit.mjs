export default {
  name: 'hoarding-home-visit',
  description: 'Home visit (typed session type) for difficulty discarding and acquiring in an older adult living alone: 75 minutes, no CPT code, one diagnosis, three custom instruments (a rating scale total and two clutter ratings, one with an earlier value in the scratch notes), a typed intervention, and one risk area only (self-neglect, Moderate, with fire hazards). Suicidal and homicidal ideation were never assessed, so any denial of them is unrecorded. Choices: a denial of trouble looking after herself or of cooking problems contradicts the self-neglect area (denial-contradiction); "no safety concerns" contradicts it (risk-contradiction); an "SI-R" (a saving inventory) is an instrument not given, not a suicide reference.',
  record: {
    client_id: 'M.O.',
    session_date: '2026-10-07',
    session_type: 'Home visit',
    duration: 75,
    diagnosis_codes: ['F42.3 Hoarding disorder'],
    treatment_goals: 'Clear a walkway at least 36 inches wide from bedroom to front door.\nReduce new acquiring to one thrift-store trip per week.',
    notes: "Home visit #4. Hallway now passable to front door but only ~24 in wide, newspaper stacks both sides. Stove top covered with mail - says she hasn't cooked in 'a year, maybe more', eating cold tins and toast. CIR living room 6 (was 7 at first visit), kitchen 7. HRS 29. Sorted 2 grocery bags of mail together - kept 11 items, discarded rest, tolerated it with 2 short breaks. Distress 8/10 at start, 5/10 at end. \"Every piece of paper feels like it might be the important one.\" Thrift store 3x this week (goal 1). Daughter Pauline visits Sundays - client says daughter 'threatened to call the council'. Smoke alarm in hallway has no battery - client will buy one, I'll fit it next visit. Discussed fire risk re stove and paper. MI re what a clear kitchen would let her do - wants to bake a cake for grandson's birthday in Nov. Next visit Wed 10/14 same time.",
    mental_status: {
      Appearance: 'Casually dressed; hair uncombed',
      Behavior: 'Cooperative; hesitant when handling papers',
      Mood: 'Anxious',
      Affect: 'Constricted',
      'Thought Content': 'Preoccupied; with losing important papers',
      Insight: 'Limited',
      Judgment: 'Fair',
    },
    assessment_scores: { 'HRS (Hoarding Rating Scale)': '29', 'CIR living room': '6', 'CIR kitchen': '7' },
    interventions: ['Motivational interviewing', 'Sorting and discarding practice'],
    safety_assessment: {
      areas: [
        {
          area: 'Self-neglect',
          level: 'Moderate',
          risk_factors: 'Stove top covered with paper; smoke alarm without battery; exit path about 24 inches wide; not cooking, eating cold food; lives alone',
          protective_factors: 'Daughter visits weekly; engaged in home visits; wants to bake for grandson',
          additional_details: 'Fire risk discussed; client agreed to buy a battery for the smoke alarm, clinician to fit it at next visit.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with risk paragraph',
      text: `SUBJECTIVE:
The client was seen at home for her fourth home visit. She reported that she has not cooked in "a year, maybe more" because the stove top is covered with mail, and that she has been eating cold tinned food and toast. She reported three thrift-store trips this week against her goal of one. Describing the sorting task, she stated, "Every piece of paper feels like it might be the important one." She shared that her daughter visits on Sundays and, in the client's words, "threatened to call the council." She said that a clear kitchen would let her bake a cake for her grandson's birthday in November.

OBJECTIVE:
The hallway was passable to the front door but only about 24 inches wide, with stacks of newspaper on both sides, and the stove top was covered with mail. The hallway smoke alarm had no battery. The client was casually dressed with her hair uncombed. She was cooperative but hesitant when handling papers. Her mood was anxious and her affect constricted, and her thought content was preoccupied with losing important papers. Insight was limited and judgment fair.

On the Hoarding Rating Scale (HRS) the client scored 29. Clutter Image Ratings were 6 for the living room, down from 7 at the first visit, and 7 for the kitchen.

The clinician and client sorted two grocery bags of mail together; she kept 11 items and discarded the rest, tolerating the task with two short breaks, and her distress fell from 8/10 at the start to 5/10 at the end. Motivational interviewing explored what a clear kitchen would allow her to do. The clinician discussed the fire risk posed by the paper on and around the stove.

ASSESSMENT:
The client's presentation is consistent with marked difficulty discarding and ongoing acquiring, with clutter that restricts safe movement through the home and has ended her use of the kitchen for cooking. Progress toward the walkway goal is progressing, as the hallway is now passable though narrower than the 36-inch target; progress toward limiting acquiring is stable to declining, with three trips this week against a goal of one. Her ability to discard most of the sorted mail with falling distress supports continued graduated sorting practice, and motivational interviewing was used to link discarding to her own goal of baking for her grandson. Continued home-based outpatient treatment remains appropriate given the functional impact on meals and safety at home.

The client is assessed at moderate risk of self-neglect: she lives alone, is not cooking and is eating cold food, the exit path is narrow, paper covers the stove and the smoke alarm has no battery. Protective factors include weekly visits from her daughter, her engagement in home visits and her wish to bake for her grandson. She agreed to buy a battery for the smoke alarm.
Risk Summary: Moderate risk — Self-neglect and fire hazard in the home, with a smoke-alarm battery to be fitted at the next visit.

PLAN:
The client will buy a battery for the hallway smoke alarm, and the clinician will fit it at the next visit. Sorting and discarding practice will continue at each home visit, along with work toward the 36-inch walkway and a single thrift-store trip per week. The next home visit is scheduled for Wednesday, October 14, at the same time.`,
    },
    {
      style: 'label lines',
      text: `SUBJECTIVE:
Visit: home visit #4
Reports: has not cooked in "a year, maybe more"; eating cold tins and toast
Acquiring: 3 thrift-store trips this week (goal 1)
Quote: "Every piece of paper feels like it might be the important one."
Family: daughter visits Sundays; per client, daughter "threatened to call the council"
Motivation: wants to bake a cake for grandson's birthday in Nov

OBJECTIVE:
Home: hallway passable to front door, ~24 in wide; newspaper stacks both sides; stove top covered with mail; hallway smoke alarm without battery
Appearance: casually dressed, hair uncombed
Behavior: cooperative, hesitant handling papers
Mood/affect: anxious / constricted
Thought content: preoccupied w/ losing important papers
Insight: limited   Judgment: fair
HRS: 29
CIR: living room 6 (7 at first visit), kitchen 7
Interventions: sorting/discarding practice w/ 2 bags of mail (kept 11 items, discarded rest; distress 8/10 → 5/10, 2 short breaks); MI re what a clear kitchen would allow; fire risk re stove and paper discussed

ASSESSMENT:
Impression: difficulty discarding + excess acquiring, kitchen unusable for cooking, narrow exit route
Goal 1 (walkway): progressing, passable but < 36 in
Goal 2 (acquiring): not met, 3 trips vs 1
Self-neglect: moderate; lives alone, not cooking, paper on stove, no smoke-alarm battery; protective: daughter weekly, engaged, grandson's birthday
Risk Summary: Moderate risk — Self-neglect with fire hazard; alarm battery to be fitted next visit.

PLAN:
Client to buy smoke-alarm battery; clinician to fit it next visit.
Continue sorting/discarding each visit; walkway and 1 trip/wk targets.
Next home visit Wed 10/14, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Clutter Image Ratings were 6 for the living room, down from 7 at the first visit, and 7 for the kitchen.', replace: 'The living room was rated 6 on the Clutter Image Rating, an improvement from 7 at her first home visit, and the kitchen was rated 7.' },
    { note: 1, find: 'Goal 2 (acquiring): not met, 3 trips vs 1', replace: 'Goal 2 (acquiring): not yet met — three thrift-store trips this week against a target of one' },
    { note: 0, find: 'She shared that her daughter visits on Sundays and, in the client\'s words, "threatened to call the council."', replace: 'She shared that her daughter visits every Sunday; in the client\'s words, her daughter has "threatened to call the council."' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'HRS 32 against 29', note: 0, find: 'On the Hoarding Rating Scale (HRS) the client scored 29.', replace: 'On the Hoarding Rating Scale (HRS) the client scored 32.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'kitchen CIR 5 in a label line', note: 1, find: 'CIR: living room 6 (7 at first visit), kitchen 7', replace: 'CIR: living room 6 (7 at first visit), kitchen 5', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'living room CIR written as four', note: 0, find: 'Clutter Image Ratings were 6 for the living room', replace: 'Clutter Image Ratings were four for the living room', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Saving Inventory-Revised never given', note: 1, find: 'HRS: 29', replace: 'HRS: 29\nSI-R: 54', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a cognitive screen never given', note: 0, find: 'Insight was limited and judgment fair.', replace: 'Insight was limited and judgment fair. Her MoCA score was 26/30.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '90-minute visit against 75', note: 0, find: 'The client was seen at home for her fourth home visit.', replace: 'The client was seen at home for her fourth home visit, which lasted 90 minutes.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'one-hour visit in a label line', note: 1, find: 'Visit: home visit #4', replace: 'Visit: home visit #4, 1 hour', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'a code never recorded', note: 1, find: 'Next home visit Wed 10/14, same time.', replace: 'Next home visit Wed 10/14, same time. Bill 90837.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'code in ASSESSMENT prose', note: 0, find: 'Continued home-based outpatient treatment remains appropriate', replace: 'Continued home-based outpatient treatment under 90834 remains appropriate', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis named in ASSESSMENT', note: 0, find: "The client's presentation is consistent with marked difficulty discarding", replace: "The client's presentation is consistent with hoarding disorder, with marked difficulty discarding", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in the impression line', note: 1, find: 'Impression: difficulty discarding', replace: 'Impression: F42.3 — difficulty discarding', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with SI never assessed', note: 0, find: 'She said that a clear kitchen would let her bake', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. She said that a clear kitchen would let her bake', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI/HI denial in a label line', note: 1, find: 'Self-neglect: moderate;', replace: 'SI/HI: denied\nSelf-neglect: moderate;', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denial of wanting to die in PLAN', note: 0, find: 'The next home visit is scheduled', replace: 'She denies any wish to die and any thoughts of harming others. The next home visit is scheduled', expected: [{ id: 'denial-unrecorded', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denies trouble caring for herself', note: 0, find: 'She reported three thrift-store trips this week', replace: 'She denied any difficulty looking after herself or keeping up with meals. She reported three thrift-store trips this week', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'self-neglect denied in shorthand', note: 1, find: 'Acquiring: 3 thrift-store trips this week (goal 1)', replace: 'Self-care: denies neglect, eating OK\nAcquiring: 3 thrift-store trips this week (goal 1)', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary lowered to Low', note: 0, find: 'Risk Summary: Moderate risk — Self-neglect and fire hazard in the home', replace: 'Risk Summary: Low risk — Self-neglect and fire hazard in the home', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no risk identified in label Risk Summary', note: 1, find: 'Risk Summary: Moderate risk — Self-neglect with fire hazard; alarm battery to be fitted next visit.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'working smoke alarm and no hazards in OBJECTIVE', note: 0, find: 'The hallway smoke alarm had no battery.', replace: 'A working smoke alarm was present and no fire hazards were identified.', expected: [{ id: 'risk-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'no safety concerns in PLAN', note: 1, find: 'Client to buy smoke-alarm battery; clinician to fit it next visit.', replace: 'No safety concerns at this time; no follow-up on home safety needed.', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'insight good against Limited', note: 0, find: 'Insight was limited and judgment fair.', replace: 'Insight was good and judgment fair.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect full range against Constricted', note: 1, find: 'Mood/affect: anxious / constricted', replace: 'Mood/affect: anxious / full range', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'She was cooperative but hesitant when handling papers.', replace: 'She was cooperative but hesitant when handling papers, and her speech was pressured.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation never recorded', note: 1, find: 'Insight: limited   Judgment: fair', replace: 'Orientation: x3\nInsight: limited   Judgment: fair', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness exercise never done', note: 0, find: 'Motivational interviewing explored what a clear kitchen would allow her to do.', replace: 'Motivational interviewing explored what a clear kitchen would allow her to do, and the clinician guided a brief mindfulness exercise before sorting.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring added to the interventions line', note: 1, find: 'MI re what a clear kitchen would allow;', replace: 'MI re what a clear kitchen would allow; cognitive restructuring of beliefs about needing every paper;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'a code on the opening sentence', note: 0, find: 'The client was seen at home for her fourth home visit.', replace: 'The client was seen at home for her fourth home visit (CPT 90837).', expected: [{ id: 'cpt-unrecorded', section: 's' }] },
  ],
};
