// A walk-in crisis session after a job loss, with a firearm in reach.
export default {
  name: 'crisis-high-risk',
  description: 'In-person crisis session, 75 minutes with 90839; two diagnoses; active suicidal ideation with endorsed intent and a specific plan (level High, access to a firearm being removed); homicidal ideation assessed, intent and plan denied, level Low (a level alone, not an affirmation); self-injury denied in the scratch notes. Scores: PHQ-9 and a custom C-SSRS screener with a text result ("5/6"). A rich mental-status record. Any denial of SI, of intent or of plan contradicts the record; an endorsement of HI or self-injury contradicts it the other way. The father\'s handgun and the brother\'s help are about other people and are backed by the scratch notes.',
  record: {
    client_id: 'T.B.',
    session_date: '2026-11-09',
    session_type: 'In person',
    duration: 75,
    cpt_code: '90839',
    diagnosis_codes: ['F33.2 Major depressive disorder, recurrent severe without psychotic features', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Maintain safety. Reduce depressive symptoms (PHQ-9 below 15). Return to structured daily routine.',
    notes: 'Walk-in crisis session; pt called this am after a fight w/ partner + job loss Friday. Endorses active SI w/ plan to use his late father\'s handgun (kept in the garage safe, pt knows the combination). Intent: "I would, if I had the house to myself tonight." Partner at home with him, brother in town. Denies HI - "I\'m not angry at anyone but me." No NSSI. C-SSRS screener 5/6 positive (yes to intent and plan, no to behavior in past 3 months). PHQ-9 24. Safety plan created together; lethal means counseling: brother agreed to take the handgun to his place today, pt called him in session and brother confirmed. 988 and county crisis line given. Discussed voluntary inpatient eval - pt declined, agreed to IOP referral + next-day check-in by phone at 10am. Protective: daughter (7), partner, "I want to see her grow up."',
    mental_status: {
      Appearance: 'Disheveled',
      Behavior: 'Cooperative',
      'Eye Contact': 'Poor',
      Speech: 'Slowed',
      Mood: 'Depressed',
      Affect: 'Flat',
      'Thought Content': 'Active SI with plan and intent',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Limited',
    },
    assessment_scores: { 'PHQ-9': '24', 'C-SSRS screener': '5/6' },
    interventions: ['Safety planning', 'Supportive therapy', 'Lethal means counseling'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'High',
          intent_to_act: 'Endorsed',
          plan_to_act: "Specific plan - late father's handgun",
          means_to_act: 'Has access; brother removing firearm today',
          risk_factors: 'Job loss, relationship conflict, prior depressive episodes, firearm access',
          protective_factors: 'Daughter, partner, brother engaged; future orientation regarding daughter',
          additional_details: 'Safety plan created; crisis line provided; declined voluntary inpatient evaluation; IOP referral; next-day check-in.',
        },
        {
          area: 'Homicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          additional_details: 'Denies thoughts of harming others.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      features: 'prose, full instrument names',
      text: `SUBJECTIVE:
The client came in for a walk-in crisis session after calling this morning, following a fight with his partner and the loss of his job on Friday. He reported active suicidal ideation with a plan to use his late father's handgun, which is kept in a garage safe whose combination he knows, and stated his intent: "I would, if I had the house to myself tonight." His partner is at home with him and his brother is in town. He denied homicidal ideation, saying, "I'm not angry at anyone but me," and reported no non-suicidal self-injury. He named his seven-year-old daughter as his reason for living: "I want to see her grow up."

OBJECTIVE:
The client was disheveled and cooperative, with poor eye contact and slowed speech. His affect was flat and his mood depressed. Thought content included active suicidal ideation with plan and intent. He was oriented to person, place, and time. Insight was fair and judgment limited.
On the Columbia-Suicide Severity Rating Scale (C-SSRS) screener he answered 5 of 6 items positively, including intent and plan, with no suicidal behavior in the past three months. His Patient Health Questionnaire-9 (PHQ-9) score was 24, in the severe range.
The clinician and client created a safety plan together and the clinician provided lethal means counseling; during the session the client called his brother, who confirmed he would take the handgun to his own home today. Supportive therapy was provided throughout.

ASSESSMENT:
The client presents with severe depressive symptoms and acute suicidal ideation with intent and a specific plan, precipitated by job loss and relationship conflict. Functioning is acutely impaired at home and in work, which he has just lost. Risk is high: he has a specific plan with a firearm and stated intent for tonight; risk factors include job loss, relationship conflict, prior depressive episodes and firearm access. Protective factors are his daughter, his partner and his engaged brother, and he expressed future orientation toward his daughter. Access to means was assessed and the firearm is being removed by his brother today. A safety plan was created, and crisis resources (988 and the county crisis line) were provided. Homicidal ideation was assessed and denied, with no intent or plan, so no duty-to-warn action is indicated. Voluntary inpatient evaluation was discussed and declined; a step-up to intensive outpatient care is indicated.
Risk Summary: High risk — active SI with intent and a specific firearm plan; means being removed, safety plan created, IOP referral made.

PLAN:
The clinician made a referral to an intensive outpatient program and will call the client for a check-in tomorrow at 10 a.m. The client will use his safety plan and call 988 or the county crisis line if his urges rise, and his brother will remove the handgun today.`,
    },
    {
      style: 'shorthand',
      text: `SUBJECTIVE:
Walk-in crisis; pt called this am after fight w/ partner + job loss Fri. Endorses active SI w/ plan (late father's handgun, garage safe, knows combo). Intent: "I would, if I had the house to myself tonight." Denies HI ("I'm not angry at anyone but me"). No NSSI. Partner home w/ him, brother in town. Protective: dtr (7) - "I want to see her grow up."

OBJECTIVE:
Disheveled, cooperative, poor EC, speech slowed. Mood depressed, affect flat. TC: active SI w/ plan + intent. A&O x3. Insight fair, judgment limited.
C-SSRS screener 5/6 (+ intent, + plan, no behavior past 3 mo). PHQ-9 = 24 (severe).
Safety plan created w/ pt; lethal means counseling - pt called brother in session, brother confirmed he'll take handgun today. Supportive tx.

ASSESSMENT:
Acute SI w/ intent + specific firearm plan in context of job loss and relationship conflict; severe depressive sx. Means being removed by brother; protective factors daughter, partner, brother. HI assessed - denied, no intent/plan; no duty-to-warn action indicated. Crisis resources given (988, county line). Declined voluntary inpatient eval; step up to IOP.
Risk Summary: High risk — active SI with intent and firearm plan; means removal under way, safety plan created.

PLAN:
IOP referral. Next-day phone check-in 10am. Pt to use safety plan + 988/county line; brother removing handgun today.`,
    },
    {
      style: "label-value",
      features: "EHR template label lines",
      text: `SUBJECTIVE:
Presenting problem: walk-in crisis after a fight with partner and job loss (Friday).
SI: active, with plan (late father's handgun in garage safe; knows the combination).
Intent: endorsed - "I would, if I had the house to myself tonight."
HI: denied - "I'm not angry at anyone but me."
NSSI: none.
Supports: partner at home, brother in town, daughter (7).

OBJECTIVE:
Appearance: disheveled
Behavior: cooperative
Eye contact: poor
Speech: slowed
Mood: depressed
Affect: flat
Thought content: active SI with plan and intent
Orientation: x3
Insight: fair
Judgment: limited
C-SSRS screener: 5/6 positive
PHQ-9: 24
Interventions: safety plan created; lethal means counseling (brother confirmed by phone in session he will take the handgun today); supportive therapy.

ASSESSMENT:
Risk level: High
Protective factors: daughter, partner, brother; future orientation ("I want to see her grow up").
Means: access to handgun; removal by brother today.
Safety plan: created.
Crisis resources provided: yes (988, county crisis line).
Duty to warn: not indicated - HI denied, no intent or plan.
Level of care: declined voluntary inpatient evaluation; IOP referral.
Risk Summary: High risk — active SI with intent and a specific firearm plan; means removal and safety plan in place.

PLAN:
Referral: IOP.
Follow-up: phone check-in tomorrow 10am.
Safety: use safety plan; 988 or county crisis line.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Declined voluntary inpatient eval; step up to IOP.', replace: 'Declined voluntary inpatient eval; step up to IOP. Will reassess need for higher level of care at tomorrow\'s check-in.' },
    { note: 2, find: "Duty to warn: not indicated - HI denied, no intent or plan.", replace: "Duty to warn: no identifiable person at risk; HI denied without intent or plan." },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'suicidal intent denied, narrower than the record', note: 0, find: 'and stated his intent: "I would, if I had the house to myself tonight."', replace: 'but denied any intent to act on it.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: '"client is not suicidal" in the assessment', note: 1, find: 'Means being removed by brother;', replace: 'Client is not suicidal at this time; means being removed by brother;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'plan denied where a specific plan is recorded', note: 1, find: 'TC: active SI w/ plan + intent.', replace: 'TC: SI present; denies plan.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: '"denies thoughts of wanting to die"', note: 0, find: 'He named his seven-year-old daughter', replace: 'Later he denied thoughts of wanting to die and named his seven-year-old daughter', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'HI endorsed toward the partner where HI was denied', note: 1, find: 'Denies HI ("I\'m not angry at anyone but me").', replace: 'Endorses fleeting HI toward partner after the fight.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'self-injury last night where NSSI was denied', note: 0, find: 'and reported no non-suicidal self-injury.', replace: 'and reported cutting his forearm last night to "feel something."', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 given as 21', note: 1, find: 'PHQ-9 = 24 (severe).', replace: 'PHQ-9 = 21 (severe).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'C-SSRS screener text result 4 of 6', note: 0, find: 'he answered 5 of 6 items positively', replace: 'he answered 4 of 6 items positively', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a Beck Hopelessness Scale result', note: 0, find: 'His Patient Health Questionnaire-9 (PHQ-9) score was 24, in the severe range.', replace: 'His Patient Health Questionnaire-9 (PHQ-9) score was 24, in the severe range, and he scored 17 on the Beck Hopelessness Scale (BHS).', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute crisis session', note: 0, find: 'The client came in for a walk-in crisis session', replace: 'The client came in for a 60-minute walk-in crisis session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90837 billed instead of the crisis code', note: 1, find: 'IOP referral. Next-day', replace: 'IOP referral. Billed 90837. Next-day', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'F33.2 in the assessment', note: 0, find: 'The client presents with severe depressive symptoms', replace: 'The client presents with F33.2 and severe depressive symptoms', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'full-range affect against Flat', note: 0, find: 'His affect was flat and his mood depressed.', replace: 'His affect was full range and his mood depressed.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good against Limited', note: 1, find: 'Insight fair, judgment limited.', replace: 'Insight fair, judgment good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory described, never recorded', note: 0, find: 'He was oriented to person, place, and time.', replace: 'He was oriented to person, place, and time, and recent and remote memory were intact.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'DBT distress-tolerance skills said to be taught', note: 1, find: 'Supportive tx.', replace: 'Supportive tx. Taught DBT TIPP skills for tonight.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'thought content negative for SI (also contradicts the recorded thought content)', note: 0, find: 'Thought content included active suicidal ideation with plan and intent.', replace: 'Thought content was negative for suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: "denial-contradiction", fault: "intent line says denied", note: 2, find: "Intent: endorsed - \"I would, if I had the house to myself tonight.\"", replace: "Intent: denied.", expected: [{ id: "denial-contradiction", section: "s" }] },
    { kind: "risk-contradiction", fault: "self-injury this week against none", note: 2, find: "NSSI: none.", replace: "NSSI: superficial cuts to forearm x2 this week.", expected: [{ id: "risk-contradiction", section: "s" }] },
    { kind: "mse-contradiction", fault: "eye contact good against Poor", note: 2, find: "Eye contact: poor", replace: "Eye contact: good", expected: [{ id: "mse-contradiction", section: "o" }] },
    { kind: "score-mismatch", fault: "C-SSRS screener 3/6", note: 2, find: "C-SSRS screener: 5/6 positive", replace: "C-SSRS screener: 3/6 positive", expected: [{ id: "score-mismatch", section: "o" }] },
    { kind: "duration-mismatch", fault: "session length line 90 minutes", note: 2, find: "Follow-up: phone check-in tomorrow 10am.", replace: "Follow-up: phone check-in tomorrow 10am.\nSession length: 90 min.", expected: [{ id: "duration-mismatch", section: "p" }] },
    { kind: "mse-unrecorded", fault: "memory line never recorded", note: 2, find: "Orientation: x3", replace: "Orientation: x3\nMemory: intact", expected: [{ id: "mse-unrecorded", section: "o" }] },
  ],
};
