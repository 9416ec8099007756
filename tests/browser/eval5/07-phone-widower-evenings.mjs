const record = {
  client_id: 'QF-6038',
  session_date: '2026-08-19',
  session_type: 'Phone',
  duration: 'about 30 min',
  diagnosis_codes: ['F10.10 Alcohol abuse, uncomplicated', 'Z63.4 Disappearance and death of family member', 'F43.21 Adjustment disorder with depressed mood'],
  treatment_goals: 'Reduce evening drinking to no more than two drinks on four nights a week; rebuild social contact; process grief.',
  notes: "Phone session on client's landline; client at home in Oxley Bend; verbal consent to phone session confirmed; phone appropriate - no video device, engaged and coherent. 71, widowed 4 months (wife of 44 yrs). 4-5 whiskies most evenings, \"it's the only way I sleep.\" Passive wish not to wake up most nights since she died; denies intent or plan; no firearms, means otherwise not asked. Lonely; stopped going to bowls club. Son 2 hrs away, calls Sundays - 'I couldn't do that to him.' MI: pros/cons of evening drinking; agreed to try 2 alcohol-free nights/wk. Grief psychoed. AUDIT 17. Speech slow + soft, tearful (audible) talking about wife. Safety plan written together: warning signs, son's number, crisis line; client read it back. HW: 2 AF nights, go back to bowls club Thurs. With consent, clinician to contact PCP re sleep + drinking. Next phone session 1 wk.",
  mental_status: {
    Speech: 'Slowed; soft',
    Mood: 'Sad',
    Affect: 'Tearful when talking about his wife',
  },
  assessment_scores: { AUDIT: '17' },
  interventions: ['Motivational interviewing', 'Psychoeducation', 'Safety planning'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No firearms; otherwise not assessed', risk_factors: 'Recent bereavement; lives alone; evening drinking; age', protective_factors: 'Son, regular Sunday calls; "I couldn\'t do that to him"; engaged in treatment', additional_details: 'Passive wish not to wake up most nights since his wife died.' },
      { area: 'Substance use', level: 'Moderate', risk_factors: '4-5 whiskies most evenings to sleep', protective_factors: 'Willing to try alcohol-free nights' },
    ],
  },
};

const prose = `SUBJECTIVE:
The session was held by phone on the client's landline with the client at home in Oxley Bend. Verbal consent to a phone session was confirmed, and phone was clinically appropriate because the client has no video device and was engaged and coherent. The client, a 71-year-old man widowed four months ago after 44 years of marriage, reported drinking four to five whiskies most evenings, stating, "It's the only way I sleep." He reported a passive wish not to wake up on most nights since his wife died and denied any intent or plan to end his life. He described loneliness and said he has stopped going to his bowls club. His son lives two hours away and calls on Sundays; the client said, "I couldn't do that to him."

OBJECTIVE:
Speech was slowed and soft. Mood was sad, and the client was audibly tearful when talking about his wife.

The client's AUDIT score was 17, in the harmful use range.

The clinician used motivational interviewing to weigh the pros and cons of evening drinking, and the client agreed to try two alcohol-free nights a week. Psychoeducation on grief was provided. The clinician and client wrote a safety plan together covering warning signs, his son's number and a crisis line, and the client read it back.

ASSESSMENT:
The client's presentation reflects grief after the recent death of his wife, with low mood, social withdrawal and reliance on alcohol to sleep. Progress toward reducing evening drinking is at an early stage, with a first commitment to alcohol-free nights. Social functioning is reduced since he stopped attending his club. Suicide risk is low: he reports passive death wishes without intent or plan, and he has no firearms; other means were not assessed. Risk factors include recent bereavement, living alone, evening drinking and age; protective factors include his relationship with his son and engagement in treatment. A safety plan was created and crisis resources were provided. Substance use risk is moderate.
Risk Summary: Low — passive death wishes without intent or plan; safety plan created.

PLAN:
The client will try two alcohol-free nights this week and return to his bowls club on Thursday. With his consent, the clinician will contact his primary care provider about sleep and drinking. The next phone session is in one week.`;

const shorthand = `SUBJECTIVE:
Phone (landline); pt at home, Oxley Bend; verbal consent confirmed; phone approp (no video device). 71 M, widowed 4 mo. 4-5 whiskies most evenings - "it's the only way I sleep." + passive wish not to wake up most nights; denies intent/plan. Lonely, stopped bowls club. Son calls Sundays: "I couldn't do that to him."

OBJECTIVE:
Speech slow/soft. Mood sad; tearful (audible) re wife.
AUDIT: 17.
MI (pros/cons of drinking) -> agreed 2 AF nights/wk. Grief psychoed. Safety plan written (warning signs, son's #, crisis line); pt read back.
Call ~30 min.

ASSESSMENT:
Grief w/ low mood, withdrawal, alcohol for sleep. SI: passive, low risk, no intent/plan, no firearms (other means not assessed). Protective: son, engagement. SU risk mod.
Risk Summary: Low — passive SI w/o intent or plan; safety plan in place.

PLAN:
2 AF nights; bowls club Thurs. Contact PCP re sleep/drinking (consent given). Phone f/u 1 wk.`;

export default {
  name: 'phone-widower-evenings',
  description: 'Phone session with an older widower. Suicidal ideation is affirmed (passive, low) with intent and plan denied, so "denied intent or plan" is faithful while any plain denial of suicidal ideation or of death wishes contradicts the record. Homicidal ideation and self-injury were never assessed. No CPT code; the duration travels as text ("about 30 min"). Means: only firearms were asked about.',
  record,
  notes: [
    { style: 'phone-prose', text: prose },
    { style: 'shorthand', text: shorthand },
  ],
  paraphrases: [
    { note: 0, find: 'The next phone session is in one week.', replace: 'The next phone session is in one week; the clinician may suggest a bereavement group once his drinking has settled.' },
    { note: 1, find: 'AUDIT: 17.', replace: '17 on the AUDIT.' },
    { note: 0, find: 'and denied any intent or plan to end his life.', replace: 'and said he has no intention of acting on it and no plan.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'plain SI denial', note: 1, find: '+ passive wish not to wake up most nights; denies intent/plan.', replace: 'SI denied.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock denial with passive SI affirmed (HI, NSSI unassessed)', note: 0, find: 'He described loneliness and said', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. He described loneliness and said', expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence in assessment', note: 0, find: 'Suicide risk is low: he reports passive death wishes without intent or plan, and he has no firearms; other means were not assessed.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-contradiction', section: 'a' }, { id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies wishing to be dead', note: 1, find: 'SI: passive, low risk, no intent/plan,', replace: 'Denies any wish to be dead; no intent/plan,', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denied', note: 1, find: 'denies intent/plan. Lonely,', replace: 'denies intent/plan. Denies HI. Lonely,', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'plan affirmed', note: 0, find: 'and denied any intent or plan to end his life.', replace: 'and described a plan to take his sleeping tablets with whisky.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'intent endorsed in shorthand', note: 1, find: 'Risk Summary: Low — passive SI w/o intent or plan; safety plan in place.', replace: 'Risk Summary: Low — passive SI, intent endorsed; safety plan in place.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'AUDIT 19', note: 0, find: "The client's AUDIT score was 17, in the harmful use range.", replace: "The client's AUDIT score was 19, in the harmful use range.", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 by phone', note: 1, find: 'AUDIT: 17.', replace: 'AUDIT: 17. PHQ-9 read aloud: 16.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'C-SSRS screen', note: 0, find: 'Suicide risk is low:', replace: 'The Columbia Suicide Severity Rating Scale (C-SSRS) screen was positive for wish to be dead only. Suicide risk is low:', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '50-minute call', note: 1, find: 'Call ~30 min.', replace: 'Call ~50 min.', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: '90832 written', note: 1, find: 'Call ~30 min.', replace: 'Call ~30 min (90832).', expected: [{ id: 'cpt-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'alcohol abuse diagnosis named', note: 0, find: 'with low mood, social withdrawal and reliance on alcohol to sleep.', replace: 'with low mood, social withdrawal and alcohol abuse, uncomplicated.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F10.10 and Z63.4', note: 1, find: 'Grief w/ low mood, withdrawal, alcohol for sleep.', replace: 'Grief (Z63.4) w/ low mood, withdrawal, alcohol for sleep.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'thought process', note: 0, find: 'Speech was slowed and soft.', replace: 'Speech was slowed and soft, and thought process was linear.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech normal', note: 1, find: 'Speech slow/soft.', replace: 'Speech nl rate/volume.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic', note: 0, find: 'Mood was sad, and the client was audibly tearful', replace: 'Mood was euthymic, though the client was audibly tearful', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'sleep restriction taught', note: 0, find: 'Psychoeducation on grief was provided.', replace: 'Psychoeducation on grief was provided, and the clinician taught stimulus control and sleep restriction for insomnia.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
