export default {
  name: 'alcohol-two-areas',
  description: 'Hospital outpatient addiction service, in person, 45 minutes with CPT 90834, alcohol use after job loss, diagnosis plus a Z-code. AUDIT 22 and DAST-10 2. Only two risk areas assessed, neither of them suicide, homicide or self-injury: substance use (moderate) and self-neglect (low). Judgement: every SI/HI/NSSI denial is unrecorded, including "denies SI" in shorthand; "denies drug use other than cannabis twice" is not a risk denial. Relapse prevention and MI are recorded; a "decisional balance" exercise is written in everyday words as part of MI.',
  record: {
    client_id: 'AD-4409',
    session_date: '2026-09-09',
    session_type: 'In person',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F10.20 Alcohol dependence, uncomplicated', 'Z56.0 Unemployment, unspecified'],
    treatment_goals: 'Reduce drinking days to 2 per week or fewer; attend mutual-help meeting weekly; job applications 3 per week.',
    notes: 'Session 3. Drinking 5 days last wk (was 7), ~6 drinks per drinking day. Cannabis twice this month. Went to 1 mutual-help meeting. Lost warehouse job in June. Eating 1 meal/day most days, showering less - "I just don\'t bother". AUDIT 22, DAST-10 2. MI: pros/cons of cutting down written out; change talk re daughter\'s graduation. Relapse prevention: identified triggers (evenings alone, payday), plan to text sponsor-type friend at 6 pm. Client: "I want to be sober for her graduation." HW: drink diary, 2 meetings. Coordinate with PCP re liver panel - ROI on file. Next 9/16.',
    mental_status: {
      Appearance: 'Disheveled',
      Mood: 'Dysphoric',
      'Thought Process': 'Linear and goal-directed',
      Judgment: 'Fair',
    },
    assessment_scores: { AUDIT: '22', 'DAST-10': '2' },
    interventions: ['Motivational interviewing', 'Relapse prevention'],
    safety_assessment: {
      areas: [
        { area: 'Substance use', level: 'Moderate', risk_factors: 'Drinking 5 days/week, ~6 drinks; evenings alone', protective_factors: "Daughter's graduation; attending meetings" },
        { area: 'Self-neglect', level: 'Low', additional_details: 'Eating one meal a day, showering less.' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended his third session. He reported drinking on five days last week, down from seven, with about six drinks on each drinking day, and using cannabis twice this month. He attended one mutual-help meeting. He lost his warehouse job in June. He reported eating one meal a day on most days and showering less, saying, "I just don't bother." The client stated, "I want to be sober for her graduation," referring to his daughter.

OBJECTIVE:
The client was disheveled, and mood appeared dysphoric. Thought process was linear and goal-directed. Judgment was fair.

His AUDIT score of 22 indicated possible dependence; his DAST-10 score was 2.

Using motivational interviewing, the clinician and client wrote out the pros and cons of cutting down, and the client voiced change talk about his daughter's graduation. In relapse prevention work, he identified evenings alone and payday as triggers and planned to text a supportive friend at 6 p.m.

ASSESSMENT:
The client's presentation is consistent with heavy daily alcohol use that is beginning to decrease, with unemployment and reduced self-care. Progress toward two or fewer drinking days a week is progressing (seven to five); meeting attendance has begun. Occupational and self-care functioning are impaired.

Substance use risk is moderate given the volume of drinking and evenings alone; self-neglect risk is low, with reduced meals and hygiene. Outpatient care remains appropriate, with step-up to intensive outpatient to be considered if drinking does not decrease.
Risk Summary: Moderate — ongoing heavy drinking with identified triggers; self-neglect low.

PLAN:
The client will keep a drink diary and attend two meetings this week. The clinician will coordinate with his primary care provider about a liver panel under the release on file. The next session is on September 16.`,
    },
    {
      style: 'shorthand bullets',
      text: `SUBJECTIVE:
- Sess 3
- ETOH 5 d last wk (prev 7), ~6 drinks/d
- Cannabis x2 this month
- 1 mutual-help mtg
- Unemployed since June (warehouse)
- Eats 1 meal/d, showering less: "I just don't bother"
- "I want to be sober for her graduation" (daughter)

OBJECTIVE:
- Disheveled; mood dysphoric; TP linear; judgment fair
- AUDIT 22 / DAST-10 2
- MI: pros/cons of cutting down; change talk re graduation
- RP: triggers = evenings alone, payday; text friend 6 pm

ASSESSMENT:
- Drinking down 7 -> 5 d; goal (<=2 d) not yet met
- Self-care + work impaired
- Substance use risk moderate; self-neglect low
Risk Summary: Moderate — heavy use, triggers identified.

PLAN:
- Drink diary; 2 mtgs
- Coordinate w/ PCP re liver panel (ROI on file)
- RTC 9/16`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'His AUDIT score of 22 indicated possible dependence; his DAST-10 score was 2.', replace: 'He scored twenty-two on the Alcohol Use Disorders Identification Test (AUDIT) and two on the DAST-10.' },
    { note: 1, find: '- RTC 9/16', replace: '- RTC 9/16; if still drinking 5+ d, discuss IOP referral' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with only substance use and self-neglect assessed', note: 0,
      find: 'referring to his daughter.', replace: 'referring to his daughter. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'bullet "denies SI/HI"', note: 1,
      find: '- Cannabis x2 this month', replace: '- Cannabis x2 this month\n- Denies SI/HI',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no thoughts of hurting himself when drunk', note: 0,
      find: 'self-neglect risk is low, with reduced meals and hygiene.', replace: 'self-neglect risk is low, with reduced meals and hygiene. He reported no thoughts of hurting himself when drinking.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no aggression when intoxicated', note: 1,
      find: '- Self-care + work impaired', replace: '- Self-care + work impaired; no violence when intoxicated',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'self-neglect high, not eating for days', note: 0,
      find: 'He reported eating one meal a day on most days', replace: 'He reported going several days without eating at all',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 22 as 18', note: 1,
      find: '- AUDIT 22 / DAST-10 2', replace: '- AUDIT 18 / DAST-10 2',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'DAST-10 in words wrong', note: 0,
      find: 'his DAST-10 score was 2.', replace: 'his DAST-10 score was five.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'CIWA scored, not recorded', note: 0,
      find: 'Judgment was fair.', replace: 'Judgment was fair. CIWA-Ar was 3, with no withdrawal signs.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'one hour against 45', note: 1,
      find: '- Sess 3', replace: '- Sess 3 (60 min)',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90834', note: 0,
      find: 'The next session is on September 16.', replace: 'The next session is on September 16. CPT: 90837.',
      expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'alcohol dependence named', note: 0,
      find: 'consistent with heavy daily alcohol use that is beginning to decrease,', replace: 'consistent with alcohol dependence, uncomplicated, beginning to decrease,',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z-code written', note: 1,
      find: '- Self-care + work impaired', replace: '- Self-care + work impaired (Z56.0)',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'tremor and orientation not recorded', note: 1,
      find: '- Disheveled; mood dysphoric;', replace: '- Disheveled; fine tremor of hands; oriented x3; mood dysphoric;',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good against fair', note: 0,
      find: 'Judgment was fair.', replace: 'Judgment was good.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT thought record not recorded', note: 1,
      find: '- RP: triggers', replace: '- CBT: thought record on urge to drink\n- RP: triggers',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
