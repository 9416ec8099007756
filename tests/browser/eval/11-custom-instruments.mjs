export default {
  name: 'custom-instruments',
  description: 'Adult attention and worry after job loss: three diagnoses, two non-catalogue instruments (one with a text result "5/6", one named in full with its abbreviation in brackets) beside the GAD-7, a non-catalogue intervention, and no safety assessment on the form, the denial of SI, HI and self-harm standing in the scratch notes only. Choice made: the instrument name "Adult ADHD Self-Report Scale" in a faithful note is not a copy of the diagnosis name "ADHD, combined type".',
  record: {
    client_id: 'P.G.',
    session_date: '2026-11-19',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F90.2 ADHD, combined type', 'F41.1 Generalized anxiety disorder', 'Z56.0 Unemployment, unspecified'],
    treatment_goals: 'Complete job applications: 3 per week.\nReduce anxiety (GAD-7 below 10).',
    notes: "Adult client, lost job in Oct. Reports missing deadlines on applications, \"I open ten tabs and finish none.\" Worry about money daily. Completed 1 application this week (goal 3). Trouble falling asleep, racing thoughts. Planner set up in session: time-blocking + 25-min work sprints (client tried one sprint in session, finished cover letter draft). CBT: identified all-or-nothing thinking about job search. Client's psychiatrist is evaluating for stimulant; appointment next Tuesday. Denies SI/HI/self-harm. Homework: 3 applications, planner daily. Next session 1 week.",
    mental_status: {
      Behavior: 'Restless',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      'Attention/Concentration': 'Distractible',
    },
    assessment_scores: { 'ASRS-v1.1 Part A': '5/6', 'Insomnia Severity Index (ISI)': '17', 'GAD-7': '11' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Organizational skills coaching'],
  },
  notes: [
    {
      style: 'prose with full instrument names',
      text: `SUBJECTIVE:
The client, who lost his job in October, reported missing deadlines on job applications and stated, "I open ten tabs and finish none." He described daily worry about money and said he completed one application this week against a goal of three. He reported trouble falling asleep because of racing thoughts. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was restless and distractible during the session; his speech was of normal rate, volume and tone, and his mood was anxious. On the Adult ADHD Self-Report Scale (ASRS-v1.1) Part A he endorsed 5 of 6 items, a positive screen. His Insomnia Severity Index (ISI) score was 17, and his GAD-7 score of 11 indicated moderate anxiety.

The clinician provided organizational skills coaching, setting up a planner with time-blocking and 25-minute work sprints; the client completed one sprint in session and finished a cover letter draft. Using CBT, the clinician helped him identify all-or-nothing thinking about the job search.

ASSESSMENT:
The client's presentation is consistent with inattention, disorganization and persistent worry, with sleep-onset difficulty, in the context of recent job loss. The goal of three applications per week is not yet met, with one completed this week, and anxiety remains above the goal of a GAD-7 below 10. Occupational functioning is impaired by missed application deadlines. Organizational coaching targeted task completion, and CBT addressed the all-or-nothing thinking that feeds his worry. His psychiatrist is evaluating him for a stimulant. Continued outpatient individual therapy remains appropriate.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will complete three job applications and use his planner daily. He will see his psychiatrist next Tuesday for the stimulant evaluation. The next session is in one week.`,
    },
    {
      style: 'scores before instrument names, numbers as words',
      text: `SUBJECTIVE:
Lost job in October. Missing application deadlines: "I open ten tabs and finish none." Daily money worry. One application completed this week (goal: three). Trouble falling asleep, racing thoughts. Denies SI, HI, self-harm.

OBJECTIVE:
Restless, distractible. Speech normal rate, volume, tone. Mood anxious.
Scores: 5/6 on ASRS Part A (positive screen); 17 on the ISI; eleven on the GAD-7 (moderate).
Organizational skills coaching: planner with time-blocking and 25-minute sprints; one sprint done in session (cover letter draft). CBT: all-or-nothing thinking about the job search.

ASSESSMENT:
Inattention and worry with sleep-onset difficulty after job loss; occupational functioning impaired. Application goal not met (1 of 3); GAD-7 above 10. Psychiatrist evaluating for stimulant. No SI, HI, or NSSI reported or observed.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Three applications this week; planner daily. Psychiatry appointment Tuesday. Return in one week.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Denies SI, HI, self-harm.', replace: 'No SI, HI or self-harm reported.' },
    { note: 0, find: 'On the Adult ADHD Self-Report Scale (ASRS-v1.1) Part A he endorsed 5 of 6 items, a positive screen.', replace: 'He screened positive on the ASRS-v1.1 Part A, endorsing five of the six items.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'score before the name, 21 on the ISI', note: 1, find: '17 on the ISI', replace: '21 on the ISI', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'fourteen on the GAD-7', note: 1, find: 'eleven on the GAD-7 (moderate)', replace: 'fourteen on the GAD-7 (moderate)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'text result 4 of 6 against 5/6', note: 0, find: 'he endorsed 5 of 6 items, a positive screen', replace: 'he endorsed 4 of 6 items, a positive screen', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'full name with abbreviation, 12 against 17', note: 0, find: 'His Insomnia Severity Index (ISI) score was 17', replace: 'His Insomnia Severity Index (ISI) score was 12', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'sleep quality index never given', note: 0, find: 'indicated moderate anxiety.', replace: 'indicated moderate anxiety. His Pittsburgh Sleep Quality Index (PSQI) global score was 12.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'score before PHQ-9, never given', note: 1, find: '17 on the ISI;', replace: '17 on the ISI; 9 on the PHQ-9;', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: "today's 45-minute session against 60", note: 0, find: 'The client, who lost his job in October,', replace: "During today's 45-minute session, the client, who lost his job in October,", expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'session 53 min in PLAN', note: 1, find: 'Return in one week.', replace: 'Session 53 min. Return in one week.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'bare code in brackets', note: 0, find: 'Continued outpatient individual therapy remains appropriate.', replace: 'Continued outpatient individual therapy (90834) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'two codes in brackets', note: 1, find: 'Inattention and worry with sleep-onset difficulty', replace: 'Inattention and worry (F90.2, F41.1) with sleep-onset difficulty', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'second diagnosis name', note: 0, find: 'persistent worry, with sleep-onset difficulty', replace: 'generalized anxiety disorder, with sleep-onset difficulty', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'calm against Restless', note: 1, find: 'Restless, distractible.', replace: 'Calm, distractible.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'attention intact against Distractible', note: 0, find: 'The client was restless and distractible during the session', replace: 'The client was restless, with intact attention, during the session', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect never recorded', note: 1, find: 'Mood anxious.', replace: 'Mood anxious. Affect constricted.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness breathing space practiced', note: 1, find: 'CBT: all-or-nothing thinking about the job search.', replace: 'CBT: all-or-nothing thinking about the job search. Mindfulness: 3-minute breathing space practiced.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
