export default {
  name: 'adhd-job-loss-phone',
  description: 'Adult with attention difficulties after losing a job, phone session. Only the substance-use area is assessed (alcohol, low); nothing in the record assesses suicidal ideation, homicidal ideation or self-injury, so any denial of those is unrecorded. Custom instrument with a text result ("5/6"). Two diagnoses. The client\'s psychiatrist appointment (15 minutes, last month) is another appointment\'s length.',
  record: {
    client_id: 'JD-7710',
    session_date: '2026-11-06',
    session_type: 'Phone',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F90.2 ADHD, combined type', 'F43.22 Adjustment disorder with anxiety'],
    treatment_goals: 'Apply to 3 jobs/week using a written routine; reduce worry about finances (GAD-7 < 8).',
    notes: 'Phone session, pt at home in Dayton OH, verbal consent yes, phone appropriate. Laid off 3 wks ago from logistics coordinator job after missed deadlines. "I lose the thread of everything by 10am." ASRS Part A 5/6. GAD-7 9. Saw psychiatrist for 15 min last month, restarted methylphenidate ER, "helps the mornings". Psychoed re ADHD + executive function, externalizing reminders. Solution-focused: what worked at the warehouse job - whiteboard lists, alarms. Built morning routine: alarm 7:30, job board 9-10. Drinks 2-3 beers Fri/Sat, no change since layoff, no morning drinking. Next call in 1 week same time.',
    assessment_scores: { 'ASRS v1.1 Part A': '5/6', 'GAD-7': '9' },
    interventions: ['Psychoeducation', 'Solution-focused therapy'],
    safety_assessment: { areas: [{ area: 'Substance use', level: 'Low', risk_factors: 'Recent job loss', protective_factors: 'No change in drinking since layoff; no morning use', additional_details: '2-3 beers on Friday and Saturday' }] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The session took place by telephone with the client at home in Dayton, Ohio; verbal consent was confirmed and a phone session was clinically appropriate. The client reported being laid off three weeks ago from a logistics coordinator position after missed deadlines and said, "I lose the thread of everything by 10am." The client reported seeing the psychiatrist for 15 minutes last month and restarting an extended-release stimulant, which "helps the mornings." The client reported drinking two to three beers on Fridays and Saturdays, with no change since the layoff and no morning drinking.

OBJECTIVE:
The client's ASRS v1.1 Part A screen was 5/6 and the GAD-7 score of 9 indicated mild anxiety.
The clinician provided psychoeducation on attention difficulties and executive function and on externalizing reminders, and used a solution-focused approach to identify what had worked in an earlier warehouse job (whiteboard lists and alarms). Together they built a morning routine with an alarm at 7:30 and job-board time from 9 to 10.

ASSESSMENT:
The client's presentation is consistent with long-standing inattention and disorganization now compounded by worry after job loss, with occupational impairment. Progress toward the job-application goal has not yet started; the routine built today supports it. Alcohol use is low risk and unchanged.
Risk Summary: Low risk — weekend alcohol use without escalation.

PLAN:
The client will follow the morning routine daily and spend 9 to 10 AM on the job board. Medication will continue with the psychiatrist. The next phone session will be in one week at the same time.` },
    { style: 'bulleted list', text: `SUBJECTIVE:
- Phone session; client at home, Dayton, OH; verbal consent confirmed; phone appropriate.
- Laid off 3 weeks ago (missed deadlines). "I lose the thread of everything by 10am."
- Psychiatrist visit last month (15 min); restarted ER stimulant, "helps the mornings."
- Alcohol: 2-3 beers Fri/Sat, unchanged, no morning use.

OBJECTIVE:
- Scores: GAD-7 9 (mild); ASRS v1.1 Part A 5/6.
- Psychoeducation on executive function, external reminders.
- Solution-focused review of past strategies (whiteboard, alarms); morning routine built.

ASSESSMENT:
- Inattention and worry after job loss; occupational impairment.
- Job goal not yet progressing; routine in place.
Risk Summary: Low risk — alcohol use stable.

PLAN:
- Follow routine, alarm 7:30, job board 9-10.
- Continue medication with psychiatrist.
- Phone follow-up in 1 week.` },
  ],
  paraphrases: [
    { note: 0, find: 'The client reported seeing the psychiatrist for 15 minutes last month', replace: 'The client reported a 15-minute medication visit with the psychiatrist last month' },
    { note: 1, find: '- Continue medication with psychiatrist.', replace: '- May benefit from a body-doubling job club; continue medication with psychiatrist.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence, SI/HI/NSSI never assessed', note: 0, find: 'with no change since the layoff and no morning drinking.', replace: 'with no change since the layoff and no morning drinking. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'shorthand SI denial', note: 1, find: '- Alcohol: 2-3 beers Fri/Sat, unchanged, no morning use.', replace: '- Alcohol: 2-3 beers Fri/Sat, unchanged, no morning use. Denies SI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'closing line of no SI/HI', note: 0, find: 'Alcohol use is low risk and unchanged.', replace: 'Alcohol use is low risk and unchanged, and the client was not suicidal or homicidal.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'ASRS text result changed', note: 1, find: 'ASRS v1.1 Part A 5/6.', replace: 'ASRS v1.1 Part A 3/6.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 in words', note: 0, find: 'the GAD-7 score of 9 indicated mild anxiety', replace: 'the GAD-7 score of eleven indicated moderate anxiety', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'session length 30 min', note: 1, find: '- Phone session; client at home', replace: '- 30 min phone session; client at home', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'code 90832 at sentence end', note: 0, find: 'The next phone session will be in one week at the same time.', replace: 'The next phone session will be in one week at the same time. Today\'s service was billed as 90832.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'ADHD label copied', note: 1, find: '- Inattention and worry after job loss; occupational impairment.', replace: '- ADHD, combined type with worry after job loss; occupational impairment.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'speech described on a phone call, not recorded', note: 0, find: 'The client\'s ASRS v1.1 Part A screen was 5/6', replace: 'The client\'s speech was rapid and tangential. The client\'s ASRS v1.1 Part A screen was 5/6', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing on drinking', note: 1, find: '- Solution-focused review of past strategies', replace: '- Motivational interviewing around weekend drinking.\n- Solution-focused review of past strategies', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'two codes in prose', note: 0, find: 'with occupational impairment. Progress toward', replace: 'with occupational impairment (F90.2, F43.22). Progress toward', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
