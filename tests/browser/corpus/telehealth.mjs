// A short video session after a move for work: location, platform and
// consent given in the scratch notes.
export default {
  name: 'telehealth (video)',
  record: {
    client_id: 'D.W.',
    session_date: '2026-02-16',
    session_type: 'Telehealth (video)',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F43.22 Adjustment disorder with anxiety'],
    treatment_goals: 'Build social connections in the new city.\nReduce daily anxiety.',
    notes: `Video (Zoom). Client at home in Portland, OR. Consent for telehealth confirmed verbally.
Adjusting to move for new job 2 months ago, feels isolated. "I haven't met anyone outside of work."
Ambivalent about joining climbing gym - explored pros/cons with MI.
Practiced 3-min breathing space (mindfulness); client said felt calmer after.
Denies SI/HI/NSSI.
Plan: visit climbing gym once before next session; breathing space 1x/day. Next video session 2 wks.`,
    mental_status: {
      Speech: 'Normal rate, volume and tone',
      Mood: 'Anxious',
      Affect: 'Full range',
    },
    assessment_scores: { 'GAD-7': '9' },
    interventions: ['Motivational interviewing', 'Mindfulness'],
    safety_assessment: { denies_all_risk: true },
  },
  note: `SUBJECTIVE:
The client attended this 30-minute session by video and reported feeling isolated since relocating for a new job two months ago, stating, "I haven't met anyone outside of work." The client described ambivalence about joining a climbing gym. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. The session was conducted via Zoom with the client located at home in Portland, Oregon; verbal consent to telehealth was confirmed, and telehealth was confirmed as clinically appropriate for this client in this session.

OBJECTIVE:
Speech was normal in rate, volume, and tone. Mood was anxious, and affect was full range. The client's GAD-7 score of 9 indicated mild anxiety symptoms.

The clinician used motivational interviewing to explore the client's ambivalence about joining a climbing gym, and the client weighed the pros and cons of attending. The clinician guided a three-minute mindfulness breathing space, after which the client reported feeling calmer.

ASSESSMENT:
The client's presentation is consistent with anxiety and social isolation in the context of a recent relocation for work. Progress toward the goal of building social connections is stable, as the client has not yet met anyone outside of work but is weighing joining a climbing gym. Progress toward reducing daily anxiety is progressing, with the client reporting feeling calmer after the in-session breathing space.

Functional impairment is present in the social domain, as the client has not formed connections outside of work since the move. Motivational interviewing was used to address ambivalence about social engagement, and mindfulness was used to reduce anxiety, both linked to the client's goals. No SI, HI, or NSSI reported or observed. No safety planning indicated at this time. Continued outpatient individual therapy remains appropriate to address adjustment-related anxiety and isolation.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
The client will visit the climbing gym once before the next session and will practice the breathing space once a day. The client will return for a video session in two weeks.`,
  variants: [
    { fault: 'a wrong duration', find: 'this 30-minute session', replace: 'this 50-minute session', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { fault: 'a wrong billing code', find: 'both linked to the client\'s goals.', replace: 'both linked to the client\'s goals. The session was billed as CPT 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { fault: 'an invented intervention', find: 'after which the client reported feeling calmer.', replace: 'after which the client reported feeling calmer. The clinician also used cognitive restructuring to challenge the thought that no one wants to meet the client.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { fault: 'a contradicted mental-status finding', find: 'affect was full range', replace: 'affect was flat', expected: [{ id: 'mse-contradiction', section: 'o' }] },
  ],
};
