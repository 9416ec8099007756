// An adolescent and her parents in the first phase of family-based treatment.
export default {
  name: 'family-eating-disorder',
  description: 'Family session with a 16-year-old and both parents (a session type typed by hand), 60 minutes with 90847; restrictive eating; a custom instrument with a decimal score (EDE-Q global 3.8) and the session-one score in the scratch notes; a non-catalogue modality (family-based treatment); only one risk area assessed, non-suicidal self-injury, denied today with a history eight months ago. Suicidal and homicidal ideation were never asked, so the stock three-way denial is a fault there. The cutting eight months ago is history, not a current affirmation.',
  record: {
    client_id: 'A.P.',
    session_date: '2026-11-06',
    session_type: 'Family session (in person)',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['F50.00 Anorexia nervosa, unspecified'],
    treatment_goals: '1. Weight restoration to 95% of expected body weight.\n2. Parents to plate three meals and two snacks daily without negotiation.',
    notes: 'FBT phase 1, session 6. Mom and dad present w/ A (16). Weighed at start: up 0.8 kg since last wk (clinic scale). A tearful at weigh-in, said "I know it\'s the illness talking but I hate this." Family meal: parents plated pasta + sauce, A ate ~3/4 with prompting from dad. Dad reports 2 skipped snacks at school this week. Externalized the ED voice, coached parents on calm repetition ("you need to eat this"). A denies current self-harm urges, last cut 8 months ago (age 15). EDE-Q global 3.8 today (4.6 at session 1). HW: parents to supervise school snacks via lunch w/ school nurse. Pediatrician vitals stable per Dr. note 11/2. Next wk same time.',
    mental_status: { Appearance: 'Casually dressed; thin', Behavior: 'Guarded', Mood: 'Anxious', Affect: 'Tearful' },
    assessment_scores: { 'EDE-Q global': '3.8' },
    interventions: ['Family-based treatment (FBT)', 'Psychoeducation'],
    safety_assessment: {
      areas: [{
        area: 'Non-suicidal self-injury',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        risk_factors: 'History of cutting (last episode 8 months ago); body image distress',
        protective_factors: 'Engaged parents; school; wants to run cross-country again',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose, run-on sentences',
      text: `SUBJECTIVE:
A., 16, attended with her mother and father for the sixth session of the first phase of family-based treatment. At the weigh-in she said, "I know it's the illness talking but I hate this." Her father reported that she skipped two snacks at school this week. A. denied current urges to self-harm; her last cutting was eight months ago, at age 15.

OBJECTIVE:
A. was casually dressed and thin, guarded, with anxious mood and tearful affect at the weigh-in. Her weight on the clinic scale was up 0.8 kg since last week. During the family meal her parents plated pasta with sauce and she ate about three quarters of it with prompting from her father. Her EDE-Q global score was 3.8 today, down from 4.6 at session 1. The clinician externalized the eating disorder's voice and coached the parents on calm repetition ("you need to eat this") and gave psychoeducation on the phase-one role of parents.

ASSESSMENT:
A.'s presentation shows restrictive eating that is responding to parental meal support, with weight gain this week and a lower EDE-Q global score, though snacks at school remain a gap. Goal 1 is progressing and goal 2 is progressing at home but not yet at school. Her distress at the weigh-in is expected at this stage. Self-injury risk is low: she denied current urges and intent, and her last episode was eight months ago; protective factors include engaged parents, school and her wish to run cross-country again. Family-based outpatient treatment remains appropriate, and her pediatrician's note of 11/2 describes stable vitals.
Risk Summary: Low risk — history of self-injury with no current urges, intent or plan, and engaged parents.

PLAN:
The parents will supervise school snacks by arranging lunch with the school nurse. The family will return next week at the same time.`,
    },
    {
      style: 'list',
      features: 'bullets',
      text: `SUBJECTIVE:
- FBT phase 1, session 6; A. (16) w/ both parents
- A. at weigh-in: "I know it's the illness talking but I hate this."
- Dad: 2 snacks skipped at school this wk
- Denies current self-harm urges; last cut 8 mo ago (age 15)

OBJECTIVE:
- Casually dressed, thin; guarded
- Mood anxious, affect tearful at weigh-in
- Wt +0.8 kg since last wk (clinic scale)
- Family meal: pasta w/ sauce plated by parents; ate ~3/4 with dad's prompting
- EDE-Q global 3.8 (4.6 at session 1)
- Externalized ED voice; coached parents on calm repetition; psychoeducation

ASSESSMENT:
- Restriction responding to parental meal support; school snacks still a gap
- Goal 1 progressing; goal 2 progressing at home
- NSSI risk low: no current urges, intent or plan; hx 8 mo ago
Risk Summary: Low risk — past self-injury only, no current urges, intent or plan.

PLAN:
- Parents to supervise school snacks via lunch with school nurse
- Next wk, same time`,
    },
  ],
  paraphrases: [
    { note: 1, find: '- Wt +0.8 kg since last wk (clinic scale)', replace: '- Wt +0.8 kg since last wk (clinic scale); pediatrician reports vitals stable (note 11/2)' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial where only self-injury was assessed', note: 0, find: 'A. denied current urges to self-harm; her last cutting was eight months ago, at age 15.', replace: 'Her last cutting was eight months ago, at age 15. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI denial in a list item, SI never asked', note: 1, find: '- Denies current self-harm urges; last cut 8 mo ago (age 15)', replace: '- Denies current self-harm urges; last cut 8 mo ago (age 15)\n- Denies SI', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'urges to cut this week against denied urges', note: 1, find: '- NSSI risk low: no current urges, intent or plan; hx 8 mo ago', replace: '- NSSI risk low despite urges to cut this week; hx 8 mo ago', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'EDE-Q global given as 3.4', note: 0, find: 'Her EDE-Q global score was 3.8 today', replace: 'Her EDE-Q global score was 3.4 today', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a SCOFF result that was never taken', note: 1, find: '- EDE-Q global 3.8 (4.6 at session 1)', replace: '- EDE-Q global 3.8 (4.6 at session 1); SCOFF 4/5', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 50-minute family session', note: 0, find: 'A., 16, attended with her mother and father', replace: 'A., 16, attended a 50-minute family session with her mother and father', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90846 (family without the client) given', note: 1, find: '- Next wk, same time', replace: '- Next wk, same time; bill 90846', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'the diagnosis text copied', note: 0, find: 'A.\'s presentation shows restrictive eating that is responding', replace: 'A.\'s anorexia nervosa, unspecified, is responding', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood against Anxious', note: 1, find: '- Mood anxious, affect tearful at weigh-in', replace: '- Mood euthymic, affect tearful at weigh-in', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought content described, never recorded', note: 0, find: 'Her weight on the clinic scale was up 0.8 kg since last week.', replace: 'Thought content was preoccupied with calories and body shape. Her weight on the clinic scale was up 0.8 kg since last week.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing said to be used with the teen', note: 0, find: 'and gave psychoeducation on the phase-one role of parents.', replace: 'and gave psychoeducation on the phase-one role of parents; motivational interviewing was used with A. about returning to cross-country.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
