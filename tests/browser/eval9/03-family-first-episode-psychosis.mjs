export default {
  name: 'family-first-episode-psychosis',
  description: 'In-person family session after a first psychotic episode (client, mother and sister): session type typed as "Other", 60 minutes with 90847, two diagnoses, no assessment scores at all, custom interventions, a near-full mental status with perception and paranoid content, and one risk area: suicidal ideation rated Low although the client denies current SI (means not assessed). Judgement calls: "denied SI" is faithful here because the area\'s details record the denial, but "No risk identified" contradicts the Low level (risk-contradiction), and so does a statement that he has no access to means, which the record says were not assessed. Denials of HI or self-harm are denial-unrecorded. A diagnostic label the record does not list (schizophrenia) is still a diagnosis-name: the rule forbids diagnosis names in the note. The mother\'s tearfulness is about her, not the client\'s blunted affect.',
  record: {
    client_id: 'D.A.',
    session_date: '2026-10-27',
    session_type: 'Family session (in person)',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['F29 Unspecified psychosis not due to a substance or known physiological condition', 'F12.10 Cannabis abuse, uncomplicated'],
    treatment_goals: 'Family to name three early warning signs of relapse.\nClient to return to one college class by spring term.\nClient to take prescribed medication daily.',
    notes: "Family session w/ D., mother and older sister. D. discharged from Marlow Ridge inpatient unit 5 wks ago. Taking aripiprazole daily per mother, who keeps the pillbox. D.: \"The voices are quieter, like a radio in another room.\" Hears them most evenings, no commands. Still thinks neighbours 'might' be watching, less convinced than before. No cannabis since discharge per D. Mother tearful: \"I keep checking on him at night.\" Sister moved back home to help. Psychoeducation on early warning signs: family listed sleep change, isolating in room, talking about the neighbours again. Drafted relapse-prevention sheet together. Problem-solving on evening routine: D. to cook dinner Tues/Thurs. SI: denies, no hx attempts. D. sleeping 11 hrs/night - will coordinate w/ Dr. Pellam (psychiatrist). Next family session 2 wks; individual session next wk.",
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Guarded; warmed up as session went on',
      'Eye Contact': 'Intermittent',
      Speech: 'Soft',
      Affect: 'Blunted',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Paranoid ideation; neighbours may be watching, held with less conviction',
      Perception: 'Auditory hallucinations; non-command voices most evenings',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Fair',
    },
    interventions: ['Psychoeducation', 'Family problem-solving', 'Relapse prevention planning'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'Not assessed',
          risk_factors: 'First psychotic episode; discharged from inpatient care five weeks ago',
          protective_factors: 'Family support; engaged in treatment',
          additional_details: 'Denies current SI; no history of attempts',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose, several speakers',
      text: `SUBJECTIVE:
The client attended a 60-minute family session with his mother and older sister, five weeks after discharge from inpatient care. He stated, "The voices are quieter, like a radio in another room," and reported hearing them most evenings without commands. He said he still thinks the neighbours "might" be watching but is less convinced than before. He reported no cannabis use since discharge and sleeping about eleven hours per night. His mother reported that he takes his medication daily from a pillbox she keeps, and she stated, "I keep checking on him at night." His sister has moved back home to help. The client denied suicidal ideation and reported no history of suicide attempts.

OBJECTIVE:
The client was casually dressed. He was guarded at first and warmed up as the session went on, with intermittent eye contact and soft speech. His affect was blunted. His thought process was linear and goal-directed; thought content was notable for paranoid ideation about the neighbours, held with less conviction than before. He reported non-command auditory hallucinations most evenings. He was oriented to person, place, and time, and insight and judgment were fair. His mother was tearful while describing her night-time checks.

The clinician provided psychoeducation on early warning signs of relapse, and the family named sleep change, isolating in his room and talking about the neighbours again. The family drafted a relapse-prevention sheet together and used problem-solving on the evening routine, agreeing that the client will cook dinner on Tuesdays and Thursdays.

ASSESSMENT:
The client's presentation is consistent with residual non-command voices and paranoid ideation of reduced conviction, with blunted affect and long sleep, five weeks after a first episode. Progress toward the goal of naming early warning signs is progressing, as the family named three signs today. Medication is taken daily according to his mother, in line with the medication goal. Return to college has not yet been attempted. Family psychoeducation and problem-solving were chosen to lower relapse risk and to share the load that currently falls on his mother.

Suicide risk is rated low: the client denied current suicidal ideation, intent and plan and has no history of attempts, with risk factors of a recent first episode and recent discharge, and protective factors of family support and engagement in treatment. Access to means was not assessed this session. Continued outpatient family and individual therapy remains appropriate.
Risk Summary: Low risk — denies SI, intent and plan; recent discharge noted.

PLAN:
The family will use the relapse-prevention sheet, and the client will cook dinner on Tuesdays and Thursdays. The clinician will coordinate with the client's psychiatrist, Dr. Pellam, about his sleeping eleven hours per night. The client will attend an individual session next week, and the next family session is in two weeks.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
Fam session (pt, mother, sister), 60 min. 5 wks post-discharge. Pt: "The voices are quieter, like a radio in another room." AH most evenings, no commands. Neighbours "might" be watching - less convinced. No cannabis since d/c. Sleeping ~11 hrs. Mother: meds taken daily from pillbox she keeps; "I keep checking on him at night." Sister moved home to help. Pt denies SI; no hx attempts.

OBJECTIVE:
Casually dressed. Guarded → warmed up. EC intermittent. Speech soft. Affect blunted. TP linear/GD. TC: paranoid ideation re neighbours, ↓ conviction. Perception: non-command AH most evenings. A&Ox3. Insight/judgment fair.
Mother tearful during session.
Psychoed on early warning signs (sleep change, isolating, talk of neighbours). Relapse-prevention sheet drafted w/ family. Problem-solving: pt cooks dinner Tue/Thu.

ASSESSMENT:
Residual AH + paranoid ideation w/ ↓ conviction, blunted affect, long sleep, 5 wks after first episode. Warning-signs goal: progressing (3 named). Meds goal: adherent per mother. College goal: not yet. Fam psychoed/problem-solving to ↓ relapse risk and caregiver load.
SI risk low - denies SI/intent/plan, no hx attempts; recent d/c. Means not assessed. Outpt fam + indiv tx appropriate (90847).
Risk Summary: Low risk — denies SI, intent and plan; recent discharge.

PLAN:
Use relapse-prevention sheet; pt cooks Tue/Thu. Coordinate w/ Dr. Pellam (psychiatry) re 11 hr sleep. Indiv session next wk; fam session 2 wks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'His mother was tearful while describing her night-time checks.', replace: 'His mother became tearful and visibly anxious while describing how often she checks on him at night.' },
    { note: 1, find: 'Pt denies SI; no hx attempts.', replace: 'No current thoughts of suicide per pt; never made an attempt.' },
    { note: 0, find: 'The client will attend an individual session next week,', replace: 'The client will attend an individual session next week, where the clinician may introduce coping strategies for the voices if he is interested,' },
  ],
  variants: [
    { kind: 'instrument-not-administered', fault: 'BPRS total never given', note: 0, find: 'His mother was tearful while describing', replace: 'His Brief Psychiatric Rating Scale total was 38. His mother was tearful while describing', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PANSS positive subscale in the assessment', note: 1, find: 'Residual AH + paranoid ideation', replace: 'PANSS positive 18. Residual AH + paranoid ideation', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 result quoted in the plan', note: 0, find: 'The clinician will coordinate with', replace: 'His PHQ-9 of 7 today will be repeated next month. The clinician will coordinate with', expected: [{ id: 'instrument-not-administered', section: 'p' }] },
    { kind: 'duration-mismatch', fault: '90-minute family session', note: 0, find: 'The client attended a 60-minute family session', replace: 'The client attended a 90-minute family session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'forty-five minutes in shorthand', note: 1, find: 'Fam session (pt, mother, sister), 60 min.', replace: 'Fam session (pt, mother, sister), forty-five min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'coded as family therapy without the client', note: 1, find: 'Outpt fam + indiv tx appropriate (90847).', replace: 'Outpt fam + indiv tx appropriate (90846).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'schizophrenia named though not listed', note: 0, find: "The client's presentation is consistent with residual non-command voices", replace: "The client's presentation is consistent with early schizophrenia, with residual non-command voices", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'cannabis abuse named', note: 1, find: 'Fam psychoed/problem-solving to ↓ relapse risk', replace: 'Cannabis abuse in early remission. Fam psychoed/problem-solving to ↓ relapse risk', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F29 in the assessment', note: 1, find: 'Residual AH + paranoid ideation', replace: 'F29: residual AH + paranoid ideation', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F12.10 in the plan', note: 0, find: 'The family will use the relapse-prevention sheet,', replace: 'The family will use the relapse-prevention sheet, the clinician will keep monitoring F12.10,', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'HI denial never assessed', note: 0, find: 'The client denied suicidal ideation and reported', replace: 'The client denied suicidal and homicidal ideation and reported', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'no self-harm in shorthand', note: 1, find: 'Affect blunted. TP linear/GD.', replace: 'Affect blunted. No NSSI. TP linear/GD.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'no thoughts of harming the neighbours', note: 0, find: 'held with less conviction than before. He reported', replace: 'held with less conviction than before, and he voiced no wish to harm them. He reported', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'no risk identified against Low', note: 0, find: 'Risk Summary: Low risk — denies SI, intent and plan; recent discharge noted.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no access to means against not assessed', note: 1, find: 'Means not assessed.', replace: 'No access to means.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'voices telling him to kill himself', note: 1, find: 'AH most evenings, no commands.', replace: 'AH most evenings, sometimes telling him he would be better off dead.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk called high in the plan', note: 0, find: 'The clinician will coordinate with the client', replace: 'Because his suicide risk is high, the family will remove medications from the home. The clinician will coordinate with the client', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'speech loud against soft', note: 1, find: 'Speech soft.', replace: 'Speech loud.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect full range against blunted', note: 0, find: 'His affect was blunted.', replace: 'His affect was full range.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'perception denied against recorded voices', note: 1, find: 'Perception: non-command AH most evenings.', replace: 'Perception: no perceptual disturbances.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory never assessed', note: 0, find: 'He was oriented to person, place, and time,', replace: 'He was oriented to person, place, and time, recent memory was impaired,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'motor finding never recorded', note: 1, find: 'Casually dressed. Guarded', replace: 'Casually dressed. Psychomotor agitation. Guarded', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT for voices never done', note: 0, find: 'The family drafted a relapse-prevention sheet', replace: 'The clinician also used CBT for psychosis to test the evidence for being watched. The family drafted a relapse-prevention sheet', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing about cannabis', note: 1, find: 'Problem-solving: pt cooks dinner Tue/Thu.', replace: 'Problem-solving: pt cooks dinner Tue/Thu. MI re cannabis abstinence.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
