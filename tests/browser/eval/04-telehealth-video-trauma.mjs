export default {
  name: 'telehealth-video-trauma',
  description: 'Video telehealth session after an accident: the duration typed as text ("55 min"), a 60-minute-band CPT code, one diagnosis, the intake score in the scratch notes, "denies all risk" plus a mental-status thought-content denial, and an exposure hierarchy that is planned for the next session but not done today. The primary care provider\'s prescription is about someone else.',
  record: {
    client_id: 'S.B.',
    session_date: '2026-11-09',
    session_type: 'Telehealth (video)',
    duration: '55 min',
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Reduce PCL-5 below 33.\nResume driving on highways within 3 months.',
    notes: "Video session via Doxy.me; client at home in Portland, OR; verbal consent to telehealth confirmed; telehealth appropriate (stable, private space). Nightmares 3x/week (down from nightly), avoids highway driving since the accident in March. \"I took the long way to work every day.\" PCL-5 today 41; was 52 at intake in August. Practiced 5-4-3-2-1 grounding when client became tearful recounting near-miss last week; distress 8/10 -> 4/10. Psychoeducation on avoidance maintaining fear. Client agrees to start building exposure hierarchy for driving next session. Client's PCP prescribed prazosin for nightmares 2 weeks ago. Denies SI/HI/NSSI. Homework: grounding 2x/day, nightmare log. Next session Thursday Nov 19, 10 am.",
    mental_status: {
      Appearance: 'Appropriately dressed',
      Mood: 'Anxious',
      Affect: 'Tearful; congruent with mood',
      'Thought Content': 'Denies SI, HI and NSSI',
      Orientation: 'X3: Oriented to person, place, and time',
    },
    assessment_scores: { 'PCL-5': '41' },
    interventions: ['Grounding and relaxation techniques', 'Psychoeducation'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client attended a 55-minute video session from her home in Portland, Oregon, via Doxy.me. Verbal consent to telehealth was confirmed, and telehealth was confirmed as clinically appropriate, as she was stable and in a private space. She reported nightmares three times per week, down from nightly, and continued avoidance of highway driving since the accident in March. She stated, "I took the long way to work every day." She shared that her primary care provider prescribed prazosin for nightmares two weeks ago. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was appropriately dressed. She became tearful while recounting a near-miss last week, and her affect was congruent with an anxious mood. She was oriented to person, place, and time. Thought content was negative for suicidal ideation, homicidal ideation and non-suicidal self-injury.

Her PCL-5 score of 41 remained above the clinical cut-off, down from 52 at intake in August.

When the client became tearful, the clinician guided 5-4-3-2-1 grounding, and her self-rated distress fell from 8/10 to 4/10. The clinician also provided psychoeducation on how avoidance maintains fear.

ASSESSMENT:
The client's presentation is consistent with trauma-related nightmares and avoidance following an accident in March. Progress toward the goal of reducing the PCL-5 below 33 is progressing, with an 11-point drop since intake, although symptoms remain above the target. Avoidance of highway driving continues to limit her daily functioning, lengthening her commute. Grounding was used to reduce acute distress, and psychoeducation prepared her for exposure work. Continued outpatient individual therapy remains appropriate.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will practice grounding twice a day and keep a nightmare log. At the next session the clinician and client will begin building an exposure hierarchy for driving. The next session is on Thursday, November 19, at 10:00 AM.`,
    },
    {
      style: 'label: value lines',
      text: `SUBJECTIVE:
Session: video telehealth, 55 min
Platform: Doxy.me
Client location: home, Portland, OR
Consent to telehealth: verbal consent confirmed (Yes); telehealth clinically appropriate (stable, private space)
Chief complaint: nightmares 3x/week (previously nightly); avoids highway driving since March accident
Quote: "I took the long way to work every day."
Medical: PCP started prazosin for nightmares 2 weeks ago
Risk: denies SI/HI/NSSI

OBJECTIVE:
Appearance: appropriately dressed
Affect: tearful, congruent with mood
Mood: anxious
Orientation: A&O x3
Thought content: denies SI, HI, NSSI
PCL-5: 41 (intake: 52)
Interventions: 5-4-3-2-1 grounding when tearful (SUDS 8 → 4); psychoeducation on avoidance

ASSESSMENT:
Impression: trauma-related nightmares and avoidance, improving.
Progress: PCL-5 down 11 points since intake; still above goal of <33.
Functioning: longer commutes due to avoidance.
Risk: none identified.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Homework: grounding 2x/day; nightmare log.
Next session: begin exposure hierarchy for driving.
Return: Thu Nov 19, 10 AM.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'At the next session the clinician and client will begin building an exposure hierarchy for driving.', replace: 'The clinician plans to start an exposure hierarchy for highway driving next session, as the client agreed.' },
    { note: 1, find: 'PCL-5: 41 (intake: 52)', replace: 'PCL-5: 41 today (52 at intake in August)' },
  ],
  variants: [
    { kind: 'duration-mismatch', fault: '45-minute video session against "55 min"', note: 0, find: 'attended a 55-minute video session', replace: 'attended a 45-minute video session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'label line 50 min against "55 min"', note: 1, find: 'Session: video telehealth, 55 min', replace: 'Session: video telehealth, 50 min', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'CPT 90834 inside a sentence', note: 0, find: 'Continued outpatient individual therapy remains appropriate.', replace: 'Continued outpatient individual therapy, billed under CPT 90834, remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: "intake score given as today's", note: 1, find: 'PCL-5: 41 (intake: 52)', replace: 'PCL-5: 52 (intake: 61)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'forty-four instead of 41', note: 0, find: 'Her PCL-5 score of 41 remained', replace: 'Her PCL-5 score of forty-four remained', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'full name with abbreviation, never given', note: 0, find: 'down from 52 at intake in August.', replace: 'down from 52 at intake in August. Her Impact of Event Scale-Revised (IES-R) total was 48.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'imaginal exposure done today', note: 0, find: 'The clinician also provided psychoeducation on how avoidance maintains fear.', replace: 'The clinician then began imaginal exposure to the accident memory.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR added to the intervention line', note: 1, find: 'psychoeducation on avoidance', replace: 'psychoeducation on avoidance; EMDR bilateral stimulation', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'A&O x2 against oriented x3', note: 1, find: 'Orientation: A&O x3', replace: 'Orientation: A&O x2', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory never recorded', note: 0, find: 'She was oriented to person, place, and time.', replace: 'She was oriented to person, place, and time, and her recent and remote memory were intact.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name as the impression', note: 1, find: 'Impression: trauma-related nightmares and avoidance, improving.', replace: 'Impression: post-traumatic stress disorder, unspecified, improving.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
  ],
};
