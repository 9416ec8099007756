const record = {
  client_id: 'QF-1182',
  session_date: '2026-10-14',
  session_type: 'Couple session (in person)',
  duration: 'about 45 min',
  cpt_code: '90847',
  diagnosis_codes: ['Z63.0 Problems in relationship with spouse or partner', 'F43.23 Adjustment disorder with mixed anxiety and depressed mood'],
  treatment_goals: 'Reduce frequency of escalating arguments; make a shared decision about further fertility treatment; each partner able to name the other\'s grief.',
  notes: "Conjoint session, client (R.) + spouse (T.). 3rd unsuccessful IVF cycle in Sept. Arguing about whether to try again and about savings. R: \"Every month is a funeral nobody else attends.\" T says he copes by working late. EFCT: mapped pursue-withdraw cycle (R pursues, T withdraws), each named the fear under it. Psychoed on grief after fertility loss. Both report arguments ~4x/wk, down from daily. DAS-7: R 17, T 21. R tearful at times, T quiet but engaged, both cooperative. No physical aggression - arguments verbal only, both deny threats. HW: 20-min check-in talk Sunday evenings; no decision about another cycle until after next session. R will ask the fertility clinic about their counselor. Next session 1 wk.",
  assessment_scores: { 'DAS-7 (client)': '17', 'DAS-7 (spouse)': '21' },
  interventions: ['Emotionally focused couple therapy', 'Psychoeducation'],
  safety_assessment: {
    areas: [
      { area: 'Violence or aggression', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', additional_details: 'Both partners deny physical aggression or threats; arguments are verbal.' },
    ],
  },
};

const prose = `SUBJECTIVE:
The client and spouse attended a conjoint session to address conflict and grief following their third unsuccessful IVF cycle in September. They reported arguing about whether to attempt another cycle and about their savings, with arguments now occurring about four times per week, down from daily. The client stated, "Every month is a funeral nobody else attends." The spouse reported coping by working late. Both partners denied physical aggression or threats and described their arguments as verbal only.

OBJECTIVE:
The client was tearful at times while the spouse was quiet but engaged; both were cooperative throughout the approximately 45-minute session.

On the Dyadic Adjustment Scale, short form (DAS-7), the client scored 17 and the spouse scored 21.

The clinician used emotionally focused couple work to map the couple's pursue-withdraw cycle, in which the client pursues and the spouse withdraws, and each partner named the fear underneath their position. Psychoeducation on grief after fertility loss was provided; both partners listened and asked questions.

ASSESSMENT:
The couple's presentation reflects relational distress and grief after repeated fertility treatment loss, with mixed anxious and low mood in the client. Progress toward reducing escalating arguments is progressing, with frequency down from daily to about four times per week. The shared decision about further treatment remains open. Emotionally focused work was used to slow the cycle and help each partner recognize the other's grief. Violence risk was assessed: both partners denied physical aggression or threats.
Risk Summary: Low — arguments are verbal only and both partners denied aggression or threats.

PLAN:
The couple will hold a 20-minute check-in conversation on Sunday evenings and will make no decision about another cycle until after the next session. The client will ask the fertility clinic about its counselor. The couple will return in one week.`;

const labels = `SUBJECTIVE:
Presenting concern: conflict and grief after third unsuccessful IVF cycle (Sept).
Conflict topics: trying again; savings.
Frequency: arguments ~four times a week (previously daily).
Client quote: "Every month is a funeral nobody else attends."
Spouse: copes by working late.
Aggression: none reported; both deny threats.

OBJECTIVE:
Presentation: client tearful at times; spouse quiet but engaged; both cooperative.
Scores: DAS-7 17 (client), 21 (spouse).
Interventions: EFCT cycle mapping (pursue-withdraw), psychoeducation re grief after fertility loss.
Length: about 45 min. CPT: 90847.

ASSESSMENT:
Relational distress and grief after fertility loss; arguments reduced from daily to ~4/wk. Decision about treatment still pending. Violence/aggression assessed: low, verbal conflict only.
Risk Summary: Low — verbal conflict only, aggression and threats denied.

PLAN:
Homework: Sunday-evening 20-min check-in; no decision about another cycle before next session.
Referral: client to ask the fertility clinic about its counselor.
Next: 1 week.`;

export default {
  name: 'couple-fertility-loss',
  description: 'Couple session typed as a custom session type; duration travels as text ("about 45 min"). The only risk area assessed is violence or aggression (denied, low), so denials of suicidal ideation, homicidal ideation or self-injury are unrecorded. No mental status is recorded; the scratch notes back "tearful", "quiet but engaged" and "cooperative", so those are treated as backed. The custom instrument is recorded once per partner; a changed score for either is a score mismatch.',
  record,
  notes: [
    { style: 'prose', text: prose },
    { style: 'label-lines', text: labels },
  ],
  paraphrases: [
    { note: 0, find: 'The couple will return in one week.', replace: 'The couple will return in one week, when the clinician may introduce a structured decision-making exercise about further treatment.' },
    { note: 1, find: 'Frequency: arguments ~four times a week (previously daily).', replace: 'Frequency: arguments ~four times a week (were daily before treatment).' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'client DAS-7 given as 15', note: 0, find: 'the client scored 17 and the spouse scored 21', replace: 'the client scored 15 and the spouse scored 21', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'spouse DAS-7 given as twenty-four', note: 1, find: 'Scores: DAS-7 17 (client), 21 (spouse).', replace: 'Scores: DAS-7 17 (client), twenty-four (spouse).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'Couples Satisfaction Index claimed', note: 0, find: 'the client scored 17 and the spouse scored 21.', replace: 'the client scored 17 and the spouse scored 21. The client also completed the Couples Satisfaction Index (CSI-16), scoring 38.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '70-minute session', note: 0, find: 'throughout the approximately 45-minute session', replace: 'throughout the 70-minute session', expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: 'family code without client', note: 1, find: 'Length: about 45 min. CPT: 90847.', replace: 'Length: about 45 min. CPT: 90846.', expected: [{ id: 'cpt-mismatch', section: 'o' }] },
    { kind: 'diagnosis-code', fault: 'Z-code in assessment', note: 1, find: 'Relational distress and grief after fertility loss;', replace: 'Relational distress (Z63.0) and grief after fertility loss;', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named verbatim', note: 0, find: 'with mixed anxious and low mood in the client.', replace: 'and the client meets criteria for adjustment disorder with mixed anxiety and depressed mood.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock SI/HI/NSSI denial with only violence assessed', note: 0, find: 'Both partners denied physical aggression or threats and described their arguments as verbal only.', replace: 'Both partners denied physical aggression or threats and described their arguments as verbal only. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'neither partner suicidal, in assessment', note: 0, find: 'Violence risk was assessed: both partners denied physical aggression or threats.', replace: 'Violence risk was assessed: both partners denied physical aggression or threats, and neither reported any thoughts of suicide.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'label line SI/HI: denied', note: 1, find: 'Aggression: none reported; both deny threats.', replace: 'Aggression: none reported; both deny threats.\nSI/HI: denied by both.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'spouse pushed the client', note: 0, find: 'The spouse reported coping by working late.', replace: 'The spouse reported coping by working late and acknowledged shoving the client during an argument last month.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'threats affirmed in assessment', note: 1, find: 'Violence/aggression assessed: low, verbal conflict only.', replace: 'Violence/aggression assessed: spouse has made verbal threats to break things during arguments.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'orientation added', note: 0, find: 'both were cooperative throughout', replace: 'both were alert, oriented x3 and cooperative throughout', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process added', note: 1, find: 'Presentation: client tearful at times; spouse quiet but engaged; both cooperative.', replace: 'Presentation: client tearful at times; spouse quiet but engaged; both cooperative; thought process linear in both.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'solution-focused miracle question', note: 0, find: 'Psychoeducation on grief after fertility loss was provided;', replace: 'The clinician then asked a solution-focused miracle question about life after the decision. Psychoeducation on grief after fertility loss was provided;', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'communication skills role-play added to list', note: 1, find: 'psychoeducation re grief after fertility loss.', replace: 'psychoeducation re grief after fertility loss, speaker-listener role-play.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
