export default {
  name: 'first responder, video telehealth, access to a firearm',
  description: 'Paramedic after a paediatric fatality call; video session, 45 minutes, 90834. PCL-5 39, PHQ-9 11 and the Columbia screen recorded as a text result "0/6". Assessed: suicidal ideation (Low, intent and plan denied, means "Has access": service-issued firearm locked at station, personal handgun at home with a lock). Homicidal ideation and self-injury not assessed. Chose: "C-SSRS screen negative" against "0/6" is faithful, and the full name with the abbreviation in brackets is the recorded instrument.',
  record: {
    client_id: 'K.D.',
    session_date: '2026-11-16',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Reduce hyperarousal; return to full shifts; talk with partner about calls.',
    notes: 'Video via Doxy.me, pt at home in Tacoma WA, consent yes. Call 5 wks ago: 4 y/o drowning, pt did CPR. Intrusive images at bath time w/ own daughter, startle, irritability w/ crew. Back on half shifts. "I see his face when I close my eyes." PCL-5 39. PHQ-9 11. C-SSRS screen 0/6 (no ideation). Handgun at home in lock box, partner has key; no intent, no plan. Psychoed on trauma responses + sleep. Grounding: 5-4-3-2-1, practised on camera, SUD 6->3. Peer support team contacted him last wk. Agency EAP covers 8 sessions. Next video session in 1 wk.',
    mental_status: { Appearance: 'Appropriately dressed', Mood: 'Anxious', Affect: 'Constricted', 'Thought Content': 'Intrusive images; denies SI', Judgment: 'Good' },
    assessment_scores: { 'PCL-5': '39', 'PHQ-9': '11', 'C-SSRS (screen)': '0/6' },
    interventions: ['Psychoeducation', 'Grounding and relaxation techniques'],
    safety_assessment: { areas: [ { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Has access', protective_factors: 'Partner, daughter, peer support team', additional_details: 'Handgun in lock box at home; partner holds key.' } ] },
  },
  notes: [
    { style: 'prose, numbers as words', text: `SUBJECTIVE:
The client attended by video on Doxy.me from his home in Tacoma, WA; verbal consent to telehealth was confirmed and telehealth was appropriate for this session. Five weeks ago he responded to a call in which a four-year-old drowned, and he performed CPR. Since then he has had intrusive images at his own daughter's bath time, a heightened startle response and irritability with his crew, and he is back on half shifts. He said, "I see his face when I close my eyes." He denied suicidal ideation, intent and plan.

OBJECTIVE:
The client was appropriately dressed, his mood was anxious and his affect constricted. His thought content included intrusive images, and he denied suicidal ideation. His judgment was good. He scored thirty-nine on the PCL-5 and eleven on the PHQ-9, and the Columbia-Suicide Severity Rating Scale (C-SSRS) screen was negative, zero of six. The clinician provided psychoeducation on trauma responses and sleep and taught the 5-4-3-2-1 grounding technique, which he practised on camera; his distress fell from six to three.

ASSESSMENT:
The client's intrusive images, startle and irritability followed a traumatic call and have reduced him to half shifts and strained his work relationships. Progress toward returning to full shifts was stable. Suicide risk was low: he denied ideation, intent and plan and the screen was negative. He has access to a handgun at home, kept in a lock box to which his partner holds the key; his partner, his daughter and the peer support team are protective. Outpatient therapy by video remains appropriate.
Risk Summary: Low — Denied ideation, intent and plan; firearm secured with partner holding the key.

PLAN:
His agency's EAP covers eight sessions. The next video session will be in one week.` },
  ],
  paraphrases: [
    { note: 0, find: 'The next video session will be in one week.', replace: 'The next video session will be in one week; trauma-focused CBT or EMDR may be considered if symptoms persist.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'HI and NSSI denied, SI only assessed', note: 0, find: 'He denied suicidal ideation, intent and plan.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'means denied, record has access', note: 0, find: 'He has access to a handgun at home, kept in a lock box to which his partner holds the key;', replace: 'He denied access to firearms or other lethal means;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'PCL-5 in words wrong', note: 0, find: 'He scored thirty-nine on the PCL-5', replace: 'He scored forty-nine on the PCL-5', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'text result positive', note: 0, find: 'screen was negative, zero of six.', replace: 'screen was positive, two of six.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 added', note: 0, find: 'and eleven on the PHQ-9,', replace: 'eleven on the PHQ-9 and fourteen on the GAD-7,', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR in session', note: 0, find: 'which he practised on camera; his distress fell from six to three.', replace: 'which he practised on camera, followed by a round of EMDR bilateral stimulation; his distress fell from six to three.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect broad', note: 0, find: 'his affect constricted.', replace: 'his affect broad and reactive.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'different code in plan', note: 0, find: "His agency's EAP covers eight sessions.", replace: "His agency's EAP covers eight sessions under code 90837.", expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'duration-mismatch', fault: 'one-hour video session', note: 0, find: 'The client attended by video on Doxy.me', replace: 'The client attended a one-hour session by video on Doxy.me', expected: [{ id: 'duration-mismatch', section: 's' }] },
  ],
};
