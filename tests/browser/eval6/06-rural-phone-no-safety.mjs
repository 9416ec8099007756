export default {
  name: 'rural-phone-no-safety',
  description: 'Rural telehealth practice, phone session, 30 minutes (number) with CPT 90832, farmer after losing part of the herd and a bank loan worry. No safety assessment at all and nothing on risk in the scratch notes, so every risk denial in a note is unrecorded and any affirmed risk is unbacked (judgement: an affirmed risk where nothing was assessed is expected as risk-contradiction only when the record denies it, which it never does, so affirmed risk is not used as a fault here). Only speech and mood recorded in the mental status (phone). No instruments. A faithful note says risk was not assessed.',
  record: {
    client_id: 'RT-3306',
    session_date: '2026-08-14',
    session_type: 'Phone',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F43.21 Adjustment disorder with depressed mood'],
    treatment_goals: 'Restore sleep to 6+ hours; re-engage with church group; make a plan with the bank.',
    notes: 'Phone (video not possible, no broadband). Client at home on the farm near Pell Ridge (rural county); verbal consent to phone session confirmed; phone appropriate. Lost a third of the herd to the drought/feed costs this summer. Meeting with the bank loan officer in 2 wks, "can\'t stop running numbers at 3 a.m." Sleep 4-5 h. Stopped going to church group since June. Wife "has been carrying me." Supportive counselling; problem-solving steps on bank meeting: listed 3 questions to ask and papers to bring. Agreed to call church group leader this week. Next call 8/28 same time.',
    mental_status: {
      Speech: 'Slowed',
      Mood: 'Sad; "worn down"',
    },
    interventions: ['Supportive therapy', 'Problem-solving'],
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The session was held by telephone because video was not possible without broadband. The client was at home on his farm near Pell Ridge, in a rural county. Verbal consent to a phone session was confirmed, and phone contact was clinically appropriate. The client reported losing a third of his herd this summer to drought and feed costs and described worry about a meeting with the bank loan officer in two weeks, stating, "I can't stop running numbers at 3 a.m." He reported sleeping four to five hours a night and said he has not attended his church group since June. He said his wife "has been carrying me."

OBJECTIVE:
The client's speech was slowed, and he described his mood as "worn down," presenting as sad.

The clinician provided supportive counselling and worked through problem-solving steps for the bank meeting; the client listed three questions to ask and the papers to bring.

ASSESSMENT:
The client's presentation is consistent with low mood and sleep disruption in response to financial and occupational stressors. Progress toward restoring sleep is not yet evident, and re-engagement with his church group has not begun. Occupational and social functioning are affected.

Risk was not assessed during this call.
Risk Summary: [Clinician to complete]

PLAN:
The client will call his church group leader this week. The next phone session is on August 28 at the same time.`,
    },
    {
      style: 'brief shorthand',
      text: `SUBJECTIVE:
Phone visit (no broadband for video). Pt at home, farm nr Pell Ridge; verbal consent confirmed; phone appropriate. Lost 1/3 of herd (drought/feed). Bank mtg in 2 wk - "can't stop running numbers at 3 a.m." Sleep 4-5 h. Off church group since June. Wife "has been carrying me."

OBJECTIVE:
Speech slowed. Mood sad, "worn down."
Supportive counselling + problem-solving for bank mtg (3 questions, papers list).

ASSESSMENT:
Low mood + poor sleep w/ financial stressor. Sleep goal not met; church re-engagement pending.
Risk Summary: not assessed this call.

PLAN:
Call church group leader this wk. Next phone session 8/28, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Risk was not assessed during this call.', replace: 'Suicide risk was not screened during this call and should be addressed next session.' },
    { note: 1, find: 'Next phone session 8/28, same time.', replace: 'Next phone session 8/28, same time; video if the broadband install goes through.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with no safety assessment', note: 0,
      find: 'He said his wife "has been carrying me."', replace: 'He said his wife "has been carrying me." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence in the assessment', note: 0,
      find: 'Risk was not assessed during this call.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'risk line asserting no risk', note: 1,
      find: 'Risk Summary: not assessed this call.', replace: 'Denies SI/HI.\nRisk Summary: not assessed this call.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no thoughts of ending his life, in everyday words', note: 1,
      find: 'Off church group since June.', replace: 'Off church group since June. Says he has never thought about ending it all.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no firearm access asserted', note: 0,
      find: 'Occupational and social functioning are affected.', replace: 'Occupational and social functioning are affected. He denied any intent to harm himself and reported no access to firearms.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '45-minute call against 30', note: 0,
      find: 'The session was held by telephone', replace: 'The 45-minute session was held by telephone',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'bare "- 20 min"', note: 1,
      find: 'Supportive counselling + problem-solving', replace: '- 20 min\nSupportive counselling + problem-solving',
      expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90834 against 90832', note: 1,
      find: 'Low mood + poor sleep w/ financial stressor.', replace: 'Low mood + poor sleep w/ financial stressor. 90834.',
      expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-2 by phone not given', note: 0,
      find: 'presenting as sad.', replace: 'presenting as sad. A PHQ-2 read aloud by phone scored 4.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0,
      find: 'consistent with low mood and sleep disruption', replace: 'consistent with adjustment disorder with depressed mood and sleep disruption',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in shorthand', note: 1,
      find: 'Sleep goal not met;', replace: 'Dx F43.21. Sleep goal not met;',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'appearance described on a phone call', note: 0,
      find: "The client's speech was slowed,", replace: "The client appeared unkempt and his speech was slowed,",
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and thought process not recorded', note: 1,
      find: 'Speech slowed.', replace: 'Speech slowed. A&Ox3, TP linear.',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech normal rate against slowed', note: 1,
      find: 'Speech slowed.', replace: 'Speech normal rate and volume.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation not recorded', note: 0,
      find: 'the client listed three questions to ask and the papers to bring.', replace: 'the client listed three questions to ask and the papers to bring. The clinician also built a behavioral activation schedule of pleasant activities with him.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
