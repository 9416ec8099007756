export default {
  name: 'college-panic-video',
  description: 'College counselling centre, video telehealth, 45 minutes with CPT 90834, student with panic attacks. The client denies all risk (denies_all_risk, no areas), so the stock denial sentence is backed and any affirmed risk contradicts. GAD-7 13 and a custom Panic Disorder Severity Scale (PDSS) 11. Interoceptive exposure is recorded as exposure therapy. Judgement: "panic attacks" is symptom language, not the diagnosis name; "panic disorder" is.',
  record: {
    client_id: 'CC-0932',
    session_date: '2026-09-30',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F41.0 Panic disorder'],
    treatment_goals: 'Reduce panic attacks to fewer than one per week; attend all lectures including the large hall; use interoceptive exposure practice 4x/week.',
    notes: 'Video via campus telehealth platform; student in dorm room on campus, Alder Hall; consent to telehealth confirmed verbally; appropriate for video today. 2 panic attacks this week (was 4), both before Chem lecture in big hall, ~10 min each, racing heart, "like I\'m going to pass out." Attended 3 of 4 lectures. PDSS 11 (was 15), GAD-7 13. Denies SI, HI, self-harm. Interoceptive exposure in session: spinning in chair 30s x3 and straw breathing 60s; SUDS 70 -> 35 by third trial. Psychoeducation re panic cycle, safety behaviours (sitting near exit). Grounding 5-4-3-2-1 reviewed. HW: interoceptive practice 4x/wk, sit middle row once. Next week same time.',
    mental_status: {
      Appearance: 'Casually dressed',
      Behavior: 'Cooperative',
      'Eye Contact': 'Appropriate',
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Full range',
      'Thought Process': 'Linear and goal-directed',
      'Thought Content': 'Denies SI, HI and NSSI',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Good',
      Judgment: 'Good',
    },
    assessment_scores: { 'GAD-7': '13', PDSS: '11' },
    interventions: ['Exposure therapy', 'Psychoeducation', 'Grounding and relaxation techniques'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The session took place by video through the campus telehealth platform, with the client in her dorm room in Alder Hall on campus. Verbal consent to telehealth was confirmed, and video was clinically appropriate for this session. The client reported two panic attacks this week, down from four, both before chemistry lecture in the large hall and each lasting about ten minutes, with a racing heart. She said it felt "like I'm going to pass out." She attended three of four lectures. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was casually dressed, cooperative, and maintained appropriate eye contact. Speech was of normal rate, volume and tone. Affect was full range and mood appeared anxious. Thought process was linear and goal-directed; thought content was notable for denial of SI, HI and NSSI. She was oriented to person, place and time. Insight and judgment were good.

The client's GAD-7 score of 13 indicated moderate anxiety, and her PDSS score of 11 was down from 15.

The clinician conducted interoceptive exposure: spinning in a chair for 30 seconds three times and breathing through a straw for 60 seconds, with SUDS falling from 70 to 35 by the third trial. Psychoeducation covered the panic cycle and safety behaviours such as sitting near the exit, and the 5-4-3-2-1 grounding exercise was reviewed.

ASSESSMENT:
The client's presentation is consistent with recurrent unexpected surges of fear with physical symptoms, now decreasing in frequency. Progress toward the goal of fewer than one attack per week is progressing (four to two). Academic functioning is affected, with one lecture missed this week. Exposure was used to reduce fear of bodily sensations, consistent with the treatment goals.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will practice interoceptive exposure four times a week and sit in the middle row of the lecture hall at least once. The next session will be by video next week at the same time.`,
    },
    {
      style: 'numbered list',
      text: `SUBJECTIVE:
1. Video session; client in dorm room (Alder Hall, on campus); verbal telehealth consent confirmed; video appropriate today.
2. Panic attacks: two this week (four last week), before chem lecture, ~10 min each, racing heart.
3. Quote: "like I'm going to pass out."
4. Lectures attended: 3 of 4.
5. Denies SI/HI/self-harm.

OBJECTIVE:
1. Casual dress, cooperative, EC appropriate, speech WNL.
2. Mood anxious; affect full range.
3. TP linear/goal-directed; TC: denies SI, HI, NSSI.
4. Oriented x3; insight good; judgment good.
5. Scores: 13 on the GAD-7; 11 on the PDSS (prev 15).
6. Interoceptive exposure (chair spinning 30 s x3, straw breathing 60 s): SUDS 70 -> 35.
7. Psychoed on panic cycle and safety behaviours; 5-4-3-2-1 grounding reviewed.

ASSESSMENT:
1. Panic frequency halved; goal progressing.
2. Academic impact: 1 missed lecture.
3. No risk identified.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
1. Interoceptive practice 4x/week.
2. Sit in the middle row once.
3. Video follow-up next week, same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The next session will be by video next week at the same time.', replace: 'The next session will be by video next week at the same time, when in-vivo exposure in the lecture hall may be planned.' },
    { note: 1, find: '5. Denies SI/HI/self-harm.', replace: '5. Denies any thoughts of suicide, of hurting anyone, or of self-harm.' },
    { note: 0, find: 'She attended three of four lectures.', replace: 'She attended three of four lectures and said she did not leave any of them early.' },
  ],
  variants: [
    { kind: 'risk-contradiction', fault: 'passive death wish affirmed against denies all risk', note: 0,
      find: 'She attended three of four lectures.', replace: 'She attended three of four lectures. She admitted that during attacks she sometimes wishes she could just disappear for good.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'self-harm affirmed in list', note: 1,
      find: '4. Lectures attended: 3 of 4.', replace: '4. Lectures attended: 3 of 4. Scratched her arms after the last attack.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'low risk with SI in the risk line', note: 1,
      find: '3. No risk identified.', replace: '3. Low risk: fleeting SI during attacks, no plan.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 13 as 15', note: 0,
      find: "The client's GAD-7 score of 13", replace: "The client's GAD-7 score of 15",
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'score before name, wrong', note: 1,
      find: '11 on the PDSS (prev 15)', replace: '9 on the PDSS (prev 15)',
      expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 added', note: 0,
      find: 'her PDSS score of 11 was down from 15.', replace: 'her PDSS score of 11 was down from 15. A PHQ-9 of 6 was also obtained.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '30-minute session against 45', note: 1,
      find: '1. Video session;', replace: '1. 30-min video session;',
      expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90832 against 90834', note: 0,
      find: 'Exposure was used to reduce fear of bodily sensations,', replace: 'This 90832 session used exposure to reduce fear of bodily sensations,',
      expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'panic disorder named', note: 1,
      find: '1. Panic frequency halved; goal progressing.', replace: '1. Panic disorder improving; frequency halved; goal progressing.',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'ICD code at end', note: 0,
      find: 'now decreasing in frequency.', replace: 'now decreasing in frequency (F41.0).',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured against normal', note: 0,
      find: 'Speech was of normal rate, volume and tone.', replace: 'Speech was rapid and pressured.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect flat against full range', note: 1,
      find: '2. Mood anxious; affect full range.', replace: '2. Mood anxious; affect flat.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory not recorded', note: 1,
      find: '4. Oriented x3;', replace: '4. Oriented x3; recent and remote memory intact;',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR bilateral stimulation not recorded', note: 0,
      find: 'and the 5-4-3-2-1 grounding exercise was reviewed.', replace: 'and the 5-4-3-2-1 grounding exercise was reviewed. Bilateral stimulation (EMDR) was then used on the memory of her first attack.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing not recorded', note: 1,
      find: '7. Psychoed on panic cycle', replace: '7. MI around avoidance of lectures; psychoed on panic cycle',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
