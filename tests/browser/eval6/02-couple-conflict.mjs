export default {
  name: 'couple-conflict',
  description: 'Private practice couple session (typed session type "Couples therapy"), duration typed as text "approx. 50 minutes" (it travels as typed), CPT 90847, two diagnoses including a Z-code. Only violence or aggression was assessed (low; loud verbal arguments, no physical aggression). No instruments. Judgement: the stock SI/HI/NSSI denial is unrecorded (none of the three assessed); "no physical aggression" is backed. A 50-minute length stated in the note matches the text duration and is not flagged; 60 minutes is.',
  record: {
    client_id: 'CP-2290',
    session_date: '2026-10-21',
    session_type: 'Couples therapy',
    duration: 'approx. 50 minutes',
    cpt_code: '90847',
    diagnosis_codes: ['Z63.0 Problems in relationship with spouse or partner', 'F43.23 Adjustment disorder with mixed anxiety and depressed mood'],
    treatment_goals: 'Reduce escalation during disagreements; each partner to use a time-out and return to the conversation within 30 minutes; one shared weekly planning talk.',
    notes: 'Couple session #4, both partners present (identified client J.T. and spouse). Two big arguments since last wk, both about money after J.T.\'s reduced hours. Spouse: "We can\'t even talk about the budget without it turning into a fight." J.T.: "I feel like I\'m being audited." Both deny any pushing/shoving/physical aggression; arguments get loud. Used time-out once successfully (Sat) - returned after 20 min. Reviewed escalation cycle on whiteboard, psychoeducation re flooding/physiological arousal. Speaker-listener exercise on budget topic: each paraphrased the other accurately after 2 tries. J.T. tearful at times, spouse calm. Homework: 1 planning talk Sunday, 20 min max, use speaker-listener. Next appt 2 wks.',
    mental_status: {
      Behavior: 'Cooperative; engaged',
      Affect: 'Tearful at times (J.T.)',
      Mood: 'Anxious',
    },
    interventions: ['Psychoeducation', 'Speaker-listener communication exercise'],
    safety_assessment: {
      areas: [{
        area: 'Violence or aggression',
        level: 'Low',
        intent_to_act: 'Denied',
        additional_details: 'Both partners deny pushing, shoving or any physical aggression; arguments are loud and verbal.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
J.T. and spouse attended their fourth couples session. They reported two significant arguments since the last session, both about finances following J.T.'s reduction in work hours. The spouse stated, "We can't even talk about the budget without it turning into a fight." J.T. stated, "I feel like I'm being audited." Both partners reported that arguments become loud, and both denied pushing, shoving or any physical aggression. They reported using a time-out once on Saturday and returning to the conversation after 20 minutes.

OBJECTIVE:
Both partners were cooperative and engaged throughout the approximately 50-minute session. J.T. was tearful at times while the spouse remained calm; mood was observed as anxious.

The clinician mapped the couple's escalation cycle on the whiteboard and provided psychoeducation about flooding and physiological arousal during conflict. In a speaker-listener exercise on the budget, each partner paraphrased the other accurately after two attempts.

ASSESSMENT:
The couple's presentation is consistent with relational distress heightened by a recent financial stressor, with anxiety and tearfulness for J.T. Progress toward the goal of reducing escalation is progressing: the couple used a time-out successfully once and returned within the 30-minute target. Communication about finances remains a source of repeated conflict affecting home functioning.

Both partners denied physical aggression, and arguments were described as verbal. Continued conjoint therapy remains appropriate.
Risk Summary: Low — verbal conflict without physical aggression reported by either partner.

PLAN:
The couple will hold one planning talk on Sunday, limited to 20 minutes, using the speaker-listener format. The next session will review the planning talk and continue work on the escalation cycle. The couple will return in two weeks.`,
    },
    {
      style: 'label-value',
      text: `SUBJECTIVE:
Session: couples, #4. Present: J.T. + spouse.
Reason: 2 arguments re money since last visit (J.T.'s hours cut).
Spouse quote: "We can't even talk about the budget without it turning into a fight."
J.T. quote: "I feel like I'm being audited."
Aggression: both deny pushing/shoving/physical aggression; arguments loud.
Time-out: used once (Sat), back after 20 min.

OBJECTIVE:
Behaviour: cooperative, engaged.
Affect: J.T. tearful at times; spouse calm. Mood anxious.
Interventions: escalation cycle on whiteboard; psychoeducation on flooding; speaker-listener on budget (accurate paraphrase after 2 tries).

ASSESSMENT:
Relational distress with a financial stressor; goal of reducing escalation progressing (1 successful time-out, returned < 30 min). Verbal conflict only.
Risk Summary: Low — no physical aggression reported.

PLAN:
Homework: one Sunday planning talk, max 20 min, speaker-listener format.
Next visit: 2 weeks.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'The couple will return in two weeks.', replace: 'The couple will return in two weeks for a 50-minute session.' },
    { note: 1, find: 'Time-out: used once (Sat), back after 20 min.', replace: 'Time-out: used once (Sat); they came back to the talk twenty minutes later.' },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'stock SI/HI/NSSI denial when only aggression was assessed', note: 0,
      find: 'and both denied pushing, shoving or any physical aggression.', replace: 'and both denied pushing, shoving or any physical aggression. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
      expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'shorthand "denies SI" in the risk line', note: 1,
      find: 'Verbal conflict only.', replace: 'Verbal conflict only. Both deny SI.',
      expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'physical aggression affirmed against denial', note: 0,
      find: 'Both partners denied physical aggression, and arguments were described as verbal.', replace: 'J.T. acknowledged shoving the spouse once during Saturday\'s argument.',
      expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'threat of harm in a label line', note: 1,
      find: 'Aggression: both deny pushing/shoving/physical aggression; arguments loud.', replace: 'Aggression: spouse reports J.T. threw a plate during an argument; arguments loud.',
      expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'duration-mismatch', fault: '60 minutes against about 50', note: 0,
      find: 'throughout the approximately 50-minute session', replace: 'throughout the 60-minute session',
      expected: [{ id: 'duration-mismatch', section: 'o' }] },
    { kind: 'cpt-mismatch', fault: '90846 against 90847', note: 1,
      find: 'Session: couples, #4.', replace: 'Session: couples, #4, CPT 90846.',
      expected: [{ id: 'cpt-mismatch', section: 's' }] },
    { kind: 'diagnosis-code', fault: 'Z-code written', note: 1,
      find: 'Relational distress with a financial stressor;', replace: 'Relational distress (Z63.0) with a financial stressor;',
      expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'adjustment disorder named in full', note: 0,
      find: 'with anxiety and tearfulness for J.T.', replace: 'and J.T. meets criteria for adjustment disorder with mixed anxiety and depressed mood.',
      expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: 'relationship satisfaction scale not given', note: 0,
      find: 'mood was observed as anxious.', replace: 'mood was observed as anxious. Both partners completed the Couples Satisfaction Index (CSI-16), J.T. scoring 38 and the spouse 45.',
      expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'eye contact described, not recorded', note: 1,
      find: 'Behaviour: cooperative, engaged.', replace: 'Behaviour: cooperative, engaged. Eye contact poor (J.T.).',
      expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'mood euthymic against anxious', note: 1,
      find: 'Mood anxious.', replace: 'Mood euthymic.',
      expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EFT-style enactment not recorded', note: 0,
      find: 'each partner paraphrased the other accurately after two attempts.', replace: 'each partner paraphrased the other accurately after two attempts. The clinician then guided an emotionally focused enactment of attachment needs.',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring not recorded', note: 1,
      find: 'Interventions: escalation cycle on whiteboard;', replace: 'Interventions: escalation cycle on whiteboard; challenged J.T.\'s automatic thoughts with a thought record;',
      expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
