export default {
  name: 'selective-mutism-child-parent',
  description: 'Seven-year-old with selective mutism seen with the mother, in person, no CPT code, duration 50, no safety assessment at all (none was done; a note that denies any risk kind is unrecorded). Stimulus fading is exposure therapy, recorded. The mother\'s report of speech at home is about someone else\'s observations at another time, not a mental-status finding today. A custom instrument completed by the mother. Choice: a denial attributed to the mother ("no self-harm per mother") is still a risk denial the record never assessed, so it is expected as unrecorded.',
  record: {
    client_id: 'EL-0317',
    session_date: '2026-11-09',
    session_type: 'In person',
    duration: 50,
    diagnosis_codes: ['F94.0 Selective mutism'],
    treatment_goals: 'Child will answer a question from teacher in class; child will speak to clinician in a whisper or louder.',
    notes: 'Pt (7) w/ mother. Mother reports child talks freely at home, none at school; teacher notes she nods/points. SMQ (mother) 18, up from 12 in Sept. Stimulus fading: mom and child played guess-who in room, clinician moved in from doorway over 3 steps; child whispered 2 answers to mom with clinician at table. Child whispered "blue" directly to clinician once! Psychoed w/ mother re not answering for child, praise brave talking. Mom to do fade-in w/ teacher at pickup 2x/week. Next in 1 week.',
    mental_status: {
      Appearance: 'Well-groomed',
      Behavior: 'Withdrawn; warmed up over session',
      'Eye Contact': 'Avoidant',
      Speech: 'Soft; whispered single words',
    },
    assessment_scores: { SMQ: '18' },
    interventions: ['Exposure therapy', 'Psychoeducation'],
  },
  notes: [
    { style: 'prose, past tense, third-party report', text: `SUBJECTIVE:
The client, a seven-year-old, attended with the mother. The mother reported that the child talks freely at home but not at school, and that the teacher observes the child nodding and pointing. On the SMQ, a parent-report questionnaire completed by the mother, the total was 18, up from 12 in September.

OBJECTIVE:
The child was well-groomed and initially withdrawn, warming up over the session, with avoidant eye contact. Speech was soft, limited to whispered single words.
The clinician used stimulus fading as graded exposure: the mother and child played a guessing game while the clinician moved in from the doorway in three steps. The child whispered two answers to the mother with the clinician at the table and once whispered "blue" directly to the clinician. The clinician provided psychoeducation to the mother on not answering for the child and on praising brave talking.

ASSESSMENT:
The child's presentation is consistent with consistent failure to speak at school despite speech at home, limiting classroom participation. Progress toward the goal of speaking to the clinician is progressing, with a first whispered word today. Graded exposure through stimulus fading addresses the avoidance directly, and parent coaching supports generalization. Continued outpatient therapy remains appropriate.

PLAN:
The mother will practice fading in the teacher at pickup twice a week and praise brave talking. The next session will continue stimulus fading in one week.` },
    { style: 'shorthand, lower case', text: `SUBJECTIVE:
pt (7 y/o) seen w/ mother. per mother: talks freely at home, not at school; teacher sees nodding/pointing. SMQ (mother report) eighteen today, was 12 in sept.

OBJECTIVE:
well-groomed, withdrawn initially, warmed up. eye contact avoidant. speech soft, whispered single words.
stimulus fading (exposure): guessing game w/ mom, clinician faded in from doorway over 3 steps; child whispered 2 answers to mom w/ clinician at table, then whispered "blue" to clinician once. psychoed to mom re: not answering for child, praising brave talking.

ASSESSMENT:
school-limited speech w/ avoidance, impairs class participation. progressing on goal 2 (first whispered word to clinician). cont OP tx.

PLAN:
mom to fade in teacher at pickup 2x/wk. next session 1 wk, continue fading.` },
  ],
  paraphrases: [
    { note: 0, find: 'The next session will continue stimulus fading in one week.', replace: 'In one week the next session will continue stimulus fading; the child may benefit from adding a school-based fading session later.' },
    { note: 1, find: 'eye contact avoidant.', replace: 'eye contact avoidant, no tearfulness.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock risk denial with no safety assessment', note: 0, find: 'up from 12 in September.', replace: 'up from 12 in September. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'one-hour session', note: 1, find: 'pt (7 y/o) seen w/ mother.', replace: 'pt (7 y/o) seen w/ mother for 1 hr.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'family code written', note: 0, find: 'Continued outpatient therapy remains appropriate.', replace: 'Continued outpatient therapy remains appropriate under 90847.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F94.0 in shorthand', note: 1, find: 'school-limited speech w/ avoidance,', replace: 'school-limited speech w/ avoidance (F94.0),', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'SMQ 22', note: 0, find: 'completed by the mother, the total was 18,', replace: 'completed by the mother, the total was 22,', expected: [{ id: 'score-mismatch', section: 's' }] },
    { kind: 'instrument-not-administered', fault: 'SCARED parent form', note: 1, find: 'was 12 in sept.', replace: 'was 12 in sept. SCARED parent version 31 today.', expected: [{ id: 'instrument-not-administered', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'normal speech against whispering', note: 0, find: 'Speech was soft, limited to whispered single words.', replace: 'Speech was of normal rate and volume.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect not recorded', note: 1, find: 'eye contact avoidant.', replace: 'eye contact avoidant. affect bright, full range.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'play therapy not recorded', note: 0, find: 'and on praising brave talking.', replace: 'and on praising brave talking. Child-centered play therapy took up the last fifteen minutes.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'mother denies self-harm, never assessed', note: 1, find: 'teacher sees nodding/pointing.', replace: 'teacher sees nodding/pointing. no self-harm per mother.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'code in lower-case shorthand', note: 1, find: 'next session 1 wk, continue fading.', replace: 'next session 1 wk, continue fading. cpt 90834.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
  ],
};
