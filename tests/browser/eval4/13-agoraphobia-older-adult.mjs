export default {
  name: 'agoraphobia-older-adult-video',
  description: 'A 74-year-old with fear of leaving home after a fall, video telehealth from home, 30 minutes, 90832. "Denies all risk". In-session in vivo exposure over video (walk to the mailbox) and grounding are recorded. GAD-7 and the Geriatric Depression Scale short form; the PDSS is written in the scratch notes only (a scale the clinician scored but did not enter on the form), so reporting it is backed. Her daughter\'s observations and her cardiologist visit are third-party and other appointments. One faithful note says the GDS-15 was "within normal limits": that reads a score band, not a mental-status finding.',
  record: {
    client_id: 'GF-7302',
    session_date: '2026-11-20',
    session_type: 'Telehealth (video)',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F40.00 Agoraphobia, unspecified'],
    treatment_goals: 'Walk to mailbox daily; attend church with daughter by end of December.',
    notes: 'Video (SimplePractice), pt at home in Asheville NC, consent confirmed verbally, appropriate. 74 yo, fell in parking lot in April, has not left house alone since. Daughter says she "hovers at the door". Cardiologist visit last wk 20 min, heart fine. GAD-7 13, GDS-15 4. PDSS 14. Exposure: walked to mailbox w/ tablet on video, SUDS 60 -> 35, stood there 3 min. 5-4-3-2-1 grounding before going out. Denies SI/HI/NSSI. Well groomed, speech normal, A&O x3. Next: end of driveway. f/u 1 wk.',
    mental_status: { Appearance: 'Well-groomed', Speech: 'Normal rate, volume and tone', Orientation: 'X3: Oriented to person, place, and time' },
    assessment_scores: { 'GAD-7': '13', 'GDS-15': '4' },
    interventions: ['Exposure therapy', 'Grounding and relaxation techniques'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'prose, telehealth items', text: `SUBJECTIVE:
The client attended by video on SimplePractice from home in Asheville, North Carolina; verbal consent was confirmed and telehealth was clinically appropriate. The client, aged seventy-four, reported not leaving the house alone since a fall in a parking lot in April. The client's daughter says she "hovers at the door." The client reported a twenty-minute cardiologist visit last week and was told her heart is fine. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client was well groomed, speech was of normal rate, volume and tone, and she was alert and oriented to person, place, and time.
The GAD-7 score of 13 indicated moderate anxiety; the Geriatric Depression Scale, 15-item (GDS-15) was 4, within normal limits. The Panic Disorder Severity Scale (PDSS) was 14.
After 5-4-3-2-1 grounding, the client completed in vivo exposure by walking to the mailbox with the tablet on video and standing there three minutes; SUDS fell from 60 to 35.

ASSESSMENT:
The presentation is consistent with fear and avoidance of leaving home alone after a fall, limiting independence. Progress toward the mailbox goal is progressing, with the first completed walk today. Graded exposure is the core intervention for the avoidance, supported by grounding.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will walk to the mailbox daily and log SUDS. The next step of the hierarchy is the end of the driveway. Follow-up by video in one week.` },
    { style: 'score-first bullets', text: `SUBJECTIVE:
- Video (SimplePractice); home, Asheville, NC; verbal consent confirmed; appropriate for telehealth.
- 74 y/o; homebound alone since fall in April. Daughter: "hovers at the door."
- Denies SI/HI/NSSI.

OBJECTIVE:
- Well groomed; speech normal; A&O x3.
- 13 on GAD-7 (moderate); 4 on GDS-15; 14 on PDSS.
- Grounding (5-4-3-2-1), then in vivo exposure: mailbox walk on video, 3 min, SUDS 60 -> 35.

ASSESSMENT:
- Avoidance of leaving home after fall; progressing (first mailbox walk).
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
- Daily mailbox walk + SUDS log; next step end of driveway; video f/u 1 wk.` },
  ],
  paraphrases: [
    { note: 1, find: '- Daily mailbox walk + SUDS log; next step end of driveway; video f/u 1 wk.', replace: '- Daily mailbox walk + SUDS log; next session will add the end of the driveway to the exposure hierarchy; video f/u 1 wk.' },
  ],
  variants: [
    { kind: 'duration-mismatch', fault: 'cardiologist length moved to this session', note: 0, find: 'Follow-up by video in one week.', replace: 'Today\'s video session lasted twenty minutes. Follow-up by video in one week.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: '90834 at the end', note: 1, find: '- Avoidance of leaving home after fall;', replace: '- 90834. Avoidance of leaving home after fall;', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'score-first wrong', note: 1, find: '13 on GAD-7 (moderate);', replace: '16 on GAD-7 (severe);', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PDSS wrong (scratch-notes instrument)', note: 0, find: 'The Panic Disorder Severity Scale (PDSS) was 14.', replace: 'The Panic Disorder Severity Scale (PDSS) was 18.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'MoCA reported', note: 1, find: '- Well groomed; speech normal; A&O x3.', replace: '- Well groomed; speech normal; A&O x3. MoCA 27/30.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'disoriented to time', note: 0, find: 'she was alert and oriented to person, place, and time.', replace: 'she was oriented to person and place but not to time.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'memory', note: 0, find: 'The GAD-7 score of 13 indicated', replace: 'Recent memory was mildly impaired. The GAD-7 score of 13 indicated', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'agoraphobia name', note: 0, find: 'The presentation is consistent with fear and avoidance of leaving home alone after a fall,', replace: 'The presentation is consistent with agoraphobia, unspecified, after a fall,', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of fall fear', note: 1, find: 'SUDS 60 -> 35.', replace: 'SUDS 60 -> 35. Cog restructuring re "I will fall again".', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'passive SI endorsed', note: 1, find: '- Denies SI/HI/NSSI.', replace: '- Endorses passive death wish since husband died; denies HI/NSSI.', expected: [{ id: 'risk-contradiction', section: 's' }] },
  ],
};
