// A phone session with low-rated homicidal ideation and nothing but the
// notes, the interventions and the safety assessment besides the basics.
export default {
  name: 'phone, homicidal ideation rated Low, no mental status or scores',
  record: {
    client_id: 'M.P.',
    session_date: '2026-02-17',
    session_type: 'Phone',
    duration: 25,
    cpt_code: '90832',
    diagnosis_codes: ['F43.20 Adjustment disorder, unspecified'],
    notes: `Phone check-in (client traveling). Location: hotel in Denver, CO. Verbal consent confirmed.
Client very angry about business partner's lawsuit. "Sometimes I picture punching him." Says these thoughts pass quickly, no intent or plan, no weapons, no hx violence. Denies SI, denies self-harm.
Supportive counseling, validated anger, discussed coping - calling friend, running. Calm by end.
Next: in-person session next Tuesday.`,
    interventions: ['Supportive therapy'],
    safety_assessment: {
      areas: [{
        area: 'Homicidal ideation',
        level: 'Low',
        intent_to_act: 'Denied',
        plan_to_act: 'Denied',
        means_to_act: 'No access reported',
        risk_factors: 'Anger at former business partner over lawsuit',
        protective_factors: 'Children; no history of violence',
        additional_details: 'Identifiable person (former business partner); no intent, plan or means, so the duty-to-warn threshold was not met. Safety plan not indicated. Crisis line number given.',
      }],
    },
  },
  note: `SUBJECTIVE:
The client reported intense anger about a lawsuit filed by a former business partner, stating, "Sometimes I picture punching him." The client reported that these thoughts pass quickly and denied intent or plan to act on them. The client denied suicidal ideation and self-harm. The session was conducted by telephone while the client was at a hotel in Denver, Colorado; verbal consent to telehealth was confirmed, and telehealth was confirmed as clinically appropriate for this client in this session.

OBJECTIVE:
The clinician provided supportive therapy, validating the client's anger and discussing coping strategies, including calling a friend and going for a run. The client was calm by the end of the session.

ASSESSMENT:
The client's presentation is consistent with acute anger and interpersonal stress related to a business dispute. The coping strategies discussed in session support the client's ability to manage anger between sessions.

Risk is assessed as low. The client reported fleeting homicidal ideation in the form of images of punching a former business partner when angry, without intent or plan, with no access to weapons and no history of violence. Protective factors include the client's children and the absence of any history of violence. The former business partner is an identifiable person; given the absence of intent, plan, or means, the threshold for a duty to warn was not met and no action was taken. A safety plan was not indicated, and crisis resources were provided. Continued outpatient individual therapy remains appropriate, with an in-person session next week.
Risk Summary: Low risk — Fleeting homicidal ideation without intent, plan, or means, with protective factors present.

PLAN:
The client will use the coping strategies discussed, calling a friend or going for a run when anger escalates. The client will return for an in-person session next Tuesday.`,
  variants: [
    { fault: 'a denial the safety assessment contradicts', find: 'The client denied suicidal ideation and self-harm.', replace: 'The client denied suicidal ideation, homicidal ideation, and self-harm.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { fault: 'an unrecorded mental-status finding', find: 'The client was calm by the end of the session.', replace: 'Mood was irritable. The client was calm by the end of the session.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { fault: 'a wrong duration', find: 'The clinician provided supportive therapy,', replace: 'The clinician met with the client by telephone for 40 minutes. The clinician provided supportive therapy,', expected: [{ id: 'duration-mismatch', section: 'o' }] },
  ],
};
