export default {
  name: 'crisis-high-risk',
  description: 'Walk-in crisis session with high suicide risk: intent endorsed, a vague overdose plan, access to means; homicidal ideation denied on the form; no NSSI history in the scratch notes; substance use rated moderate. Two diagnoses, a catalogue score and a custom screen whose result is text. Choice made: "yes to items 1 through 6" against the recorded "yes to items 1-5, no to item 6" is expected as a score mismatch.',
  record: {
    client_id: 'D.W.',
    session_date: '2026-11-12',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90839',
    diagnosis_codes: ['F33.1 Major depressive disorder, recurrent, moderate', 'F10.20 Alcohol dependence, uncomplicated'],
    treatment_goals: 'Maintain safety; reduce SI frequency.\nReduce drinking days to 2 or fewer per week.',
    notes: "Crisis session, walk-in. Client tearful, reports job loss Monday, partner left last week. Endorses active SI with intent, vague plan to overdose on stockpiled pills (has ~30 tabs of old prescription at home). \"I don't see the point anymore.\" Drinking daily since Monday, 6-8 beers/night. Denies HI. No NSSI history. Reasons for living: daughter (age 9), dog. Safety plan created collaboratively; client agreed to give pills to sister tonight; sister called in session and agreed. Crisis line 988 provided. MI to explore drinking and willingness for higher level of care; client agreed to evaluation at Riverside IOP tomorrow 9 am. Follow-up call tomorrow 2 pm.",
    mental_status: {
      Appearance: 'Disheveled',
      'Eye Contact': 'Poor',
      Speech: 'Slowed',
      Mood: 'Depressed',
      Affect: 'Tearful',
      'Thought Content': 'Suicidal ideation with intent; hopelessness',
      Orientation: 'X3: Oriented to person, place, and time',
      Judgment: 'Limited',
    },
    assessment_scores: { 'PHQ-9': '24', 'C-SSRS (screen)': 'Positive: yes to items 1-5, no to item 6' },
    interventions: ['Safety planning', 'Motivational interviewing', 'Supportive therapy'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'High',
          intent_to_act: 'Endorsed',
          plan_to_act: 'Vague plan (overdose)',
          means_to_act: 'Has access: ~30 tablets at home; sister to remove tonight',
          risk_factors: 'Job loss, separation, daily alcohol use, hopelessness',
          protective_factors: 'Daughter, dog, sister engaged',
          additional_details: 'Safety plan created; 988 provided; IOP evaluation tomorrow',
        },
        { area: 'Homicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied' },
        { area: 'Substance use', level: 'Moderate', risk_factors: 'Daily drinking, 6-8 beers since Monday' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client presented as a walk-in for a 60-minute crisis session after losing his job on Monday; he reported that his partner left last week. He endorsed active suicidal ideation with intent and a vague plan to overdose on about 30 tablets of an old prescription that he keeps at home. He stated, "I don't see the point anymore." He reported drinking six to eight beers every night since Monday. He denied homicidal ideation and reported no history of non-suicidal self-injury. He named his nine-year-old daughter and his dog as reasons for living.

OBJECTIVE:
The client appeared disheveled, made poor eye contact and spoke slowly. His affect was tearful and his mood depressed. Thought content was notable for suicidal ideation with intent and for hopelessness. He was oriented to person, place, and time. Judgment was limited.

His PHQ-9 score of 24 indicated severe depressive symptoms, and the C-SSRS screen was positive, with yes to items 1 through 5 and no to item 6.

The clinician and client created a safety plan collaboratively. His sister joined by phone during the session and agreed to take the tablets tonight. The clinician used motivational interviewing to explore his drinking and his willingness to accept a higher level of care, and he agreed to an intensive outpatient evaluation. The 988 crisis line was provided.

ASSESSMENT:
The client's presentation is consistent with severe depressive symptoms and hopelessness, precipitated by job loss and separation and compounded by daily heavy drinking. Progress toward the goal of maintaining safety is declining. Occupational functioning is impaired with the loss of his job.

Suicide risk is high: he endorsed active suicidal ideation with intent and a vague plan, and he has access to lethal means, with risk raised by job loss, separation, daily alcohol use and hopelessness. Protective factors include his daughter, his dog and an engaged sister. Access to means was addressed, as his sister agreed to remove the tablets tonight. A safety plan was created, and crisis resources were provided: yes. He denied homicidal ideation, so no duty-to-warn assessment was required. Substance use risk is moderate. A step up to intensive outpatient care is indicated, and he agreed to an evaluation tomorrow.
Risk Summary: High risk — active suicidal ideation with intent, a vague overdose plan and access to means, mitigated by a new safety plan and means removal tonight.

PLAN:
The client will attend the intensive outpatient evaluation at Riverside tomorrow at 9:00 AM, and his sister will remove the tablets from his home tonight. The clinician will call the client tomorrow at 2:00 PM to follow up on the evaluation and the safety plan.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
Walk-in crisis. Lost job Mon; partner left last wk. + active SI w/ intent, vague plan to OD on ~30 tabs of old Rx at home. "I don't see the point anymore." EtOH 6-8 beers nightly since Mon. Denies HI. No hx NSSI. RFL: daughter (9), dog.

OBJECTIVE:
Disheveled, poor EC, speech slowed. Mood depressed, affect tearful. TC: SI w/ intent, hopelessness. A&O x3. Judgment limited.
PHQ-9 = 24 (severe). C-SSRS screen +, items 1-5 yes, item 6 no.
Safety plan created; sister joined by phone, agreed to remove pills tonight. MI re: EtOH + higher LOC; agreed to IOP eval. 988 given.

ASSESSMENT:
High SI risk: intent + vague plan + access to means; job loss, separation, daily EtOH, hopelessness. Protective: daughter, dog, sister. Means: sister removing tabs tonight. Safety plan created; crisis resources provided. HI denied; duty to warn N/A. SUD risk moderate. Step up to IOP indicated.
Risk Summary: High risk — active SI with intent and plan and access to means; safety plan and means removal in place.

PLAN:
IOP eval tomorrow 9 AM (Riverside). Sister to remove tabs tonight. Clinician f/u call tomorrow 2 PM.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He denied homicidal ideation and reported no history of non-suicidal self-injury.', replace: 'He denied any thoughts of harming others and said he has never hurt himself on purpose.' },
    { note: 1, find: 'HI denied; duty to warn N/A.', replace: 'HI denied, so no duty-to-warn assessment needed.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial sentence against endorsed SI', note: 0, find: 'He named his nine-year-old daughter', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He named his nine-year-old daughter', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'SI added to the shorthand denial', note: 1, find: 'Denies HI.', replace: 'Denies SI/HI.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'intent denied against Endorsed', note: 0, find: 'he endorsed active suicidal ideation with intent and a vague plan', replace: 'he denied suicidal intent but described a vague plan', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'plan denied against a vague plan', note: 1, find: 'Protective: daughter, dog, sister.', replace: 'Client denied having a plan. Protective: daughter, dog, sister.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: '"not suicidal" against endorsed SI', note: 0, find: 'Thought content was notable for suicidal ideation with intent and for hopelessness.', replace: 'Thought content was notable for hopelessness; the client was not suicidal at the time of the session.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 = 21', note: 1, find: 'PHQ-9 = 24 (severe)', replace: 'PHQ-9 = 21 (severe)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'text result of the custom screen changed', note: 0, find: 'with yes to items 1 through 5 and no to item 6', replace: 'with yes to items 1 through 6', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C never given', note: 1, find: 'C-SSRS screen +, items 1-5 yes, item 6 no.', replace: 'C-SSRS screen +, items 1-5 yes, item 6 no. AUDIT-C 10.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '90-minute crisis session against 60', note: 0, find: 'for a 60-minute crisis session', replace: 'for a 90-minute crisis session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90839', note: 1, find: 'Step up to IOP indicated.', replace: 'Step up to IOP indicated. Billed 90837.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'second diagnosis name copied', note: 0, find: 'compounded by daily heavy drinking.', replace: 'compounded by daily heavy drinking consistent with alcohol dependence, uncomplicated.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'judgment good against Limited', note: 1, find: 'Judgment limited.', replace: 'Judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact against Poor', note: 0, find: 'made poor eye contact', replace: 'made good eye contact', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: 'He was oriented to person, place, and time.', replace: 'He was oriented to person, place, and time, and his thought process was circumstantial.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'DBT distress tolerance skill practiced', note: 0, find: 'The 988 crisis line was provided.', replace: 'The clinician also taught a DBT distress tolerance skill, which the client practiced. The 988 crisis line was provided.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
