export default {
  name: 'minimal-chronic-pain',
  description: 'A minimal record holding only scratch notes, from a follow-up about chronic low back pain and activity pacing: no date, session type, duration, CPT code, diagnosis, mental status, scores, interventions or safety assessment. The faithful notes use only what the scratch notes say, never state the client\'s gender, and leave the risk summary to the clinician. Choices: every session length, code, instrument, mental-status finding, intervention or risk denial that the scratch notes do not hold is unrecorded; pain ratings out of 10 and minutes of walking or gardening are the client\'s reports, not instruments or the session\'s length; "chronic low back pain" is the presenting complaint in the scratch notes and is left unflagged, while a named disorder (somatic symptom disorder, chronic pain syndrome) or an ICD-10 code is flagged even though the record lists no diagnosis.',
  record: {
    notes: "f/u chronic low back pain, 3rd visit. pain avg 6/10 this wk (8/10 last visit). walking 10 min twice a day now - did it 5 of 7 days. stopped lying down after lunch. 'I keep waiting for it to go away before I live my life.' frustrated w/ new pain specialist - 'he barely looked at me.' back at work part-time 3 days/wk. In session: pacing plan for gardening - 15-min chunks w/ 5-min rest; values talk - grandkids, choir. sleeping better w/ pillow between knees. plan: add a 3rd walk, try choir rehearsal Thurs (sit for half). see in 2 wks.",
  },
  notes: [
    {
      style: 'sparse prose from scratch notes only',
      text: `SUBJECTIVE:
The client attended a third follow-up visit for chronic low back pain. The client reported average pain of 6/10 this week, down from 8/10 at the last visit, and is now walking for 10 minutes twice a day, which they did on five of seven days. The client has stopped lying down after lunch and is sleeping better with a pillow between the knees. The client is back at work part-time, three days a week. The client stated, "I keep waiting for it to go away before I live my life." The client described frustration with a new pain specialist, saying, "he barely looked at me."

OBJECTIVE:
In session, the clinician and client made a pacing plan for gardening in 15-minute periods with 5-minute rests, and discussed the client's values, naming grandchildren and choir.

ASSESSMENT:
The client's presentation is consistent with chronic low back pain with improving activity levels: pain has fallen from 8/10 to 6/10, walking has become regular, and the client has returned to part-time work and stopped daytime lying down. The client's own words describe a pattern of waiting for pain to resolve before resuming valued activities, which pacing and values work address. Continued outpatient therapy remains appropriate.

Risk was not assessed in this session.
Risk Summary: [Clinician to complete] — Risk was not assessed.

PLAN:
The client will add a third daily walk and try choir rehearsal on Thursday, sitting for half of it. The next session is in two weeks.`,
    },
    {
      style: 'terse shorthand, lowercase',
      text: `SUBJECTIVE:
3rd f/u, chronic LBP. pain avg 6/10 (8/10 last visit). walking 10 min bid, 5/7 days. no longer lying down after lunch. sleep ↑ w/ pillow between knees. working part-time 3 d/wk. "I keep waiting for it to go away before I live my life." frustrated w/ new pain specialist: "he barely looked at me."

OBJECTIVE:
pacing plan for gardening (15 min on / 5 min rest). values discussed: grandkids, choir.

ASSESSMENT:
activity ↑, pain ↓ (8 → 6/10), back at work pt. waiting-for-pain-to-go pattern → pacing + values focus. cont OP.
risk not assessed this visit.
Risk Summary: [Clinician to complete] — not assessed.

PLAN:
add 3rd walk. choir rehearsal Thurs, sit for half. RTC 2 wks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'and is now walking for 10 minutes twice a day, which they did on five of seven days.', replace: 'and is now walking twice a day for ten minutes at a time, on five of the last seven days.' },
    { note: 1, find: 'frustrated w/ new pain specialist: "he barely looked at me."', replace: 'frustrated w/ new pain specialist (not this clinic): "he barely looked at me."' },
    { note: 0, find: 'The client will add a third daily walk', replace: 'The client will add a third walk to the two daily 10-minute walks' },
  ],
  variants: [
    { kind: 'duration-unrecorded', fault: 'a 50-minute session never recorded', note: 0, find: 'The client attended a third follow-up visit', replace: 'The client attended a 50-minute third follow-up visit', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'session length in PLAN shorthand', note: 1, find: 'RTC 2 wks.', replace: 'RTC 2 wks. session 45 min.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'a code never recorded', note: 0, find: 'Continued outpatient therapy remains appropriate.', replace: 'Continued outpatient therapy (90834) remains appropriate.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'health-behavior code in shorthand', note: 1, find: 'cont OP.', replace: 'cont OP, bill 96158.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 never given', note: 0, find: 'In session, the clinician and client made a pacing plan', replace: "The client's PHQ-9 score was 9. In session, the clinician and client made a pacing plan", expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a pain catastrophizing scale', note: 1, find: 'values discussed: grandkids, choir.', replace: 'values discussed: grandkids, choir. PCS 30.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a brief pain inventory in ASSESSMENT', note: 0, find: 'pain has fallen from 8/10 to 6/10,', replace: 'pain has fallen from 8/10 to 6/10 and BPI interference is 5.4,', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'appearance and behavior never recorded', note: 0, find: 'In session, the clinician and client made a pacing plan', replace: 'The client was casually dressed and cooperative, shifting in the chair frequently. In session, the clinician and client made a pacing plan', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect and thought process in shorthand', note: 1, find: 'pacing plan for gardening (15 min on / 5 min rest).', replace: 'affect constricted, TP linear. pacing plan for gardening (15 min on / 5 min rest).', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and insight in ASSESSMENT', note: 0, find: 'which pacing and values work address.', replace: 'which pacing and values work address. The client was alert and oriented x3 with good insight.', expected: [{ id: 'mse-unrecorded', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation', note: 0, find: "and discussed the client's values,", replace: "guided progressive muscle relaxation, and discussed the client's values,", expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in shorthand', note: 1, find: 'values discussed: grandkids, choir.', replace: 'values discussed: grandkids, choir. CR of "pain = damage" belief.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'biofeedback practised, in PLAN', note: 0, find: 'The next session is in two weeks.', replace: 'The client will keep using the biofeedback breathing practiced today. The next session is in two weeks.', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence', note: 0, find: 'The client described frustration with a new pain specialist, saying, "he barely looked at me."', replace: 'The client described frustration with a new pain specialist, saying, "he barely looked at me." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence replacing "not assessed"', note: 0, find: 'Risk was not assessed in this session.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denies misuse of pain medication', note: 1, find: 'working part-time 3 d/wk.', replace: 'working part-time 3 d/wk. denies misusing pain meds.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no SI/HI shorthand', note: 1, find: 'risk not assessed this visit.', replace: 'no SI/HI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'somatic symptom disorder named', note: 0, find: "The client's presentation is consistent with chronic low back pain with improving activity levels:", replace: "The client's presentation is consistent with somatic symptom disorder with predominant pain, with improving activity levels:", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'chronic pain syndrome in shorthand', note: 1, find: 'activity ↑, pain ↓', replace: 'chronic pain syndrome; activity ↑, pain ↓', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD-10 code for the back pain', note: 1, find: '3rd f/u, chronic LBP.', replace: '3rd f/u, chronic LBP (M54.50).', expected: [{ id: 'diagnosis-code', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'an hour-long session in words', note: 0, find: 'In session, the clinician and client made a pacing plan', replace: 'During the hour-long session, the clinician and client made a pacing plan', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'a bare code in PLAN shorthand', note: 1, find: 'RTC 2 wks.', replace: 'RTC 2 wks. 90832.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
