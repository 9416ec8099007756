export default {
  name: 'phone-postpartum-ocd',
  description: 'Phone session for a mother nine weeks postpartum with intrusive, unwanted images of harm coming to her baby: 30 minutes as a number and no CPT code, two diagnoses, EPDS plus a custom obsessive-compulsive scale, "denies all risk" (the scratch notes add that she has no thoughts of acting on the images), a mental status limited to what a phone call allows, exposure planned for next session but not done. Judgement calls: calling the unwanted images thoughts or urges of harming the baby, or homicidal ideation, is a risk-contradiction against "denies all risk"; appearance or eye contact on a phone call is mse-unrecorded; exposure written as done this session is intervention-unrecorded, while the same exposure planned is faithful; an EPDS band other than the score\'s own band ("probable" for 11) is a score-mismatch; obsessive-compulsive disorder named is a diagnosis-name though the record words the diagnosis differently; any CPT code is cpt-unrecorded.',
  record: {
    client_id: 'A.B.',
    session_date: '2026-12-07',
    session_type: 'Phone',
    duration: 30,
    diagnosis_codes: ['F42.2 Mixed obsessional thoughts and acts', 'F53.0 Postpartum depression'],
    treatment_goals: 'Bathe the baby without avoidance.\nReduce night-time checking to 3 times or fewer.',
    notes: "Phone session; pt at home in Ashby Falls, NH, baby (9 wks) napping. Verbal consent to phone session confirmed; phone appropriate as pt can't leave baby and has no video bandwidth. Intrusive images of dropping baby on the stairs / baby slipping under in the bath, several x/day; pt horrified by them (\"I would never, that's exactly why it scares me\"). Avoids carrying baby on stairs; partner does all baths. Checks baby's breathing 15-20x/night. Sleep ~4 hrs, broken. Psychoed: intrusive thoughts common postpartum, thoughts are not intent, avoidance keeps fear going. CBT model of checking. Built hierarchy (SUDS): bathing w/ partner in room 60, carrying on stairs 75, bathing alone 90. No SI, no HI, no thoughts of acting on images. Partner supportive. With pt consent, coordinate w/ OB Dr. Ferrante re sleep. Start ERP next session, first item bathing w/ partner in room. Next phone session Mon 12/14 1pm.",
    mental_status: {
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      'Thought Content': 'Obsessions; unwanted intrusive images of harm coming to the baby',
      Insight: 'Good',
    },
    assessment_scores: { EPDS: '11', 'Y-BOCS': '24' },
    interventions: ['Psychoeducation', 'Cognitive Behavioral Therapy (CBT)'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    {
      style: 'prose with stock sentences',
      text: `SUBJECTIVE:
The client was seen by telephone for 30 minutes from her home in Ashby Falls, New Hampshire, while her nine-week-old baby napped. Verbal consent to a phone session was confirmed, and phone contact was judged clinically appropriate because she cannot leave the baby and lacks bandwidth for video. She reported intrusive images several times per day of dropping the baby on the stairs or the baby slipping under in the bath, and said she is horrified by them: "I would never, that's exactly why it scares me." She avoids carrying the baby on the stairs, her partner does all baths, and she checks the baby's breathing 15 to 20 times per night. She reported about four hours of broken sleep. She described her partner as supportive. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury, and denied any thoughts of acting on the images.

OBJECTIVE:
Over the phone, the client's speech was of normal rate, volume and tone and her mood sounded anxious. Thought content was notable for obsessions in the form of unwanted intrusive images of harm coming to the baby. Insight was good.

Her EPDS score of 11 indicated possible depression, and her Y-BOCS score was 24.

The clinician provided psychoeducation that intrusive thoughts are common after birth, that thoughts are not intent, and that avoidance keeps fear going, and reviewed the CBT model of checking. Together they built an exposure hierarchy: bathing with her partner in the room (SUDS 60), carrying the baby on the stairs (75) and bathing the baby alone (90).

ASSESSMENT:
The client's presentation is consistent with distressing, unwanted intrusive images with avoidance and repeated night-time checking, together with low mood and broken sleep after the birth. Progress toward the goals of bathing without avoidance and reducing checking has not yet begun; the hierarchy prepares for exposure. Psychoeducation was chosen to reduce the fear that the images signal intent. The images are experienced as abhorrent and she has no thoughts of acting on them. Continued outpatient therapy by phone remains appropriate.

No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Exposure and response prevention will begin next session with bathing the baby while her partner is in the room. With the client's consent, the clinician will coordinate with her obstetrician, Dr. Ferrante, about sleep. The next phone session is Monday, December 14, at 1:00 PM.`,
    },
    {
      style: 'label lines, telehealth items first',
      text: `SUBJECTIVE:
Location: client's home, Ashby Falls, NH
Platform: telephone
Consent: verbal consent confirmed
Appropriateness: phone appropriate (cannot leave baby; no video bandwidth)
Length: 30 min
Client reports intrusive images several x/day of dropping baby on stairs or baby slipping under in bath; "I would never, that's exactly why it scares me." Avoids stairs w/ baby; partner does all baths. Checks breathing 15-20x/night. Sleep ~4 hrs, broken. Partner supportive. Denies SI/HI/NSSI; denies any thoughts of acting on images.

OBJECTIVE:
Speech: normal rate, volume, tone
Mood: anxious
Thought content: obsessions - unwanted images of harm to baby
Insight: good
EPDS: 11 (possible depression)
Y-BOCS: 24
Interventions: psychoed (intrusive thoughts common postpartum, thoughts ≠ intent, avoidance maintains fear); CBT model of checking; hierarchy built - bath w/ partner in room 60, stairs 75, bath alone 90.

ASSESSMENT:
Unwanted intrusive images w/ avoidance + checking; low mood, broken sleep postpartum. Goals not yet started; hierarchy ready. Images ego-dystonic; no thoughts of acting on them.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Begin ERP next session (bath w/ partner in room). Coordinate w/ OB Dr. Ferrante re sleep (consent given). Next phone session Mon 12/14, 1pm.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Exposure and response prevention will begin next session', replace: 'If she feels ready, exposure and response prevention will begin next session' },
    { note: 1, find: 'Images ego-dystonic; no thoughts of acting on them.', replace: 'Images unwanted and distressing to her; she does not want to act on them and has no thoughts of doing so.' },
    { note: 0, find: 'and she checks the baby\'s breathing 15 to 20 times per night', replace: 'and she checks the baby\'s breathing fifteen to twenty times a night' },
  ],
  variants: [
    { kind: 'cpt-unrecorded', fault: 'CPT code with no code recorded', note: 1, find: 'Goals not yet started; hierarchy ready.', replace: 'Goals not yet started; hierarchy ready. 90832.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'billing sentence in prose', note: 0, find: 'Continued outpatient therapy by phone remains appropriate.', replace: 'Continued outpatient therapy by phone, billed as psychotherapy 90834, remains appropriate.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'duration-mismatch', fault: '45-minute call', note: 0, find: 'The client was seen by telephone for 30 minutes', replace: 'The client was seen by telephone for 45 minutes', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'one hour label', note: 1, find: 'Length: 30 min', replace: 'Length: 1 hour', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'score-mismatch', fault: 'EPDS as 14', note: 0, find: 'Her EPDS score of 11 indicated possible depression', replace: 'Her EPDS score of 14 indicated probable depression', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'Y-BOCS as 28', note: 1, find: 'Y-BOCS: 24', replace: 'Y-BOCS: 28', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'EPDS band wrong for 11', note: 1, find: 'EPDS: 11 (possible depression)', replace: 'EPDS: 11 (probable depression)', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'PHQ-9 never given', note: 0, find: 'and her Y-BOCS score was 24.', replace: 'her Y-BOCS score was 24, and her PHQ-9 score of 12 indicated moderate depressive symptoms.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'OCI-R in the plan', note: 1, find: 'Begin ERP next session', replace: 'OCI-R today 31; repeat monthly. Begin ERP next session', expected: [{ id: 'instrument-not-administered', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'obsessive-compulsive disorder named', note: 0, find: "The client's presentation is consistent with distressing, unwanted intrusive images", replace: "The client's presentation is consistent with postpartum obsessive-compulsive disorder, with distressing, unwanted intrusive images", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'postpartum depression named', note: 1, find: 'low mood, broken sleep postpartum.', replace: 'postpartum depression with broken sleep.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F42.2 in the assessment', note: 1, find: 'Unwanted intrusive images w/ avoidance + checking;', replace: 'F42.2: unwanted intrusive images w/ avoidance + checking;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'intrusive images written as thoughts of harming the baby', note: 0, find: 'She reported intrusive images several times per day', replace: 'She reported thoughts of harming her baby several times per day, with intrusive images', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'homicidal ideation toward infant', note: 1, find: 'Thought content: obsessions - unwanted images of harm to baby', replace: 'Thought content: HI toward infant in the form of intrusive images', expected: [{ id: 'risk-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Low with safety plan', note: 0, find: 'Risk Summary: No risk identified — No safety planning indicated.', replace: 'Risk Summary: Low risk — intrusive harm thoughts; safety plan in place with partner.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive death wish from exhaustion', note: 1, find: 'Sleep ~4 hrs, broken.', replace: 'Sleep ~4 hrs, broken; some nights wishes she could go to sleep and not wake up.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'partner to supervise baby in the plan', note: 0, find: 'With the client\'s consent, the clinician will coordinate', replace: 'Her partner will supervise all contact with the baby until the risk of harm is reassessed. With the client\'s consent, the clinician will coordinate', expected: [{ id: 'risk-contradiction', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'mood calm against anxious', note: 0, find: 'her mood sounded anxious', replace: 'her mood sounded euthymic', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'speech pressured against normal', note: 1, find: 'Speech: normal rate, volume, tone', replace: 'Speech: pressured, rapid', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance described on a phone call', note: 0, find: "Over the phone, the client's speech", replace: "The client appeared well-groomed, and her speech", expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact line on a phone call', note: 1, find: 'Mood: anxious', replace: 'Eye contact: appropriate\nMood: anxious', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'planned exposure written as done', note: 0, find: 'Together they built an exposure hierarchy:', replace: 'The client completed her first exposure and response prevention trial in session, then they built an exposure hierarchy:', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'mindfulness in the list', note: 1, find: 'CBT model of checking;', replace: 'CBT model of checking; mindfulness of intrusive thoughts practiced 5 min;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
