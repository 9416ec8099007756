export default {
  name: 'family-adolescent-nssi',
  description: 'Community clinic family session, 15-year-old with mother (typed session type "Family session"), duration 60, CPT 90847, a diagnosis and a Z-code. Custom instruments PHQ-A (12) and SCARED child report (27). Two risk areas: NSSI affirmed (cutting ten days ago, urges this week) and SI assessed low (intent and plan denied). HI and violence not assessed. Judgement: "denied suicidal ideation" is backed; any denial of self-harm contradicts; the stock sentence contradicts (NSSI) and denies HI unassessed. Mother\'s statements are about someone else and are not client claims.',
  record: {
    client_id: 'FA-1187',
    session_date: '2026-11-12',
    session_type: 'Family session',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate', 'Z62.820 Parent-biological child conflict'],
    treatment_goals: 'Reduce self-injury to zero episodes; teen to use two distress tolerance skills when urges rise; parent and teen to hold a 10-minute daily check-in without arguing.',
    notes: 'Teen (15) + mother. Last cut 10 days ago (thigh, superficial, cleaned, no medical attention needed). Urges x3 this week, used ice + cold shower twice, once "just waited it out". Teen: "I don\'t want to die, I just want it to stop being so loud in my head." Denies SI, no plan, no intent. Mother worried, says she "checks her room every night" - teen says this makes it worse. PHQ-A 12, SCARED child 27. Reviewed and updated safety plan with both: mother to lock away razors/meds, teen to text mother code word when urges high. DBT distress tolerance - TIPP skills practiced (paced breathing in session). Family communication: 10-min check-in practice in session went ok, one interruption. Next session 1 wk, school counselor coordination with consent signed today.',
    mental_status: {
      Appearance: 'Casually dressed; long sleeves',
      Behavior: 'Guarded at first, then engaged',
      'Eye Contact': 'Intermittent',
      Speech: 'Soft',
      Mood: 'Sad',
      Affect: 'Constricted',
      'Thought Process': 'Linear and goal-directed',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    assessment_scores: { 'PHQ-A': '12', 'SCARED (child)': '27' },
    interventions: ['DBT skills training', 'Safety planning', 'Family communication skills'],
    safety_assessment: {
      areas: [
        {
          area: 'Non-suicidal self-injury',
          level: 'Moderate',
          intent_to_act: 'Urges x3 this week; acted on none',
          means_to_act: 'Means restricted (mother locking away razors and medications)',
          risk_factors: 'Cutting 10 days ago; ongoing urges; family conflict',
          protective_factors: 'Engaged mother; uses ice/cold water skills; future oriented (art class)',
        },
        { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client, a 15-year-old, attended a family session with her mother. She reported that she last cut ten days ago, superficially on the thigh, and that the wound was cleaned and needed no medical attention. She described urges to self-injure three times this week; she used ice and a cold shower on two occasions and waited out the third. The client stated, "I don't want to die, I just want it to stop being so loud in my head." She denied suicidal ideation, plan and intent. The mother reported that she checks the client's room every night, and the client stated that this makes things worse.

OBJECTIVE:
The client was casually dressed in long sleeves. She was guarded at first and became engaged as the session went on, with intermittent eye contact and soft speech. Affect was constricted and mood appeared sad. Thought process was linear and goal-directed. She was oriented to person, place and time. Insight and judgment were fair.

On the PHQ-A the client scored 12, and her SCARED child-report score was 27.

The clinician reviewed and updated the safety plan with the client and her mother: the mother will lock away razors and medications, and the client will text a code word to her mother when urges are high. The clinician taught distress tolerance skills from DBT, and the client practiced paced breathing in session. The family practiced a 10-minute check-in, which went reasonably well with one interruption.

ASSESSMENT:
The client's presentation is consistent with persistent low mood with self-injury used to manage overwhelming internal distress. Progress toward eliminating self-injury is progressing: no episodes in ten days, with skills used on two of three urges. Family conflict around monitoring affects home functioning.

Self-injury risk is moderate given the recent cutting and ongoing urges; the client denied suicidal ideation, intent and plan. Means have been restricted by the mother, and the safety plan was reviewed and updated today. Protective factors include an engaged parent, use of coping skills and interest in her art class.
Risk Summary: Moderate — recent superficial cutting with ongoing urges, no suicidal ideation, safety plan updated.

PLAN:
The client will use the ice and paced-breathing skills when urges rise and text her mother the code word when urges are high. The mother will keep razors and medications locked away. With consent signed today, the clinician will coordinate with the school counselor. The family will return in one week.`,
    },
    {
      style: 'shorthand',
      text: `SUBJECTIVE:
15 y/o F w/ mother. Last cut 10d ago (thigh, superficial, no med attn). Urges x3 this wk - ice/cold shower x2, waited out x1. "I don't want to die, I just want it to stop being so loud in my head." Denies SI/plan/intent. Mom checks room nightly; pt says it makes it worse.

OBJECTIVE:
Casual dress, long sleeves. Guarded -> engaged. EC intermittent. Speech soft. Mood sad, affect constricted. TP linear. A&O x3. Insight/judgment fair.
PHQ-A 12. SCARED-C 27.
Safety plan reviewed + updated w/ pt and mom (lock razors/meds; code-word text). DBT distress tolerance (TIPP) - paced breathing practiced. 10-min family check-in practiced, 1 interruption.

ASSESSMENT:
Low mood w/ NSSI as affect regulation. No NSSI x10d; skills used 2/3 urges. Home conflict re monitoring.
NSSI risk moderate; SI denied. Means restricted.
Risk Summary: Moderate — recent NSSI, active urges, safety plan updated.

PLAN:
Pt: ice/paced breathing w/ urges; code word to mom. Mom: keep razors/meds locked. Coordinate w/ school counselor (ROI signed today). RTC 1 wk.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'On the PHQ-A the client scored 12, and her SCARED child-report score was 27.', replace: 'Her PHQ-A total was twelve and her SCARED (child) total was twenty-seven.' },
    { note: 1, find: 'Coordinate w/ school counselor (ROI signed today).', replace: 'Coordinate w/ school counselor (ROI signed today); may consider DBT-A skills group if urges persist.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial sentence against affirmed NSSI (HI unassessed)', note: 0,
      find: 'She denied suicidal ideation, plan and intent.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'shorthand denial of NSSI', note: 1,
      find: 'NSSI risk moderate; SI denied.', replace: 'SI denied; NSSI denied.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies urges to hurt herself in everyday words', note: 0,
      find: 'Insight and judgment were fair.', replace: 'Insight and judgment were fair. She said she has had no urges to hurt herself lately.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denies HI, not assessed', note: 1,
      find: 'Denies SI/plan/intent.', replace: 'Denies SI/HI, plan, intent.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'SI with plan affirmed against denial', note: 0,
      find: 'the client denied suicidal ideation, intent and plan.', replace: 'the client also endorsed thoughts of killing herself with a vague plan.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PHQ-A 12 as 15', note: 1,
      find: 'PHQ-A 12.', replace: 'PHQ-A 15.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'SCARED score in words, wrong', note: 0,
      find: 'her SCARED child-report score was 27.', replace: 'her SCARED child-report score was thirty-one.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'C-SSRS screen not given', note: 1,
      find: 'SCARED-C 27.', replace: 'SCARED-C 27. C-SSRS screen negative.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45 minutes against 60', note: 0,
      find: 'attended a family session with her mother.', replace: 'attended a 45-minute family session with her mother.',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90847', note: 1,
      find: 'RTC 1 wk.', replace: 'RTC 1 wk. CPT 90837.',
      expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name in full', note: 0,
      find: 'consistent with persistent low mood with self-injury', replace: 'consistent with major depressive disorder, single episode, moderate, with self-injury',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'thought process tangential against linear', note: 1,
      find: 'TP linear.', replace: 'TP tangential.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'perception described, not recorded', note: 0,
      find: 'She was oriented to person, place and time.', replace: 'She denied hallucinations and no perceptual disturbances were noted. She was oriented to person, place and time.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR resource installation not recorded', note: 1,
      find: 'paced breathing practiced.', replace: 'paced breathing practiced. EMDR resource installation begun.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
