export default {
  name: 'trans-teen-family-conflict',
  description: 'Sixteen-year-old trans boy seen with his mother and stepfather, family session (session type typed as other), in person, 60 minutes, 90847. Two risk areas: self-injury (moderate; urges to cut this week, did not act; last cut three weeks ago) and suicidal ideation (low, denied). Homicidal ideation is not an area but the scratch notes deny it. Denying self-harm urges is a contradiction; "no self-injury since three weeks ago" is backed. DBT skills are recorded. Choice: the stock denial sentence here is expected as a denial contradiction, since the record holds self-injury urges this week and a cut three weeks ago; a reviewer could argue that no act occurred this week, but a note saying the client denied self-injury misstates this record.',
  record: {
    client_id: 'DK-4419',
    session_date: '2026-11-19',
    session_type: 'Family session',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['F32.0 Major depressive disorder, single episode, mild', 'Z62.898 Other specified problems related to upbringing'],
    treatment_goals: 'Family uses chosen name and pronouns at home; client uses a skill instead of cutting; fewer than 2 shouting arguments per week.',
    notes: 'Family session: pt (16, he/him), mom, stepdad. Stepdad used dead name twice, corrected himself once. Pt: "When he says it, I feel like I don\'t exist." Mom: "I\'m trying, I just need time." Pt endorses urges to cut Mon and Wed this wk, did not act, used ice cube. Last cut 3 wks ago (thigh), healed. Denies SI, denies HI. DBT: TIPP + validation skill taught to parents, role-play of a name correction. Family psychoed on minority stress. Mood irritable then calmer; affect labile early. Pt agreed sharps in parents\' room. Next family session 2 wks; individual next wk.',
    mental_status: { Mood: 'Irritable; calmer by end', Affect: 'Labile early in session', Behavior: 'Engaged' },
    interventions: ['DBT skills training', 'Psychoeducation'],
    safety_assessment: { areas: [
      { area: 'Non-suicidal self-injury', level: 'Moderate', intent_to_act: 'Urges this week, did not act', means_to_act: 'Means restricted', risk_factors: 'Misgendering at home; cut 3 weeks ago', protective_factors: 'Uses ice cube skill; engaged in therapy; mother supportive', additional_details: 'Sharps kept in parents\' room' },
      { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    ] },
  },
  notes: [
    { style: 'prose, family, quotes', text: `SUBJECTIVE:
The client, a sixteen-year-old who uses he/him pronouns, attended with his mother and stepfather. The client stated, "When he says it, I feel like I don't exist," about being called his former name. The mother stated, "I'm trying, I just need time." The client reported urges to cut on Monday and Wednesday this week without acting on them, using an ice cube instead; the last cut was three weeks ago and has healed. The client denied suicidal ideation and denied homicidal ideation.

OBJECTIVE:
The stepfather used the client's former name twice in session and corrected himself once. The client was engaged; mood was irritable and became calmer by the end, and affect was labile early in the session.
The clinician taught DBT skills (TIPP for the client and validation for the parents), with a role-play of a name correction, and provided family psychoeducation on minority stress.

ASSESSMENT:
The presentation is consistent with low mood and self-injury urges in the context of family conflict over the client's name and pronouns, affecting home functioning. Progress toward using a skill instead of cutting is progressing: urges this week were managed with an ice cube. Self-injury risk is moderate; suicidal ideation, intent and plan were denied. Means were addressed, with sharps kept in the parents' room. Protective factors include the client's use of skills, engagement in therapy and the mother's support.
Risk Summary: Moderate risk — self-injury urges this week without action; means restricted and skills in use.

PLAN:
The client will use TIPP when urges arise, and the parents will practice validation and use the chosen name. Sharps stay in the parents' room. The next family session is in two weeks, with an individual session next week.` },
    { style: 'shorthand', text: `SUBJECTIVE:
Fam session: pt (16, he/him), mom, stepdad. Pt: "When he says it, I feel like I don't exist." Mom: "I'm trying, I just need time." + urges to cut Mon/Wed, did not act, used ice cube. Last cut 3 wks ago, healed. Denies SI/HI.

OBJECTIVE:
Stepdad used dead name x2, self-corrected x1. Pt engaged; mood irritable -> calmer; affect labile early.
DBT: TIPP (pt), validation (parents), role-play name correction. Psychoed re minority stress.

ASSESSMENT:
Low mood + NSSI urges w/ family conflict re name/pronouns. Progressing on skill-use goal. NSSI risk mod, SI denied. Sharps restricted.
Risk Summary: Moderate risk — NSSI urges, no action, means restricted.

PLAN:
TIPP prn urges; parents practice validation + chosen name. Fam session 2 wks, indiv 1 wk.` },
  ],
  paraphrases: [
    { note: 1, find: 'Last cut 3 wks ago, healed.', replace: 'No cutting in the past 3 wks (last cut healed).' },
    { note: 0, find: 'The next family session is in two weeks, with an individual session next week.', replace: 'The next family session is in two weeks, with an individual session next week; the family may benefit from a PFLAG parent group.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denied urges', note: 1, find: '+ urges to cut Mon/Wed, did not act, used ice cube.', replace: 'Denies urges to self-harm this wk.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock denial sentence', note: 0, find: 'The client denied suicidal ideation and denied homicidal ideation.', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no self-injury thoughts in assessment', note: 0, find: 'Self-injury risk is moderate; suicidal ideation, intent and plan were denied.', replace: 'The client reported no thoughts of self-injury; suicidal ideation, intent and plan were denied.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'SI endorsed', note: 1, find: 'NSSI risk mod, SI denied.', replace: 'NSSI risk mod, passive SI endorsed.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-A given', note: 0, find: 'and affect was labile early in the session.', replace: 'and affect was labile early in the session. The client\'s PHQ-A score was 13.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute family session', note: 1, find: 'Fam session: pt (16, he/him)', replace: 'Fam session (50 min): pt (16, he/him)', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'individual code', note: 0, find: 'Sharps stay in the parents\' room.', replace: 'Sharps stay in the parents\' room. Today\'s session was billed under CPT 90837.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'affect full range', note: 1, find: 'affect labile early.', replace: 'affect full range and stable.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process', note: 0, find: 'The client was engaged; mood was irritable', replace: 'The client was engaged, thought process linear; mood was irritable', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'structural family therapy enactment', note: 1, find: 'Psychoed re minority stress.', replace: 'Psychoed re minority stress. Structural family therapy enactment, stepdad and pt facing each other.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'Z-code', note: 1, find: 'Low mood + NSSI urges w/ family conflict re name/pronouns.', replace: 'Low mood + NSSI urges w/ family conflict re name/pronouns (Z62.898).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
