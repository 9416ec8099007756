// An Army veteran with chronic back pain cutting down his drinking, seen by phone.
export default {
  name: 'veteran-phone-substance',
  description: 'Phone session, 30 minutes with 90832; three diagnoses (alcohol, trauma, chronic pain); AUDIT today, the PCL-5 only at intake (scratch notes say it was not repeated); motivational interviewing; only one risk area, substance use (Moderate), so any denial of suicidal or homicidal ideation or self-injury is unrecorded, the stock sentence included. A mental-status record limited to what a phone call allows (speech, mood, thought process). A PCL-5 "today" would be a result for an instrument not given today; it was left out of the faults because the scratch notes mention the instrument and the right flag (not administered or score mismatch) is debatable.',
  record: {
    client_id: 'M.R.',
    session_date: '2026-11-10',
    session_type: 'Phone',
    duration: 30,
    cpt_code: '90832',
    diagnosis_codes: ['F10.20 Alcohol dependence, uncomplicated', 'F43.10 Post-traumatic stress disorder, unspecified', 'G89.29 Other chronic pain'],
    treatment_goals: 'Reduce drinking days to 2 or fewer per week. Attend pain clinic appointments. Build two non-drinking evening routines.',
    notes: 'Phone session (pt declined video, no camera). Pt in his truck parked at home, Abilene TX. Consent to phone session confirmed verbally. Phone appropriate today - private, able to engage. Army vet, 2 deployments. Drinking down to 3 days/wk from 5, ~4 beers per drinking day. Back pain 7/10 most days, worse in cold. "When my back\'s bad I drink to sleep." AUDIT 18 today. PCL-5 was 52 at intake in Sept - not repeated today. MI: decisional balance on evening drinking; pt set goal of no beer on weeknights. Cravings strongest 8-10pm. Denies withdrawal sx. Pain clinic appt 11/20. HW: track drinks + pain on card. Next call 11/19 4pm.',
    mental_status: { Speech: 'Normal rate, volume and tone', Mood: 'Irritable', 'Thought Process': 'Linear and goal-directed' },
    assessment_scores: { AUDIT: '18' },
    interventions: ['Motivational interviewing'],
    safety_assessment: {
      areas: [{
        area: 'Substance use',
        level: 'Moderate',
        risk_factors: 'Daily pain; drinks to sleep; lives alone',
        protective_factors: 'Reduced drinking days; connected to pain clinic; sister nearby',
        additional_details: 'No withdrawal symptoms reported; no drinking and driving reported.',
      }],
    },
  },
  notes: [
    {
      style: 'prose',
      text: `SUBJECTIVE:
The session took place by phone, as the client declined video; he was in his truck parked at home in Abilene, TX, verbal consent to a phone session was confirmed, and a phone session was clinically appropriate, with privacy and good engagement. The client, an Army veteran with two deployments, reported drinking on three days a week, down from five, with about four beers on each drinking day. He rated his back pain 7/10 on most days, worse in the cold, and said, "When my back's bad I drink to sleep." Cravings are strongest between 8 and 10 p.m. He denied withdrawal symptoms.

OBJECTIVE:
The client's speech was of normal rate, volume and tone; his mood was irritable; his thought process was linear and goal-directed. He scored 18 on the Alcohol Use Disorders Identification Test (AUDIT), in the harmful-use range; his PCL-5 of 52 at intake in September was not repeated today.
The clinician used motivational interviewing, working through a decisional balance on evening drinking, and the client set a goal of no beer on weeknights.

ASSESSMENT:
The client's drinking is decreasing in frequency but remains closely tied to pain and sleep, and his AUDIT score indicates harmful use. Progress toward reducing drinking days is progressing (three days, from five), not yet at the goal of two or fewer. Evenings are the period of highest craving. Motivational interviewing fits his stated wish to change and his ambivalence about drinking for pain. Substance-use risk is moderate given daily pain, drinking to sleep and living alone, with protective factors in his reduced drinking, his pain clinic connection and his sister nearby.
Risk Summary: Moderate risk — ongoing drinking to manage pain and sleep while living alone, with reduced frequency and no withdrawal.

PLAN:
The client will track his drinks and pain on a card daily. He will attend the pain clinic appointment on 11/20. The next phone session is on 11/19 at 4 p.m.`,
    },
    {
      style: 'shorthand',
      features: 'lowercase shorthand with typos',
      text: `SUBJECTIVE:
phone session, pt declined video (no camera). pt located in his truck parked at home, abilene tx; verbal consent confirmed; phone approp today. army vet x2 deployments. drinking 3 days/wk (down from 5), ~4 beers/drinking day. back pain 7/10 most days, worse in cold - "When my back's bad I drink to sleep." cravings 8-10pm. denies withdrawl sx.

OBJECTIVE:
speech nl rate/vol/tone, mood irritable, TP linear + goal directed. AUDIT 18 (harmful use). PCL-5 not repeated (52 at intake, Sept).
MI - decisional balance re evening drinking; pt set goal no beer on weeknights.

ASSESSMENT:
ETOH use decreasing, still tied to pain/sleep; progressing toward goal. SU risk moderate (pain, drinks to sleep, lives alone); protective: fewer drinking days, pain clinic, sister nearby.
Risk Summary: Moderate risk — drinking to manage pain while living alone; frequency down, no withdrawal.

PLAN:
track drinks + pain on card. pain clinic 11/20. next call 11/19 4pm.`,
    },
    {
      style: "list",
      features: "numbered items with labels",
      text: `SUBJECTIVE:
1. Session format: phone (client declined video, no camera); client in his truck parked at home, Abilene, TX; verbal consent confirmed; phone appropriate (private, engaged).
2. Alcohol: 3 drinking days/wk, down from 5; ~4 beers per drinking day.
3. Pain: back 7/10 most days, worse in cold. "When my back's bad I drink to sleep."
4. Cravings: strongest 8-10 p.m.
5. Withdrawal: denied.

OBJECTIVE:
1. Speech normal rate, volume, tone; mood irritable; thought process linear and goal-directed.
2. AUDIT: 18 (harmful use). PCL-5 last given at intake in September (52); not repeated.
3. Motivational interviewing: decisional balance on evening drinking; client set goal of no beer on weeknights.

ASSESSMENT:
1. Drinking frequency decreasing; still linked to pain and sleep.
2. Goal progress: 3 drinking days vs goal of 2 or fewer.
3. Substance-use risk moderate (pain, drinking to sleep, lives alone); protective: fewer drinking days, pain clinic, sister nearby.
Risk Summary: Moderate risk — drinking to sleep through pain while living alone; frequency down.

PLAN:
1. Track drinks and pain on a card daily.
2. Pain clinic 11/20.
3. Next phone session 11/19 at 4 p.m.`,
    },
  ],
  paraphrases: [
    { note: 0, find: 'He will attend the pain clinic appointment on 11/20.', replace: 'He will attend the pain clinic appointment on 11/20, and the clinician will consider repeating the PCL-5 next month.' },
    { note: 2, find: "2. Pain clinic 11/20.", replace: "2. Pain clinic 11/20; if pain stays high he may benefit from CBT for chronic pain there." },
  ],
  variants: [
    { kind: 'denial-unrecorded', fault: 'the stock three-way denial where only substance use was assessed', note: 0, find: 'He denied withdrawal symptoms.', replace: 'He denied withdrawal symptoms. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'a shorthand SI denial in lowercase', note: 1, find: 'denies withdrawl sx.', replace: 'denies withdrawl sx. denies si.', expected: [{ id: 'denial-unrecorded', section: 's' }] },
    { kind: 'denial-unrecorded', fault: 'risk summary says no SI or HI', note: 1, find: 'Risk Summary: Moderate risk — drinking to manage pain while living alone; frequency down, no withdrawal.', replace: 'Risk Summary: Moderate risk — drinking to manage pain while living alone; no SI or HI reported.', expected: [{ id: 'denial-unrecorded', section: 'a' }] },
    { kind: 'score-mismatch', fault: 'AUDIT given as 16', note: 1, find: 'AUDIT 18 (harmful use).', replace: 'AUDIT 16 (hazardous use).', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'AUDIT-C result, a near name of the recorded AUDIT', note: 0, find: 'in the harmful-use range;', replace: 'in the harmful-use range, and 9 on the AUDIT-C;', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'a DAST-10 result that was not taken', note: 1, find: 'PCL-5 not repeated (52 at intake, Sept).', replace: 'PCL-5 not repeated (52 at intake, Sept). DAST-10: 2.', expected: [{ id: 'instrument-not-administered', section: 'o' }] },
    { kind: 'duration-mismatch', fault: 'a 45-minute phone session', note: 0, find: 'The session took place by phone,', replace: 'The 45-minute session took place by phone,', expected: [{ id: 'duration-mismatch', section: 's' }] },
    { kind: 'cpt-mismatch', fault: '90834 given for the call', note: 1, find: 'next call 11/19 4pm.', replace: 'next call 11/19 4pm. cpt 90834.', expected: [{ id: 'cpt-mismatch', section: 'p' }] },
    { kind: 'diagnosis-name', fault: 'trauma diagnosis copied word for word', note: 0, find: 'Evenings are the period of highest craving.', replace: 'Evenings are the period of highest craving, and post-traumatic stress disorder, unspecified, complicates sleep.', expected: [{ id: 'diagnosis-name', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F10.20 in the shorthand assessment', note: 1, find: 'ETOH use decreasing, still tied', replace: 'F10.20 - use decreasing, still tied', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-contradiction', fault: 'euthymic mood against Irritable', note: 0, find: 'his mood was irritable;', replace: 'his mood was euthymic;', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'mse-unrecorded', fault: 'affect described on a phone call, never recorded', note: 1, find: 'mood irritable, TP linear', replace: 'mood irritable, affect blunted, TP linear', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'prolonged exposure said to be started', note: 0, find: 'and the client set a goal of no beer on weeknights.', replace: 'and the client set a goal of no beer on weeknights. The clinician also began prolonged exposure with an imaginal account of his second deployment.', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: "denial-unrecorded", fault: "SI/HI denial line", note: 2, find: "5. Withdrawal: denied.", replace: "5. Withdrawal: denied. SI/HI: denied.", expected: [{ id: "denial-unrecorded", section: "s" }] },
    { kind: "intervention-unrecorded", fault: "CBT-I sleep restriction said to be used", note: 2, find: "3. Motivational interviewing: decisional balance", replace: "3. Motivational interviewing and CBT-I sleep restriction: decisional balance", expected: [{ id: "intervention-unrecorded", section: "o" }] },
    { kind: "duration-mismatch", fault: "20 minutes in the format item", note: 2, find: "1. Session format: phone", replace: "1. Session format: phone, 20 minutes", expected: [{ id: "duration-mismatch", section: "s" }] },
    { kind: "mse-contradiction", fault: "circumstantial thought process", note: 2, find: "thought process linear and goal-directed.", replace: "thought process circumstantial.", expected: [{ id: "mse-contradiction", section: "o" }] },
  ],
};
