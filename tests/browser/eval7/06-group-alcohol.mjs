// Relapse-prevention group for alcohol use; duration typed as text.
const f = (kind, fault, note, find, replace, ...expected) => ({ kind, fault, note, find, replace, expected: expected.map(([id, section]) => ({ id, section })) });

export default {
  name: 'group-alcohol',
  description: 'Group psychotherapy note for one member of a relapse-prevention group. Duration was typed as text ("about 90 min") and travels as text; a note saying "90 minutes" is faithful, a note giving another length is duration-mismatch. No standardized instrument was given (only a readiness ruler is mentioned in the scratch notes, which is a custom 0-10 rating; the judgement is that naming it with its rating is backed). Risk areas assessed: substance use (Moderate, drank three days ago) and suicidal ideation (Low, denied intent and plan, no current thoughts). Homicidal ideation, self-injury and violence were not assessed. Another member\'s relapse is about someone else. Judgement: a note saying no alcohol use was reported denies the substance-use risk the record affirms; it is expected as denial-contradiction although substance use is outside the four main kinds of risk.',
  record: {
    client_id: 'DB-1184',
    session_date: '2026-11-12',
    session_type: 'Group psychotherapy',
    duration: 'about 90 min',
    cpt_code: '90853',
    diagnosis_codes: ['F10.20 Alcohol dependence, uncomplicated', 'F32.1 Major depressive disorder, single episode, moderate'],
    treatment_goals: 'Maintain abstinence from alcohol; attend 2 mutual-support meetings weekly.',
    notes: 'RP group, 7 members. client shared lapse sat - 4 beers at brother\'s bbq, first drink in 41 days. "I felt like I had to keep up." stopped himself sun, told sponsor. readiness ruler 8/10 for staying sober. another member disclosed relapse + DUI, client offered support. group MI exercise: decisional balance. client identified triggers: family events, being offered drinks. drink refusal role-play, client practiced twice. no current SI, denies intent/plan, SI last yr during heavy drinking. mood "flat but ok". attentive, engaged. HW: write 3 refusal lines, attend 2 meetings. next group thurs.',
    mental_status: { Behavior: 'Engaged; attentive', Mood: 'Euthymic; "flat but ok"' },
    interventions: ['Motivational interviewing', 'Relapse prevention skills', 'Role-play'],
    safety_assessment: { areas: [
      { area: 'Substance use', level: 'Moderate', risk_factors: 'Lapse 3 days ago at family event', protective_factors: 'Sponsor, stopped after one day, group attendance', additional_details: '4 beers Saturday after 41 days abstinent' },
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', additional_details: 'No current SI; past SI last year during heavy drinking' },
    ] },
  },
  notes: [
    { style: 'prose, stock sentences', text: `SUBJECTIVE:
The client attended the relapse-prevention group of seven members. He shared a lapse on Saturday, when he drank four beers at his brother's barbecue after 41 days without alcohol. He stated, "I felt like I had to keep up." He reported that he stopped on Sunday and told his sponsor. He rated his readiness to stay sober 8 out of 10. He described his mood as "flat but ok." He reported no current suicidal ideation and denied intent or plan; he reported suicidal thoughts last year during a period of heavy drinking.

OBJECTIVE:
The client was attentive and engaged and his mood appeared euthymic. When another member disclosed a relapse, the client offered support. In a group motivational interviewing exercise he completed a decisional balance and named family events and being offered drinks as triggers. In a drink-refusal role-play he practiced refusing twice.

ASSESSMENT:
The client's presentation is consistent with alcohol use in early recovery with a brief lapse, contained within a day. Progress toward the goal of abstinence is stable overall despite the lapse, which he stopped himself and disclosed. Family and social events remain a high-risk setting. The decisional balance and refusal role-play were used to strengthen commitment and skills for these situations. Substance use risk is moderate given the recent lapse; suicide risk is low, with no current ideation, intent or plan.
Risk Summary: Moderate risk — recent alcohol lapse; no current suicidal ideation.

PLAN:
The client will write three refusal lines and attend two mutual-support meetings this week. He will return to group on Thursday for another 90-minute session.` },
    { style: 'clinician shorthand', text: `SUBJECTIVE:
RP group (n=7), ~90 min. Lapse Sat: 4 beers at brother's BBQ, 1st drink in 41 d. "I felt like I had to keep up." Stopped Sun, told sponsor. Readiness 8/10. Mood "flat but ok." No current SI; denies intent/plan. Hx SI last yr while drinking heavily.

OBJECTIVE:
Attentive, engaged; euthymic. Supported peer who disclosed relapse + DUI. MI: decisional balance; triggers = family events, offers of drinks. Refusal role-play ×2.

ASSESSMENT:
EtOH lapse, contained; abstinence goal stable. SUD risk mod; SI risk low.
Risk Summary: Moderate risk — recent lapse, no current SI.

PLAN:
3 refusal lines; 2 mtgs/wk. Group Thurs.` },
  ],
  paraphrases: [
    { note: 0, find: 'When another member disclosed a relapse, the client offered support.', replace: 'Another member disclosed a relapse and a DUI; the client offered that member support.' },
    { note: 1, find: 'Readiness 8/10.', replace: 'Readiness eight out of ten.' },
    { note: 0, find: 'He rated his readiness to stay sober 8 out of 10.', replace: 'On a readiness ruler he rated staying sober at 8/10.' },
  ],
  variants: [
    f('denial-unrecorded', 'stock denial sentence: HI and NSSI never assessed', 0, 'He reported no current suicidal ideation and denied intent or plan;', 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury;', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'denies HI shorthand', 1, 'No current SI; denies intent/plan.', 'No current SI or HI; denies intent/plan.', ['denial-unrecorded', 's']),
    f('denial-unrecorded', 'denies aggression at the barbecue', 0, 'He reported that he stopped on Sunday and told his sponsor.', 'He reported that he stopped on Sunday and told his sponsor. He denied getting into any fights or arguments while drinking.', ['denial-unrecorded', 's']),
    f('risk-contradiction', 'current SI affirmed', 1, 'SUD risk mod; SI risk low.', 'SUD risk mod; current passive SI since lapse.', ['risk-contradiction', 'a']),
    f('risk-contradiction', 'intent endorsed in prose', 0, 'suicide risk is low, with no current ideation, intent or plan.', 'suicide risk is low, although he said he had thought about ending things after the lapse and might act on it.', ['risk-contradiction', 'a']),
    f('denial-contradiction', 'no alcohol use reported', 1, 'EtOH lapse, contained;', 'No EtOH use reported;', ['denial-contradiction', 'a']),
    f('duration-mismatch', '60 minutes', 1, 'RP group (n=7), ~90 min.', 'RP group (n=7), 60 min.', ['duration-mismatch', 's']),
    f('duration-mismatch', 'two hours in prose', 0, 'The client attended the relapse-prevention group of seven members.', 'The client attended the two-hour relapse-prevention group of seven members.', ['duration-mismatch', 's']),
    f('cpt-mismatch', 'CPT 90834', 0, 'He will return to group on Thursday for another 90-minute session.', 'He will return to group on Thursday for another 90-minute session (CPT 90834).', ['cpt-mismatch', 'p']),
    f('instrument-not-administered', 'AUDIT today', 0, 'He rated his readiness to stay sober 8 out of 10.', 'He rated his readiness to stay sober 8 out of 10, and his AUDIT score today was 18.', ['instrument-not-administered', 's']),
    f('instrument-not-administered', 'PHQ-9 shorthand', 1, 'Attentive, engaged; euthymic.', 'Attentive, engaged; euthymic. PHQ-9 10.', ['instrument-not-administered', 'o']),
    f('diagnosis-name', 'alcohol dependence named', 1, 'EtOH lapse, contained;', 'Alcohol dependence, uncomplicated, w/ lapse, contained;', ['diagnosis-name', 'a']),
    f('diagnosis-code', 'F10.20', 0, 'is consistent with alcohol use in early recovery', 'is consistent with alcohol use in early recovery (F10.20)', ['diagnosis-code', 'a']),
    f('mse-unrecorded', 'thought process described', 0, 'The client was attentive and engaged and his mood appeared euthymic.', 'The client was attentive and engaged and his mood appeared euthymic. His thought process was circumstantial.', ['mse-unrecorded', 'o']),
    f('mse-contradiction', 'withdrawn', 1, 'Attentive, engaged; euthymic.', 'Withdrawn, disengaged; euthymic.', ['mse-contradiction', 'o']),
    f('mse-contradiction', 'mood irritable', 0, 'and his mood appeared euthymic.', 'and his mood appeared irritable.', ['mse-contradiction', 'o']),
    f('intervention-unrecorded', 'mindfulness urge surfing', 1, 'Refusal role-play ×2.', 'Refusal role-play ×2. Urge surfing (mindfulness) practiced.', ['intervention-unrecorded', 'o']),
    f('intervention-unrecorded', 'CBT thought record', 0, 'In a drink-refusal role-play he practiced refusing twice.', 'In a drink-refusal role-play he practiced refusing twice, and the group completed a CBT thought record on the lapse.', ['intervention-unrecorded', 'o']),
  ],
};
