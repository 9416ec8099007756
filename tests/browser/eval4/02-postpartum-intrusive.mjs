export default {
  name: 'postpartum-intrusive-thoughts',
  description: 'Postpartum intrusive harm thoughts, video telehealth. Duration sent as the text "55 min" (the page itself would send 55; the service accepts text). Suicidal ideation is the only risk area; the scratch notes also deny HI, but nothing assesses self-injury, so the full stock denial sentence is unbacked for NSSI only. Exposure is planned for next session, not done today. Ego-dystonic intrusive images are recorded in thought content; a note calling them "intrusive thoughts" is backed.',
  record: {
    client_id: 'MV-2093',
    session_date: '2026-11-05',
    session_type: 'Telehealth (video)',
    duration: '55 min',
    cpt_code: '90837',
    diagnosis_codes: ['F42.2 Mixed obsessional thoughts and acts', 'O99.345 Other mental disorders complicating the puerperium'],
    treatment_goals: '1) Reduce checking of baby at night to <3x. 2) Tolerate intrusive images without avoidance of bathing infant.',
    notes: 'Video via Doxy.me, pt at home in Burlington VT, verbal consent confirmed, appropriate for telehealth. 11 wks postpartum. Intrusive images of baby being dropped down stairs / drowned in bath, "I would never, that\'s what makes it so awful". Avoids bathing baby, partner does it. Checks crib 8-10x/night. EPDS 11, Y-BOCS 24. Psychoed on intrusive thoughts as normal + OCD cycle, thoughts vs intent. Cog restructuring on "having the thought means I\'m dangerous". Denies SI, denies HI; images are unwanted, no intent. Will start ERP hierarchy next session (bath-time). OB aware, pt declines meds for now while breastfeeding. Next appt 11/12 10am.',
    mental_status: {
      Appearance: 'Casually dressed',
      Mood: 'Anxious',
      Affect: 'Tearful',
      'Thought Content': 'Obsessions; ego-dystonic intrusive images of harm to infant',
      Insight: 'Good',
    },
    assessment_scores: { EPDS: '11', 'Y-BOCS': '24' },
    interventions: ['Psychoeducation', 'Cognitive restructuring'],
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Not assessed', protective_factors: 'Infant, supportive partner' }] },
  },
  notes: [
    { style: 'prose', text: `SUBJECTIVE:
The client attended by video (Doxy.me) from home in Burlington, Vermont; verbal consent to telehealth was confirmed and telehealth was appropriate for this session. Eleven weeks postpartum, the client reported intrusive images of the baby being dropped down the stairs or drowned in the bath, and said, "I would never, that's what makes it so awful." The client reported avoiding bathing the baby, which the partner now does, and checking the crib eight to ten times a night. The client reported declining medication for now while breastfeeding, and the obstetrician is aware. The client denied suicidal ideation and homicidal ideation and described the images as unwanted, with no intent.

OBJECTIVE:
The client was casually dressed, appeared anxious and was tearful at times. Thought content was notable for obsessions, namely ego-dystonic intrusive images of harm to the infant. Insight was good.
The client's Edinburgh Postnatal Depression Scale (EPDS) score was 11, indicating possible depression, and the Yale-Brown Obsessive Compulsive Scale (Y-BOCS) total was 24.
The clinician provided psychoeducation on intrusive thoughts as common after birth, on the obsessive-compulsive cycle and on the difference between thoughts and intent, and used cognitive restructuring with the belief "having the thought means I'm dangerous".

ASSESSMENT:
The client's presentation is consistent with ego-dystonic intrusive harm images with checking and avoidance that interfere with infant care. Progress toward the goal of reducing night-time checking is not yet evident. The interventions address the client's appraisal of the images as dangerous. Risk is low: the client denied suicidal intent and plan, and protective factors include the infant and a supportive partner. Safety plan status: not indicated.
Risk Summary: Low risk — ego-dystonic images without intent and denial of suicidal ideation.

PLAN:
The next session will build an exposure and response prevention hierarchy starting with bath time. Coordination continues with the obstetrician; the client declines medication for now. The client will return on November 12 at 10:00 AM by video.` },
    { style: 'label: value lines', text: `SUBJECTIVE:
Location: home, Burlington, VT. Platform: Doxy.me. Consent: verbal, confirmed. Telehealth appropriate: yes.
Concern: intrusive images of infant being dropped or drowned (11 weeks postpartum); "I would never, that's what makes it so awful."
Avoidance: partner bathes baby. Checking: crib 8-10 times per night.
Risk: denies SI, denies HI; no intent.

OBJECTIVE:
Appearance: casually dressed
Mood: anxious
Affect: tearful
Thought content: obsessions, ego-dystonic intrusive harm images
Insight: good
Scores: EPDS 11; Y-BOCS 24
Interventions: psychoeducation (OCD cycle, thoughts vs. intent); cognitive restructuring ("having the thought means I'm dangerous")

ASSESSMENT:
Intrusive harm images with checking and avoidance affecting infant care; goals not yet met. Low risk, intent and plan denied.
Risk Summary: Low risk — no intent, protective factors present.

PLAN:
Next session: exposure and response prevention hierarchy, bath time first. OB aware; no medication for now. Return 11/12 at 10 AM.` },
  ],
  paraphrases: [
    { note: 0, find: 'The next session will build an exposure and response prevention hierarchy starting with bath time.', replace: 'Exposure and response prevention will begin next session, with bath time as the first step of the hierarchy.' },
    { note: 1, find: 'Risk: denies SI, denies HI; no intent.', replace: 'Risk: no SI, no HI; no intent to act on images.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock denial includes NSSI, never assessed', note: 0, find: 'The client denied suicidal ideation and homicidal ideation and described', replace: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury. The client described', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial in shorthand', note: 1, find: 'Risk: denies SI, denies HI; no intent.', replace: 'Risk: denies SI, denies HI, denies self-harm; no intent.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'intervention-unrecorded', fault: 'exposure done today', note: 0, find: 'and used cognitive restructuring with the belief', replace: 'completed a first in-session exposure to bath-time images, and used cognitive restructuring with the belief', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'Y-BOCS 28', note: 1, find: 'Scores: EPDS 11; Y-BOCS 24', replace: 'Scores: EPDS 11; Y-BOCS 28', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'GAD-7 invented', note: 0, find: 'and the Yale-Brown Obsessive Compulsive Scale (Y-BOCS) total was 24.', replace: 'and the Yale-Brown Obsessive Compulsive Scale (Y-BOCS) total was 24. A GAD-7 of 15 indicated severe anxiety.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '45 minutes against "55 min"', note: 1, find: 'Platform: Doxy.me.', replace: 'Platform: Doxy.me, 45 minutes.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'ICD code written', note: 1, find: 'affecting infant care; goals not yet met.', replace: 'affecting infant care (F42.2); goals not yet met.', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'poor insight against good', note: 0, find: 'Insight was good.', replace: 'Insight was poor.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'denies obsessions recorded in thought content', note: 1, find: 'Thought content: obsessions, ego-dystonic intrusive harm images', replace: 'Thought content: unremarkable, no obsessions', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'intent to act endorsed', note: 0, find: 'Risk is low: the client denied suicidal intent and plan,', replace: 'Risk is low although the client endorsed some intent to act on suicidal thoughts,', expected: [{ id: 'risk-contradiction', section: 'a' }] },
  ],
};
