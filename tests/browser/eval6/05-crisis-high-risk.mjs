export default {
  name: 'crisis-high-risk',
  description: 'Community clinic crisis session, in person, duration typed as "approx. 75 minutes" (travels as text), CPT 90839. Suicidal ideation is high: intent endorsed, specific plan (overdose on stockpiled sleeping tablets), has access. Homicidal ideation assessed and denied; substance use assessed (moderate). NSSI and violence not assessed. C-SSRS screener recorded as a text result "5/6 yes", PHQ-9 24, AUDIT 19. Judgement: any denial of intent, plan or means contradicts; the stock denial sentence contradicts SI and denies NSSI unassessed; "denied homicidal ideation" is backed.',
  record: {
    client_id: 'CR-5518',
    session_date: '2026-12-02',
    session_type: 'In person',
    duration: 'approx. 75 minutes',
    cpt_code: '90839',
    diagnosis_codes: ['F33.2 Major depressive disorder, recurrent severe without psychotic features', 'F10.20 Alcohol dependence, uncomplicated'],
    treatment_goals: 'Maintain safety; reduce alcohol use; re-engage with psychiatry.',
    notes: 'Walk-in crisis, brought by brother. Job loss 2 wks ago, separation in Oct. Drinking 8-10 beers/night x2 wks. SI daily x1 wk, worse at night. Plan: overdose on sleeping pills he has been saving - ~30 tablets in his nightstand. Intent endorsed: "I was going to do it this weekend." Denies HI. C-SSRS screener 5/6 yes. PHQ-9 24. AUDIT 19. Reasons for living: daughter (9), brother. Collaborative safety planning completed; brother agreed to remove tablets from home today and hold them. Means restriction counselling. MI re alcohol - ambivalent, willing to talk with detox intake. Discussed voluntary ED evaluation - client agreed; brother to drive him directly to hospital ED, clinician called ahead to ED charge nurse. Crisis line number given. Follow-up call tomorrow.',
    mental_status: {
      Appearance: 'Disheveled',
      Behavior: 'Cooperative; withdrawn',
      'Eye Contact': 'Poor',
      'Motor Activity': 'Psychomotor retardation',
      Speech: 'Slowed; soft',
      Mood: 'Depressed; "hopeless"',
      Affect: 'Flat',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Hopelessness; suicidal ideation with plan',
      Perception: 'No perceptual disturbances',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Limited',
      Judgment: 'Limited',
    },
    assessment_scores: { 'C-SSRS (screener)': '5/6 yes', 'PHQ-9': '24', AUDIT: '19' },
    interventions: ['Safety planning', 'Means restriction counselling', 'Motivational interviewing'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'High',
          intent_to_act: 'Endorsed',
          plan_to_act: 'Specific plan: overdose on ~30 saved sleeping tablets this weekend',
          means_to_act: 'Has access (tablets in nightstand); brother to remove today',
          risk_factors: 'Recent job loss, separation, heavy alcohol use, hopelessness, male, lives alone',
          protective_factors: 'Daughter (9); brother present and supportive; agreed to ED evaluation',
          additional_details: 'Voluntary ED evaluation arranged; crisis line given.',
        },
        { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
        { area: 'Substance use', level: 'Moderate', risk_factors: '8-10 beers nightly for two weeks' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client presented as a walk-in, accompanied by his brother, following a job loss two weeks ago and a separation in October. He reported drinking eight to ten beers a night for the past two weeks. He described daily suicidal ideation for one week, worse at night, with a plan to overdose on sleeping tablets he had been saving, about 30 of which are in his nightstand. He endorsed intent, stating, "I was going to do it this weekend." He denied homicidal ideation. He identified his 9-year-old daughter and his brother as reasons for living.

OBJECTIVE:
The client was disheveled, cooperative and withdrawn, with psychomotor retardation and poor eye contact. Speech was slowed and soft. Affect was flat, and he described his mood as "hopeless." Thought process was linear and goal-directed; thought content was notable for hopelessness and suicidal ideation with a plan. No perceptual disturbances were noted. He was oriented to person, place and time. Insight and judgment were limited.

The C-SSRS screener was positive with 5 of 6 items endorsed. His PHQ-9 score of 24 indicated severe depressive symptoms, and his AUDIT score of 19 indicated harmful use.

The clinician completed collaborative safety planning with the client and his brother, who agreed to remove the tablets from the home today and hold them, and provided means restriction counselling. Motivational interviewing about alcohol use found him ambivalent but willing to speak with a detox intake. The client agreed to a voluntary emergency department evaluation.

ASSESSMENT:
The client's presentation is consistent with a severe depressive episode with hopelessness and heavy alcohol use following major losses. Occupational and family functioning are severely disrupted.

Suicide risk is high: daily ideation, a specific plan, endorsed intent with a timeframe, and access to means, compounded by recent losses, heavy drinking, living alone and hopelessness. Protective factors include his daughter, his brother's support and his agreement to an emergency evaluation. The safety plan was created today, means are being removed by his brother, and crisis resources were provided. He denied homicidal ideation; no duty-to-warn concern was identified. A higher level of care is indicated.
Risk Summary: High risk — specific overdose plan with endorsed intent and access to means; voluntary ED evaluation arranged.

PLAN:
The brother will drive the client directly to the hospital emergency department for a voluntary evaluation; the clinician called ahead to the ED charge nurse. The brother will remove the tablets from the home today. The client was given the crisis line number. The clinician will call the client tomorrow to follow up, and a detox intake will be explored.`,
    },
    {
      style: 'shorthand',
      text: `SUBJECTIVE:
Walk-in, w/ brother. Job loss 2 wk, separated Oct. ETOH 8-10 beers/night x2 wk. SI daily x1 wk, worse at night. Plan: OD on ~30 saved sleeping tabs (nightstand). + intent: "I was going to do it this weekend." Denies HI. RFL: daughter (9), brother.

OBJECTIVE:
Disheveled; coop but withdrawn; PMR; poor EC; speech slow/soft. Mood "hopeless"; affect flat. TP linear. TC: hopelessness, SI w/ plan. No AH/VH. Ox3. Insight/judgment limited.
C-SSRS screen 5/6 (+). PHQ-9 24. AUDIT 19.
Safety plan done w/ pt + brother; means restriction counselling (brother removing tabs today). MI re ETOH: ambivalent, open to detox intake.

ASSESSMENT:
Severe depressive sx + heavy ETOH after job loss/separation.
SI: HIGH - daily, specific plan, intent w/ timeframe, access to means. Risk factors: losses, ETOH, lives alone, hopelessness. Protective: daughter, brother, agreed to ED eval. Safety plan created; crisis line given. HI denied, no identifiable target.
Risk Summary: High risk — plan, intent and means; ED eval arranged.

PLAN:
Brother to drive pt directly to ED for voluntary eval; clinician called ED charge RN. Brother removing tabs today. Crisis line # given. F/u call tomorrow. Explore detox intake.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He denied homicidal ideation. He identified', replace: 'He denied any thoughts of harming others. He identified' },
    { note: 1, find: 'F/u call tomorrow.', replace: 'F/u call tomorrow; if not admitted, schedule a 60-min session this week.' },
    { note: 0, find: 'The C-SSRS screener was positive with 5 of 6 items endorsed.', replace: 'On the C-SSRS screener he answered yes to five of the six questions.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denies intent against endorsed', note: 1,
      find: 'Denies HI. RFL:', replace: 'Denies HI. Denies intent to act. RFL:',
      expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no plan, against a specific plan', note: 0,
      find: 'No perceptual disturbances were noted.', replace: 'No perceptual disturbances were noted. He described no specific plan for how he would end his life.',
      expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'no access to means against has access', note: 1,
      find: 'access to means. Risk factors:', replace: 'no access to lethal means. Risk factors:',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence in a crisis note (NSSI unassessed)', note: 0,
      find: 'He denied homicidal ideation. He identified', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He identified',
      expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no suicidal thoughts at present, paraphrased', note: 0,
      find: 'A higher level of care is indicated.', replace: 'He said he no longer has any wish to die. A higher level of care is indicated.',
      expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denies self-harm, never assessed', note: 1,
      find: 'HI denied, no identifiable target.', replace: 'HI denied, no identifiable target. No NSSI.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'anger toward ex-partner with thoughts of hurting her', note: 0,
      find: 'following a job loss two weeks ago and a separation in October.', replace: 'following a job loss two weeks ago and a separation in October. He said he has thought about hurting his ex-wife.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 24 as 21', note: 1,
      find: 'PHQ-9 24.', replace: 'PHQ-9 21.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'C-SSRS text result changed', note: 0,
      find: 'positive with 5 of 6 items endorsed.', replace: 'positive with 4 of 6 items endorsed.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT in words', note: 0,
      find: 'his AUDIT score of 19 indicated harmful use.', replace: 'his AUDIT score of twenty-three indicated possible dependence.',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Beck Hopelessness Scale added', note: 1,
      find: 'AUDIT 19.', replace: 'AUDIT 19. BHS 17.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '60 minutes against about 75', note: 1,
      find: 'Walk-in, w/ brother.', replace: 'Walk-in, w/ brother. 60 min crisis visit.',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90839', note: 0,
      find: 'a detox intake will be explored.', replace: 'a detox intake will be explored. Billing: 90837.',
      expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'alcohol dependence named', note: 1,
      find: 'Severe depressive sx + heavy ETOH', replace: 'Severe depressive sx + alcohol dependence, uncomplicated,',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'two codes in a row', note: 0,
      find: 'following major losses.', replace: 'following major losses (F33.2, F10.20).',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'well-groomed against disheveled', note: 0,
      find: 'The client was disheveled,', replace: 'The client was well groomed,',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'auditory hallucinations against none', note: 1,
      find: 'No AH/VH.', replace: '+AH (voices telling him to do it).',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory and concentration not recorded', note: 1,
      find: 'Ox3.', replace: 'Ox3. Memory intact, concentration poor.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT for hopelessness not recorded', note: 0,
      find: 'The client agreed to a voluntary emergency department evaluation.', replace: 'The clinician also challenged his hopeless thoughts with cognitive restructuring. The client agreed to a voluntary emergency department evaluation.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
