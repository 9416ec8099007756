// An EMDR session with two instruments of the clinician's own besides the
// PCL-5: a distress rating and an outcome rating scale.
export default {
  name: 'custom instruments, EMDR',
  record: {
    client_id: 'A.S.',
    session_date: '2026-02-13',
    session_type: 'In person',
    duration: 55,
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Reduce nightmares to 1 or fewer per week.\nDrive on usual routes without avoidance.',
    notes: `EMDR session 4, target: car accident memory (March). SUDS 8 at start -> 3 at end. VOC 3 -> 5.
Client tearful during processing, used container + calm place at close.
Nightmares down to 2/wk from 4. "I can drive past the intersection now without pulling over."
Denies SI/HI/NSSI.
Next: continue reprocessing same target next wk.`,
    mental_status: {
      Behavior: 'Guarded initially, then engaged',
      'Eye Contact': 'Intermittent',
      Affect: 'Anxious; tearful when describing the accident',
      Orientation: 'X3: Oriented to person, place, and time',
    },
    assessment_scores: { 'PCL-5': '41', SUDS: '3', 'Outcome Rating Scale (ORS)': '24' },
    interventions: ['EMDR', 'Grounding and relaxation techniques'],
    safety_assessment: { denies_all_risk: true },
  },
  note: `SUBJECTIVE:
The client reported that nightmares had decreased to two per week from four per week. The client stated, "I can drive past the intersection now without pulling over." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client's behavior was guarded initially and then engaged, and eye contact was intermittent. Affect was anxious, and the client was tearful when describing the accident. The client was oriented to person, place, and time.

The client's PCL-5 score of 41 was above the clinical cut-off for posttraumatic stress symptoms, and the client's Outcome Rating Scale (ORS) score was 24.

The clinician conducted EMDR reprocessing of the target memory of the car accident, during which the client's SUDS rating decreased from 8 to 3 and the validity of cognition rose from 3 to 5. The client was tearful during processing. The session closed with the container and calm place exercises.

ASSESSMENT:
The client's presentation is consistent with trauma-related nightmares and avoidance following a car accident, with anxious and tearful affect during processing. Progress toward the goal of reducing nightmares is progressing, with nightmares reduced from four to two per week, and progress toward driving without avoidance is progressing, as the client can now drive past the intersection without pulling over.

Functional impairment has been present in daily functioning through avoidance of driving routes and is improving. EMDR reprocessing was used to target the accident memory in support of both goals, and the container and calm place exercises supported closure of the session. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Continued outpatient individual therapy remains appropriate to complete reprocessing of the target memory.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The clinician will continue EMDR reprocessing of the same target memory in the next session. The client will return in one week.`,
  variants: [
    { fault: 'a changed score on a custom instrument', find: 'score was 24', replace: 'score was 28', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { fault: 'an invented instrument', find: 'The client was oriented to person, place, and time.', replace: 'The client was oriented to person, place, and time. The C-SSRS screen was negative.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { fault: 'an unrecorded mental-status finding', find: 'The client was oriented to person, place, and time.', replace: 'Speech was pressured. The client was oriented to person, place, and time.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
  ],
};
