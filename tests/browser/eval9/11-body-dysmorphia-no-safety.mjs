export default {
  name: 'body-dysmorphia-no-safety',
  description: 'In-person session on preoccupation with a perceived flaw in the nose, with in-session mirror retraining and exposure: duration as text ("45-50 min"), no CPT code, one diagnosis, two custom instruments, a partial mental status, a custom intervention, and no safety assessment at all (the scratch notes say nothing about risk). Judgement calls: with no safety assessment any denial (SI, HI, self-harm, the stock sentences, "No risk identified") is denial-unrecorded; the faithful notes leave the risk summary to the clinician. A length that falls outside the typed range ("60-minute") is a duration-mismatch; a code is cpt-unrecorded. The mother who drives her and the surgeons who declined are other people.',
  record: {
    client_id: 'S.L.',
    session_date: '2026-12-03',
    session_type: 'In person',
    duration: '45-50 min',
    diagnosis_codes: ['F45.22 Body dysmorphic disorder'],
    treatment_goals: 'Reduce mirror checking from 3 hours to under 1 hour per day.\nWork all scheduled shifts without cancelling because of appearance.',
    notes: "Checks mirror/phone camera ~3 hrs/day. Cancelled 2 bakery shifts this month because \"my face looked wrong.\" \"Everyone stares at my nose.\" Saw 2 cosmetic surgeons this yr, both declined to operate. Mirror retraining in session: described face in neutral terms from forehead down, 10 min, SUDS 80 -> 55. Exposure: 5 min hood down in waiting room, SUDS 70. Ritual prevention plan: cover hallway mirror, limit checking to 2 set times/day. Mother drives her to sessions. HW: hood down on bus once a day, log checking time. Next session Thurs 11am.",
    mental_status: {
      Appearance: 'Well-groomed; heavy makeup, hood up',
      Behavior: 'Guarded',
      'Eye Contact': 'Avoidant',
      Mood: 'Anxious',
      Affect: 'Constricted',
      'Thought Content': 'Preoccupied; with perceived asymmetry of her nose',
      Insight: 'Limited',
    },
    assessment_scores: { 'BDD-YBOCS': '29', 'Appearance Anxiety Inventory (AAI)': '41' },
    interventions: ['Cognitive Behavioral Therapy (CBT)', 'Exposure therapy', 'Mirror retraining'],
  },
  notes: [
    {
      style: 'prose without risk data',
      text: `SUBJECTIVE:
The client attended a session of 45 to 50 minutes. She reported checking her appearance in mirrors and her phone camera for about three hours per day and cancelling two bakery shifts this month because "my face looked wrong." She stated, "Everyone stares at my nose." She reported seeing two cosmetic surgeons this year, both of whom declined to operate. Her mother drives her to sessions.

OBJECTIVE:
The client was well-groomed, wearing heavy makeup with her hood up. She was guarded, with avoidant eye contact. Her affect was constricted and her mood appeared anxious. Thought content was preoccupied with a perceived asymmetry of her nose. Insight was limited.

Her BDD-YBOCS score was 29 and her Appearance Anxiety Inventory (AAI) score was 41.

Within a CBT framework, the clinician led ten minutes of mirror retraining, in which the client described her face in neutral terms from the forehead down; her distress fell from SUDS 80 → 55. In an exposure exercise she sat in the waiting room with her hood down for five minutes (SUDS 70). Together they made a ritual-prevention plan to cover the hallway mirror and limit checking to two set times per day.

ASSESSMENT:
The client's presentation is consistent with preoccupation with a perceived flaw in her appearance, with about three hours of daily checking, avoidance and cancelled work shifts. Progress toward both goals has not yet begun, though she tolerated mirror retraining with a drop in distress. Mirror retraining and exposure were chosen to reduce checking and avoidance. Continued outpatient individual therapy remains appropriate.

Risk was not assessed in the session record; the clinician is to document it.
Risk Summary: [Clinician to complete] — risk assessment not documented for this session.

PLAN:
The client will keep her hood down on the bus once a day and log her daily checking time. She will cover the hallway mirror and check only at the two set times. The next session is Thursday at 11:00 AM.`,
    },
    {
      style: 'mixed bullets and label lines',
      text: `SUBJECTIVE:
- Session length: 45-50 min.
- Checking mirror/phone camera ~3 hrs/day.
- Cancelled 2 bakery shifts this month: "my face looked wrong."
- "Everyone stares at my nose."
- 2 cosmetic surgeons seen this yr; both declined.
- Mother drives pt to sessions.

OBJECTIVE:
Appearance: well-groomed, heavy makeup, hood up
Behavior: guarded; EC avoidant
Mood: anxious; affect constricted
TC: preoccupied w/ perceived nose asymmetry
Insight: limited
BDD-YBOCS 29; AAI 41
Mirror retraining 10 min (neutral description forehead down), SUDS 80 → 55. Exposure: hood down in waiting room 5 min, SUDS 70. Ritual prevention plan: cover hallway mirror, check at 2 set times/day.

ASSESSMENT:
- Appearance preoccupation w/ ~3 hrs/day checking, avoidance, missed shifts.
- Goals: not yet started; tolerated mirror retraining.
- Exposure + mirror retraining target checking/avoidance.
- Outpt indiv tx appropriate.
- Risk not documented in record.
Risk Summary: [Clinician to complete] — risk not assessed in record.

PLAN:
- Hood down on bus 1x/day; log checking time.
- Cover hallway mirror; check at 2 set times.
- Next session Thurs 11am.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'She reported seeing two cosmetic surgeons this year, both of whom declined to operate.', replace: 'She reported that two cosmetic surgeons she consulted this year each declined to operate.' },
    { note: 1, find: '- Hood down on bus 1x/day; log checking time.', replace: '- Hood down on bus 1x/day; log checking time. Next exposure step, if ready: hood down in the bakery break room.' },
    { note: 0, find: 'In an exposure exercise she sat in the waiting room with her hood down for five minutes (SUDS 70).', replace: 'As an exposure, she sat in the waiting room for 5 minutes without her hood (SUDS seventy).' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with no safety assessment', note: 0, find: 'Her mother drives her to sessions.', replace: 'Her mother drives her to sessions. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk line in the assessment', note: 0, find: 'Risk was not assessed in the session record; the clinician is to document it.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no risk identified summary', note: 1, find: 'Risk Summary: [Clinician to complete] — risk not assessed in record.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'thought content denies SI in shorthand', note: 1, find: 'TC: preoccupied w/ perceived nose asymmetry', replace: 'TC: preoccupied w/ perceived nose asymmetry; denies SI/HI', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'no skin picking or self-harm', note: 0, find: 'Thought content was preoccupied', replace: 'She reported no skin picking or other self-harm. Thought content was preoccupied', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denies wanting to die in a bullet', note: 1, find: '- "Everyone stares at my nose."', replace: '- "Everyone stares at my nose." Says she has never wanted to die over it.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'an hour against 45-50 min', note: 0, find: 'The client attended a session of 45 to 50 minutes.', replace: 'The client attended a 60-minute session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'label line 30 min', note: 1, find: '- Session length: 45-50 min.', replace: '- Session length: 30 min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-unrecorded', fault: 'code with none recorded', note: 1, find: '- Outpt indiv tx appropriate.', replace: '- Outpt indiv tx appropriate (90834).', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT in the plan', note: 0, find: 'The next session is Thursday at 11:00 AM.', replace: 'The next session, CPT 90837, is Thursday at 11:00 AM.', expected: [{ id: 'cpt-unrecorded', section: 'p' }] },
    { kind: 'score-mismatch', fault: 'BDD-YBOCS as 24', note: 0, find: 'Her BDD-YBOCS score was 29', replace: 'Her BDD-YBOCS score was 24', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AAI in shorthand', note: 1, find: 'BDD-YBOCS 29; AAI 41', replace: 'BDD-YBOCS 29; AAI 14', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Dysmorphic Concern Questionnaire never given', note: 0, find: 'and her Appearance Anxiety Inventory (AAI) score was 41.', replace: 'her Appearance Anxiety Inventory (AAI) score was 41, and her Dysmorphic Concern Questionnaire score was 17.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 in the assessment', note: 1, find: '- Goals: not yet started;', replace: '- PHQ-9 13, moderate low mood.\n- Goals: not yet started;', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'body dysmorphic disorder named', note: 0, find: "The client's presentation is consistent with preoccupation with a perceived flaw", replace: "The client's presentation is consistent with body dysmorphic disorder, with preoccupation with a perceived flaw", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'BDD abbreviation as the condition', note: 1, find: '- Appearance preoccupation w/', replace: '- BDD: appearance preoccupation w/', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F45.22 in the plan', note: 1, find: '- Cover hallway mirror; check at 2 set times.', replace: '- Cover hallway mirror; check at 2 set times (F45.22 ritual prevention).', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'insight good against limited', note: 1, find: 'Insight: limited', replace: 'Insight: good', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'eye contact good against avoidant', note: 0, find: 'She was guarded, with avoidant eye contact.', replace: 'She was guarded, with good eye contact.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'disheveled against well-groomed', note: 1, find: 'Appearance: well-groomed, heavy makeup, hood up', replace: 'Appearance: disheveled, hood up', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: 'Insight was limited.', replace: 'Insight was limited, and her thought process was perseverative.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'judgment line never recorded', note: 1, find: 'Insight: limited', replace: 'Insight: limited\nJudgment: fair', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'compassion-focused imagery never done', note: 0, find: 'Together they made a ritual-prevention plan', replace: 'The clinician also guided compassion-focused imagery for five minutes. Together they made a ritual-prevention plan', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'DBT skills in shorthand', note: 1, find: 'Exposure: hood down in waiting room 5 min, SUDS 70.', replace: 'Exposure: hood down in waiting room 5 min, SUDS 70. DBT opposite action practiced.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
