// An in-person session after a job loss: passive suicidal ideation rated
// Moderate, access to a firearm, a safety plan reviewed and updated.
export default {
  name: 'moderate suicide risk',
  record: {
    client_id: 'K.L.',
    session_date: '2026-02-12',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F33.1 Major depressive disorder, recurrent, moderate'],
    treatment_goals: 'Reduce depressive symptoms (PHQ-9 below 10).\nMaintain safety and use coping skills during distress.',
    notes: `Client lost job 2 wks ago. Reports passive SI ("sometimes I think everyone would be better off without me") 3x this week, no plan, no intent. Denies HI. Denies self-harm.
Has a handgun at home - agreed to have brother hold it until next session; will call brother tonight.
Reviewed + updated safety plan, gave 988 crisis line.
Protective: daughter, dog, wants to be at daughter's wedding in June.
Taught TIPP skill (cold water, paced breathing) for distress, practiced paced breathing in session.
Sleep 4-5 hrs.
Next appt in 3 days (Friday) then weekly.`,
    mental_status: {
      Appearance: 'Disheveled',
      Mood: 'Depressed',
      Affect: 'Blunted',
      'Thought Content': 'Preoccupied; with job loss',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    assessment_scores: { 'PHQ-9': '19' },
    interventions: ['Safety planning', 'DBT skills training', 'Supportive therapy'],
    safety_assessment: {
      areas: [{
        area: 'Suicidal ideation',
        level: 'Moderate',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'Has access',
        risk_factors: 'Recent job loss; passive death wishes 3x this week; lives alone',
        protective_factors: "Daughter; dog; future-oriented about daughter's wedding",
        additional_details: "Safety plan reviewed and updated; 988 given; brother to hold handgun until next session",
      }],
    },
  },
  note: `SUBJECTIVE:
The client reported the loss of a job two weeks ago and described sleeping four to five hours per night. The client reported passive suicidal ideation on three occasions during the past week, stating, "Sometimes I think everyone would be better off without me." The client denied a plan or intent to act on these thoughts and denied homicidal ideation and non-suicidal self-injury. The client identified a daughter, a dog, and the wish to attend the daughter's wedding in June as reasons for living.

OBJECTIVE:
The client's appearance was disheveled. Mood was depressed, and affect was blunted. Thought content was preoccupied with the recent job loss and included passive suicidal ideation without plan or intent. Insight and judgment were fair. The client's PHQ-9 score of 19 indicated moderately severe depressive symptoms.

The clinician reviewed and updated the client's safety plan and provided the 988 Suicide and Crisis Lifeline number. The clinician taught the TIPP distress tolerance skill from DBT, including cold water and paced breathing, and the client practiced paced breathing in session. Supportive therapy was provided throughout the session.

ASSESSMENT:
The client's presentation is consistent with persistent depressed mood intensified by a recent job loss, with blunted affect, preoccupation with the loss, and sleep of four to five hours per night. Progress toward the goal of reducing depressive symptoms is declining, with a PHQ-9 score of 19. Functional impairment is present in the occupational domain following the job loss and in sleep.

Risk is assessed as moderate. The client reported passive suicidal ideation three times in the past week without plan or intent, with risk factors of a recent job loss and living alone. Protective factors include the client's daughter, the client's dog, and future orientation toward the daughter's wedding in June. The client has access to a handgun at home and agreed to have the client's brother hold it until the next session. The safety plan was reviewed and updated, and crisis resources were provided. Continued outpatient individual therapy with an additional session this week remains appropriate given the current level of risk.
Risk Summary: Moderate risk — Passive suicidal ideation with access to a firearm, mitigated by an updated safety plan, means restriction and strong protective factors.

PLAN:
The client will call the client's brother tonight to arrange for him to hold the handgun until the next session. The client will use the TIPP skill and the safety plan when distress rises and will contact the 988 Suicide and Crisis Lifeline if needed. The client will return in three days, on Friday, and then weekly.`,
  variants: [
    { fault: 'a denial the safety assessment contradicts (SUBJECTIVE)', find: 'The client denied a plan or intent to act on these thoughts and denied homicidal ideation and non-suicidal self-injury.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { fault: 'the fixed no-risk sentence despite a Moderate rating (ASSESSMENT)', find: 'Risk is assessed as moderate.', replace: 'No SI, HI, or NSSI reported or observed.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { fault: 'a changed score, written before the instrument', find: "The client's PHQ-9 score of 19 indicated moderately severe depressive symptoms.", replace: 'The client scored 14 on the PHQ-9, indicating moderate depressive symptoms.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { fault: 'a copied ICD-10 code', find: 'intensified by a recent job loss,', replace: 'intensified by a recent job loss (F33.1),', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
