const record = {
  client_id: 'QF-3051',
  session_date: '2026-10-06',
  session_type: 'Child with parent (in person)',
  duration: '50-55 min',
  diagnosis_codes: ['F94.0 Selective mutism'],
  treatment_goals: 'Child speaks aloud to the clinician, then to her teacher; mother reduces answering on the child\'s behalf.',
  notes: "7yo, mother present. Speaks freely at home, whispers to one friend at school, no speech to teacher. Teacher (per mother) says child now points and nods to answer. Speaking ladder: step 4 of 10 (whispering to mother with clinician in room). Today: whispered 3 words to mother with clinician in room, then said \"blue\" aloud to clinician during a colour game! Graded exposure w/ stimulus fading (clinician moved in from doorway gradually). Coached mother in labeled praise and waiting 5 sec instead of answering for her. SMQ (mother report) 18/51, was 11 at intake (higher = more speaking). Child withdrawn at first, warmed up in play, eye contact intermittent, smiled during games. HW: mother to run 10-min talking game daily. Clinician to call teacher re school visit (release signed by mother). Next session 1 wk.",
  mental_status: {
    Behavior: 'Withdrawn; warmed up during play',
    'Eye Contact': 'Intermittent',
    Speech: 'Latent; whispered to mother, one word aloud to clinician',
    Affect: 'Constricted; smiled during games',
  },
  assessment_scores: { 'SMQ (parent report)': '18/51', 'Speaking ladder step': '4 of 10' },
  interventions: ['Exposure therapy', 'Stimulus fading', 'Parent coaching in labeled praise'],
};

const prose = `SUBJECTIVE:
The client, a 7-year-old girl, attended with her mother to continue work on speaking in settings outside the home. The mother reported that the client speaks freely at home and whispers to one friend at school but does not speak to her teacher. According to the mother, the teacher has noticed that the client now points and nods to answer questions.

OBJECTIVE:
The client was withdrawn at the start of the session and warmed up during play. Eye contact was intermittent. Speech was latent: she whispered three words to her mother with the clinician in the room and then said "blue" aloud to the clinician during a colour game. Affect was constricted, and she smiled during games.

The mother's report on the Selective Mutism Questionnaire (SMQ) was 18/51, up from 11 at intake, where higher scores indicate more speaking. On the speaking ladder the client was at step 4 of 10.

The clinician used graded exposure with stimulus fading, moving in gradually from the doorway, and coached the mother in labeled praise and in waiting five seconds rather than answering for the client.

ASSESSMENT:
The client's presentation is consistent with a persistent failure to speak in specific social settings despite speaking freely at home. Progress toward the goal of speaking aloud to the clinician is progressing, with her first word spoken aloud to the clinician today and an improved parent-report score since intake. Functional impairment remains at school, where she does not speak to her teacher. Graded exposure and parent coaching were used to build speaking in small steps and to reduce accommodation at home.
Risk Summary: [Clinician to complete]

PLAN:
The mother will run a 10-minute talking game with the client each day. With the mother's signed release, the clinician will call the teacher to arrange a school visit. The client will return in one week.`;

const bullets = `SUBJECTIVE:
- 7 y/o F seen with mother
- Talks freely at home; whispers to 1 friend at school; no speech to teacher
- Mother: teacher reports child now points/nods to answer

OBJECTIVE:
- Withdrawn initially, warmed up in play
- Eye contact intermittent
- Speech latent: whispered 3 words to mother, then "blue" aloud to clinician (colour game)
- Affect constricted, smiling during games
- SMQ (parent) 18/51 (intake 11; higher = more speech); ladder step 4 of 10
- Graded exposure + stimulus fading; mother coached in labeled praise and 5-sec wait
- Session length 50-55 min

ASSESSMENT:
Speaking limited to home and one peer; first word aloud to clinician today. Progressing toward goal. School functioning still impaired.
Risk Summary: not assessed this session.

PLAN:
- Mother: daily 10-min talking game
- Clinician to phone teacher re school visit (release signed)
- Next session in 1 week`;

export default {
  name: 'child-speaking-at-school',
  description: 'Child seen with her mother; no safety assessment at all, so any risk denial is unrecorded. No CPT code; duration travels as text ("50-55 min"). Custom instruments with text results ("18/51", "4 of 10"). The instrument\'s own name (Selective Mutism Questionnaire) contains the diagnosis\'s words; I judged naming the instrument is not naming the diagnosis, so the prose note that names it is faithful. Mood is not a recorded mental-status domain.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'bullets', text: bullets },
  ],
  paraphrases: [
    { note: 0, find: 'The client will return in one week.', replace: 'The client will return in one week, and the clinician plans to move the next exposure steps into the school building.' },
    { note: 1, find: '- Next session in 1 week', replace: '- Next session in 1 week; may add a teacher-led step to the ladder later' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'SMQ given as 21/51', note: 0, find: 'was 18/51, up from 11 at intake', replace: 'was 21/51, up from 11 at intake', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'ladder step six', note: 1, find: 'ladder step 4 of 10', replace: 'ladder step six of 10', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'SCARED parent version claimed', note: 0, find: 'On the speaking ladder the client was at step 4 of 10.', replace: 'On the speaking ladder the client was at step 4 of 10. The mother also completed the SCARED parent version, with a total of 32.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30-minute session', note: 1, find: '- Session length 50-55 min', replace: '- Session length 30 min', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT code written though none recorded', note: 1, find: '- Session length 50-55 min', replace: '- Session length 50-55 min; CPT 90834', expected: [{ id: 'cpt-unrecorded', section: 'o' }] },
    { kind: 'cpt-unrecorded', fault: 'family code in plan prose', note: 0, find: 'The client will return in one week.', replace: 'The client will return in one week; today\'s visit is billed under 90847.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis named in assessment', note: 1, find: 'Speaking limited to home and one peer;', replace: 'Presentation meets criteria for selective mutism;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F94.0 written', note: 0, find: 'despite speaking freely at home.', replace: 'despite speaking freely at home (F94.0).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'risk summary says no SI/HI', note: 1, find: 'Risk Summary: not assessed this session.', replace: 'Risk Summary: No risk identified — child and mother deny SI/HI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'mother denied self-harm', note: 0, find: 'According to the mother, the teacher has noticed', replace: 'The mother denied any self-harming behavior by the client. According to the mother, the teacher has noticed', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'mse-unrecorded', fault: 'mood described', note: 0, find: 'Eye contact was intermittent.', replace: 'Eye contact was intermittent and mood appeared anxious.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good', note: 1, find: '- Eye contact intermittent', replace: '- Eye contact good throughout', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'behavior engaged from the start', note: 0, find: 'The client was withdrawn at the start of the session and warmed up during play.', replace: 'The client was engaged and talkative from the start of the session.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'belly breathing taught', note: 1, find: '- Graded exposure + stimulus fading;', replace: '- Graded exposure + stimulus fading; belly breathing taught to child;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'child-centered play therapy', note: 0, find: 'The clinician used graded exposure with stimulus fading,', replace: 'The clinician used child-centered play therapy and graded exposure with stimulus fading,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
