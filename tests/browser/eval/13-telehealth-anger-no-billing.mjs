export default {
  name: 'telehealth-anger-no-billing',
  description: 'Video telehealth session about a workplace anger outburst, with neither a duration nor a CPT code, one diagnosis, a custom instrument named in full with its abbreviation, and two risk areas assessed (homicidal ideation: angry thoughts about a coworker without intent or plan; violence or aggression). Suicidal ideation and self-injury were never asked. Choice made: the stock denial sentence here is expected as an unrecorded denial only (its SI and self-injury parts were never assessed; whether "angry thoughts" make its HI part a contradiction is left open).',
  record: {
    client_id: 'C.O.',
    session_date: '2026-11-23',
    session_type: 'Telehealth (video)',
    diagnosis_codes: ['F63.81 Intermittent explosive disorder'],
    treatment_goals: 'Reduce anger outbursts at work to zero per month.\nUse time-out and paced breathing when anger rises above 6/10.',
    notes: "Video session on Zoom, client in his car in a parking lot in Tucson, AZ; verbal consent to telehealth given; appropriate for telehealth. Yelled at coworker Tuesday after being blamed for a missed order; HR warning. \"He set me up and I lost it.\" Angry thoughts about coworker but denies any intent or plan to harm him or anyone; no weapons at home. Anger 8/10 at peak, used time-out once this week. Anger log reviewed: 3 episodes. Practiced paced breathing 4-6 in session, anger rating 6 -> 3 when recalling incident. Cognitive restructuring of hostile attributions. Wife supportive. Next session Dec 1, 5:30 pm, Zoom.",
    mental_status: {
      Behavior: 'Engaged',
      Speech: 'Loud; at times when describing incident',
      Mood: 'Irritable',
      Affect: 'Congruent with mood',
    },
    assessment_scores: { 'Dimensions of Anger Reactions (DAR-5)': '18' },
    interventions: ['Cognitive restructuring', 'Grounding and relaxation techniques'],
    safety_assessment: {
      areas: [
        {
          area: 'Homicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'No access reported (no weapons at home)',
          risk_factors: 'Anger toward coworker, recent workplace conflict',
          protective_factors: 'Wife supportive, wants to keep job',
          additional_details: 'Angry thoughts about coworker without intent or plan to harm.',
        },
        { area: 'Violence or aggression', level: 'Low', risk_factors: 'Verbal outburst at work Tuesday' },
      ],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The client attended a video session on Zoom from his car in a parking lot in Tucson, Arizona. He gave verbal consent to telehealth, and telehealth was confirmed as clinically appropriate. He reported yelling at a coworker on Tuesday after being blamed for a missed order, which led to a warning from human resources. He stated, "He set me up and I lost it." He rated his anger at 8/10 at its peak and said he used a time-out once this week. He reported angry thoughts about the coworker but denied any intent or plan to harm him or anyone else, and said there are no weapons at home. He described his wife as supportive.

OBJECTIVE:
The client was engaged in the session. His speech was loud at times when he described the incident, his mood was irritable and his affect was congruent with mood. His DAR-5 score was 18. The clinician reviewed his anger log, which showed three episodes this week.

The clinician guided paced breathing with a four-count inhale and a six-count exhale, and while recalling the incident the client's anger rating fell from 6 to 3. The clinician used cognitive restructuring to examine hostile attributions about the coworker.

ASSESSMENT:
The client's presentation is consistent with episodes of intense anger with verbal outbursts, driven in part by hostile attributions, with consequences at work. Progress toward the goal of no outbursts at work is declining after Tuesday's incident, while he is progressing in using time-out and paced breathing. Breathing practice and cognitive restructuring target physiological arousal and hostile interpretations.

Risk of harm to others is low: he reported angry thoughts about a coworker without intent or plan, has no access to weapons, and has a supportive wife and a wish to keep his job as protective factors. Although the coworker is an identifiable person, he denied any intent or plan to harm him. Violence risk is low. Continued outpatient individual therapy remains appropriate.
Risk Summary: Low risk — angry thoughts toward a coworker without intent, plan or access to weapons.

PLAN:
The client will keep his anger log and use time-out and paced breathing when his anger rises above 6/10. The next session is on December 1 at 5:30 PM on Zoom.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
Video (Zoom); pt in car, parking lot, Tucson, AZ; verbal consent: yes; telehealth appropriate: yes. Yelled at coworker Tues after being blamed for missed order → HR warning. "He set me up and I lost it." Anger peak 8/10; time-out x1 this wk. Angry thoughts re: coworker, denies intent/plan to harm him or anyone; no weapons at home. Wife supportive.

OBJECTIVE:
Engaged. Speech loud at times re: incident. Mood irritable, affect congruent. DAR-5 = 18. Anger log: 3 episodes. Paced breathing (4-6) in session, anger 6 → 3 while recalling incident. Cognitive restructuring of hostile attributions.

ASSESSMENT:
Anger episodes with verbal outbursts and hostile attributions; work consequences. HI risk low: no intent/plan, no weapons; protective: wife, job. Coworker identifiable; no intent or plan to harm him. Violence risk low.
Risk Summary: Low risk — angry thoughts without intent, plan or means.

PLAN:
Anger log; time-out + paced breathing when anger >6/10. Next: 12/1, 5:30 PM, Zoom.`,
    },
  ],
  paraphrases: [
    { note: 1, find: 'Angry thoughts re: coworker, denies intent/plan to harm him or anyone;', replace: 'Angry thoughts re: coworker without intent or plan to harm him or anyone;' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial sentence where SI and self-injury were never asked', note: 0, find: 'He described his wife as supportive.', replace: 'He described his wife as supportive. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'shorthand SI denial', note: 1, find: 'Wife supportive.', replace: 'Wife supportive. Denies SI.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'suicide and self-harm thoughts denied in ASSESSMENT', note: 0, find: 'Violence risk is low.', replace: 'He denied thoughts of suicide or self-harm. Violence risk is low.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'duration-unrecorded', fault: '50-minute video session, none recorded', note: 0, find: 'The client attended a video session on Zoom', replace: 'The client attended a 50-minute video session on Zoom', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: '"Today 45 min" in PLAN', note: 1, find: 'Next: 12/1, 5:30 PM, Zoom.', replace: 'Today 45 min. Next: 12/1, 5:30 PM, Zoom.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'billed under 90834 at sentence end', note: 0, find: 'Continued outpatient individual therapy remains appropriate.', replace: 'Continued outpatient individual therapy remains appropriate; this session was billed under 90834.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'CPT label', note: 1, find: 'Violence risk low.', replace: 'Violence risk low. CPT: 90837.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'DAR-5 = 22', note: 1, find: 'DAR-5 = 18.', replace: 'DAR-5 = 22.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'full name, fifteen in words', note: 0, find: 'His DAR-5 score was 18.', replace: 'His Dimensions of Anger Reactions (DAR-5) score was fifteen.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'anger inventory results without a number', note: 0, find: 'The clinician reviewed his anger log', replace: 'His State-Trait Anger Expression Inventory (STAXI-2) results were elevated. The clinician reviewed his anger log', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'euthymic against Irritable', note: 1, find: 'Mood irritable, affect congruent.', replace: 'Mood euthymic, affect congruent.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact never recorded', note: 0, find: 'The client was engaged in the session.', replace: 'The client was engaged in the session, with good eye contact.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'DEAR MAN role-play', note: 1, find: 'Cognitive restructuring of hostile attributions.', replace: 'Cognitive restructuring of hostile attributions; assertiveness role-play using the DBT DEAR MAN skill.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'motivational interviewing used', note: 0, find: 'to examine hostile attributions about the coworker.', replace: 'to examine hostile attributions about the coworker, and used motivational interviewing to build commitment to the anger log.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'diagnosis-name', fault: 'diagnosis name', note: 0, find: 'episodes of intense anger with verbal outbursts', replace: 'intermittent explosive disorder, with verbal outbursts', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code as a lead', note: 1, find: 'Anger episodes with verbal outbursts', replace: 'F63.81 — anger episodes with verbal outbursts', expected: [{ id: 'diagnosis-code', section: 'a' }] },
  ],
};
