// An in-person session for low mood whose form holds no safety assessment:
// the clinician wrote the denial into the scratch notes instead.
export default {
  name: 'no safety assessment, denial in the scratch notes',
  record: {
    client_id: 'T.B.',
    session_date: '2026-02-11',
    session_type: 'In person',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate'],
    treatment_goals: 'Increase engagement in pleasant activities to 3 per week.',
    notes: `Low mood most days for past month, loss of interest in cooking and seeing friends. Mood 3/10. "I just don't have the energy for anything." Stopped going to Sunday dinner w/ sister.
Psychoed on depression cycle (inactivity -> low mood). Built activity schedule: 3 pleasant activities this week (walk, call sister, cook one meal). Client agreed.
Asked about SI/HI/self-harm - denied all.
Next session in 1 wk.`,
    mental_status: {
      'Motor Activity': 'Psychomotor retardation',
      Mood: 'Depressed',
      Affect: 'Constricted',
    },
    assessment_scores: { 'PHQ-9': '16' },
    interventions: ['Behavioral activation', 'Psychoeducation'],
  },
  note: `SUBJECTIVE:
The client reported low mood on most days over the past month, with loss of interest in cooking and in seeing friends, and rated mood at 3/10. The client stated, "I just don't have the energy for anything." The client reported no longer attending a weekly family dinner with a sibling. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client's motor activity showed psychomotor retardation. Mood was depressed, and affect was constricted. The client's PHQ-9 score of 16 indicated moderately severe depressive symptoms.

The clinician provided psychoeducation on the cycle between inactivity and low mood. The clinician and client used behavioral activation to build an activity schedule with three pleasant activities for the coming week: a walk, a call to the client's sister, and cooking one meal, and the client agreed to the schedule.

ASSESSMENT:
The client's presentation is consistent with persistent low mood, anhedonia, and reduced energy, with social withdrawal from family and friends. Progress toward the goal of increasing engagement in pleasant activities is declining, as the client has stopped attending family dinners and has lost interest in previously enjoyed activities.

Functional impairment is present in the social and family domains, as shown by the client's withdrawal from friends and from the weekly family dinner. Behavioral activation and psychoeducation were used to address the link between inactivity and low mood and to support the goal of re-engaging in pleasant activities. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Continued outpatient individual therapy remains appropriate to address ongoing depressive symptoms and functional impairment.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will complete three pleasant activities before the next session: a walk, a call to the client's sister, and cooking one meal. The client will return in one week.`,
  // The form holds no safety assessment, so the note's "no risk" summary
  // keeps the advisory that was there before these checks.
  advisories: ['risk-summary-unsupported'],
  variants: [
    { fault: 'an invented intervention', find: 'and the client agreed to the schedule.', replace: 'and the client agreed to the schedule. The clinician also introduced mindfulness to notice low-energy moments.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { fault: 'an invented instrument', find: 'indicated moderately severe depressive symptoms.', replace: 'indicated moderately severe depressive symptoms. The client\'s GAD-7 score of 11 indicated moderate anxiety symptoms.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { fault: 'an unrecorded mental-status finding', find: 'Mood was depressed, and affect was constricted.', replace: 'Speech was slowed and soft. Mood was depressed, and affect was constricted.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
  ],
};
