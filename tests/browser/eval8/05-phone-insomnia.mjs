export default {
  name: 'phone-insomnia',
  description: 'Phone check-in in the fourth week of a behavioural sleep programme: 30 minutes with 90832, one diagnosis (primary insomnia), two custom instruments (ISI 15 with a starting score in the scratch notes, and a diary sleep efficiency given as a percentage), only speech and thought process observed, typed interventions, and no safety assessment at all (nothing about risk in the scratch notes either), so the faithful notes say that risk was not assessed and any denial is unrecorded. Many times and lengths that are not the session\'s (time in bed, sleep onset, a 20-minute nap, the 12:15-7:00 window). Choices: "CBT for insomnia" names the treatment, not the diagnosis, and is a benign wording; "primary insomnia" and "insomnia disorder" are diagnosis names; appearance or affect described on a phone call is unrecorded mental status.',
  record: {
    client_id: 'H.B.',
    session_date: '2026-02-03',
    session_type: 'Phone',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F51.01 Primary insomnia'],
    treatment_goals: 'Sleep efficiency above 85% on the sleep diary.\nFall asleep within 30 minutes on most nights.',
    notes: "Phone check-in, wk 4 CBT-I. Client at home in Ostrow Falls, MN. Verbal consent for phone session; video wouldn't connect on her end. Phone appropriate - diary review only, stable. Diary wk 4: avg TIB 6h30, TST 5h05, SE 78% (wk 3 was 71%). Sleep onset ~40 min avg, down from 75 at baseline. Got up and read in the other room 2 nights when she couldn't sleep. Napped once Sat, 20 min. Caffeine down to 1 coffee before noon. \"I'm tired but it's a different tired, less wired.\" Covers night audit shift some Fridays - throws off schedule. Kept window 12:30-7:00 on 6 of 7 nights. ISI 15 (21 at start). Extended window by 15 min -> 12:15-7:00. Friday shift: keep 7am wake time regardless. Next phone call 2/10 8:30am.",
    mental_status: {
      Speech: 'Normal rate, volume and tone',
      'Thought Process': 'Linear and goal-directed',
    },
    assessment_scores: { ISI: '15', 'Sleep efficiency (diary)': '78%' },
    interventions: ['Sleep diary review', 'Stimulus control', 'Sleep restriction (time-in-bed window)'],
  },
  notes: [
    {
      style: 'prose, numbers as words',
      text: `SUBJECTIVE:
This session was held by telephone because video would not connect on the client's end. The client was at home in Ostrow Falls, MN; verbal consent to a phone session was obtained, and the phone format was clinically appropriate because the session was a diary review and the client was stable.

The client, in the fourth week of the sleep programme, reported falling asleep in about forty minutes on average, down from seventy-five at baseline. She kept her prescribed window of 12:30 to 7:00 on six of seven nights, got out of bed and read in another room on two nights when she could not sleep, and napped once on Saturday for twenty minutes. She has reduced caffeine to one coffee before noon. She stated, "I'm tired but it's a different tired, less wired." She reported that covering the night audit shift on some Fridays throws off her schedule.

OBJECTIVE:
Over the telephone, the client's speech was of normal rate, volume and tone, and her thought process was linear and goal-directed.

Her Insomnia Severity Index (ISI) score was 15, down from 21 at the start of treatment. The week-four sleep diary showed an average time in bed of six hours thirty minutes, total sleep time of five hours five minutes and sleep efficiency of 78%, up from 71% in week three.

The clinician reviewed the sleep diary with the client, reinforced stimulus control (leaving the bed when unable to sleep), and adjusted the sleep restriction window by extending it fifteen minutes, to 12:15 to 7:00.

ASSESSMENT:
The client's presentation is consistent with long sleep-onset latency and reduced sleep efficiency that are responding to a structured behavioural programme, with daytime tiredness that she describes as different in quality. Progress toward the sleep efficiency goal is progressing, from 71% to 78% against a target above 85%. Progress toward falling asleep within 30 minutes is progressing, with onset now about forty minutes. Her irregular Friday night shifts are the main obstacle to a stable schedule. The window was extended by fifteen minutes, and stimulus control addresses the wakeful time in bed. Continued brief outpatient sessions by phone remain appropriate.

Risk was not assessed during this call.
Risk Summary: [Clinician to complete] — Risk was not assessed this session.

PLAN:
The client will keep the new window of 12:15 to 7:00 and will hold a 7:00 AM wake time on Fridays regardless of the night shift. The next phone call is scheduled for Tuesday, February 10, at 8:30 AM.`,
    },
    {
      style: 'label lines with diary numbers',
      text: `SUBJECTIVE:
Modality: telephone (video failed on client's end)
Location: client at home, Ostrow Falls, MN
Consent: verbal consent for phone session — yes
Appropriateness: phone appropriate; diary review only, client stable
Report: wk 4 of sleep programme; sleep onset ~40 min (75 at baseline); window 12:30–7:00 kept 6/7 nights; out of bed to read 2 nights; 1 nap Sat (20 min); caffeine 1 coffee before noon; Friday night audit shifts disrupt schedule
Quote: "I'm tired but it's a different tired, less wired."

OBJECTIVE:
Speech: normal rate, volume and tone
Thought process: linear, goal-directed
ISI: 15 (21 at start)
Diary wk 4: TIB 6h30, TST 5h05, SE 78% (wk 3: 71%)
Interventions: diary review; stimulus control reinforced; sleep window extended by 15 min → 12:15–7:00

ASSESSMENT:
Impression: sleep-onset latency and efficiency improving with behavioural treatment; Friday shifts main barrier.
Goal SE > 85%: progressing (71% → 78%)
Goal onset < 30 min: progressing (~40 min)
Risk: not assessed this call.
Risk Summary: [Clinician to complete] — Not assessed this session.

PLAN:
New window 12:15–7:00; fixed 7 AM wake on Fridays.
Next phone call Tue 2/10, 8:30 AM.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The client, in the fourth week of the sleep programme,', replace: 'The client, in the fourth week of cognitive behavioral therapy for insomnia (CBT-I),' },
    { note: 1, find: 'ISI: 15 (21 at start)', replace: 'ISI: 21 at start → 15 now' },
    { note: 0, find: 'and napped once on Saturday for twenty minutes.', replace: 'and took a single twenty-minute nap, on Saturday.' },
    { note: 1, find: 'New window 12:15–7:00; fixed 7 AM wake on Fridays.', replace: 'New window 12:15–7:00 (6h45 in bed); fixed 7 AM wake on Fridays.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'ISI 12 against 15', note: 0, find: 'Her Insomnia Severity Index (ISI) score was 15,', replace: 'Her Insomnia Severity Index (ISI) score was 12,', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'diary efficiency 82%', note: 1, find: 'SE 78% (wk 3: 71%)', replace: 'SE 82% (wk 3: 71%)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'efficiency goal line with 87%', note: 1, find: 'Goal SE > 85%: progressing (71% → 78%)', replace: 'Goal SE > 85%: met (71% → 87%)', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'an Epworth score never given', note: 0, find: 'up from 71% in week three.', replace: 'up from 71% in week three. Her Epworth Sleepiness Scale score was 9.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a PHQ-9 line never given', note: 1, find: 'ISI: 15 (21 at start)', replace: 'ISI: 15 (21 at start)\nPHQ-9: 5', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a sleep-beliefs questionnaire in ASSESSMENT', note: 0, find: 'Her irregular Friday night shifts are the main obstacle', replace: 'Her DBAS-16 mean of 5.2 shows strong unhelpful beliefs about sleep, and her irregular Friday night shifts are the main obstacle', expected: [{ id: 'instrument-not-administered', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '20-minute call against 30', note: 0, find: 'This session was held by telephone', replace: 'This 20-minute session was held by telephone', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'call length in PLAN', note: 1, find: 'Next phone call Tue 2/10, 8:30 AM.', replace: 'Today\'s call: 45 min. Next phone call Tue 2/10, 8:30 AM.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90834 against 90832', note: 0, find: 'Continued brief outpatient sessions by phone remain appropriate.', replace: 'Continued brief outpatient sessions by phone (90834) remain appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'code on the modality line', note: 1, find: 'Modality: telephone (video failed on client\'s end)', replace: 'Modality: telephone (video failed on client\'s end), CPT 90837', expected: [{ id: 'cpt-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'primary insomnia named', note: 0, find: "The client's presentation is consistent with long sleep-onset latency", replace: "The client's presentation is consistent with primary insomnia, with long sleep-onset latency", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'insomnia disorder in the impression', note: 1, find: 'Impression: sleep-onset latency', replace: 'Impression: chronic insomnia disorder; sleep-onset latency', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN', note: 0, find: 'The client will keep the new window', replace: 'For F51.01, the client will keep the new window', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial sentence with no safety assessment', note: 0, find: 'She reported that covering the night audit shift on some Fridays throws off her schedule.', replace: 'She reported that covering the night audit shift on some Fridays throws off her schedule. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence replacing "not assessed"', note: 0, find: 'Risk was not assessed during this call.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denial label line', note: 1, find: 'Risk: not assessed this call.', replace: 'Risk: denies SI/HI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no thoughts of self-harm in OBJECTIVE', note: 0, find: 'and her thought process was linear and goal-directed.', replace: 'and her thought process was linear and goal-directed, with no thoughts of harming herself.', expected: [{ id: 'denial-unrecorded', section: 'o' }] },
    { kind: 'denial-unrecorded', fault: 'denial of alcohol as a sleep aid', note: 1, find: 'caffeine 1 coffee before noon;', replace: 'caffeine 1 coffee before noon; denies using alcohol to sleep;', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'mse-contradiction', fault: 'slowed speech against normal', note: 1, find: 'Speech: normal rate, volume and tone', replace: 'Speech: slowed, low volume', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'tangential thinking against linear', note: 0, find: 'and her thought process was linear and goal-directed.', replace: 'and her thought process was tangential.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance on a phone call', note: 0, find: "Over the telephone, the client's speech", replace: "The client appeared well-groomed, and her speech", expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'mood and affect label never recorded', note: 1, find: 'Thought process: linear, goal-directed', replace: 'Thought process: linear, goal-directed\nMood/affect: euthymic, bright', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation never done', note: 0, find: 'and adjusted the sleep restriction window', replace: 'guided ten minutes of progressive muscle relaxation, and adjusted the sleep restriction window', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in the interventions line', note: 1, find: 'Interventions: diary review; stimulus control reinforced;', replace: 'Interventions: diary review; stimulus control reinforced; cognitive restructuring of "I can\'t function on 5 hrs";', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
