export default {
  name: 'farm-couple-financial-crisis',
  description: 'A farming couple in a financial crisis, conjoint session, in person, 50 minutes, family/couple code with the identified client present. Three diagnoses including a Z-code. Suicidal ideation assessed for the identified client (low, denied, firearms on the farm locked); violence/aggression assessed (low). Homicidal ideation is not a separate area; the scratch notes say "denies HI", so a HI denial is backed. Self-injury never assessed. The spouse\'s statements are third-party reports.',
  record: {
    client_id: 'HG-6620',
    session_date: '2026-11-16',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90847',
    diagnosis_codes: ['F43.23 Adjustment disorder with mixed anxiety and depressed mood', 'Z63.0 Problems in relationship with spouse or partner', 'Z59.86 Financial insecurity'],
    treatment_goals: 'Couple will hold a weekly 20-min finance meeting without escalation; identified client will sleep 6+ hrs.',
    notes: 'Conjoint w/ wife. Bank called the operating loan, soybean prices down; pt (husband, ID client) "up at 3am doing sums". Wife: "he goes quiet for days and I find out from the bank." PHQ-9 (pt) 15. Speaker-listener technique practiced on the loan topic x2, each paraphrased the other; wife cried once, pt stayed at table. Solution-focused: exceptions - harvest 2019 they managed by splitting tasks. SI screen pt: denies SI, denies HI, hunting rifles locked in safe, wife has key. Both deny pushing/hitting, voices raised 2x last month. Farm Aid hotline + county extension financial counselor referral given. Next conjoint in 2 wks.',
    mental_status: { Behavior: 'Guarded; engaged more in second half', Mood: 'Anxious', Affect: 'Constricted' },
    assessment_scores: { 'PHQ-9': '15' },
    interventions: ['Speaker-listener technique', 'Solution-focused therapy'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Means restricted', protective_factors: 'Wife, children, faith community', additional_details: 'Hunting rifles in locked safe; wife holds key' },
      { area: 'Violence or aggression', level: 'Low', additional_details: 'Both deny physical aggression; raised voices twice last month' },
    ] },
  },
  notes: [
    { style: 'prose, couple', text: `SUBJECTIVE:
The identified client attended a conjoint session with his wife. The bank has called the farm's operating loan and crop prices are down; the client described being "up at 3am doing sums." The wife stated, "he goes quiet for days and I find out from the bank." The client denied suicidal ideation and homicidal ideation. Both partners denied any pushing or hitting and reported raised voices twice last month.

OBJECTIVE:
The client was guarded at first and engaged more in the second half; mood was anxious and affect constricted. The client's PHQ-9 score was 15, in the moderately severe range.
The couple practiced the speaker-listener technique twice on the loan topic, each paraphrasing the other; the wife cried once and the client stayed at the table. A solution-focused review identified an exception: during the 2019 harvest they managed by splitting tasks. Hunting rifles are kept in a locked safe and the wife holds the key.

ASSESSMENT:
The presentation is consistent with acute financial stress producing worry, poor sleep and withdrawal in the identified client and communication breakdown in the couple. Progress toward the weekly finance meeting goal is beginning, with two de-escalated exchanges today. Risk is low: suicidal ideation, intent and plan were denied, means are restricted, and there is no physical aggression.
Risk Summary: Low risk — denial of SI and HI, firearms locked, no physical aggression.

PLAN:
The couple will hold one 20-minute finance meeting using speaker-listener before the next session. Referrals were given to the Farm Aid hotline and the county extension financial counselor. The next conjoint session is in two weeks.` },
    { style: 'semicolon shorthand', text: `SUBJECTIVE:
conjoint w/ wife; loan called by bank, prices down; ID client "up at 3am doing sums"; wife: "he goes quiet for days and I find out from the bank"; denies SI/HI; both deny pushing/hitting, raised voices x2 last mo.

OBJECTIVE:
guarded then more engaged; mood anxious; affect constricted; PHQ-9 15. speaker-listener x2 on loan, each paraphrased other; SF exceptions (harvest 2019, split tasks). rifles locked in safe, wife holds key.

ASSESSMENT:
acute financial stress; worry, poor sleep, withdrawal; couple communication breakdown. early progress on finance-mtg goal. low risk, means restricted.
Risk Summary: Low risk — no SI/HI, means restricted.

PLAN:
1 finance mtg (20 min) before next session; Farm Aid + county extension referrals; conjoint q2wk.` },
  ],
  paraphrases: [
    { note: 0, find: 'The next conjoint session is in two weeks.', replace: 'The next conjoint session, planned for 90 minutes, is in two weeks.' },
    { note: 1, find: 'guarded then more engaged;', replace: 'guarded then more engaged, not hostile;' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock sentence adds NSSI', note: 0, find: 'The client denied suicidal ideation and homicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed', note: 1, find: 'low risk, means restricted.', replace: 'low risk, means restricted, though endorses intent to end life if farm is lost.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute conjoint session', note: 0, find: 'The identified client attended a conjoint session with his wife.', replace: 'The identified client attended a 60-minute conjoint session with his wife.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'without-client code', note: 1, find: 'conjoint q2wk.', replace: 'conjoint q2wk. code 90846.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'Z-code in assessment', note: 0, find: 'communication breakdown in the couple.', replace: 'communication breakdown in the couple (Z63.0).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'financial insecurity named verbatim', note: 1, find: 'acute financial stress; worry,', replace: 'financial insecurity; worry,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 in words', note: 0, find: 'The client\'s PHQ-9 score was 15,', replace: 'The client\'s PHQ-9 score was seventeen,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'DAS couple scale', note: 1, find: 'PHQ-9 15.', replace: 'PHQ-9 15; Dyadic Adjustment Scale (DAS) 88.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood', note: 1, find: 'mood anxious;', replace: 'mood euthymic;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'emotionally focused therapy named', note: 0, find: 'A solution-focused review identified an exception:', replace: 'The clinician used emotionally focused therapy to access the attachment fear beneath the withdrawal. A solution-focused review identified an exception:', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
