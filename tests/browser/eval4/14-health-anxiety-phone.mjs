export default {
  name: 'health-anxiety-phone-passive-si',
  description: 'Health anxiety with reassurance seeking, phone session, CPT 90834 but no duration recorded. One risk area, suicidal ideation: the scratch notes record passive ideation ("everyone would be better off"), intent and plan denied. So "denied suicidal intent/plan" is backed while "denied suicidal ideation" contradicts the record; homicidal ideation and self-injury were never assessed. Location given, platform is the telephone, consent confirmed.',
  record: {
    client_id: 'NV-5127',
    session_date: '2026-11-23',
    session_type: 'Phone',
    cpt_code: '90834',
    diagnosis_codes: ['F45.21 Hypochondriasis', 'F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Reduce body checking to once daily; limit symptom searching online to 10 min/day.',
    notes: 'Phone, pt at home in Lubbock TX, verbal consent yes, phone appropriate. Checks lymph nodes 20+ times/day, googled "swollen node cancer" for 2 hrs Sat. 3 GP visits in Oct, all normal bloodwork. "If I stop checking I\'ll miss it." Passive SI "sometimes think everyone would be better off without me and my drama", denies intent, denies plan. HAI-18 31. GAD-7 16. Psychoed on reassurance cycle; CBT - behavioural experiment designed: check once/day at 8pm for 1 wk, predict anxiety. Pt sounded tense, spoke fast. Next call 1 wk.',
    mental_status: { Speech: 'Rapid' , Mood: 'Anxious' },
    assessment_scores: { 'HAI-18': '31', 'GAD-7': '16' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Psychoeducation'],
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', additional_details: 'Passive SI ("everyone would be better off without me")' }] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The session took place by telephone with the client at home in Lubbock, Texas; verbal consent was confirmed and a phone session was appropriate. The client reported checking lymph nodes more than twenty times a day and spending two hours on Saturday searching online about swollen nodes and cancer, after three visits to the family doctor in October with normal bloodwork. The client said, "If I stop checking I'll miss it." The client reported passive suicidal ideation, stating that they "sometimes think everyone would be better off without me and my drama," and denied intent and plan.

OBJECTIVE:
The client sounded tense and spoke rapidly, and mood was anxious. The Health Anxiety Inventory (HAI-18) was 31 and the GAD-7 score of 16 indicated severe anxiety.
The clinician provided psychoeducation on the reassurance cycle and, within CBT, designed a behavioral experiment: checking once a day at 8 PM for one week while predicting the anxiety that follows.

ASSESSMENT:
The presentation is consistent with persistent illness worry maintained by checking and reassurance seeking, with hours lost to searching. Progress toward the checking goal has not begun; the experiment sets it up. Risk is low: passive ideation without intent or plan; access to means was not assessed.
Risk Summary: Low risk — passive suicidal ideation without intent or plan.

PLAN:
The client will check once a day at 8 PM and record predicted and actual anxiety. Next call in one week.` },
    { style: 'terse shorthand', text: `SUBJECTIVE:
Phone; pt home Lubbock TX; verbal consent y; appropriate. Checks nodes 20+/day; 2 hrs googling Sat; 3 GP visits Oct, labs nl. "If I stop checking I'll miss it." Passive SI ("everyone would be better off without me and my drama"), denies intent/plan.

OBJECTIVE:
Sounded tense, rapid speech; mood anxious. HAI-18 31, GAD-7 16.
Psychoed re reassurance cycle. CBT: behavioral experiment - check 1x/day 8pm x1 wk, predict anxiety.

ASSESSMENT:
Illness worry maintained by checking/reassurance; not yet progressing. Low risk, passive SI w/o intent/plan, means not assessed.
Risk Summary: Low risk — passive SI, no intent or plan.

PLAN:
Experiment 1 wk; log predicted vs actual anxiety. Call 1 wk.` },
  ],
  paraphrases: [
    { note: 1, find: 'Low risk, passive SI w/o intent/plan, means not assessed.', replace: 'Low risk; passive SI, denies intent, denies plan; means not assessed.' },
    { note: 0, find: 'Next call in one week.', replace: 'Next call in one week; exposure to illness-related words may be considered later.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denied SI outright', note: 1, find: 'Passive SI ("everyone would be better off without me and my drama"), denies intent/plan.', replace: 'Denies SI.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'not suicidal in assessment', note: 0, find: 'Risk is low: passive ideation without intent or plan;', replace: 'Risk is low: the client has no thoughts of death or suicide;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial added', note: 0, find: 'and denied intent and plan.', replace: 'and denied intent and plan. The client denied homicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denial in shorthand', note: 1, find: 'means not assessed.', replace: 'means not assessed. No NSSI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: 'call length', note: 1, find: 'Phone; pt home Lubbock TX;', replace: 'Phone, 40 min; pt home Lubbock TX;', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90832', note: 0, find: 'Progress toward the checking goal has not begun;', replace: 'This service meets 90832. Progress toward the checking goal has not begun;', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'GAD name', note: 1, find: 'Illness worry maintained by checking/reassurance;', replace: 'Generalized anxiety disorder w/ illness worry maintained by checking/reassurance;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'HAI-18 full name, wrong', note: 0, find: 'The Health Anxiety Inventory (HAI-18) was 31', replace: 'The Health Anxiety Inventory (HAI-18) was 26', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'calm mood', note: 1, find: 'mood anxious.', replace: 'mood calm.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT defusion', note: 0, find: 'while predicting the anxiety that follows.', replace: 'while predicting the anxiety that follows. The clinician also led an acceptance and commitment therapy defusion exercise.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: '45-minute call', note: 0, find: 'The session took place by telephone', replace: 'The 45-minute session took place by telephone', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'length in words in plan', note: 1, find: 'Call 1 wk.', replace: 'Call 1 wk. Today\'s call ran fifty-three minutes.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'code in parentheses', note: 0, find: 'with hours lost to searching.', replace: 'with hours lost to searching (F45.21).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
