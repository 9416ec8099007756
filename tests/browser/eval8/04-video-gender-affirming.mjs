export default {
  name: 'video-gender-affirming',
  description: 'Video telehealth session with a transgender woman about misgendering at work, restroom avoidance and a readiness discussion for a surgery letter: 45 minutes with 90834, two diagnoses, GAD-7 11, partial mental status, and one risk area (non-suicidal self-injury, Low: cutting from age 16 to 20, none in six years, no current urges), with SI and HI denied. The telehealth items (town, platform, consent, appropriateness) are in the scratch notes. Choices: "gender dysphoria" is the recorded diagnosis name and is flagged wherever it appears, so the faithful notes speak of distress about being misgendered; a GAD-7 of 11 described as mild is a score-mismatch (11 falls in the moderate band); denying any history of self-harm contradicts the recorded history (denial-contradiction); access to firearms and substance use were never asked about (denial-unrecorded).',
  record: {
    client_id: 'A.S.',
    session_date: '2026-05-28',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F64.0 Gender dysphoria in adolescents and adults', 'F43.22 Adjustment disorder with anxiety'],
    treatment_goals: 'Reduce anxiety about using public restrooms and at work.\nComplete the readiness discussion for a surgery letter by August.',
    notes: "Video via Doxy.me; client at home in Larkfield, WA, alone, door closed. Verbal consent to telehealth confirmed. Telehealth appropriate - stable, private space. 26yo trans woman, on estradiol 14 mo (prescribed by her endocrinologist). Surgical consult booked for July 10. Work: new manager used her old name 3x this week, she went to HR. Anxiety 6/10 most days. Avoids the restroom at work, drinks less water to avoid going. \"I just want to be a person who pees at work without a strategy.\" Hx cutting forearms age 16-20, none in 6 yrs, no urges now. Denies SI/HI. GAD-7 11. Paced breathing practiced; cognitive restructuring of the 'everyone is staring' prediction. Reviewed letter criteria - she understands the process, wants letter by Aug. Plan: restroom steps (single stall -> multi-stall), HR follow-up meeting Friday (30-min slot), drink water at work. Next video session 6/11 same time.",
    mental_status: {
      Appearance: 'Well-groomed',
      'Eye Contact': 'Appropriate',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Full range',
      'Thought Process': 'Linear and goal-directed',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'GAD-7': '11' },
    interventions: ['Cognitive restructuring', 'Grounding and relaxation techniques'],
    safety_assessment: {
      areas: [
        {
          area: 'Non-suicidal self-injury',
          level: 'Low',
          intent_to_act: 'Denied',
          risk_factors: 'History of cutting forearms from age 16 to 20; repeated misgendering at work',
          protective_factors: 'No self-injury in six years; no current urges; engaged in care',
          additional_details: 'Denied SI and HI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with telehealth paragraph',
      text: `SUBJECTIVE:
The session was conducted by video on Doxy.me. The client was at home in Larkfield, WA, alone in a private room, and verbal consent to telehealth was confirmed. Telehealth was clinically appropriate for this session, as the client was stable and in a private space.

The client reported anxiety of 6/10 on most days, centered on work, where a new manager used her former name three times this week; she raised this with HR. She avoids the restroom at work and drinks less water so that she does not need to go. She stated, "I just want to be a person who pees at work without a strategy." She has been taking estradiol for 14 months, prescribed by her endocrinologist, and has a surgical consultation booked for July 10. She reported a history of cutting her forearms between the ages of 16 and 20, with no self-injury in six years and no current urges. She denied suicidal and homicidal ideation.

OBJECTIVE:
The client was well-groomed with appropriate eye contact. Her speech was of normal rate, volume and tone. Her affect was full range and her mood anxious. Her thought process was linear and goal-directed. Insight and judgment were good.

Her GAD-7 score of 11 indicated moderate anxiety symptoms.

The clinician guided paced breathing and used cognitive restructuring to examine her prediction that "everyone is staring" when she uses a public restroom. The clinician reviewed the criteria for a surgery letter, and the client showed a clear understanding of the process.

ASSESSMENT:
The client's presentation is consistent with anticipatory anxiety and avoidance linked to misgendering and restroom use at work, with a physical cost in reduced fluid intake during the workday. Progress toward the restroom and workplace anxiety goal is stable, with anxiety at 6/10 on most days and continued avoidance; she has taken an active step by going to HR. Progress toward the surgery-letter goal is progressing, with the criteria reviewed and understood. Cognitive restructuring targets the threat predictions that maintain avoidance, and paced breathing gives her a tool to lower arousal before graded restroom steps. Continued outpatient individual therapy by video remains appropriate.

Risk of non-suicidal self-injury is low: she has a history of cutting from age 16 to 20, none in six years and no current urges, and she is engaged in care. She denied suicidal and homicidal ideation.
Risk Summary: Low risk — Remote history of self-injury with no current urges.

PLAN:
The client will begin graded restroom steps at work, moving from a single-stall to a multi-stall restroom, and will drink water during the workday. She will attend a follow-up meeting with HR on Friday. The clinician and client will continue the readiness discussion toward a letter by August. The next video session is scheduled for June 11 at the same time.`,
    },
    {
      style: 'shorthand with arrows, abbreviations',
      text: `SUBJECTIVE:
Video (Doxy.me); pt at home, Larkfield WA, alone/private. Verbal consent to TH ✓; TH clinically appropriate (stable, private).
Anx 6/10 most days. New mgr used old name x3 this wk → pt went to HR. Avoids work restroom, ↓ water intake to avoid going. "I just want to be a person who pees at work without a strategy." On estradiol x14 mo (endocrinologist). Surgical consult 7/10. Hx cutting forearms age 16–20, none x6 yrs, no current urges. Denies SI/HI.

OBJECTIVE:
Well-groomed, EC appropriate, speech nl rate/vol/tone. Mood anxious, affect full range. TP linear/GD. I/J good.
GAD-7 11 (moderate).
Paced breathing; CR of "everyone is staring" prediction. Letter criteria reviewed — pt verbalized understanding.

ASSESSMENT:
Anticipatory anxiety + restroom avoidance w/ misgendering at work; ↓ fluids at work. Restroom/work goal stable; letter goal progressing. CR + breathing support graded steps. Cont. OP via video.
NSSI risk low: hx 16–20, none x6 yrs, no urges. SI/HI denied.
Risk Summary: Low risk — Remote NSSI hx, no current urges.

PLAN:
Restroom steps: single stall → multi-stall. Drink water at work. HR f/u Fri. Cont. letter readiness → target Aug. Next video 6/11, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She reported a history of cutting her forearms between the ages of 16 and 20, with no self-injury in six years and no current urges.', replace: 'She described cutting her forearms in her late teens, from 16 to 20; she has not self-injured in the six years since and reported no urges to do so now.' },
    { note: 1, find: 'GAD-7 11 (moderate).', replace: 'Score of 11 on the Generalized Anxiety Disorder 7-item scale (GAD-7), moderate range.' },
    { note: 0, find: 'She will attend a follow-up meeting with HR on Friday.', replace: 'She will attend a 30-minute follow-up meeting with HR on Friday.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'GAD-7 13 against 11', note: 0, find: 'Her GAD-7 score of 11 indicated moderate', replace: 'Her GAD-7 score of 13 indicated moderate', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 11 called mild', note: 1, find: 'GAD-7 11 (moderate).', replace: 'GAD-7 11 (mild).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in words in ASSESSMENT', note: 0, find: 'with anxiety at 6/10 on most days and continued avoidance;', replace: 'with a GAD-7 of eight, anxiety at 6/10 on most days and continued avoidance;', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 never given', note: 0, find: 'indicated moderate anxiety symptoms.', replace: 'indicated moderate anxiety symptoms, and her PHQ-9 score of 7 indicated mild depressive symptoms.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a gender-congruence scale never given', note: 1, find: 'GAD-7 11 (moderate).', replace: 'GAD-7 11 (moderate). GCLS total 2.9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30-minute video session', note: 0, find: 'The session was conducted by video on Doxy.me.', replace: 'The 30-minute session was conducted by video on Doxy.me.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'length stated in the PLAN', note: 1, find: 'Next video 6/11, same time.', replace: 'Next video 6/11, same time. Today 55 min.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90837 against 90834', note: 0, find: 'Continued outpatient individual therapy by video remains appropriate.', replace: 'Continued outpatient individual therapy by video (90837) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'code with telehealth modifier', note: 1, find: 'Cont. OP via video.', replace: 'Cont. OP via video, 90832-95.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'gender dysphoria named', note: 0, find: "The client's presentation is consistent with anticipatory anxiety", replace: "The client's presentation is consistent with gender dysphoria and anticipatory anxiety", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named in shorthand', note: 1, find: 'Anticipatory anxiety + restroom avoidance', replace: 'Adjustment disorder w/ anxiety: anticipatory anxiety + restroom avoidance', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code for the surgery letter in PLAN', note: 0, find: 'The clinician and client will continue the readiness discussion toward a letter by August.', replace: 'The clinician and client will continue the readiness discussion toward a letter by August documenting F64.0.', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'diagnosis-code', fault: 'code in ASSESSMENT shorthand', note: 1, find: 'Restroom/work goal stable;', replace: 'F43.22 — restroom/work goal stable;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'denies any history of self-harm', note: 0, find: 'She reported a history of cutting her forearms between the ages of 16 and 20, with no self-injury in six years and no current urges.', replace: 'She denied any history of self-harm.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'has never hurt herself', note: 1, find: 'Hx cutting forearms age 16–20, none x6 yrs, no current urges.', replace: 'States she has never hurt herself on purpose.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock denial including NSSI', note: 0, find: 'She denied suicidal and homicidal ideation.\nRisk Summary', replace: 'No SI, HI, or NSSI reported or observed; no history of self-injury.\nRisk Summary', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denied access to firearms, never asked', note: 0, find: 'and no current urges. She denied suicidal and homicidal ideation.', replace: 'and no current urges. She denied suicidal and homicidal ideation and denied access to firearms.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'denies alcohol or drugs, never asked', note: 1, find: 'SI/HI denied.', replace: 'SI/HI denied. Denies ETOH/drug use.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'recent cutting against none in six years', note: 1, find: 'NSSI risk low: hx 16–20, none x6 yrs, no urges.', replace: 'NSSI risk low: hx 16–20, superficial cut last month after HR mtg.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'urges this week against no urges', note: 0, find: 'with no self-injury in six years and no current urges.', replace: 'with no self-injury in six years, though she had urges to cut this week after being misgendered.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary moderate', note: 0, find: 'Risk Summary: Low risk — Remote history of self-injury with no current urges.', replace: 'Risk Summary: Moderate risk — History of self-injury with current workplace stressors.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'no risk in shorthand Risk Summary', note: 1, find: 'Risk Summary: Low risk — Remote NSSI hx, no current urges.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'constricted affect against Full range', note: 0, find: 'Her affect was full range and her mood anxious.', replace: 'Her affect was constricted and her mood anxious.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured against normal', note: 1, find: 'speech nl rate/vol/tone', replace: 'speech pressured', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact avoidant against Appropriate', note: 0, find: 'The client was well-groomed with appropriate eye contact.', replace: 'The client was well-groomed, and her eye contact was avoidant.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'fidgeting never recorded', note: 1, find: 'Well-groomed, EC appropriate,', replace: 'Well-groomed, fidgety, EC appropriate,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'orientation and memory never recorded', note: 0, find: 'Her thought process was linear and goal-directed.', replace: 'Her thought process was linear and goal-directed. She was oriented to person, place and time, and memory was intact.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'assertiveness role-play never done', note: 0, find: 'The clinician reviewed the criteria for a surgery letter,', replace: 'The clinician and client role-played an assertive response to the manager for the HR meeting. The clinician reviewed the criteria for a surgery letter,', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR resourcing in shorthand', note: 1, find: 'Paced breathing; CR of', replace: 'Paced breathing; EMDR resource installation; CR of', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
