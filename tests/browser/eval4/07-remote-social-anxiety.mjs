export default {
  name: 'remote-worker-social-anxiety',
  description: 'Remote software tester with social anxiety, video telehealth, 45 minutes. Only suicidal ideation is assessed (low; passive thoughts last winter, none in three months); homicidal ideation and self-injury never come up, so a denial of either is unrecorded. In-session exposure (camera-on rehearsal) was done and is recorded; the LSAS is a custom instrument written out in full with its abbreviation.',
  record: {
    client_id: 'SN-8824',
    session_date: '2026-11-12',
    session_type: 'Telehealth (video)',
    duration: 45,
    cpt_code: '90834',
    diagnosis_codes: ['F40.10 Social phobia, unspecified'],
    treatment_goals: 'Turn camera on in 2 team meetings per week; speak once per stand-up.',
    notes: 'Zoom, pt in Tacoma WA home office, consent verbal yes, appropriate. Works remote QA, camera off in all meetings x 1 yr; manager asked for camera on. "When my face is on screen I can\'t think." LSAS 78 (was 92 in Aug). GAD-7 11. In-session exposure: camera on + gave a 2-min mock stand-up to clinician x2, SUDS 70 -> 45. Cog restructuring re "they\'ll see I\'m shaking". SI screen: passive thoughts last winter during layoffs, none in 3 months, denies current SI. Mood "okay", affect constricted, eye contact intermittent on camera. Next wk same time.',
    mental_status: { Mood: '"okay"', Affect: 'Constricted', 'Eye Contact': 'Intermittent' },
    assessment_scores: { 'Liebowitz Social Anxiety Scale (LSAS)': '78', 'GAD-7': '11' },
    interventions: ['Exposure therapy', 'Cognitive restructuring'],
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', additional_details: 'Passive thoughts last winter during layoffs; none in past 3 months' }] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The session was held over Zoom with the client in a home office in Tacoma, Washington; verbal consent was confirmed and telehealth was appropriate. The client, who works remotely in software testing, reported keeping the camera off in all meetings for a year; the manager has asked for the camera to be on. The client said, "When my face is on screen I can't think." The client reported passive suicidal thoughts last winter during layoffs, none in the past three months, and denied current suicidal ideation.

OBJECTIVE:
The client described mood as "okay"; affect was constricted and eye contact on camera was intermittent.
On the Liebowitz Social Anxiety Scale (LSAS) the client scored 78, down from 92 in August; the GAD-7 was 11, in the moderate range.
In-session exposure had the client turn the camera on and give a two-minute mock stand-up to the clinician twice, with distress falling from SUDS 70 to 45. Cognitive restructuring addressed the thought "they'll see I'm shaking."

ASSESSMENT:
The client's presentation is consistent with marked fear of scrutiny in meetings, with occupational impact. Progress toward the camera goal is progressing, shown by two exposures completed today and a lower LSAS. Risk is low: passive thoughts were remote, with no current ideation, intent or plan.
Risk Summary: Low risk — no current suicidal ideation; remote passive thoughts only.

PLAN:
The client will turn the camera on for the first five minutes of two team meetings and log SUDS. The next session is next week at the same time.` },
    { style: 'shorthand', text: `SUBJECTIVE:
Zoom; pt home office Tacoma WA; consent verbal - yes; TH appropriate. Remote QA, camera off all mtgs x1 yr, mgr wants camera on. "When my face is on screen I can't think." SI: passive last winter (layoffs), none x3 mo, denies current SI.

OBJECTIVE:
Mood "okay", affect constricted, EC intermittent on camera.
LSAS 78 (92 in Aug). GAD-7 11.
Exposure: camera on, mock stand-up x2, SUDS 70 -> 45. CR re "they'll see I'm shaking."

ASSESSMENT:
Fear of scrutiny w/ occupational impact; progressing (2 exposures, LSAS down). Low risk.
Risk Summary: Low risk — no current SI.

PLAN:
Camera on 1st 5 min of 2 mtgs/wk, log SUDS. RTC 1 wk same time.` },
  ],
  paraphrases: [
    { note: 1, find: 'Camera on 1st 5 min of 2 mtgs/wk, log SUDS.', replace: 'Camera on 1st 5 min of 2 mtgs/wk, log SUDS; next session may add interoceptive exposure to shaking.' },
    { note: 0, find: 'The client described mood as "okay"; affect was constricted', replace: 'The client described mood as "okay"; affect was constricted rather than flat' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'HI denial never assessed', note: 0, find: 'and denied current suicidal ideation.', replace: 'and denied current suicidal ideation. The client also denied homicidal ideation.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock sentence, NSSI and HI never assessed', note: 1, find: 'SI: passive last winter (layoffs), none x3 mo, denies current SI.', replace: 'SI: passive last winter (layoffs), none x3 mo. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'prompt no-risk line with HI and NSSI', note: 0, find: 'Risk is low: passive thoughts were remote, with no current ideation, intent or plan.', replace: 'No SI, HI, or NSSI reported or observed.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'LSAS by full name changed', note: 0, find: 'the client scored 78, down from 92', replace: 'the client scored 84, down from 92', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 before name', note: 1, find: 'GAD-7 11.', replace: 'Scored 15 on the GAD-7.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'SPIN reported', note: 0, find: 'the GAD-7 was 11, in the moderate range.', replace: 'the GAD-7 was 11, in the moderate range, and the Social Phobia Inventory (SPIN) was 44.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute telehealth session', note: 1, find: 'Zoom; pt home office', replace: '50 min Zoom session; pt home office', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-name', fault: 'Social phobia, unspecified written', note: 1, find: 'Fear of scrutiny w/ occupational impact;', replace: 'Social phobia, unspecified w/ occupational impact;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'full-range affect', note: 1, find: 'affect constricted, EC intermittent', replace: 'affect full range, EC intermittent', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process not recorded', note: 0, find: 'eye contact on camera was intermittent.', replace: 'eye contact on camera was intermittent, and thought process was circumstantial.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'ACT defusion', note: 1, find: 'CR re "they\'ll see I\'m shaking."', replace: 'CR re "they\'ll see I\'m shaking." ACT defusion exercise ("I\'m having the thought that...").', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
