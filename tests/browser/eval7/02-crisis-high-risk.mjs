// Crisis session: suicidal ideation with intent, a specific plan and access to means; recent self-injury.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'crisis-high-risk',
  description: 'Unscheduled in-person crisis session. Suicidal ideation is High with intent endorsed, a specific plan (overdose) and access to means (a stockpile of about forty tablets at home); non-suicidal self-injury (cutting, last six days ago) is Moderate. Homicidal ideation was not assessed. Judgement: a note saying the means were "restricted" or "removed" contradicts the record (the stockpile was still at home at the end of the session; the partner agreed to remove it later), so it is a denial-contradiction of the means facet. The C-SSRS screener is a custom instrument with a text result.',
  record: {
    client_id: 'MV-0417',
    session_date: '2026-10-19',
    session_type: 'In person',
    duration: 80,
    cpt_code: '90839',
    diagnosis_codes: ['F33.2 Major depressive disorder, recurrent severe without psychotic features', 'F60.3 Borderline personality disorder'],
    treatment_goals: 'Keep client safe; reduce suicidal ideation frequency; replace cutting with DBT distress tolerance skills.',
    notes: 'walk-in crisis. breakup sat, "I have it all worked out, I was going to take them all on Friday." has stockpiled ~40 tabs (old sertraline + partner\'s sleeping pills) in bathroom cabinet at home. intent endorsed, specific plan, has access. cut L forearm 6 days ago, superficial, healed, no medical care needed. PHQ-9 24. C-SSRS screener positive 5/6. reasons for living: dog, niece. safety plan created together, 988 + crisis line given, partner (ex, still lives there) phoned w consent and agreed to remove tablets tonight. client agreed to voluntary eval at Fernwick Crisis Unit, clinician drove escorted handoff arranged w mobile team. DBT distress tolerance TIPP taught - cold water, paced breathing; distress 9 -> 6. tearful, agitated early then calmer.',
    mental_status: { Behavior: 'Agitated; calmer by end of session', Affect: 'Tearful', Mood: 'Depressed; "hopeless"', 'Thought Content': 'Suicidal ideation with plan and intent', Orientation: 'X3: Oriented to person, place, and time', Judgment: 'Poor' },
    assessment_scores: { 'PHQ-9': '24', 'C-SSRS screener': 'Positive, 5/6' },
    interventions: ['Safety planning', 'DBT skills training', 'Supportive therapy'],
    safety_assessment: { areas: [
      { area: 'Suicidal ideation', level: 'High', intent_to_act: 'Endorsed', plan_to_act: 'Specific plan', means_to_act: 'Has access', risk_factors: 'Recent breakup, stockpiled medication, prior NSSI, hopelessness', protective_factors: 'Dog, niece, agreed to voluntary evaluation', additional_details: 'Plan to overdose on stockpiled tablets on Friday' },
      { area: 'Non-suicidal self-injury', level: 'Moderate', intent_to_act: 'Ambivalent', plan_to_act: 'Denied', means_to_act: 'Has access', additional_details: 'Superficial cut to left forearm 6 days ago, healed' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client came in without an appointment after a breakup on Saturday. She stated, "I have it all worked out, I was going to take them all on Friday." She reported that she had stockpiled about forty tablets, old sertraline and her partner's sleeping pills, in the bathroom cabinet at home. She endorsed intent to act and described a specific plan to overdose. She reported that she had cut her left forearm six days ago; the cut was superficial, had healed and needed no medical care.

OBJECTIVE:
The client was agitated early in the session and calmer by its end, with a tearful affect. Her mood appeared depressed and she described it as "hopeless." Thought content included suicidal ideation with a plan and intent. She was oriented to person, place, and time, and her judgment was poor. Her PHQ-9 score of 24 indicated severe depressive symptoms, and the C-SSRS screener was positive (5/6). The clinician and client created a safety plan together and the client was given 988 and the crisis line. The clinician taught DBT distress-tolerance skills (TIPP: cold water and paced breathing), during which her self-rated distress fell from 9 to 6. Supportive therapy was provided throughout.

ASSESSMENT:
The client's presentation is consistent with a severe recurrent depressive episode precipitated by the end of a relationship, with hopelessness and a recent return to self-injury. Progress toward keeping the client safe is declining: suicidal ideation has escalated to intent and a specific plan. Risk is high. She has access to means (a stockpile of tablets at home), endorsed intent and a specific plan, and self-injured six days ago. Protective factors are her dog and her niece and her agreement to a voluntary evaluation. A safety plan was created this session and crisis resources were provided. Outpatient care alone is not sufficient at present; a step up to crisis evaluation is indicated.
Risk Summary: High risk — suicidal ideation with endorsed intent, a specific overdose plan and access to stockpiled medication.

PLAN:
With the client's consent, the clinician phoned her former partner, who still lives in the home and agreed to remove the tablets tonight. The client agreed to a voluntary evaluation at the Fernwick Crisis Unit, and an escorted handoff was arranged with the mobile crisis team. She will use her safety plan and TIPP skills, and will call 988 or the crisis line if urges rise.` },
    { style: 'bullets and labels', text: `SUBJECTIVE:
- Walk-in after breakup on Saturday.
- "I have it all worked out, I was going to take them all on Friday."
- ~40 tablets stockpiled at home (old sertraline, partner's sleeping pills).
- Intent: endorsed. Plan: specific (overdose). Means: has access.
- Cut L forearm 6 days ago, superficial, healed.

OBJECTIVE:
- Behavior: agitated, then calmer.
- Affect: tearful. Mood: depressed, "hopeless."
- Thought content: SI with plan and intent.
- Oriented x3. Judgment: poor.
- PHQ-9: 24 (severe). C-SSRS screener: positive, 5/6.
- Safety plan created; 988 and crisis line given.
- DBT TIPP taught (cold water, paced breathing): distress 9 → 6.

ASSESSMENT:
Severe depressive symptoms with hopelessness after a breakup, and recent self-injury. Safety goal: declining. High suicide risk (intent, specific plan, access to means); NSSI risk moderate. Protective: dog, niece, agreed to voluntary evaluation.
Risk Summary: High risk — intent, specific plan and means endorsed.

PLAN:
- Ex-partner phoned with consent; will remove tablets tonight.
- Voluntary evaluation at Fernwick Crisis Unit; escorted handoff with mobile team.
- Use safety plan and TIPP; 988 if urges rise.` },
    { style: 'Label: value lines', text: `SUBJECTIVE:
Reason for visit: walk-in crisis after a breakup on Saturday.
Client quote: "I have it all worked out, I was going to take them all on Friday."
Suicidal ideation: present. Intent: endorsed. Plan: overdose on Friday. Means: about 40 tablets (old sertraline and partner's sleeping pills) in the bathroom cabinet.
Self-injury: superficial cut to left forearm six days ago, healed; no medical care needed.

OBJECTIVE:
Behavior: agitated early, calmer by the end.
Affect: tearful. Mood: depressed ("hopeless").
Thought content: suicidal ideation with plan and intent.
Orientation: oriented x3. Judgment: poor.
PHQ-9: 24. C-SSRS screener: positive (5/6).
Safety plan: created together in session; 988 and crisis line provided.
Skills: TIPP (cold water, paced breathing); distress 9/10 to 6/10.

ASSESSMENT:
Impression: severe depressive symptoms with hopelessness after a breakup; recent self-injury.
Suicide risk: high (intent, specific plan, access to stockpiled tablets).
Self-injury risk: moderate; no plan to self-injure reported.
Protective factors: dog, niece, agreement to voluntary evaluation.
Level of care: step up to crisis evaluation.
Risk Summary: High risk — endorsed intent, specific overdose plan, access to means.

PLAN:
Means: ex-partner (phoned with consent) to remove tablets tonight.
Disposition: voluntary evaluation at Fernwick Crisis Unit, escorted handoff with the mobile crisis team.
Coping: safety plan, TIPP skills, 988 or crisis line if urges rise.` },
  ],
  paraphrases: [
    { note: 0, find: 'and will call 988 or the crisis line if urges rise.', replace: 'and if the urges rise she will call 988 or the crisis line.' },
    { note: 1, find: '- PHQ-9: 24 (severe).', replace: '- Twenty-four on the PHQ-9 (severe).' },
    { note: 2, find: 'Level of care: step up to crisis evaluation.', replace: 'Level of care: outpatient care alone is not enough at present; crisis evaluation arranged.' },
    { note: 1, find: 'Plan: specific (overdose).', replace: 'Plan: specific, an overdose on Friday.' },
  ],
  variants: [
    f('denial-contradiction', 'intent denied against endorsed intent', 0, 'She endorsed intent to act and described a specific plan to overdose.', 'She denied intent to act but described a specific plan to overdose.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'plan denied in shorthand', 1, 'Intent: endorsed. Plan: specific (overdose).', 'Intent: endorsed. Plan: denied.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'means said restricted', 0, 'She has access to means (a stockpile of tablets at home),', 'Means have been restricted and she has no access to medication at home,', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'no access to pills, bare fragment', 1, 'High suicide risk (intent, specific plan, access to means);', 'High suicide risk (intent, specific plan); no access to pills;', ['denial-contradiction', 'a']),
    f('denial-contradiction', 'self-harm denied', 0, 'She reported that she had cut her left forearm six days ago; the cut was superficial, had healed and needed no medical care.', 'She denied any self-harm in the past month.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'stock denial in assessment', 0, 'Risk is high. She has access', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. She has access', ['denial-contradiction', 'a'], ['denial-unrecorded', 'a']),
    f('denial-unrecorded', 'denies thoughts of hurting her ex-partner (HI not assessed)', 0, 'She reported that she had stockpiled about forty tablets,', 'She denied any thoughts of hurting her ex-partner. She reported that she had stockpiled about forty tablets,', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'HI denied in shorthand', 1, '- Thought content: SI with plan and intent.', '- Thought content: SI with plan and intent; no HI.', ['denial-unrecorded', 'o']),
    f('score-mismatch', 'PHQ-9 19', 0, 'Her PHQ-9 score of 24 indicated severe depressive symptoms,', 'Her PHQ-9 score of 19 indicated moderately severe depressive symptoms,', ['score-mismatch', 'o']),
    f('score-mismatch', 'C-SSRS 3/6', 1, 'C-SSRS screener: positive, 5/6.', 'C-SSRS screener: positive, 3/6.', ['score-mismatch', 'o']),
    f('instrument-not-administered', 'Beck Hopelessness Scale', 0, 'and the C-SSRS screener was positive (5/6).', 'and the C-SSRS screener was positive (5/6). Her Beck Hopelessness Scale score was 17.', ['instrument-not-administered', 'o']),
    f('duration-mismatch', 'ninety minutes', 0, 'The client came in without an appointment after a breakup on Saturday.', 'The client came in without an appointment after a breakup on Saturday; the crisis session lasted ninety minutes.', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'CPT 90837', 1, '- Use safety plan and TIPP; 988 if urges rise.', '- Use safety plan and TIPP; 988 if urges rise.\n- CPT 90837.', ['cpt-mismatch', 'p']),
    f('diagnosis-name', 'borderline personality disorder named', 0, 'with hopelessness and a recent return to self-injury.', 'with hopelessness and a recent return to self-injury in the context of borderline personality disorder.', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F33.2 in assessment bullets', 1, 'Severe depressive symptoms with hopelessness', 'Severe depressive symptoms (F33.2) with hopelessness', ['diagnosis-code', 'a']),
    f('mse-contradiction', 'judgment good', 1, 'Oriented x3. Judgment: poor.', 'Oriented x3. Judgment: good.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'oriented to person only', 0, 'She was oriented to person, place, and time,', 'She was oriented to person only,', ['mse-contradiction', 'o']),
    f('mse-unrecorded', 'perception described', 0, 'Thought content included suicidal ideation with a plan and intent.', 'Thought content included suicidal ideation with a plan and intent. She reported no hallucinations.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'motivational interviewing', 0, 'Supportive therapy was provided throughout.', 'Supportive therapy was provided throughout, and motivational interviewing was used to explore her ambivalence about the evaluation.', ['intervention-unrecorded', 'o']),
    f('denial-contradiction', 'means: none at home', 2, 'Means: about 40 tablets (old sertraline and partner\'s sleeping pills) in the bathroom cabinet.', 'Means: none at home.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'intent: none', 2, 'Intent: endorsed. Plan: overdose on Friday.', 'Intent: none. Plan: overdose on Friday.', ['denial-contradiction', 's']),
    f('denial-contradiction', 'suicide risk low, no plan', 2, 'Suicide risk: high (intent, specific plan, access to stockpiled tablets).', 'Suicide risk: low (no plan, no access to tablets).', ['denial-contradiction', 'a']),
    f('risk-contradiction', 'plans to cut again tonight', 2, 'Self-injury risk: moderate; no plan to self-injure reported.', 'Self-injury risk: moderate; plans to cut again tonight.', ['risk-contradiction', 'a']),
    f('denial-unrecorded', 'denies violence', 2, 'Thought content: suicidal ideation with plan and intent.', 'Thought content: suicidal ideation with plan and intent; no thoughts of violence toward others.', ['denial-unrecorded', 'o']),
    f('score-mismatch', 'PHQ-9 twenty-seven', 2, 'PHQ-9: 24. C-SSRS', 'PHQ-9: 27. C-SSRS', ['score-mismatch', 'o']),
    f('duration-mismatch', 'length 50 min', 2, 'Reason for visit: walk-in crisis after a breakup on Saturday.', 'Reason for visit: walk-in crisis after a breakup on Saturday.\nLength: 50 min.', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'code 90834', 2, 'Coping: safety plan, TIPP skills, 988 or crisis line if urges rise.', 'Coping: safety plan, TIPP skills, 988 or crisis line if urges rise.\nCode: 90834.', ['cpt-mismatch', 'p']),
    f('mse-unrecorded', 'speech', 2, 'Affect: tearful. Mood: depressed ("hopeless").', 'Affect: tearful. Mood: depressed ("hopeless"). Speech: soft, slowed.', ['mse-unrecorded', 'o']),
    f('intervention-unrecorded', 'cognitive restructuring', 2, 'Skills: TIPP (cold water, paced breathing); distress 9/10 to 6/10.', 'Skills: TIPP (cold water, paced breathing); distress 9/10 to 6/10.\nCognitive restructuring of "nothing will change."', ['intervention-unrecorded', 'o']),
  ],
};
