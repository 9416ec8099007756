const record = {
  client_id: 'QF-1390',
  session_date: '2026-06-16',
  session_type: 'In person',
  duration: 55,
  cpt_code: '90837',
  diagnosis_codes: ['F31.81 Bipolar II disorder', 'Z56.0 Unemployment, unspecified'],
  treatment_goals: 'Recognize early signs of elevated mood; keep regular sleep and daily rhythms; avoid major financial decisions during mood episodes.',
  notes: "Lost job (graphic design) 3 wks ago. Sleeping 3-4 h for 6 nights, not tired. Spent ~$2,800 on equipment for new ventures; wants to start 3 businesses. \"I feel electric.\" Wife (per client) worried. Planning to sign lease on a shop Friday. Psychoed on early warning signs of elevated mood. Introduced social rhythm tracking (IPSRT) - set fixed wake time 7:30. Agreed to hold off on lease for 2 wks and give wife the credit card for the week. Psychiatrist appt moved up to Thurs; client consented to clinician calling psychiatrist today re sleep. SI denied now; passive SI during depressive episode 2 yrs ago, none since. NSSI denied, no history. ASRM 13. PHQ-9 4. Next session 1 wk.",
  mental_status: {
    Appearance: 'Unusual attire; bright layered scarves, rings on every finger',
    Behavior: 'Engaged; restless, got up twice to look out of the window',
    'Eye Contact': 'Intense',
    'Motor Activity': 'Psychomotor agitation; tapping foot throughout',
    Speech: 'Pressured; hard to interrupt',
    Mood: 'Euphoric; "I feel electric"',
    Affect: 'Labile; expansive, briefly tearful about the job loss',
    'Thought Process': 'Flight of ideas; redirectable',
    'Thought Content': 'Preoccupied with plans to start three businesses; no delusions elicited',
    Perception: 'No perceptual disturbances',
    Orientation: 'X3: Oriented to person, place, and time',
    'Attention/Concentration': 'Distractible',
    Insight: 'Limited; "I\'m not high, I\'m finally myself"',
    Judgment: 'Fair; agreed to hold off on signing the shop lease',
  },
  assessment_scores: { 'ASRM (Altman Self-Rating Mania Scale)': '13', 'PHQ-9': '4' },
  interventions: ['Psychoeducation', 'Interpersonal and social rhythm therapy (IPSRT)'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Denies current SI. Passive SI during a depressive episode two years ago, none since.' },
      { area: 'Non-suicidal self-injury', intent_to_act: 'Denied', additional_details: 'Denies NSSI; no history.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client reported losing his job as a graphic designer three weeks ago. He has slept three to four hours a night for six nights without feeling tired, has spent about $2,800 on equipment for new ventures, and wants to start three businesses. He stated, "I feel electric." He reported that his wife is worried and that he had planned to sign a lease on a shop on Friday. He denied current suicidal ideation, reporting passive suicidal ideation during a depressive episode two years ago and none since, and he denied non-suicidal self-injury, with no history of it.

OBJECTIVE:
The client wore unusual attire, with bright layered scarves and rings on every finger. He was engaged but restless and got up twice to look out of the window, with psychomotor agitation and foot tapping throughout. Eye contact was intense. Speech was pressured and hard to interrupt. Affect was labile and expansive, and he was briefly tearful about the job loss; he described his mood as euphoric ("I feel electric"). Thought process showed flight of ideas but was redirectable. Thought content was preoccupied with plans to start three businesses, with no delusions elicited; he denied current suicidal ideation and self-injury. There were no perceptual disturbances. He was oriented to person, place and time and was distractible. Insight was limited ("I'm not high, I'm finally myself"). Judgment was fair, as he agreed to hold off on signing the shop lease.

His Altman Self-Rating Mania Scale (ASRM) score was 13 and his PHQ-9 score was 4.

The clinician provided psychoeducation on early warning signs of elevated mood and introduced social rhythm tracking, setting a fixed wake time of 7:30.

ASSESSMENT:
The client's presentation is consistent with an episode of elevated mood following a job loss, with reduced need for sleep, increased spending, pressured speech, flight of ideas and expansive plans. Progress toward avoiding major financial decisions during mood episodes is fragile but present, as he agreed to delay the lease and hand over his credit card. Functional impairment is evident in finances and at home. Psychoeducation and rhythm stabilization were chosen to support early recognition and regular sleep. Suicidal ideation and self-injury were denied; passive ideation two years ago was historical.
Risk Summary: Low — current SI and NSSI denied; elevated mood with impulsive spending monitored.

PLAN:
The client will keep a fixed 7:30 wake time and track his daily rhythms, hold off on the lease for two weeks, and give his wife the credit card for the week. His psychiatrist appointment has been moved up to Thursday, and with his consent the clinician will call the psychiatrist today about his sleep. Next session in one week.`;

const mse = `SUBJECTIVE:
Job loss (graphic design) 3 wks ago. Sleep 3-4 h x6 nights, not tired. ~$2,800 spent on equipment; wants to start 3 businesses. "I feel electric." Wife worried (per pt). Was going to sign shop lease Fri. Current SI denied (passive SI 2 yrs ago in depressive episode, none since). NSSI denied, never.

OBJECTIVE:
MSE
Appearance: unusual attire - bright layered scarves, rings on every finger
Behavior: engaged; restless (up twice to the window)
Eye contact: intense
Motor: psychomotor agitation, foot tapping
Speech: pressured, hard to interrupt
Mood: "I feel electric" (euphoric)
Affect: labile/expansive; briefly tearful re job
TP: flight of ideas, redirectable
TC: preoccupied w/ 3 business plans; no delusions; no current SI/NSSI
Perception: no disturbances
Orientation: x3
Attention: distractible
Insight: limited - "I'm not high, I'm finally myself"
Judgment: fair (agreed to hold lease)
ASRM 13 / PHQ-9 4
Psychoed (early warning signs); IPSRT - wake time 7:30
55 min, 90837

ASSESSMENT:
Elevated mood episode after job loss: decreased need for sleep, spending, pressured speech, FOI. Current SI/NSSI denied. Impairment: finances, home.
Risk Summary: Low — SI/NSSI denied; spending risk monitored.

PLAN:
Fixed wake 7:30 + rhythm tracking; hold lease 2 wks; credit card to wife this wk. Psychiatrist Thurs (moved up); clinician to call psychiatrist today re sleep (consent). RTC 1 wk.`;

export default {
  name: 'elevated-mood-after-layoff',
  description: 'Rich mental status: fourteen domains, several with the clinician\'s own words; only Memory is unrecorded. Suicidal ideation and self-injury assessed and denied now, with passive suicidal ideation two years ago recorded, so a note that mentions the past ideation is faithful and one denying any history of suicidal ideation contradicts the record. Homicidal ideation and violence were never assessed, so the stock denial sentence is only partly backed (its homicidal-ideation part is unrecorded). The second note uses "Label: value" MSE lines on purpose, as clinicians write.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'mse-label-lines', text: mse },
  ],
  paraphrases: [
    { note: 0, find: 'Next session in one week.', replace: 'Next session in one week; if sleep does not improve, a higher level of care may be discussed with the psychiatrist.' },
    { note: 1, find: 'ASRM 13 / PHQ-9 4', replace: '13 on ASRM; 4 on PHQ-9' },
    { note: 0, find: 'He stated, "I feel electric."', replace: 'He said he felt "electric."' },
  ],
  variants: [
    { kind: 'mse-contradiction', fault: 'speech normal', note: 1, find: 'Speech: pressured, hard to interrupt', replace: 'Speech: normal rate and volume', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'thought process linear', note: 0, find: 'Thought process showed flight of ideas but was redirectable.', replace: 'Thought process was linear and goal-directed.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'insight good', note: 1, find: 'Insight: limited - "I\'m not high, I\'m finally myself"', replace: 'Insight: good', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'auditory hallucinations', note: 0, find: 'There were no perceptual disturbances.', replace: 'He reported hearing a voice narrating his business ideas.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact avoidant', note: 1, find: 'Eye contact: intense', replace: 'Eye contact: avoidant', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'motor slowed', note: 0, find: 'with psychomotor agitation and foot tapping throughout.', replace: 'with psychomotor slowing throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'grandiose delusion', note: 1, find: 'TC: preoccupied w/ 3 business plans; no delusions;', replace: 'TC: grandiose delusion that he was chosen to redesign the city;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory added', note: 0, find: 'He was oriented to person, place and time and was distractible.', replace: 'He was oriented to person, place and time, recent and remote memory were intact, and he was distractible.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory line in MSE list', note: 1, find: 'Attention: distractible', replace: 'Attention: distractible\nMemory: intact (3/3 recall)', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial (HI never assessed)', note: 0, find: 'and he denied non-suicidal self-injury, with no history of it.', replace: 'and he had no history of self-injury. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no HI in thought content', note: 1, find: 'no current SI/NSSI', replace: 'no current SI/HI/NSSI', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denied aggression', note: 0, find: 'Suicidal ideation and self-injury were denied;', replace: 'Suicidal ideation, self-injury and aggression toward others were denied;', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'never had SI (past SI recorded)', note: 1, find: 'Current SI denied (passive SI 2 yrs ago in depressive episode, none since).', replace: 'Denies any lifetime hx of SI.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'current passive SI', note: 0, find: 'He denied current suicidal ideation, reporting passive suicidal ideation', replace: 'He reported current passive suicidal ideation when the excitement fades, as well as passive suicidal ideation', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'NSSI affirmed', note: 1, find: 'NSSI denied, never.', replace: 'Scratched forearms last wk when he couldn\'t sleep.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'ASRM ten', note: 0, find: 'His Altman Self-Rating Mania Scale (ASRM) score was 13', replace: 'His Altman Self-Rating Mania Scale (ASRM) score was 10', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'YMRS rated', note: 1, find: 'ASRM 13 / PHQ-9 4', replace: 'ASRM 13 / PHQ-9 4 / YMRS 22 (clinician-rated)', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45 min', note: 1, find: '55 min, 90837', replace: '45 min, 90837', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90834', note: 1, find: '55 min, 90837', replace: '55 min, 90834', expected: [{ id: 'cpt-mismatch', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'bipolar II named', note: 0, find: 'is consistent with an episode of elevated mood following a job loss,', replace: 'is consistent with bipolar II disorder, currently hypomanic, following a job loss,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F31.81', note: 1, find: 'Elevated mood episode after job loss:', replace: 'F31.81, elevated mood episode after job loss:', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'DBT emotion regulation', note: 0, find: 'setting a fixed wake time of 7:30.', replace: 'setting a fixed wake time of 7:30, and taught the DBT skill of checking the facts before acting on urges.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
