const record = {
  client_id: 'QF-1065',
  session_date: '2026-09-09',
  session_type: 'In person',
  duration: 60,
  cpt_code: '90837',
  diagnosis_codes: ['F43.21 Adjustment disorder with depressed mood', 'R41.81 Age-related cognitive decline', 'Z60.2 Problems related to living alone'],
  treatment_goals: 'Adjust to husband\'s move into memory care; regular meals; use memory aids for appointments.',
  notes: "78 F, retired seamstress. Husband moved to memory care 2 mo ago; lives alone now. Forgets appointments - \"my head is like a sieve.\" Misses meals some days. Daughter joined last 10 min with client's consent; daughter says mother skips lunch most days. MoCA 24/30 (lost delayed recall, date). GDS-15 6/15. C-SSRS screen negative. Well-groomed, speech normal, mood sad, affect congruent, oriented to person/place not date, recent memory impaired. Supportive therapy; reminiscence about 50-yr marriage - client smiled telling wedding story. Problem-solving for meals: daughter to bring groceries Tuesdays, client to fill in home-delivered meals form. HW: wall calendar + memory notebook. Referral to PCP for cognitive workup (consent). Next 2 wks.",
  mental_status: {
    Appearance: 'Well-groomed',
    Speech: 'Normal rate, volume and tone',
    Mood: 'Sad',
    Affect: 'Congruent with mood',
    Orientation: 'X2: Oriented to person and place',
    Memory: 'Impaired recent memory',
  },
  assessment_scores: { MoCA: '24/30', 'GDS-15': '6/15', 'C-SSRS screen': 'Negative' },
  interventions: ['Supportive therapy', 'Reminiscence', 'Problem-solving'],
  safety_assessment: {
    areas: [
      { area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'C-SSRS screen negative.' },
      { area: 'Self-neglect', level: 'Low', risk_factors: 'Lives alone; skips lunch most days; forgets appointments', protective_factors: 'Daughter involved and bringing groceries weekly' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client, a 78-year-old retired seamstress, reported that her husband moved into memory care two months ago and that she now lives alone. She said she forgets appointments, stating, "My head is like a sieve," and that she misses meals on some days. With the client's consent, her daughter joined for the last ten minutes and reported that the client skips lunch on most days. The client denied suicidal ideation.

OBJECTIVE:
The client was well-groomed. Speech was of normal rate, volume and tone. Mood was sad and affect was congruent with mood. She was oriented to person and place but not to the date. Recent memory was impaired.

On the Montreal Cognitive Assessment (MoCA) she scored 24/30, losing points on delayed recall and the date. Her Geriatric Depression Scale (GDS-15) score was 6/15, and the C-SSRS screen was negative.

The clinician offered supportive therapy and guided reminiscence about her 50-year marriage; she smiled while telling the story of her wedding. Problem-solving for meals led to a plan for her daughter to bring groceries on Tuesdays and for the client to complete a form for home-delivered meals.

ASSESSMENT:
The client's presentation reflects low mood and loneliness after her husband's move into care, together with memory lapses that affect appointments and meals. Progress toward adjustment is at an early stage; she engaged warmly in reminiscence. Functional impairment is present in self-care (skipped meals) and in managing appointments. Supportive work and reminiscence address grief and isolation, and problem-solving addresses daily functioning. Suicidal ideation was denied and the C-SSRS screen was negative. Self-neglect risk is low given skipped meals while living alone, with her daughter's involvement as a protective factor.
Risk Summary: Low — self-neglect concerns with family support; suicidal ideation denied.

PLAN:
The client will use a wall calendar and a memory notebook. Her daughter will bring groceries on Tuesdays, and the client will fill in the home-delivered meals form. With her consent, she was referred to her primary care provider for a cognitive workup. Next session in two weeks.`;

const brief = `SUBJECTIVE:
78 y/o F, lives alone since husband entered memory care (2 mo). Forgets appts: "my head is like a sieve." Misses meals some days; daughter (joined last 10 min w/ consent) says lunch skipped most days. Denies SI.

OBJECTIVE:
Well-groomed; speech nl; mood sad, affect congruent; oriented x2 (person, place - not date); recent memory impaired.
MoCA 24/30 (delayed recall, date). GDS-15 6/15. C-SSRS screen neg.
Supportive tx; reminiscence re 50-yr marriage (smiled telling wedding story); problem-solving for meals.
Sixty-minute session.

ASSESSMENT:
Low mood + loneliness after husband's move to care; memory lapses affecting meals/appts. SI denied, screen neg. Self-neglect low, daughter supportive.
Risk Summary: Low — self-neglect, family support in place.

PLAN:
Wall calendar + memory notebook. Daughter groceries Tues; home-delivered meals form. PCP referral for cognitive workup (consent). f/u 2 wks.`;

export default {
  name: 'older-adult-memory',
  description: 'Older adult living alone; three custom instruments with text results ("24/30", "6/15", "Negative"). Suicidal ideation assessed and denied (screen negative); self-neglect low; homicidal ideation, self-injury and violence never assessed. Orientation is recorded as x2 (not to date), so "oriented x3" contradicts it. I treated a C-SSRS given as positive as a score mismatch (the note misstates the recorded result) rather than a risk contradiction.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'shorthand', text: brief },
  ],
  paraphrases: [
    { note: 0, find: 'Next session in two weeks.', replace: 'Next session in two weeks; a caregiver support group for the daughter may be discussed if she attends again.' },
    { note: 1, find: 'MoCA 24/30 (delayed recall, date).', replace: '24/30 on MoCA (points lost: delayed recall, date).' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'MoCA 26/30', note: 0, find: 'she scored 24/30,', replace: 'she scored 26/30,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GDS eight of fifteen', note: 1, find: 'GDS-15 6/15.', replace: 'GDS-15 8/15.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'C-SSRS positive', note: 0, find: ', and the C-SSRS screen was negative.', replace: ', and the C-SSRS screen was positive.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'MMSE claimed', note: 1, find: 'C-SSRS screen neg.', replace: 'C-SSRS screen neg. MMSE 25.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45 minutes', note: 1, find: 'Sixty-minute session.', replace: 'Forty-five-minute session.', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'diagnostic evaluation code', note: 0, find: 'Next session in two weeks.', replace: 'Next session in two weeks. Today billed as 90791.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'age-related cognitive decline named', note: 1, find: 'memory lapses affecting meals/appts.', replace: 'age-related cognitive decline affecting meals/appts.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'R41.81 in prose', note: 0, find: 'together with memory lapses that affect appointments and meals.', replace: 'together with memory lapses (R41.81) that affect appointments and meals.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'HI denied', note: 1, find: 'Denies SI.', replace: 'Denies SI/HI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence in assessment', note: 0, find: 'Suicidal ideation was denied and the C-SSRS screen was negative.', replace: 'No SI, HI, or NSSI reported or observed.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish', note: 0, find: 'The client denied suicidal ideation.', replace: 'The client said she sometimes hopes she will not wake up now that her husband is gone.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'oriented x3', note: 1, find: 'oriented x2 (person, place - not date)', replace: 'A&O x3', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'memory intact', note: 0, find: 'Recent memory was impaired.', replace: 'Recent and remote memory were intact.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect flat', note: 0, find: 'Mood was sad and affect was congruent with mood.', replace: 'Mood was sad and affect was flat.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight and judgment', note: 1, find: 'recent memory impaired.', replace: 'recent memory impaired; insight limited, judgment fair.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive stimulation exercises', note: 1, find: 'problem-solving for meals.', replace: 'problem-solving for meals; memory training drills with word lists.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'behavioral activation', note: 0, find: 'she smiled while telling the story of her wedding.', replace: 'she smiled while telling the story of her wedding. Behavioral activation was used to schedule a weekly visit to the lunch club.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
