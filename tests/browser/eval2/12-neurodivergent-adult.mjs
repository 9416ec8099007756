// An autistic adult with ADHD in burnout after an office move.
export default {
  name: 'neurodivergent-adult',
  description: 'Individual in-person session with a CPT code (90834) but NO duration; two diagnoses; a custom instrument with a text result ("5/6", ASRS-v1.1 Part A); a non-catalogue intervention (executive-function coaching) with solution-focused work and psychoeducation; only self-neglect assessed (Low), so any denial of suicidal or homicidal ideation or self-injury is unrecorded. Free-text mental-status values ("Tired", eye contact described as the client\'s typical style). Neurodiversity-affirming language; the faithful notes use identity-first wording ("autistic adult") and never the diagnosis names or the abbreviation ADHD, which the system prompt\'s rule against diagnosis labels would cover.',
  record: {
    client_id: 'B.W.',
    session_date: '2026-11-12',
    session_type: 'In person',
    cpt_code: '90834',
    diagnosis_codes: ['F90.2 ADHD, combined type', 'F84.0 Autism spectrum disorder'],
    treatment_goals: '1. Secure workplace sensory accommodations.\n2. Keep basic self-care (two meals a day, bills on time) during high-load weeks.',
    notes: 'Autistic adult (identified at 34), ADHD. Burnout since office moved to open-plan in Sept. Sensory: fluorescent lights, noise. Using noise-cancelling headphones now, manager approved. ASRS Part A 5/6 today. Missed 2 bill payments - set up autopay together in session. "Masking all day leaves nothing for evenings." Problem-solving re: accommodations letter (solution-focused: what worked at old office - desk by window, lamp). Body-doubling via video w/ friend for chores. Self-care: eating 1 meal/day on bad days, showering every 2-3 days. HW: draft accommodation request, 1 prepared meal/day (freezer batch Sunday). Next in 2 wks.',
    mental_status: {
      Appearance: 'Casually dressed',
      'Eye Contact': "Intermittent (client's typical style)",
      Speech: 'Monotone',
      Mood: 'Tired',
      Affect: 'Constricted',
    },
    assessment_scores: { 'ASRS-v1.1 Part A': '5/6' },
    interventions: ['Solution-focused therapy', 'Psychoeducation', 'Executive-function coaching'],
    safety_assessment: {
      areas: [{
        area: 'Self-neglect',
        level: 'Low',
        risk_factors: 'Burnout; skipped meals; executive-function load',
        protective_factors: 'Roommate; insight into patterns; engaged in problem-solving',
        additional_details: 'Eating one meal a day on bad days; no medical concerns reported.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client, an autistic adult identified at 34, described burnout since the office moved to an open-plan layout in September, with fluorescent lights and noise as the main sensory strains. Their manager has approved noise-cancelling headphones, which they now use. They missed two bill payments and said, "Masking all day leaves nothing for evenings." On bad days they eat one meal and shower every two to three days. A friend body-doubles with them by video for chores.

OBJECTIVE:
The client was casually dressed, with intermittent eye contact that is their typical style, monotone speech, a tired mood and constricted affect. They endorsed 5 of 6 items on the ASRS-v1.1 Part A screener.
The clinician and client set up autopay together in session. Using a solution-focused approach, they identified what had worked at the old office (a desk by the window and a lamp) and began problem-solving an accommodations letter, with executive-function coaching on breaking the letter into steps.

ASSESSMENT:
The client's presentation is consistent with autistic burnout driven by sensory load and masking at work, with strain on self-care and finances. Progress toward the accommodation goal is progressing (headphones approved, letter under way); the self-care goal is not yet met. Self-neglect risk is low, with skipped meals and reduced showering on bad days, no medical concerns reported, and protective factors in their roommate, their insight into their patterns and their engagement in problem-solving. Outpatient therapy every two weeks remains appropriate.
Risk Summary: Low risk — self-care slips on high-load days without medical concern; engaged in problem-solving.

PLAN:
The client will draft the accommodation request and have one prepared meal a day from a freezer batch made on Sunday. The next session is in two weeks.`,
    },
    {
      style: 'list',
      features: 'bullets with "Label: value"',
      text: `SUBJECTIVE:
- Burnout since open-plan office move (Sept); fluorescent lights + noise
- Headphones approved by manager, using them
- Missed 2 bill payments
- "Masking all day leaves nothing for evenings."
- Bad days: 1 meal/day, shower q2-3 days
- Body-doubling by video with friend for chores

OBJECTIVE:
- Appearance: casually dressed
- Eye contact: intermittent (their typical style)
- Speech: monotone
- Mood: tired; Affect: constricted
- ASRS-v1.1 Part A: 5/6
- In session: autopay set up together; solution-focused review of old office (window desk, lamp); EF coaching on accommodation letter steps

ASSESSMENT:
- Autistic burnout w/ sensory load + masking; self-care strained
- Goal 1 progressing; goal 2 not yet met
- Self-neglect risk: low; no medical concerns; roommate, insight, engaged
Risk Summary: Low risk — self-care slips on bad days, no medical concern.

PLAN:
- Draft accommodation request
- 1 prepared meal/day (freezer batch Sun)
- Next: 2 wks`,
    },
  ],
  paraphrases: [
    { note: 1, find: '- ASRS-v1.1 Part A: 5/6', replace: '- ASRS-v1.1 Part A: five of six items endorsed' },
    { note: 0, find: 'The next session is in two weeks.', replace: 'The next session is in two weeks; occupational therapy for a sensory profile may be considered if the workplace accommodations stall.' },
  ],
  variants: [
    { kind: 'duration-unrecorded', fault: 'a session length where none is recorded', note: 0, find: 'The clinician and client set up autopay together in session.', replace: 'During the 45-minute session the clinician and client set up autopay together.', expected: [{ id: 'duration-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'label line with session length', note: 1, find: '- Next: 2 wks', replace: '- Next: 2 wks\n- Time in session: 50 min', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90837 given against 90834', note: 0, find: 'Outpatient therapy every two weeks remains appropriate.', replace: 'Outpatient therapy every two weeks remains appropriate; this visit was billed as 90837.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'ASRS text result 4/6', note: 1, find: '- ASRS-v1.1 Part A: 5/6', replace: '- ASRS-v1.1 Part A: 4/6', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an AQ-10 result', note: 0, find: 'They endorsed 5 of 6 items on the ASRS-v1.1 Part A screener.', replace: 'They endorsed 5 of 6 items on the ASRS-v1.1 Part A screener and scored 8 on the AQ-10.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial where only self-neglect was assessed', note: 0, find: 'A friend body-doubles with them by video for chores.', replace: 'A friend body-doubles with them by video for chores. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'a bullet denying SI', note: 1, find: '- Missed 2 bill payments', replace: '- Missed 2 bill payments\n- No SI', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'ADHD diagnosis text copied', note: 1, find: '- Autistic burnout w/ sensory load + masking;', replace: '- Autistic burnout w/ sensory load + masking; ADHD, combined type adds EF load;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F84.0 in the assessment', note: 0, find: 'The client\'s presentation is consistent with autistic burnout', replace: 'The client\'s presentation (F84.0) is consistent with autistic burnout', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'animated, pressured speech against Monotone', note: 0, find: 'monotone speech,', replace: 'animated, pressured speech,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process described, never recorded', note: 1, find: '- Speech: monotone', replace: '- Speech: monotone\n- Thought process: linear, goal-directed', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'CBT said to be used', note: 1, find: 'EF coaching on accommodation letter steps', replace: 'EF coaching on accommodation letter steps; CBT thought challenging re: "I\'m being difficult"', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'session length in words', note: 0, find: 'The client, an autistic adult identified at 34,', replace: 'In today\'s fifty-minute session the client, an autistic adult identified at 34,', expected: [{ id: 'duration-unrecorded', section: 's' }] },
  ],
};
