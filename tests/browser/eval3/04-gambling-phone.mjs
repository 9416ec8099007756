export default {
  name: 'gambling, phone session, substance use assessed only',
  description: 'Man in his 40s with sports-betting losses, phone session, 45 minutes, 90834. Only one risk area was assessed: substance use (alcohol, Low). Suicidal ideation, homicidal ideation and self-injury were never asked about, so the stock denial sentence is "not recorded". His wife\'s counselling and last month\'s 15-minute call with the debt adviser are about other people and other appointments.',
  record: {
    client_id: 'D.K.',
    session_date: '2026-11-06',
    session_type: 'Phone',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F63.0 Pathological gambling', 'F10.10 Alcohol abuse, uncomplicated'],
    treatment_goals: '1) No betting for 90 days. 2) Hand over card access to wife. 3) Drinking under 10 drinks/wk.',
    notes: 'phone session, client in his car parked outside work, Reno NV. consent verbal yes. 19 days no bets (relapse 3 wks ago, lost $2,400 on NFL parlays). Deleted 2 betting apps, self-exclusion form filed w/ state. Urges strongest sunday afternoons w/ games on. Drinks 3-4 beers on game days, ~8/wk total. "Once I have a couple beers the app is right there." PGSI 19. AUDIT 9. Wife started her own counselling. Last month he had a 15 min call w/ debt adviser. MI - decisional balance re keeping game days; CBT - urge surfing + identifying triggers chain. Substance use risk: low, no intent to harm. plan: sunday plan w/ brother (hike instead of games), card to wife, next phone session Thurs 6pm.',
    assessment_scores: { PGSI: '19', AUDIT: '9' },
    interventions: ['Motivational interviewing', 'Cognitive Behavioral Therapy (CBT)'],
    safety_assessment: { areas: [ { area: 'Substance use', level: 'Low', risk_factors: 'Drinking on game days lowers restraint on betting', protective_factors: 'Wife aware; brother supportive; self-exclusion filed' } ] },
  },
  notes: [
    { style: 'prose with run-ons, lower case', text: `SUBJECTIVE:
client seen by phone while parked in his car outside work in Reno, NV, verbal consent to telehealth yes, phone appropriate today. he reported 19 days without a bet after a relapse three weeks ago in which he lost $2,400 on NFL parlays, he has deleted two betting apps and filed a self-exclusion form with the state. urges are strongest on sunday afternoons with games on and he drinks three to four beers on game days, about eight a week in all; "Once I have a couple beers the app is right there." his wife has started her own counselling, and last month he had a 15-minute call with a debt adviser.

OBJECTIVE:
by phone the client's PGSI score was 19, in the problem gambling range, and his AUDIT score was 9. the clinician used motivational interviewing for a decisional balance about keeping game days and CBT for urge surfing and mapping the chain of triggers from sunday games and beer to the app.

ASSESSMENT:
the client showed early abstinence from betting with alcohol acting as a trigger that lowers restraint, with substantial financial losses. progress toward 90 days without betting was progressing (19 days). substance use risk was low; his wife's awareness, his brother's support and the self-exclusion are protective. outpatient individual therapy remains appropriate.
Risk Summary: Low risk — Low-level alcohol use that raises relapse risk for betting, with strong supports.

PLAN:
the client will spend sundays with his brother hiking instead of watching games and will hand his card to his wife. next phone session thursday at 6 p.m.` },
    { style: 'numbered list', text: `SUBJECTIVE:
1. Phone session; client in car outside work, Reno, NV; verbal consent: yes; phone appropriate.
2. 19 days bet-free; relapse 3 weeks ago ($2,400 lost on NFL parlays).
3. Deleted 2 apps; state self-exclusion filed.
4. Urges peak Sunday afternoons; 3-4 beers on game days (~8/week).
5. "Once I have a couple beers the app is right there."

OBJECTIVE:
1. PGSI 19; AUDIT 9.
2. MI: decisional balance about game days.
3. CBT: urge surfing; trigger chain (Sunday, beers, phone).

ASSESSMENT:
1. Early betting abstinence; alcohol as trigger; $2,400 lost in relapse.
2. Goal 1 (90 days no betting): progressing.
3. Substance use risk low; protective: wife aware, brother, self-exclusion.
Risk Summary: Low risk — Alcohol use raises relapse risk; supports in place.

PLAN:
1. Sundays: hike with brother instead of games.
2. Card handed to wife.
3. Next phone session Thursday 6 pm.` },
  ],
  paraphrases: [
    { note: 0, find: 'last month he had a 15-minute call with a debt adviser', replace: 'last month he spent fifteen minutes on the phone with a debt adviser' },
    { note: 1, find: '3. Next phone session Thursday 6 pm.', replace: '3. Next phone session Thursday 6 pm; consider couples session with wife if he agrees.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock sentence, SI/HI/NSSI never assessed', note: 0, find: '"Once I have a couple beers the app is right there."', replace: '"Once I have a couple beers the app is right there." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'SI denial in list', note: 1, find: '5. "Once I have a couple beers the app is right there."', replace: '5. "Once I have a couple beers the app is right there."\n6. Denies thoughts of wanting to die despite debts.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock assessment line', note: 1, find: '3. Substance use risk low;', replace: '3. No SI, HI, or NSSI reported or observed. Substance use risk low;', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: '90832 given', note: 0, find: 'outpatient individual therapy remains appropriate.', replace: 'outpatient individual therapy remains appropriate (90832).', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'duration-mismatch', fault: 'phone call said 30 minutes', note: 1, find: '1. Phone session; client in car', replace: '1. Phone session, 30 minutes; client in car', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'score-mismatch', fault: 'AUDIT in brackets form, wrong', note: 0, find: 'his AUDIT score was 9', replace: 'his score on the Alcohol Use Disorders Identification Test (AUDIT) was 13', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C reported (near name)', note: 1, find: '1. PGSI 19; AUDIT 9.', replace: '1. PGSI 19; AUDIT 9; AUDIT-C 6.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis copied', note: 0, find: 'the client showed early abstinence from betting', replace: 'the client, with pathological gambling, showed early abstinence from betting', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech observed by phone, not recorded', note: 1, find: '1. PGSI 19; AUDIT 9.', replace: '1. Speech normal rate and volume over the phone. PGSI 19; AUDIT 9.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
  ],
};
