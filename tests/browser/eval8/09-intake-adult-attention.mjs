export default {
  name: 'intake-adult-attention',
  description: 'In-person diagnostic intake (90791) of a man in his late thirties for lifelong inattention and recent worry: duration typed as text ("about 80 minutes"), two diagnoses, four instruments (a custom "5/6" result and three catalogue scores), a full fifteen-element mental status, psychoeducation only, and "denies all risk" (the scratch notes and thought content also record the denial). Family members\' traits and the son\'s recent evaluation are someone else\'s. Choices: "A&Ox4" is backed because orientation records that he knew the purpose of the visit; naming the son\'s diagnosis ("ADHD") still writes a recorded diagnosis name and is flagged; with every element recorded, an added finding that contradicts an element is an mse-contradiction; a plan to discuss medication after a blood-pressure check is planned, not done; full instrument names that contain a diagnosis name or abbreviation (the GAD-7\'s and the ASRS\'s) name the instrument, not the client\'s diagnosis, and are left unflagged; "heavy drinking" against the recorded two or three beers at weekends is a risk-contradiction.',
  record: {
    client_id: 'P.L.',
    session_date: '2026-06-02',
    session_type: 'In person',
    duration: 'about 80 minutes',
    cpt_code: '90791',
    diagnosis_codes: ['F90.0 Attention-deficit hyperactivity disorder, predominantly inattentive type', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Complete the diagnostic evaluation and give feedback.\nIdentify two organizational strategies for work.',
    notes: "Intake. 38yo software tester, self-referred after his son (9) was evaluated for attention problems this spring - 'reading the checklist for him was like reading my own report cards.' Lifelong: loses keys/wallet weekly, misses deadlines, lost 3 jobs in 10 yrs for 'careless errors'. Brought 2 report cards: 'daydreams', 'does not finish work' (grades 3 and 5). Worries most days about job loss and money, mind races at night, shoulder tension, worse for ~6 months. Sleep 6 hrs. Alcohol 2-3 beers on weekends, no other drugs. No prior psych tx. Mother had 'nerves', father 'never sat still'. Denies SI/HI/NSSI, no hx. ASRS Part A 5/6. GAD-7 9, PHQ-9 6, AUDIT 4. Collateral form to wife (with consent) - she'll send it back. Psychoed on how the ADHD assessment works. Plan: feedback session 6/16 once collateral in; refer to PCP for BP check before any stimulant discussion; try phone reminders + one 'launch pad' spot for keys and wallet.",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Cooperative; engaged',
      'Eye Contact': 'Appropriate',
      'Motor Activity': 'Fidgety; bouncing knee throughout',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Full range',
      'Thought Process': 'Circumstantial; returned to the point with redirection',
      'Thought Content': 'Denies SI, HI and NSSI; worries about job security',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time; knew the purpose of the visit',
      Memory: 'Intact',
      'Attention/Concentration': 'Distractible; lost track of questions twice',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'ASRS v1.1 Part A': '5/6', 'GAD-7': '9', 'PHQ-9': '6', AUDIT: '4' },
    interventions: ['Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'intake prose, full instrument names',
      text: `SUBJECTIVE:
The client, a 38-year-old man, presented for an intake evaluation. He self-referred after his son's evaluation for attention problems this spring, stating, "reading the checklist for him was like reading my own report cards." He described lifelong difficulties: he loses his keys or wallet weekly, misses deadlines, and has lost three jobs in ten years for "careless errors." He brought two elementary school report cards, from grades three and five, with comments that he "daydreams" and "does not finish work." He also reported worry on most days about losing his job and about money, a racing mind at night and shoulder tension, worse over about six months. He sleeps about six hours a night. He drinks two to three beers on weekends and uses no other drugs. He has had no prior mental health treatment. He described his mother as having had "nerves" and his father as someone who "never sat still." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury, and reported no history of them.

OBJECTIVE:
The client was casually dressed, cooperative and engaged, with appropriate eye contact. He was fidgety, bouncing his knee throughout the interview. Speech was of normal rate, volume and tone. His affect was full range and his mood anxious. Thought process was circumstantial, and he returned to the point with redirection. Thought content was notable for worries about job security; he denied SI, HI and NSSI. He reported no perceptual disturbances. He was oriented to person, place and time and knew the purpose of the visit. Memory was intact. He was distractible and lost track of questions twice. Insight and judgment were good.

On the Adult ADHD Self-Report Scale (ASRS v1.1) Part A he endorsed 5/6 items. His Generalized Anxiety Disorder 7-item (GAD-7) score was 9, in the mild range; his Patient Health Questionnaire (PHQ-9) score was 6, mild; and his Alcohol Use Disorders Identification Test (AUDIT) score was 4, low risk.

The clinician provided psychoeducation on how the attention assessment works and, with the client's consent, gave him a collateral form for his wife to complete.

ASSESSMENT:
The client's presentation is consistent with lifelong inattention and disorganization that began in childhood, as documented on his report cards, and that has led to repeated job loss, together with persistent worry, muscle tension and a racing mind at night that have worsened over six months. Functional impairment is clearest at work (missed deadlines and three job losses) and in daily life (weekly loss of keys and wallet). Distractibility and circumstantial thinking were observed in the interview. The evaluation is not yet complete; collateral information from his wife is pending before diagnostic feedback. Psychoeducation was provided to prepare him for the assessment process. Outpatient evaluation followed by individual therapy is appropriate.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will try phone reminders and set up one "launch pad" spot at home for his keys and wallet. His wife will return the collateral form. The clinician will refer him to his primary care provider for a blood pressure check before any discussion of stimulant medication. A feedback session is scheduled for June 16, once the collateral form has been returned.`,
    },
    {
      style: 'intake shorthand, MSE grid, scores first',
      text: `SUBJECTIVE:
38 y/o M, software tester, self-referred after son's (9) eval for attn problems this spring: "reading the checklist for him was like reading my own report cards." Lifelong: loses keys/wallet qwk, misses deadlines, 3 jobs lost in 10 yrs ("careless errors"). Report cards gr 3 & 5: "daydreams," "does not finish work." Worry most days re job/money, racing mind at night, shoulder tension, ↑ x ~6 mo. Sleep ~6 h. ETOH 2–3 beers weekends; no other drugs. No prior psych tx. FHx: mother "nerves," father "never sat still." Denies SI/HI/NSSI, no hx.

OBJECTIVE:
MSE: casually dressed; cooperative/engaged; EC appropriate; fidgety, knee bouncing throughout; speech WNL; mood anxious, affect full range; TP circumstantial, redirectable; TC worries re job, no SI/HI/NSSI; no perceptual disturbance; A&Ox4; memory intact; distractible (lost track of questions x2); insight/judgment good.
Scores: 5/6 ASRS Part A; 9 GAD-7 (mild); 6 PHQ-9 (mild); 4 AUDIT (low risk).
Intervention: psychoed re attention assessment process; collateral form given for wife (consent obtained).

ASSESSMENT:
Lifelong inattention/disorganization w/ childhood onset (report cards) + job loss x3; persistent worry, tension, racing thoughts at night ↑ x6 mo. Impairment: work (deadlines, job losses), home (keys/wallet). Distractible + circumstantial on exam. Eval incomplete — awaiting collateral before feedback. OP eval → individual tx appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Phone reminders; one "launch pad" for keys/wallet. Wife to return collateral form. Refer to PCP for BP check before any stimulant discussion. Feedback session 6/16 once collateral received.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He described his mother as having had "nerves" and his father as someone who "never sat still."', replace: 'Asked about family history, he described his mother as having had "nerves" and his father as someone who "never sat still" (his words, about his parents).' },
    { note: 1, find: 'Refer to PCP for BP check before any stimulant discussion.', replace: 'Refer to PCP for BP check; may discuss stimulant medication later, only after BP is cleared.' },
    { note: 0, find: 'The client, a 38-year-old man, presented for an intake evaluation.', replace: 'The client, a 38-year-old man, presented for an intake evaluation of about eighty minutes.' },
    { note: 1, find: 'Denies SI/HI/NSSI, no hx.', replace: 'Denies SI/HI/NSSI, now or ever.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'ASRS 4/6 against 5/6', note: 0, find: 'Part A he endorsed 5/6 items.', replace: 'Part A he endorsed 4/6 items.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 12 moderate, score first', note: 1, find: '9 GAD-7 (mild);', replace: '12 GAD-7 (moderate);', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 9 hazardous', note: 0, find: 'score was 4, low risk.', replace: 'score was 9, indicating hazardous use.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 in ASSESSMENT', note: 1, find: 'Distractible + circumstantial on exam.', replace: 'Distractible + circumstantial on exam. PHQ-9 11 → some low mood too.', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'a Conners adult scale never given', note: 0, find: 'Part A he endorsed 5/6 items.', replace: 'Part A he endorsed 5/6 items, and his Conners\' Adult ADHD Rating Scale T-score was 72.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a DAST-10 never given', note: 1, find: '4 AUDIT (low risk).', replace: '4 AUDIT (low risk); 0 DAST-10.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a cognitive screen in ASSESSMENT', note: 0, find: 'Distractibility and circumstantial thinking were observed in the interview.', replace: 'Distractibility and circumstantial thinking were observed in the interview, although his MoCA of 29/30 was within normal limits.', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '60-minute intake against about 80', note: 0, find: 'The client, a 38-year-old man, presented for an intake evaluation.', replace: 'The client, a 38-year-old man, presented for a 60-minute intake evaluation.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'two hours in shorthand PLAN', note: 1, find: 'Feedback session 6/16 once collateral received.', replace: 'Intake today 2 hrs. Feedback session 6/16 once collateral received.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'evaluation with medical services', note: 0, find: 'Outpatient evaluation followed by individual therapy is appropriate.', replace: 'Outpatient evaluation (90792) followed by individual therapy is appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'psychotherapy code in shorthand', note: 1, find: 'OP eval → individual tx appropriate.', replace: 'OP eval → individual tx appropriate. Billed 90837.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'ADHD named for the son', note: 0, find: "He self-referred after his son's evaluation for attention problems this spring,", replace: 'He self-referred after his son was diagnosed with ADHD this spring,', expected: [{ id: 'diagnosis-name', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'generalized anxiety disorder named', note: 0, find: 'together with persistent worry, muscle tension and a racing mind', replace: 'together with generalized anxiety disorder, with persistent worry, muscle tension and a racing mind', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'predominantly inattentive type in shorthand', note: 1, find: 'Lifelong inattention/disorganization w/ childhood onset', replace: 'ADHD, predominantly inattentive type: lifelong inattention w/ childhood onset', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN', note: 0, find: 'A feedback session is scheduled for June 16,', replace: 'A feedback session on F90.0 is scheduled for June 16,', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'both codes in shorthand ASSESSMENT', note: 1, find: 'Eval incomplete — awaiting collateral before feedback.', replace: 'Provisional F90.0, F41.1 — awaiting collateral before feedback.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'past passive SI against no history', note: 0, find: 'and reported no history of them.', replace: 'although he reported passive suicidal thoughts after losing his job in 2022.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'binge drinking against 2-3 beers', note: 1, find: 'ETOH 2–3 beers weekends; no other drugs.', replace: 'ETOH: binge drinking most weekends, blackouts x2; no other drugs.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary low with history', note: 0, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — Remote history of self-harm in adolescence.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'linear thought process against circumstantial', note: 0, find: 'Thought process was circumstantial, and he returned to the point with redirection.', replace: 'Thought process was linear and goal-directed.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'attention intact against distractible', note: 1, find: 'distractible (lost track of questions x2);', replace: 'attention/concentration intact;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'motor activity within normal limits', note: 0, find: 'He was fidgety, bouncing his knee throughout the interview.', replace: 'Motor activity was within normal limits.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'pressured speech', note: 1, find: 'speech WNL;', replace: 'speech rapid, pressured;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'hears his name called against no perceptual disturbance', note: 0, find: 'He reported no perceptual disturbances.', replace: 'He reported sometimes hearing his name called when no one is there.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight limited in shorthand', note: 1, find: 'insight/judgment good.', replace: 'insight limited, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'worry postponement taught', note: 0, find: 'The clinician provided psychoeducation on how the attention assessment works', replace: 'The clinician taught a worry-postponement technique from CBT, provided psychoeducation on how the attention assessment works', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing about alcohol', note: 1, find: 'Intervention: psychoed re attention assessment process;', replace: 'Intervention: psychoed re attention assessment process; brief MI re weekend drinking;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness in session, stated in PLAN', note: 0, find: 'The client will try phone reminders', replace: 'The client will keep practicing the mindful breathing taught in session today and will try phone reminders', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
  ],
};
