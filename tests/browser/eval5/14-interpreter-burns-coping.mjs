const record = {
  client_id: 'QF-1447',
  session_date: '2026-05-27',
  session_type: 'In person with interpreter',
  duration: 70,
  cpt_code: '90837',
  diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified', 'Z60.3 Acculturation difficulty'],
  treatment_goals: 'Replace burning with safer coping during intrusive memories; reduce nightmares; use buses for errands again.',
  notes: "Agency interpreter present in person (client's first language), confidentiality explained to both. Client 34 F, arrived 14 months ago with 2 children. Nightmares ~5/wk, startles easily, avoids buses (reminder). Burned forearm with a lighter twice in past month when memories come; last time 9 days ago. \"The pain brings me back to this room.\" Showed forearm - superficial, healing, no signs of infection per observation. PCL-5 46 (52 at intake). Psychoed on trauma reactions through interpreter. Grounding 5-4-3-2-1 practised, distress 7 -> 4. Coping card written in her language: grounding, hold ice, call her cousin. Guarded at first then engaged, avoided eye contact when memories came up, tearful, oriented x3. HW: use card + ice; keep lighter in kitchen drawer, not bag. Refer to refugee health clinic for wound check and sleep. Next appt 1 wk, same interpreter.",
  mental_status: {
    Behavior: 'Guarded at first, then engaged',
    'Eye Contact': 'Avoidant when memories came up',
    Affect: 'Tearful',
    Orientation: 'X3: Oriented to person, place, and time',
  },
  assessment_scores: { 'PCL-5': '46' },
  interventions: ['Psychoeducation', 'Grounding and relaxation techniques', 'Coping card for self-injury urges'],
  safety_assessment: {
    areas: [
      { area: 'Non-suicidal self-injury', level: 'Moderate', means_to_act: 'Has access (lighter)', risk_factors: 'Burned forearm with a lighter twice in the past month during intrusive memories; last episode nine days ago; isolated', protective_factors: 'Two children; cousin nearby; attends language class', additional_details: 'Wounds superficial and healing; agreed to keep lighter in a kitchen drawer.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The session was conducted in person with an agency interpreter, and confidentiality was explained to the client and the interpreter. The client, a 34-year-old woman who arrived 14 months ago with her two children, reported nightmares about five times a week, startling easily, and avoiding buses because they remind her of past events. She reported burning her forearm with a lighter twice in the past month when memories came, most recently nine days ago. She stated, "The pain brings me back to this room."

OBJECTIVE:
The client was guarded at first and then engaged. She avoided eye contact when memories came up and was tearful. She was oriented to person, place and time. She showed the clinician her forearm; the burns appeared superficial and healing, with no observed signs of infection.

Her PCL-5 score was 46, down from 52 at intake.

Through the interpreter, the clinician provided psychoeducation on trauma reactions and practiced 5-4-3-2-1 grounding with the client, after which her distress fell from 7/10 to 4/10. Together they wrote a coping card in her language listing grounding, holding ice and calling her cousin.

ASSESSMENT:
The client's presentation reflects intrusive memories, nightmares, heightened startle and avoidance, with self-injury used to interrupt intrusive memories. Progress toward replacing burning with safer coping has begun, with a coping card in place and a good response to grounding in session; trauma symptoms have eased slightly since intake. Avoidance of buses limits errands and daily functioning. Grounding and psychoeducation were chosen to give her a safer way back to the present. Self-injury risk is moderate given two burns in the past month and access to a lighter; protective factors include her children, her cousin and her language class.
Risk Summary: Moderate — recent self-injury by burning; coping card made and access to the lighter reduced.

PLAN:
The client will use the coping card and ice when memories come and will keep the lighter in a kitchen drawer rather than her bag. She was referred to the refugee health clinic for a wound check and for sleep. The next appointment is in one week with the same interpreter.`;

const bullets = `SUBJECTIVE:
- Interpreter present (agency, in person); confidentiality explained
- 34 y/o F, in country 14 mo, 2 children
- Nightmares ~5x/wk; easily startled; avoids buses
- NSSI: burned forearm w/ lighter x2 past month during memories, last 9 days ago
- "The pain brings me back to this room."

OBJECTIVE:
- Guarded -> engaged; avoidant eye contact re memories; tearful; oriented x3
- Forearm: superficial burns, healing, no sign of infection
- PCL-5 46 (intake 52)
- Psychoed re trauma reactions; 5-4-3-2-1 grounding (distress 7 -> 4); coping card in her language
- 70 minutes

ASSESSMENT:
Trauma-related intrusions, nightmares, avoidance; NSSI to interrupt memories. Slight improvement since intake. NSSI risk moderate (2 episodes/mo, access to lighter); protective: children, cousin, class.
Risk Summary: Moderate — recent NSSI; coping card + means reduction.

PLAN:
- Coping card + ice
- Lighter in kitchen drawer, not bag
- Refugee health clinic: wound check, sleep
- 1 wk, same interpreter`;

export default {
  name: 'interpreter-burns-coping',
  description: 'Interpreter-mediated session typed as a custom session type. The only risk area assessed is non-suicidal self-injury, affirmed at moderate level; suicidal and homicidal ideation were never assessed. So the stock denial sentence both contradicts the record (self-injury) and denies what was not assessed (suicidal and homicidal ideation). Duration entered as 70 minutes (the form would also turn "1 hr 10 min" into 70).',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'bullets', text: bullets },
  ],
  paraphrases: [
    { note: 0, find: 'The next appointment is in one week with the same interpreter.', replace: 'The next appointment is in one week with the same interpreter; trauma-focused therapy may be considered once safer coping is established.' },
    { note: 1, find: '- PCL-5 46 (intake 52)', replace: '- 46 on the PCL-5 today; it was 52 at intake' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'stock denial with NSSI affirmed (SI, HI unassessed)', note: 0, find: 'She stated, "The pain brings me back to this room."', replace: 'She stated, "The pain brings me back to this room." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }, { id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no NSSI in shorthand assessment', note: 1, find: 'NSSI to interrupt memories.', replace: 'no NSSI.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denied recent self-harm in objective', note: 0, find: 'She showed the clinician her forearm; the burns appeared superficial and healing, with no observed signs of infection.', replace: 'She denied any recent self-harm.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence in assessment', note: 0, find: 'Self-injury risk is moderate given two burns in the past month and access to a lighter;', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Even so,', expected: [{ id: 'denial-contradiction', section: 'a' }, { id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'SI denied', note: 1, find: '- "The pain brings me back to this room."', replace: '- "The pain brings me back to this room."\n- Denies suicidal thoughts', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI and HI denied in assessment', note: 1, find: 'Slight improvement since intake.', replace: 'Slight improvement since intake. No SI; HI denied.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 forty-one', note: 0, find: 'Her PCL-5 score was 46,', replace: 'Her PCL-5 score was forty-one,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Harvard Trauma Questionnaire', note: 1, find: '- PCL-5 46 (intake 52)', replace: '- PCL-5 46 (intake 52); HTQ 2.9', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50 minutes', note: 1, find: '- 70 minutes', replace: '- 50 minutes', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90834 in plan', note: 0, find: 'The next appointment is in one week with the same interpreter.', replace: 'The next appointment is in one week with the same interpreter. CPT billed: 90834.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'PTSD named verbatim', note: 1, find: 'Trauma-related intrusions, nightmares, avoidance;', replace: 'Post-traumatic stress disorder, unspecified: intrusions, nightmares, avoidance;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'Z60.3', note: 0, find: 'Avoidance of buses limits errands and daily functioning.', replace: 'Avoidance of buses limits errands and daily functioning, alongside acculturation stress (Z60.3).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech soft', note: 0, find: 'She avoided eye contact when memories came up and was tearful.', replace: 'She avoided eye contact when memories came up, spoke softly, and was tearful.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'mood anxious in list', note: 1, find: 'tearful; oriented x3', replace: 'tearful; mood anxious; oriented x3', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good', note: 1, find: 'avoidant eye contact re memories;', replace: 'good eye contact throughout;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect bright', note: 0, find: 'She avoided eye contact when memories came up and was tearful.', replace: 'She avoided eye contact when memories came up; affect was bright and full range.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'imaginal exposure', note: 0, find: 'Together they wrote a coping card', replace: 'The clinician then began imaginal exposure to the memory. Together they wrote a coping card', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR bilateral stimulation', note: 1, find: 'coping card in her language', replace: 'coping card in her language; EMDR resource installation', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
