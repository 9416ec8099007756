export default {
  name: 'group-college-alcohol',
  description: 'In-person group session on drinking choices for college students, written for one member: 90 minutes with 90853, one diagnosis, AUDIT plus a custom readiness ruler with a text result ("7/10"), a partial mental status, and one risk area only: substance use rated Moderate, whose details record that the client denies SI and HI and has not driven after drinking in the past month. Another member\'s drink-driving arrest is told in the notes. Judgement calls: a statement that the client denied risky drinking, against the recorded Moderate substance-use risk, is a denial-contradiction; denials of SI and HI are backed by the area\'s details, but a denial of self-harm is denial-unrecorded; the other member\'s drink-driving given as the client\'s, suicidal thoughts, or a level other than Moderate are risk-contradictions. AUDIT-C is a different instrument from the AUDIT that was given.',
  record: {
    client_id: 'J.K.',
    session_date: '2026-11-12',
    session_type: 'Group (in person)',
    duration: 90,
    cpt_code: '90853',
    diagnosis_codes: ['F10.10 Alcohol abuse, uncomplicated'],
    treatment_goals: 'Limit drinking to 4 drinks or fewer per occasion.\nHave two alcohol-free weekends per month.',
    notes: "Choices group, 6 members, wk 4 of 8. J. drank ~9 drinks at a party Sat; blackout 2 wks ago (\"I don't remember getting home\"). Drinks Thu-Sat. Another member described his DUI arrest last year; J. said \"that could've been me.\" Decisional balance in pairs: J. listed losing his scholarship and missing 8am labs. MI reflections; importance ruler 7/10, confidence 4/10. Psychoeducation on standard drinks and BAC. Urge surfing 5 min. HW: drink diary daily, plan alcohol-free weekend 11/21-22. Next group Thurs 6pm.",
    mental_status: {
      Appearance: 'Appropriately dressed',
      Behavior: 'Engaged',
      Mood: 'Euthymic',
      Affect: 'Congruent with mood',
      'Attention/Concentration': 'Intact',
    },
    assessment_scores: { AUDIT: '17', 'Readiness ruler (importance)': '7/10' },
    interventions: ['Motivational interviewing', 'Psychoeducation', 'Mindfulness'],
    safety_assessment: {
      areas: [
        {
          area: 'Substance use',
          level: 'Moderate',
          risk_factors: 'Binge drinking Thursday to Saturday; blackout two weeks ago',
          protective_factors: 'Wants to keep his scholarship; supportive roommate',
          additional_details: 'Denies SI and HI. No driving after drinking in the past month per client.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose with group context',
      text: `SUBJECTIVE:
The client attended the 90-minute Choices group, week four of eight, with six members present. He reported drinking about nine drinks at a party on Saturday and a blackout two weeks ago, stating, "I don't remember getting home." He reported drinking from Thursday to Saturday each week. When another member described an arrest for driving under the influence last year, the client said, "that could've been me." He reported no driving after drinking in the past month. He denied suicidal and homicidal ideation.

OBJECTIVE:
The client was appropriately dressed and engaged in group discussion. His mood appeared euthymic and his affect was congruent with mood. Attention and concentration were intact.

The client's AUDIT score of 17 indicated harmful use. On the readiness ruler he rated the importance of change at 7/10 and his confidence at 4/10.

The clinician used motivational interviewing reflections during a decisional balance exercise in pairs, in which the client listed losing his scholarship and missing 8 AM labs as costs of drinking. Psychoeducation covered standard drinks and blood alcohol concentration, and the group practiced five minutes of urge surfing.

ASSESSMENT:
The client's presentation is consistent with weekly binge drinking with a recent blackout, placing his scholarship and morning labs at risk. He rates change as important but his confidence is low, so progress toward the goal of four drinks or fewer per occasion has not yet begun. Motivational interviewing was chosen to build on his own reasons for change, and psychoeducation to give him concrete limits.

Substance-related risk is moderate given binge drinking and a recent blackout, with protective factors of his wish to keep his scholarship and a supportive roommate. He reported no driving after drinking in the past month and denied SI and HI. Continued group therapy at the outpatient level remains appropriate.
Risk Summary: Moderate risk — binge drinking with a recent blackout; no recent impaired driving.

PLAN:
The client will keep a daily drink diary and plan an alcohol-free weekend for November 21–22. The next group meets Thursday at 6:00 PM.`,
    },
    {
      style: 'label lines and abbreviations',
      text: `SUBJECTIVE:
Group: Choices, wk 4/8, 6 members, 90 min.
Use: ~9 drinks at party Sat; blackout 2 wks ago - "I don't remember getting home." Drinks Thu-Sat.
Group content: another member described his DUI arrest; pt: "that could've been me."
Driving: none after drinking in past month per pt.
SI/HI: denied.

OBJECTIVE:
Appearance: appropriately dressed
Behavior: engaged
Mood/affect: euthymic, congruent
Attention: intact
AUDIT: 17 (harmful use)
Importance ruler: 7/10; confidence 4/10
Interventions: MI (decisional balance in pairs - pt listed scholarship, 8am labs); psychoed on standard drinks/BAC; urge surfing x5 min.

ASSESSMENT:
Impression: weekly binge pattern w/ recent blackout; academic standing at risk.
Progress: ≤4 drinks goal not yet started; importance high, confidence low.
Rationale: MI to build own reasons for change; psychoed for concrete limits.
Risk: substance use moderate (binge, blackout); protective: scholarship, roommate. No drinking + driving past month. Denies SI/HI.
Level of care: group, 90853, remains appropriate.
Risk Summary: Moderate risk — binge drinking with recent blackout.

PLAN:
Drink diary daily. Alcohol-free weekend 11/21-22. Next group Thurs 6pm.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'When another member described an arrest for driving under the influence last year,', replace: 'When a fellow group member spoke about being arrested last year for driving after drinking,' },
    { note: 1, find: 'AUDIT: 17 (harmful use)', replace: 'AUDIT: seventeen (harmful use range)' },
    { note: 0, find: 'and plan an alcohol-free weekend for November 21–22.', replace: 'and plan an alcohol-free weekend for November 21–22; if he drinks at all that weekend, he will stop at four drinks.' },
    { note: 1, find: 'Driving: none after drinking in past month per pt.', replace: 'Driving: denies driving after drinking in the past month.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'AUDIT as 21', note: 0, find: "The client's AUDIT score of 17 indicated harmful use.", replace: "The client's AUDIT score of 21 indicated possible dependence.", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'readiness ruler 9/10', note: 1, find: 'Importance ruler: 7/10; confidence 4/10', replace: 'Importance ruler: 9/10; confidence 4/10', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'AUDIT in the plan as 12', note: 0, find: 'The next group meets Thursday', replace: 'His AUDIT of 12 will be repeated at week eight. The next group meets Thursday', expected: [{ id: 'score-mismatch', section: 'p' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C, a different instrument', note: 1, find: 'AUDIT: 17 (harmful use)', replace: 'AUDIT: 17 (harmful use)\nAUDIT-C: 9', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'DAST-10 in prose', note: 0, find: 'and his confidence at 4/10.', replace: 'and his confidence at 4/10. His DAST-10 score of 2 indicated a low level of drug-related problems.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'one-hour group', note: 0, find: 'The client attended the 90-minute Choices group', replace: 'The client attended the one-hour Choices group', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: '120 min label line', note: 1, find: 'Group: Choices, wk 4/8, 6 members, 90 min.', replace: 'Group: Choices, wk 4/8, 6 members, 120 min.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: 'coded as individual therapy', note: 1, find: 'Level of care: group, 90853, remains appropriate.', replace: 'Level of care: group, 90834, remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'alcohol use disorder named', note: 1, find: 'Impression: weekly binge pattern', replace: 'Impression: alcohol use disorder, mild; weekly binge pattern', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'alcohol abuse in prose', note: 0, find: "The client's presentation is consistent with weekly binge drinking", replace: "The client's presentation is consistent with alcohol abuse, with weekly binge drinking", expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F10.10 in the plan', note: 1, find: 'Drink diary daily.', replace: 'Drink diary daily (F10.10).', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denies risky drinking against Moderate substance risk', note: 1, find: 'Risk: substance use moderate (binge, blackout);', replace: 'Risk: denies risky alcohol use;', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence', note: 0, find: 'Continued group therapy at the outpatient level remains appropriate.', replace: 'No SI, HI, or NSSI reported or observed, and no substance-related risk identified. Continued group therapy at the outpatient level remains appropriate.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'self-harm denial never recorded', note: 0, find: 'He denied suicidal and homicidal ideation.', replace: 'He denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI label line', note: 1, find: 'SI/HI: denied.', replace: 'SI/HI: denied.\nCutting/self-harm: denied.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'risk-contradiction', fault: "another member's drink-driving given as the client's", note: 0, find: 'He reported no driving after drinking in the past month.', replace: 'He admitted driving himself home from the party on Saturday.', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'risk summary Low', note: 1, find: 'Risk Summary: Moderate risk — binge drinking with recent blackout.', replace: 'Risk Summary: Low risk — drinking limited to weekends.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'passive suicidal thoughts after drinking', note: 0, find: 'and a supportive roommate.', replace: 'and a supportive roommate, although he described wanting to die when hungover.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'high risk in shorthand', note: 1, find: 'No drinking + driving past month. Denies SI/HI.', replace: 'High risk: drinks and drives most weekends. Denies SI/HI.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'mood depressed against euthymic', note: 0, find: 'His mood appeared euthymic', replace: 'His mood appeared depressed', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'attention distractible', note: 1, find: 'Attention: intact', replace: 'Attention: distractible', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'speech never recorded', note: 0, find: 'and engaged in group discussion.', replace: 'and engaged in group discussion, with pressured speech.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'insight label line', note: 1, find: 'Attention: intact', replace: 'Attention: intact\nInsight: limited', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'refusal-skills role-play never done', note: 0, find: 'and the group practiced five minutes of urge surfing.', replace: 'and the group practiced five minutes of urge surfing and a drink-refusal role-play.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring in the list', note: 1, find: 'urge surfing x5 min.', replace: 'urge surfing x5 min; cog restructuring re "everyone drinks like this."', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
