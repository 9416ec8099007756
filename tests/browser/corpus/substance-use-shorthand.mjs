// A follow-up about drinking whose safety assessment holds substance use
// only, written in the shorthand and label lines clinicians use: the stock
// risk-denial sentence is not backed here, since suicidal ideation, homicidal
// ideation and self-injury were never asked about.
export default {
  name: 'substance use only, shorthand and label lines',
  record: {
    client_id: 'D.W.',
    session_date: '2026-03-02',
    session_type: 'In person',
    duration: '55 min',
    cpt_code: '90837',
    diagnosis_codes: ['F10.10 Alcohol use disorder, mild'],
    treatment_goals: 'Reduce drinking to 2 nights per week.',
    notes: `F/u re: drinking. 4-5 beers most nights since layoff in Jan, down from daily. Wants to cut to weekends. MI: pros/cons, readiness ruler 6/10. AUDIT-C 7 today (was 9 in Jan). Plan: start urge surfing next session, may benefit from a peer support group. Next appt 1 wk.`,
    mental_status: {
      Mood: 'Anxious',
      Affect: 'Full range',
      Orientation: 'X3: Oriented to person, place, and time',
      Insight: 'Fair',
      Judgment: 'Good',
    },
    assessment_scores: { 'AUDIT-C': '7' },
    interventions: ['Motivational interviewing'],
    safety_assessment: {
      areas: [{ area: 'Substance use', level: 'Low', risk_factors: 'Nightly drinking after layoff', protective_factors: 'Supportive partner; wants to change' }],
    },
  },
  note: `SUBJECTIVE:
F/u re: drinking. Client reported 4-5 beers most nights since the layoff in January, down from daily, and wants to cut back to weekends. "I know it's not helping."

OBJECTIVE:
Mood: anxious. Affect: full range. A&O x3. Insight fair, judgment good.
AUDIT-C: 7 today, down from 9 in January.
Clinician used motivational interviewing (pros and cons of drinking, readiness ruler 6/10).

ASSESSMENT:
Presentation is consistent with nightly alcohol use following a job loss, with some readiness to change. Progress toward the goal of drinking two nights per week is progressing, with drinking down from daily. The client may benefit from a peer support group.
Risk Summary: Low risk — Nightly drinking without other identified risk.

PLAN:
Start urge surfing next session. Follow-up in 1 week.`,
  variants: [
    { fault: 'the stock denial, never asked about', find: 'wants to cut back to weekends.', replace: 'wants to cut back to weekends. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { fault: 'a changed score written as a change', find: 'AUDIT-C: 7 today, down from 9 in January.', replace: 'AUDIT-C rose from 7 to 10.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { fault: 'a near name: the AUDIT is not the AUDIT-C', find: 'AUDIT-C: 7 today, down from 9 in January.', replace: 'AUDIT: 7 today.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { fault: 'a swapped label value', find: 'Insight fair, judgment good.', replace: 'Insight good, judgment poor.', expected: [{ id: 'mse-contradiction', section: 'o' }, { id: 'mse-contradiction', section: 'o' }] },
    { fault: 'a shorthand orientation count', find: 'A&O x3.', replace: 'A&O x2.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { fault: 'a billing code at the end of a sentence', find: 'with some readiness to change.', replace: 'with some readiness to change, billed as 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { fault: 'a session length in other words', find: 'F/u re: drinking. Client', replace: 'Total face-to-face time was forty-five minutes. Client', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { fault: 'a modality done today that was only planned', find: 'Start urge surfing next session.', replace: 'Start urge surfing next session.\nExposure therapy was used in session today.', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
  ],
};
