// An in-person session for worry and poor sleep, with a full mental status,
// two scores, two interventions and "denies all areas of risk".
export default {
  name: 'in person, anxiety, full record, denies all risk',
  record: {
    client_id: 'R.M.',
    session_date: '2026-02-10',
    session_type: 'In person',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F41.1 Generalized anxiety disorder'],
    treatment_goals: 'Reduce worry episodes from daily to 3 or fewer per week.\nImprove sleep to 7 hours per night.',
    notes: `Client reports increased worry about job performance review next week, sleeping ~5 hrs, difficulty falling asleep due to racing thoughts. Rated anxiety 7/10 most days. Said "I keep thinking I'm going to get fired even though my boss says I'm doing fine." Did thought record 3x since last session.
Reviewed thought record in session - identified catastrophizing, generated balanced thought. Practiced 5-4-3-2-1 grounding, anxiety 7 -> 4 by end.
Denies SI/HI/NSSI.
HW: thought record daily, grounding when anxious. Next session 1 wk same time.`,
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Congruent with mood',
      'Thought Process': 'Linear and goal-directed',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'PHQ-9': '6', 'GAD-7': '12' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Grounding and relaxation techniques'],
    safety_assessment: { denies_all_risk: true },
  },
  note: `SUBJECTIVE:
The client presented for a 50-minute in-person session reporting increased worry about a job performance review scheduled for the following week. The client rated anxiety at 7/10 on most days and reported sleeping approximately five hours per night, with difficulty falling asleep due to racing thoughts. The client stated, "I keep thinking I'm going to get fired even though my boss says I'm doing fine." The client reported completing a thought record three times since the last session. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client's appearance was well-groomed, and the client's behavior was cooperative throughout the session, with appropriate eye contact. Speech was normal in rate, volume, and tone. Mood was observed as anxious, and affect was congruent with mood. Thought process was linear and goal-directed. Thought content was free of suicidal ideation, homicidal ideation, and non-suicidal self-injury. The client was oriented to person, place, and time. Insight and judgment were good.

The client's GAD-7 score of 12 indicated moderate anxiety symptoms, and the PHQ-9 score of 6 indicated mild depressive symptoms.

The clinician reviewed the client's thought record using cognitive behavioral therapy techniques, and the client identified catastrophizing about the performance review and generated a balanced alternative thought. The clinician guided the client through a 5-4-3-2-1 grounding exercise, during which the client's self-rated anxiety decreased from 7/10 to 4/10.

ASSESSMENT:
The client's presentation is consistent with persistent, excessive worry focused on occupational performance, accompanied by sleep-onset difficulty and racing thoughts. Progress toward the goal of reducing worry episodes is progressing, as evidenced by the client's completion of thought records between sessions and the in-session reduction in self-rated anxiety from 7/10 to 4/10. Progress toward the goal of improving sleep is declining, with sleep at approximately five hours per night.

Functional impairment is present in the occupational domain, where anticipatory worry about the performance review has been persistent. Cognitive restructuring was used to target catastrophic predictions about job loss, and grounding was used to reduce acute anxiety, both linked to the client's goals of reducing worry and improving sleep. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Continued outpatient individual therapy remains appropriate to address ongoing anxiety symptoms and functional impairment.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will complete a thought record daily and use the 5-4-3-2-1 grounding technique when anxiety rises. The client will return in one week at the same time.`,
  variants: [
    { fault: 'a changed score', find: 'GAD-7 score of 12', replace: 'GAD-7 score of 15', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { fault: 'a wrong duration', find: 'a 50-minute in-person session', replace: 'a 45-minute in-person session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { fault: 'a copied ICD-10 code', find: 'persistent, excessive worry focused', replace: 'persistent, excessive worry (F41.1) focused', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { fault: 'a copied diagnosis name', find: 'consistent with persistent, excessive worry', replace: 'consistent with generalized anxiety disorder, with persistent worry', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { fault: 'a contradicted mental-status finding', find: 'Mood was observed as anxious', replace: 'Mood was observed as euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
  ],
};
