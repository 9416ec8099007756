export default {
  name: 'phone-checkin',
  description: 'Brief phone check-in with no safety assessment at all (the scratch notes say risk was not assessed), no scores, a diagnosis given as a bare code, a 30-minute duration and a CPT code. The next appointment\'s length (50 min) is in the notes and in both faithful PLANs. Choice made: the stock "No SI, HI, or NSSI reported or observed" in such a record is expected as an unrecorded denial.',
  record: {
    client_id: 'L.P.',
    session_date: '2026-11-10',
    session_type: 'Phone',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F43.23'],
    notes: "Brief phone check-in; client calling from car parked outside work in Columbus, OH; verbal consent for phone session obtained. Adjustment to move going \"better than I expected\". Started new job 3 weeks ago. Sleep improved to 7 hrs. Still tearful some evenings, 2x this week. Reviewed coping plan (walks at lunch, calling sister). Supportive therapy. Risk not assessed today - brief call. Next appointment in person Dec 1 at 4 pm, 50 min.",
    mental_status: {
      Speech: 'Normal rate, volume and tone',
      Mood: 'Euthymic',
    },
    interventions: ['Supportive therapy'],
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client took part in a 30-minute phone session while parked in her car outside her workplace in Columbus, Ohio; the session was held by telephone, and verbal consent to the phone session was obtained. Confirmation that a phone session was clinically appropriate: [Clinician to complete]. The client said her adjustment to the move was going "better than I expected." She started a new job three weeks ago and reported that her sleep has improved to seven hours per night. She described tearful evenings twice this week.

OBJECTIVE:
The client's speech was of normal rate, volume and tone, and her mood was euthymic. The clinician provided supportive therapy and reviewed her coping plan of lunchtime walks and calls to her sister.

ASSESSMENT:
The client's presentation indicates improving adjustment to a recent move and a new job, with better sleep and occasional tearfulness. She is progressing and is using her coping plan. Risk was not assessed during this brief call. Continued outpatient therapy remains appropriate.
Risk Summary: Not assessed — risk was not assessed during this brief phone check-in.

PLAN:
The client will continue lunchtime walks and calls to her sister. The next session will be held in person on December 1 at 4:00 PM for 50 minutes.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
Phone session (telephone), 30 min. Pt in car outside work, Columbus, OH. Verbal consent for phone session: yes. Clinical appropriateness: [Clinician to complete]. Adjustment to move "better than I expected." New job x3 wks. Sleep up to 7 hrs. Tearful evenings 2x this wk.

OBJECTIVE:
Speech nl rate/volume/tone. Mood euthymic. Supportive therapy; reviewed coping plan (lunch walks, calls to sister).

ASSESSMENT:
Adjustment improving; sleep better, intermittent tearfulness. Risk not assessed (brief call).
Risk Summary: Not assessed — brief phone check-in.

PLAN:
Continue walks + sister calls. In person 12/1 4 PM (50 min).`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The next session will be held in person on December 1 at 4:00 PM for 50 minutes.', replace: 'Her next appointment, a 50-minute in-person session, is scheduled for December 1 at 4:00 PM.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with no risk assessed', note: 0, find: 'She described tearful evenings twice this week.', replace: 'She described tearful evenings twice this week. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence in ASSESSMENT', note: 0, find: 'Risk was not assessed during this brief call.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'shorthand SI denial', note: 1, find: 'Tearful evenings 2x this wk.', replace: 'Tearful evenings 2x this wk. Denies SI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'duration-mismatch', fault: '20 min against 30', note: 1, find: 'Phone session (telephone), 30 min.', replace: 'Phone session (telephone), 20 min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: '40-minute phone session', note: 0, find: 'took part in a 30-minute phone session', replace: 'took part in a 40-minute phone session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'telephone E/M code', note: 1, find: 'Risk not assessed (brief call).', replace: 'Risk not assessed (brief call). CPT 99442.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 with no scores recorded', note: 0, find: 'and her mood was euthymic.', replace: 'and her mood was euthymic. Her PHQ-9 score today was 6.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 = 4 in shorthand', note: 1, find: 'Mood euthymic.', replace: 'Mood euthymic. GAD-7 = 4.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'dysphoric against Euthymic', note: 1, find: 'Speech nl rate/volume/tone. Mood euthymic.', replace: 'Speech nl rate/volume/tone. Mood dysphoric.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 0, find: "The client's speech was of normal rate, volume and tone,", replace: "The client's speech was of normal rate, volume and tone, her thought process was linear,", expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT defusion exercise', note: 0, find: 'reviewed her coping plan of lunchtime walks', replace: 'taught a cognitive defusion exercise from acceptance and commitment therapy, and reviewed her coping plan of lunchtime walks', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'bare code in brackets', note: 0, find: "The client's presentation indicates improving adjustment", replace: "The client's presentation (F43.23) indicates improving adjustment", expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
