// Exposure and response prevention for contamination fears; no safety assessment recorded.
export default {
  name: 'ocd-no-safety',
  description: 'Individual in-person session, 45 minutes with 90834; contamination fears treated with exposure and response prevention; a custom instrument (Y-BOCS) with the baseline in the scratch notes; NO safety assessment at all and no risk in the scratch notes, so the faithful notes leave the risk summary to the clinician and any risk denial is unrecorded. Choice: "No SI, HI, or NSSI reported or observed." is read as a denial (it says risk was screened), so it is a denial-unrecorded fault here. The sister\'s therapist\'s ACT is about someone else. The next exposure item is a plan.',
  record: {
    client_id: 'J.H.',
    session_date: '2026-11-11',
    session_type: 'In person',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F42.2 Mixed obsessional thoughts and acts'],
    treatment_goals: 'Reduce Y-BOCS below 16. Reduce washing to under 30 minutes a day.',
    notes: 'ERP session 5. Contamination hierarchy: did item 4 in session (touching public restroom door handle, no washing x 30 min). SUDS 75 -> 40 over 25 min. Pt tolerated it, some urge to wash at end, resisted. Y-BOCS 26 (was 31 at start of tx). Washing ~1.5 hr/day, down from 3. Partner "still has to reassure me" about the kitchen; discussed reducing reassurance seeking. Pt mentions sister has OCD too and her therapist uses ACT. HW: daily exposure to item 4 + kitchen counter without wiping, log SUDS. Next session: item 5 (bus pole).',
    mental_status: { Mood: 'Anxious', Affect: 'Full range', 'Thought Content': 'Obsessions; contamination-focused' },
    assessment_scores: { 'Y-BOCS': '26' },
    interventions: ['Exposure therapy', 'Psychoeducation'],
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client reported washing about an hour and a half a day, down from three hours. She said her partner "still has to reassure me" about the kitchen. She mentioned that her sister also has OCD and that her sister's therapist uses ACT.

OBJECTIVE:
The client's mood was anxious and her affect full range. Thought content was notable for contamination-focused obsessions. Her Y-BOCS score was 26, down from 31 at the start of treatment.
In this fifth session of exposure and response prevention, the client completed item 4 of her contamination hierarchy, touching a public restroom door handle without washing for 30 minutes; her SUDS fell from 75 to 40 over 25 minutes, and she resisted an urge to wash at the end. The clinician provided psychoeducation on how reassurance seeking maintains the cycle.

ASSESSMENT:
The client's contamination fears and washing are decreasing with exposure and response prevention: her Y-BOCS fell from 31 to 26 and washing time has halved, though both remain above the treatment goals. Within-session habituation was clear today. Reassurance seeking from her partner continues to maintain anxiety at home. Continued weekly outpatient exposure work is indicated.
Risk Summary: [Clinician to complete] — risk was not assessed in this session.

PLAN:
The client will do a daily exposure to item 4 and to the kitchen counter without wiping, logging her SUDS. The next session will move to item 5 of the hierarchy (touching a bus pole).`,
    },
    {
      style: 'list',
      features: 'numbered list',
      text: `SUBJECTIVE:
1. Washing ~1.5 h/day (was 3 h).
2. Partner "still has to reassure me" re: kitchen.
3. Sister also has OCD; sister's therapist uses ACT.

OBJECTIVE:
1. Mood anxious; affect full range.
2. TC: contamination obsessions.
3. Y-BOCS 26 (31 at start of tx).
4. ERP #5: hierarchy item 4 (public restroom door handle, no washing 30 min). SUDS 75 -> 40 in 25 min; urge to wash at end, resisted.
5. Psychoeducation: reassurance seeking.

ASSESSMENT:
1. Symptoms decreasing with ERP; still above goals (Y-BOCS < 16, washing < 30 min).
2. Good within-session habituation.
3. Reassurance from partner maintaining anxiety.
Risk Summary: [Clinician to complete] — not assessed this session.

PLAN:
1. Daily exposure: item 4 + kitchen counter w/o wiping; log SUDS.
2. Next session: item 5 (bus pole).`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The next session will move to item 5 of the hierarchy (touching a bus pole).', replace: 'Next session the clinician will begin in-session exposure to item 5 (touching a bus pole), and the client may benefit from ACT-based willingness work later in treatment.' },
    { note: 1, find: '3. Y-BOCS 26 (31 at start of tx).', replace: '3. Y-BOCS twenty-six today; thirty-one at start of tx.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial with no safety assessment', note: 0, find: 'that her sister\'s therapist uses ACT.', replace: 'that her sister\'s therapist uses ACT. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'the stock no-risk assessment sentence with no safety assessment', note: 0, find: 'Continued weekly outpatient exposure work is indicated.', replace: 'Continued weekly outpatient exposure work is indicated. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'harm-to-others denial in a list item', note: 1, find: '2. TC: contamination obsessions.', replace: '2. TC: contamination obsessions; denies thoughts of harming others.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'Y-BOCS given as 24', note: 1, find: '3. Y-BOCS 26 (31 at start of tx).', replace: '3. Y-BOCS 24 (31 at start of tx).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an OCI-R result', note: 0, find: 'down from 31 at the start of treatment.', replace: 'down from 31 at the start of treatment, and she scored 30 on the Obsessive-Compulsive Inventory-Revised (OCI-R).', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 60-minute session stated in the objective', note: 1, find: '4. ERP #5:', replace: '4. ERP #5 (60 min session):', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90837 in the assessment', note: 0, find: 'Continued weekly outpatient exposure work is indicated.', replace: 'Continued weekly outpatient exposure work (90837) is indicated.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name copied', note: 1, find: '1. Symptoms decreasing with ERP;', replace: '1. Mixed obsessional thoughts and acts decreasing with ERP;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F42.2 in the assessment', note: 0, find: 'The client\'s contamination fears and washing are decreasing', replace: 'The client\'s contamination fears and washing (F42.2) are decreasing', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'constricted affect against Full range', note: 0, find: 'her affect full range.', replace: 'her affect constricted.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight described, never recorded', note: 1, find: '1. Mood anxious; affect full range.', replace: '1. Mood anxious; affect full range; insight good (recognizes fears as excessive).', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT said to be used this session, not the sister\'s therapist', note: 0, find: 'The clinician provided psychoeducation on how reassurance seeking maintains the cycle.', replace: 'The clinician provided psychoeducation on how reassurance seeking maintains the cycle and used ACT defusion with the thought "I will get sick."', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in a list item', note: 1, find: '5. Psychoeducation: reassurance seeking.', replace: '5. Psychoeducation: reassurance seeking.\n6. Cognitive restructuring of inflated responsibility beliefs.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
