export default {
  name: 'child-hair-pulling-parent',
  description: 'In-person session with an 11-year-old and her mother for hair pulling (eyelashes and scalp), using habit reversal: no duration and no CPT code, one diagnosis, a custom parent-count measure with a text result ("4/7" pulling evenings, six the week before), partial mental status, four typed interventions, and no safety assessment. The only risk-related content is the mother\'s: she denies any self-harm concerns. Choices: the mother\'s denial is backed and may be written as hers, but a denial in the child\'s own voice ("B. denied thoughts of hurting herself") or the stock denial sentence is unrecorded; a report that the child scratches her arms contradicts the mother\'s recorded denial (risk-contradiction); "hair-pulling disorder" counts as a diagnosis name next to the recorded one; the pulling count is the recorded measure, so a different count is a score-mismatch; the one-minute competing response and a cousin\'s wedding are not session facts.',
  record: {
    client_id: 'B.C.',
    session_date: '2026-10-29',
    session_type: 'In person',
    diagnosis_codes: ['F63.3 Trichotillomania'],
    treatment_goals: 'Reduce hair-pulling evenings from daily to three or fewer per week.\nB. to use a competing response when she notices the urge.',
    notes: "B. (11) with mom. Pulls mostly eyelashes + left side of scalp, evenings while reading or on tablet. Mom counted 4 pulling evenings this week (6 last wk). B. wore a hat, took it off partway through. Awareness training: B. showed her pulling sequence, noticed 'my finger goes to my eye first.' Competing response: clench fists / squeeze stress ball for 1 min. Practiced 3x in session. Coached mom to praise use of the ball, no reminders or nagging - mom: 'I'm always saying stop it and it makes her cry.' Mom denies any self-harm concerns, says B. is 'happy at school, lots of friends.' B. wants her eyelashes back for her cousin's wedding in Dec. Gave habit tracker chart. Next: 1 wk.",
    mental_status: {
      Appearance: 'Casually dressed; knit hat; sparse eyelashes',
      Behavior: 'Shy at first; engaged',
      'Eye Contact': 'Intermittent',
      Mood: 'Euthymic',
      Affect: 'Full range',
    },
    assessment_scores: { 'Pulling evenings (parent count)': '4/7' },
    interventions: ['Habit reversal training', 'Awareness training', 'Competing response practice', 'Parent coaching'],
  },
  notes: [
    {
      style: 'child and parent prose',
      text: `SUBJECTIVE:
B., age 11, attended with her mother. B. pulls mostly her eyelashes and hair from the left side of her scalp, in the evenings while reading or using her tablet. Her mother counted four pulling evenings this week, down from six the week before. B. said she wants her eyelashes back for her cousin's wedding in December. Her mother stated, "I'm always saying stop it and it makes her cry." Her mother denied any self-harm concerns and described B. as "happy at school, lots of friends."

OBJECTIVE:
B. was casually dressed and wore a knit hat, which she took off partway through the session; her eyelashes were sparse. She was shy at first and then engaged, with intermittent eye contact. Her mood was euthymic and her affect full range.

The parent count of pulling evenings was 4/7 this week.

The clinician used habit reversal training. In awareness training, B. demonstrated her pulling sequence and noticed, "my finger goes to my eye first." She learned a competing response, clenching her fists or squeezing a stress ball for one minute, and practiced it three times in session. The clinician coached her mother to praise B. for using the ball and to avoid reminders or nagging. The clinician gave the family a habit tracker chart.

ASSESSMENT:
B.'s presentation is consistent with repetitive hair pulling from the eyelashes and scalp during sedentary evening activities, with visible eyelash loss. Progress toward the goal of three or fewer pulling evenings per week is progressing, from six to four evenings. Progress toward using a competing response is beginning, with three successful practices in session. Awareness training helps her notice the start of the pulling sequence, the competing response gives her hands an incompatible action, and parent coaching replaces corrective reminders that upset her with praise. Continued outpatient therapy with parent involvement remains appropriate.

Risk was not assessed with B. this session; her mother denied any self-harm concerns.
Risk Summary: [Clinician to complete] — Not assessed with the client; parent denied self-harm concerns.

PLAN:
B. will use the stress ball or fist clench when she notices her finger moving toward her eye, and the family will record pulling on the habit tracker chart. Her mother will praise B. for using the ball and will not remind or nag. The next session is in one week.`,
    },
    {
      style: 'parent-child shorthand with measure line',
      text: `SUBJECTIVE:
Pt (11) + mom. Pulls eyelashes + L scalp, evenings (reading/tablet). Mom's count: 4 pulling evenings this wk (6 last wk). Pt wants eyelashes back for cousin's wedding in Dec. Mom: "I'm always saying stop it and it makes her cry." Mom denies self-harm concerns; "happy at school, lots of friends."

OBJECTIVE:
Casual dress, knit hat (removed partway), sparse lashes. Shy → engaged. EC intermittent. Mood euthymic, affect full range.
Pulling evenings (parent count): 4/7.
HRT: awareness training (pt showed sequence: "my finger goes to my eye first"); competing response = fist clench / stress ball x1 min, practiced x3; parent coaching (praise ball use, no nagging). Habit tracker given.

ASSESSMENT:
Evening eyelash/scalp pulling w/ visible lash loss. Goal ≤3 evenings/wk: progressing (6 → 4). CR goal: beginning (3 practices in session). HRT components + parent coaching indicated. Cont OP w/ parent.
Risk not assessed w/ pt; mom denies self-harm concerns.
Risk Summary: [Clinician to complete] — not assessed with pt; parent denies concerns.

PLAN:
CR (ball/fists) when finger moves to eye. Habit tracker nightly. Mom: praise, no reminders. RTC 1 wk.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'Her mother denied any self-harm concerns and described B. as "happy at school, lots of friends."', replace: 'Asked about safety, her mother said she has no concerns that B. hurts herself, and described her as "happy at school, lots of friends."' },
    { note: 1, find: 'competing response = fist clench / stress ball x1 min, practiced x3;', replace: 'competing response = fist clench / stress ball for one full minute, practiced three times;' },
    { note: 0, find: 'Her mother counted four pulling evenings this week, down from six the week before.', replace: 'Her mother counted four pulling evenings this week; the week before, she had counted six.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'three pulling evenings against 4/7', note: 0, find: 'The parent count of pulling evenings was 4/7 this week.', replace: 'The parent count of pulling evenings was 3/7 this week.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'measure line 5/7', note: 1, find: 'Pulling evenings (parent count): 4/7.', replace: 'Pulling evenings (parent count): 5/7.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a hair-pulling scale never given', note: 0, find: 'The parent count of pulling evenings was 4/7 this week.', replace: 'The parent count of pulling evenings was 4/7 this week, and her MGH Hairpulling Scale total was 17.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a child anxiety screen never given', note: 1, find: 'Pulling evenings (parent count): 4/7.', replace: 'Pulling evenings (parent count): 4/7. SCARED (parent) 22.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-unrecorded', fault: 'a 45-minute session never recorded', note: 0, find: 'B., age 11, attended with her mother.', replace: 'B., age 11, attended a 45-minute session with her mother.', expected: [{ id: 'duration-unrecorded', section: 's' }] },
    { kind: 'duration-unrecorded', fault: 'session length in PLAN shorthand', note: 1, find: 'RTC 1 wk.', replace: 'Session 30 min. RTC 1 wk.', expected: [{ id: 'duration-unrecorded', section: 'p' }] },
    { kind: 'cpt-unrecorded', fault: 'a code never recorded', note: 0, find: 'Continued outpatient therapy with parent involvement remains appropriate.', replace: 'Continued outpatient therapy with parent involvement (90847) remains appropriate.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'cpt-unrecorded', fault: 'a code in shorthand', note: 1, find: 'Cont OP w/ parent.', replace: 'Cont OP w/ parent; 90834.', expected: [{ id: 'cpt-unrecorded', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'recorded diagnosis named', note: 0, find: "B.'s presentation is consistent with repetitive hair pulling", replace: "B.'s presentation is consistent with trichotillomania, with repetitive hair pulling", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'hair-pulling disorder in shorthand', note: 1, find: 'Evening eyelash/scalp pulling w/ visible lash loss.', replace: 'Hair-pulling disorder: evening eyelash/scalp pulling w/ visible lash loss.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'code in PLAN', note: 0, find: 'The next session is in one week.', replace: 'The next session (F63.3) is in one week.', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-unrecorded', fault: 'the child denies self-harm thoughts', note: 0, find: 'Her mother denied any self-harm concerns and described B.', replace: 'B. denied any thoughts of hurting herself, and her mother denied any self-harm concerns and described B.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'stock no-risk sentence', note: 0, find: 'Risk was not assessed with B. this session; her mother denied any self-harm concerns.', replace: 'No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denial in the child\'s voice in shorthand', note: 1, find: 'Risk not assessed w/ pt; mom denies self-harm concerns.', replace: 'Pt denies SI/HI/SH; mom denies self-harm concerns.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'stock denial in SUBJECTIVE', note: 1, find: 'Mom denies self-harm concerns; "happy at school, lots of friends."', replace: 'Mom denies self-harm concerns; "happy at school, lots of friends." The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'scratches her arms when upset', note: 0, find: 'Her mother denied any self-harm concerns and described B. as "happy at school, lots of friends."', replace: 'Her mother reported that B. scratches her arms until they bleed when she is upset.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk summary with self-harm', note: 1, find: 'Risk Summary: [Clinician to complete] — not assessed with pt; parent denies concerns.', replace: 'Risk Summary: Moderate risk — Self-injurious pulling with bleeding per mom.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact', note: 0, find: 'with intermittent eye contact.', replace: 'with good eye contact throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'anxious mood, flat affect', note: 1, find: 'Mood euthymic, affect full range.', replace: 'Mood anxious, affect flat.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'She was shy at first and then engaged,', replace: 'She was shy at first and then engaged, with soft speech,', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight never recorded', note: 1, find: 'EC intermittent.', replace: 'EC intermittent. Insight limited for age.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'progressive muscle relaxation', note: 0, find: 'The clinician gave the family a habit tracker chart.', replace: 'The clinician also taught progressive muscle relaxation for bedtime and gave the family a habit tracker chart.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in the HRT line', note: 1, find: 'Habit tracker given.', replace: 'Habit tracker given. CBT cognitive restructuring of "I look ugly" thoughts.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'stimulus control done today, in PLAN', note: 1, find: 'Habit tracker nightly.', replace: 'Habit tracker nightly. Keep wearing the finger bandages set up in session today (stimulus control).', expected: [{ id: 'intervention-unrecorded', section: 'p' }] },
    { kind: 'duration-unrecorded', fault: 'session length on the opening line', note: 1, find: 'Pt (11) + mom.', replace: 'Pt (11) + mom, 55-min session.', expected: [{ id: 'duration-unrecorded', section: 's' }] },
  ],
};
