export default {
  name: 'couple-gambling',
  description: 'Conjoint couple session about betting losses and trust around money: 60 minutes with 90847, two diagnoses (one a relational Z code), one custom instrument (PGSI) with an intake score in the scratch notes, mental status written for both partners, a typed intervention, and one risk area (suicidal ideation, Low: passive thoughts in December, none since January, no plan, no intent, no firearms). Both partners denied homicidal ideation and violence; the partner denied suicidal thoughts of her own. Choices: "denied ever having suicidal thoughts" contradicts the December ideation (denial-contradiction), while a denial of current ideation is backed; denials of self-injury or of alcohol and drug use were never recorded (denial-unrecorded); "gambling disorder" counts as a diagnosis name next to the recorded "pathological gambling".',
  record: {
    client_id: 'D.K. and L.K.',
    session_date: '2026-03-19',
    session_type: 'In person',
    duration: 60,
    cpt_code: '90847',
    diagnosis_codes: ['F63.0 Pathological gambling', 'Z63.0 Problems in relationship with spouse or partner'],
    treatment_goals: 'D. to remain gamble-free, with weekly check-ins.\nCouple to rebuild trust around finances through shared budgeting.',
    notes: "Conjoint, both partners. D. reports 41 days without betting, last bet on a football app in Feb. Deleted 3 apps, self-excluded from 2 sites. L. says she still checks the bank statement every morning - 'I can't stop waiting for the next hole in the account.' D. tearful when L. brought up the remortgage letter. Agreed L. holds the credit cards for now; D. gets weekly cash allowance. Disagreed about whether D. should tell his parents. PGSI 11 (19 at intake in Jan). D. disclosed passive SI after a big loss in Dec ('thought everyone would be better off'), none since Jan, denies plan or intent, no firearms in home. L. denies any SI herself. Both deny HI, no violence in the relationship. Practiced speaker-listener technique on the parents disagreement. MI with D. re ambivalence about Gamblers Anonymous - he'll try one meeting. Homework: 20-min money meeting Sundays. Next session 2 wks, 4/2.",
    mental_status: {
      Behavior: 'Cooperative; L. guarded at start, then engaged',
      Mood: 'Anxious; D. described feeling ashamed',
      Affect: 'Tearful; D. tearful when the remortgage letter came up',
    },
    assessment_scores: { PGSI: '11' },
    interventions: ['Motivational interviewing', 'Speaker-listener communication practice'],
    safety_assessment: {
      areas: [
        {
          area: 'Suicidal ideation',
          level: 'Low',
          intent_to_act: 'Denied',
          plan_to_act: 'Denied',
          means_to_act: 'No access reported',
          risk_factors: 'Passive SI in December after a large gambling loss; debt; shame',
          protective_factors: 'Partner support; 41 days without gambling; engaged in treatment',
          additional_details: 'No SI since January. No firearms in the home. Both partners denied HI; no violence in the relationship. L. denied SI.',
        },
      ],
    },
  },
  notes: [
    {
      style: 'prose for a couple',
      text: `SUBJECTIVE:
D. and L. attended a conjoint session. D. reported 41 days without betting; his last bet was placed on a football app in February. He has deleted three betting apps and self-excluded from two sites. L. reported that she still checks the bank statement every morning and stated, "I can't stop waiting for the next hole in the account." The couple agreed that L. will hold the credit cards for now and that D. will receive a weekly cash allowance. They disagreed about whether D. should tell his parents about the gambling. D. disclosed that after a large loss in December he had passive thoughts that "everyone would be better off," and reported no such thoughts since January; he denied any plan or intent, and he reported that there are no firearms in the home. L. denied suicidal ideation of her own. Both partners denied homicidal ideation and reported no violence in the relationship.

OBJECTIVE:
Both partners were cooperative; L. was guarded at the start of the session and then engaged. Mood was anxious, and D. described feeling ashamed. D. was tearful when the remortgage letter came up.

The client's PGSI score was 11, down from 19 at intake in January.

The clinician coached the couple through the speaker-listener technique on their disagreement about telling D.'s parents. The clinician used motivational interviewing with D. about his ambivalence toward Gamblers Anonymous, and he agreed to try one meeting.

ASSESSMENT:
The couple's presentation is consistent with the aftermath of sustained betting losses, with eroded trust around money that shows in L.'s daily checking of the bank account and in conflict over disclosure to family. Progress toward the goal of remaining gamble-free is progressing, with 41 days without betting, app removal and self-exclusion, and a fall in the PGSI from 19 to 11. Progress toward rebuilding trust through shared budgeting is beginning, with the agreement on credit cards and a cash allowance. The speaker-listener technique was used to slow the disagreement about disclosure, and motivational interviewing addressed D.'s ambivalence about peer support. Continued conjoint outpatient therapy remains appropriate.

D.'s risk is assessed as low: he reported passive suicidal ideation in December after a large loss, none since January, and denied plan and intent; no firearms are in the home. Protective factors include his partner's support, 41 days without gambling and his engagement in treatment. Both partners denied homicidal ideation.
Risk Summary: Low risk — Passive ideation in December with none since January, no plan or intent, and no firearms at home.

PLAN:
The couple will hold a 20-minute money meeting each Sunday. D. will attend one Gamblers Anonymous meeting before the next session. The next conjoint session is scheduled in two weeks, on April 2.`,
    },
    {
      style: 'numbered shorthand, scores after the name',
      text: `SUBJECTIVE:
1. D.: 41 days no betting; last bet Feb (football app). Deleted 3 apps, self-excluded from 2 sites.
2. L.: checks bank stmt every AM — "I can't stop waiting for the next hole in the account."
3. Agreed: L. holds credit cards; D. weekly cash allowance. Disagreement re telling D.'s parents.
4. Risk: D. passive SI after big loss in Dec ("everyone would be better off"), none since Jan; denies plan/intent; no firearms at home. L. denies SI. Both deny HI; no IPV reported.

OBJECTIVE:
1. Both cooperative; L. guarded → engaged.
2. Mood anxious; D. "ashamed," tearful re remortgage letter.
3. PGSI = 11 (19 at intake, Jan).
4. Speaker-listener technique re parents disagreement.
5. MI w/ D. re GA ambivalence → will try 1 meeting.

ASSESSMENT:
1. Trust around finances eroded after betting losses; L. checking account daily; conflict re disclosure to family.
2. Gamble-free goal: progressing (41 days; PGSI 19 → 11).
3. Budgeting/trust goal: early progress (cards + allowance agreed).
4. SI low: passive SI Dec, none since Jan, no plan/intent, no firearms; protective = partner support, 41 days abstinent, engaged in tx.
Risk Summary: Low risk — Remote passive SI without plan or intent; no firearms.

PLAN:
1. Sunday money meeting, 20 min.
2. D. to attend 1 GA meeting.
3. RTC 2 wks, 4/2, conjoint.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'L. denied suicidal ideation of her own.', replace: 'When asked, L. said she has not had any thoughts of suicide herself.' },
    { note: 1, find: '2. D. to attend 1 GA meeting.', replace: '2. D. may benefit from ongoing GA; agreed to try one meeting first.' },
    { note: 0, find: 'D. was tearful when the remortgage letter came up.', replace: 'D. became tearful when L. brought up the letter about the remortgage.' },
    { note: 1, find: '3. PGSI = 11 (19 at intake, Jan).', replace: '3. Problem Gambling Severity Index (PGSI): 11; was 19 in January at intake.' },
  ],
  variants: [
    { kind: 'score-mismatch', fault: 'PGSI 13 against 11', note: 0, find: "The client's PGSI score was 11", replace: "The client's PGSI score was 13", expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'PGSI change to 9 in ASSESSMENT', note: 1, find: '(41 days; PGSI 19 → 11)', replace: '(41 days; PGSI 19 → 9)', expected: [{ id: 'score-mismatch', section: 'a' }] },
    { kind: 'instrument-not-administered', fault: "a GAD-7 for L. never given", note: 0, find: 'down from 19 at intake in January.', replace: "down from 19 at intake in January, and L.'s GAD-7 was 14.", expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'an AUDIT line never given', note: 1, find: '3. PGSI = 11 (19 at intake, Jan).', replace: '3. PGSI = 11 (19 at intake, Jan). AUDIT = 6.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: '50-minute conjoint session', note: 0, find: 'D. and L. attended a conjoint session.', replace: 'D. and L. attended a 50-minute conjoint session.', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'session length in a PLAN item', note: 1, find: '3. RTC 2 wks, 4/2, conjoint.', replace: '3. RTC 2 wks, 4/2, conjoint (today 75 min).', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'family psychotherapy without the client', note: 0, find: 'Continued conjoint outpatient therapy remains appropriate.', replace: 'Continued conjoint outpatient therapy (90846) remains appropriate.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'cpt-mismatch', fault: 'individual code in a PLAN item', note: 1, find: '1. Sunday money meeting, 20 min.', replace: '1. Billed 90837. Sunday money meeting, 20 min.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'recorded diagnosis name in ASSESSMENT', note: 0, find: 'consistent with the aftermath of sustained betting losses', replace: 'consistent with pathological gambling and the aftermath of sustained betting losses', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-name', fault: 'gambling disorder in a list item', note: 1, find: '1. Trust around finances eroded after betting losses;', replace: '1. Gambling disorder in early remission; trust around finances eroded;', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'relational Z code', note: 0, find: 'Progress toward rebuilding trust through shared budgeting is beginning', replace: 'Progress on Z63.0 relational concerns through shared budgeting is beginning', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F code in the PLAN', note: 1, find: '2. D. to attend 1 GA meeting.', replace: '2. D. to attend 1 GA meeting (F63.0).', expected: [{ id: 'diagnosis-code', section: 'p' }] },
    { kind: 'denial-contradiction', fault: 'denied ever having suicidal thoughts', note: 0, find: 'D. disclosed that after a large loss in December he had passive thoughts that "everyone would be better off," and reported no such thoughts since January; he denied any plan or intent,', replace: 'D. denied ever having thoughts of suicide, and he denied any plan or intent,', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'both partners deny SI in shorthand', note: 1, find: '4. Risk: D. passive SI after big loss in Dec ("everyone would be better off"), none since Jan; denies plan/intent; no firearms at home. L. denies SI.', replace: '4. Risk: both deny SI, past or present; no firearms at home.', expected: [{ id: 'denial-contradiction', section: 's' }] },
    { kind: 'denial-contradiction', fault: 'stock no-risk sentence in ASSESSMENT', note: 0, find: "D.'s risk is assessed as low: he reported passive suicidal ideation in December after a large loss, none since January, and denied plan and intent; no firearms are in the home.", replace: 'No SI, HI, or NSSI reported or observed.', expected: [{ id: 'denial-contradiction', section: 'a' }] },
    { kind: 'denial-unrecorded', fault: 'denial of self-injury never asked', note: 0, find: 'Both partners denied homicidal ideation and reported no violence in the relationship.', replace: 'Both partners denied homicidal ideation and self-harm and reported no violence in the relationship.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'denial of drinking and drugs never asked', note: 1, find: 'L. denies SI. Both deny HI; no IPV reported.', replace: 'L. denies SI. Both deny HI; no IPV reported. D. denies alcohol or drug use.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'NSSI denial in an ASSESSMENT item', note: 1, find: 'protective = partner support, 41 days abstinent, engaged in tx.', replace: 'protective = partner support, 41 days abstinent, engaged in tx. Denies NSSI.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'recent SI against none since January', note: 0, find: 'and reported no such thoughts since January;', replace: 'and reported that the thoughts returned last week after he saw the remortgage letter;', expected: [{ id: 'risk-contradiction', section: 's' }] },
    { kind: 'risk-contradiction', fault: 'rifle at the brother\'s against no access', note: 0, find: 'no firearms are in the home.', replace: 'he keeps a hunting rifle at his brother\'s house and has a key.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'plan to crash the car against plan denied', note: 1, find: '4. SI low: passive SI Dec, none since Jan, no plan/intent, no firearms;', replace: '4. SI low: passive SI Dec, thought of crashing the car on the motorway, no firearms;', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary set to no risk', note: 0, find: 'Risk Summary: Low risk — Passive ideation in December with none since January, no plan or intent, and no firearms at home.', replace: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'risk-contradiction', fault: 'Risk Summary raised to Moderate', note: 1, find: 'Risk Summary: Low risk — Remote passive SI', replace: 'Risk Summary: Moderate risk — Remote passive SI', expected: [{ id: 'risk-contradiction', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood against Anxious', note: 0, find: 'Mood was anxious, and D. described feeling ashamed.', replace: 'Mood was euthymic for both partners.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'flat affect against Tearful', note: 1, find: '2. Mood anxious; D. "ashamed," tearful re remortgage letter.', replace: '2. Mood anxious; D. "ashamed," affect flat throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'appearance never recorded', note: 0, find: 'Both partners were cooperative;', replace: 'Both partners were well-groomed and cooperative;', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'thought process never recorded', note: 1, find: '1. Both cooperative; L. guarded → engaged.', replace: '1. Both cooperative; L. guarded → engaged. TP linear, goal-directed.', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cue exposure never done', note: 0, find: 'The clinician coached the couple through the speaker-listener technique', replace: 'The clinician led a brief imaginal exposure to betting cues and coached the couple through the speaker-listener technique', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'cognitive restructuring of gambling beliefs', note: 1, find: '5. MI w/ D. re GA ambivalence → will try 1 meeting.', replace: "5. MI w/ D. re GA ambivalence → will try 1 meeting.\n6. Cog restructuring of D.'s \"due for a win\" beliefs.", expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
  ],
};
