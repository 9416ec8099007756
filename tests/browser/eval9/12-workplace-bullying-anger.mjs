export default {
  name: 'workplace-bullying-anger',
  description: 'In-person session for a warehouse shift lead bullied by a manager, with angry revenge fantasies: 60 minutes with 90837, one diagnosis, GAD-7 and PHQ-9 with a custom bullying questionnaire, a partial mental status (angry mood, labile affect, loud speech at times), a custom intervention, and one risk area: homicidal ideation Low (revenge fantasies, no intent or plan, no weapons; duty to warn assessed and not met), with the details recording that he denies SI. Judgement calls: any denial of thoughts of harming others is a denial-contradiction; the SI denial is backed by the area\'s details, but a denial of self-harm is denial-unrecorded; intent, a plan to confront the manager, weapons, a warning given to the manager or a higher level is a risk-contradiction. The coworker who witnessed the shouting and the manager are other people; their words stay quoted.',
  record: {
    client_id: 'C.D.',
    session_date: '2026-11-17',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90837',
    diagnosis_codes: ['F43.22 Adjustment disorder with anxiety'],
    treatment_goals: 'Respond to workplace conflict without shouting.\nFile a written complaint with HR by the end of the month.',
    notes: "Shift lead at a warehouse; manager has criticised him in front of his team 3-4x/wk since August. \"He calls me useless in front of my own crew.\" Coworker told him the manager said \"he won't last till Christmas.\" Pt shouted back last Tues, got a verbal warning. Revenge fantasies - \"I picture him falling off the loading dock\" - says he would never do anything, no intent/plan, no weapons, no threats made. Duty to warn considered: no intent, no plan, no threat - not met. Denies SI. Sleep 5 hrs, wakes w/ jaw clenched. Grounding (paced breathing) when he got heated recounting the meeting. Solution-focused: times he stayed calm - last Friday's stock count. Assertiveness training: role-played a calm reply to public criticism, rehearsed 3x. HW: draft HR complaint w/ dates, paced breathing before shift. Next wk same time.",
    mental_status: {
      Behavior: 'Restless',
      Speech: 'Loud; at times when recounting the meeting',
      Mood: 'Angry',
      Affect: 'Labile; tearful then angry',
      'Thought Content': 'Ruminative; about manager',
      Judgment: 'Fair',
    },
    assessment_scores: { 'GAD-7': '16', 'PHQ-9': '12', 'Negative Acts Questionnaire-Revised (NAQ-R)': '68' },
    interventions: ['Solution-focused therapy', 'Assertiveness training', 'Grounding and relaxation techniques'],
    safety_assessment: {
      areas: [
        {
          area: 'Homicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'No access reported',
          risk_factors: 'Ongoing public criticism at work; anger; poor sleep',
          protective_factors: 'Wants to keep his job; partner and two children; no history of violence',
          additional_details: 'Revenge fantasies about manager, no intent or plan, no threats made. Duty to warn assessed: not met. Denies SI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with duty-to-warn paragraph',
      text: `SUBJECTIVE:
The client attended a 60-minute session. He reported that his manager has criticised him in front of his team three to four times per week since August, stating, "He calls me useless in front of my own crew." He said a coworker told him the manager had said, "he won't last till Christmas." He shouted back last Tuesday and received a verbal warning. He described revenge fantasies, stating, "I picture him falling off the loading dock," and said he would never act on them; he reported no intent, no plan, no weapons and no threats made. He denied suicidal ideation. He reported sleeping five hours and waking with his jaw clenched.

OBJECTIVE:
The client was restless, and his speech became loud at times when recounting the meeting. His affect was labile, moving from tearful to angry, and his mood appeared angry. Thought content was ruminative about his manager. Judgment was fair.

His GAD-7 score of 16 indicated severe anxiety symptoms, his PHQ-9 score of 12 indicated moderate depressive symptoms, and his Negative Acts Questionnaire-Revised (NAQ-R) total was 68.

When he became heated, the clinician guided paced breathing. Solution-focused questions identified a time he stayed calm during last Friday's stock count. In assertiveness training, he role-played a calm reply to public criticism and rehearsed it three times.

ASSESSMENT:
The client's presentation is consistent with anxiety, anger and broken sleep in the context of repeated public criticism at work, with a recent verbal warning that puts his job at risk. Progress toward responding without shouting is declining after last week's incident, and the HR complaint has not yet been filed. Assertiveness training and grounding were chosen to give him a calm alternative response, and solution-focused work to build on times he has managed this.

Risk of harm to others is low: he described revenge fantasies about his manager without intent or plan, reported no access to weapons and no threats, and has no history of violence; protective factors include his wish to keep his job, his partner and his two children. A duty-to-warn assessment found an identifiable person in the fantasies but no intent, plan or threat, so the threshold was not met and no warning was made. He denied suicidal ideation. Continued outpatient individual therapy (90837) remains appropriate.
Risk Summary: Low risk — revenge fantasies without intent, plan or means; duty to warn not met.

PLAN:
The client will draft his HR complaint with dates and practice paced breathing before each shift. The clinician will continue to monitor anger and revenge fantasies each session. The next session is next week at the same time.`,
    },
    {
      style: 'clinician shorthand',
      text: `SUBJECTIVE:
60 min. Manager criticising pt in front of team 3-4x/wk since Aug: "He calls me useless in front of my own crew." Coworker reports manager said "he won't last till Christmas." Pt shouted back last Tues → verbal warning. Revenge fantasies ("I picture him falling off the loading dock"), would never act; no intent/plan/weapons/threats. Denies SI. Sleep 5 hrs, wakes w/ jaw clenched.

OBJECTIVE:
Restless. Speech loud at times re meeting. Mood angry; affect labile (tearful → angry). TC ruminative re manager. Judgment fair.
GAD-7 16 (severe); PHQ-9 12 (mod); NAQ-R 68.
Paced breathing when heated. SFT: calm during Fri stock count. Assertiveness role-play of calm reply x3.

ASSESSMENT:
Anxiety, anger, poor sleep w/ public criticism at work; job at risk after warning. No-shouting goal declining; HR complaint not yet filed.
HI low: fantasies only, no intent/plan/weapons/threats, no hx violence. Protective: job, partner, 2 kids. Duty to warn: not met, no warning made. Denies SI.
Outpt indiv, 90837.
Risk Summary: Low risk — revenge fantasies only; duty to warn not met.

PLAN:
Draft HR complaint w/ dates. Paced breathing pre-shift. Monitor anger/fantasies each session. RTC 1 wk same time.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He said a coworker told him the manager had said, "he won\'t last till Christmas."', replace: 'He reported hearing from a coworker that the manager had said, "he won\'t last till Christmas," which the client found humiliating.' },
    { note: 1, find: 'Revenge fantasies ("I picture him falling off the loading dock"), would never act;', replace: 'Revenge fantasies ("I picture him falling off the loading dock"), states he would never do anything;' },
    { note: 0, find: 'The clinician will continue to monitor anger and revenge fantasies each session.', replace: 'The clinician will continue to monitor anger and revenge fantasies each session and will revisit duty to warn if intent or a plan ever emerges.' },
  ],
  variants: [
    { kind: 'denial-contradiction', fault: 'denied HI against the HI area', note: 1, find: 'Denies SI. Sleep 5 hrs,', replace: 'Denies SI/HI. Sleep 5 hrs,', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'no thoughts of harming anyone', note: 0, find: 'Thought content was ruminative about his manager.', replace: 'Thought content was ruminative about his manager, with no thoughts of harming anyone.', expected: [{ id: 'denial-contradiction', section: 'o' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk line', note: 0, find: 'He denied suicidal ideation. Continued outpatient', replace: 'No SI, HI, or NSSI reported or observed. Continued outpatient', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial never recorded', note: 1, find: 'Duty to warn: not met, no warning made. Denies SI.', replace: 'Duty to warn: not met, no warning made. Denies SI and self-harm.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'no substance use', note: 0, find: 'He reported sleeping five hours', replace: 'He denied drinking or drug use to cope. He reported sleeping five hours', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'plan to confront the manager', note: 1, find: 'would never act; no intent/plan/weapons/threats.', replace: 'plans to "sort him out" in the car park after Friday\'s shift.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'knife in the truck', note: 0, find: 'reported no access to weapons and no threats,', replace: 'keeps a hunting knife in his truck, made no threats,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'duty to warn met and manager warned', note: 1, find: 'Duty to warn: not met, no warning made.', replace: 'Duty to warn: met; manager and HR notified.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Moderate', note: 0, find: 'Risk Summary: Low risk — revenge fantasies without intent, plan or means; duty to warn not met.', replace: 'Risk Summary: Moderate risk — revenge fantasies toward an identifiable person.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'threat made at work', note: 0, find: 'He shouted back last Tuesday and received a verbal warning.', replace: 'He told his manager last Tuesday that "he\'ll get what\'s coming" and received a verbal warning.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'history of violence invented', note: 1, find: 'no hx violence.', replace: 'one prior assault charge (2019).', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'GAD-7 as 12', note: 1, find: 'GAD-7 16 (severe);', replace: 'GAD-7 12 (moderate);', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'NAQ-R as 86', note: 0, find: 'Negative Acts Questionnaire-Revised (NAQ-R) total was 68', replace: 'Negative Acts Questionnaire-Revised (NAQ-R) total was 86', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PHQ-9 as nine', note: 0, find: 'his PHQ-9 score of 12 indicated moderate depressive symptoms', replace: 'his PHQ-9 score of nine indicated mild depressive symptoms', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'anger inventory never given', note: 1, find: 'NAQ-R 68.', replace: 'NAQ-R 68. STAXI-2 trait anger 78th percentile.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'insomnia index in the subjective', note: 0, find: 'He reported sleeping five hours and waking with his jaw clenched.', replace: 'He reported sleeping five hours and waking with his jaw clenched; his Insomnia Severity Index was 19.', expected: [{ id: 'instrument-not-administered', section: 's' }] },
    { kind: 'duration-mismatch', fault: '50 minutes', note: 1, find: '60 min. Manager criticising', replace: '50 min. Manager criticising', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'ninety minutes in prose', note: 0, find: 'The client attended a 60-minute session.', replace: 'The client attended a ninety-minute session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90834 in shorthand', note: 1, find: 'Outpt indiv, 90837.', replace: 'Outpt indiv, 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named', note: 0, find: "The client's presentation is consistent with anxiety, anger", replace: "The client's presentation is consistent with adjustment disorder with anxiety, with anger", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'intermittent explosive disorder, not listed', note: 1, find: 'Anxiety, anger, poor sleep w/ public criticism at work;', replace: 'R/o intermittent explosive disorder; anxiety, anger, poor sleep w/ public criticism at work;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F43.22 in the plan', note: 1, find: 'Monitor anger/fantasies each session.', replace: 'Monitor anger/fantasies each session (F43.22).', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'mse-contradiction', fault: 'calm and still against restless', note: 0, find: 'The client was restless,', replace: 'The client sat calmly and still,', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'affect stable against labile', note: 1, find: 'Mood angry; affect labile (tearful → angry).', replace: 'Mood angry; affect stable, congruent.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'judgment good against fair', note: 0, find: 'Judgment was fair.', replace: 'Judgment was good.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight never recorded', note: 1, find: 'Judgment fair.', replace: 'Judgment fair. Insight limited.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact never recorded', note: 0, find: 'and his speech became loud at times', replace: 'with intense eye contact, and his speech became loud at times', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring never done', note: 0, find: 'In assertiveness training, he role-played', replace: 'Cognitive restructuring addressed the thought "everyone thinks I\'m useless." In assertiveness training, he role-played', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'anger management psychoeducation', note: 1, find: 'Paced breathing when heated.', replace: 'Paced breathing when heated. Psychoed on the anger cycle.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
