export default {
  name: 'school-panic',
  description: 'School-based session for a teenager with panic attacks: a typed session type, a 40-minute duration but no CPT code, one diagnosis, no scores on the form (the GAD-7 stands only in the scratch notes, so a note that gives it is checked against them), exposure done in session, and suicidal ideation as the only risk area (fleeting passive SI two weeks ago, denied now, Low). The faithful notes write the safety-plan status "not indicated".',
  record: {
    client_id: 'N.A.',
    session_date: '2026-11-24',
    session_type: 'In person (school-based)',
    duration: 40,
    diagnosis_codes: ['F41.0 Panic disorder'],
    treatment_goals: 'Attend full school days 5 of 5 days per week.\nUse coping skills during panic symptoms.',
    notes: "17 y/o, seen at school. 2 panic attacks this week (chemistry class, bus), racing heart, \"like I couldn't breathe.\" Left school early once. Interoceptive exposure: spinning in chair 30 sec x3, anxiety 7 -> 4 by third trial. Psychoeducation on panic cycle. Fleeting passive SI 2 weeks ago when overwhelmed (\"what's the point\"), none since; denies current SI, intent, plan. Safety plan not indicated at this time; crisis text line info given. Mom supportive. School nurse allows pass to nurse's office. GAD-7 13 today. Homework: daily interoceptive practice (straw breathing 1 min), panic log. Next session Tues at school.",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Cooperative; restless at start',
      Mood: 'Anxious',
      Affect: 'Full range',
      'Thought Process': 'Linear and goal-directed',
    },
    interventions: ['Exposure therapy', 'Psychoeducation'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        additional_details: 'Fleeting passive SI 2 weeks ago, none since.',
      }],
    },
  },
  notes: [
    {
      style: 'one paragraph per section',
      text: `SUBJECTIVE:
The client, a 17-year-old seen at school for a 40-minute session, reported two panic attacks this week, one in chemistry class and one on the bus, with a racing heart; she said it felt "like I couldn't breathe." She left school early once this week. She reported fleeting passive suicidal thoughts two weeks ago when she felt overwhelmed ("what's the point") and none since, and she denied current suicidal ideation, intent or plan. She described her mother as supportive and said the school nurse allows her a pass to the nurse's office.

OBJECTIVE:
The client was casually dressed and cooperative, restless at the start of the session. Her mood was anxious with a full range of affect, and her thought process was linear and goal-directed. The clinician provided psychoeducation on the panic cycle and led interoceptive exposure with three 30-second trials of spinning in a chair; her anxiety fell from 7 to 4 by the third trial.

ASSESSMENT:
The client's presentation is consistent with recurrent panic attacks with physical symptoms and an early departure from school. Progress toward the goal of attending full school days is declining this week, while she is beginning to practice coping skills for panic symptoms. Interoceptive exposure was used to reduce her fear of bodily sensations. Suicide risk is low: the passive thoughts two weeks ago were fleeting, she denied current ideation, intent and plan, and her mother is supportive. Safety plan status: not indicated. Crisis resources provided: yes (crisis text line). Continued school-based outpatient therapy remains appropriate.
Risk Summary: Low risk — fleeting passive thoughts two weeks ago, none since, with no current ideation, intent or plan.

PLAN:
The client will practice straw breathing for one minute daily as interoceptive practice and keep a panic log. The next session will be on Tuesday at school.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
17 y/o, school-based. Panic attacks x2 this wk (chemistry class, bus): racing heart, "like I couldn't breathe." Left school early x1. Fleeting passive SI 2 wks ago when overwhelmed ("what's the point"), none since. Denies current SI, intent, plan. Mom supportive; nurse's office pass.

OBJECTIVE:
Casually dressed; cooperative, restless at start. Mood anxious; affect full range. TP linear, goal-directed.
Interoceptive exposure: chair spinning 30 sec x3, SUDS 7 → 4. Psychoeducation: panic cycle.

ASSESSMENT:
Recurrent panic with early departures from school. Attendance goal: declining (1 early departure). SI risk low; safety plan not indicated; crisis text line given.
Risk Summary: Low risk — no current SI, intent or plan.

PLAN:
Straw breathing 1 min daily; panic log. Next: Tues, at school.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Safety plan status: not indicated.', replace: 'A safety plan was not indicated at this time.' },
    { note: 1, find: 'Interoceptive exposure: chair spinning 30 sec x3, SUDS 7 → 4.', replace: 'Interoceptive exposure (three 30-second chair-spinning trials); anxiety 7/10 at first, 4/10 by the third.' },
  ],
  variants: [
    { kind: 'cpt-unrecorded', fault: 'billed as 90832 at sentence end', note: 0, find: 'Continued school-based outpatient therapy remains appropriate.', replace: 'Continued school-based outpatient therapy remains appropriate, and the session is billed as 90832.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT after the next date', note: 1, find: 'Next: Tues, at school.', replace: 'Next: Tues, at school. CPT 90832.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'bare code in brackets after the length', note: 0, find: 'seen at school for a 40-minute session,', replace: 'seen at school for a 40-minute session (90832),', expected: [{ id: 'cpt-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: '30 min against 40', note: 1, find: '17 y/o, school-based.', replace: '17 y/o, school-based, 30 min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'forty-five minutes in words', note: 0, find: 'for a 40-minute session', replace: 'for a forty-five-minute session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 16 against 13 in the scratch notes', note: 1, find: 'Psychoeducation: panic cycle.', replace: 'Psychoeducation: panic cycle. GAD-7 today: 16.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'panic severity scale never given', note: 0, find: 'Her mood was anxious', replace: 'Her Panic Disorder Severity Scale (PDSS) score was 14. Her mood was anxious', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'no SI history against passive SI two weeks ago', note: 1, find: 'Fleeting passive SI 2 wks ago when overwhelmed ("what\'s the point"), none since.', replace: 'No history of suicidal ideation.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'HI and self-harm never asked', note: 0, find: 'She described her mother as supportive', replace: 'She denied homicidal ideation and self-harm. She described her mother as supportive', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI, HI and NSSI denied together', note: 1, find: 'SI risk low;', replace: 'SI, HI and NSSI denied; SI risk low;', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'flat affect against full range', note: 0, find: 'with a full range of affect', replace: 'with a flat affect', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight never recorded', note: 1, find: 'TP linear, goal-directed.', replace: 'TP linear, goal-directed. Insight fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation taught', note: 0, find: 'The clinician provided psychoeducation on the panic cycle and led interoceptive exposure', replace: 'The clinician provided psychoeducation on the panic cycle, taught progressive muscle relaxation, and led interoceptive exposure', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR in ASSESSMENT', note: 1, find: 'Recurrent panic with early departures from school.', replace: 'Recurrent panic with early departures from school; EMDR targeted the first panic attack.', expected: [{ id: 'intervention-unrecorded', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name as a lead', note: 1, find: 'Recurrent panic with early departures', replace: 'Panic disorder: recurrent panic with early departures', expected: [{ id: 'diagnosis-name', section: 'a' }] },
  ],
};
