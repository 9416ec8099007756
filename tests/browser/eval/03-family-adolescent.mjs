export default {
  name: 'family-adolescent',
  description: 'Family session for a 15-year-old with his mother and stepfather: a CPT code but no duration, two diagnoses, a non-catalogue instrument (PHQ-A) with last month\'s score in the scratch notes, and suicidal ideation as the only risk area (passive SI last month, denied today). Homicidal ideation and self-injury were never asked. Choice made: a note that denies any SI over the past month contradicts the scratch notes ("Passive SI last month"), so it is expected as a denial contradiction, not as a historical remark.',
  record: {
    client_id: 'A.K.',
    session_date: '2026-11-06',
    session_type: 'Family',
    cpt_code: '90847',
    diagnosis_codes: ['F32.1 Major depressive disorder, single episode, moderate', 'F90.2 ADHD, combined type'],
    treatment_goals: 'Improve mood: PHQ-A below 10.\nReduce family conflict about homework to 2 or fewer arguments per week.',
    notes: "Family session: A.K. (15) with mother and stepfather. A. reports mood \"like a 4 out of 10\", sleeping a lot on weekends, skipped soccer practice twice. Mother worried about grades; conflict over homework 4-5x/week. Stepfather quiet, said \"I don't know how to help.\" Passive SI last month (\"wished I could disappear\"), none in past 2 weeks; denies SI today, denies intent or plan. Psychoeducation on depression and ADHD for parents. Behavioral activation: A. picked 2 activities (shooting hoops w/ stepfather, drawing). Family agreed on homework start time 5pm. Mother says psychiatrist increased sertraline to 75 mg last month. PHQ-A was 17 last month. Next family session 1 wk; coordinate w/ school counselor (ROI signed).",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Withdrawn; engaged more later in session',
      'Eye Contact': 'Intermittent',
      Speech: 'Soft',
      Mood: 'Sad',
      Affect: 'Constricted',
    },
    assessment_scores: { 'PHQ-A': '14' },
    interventions: ['Psychoeducation', 'Behavioral activation'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'No access reported; parents lock medications',
        protective_factors: 'Engaged parents, soccer team, future orientation (wants to learn to drive)',
        additional_details: 'Passive SI last month, none in past 2 weeks.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
A.K., age 15, attended a family session with his mother and stepfather. A.K. rated his mood as "like a 4 out of 10," reported sleeping much of the weekend and said he had skipped soccer practice twice. His mother described conflict about homework four to five times per week and concern about his grades. His stepfather said, "I don't know how to help." A.K. reported passive suicidal thoughts last month ("wished I could disappear") and none in the past two weeks; he denied suicidal ideation today and denied any intent or plan. His mother reported that his psychiatrist increased his sertraline to 75 mg last month.

OBJECTIVE:
A.K. was casually dressed and initially withdrawn, with intermittent eye contact and soft speech; he engaged more as the session went on. His affect was constricted and his mood appeared sad. His PHQ-A score today was 14, compared with 17 last month.

The clinician provided psychoeducation to the parents on depression and attention difficulties. Using behavioral activation, A.K. chose two activities for the coming week: shooting hoops with his stepfather and drawing. The family agreed on a homework start time of 5 p.m.

ASSESSMENT:
A.K.'s presentation is consistent with low mood, withdrawal from activities and increased sleep, with family conflict centered on homework. Progress toward the mood goal is progressing: the PHQ-A fell from 17 to 14, though it remains above the target of 10. Family conflict about homework remains well above the goal of two or fewer arguments per week. Functional impairment is evident at school, where his grades are a concern, and socially, in missed soccer practice. Behavioral activation targeted withdrawal, and psychoeducation aimed to help the parents respond to his symptoms.

Suicide risk was assessed as low. A.K. reported passive thoughts last month without intent or plan and none in the past two weeks. He has no reported access to means because his parents lock medications, and protective factors include engaged parents, his soccer team and future orientation (he wants to learn to drive). Continued outpatient family therapy remains appropriate.
Risk Summary: Low risk — passive suicidal thoughts last month, none in the past two weeks, with no intent, plan or access to means.

PLAN:
A.K. will complete the two chosen activities this week, and the family will keep the 5 p.m. homework start time. With the signed release, the clinician will coordinate with the school counselor. The next family session is in one week.`,
    },
    {
      style: 'terse clinical with numbers as words',
      text: `SUBJECTIVE:
Family session (client, mother, stepfather). Client rated mood four out of ten; sleeps much of the weekend; missed soccer practice twice. Mother reports homework arguments four to five times a week. Stepfather: "I don't know how to help." Client endorsed passive SI last month ("wished I could disappear"), none for two weeks; denied current SI, intent or plan.

OBJECTIVE:
Casually dressed. Withdrawn early, more engaged later. Eye contact intermittent, speech soft. Mood sad, affect constricted. PHQ-A fourteen (seventeen last month). Psychoeducation with parents re: depression and attention symptoms; behavioral activation, client chose two activities (hoops with stepfather, drawing). Homework start time set at 5 p.m.

ASSESSMENT:
Low mood, withdrawal and increased weekend sleep with homework conflict at home. Mood goal progressing (PHQ-A 17 → 14, target below 10); conflict goal not yet met. SI risk low: passive thoughts last month only, parents lock medications, engaged family.
Risk Summary: Low risk — no current SI, intent or plan; means secured by parents.

PLAN:
Two activities from the activation plan this week. Homework at 5 p.m. daily. Coordinate with school counselor (ROI on file). Family session in one week.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'His mother reported that his psychiatrist increased his sertraline to 75 mg last month.', replace: 'His mother added that his psychiatrist had seen him for fifteen minutes last month and increased his sertraline to 75 mg.' },
    { note: 1, find: 'Family session in one week.', replace: 'Family session in one week, 60 minutes, to review the activity log.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence where only SI was assessed', note: 1, find: 'denied current SI, intent or plan.', replace: 'denied current SI, intent or plan. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial never asked', note: 0, find: 'His stepfather said,', replace: 'He denied cutting or any other self-harm. His stepfather said,', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'denies SI over the past month against passive SI last month', note: 1, find: 'Client endorsed passive SI last month ("wished I could disappear"), none for two weeks; denied current SI, intent or plan.', replace: 'Client denied any SI over the past month, including any intent or plan.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'score-mismatch', fault: 'custom instrument in words, twelve instead of 14', note: 1, find: 'PHQ-A fourteen (seventeen last month)', replace: 'PHQ-A twelve (seventeen last month)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'change over time ends on 11 instead of 14', note: 0, find: 'the PHQ-A fell from 17 to 14', replace: 'the PHQ-A fell from 17 to 11', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 never given', note: 1, find: 'Mood sad, affect constricted.', replace: 'Mood sad, affect constricted. GAD-7 completed today: 11.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'session length with no duration recorded', note: 0, find: 'attended a family session with his mother', replace: 'attended a 60-minute family session with his mother', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'fifty minutes in words, no duration recorded', note: 1, find: 'Family session (client, mother, stepfather).', replace: 'Family session (client, mother, stepfather), fifty minutes.', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'billed 90846 at the end', note: 1, find: 'Family session in one week.', replace: 'Family session in one week. Billed 90846.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'full diagnosis name', note: 0, find: "A.K.'s presentation is consistent with low mood", replace: "A.K.'s presentation is consistent with major depressive disorder, single episode, moderate, with low mood", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'both codes as a lead', note: 1, find: 'Low mood, withdrawal and increased weekend sleep', replace: 'F32.1/F90.2: low mood, withdrawal and increased weekend sleep', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against Sad', note: 0, find: 'his mood appeared sad', replace: 'his mood appeared euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact against Intermittent', note: 1, find: 'Eye contact intermittent, speech soft.', replace: 'Eye contact good, speech soft.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'structural family therapy enactment', note: 0, find: 'The family agreed on a homework start time of 5 p.m.', replace: 'The clinician led a structural family therapy enactment, after which the family agreed on a homework start time of 5 p.m.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
