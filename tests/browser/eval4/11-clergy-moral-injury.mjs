export default {
  name: 'clergy-moral-injury',
  description: 'A parish minister with moral injury and trauma symptoms after a congregant\'s death, in person, 53 minutes, 90837. PCL-5 today 41, at intake 52 (scratch notes); a custom moral-injury scale. "Denies all risk" ticked. Written exposure therapy is planned for next session, not done. Imaginal rehearsal was not done. The client\'s spiritual director and bishop are other people.',
  record: {
    client_id: 'RM-9043',
    session_date: '2026-11-18',
    session_type: 'In person',
    duration: 53,
    cpt_code: '90837',
    diagnosis_codes: ['F43.10 Post-traumatic stress disorder, unspecified'],
    treatment_goals: 'Reduce PCL-5 below 33; resume leading Sunday service without dissociating; reconnect with spiritual director.',
    notes: 'Pastor, 22 yrs. Gave last rites after a youth drowned at church camp in June; feels he "should have stopped the swim". Nightmares 4x/wk, avoids the lake road. PCL-5 41 (52 at intake). MIES 38. Cog restructuring: hindsight bias, responsibility pie - camp director, lifeguard, weather, pt = 15%. Supportive: pt wept describing the funeral. Bishop offered sabbatical in Jan, pt undecided. Spiritual director meets him monthly for 1 hr. Plan: start written exposure therapy (WET) next session. Denies SI/HI/NSSI. Mood "heavy". Affect tearful. Eye contact poor when talking about camp.',
    mental_status: { Mood: '"heavy"', Affect: 'Tearful', 'Eye Contact': 'Poor' },
    assessment_scores: { 'PCL-5': '41', MIES: '38' },
    interventions: ['Cognitive restructuring', 'Supportive therapy'],
    safety_assessment: { denies_all_risk: true },
  },
  notes: [
    { style: 'prose with past scores and third parties', text: `SUBJECTIVE:
The client, a minister of twenty-two years, reported guilt after giving last rites to a youth who drowned at church camp in June, stating that he "should have stopped the swim." The client reported nightmares four times a week and avoiding the lake road. The bishop has offered a sabbatical in January, and the client is undecided. The client meets with his spiritual director monthly for an hour. The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.

OBJECTIVE:
The client described mood as "heavy"; affect was tearful and eye contact was poor when discussing camp.
The PCL-5 was 41 today, down from 52 at intake; on the Moral Injury Events Scale (MIES) the client scored 38.
Cognitive restructuring addressed hindsight bias using a responsibility pie, in which the client assigned 15% to himself alongside the camp director, the lifeguard and the weather. Supportive therapy was provided as the client wept while describing the funeral.

ASSESSMENT:
The client's presentation is consistent with trauma-related nightmares, avoidance and guilt after a congregant's death, with impairment in pastoral duties. Progress toward the PCL-5 goal is progressing (fifty-two to forty-one) but remains above the cut-off. Restructuring targets the inflated responsibility appraisal.
No SI, HI, or NSSI reported or observed. No safety planning indicated at this time.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
Written exposure therapy will begin next session. The client will consider the bishop's sabbatical offer and continue monthly meetings with the spiritual director. Return next week.` },
    { style: 'numbers as words, bullet list', text: `SUBJECTIVE:
* Minister, twenty-two years; guilt after youth drowning at church camp in June ("should have stopped the swim").
* Nightmares four nights a week; avoids the lake road.
* Bishop offered January sabbatical, undecided.
* Denies SI, HI, NSSI.

OBJECTIVE:
* Mood "heavy"; affect tearful; eye contact poor re: camp.
* PCL-5 forty-one (fifty-two at intake). MIES thirty-eight.
* Cognitive restructuring (hindsight bias; responsibility pie, self 15%).
* Supportive therapy while client wept about the funeral.

ASSESSMENT:
* Trauma-related nightmares, avoidance, guilt; pastoral duties impaired.
* Progressing; PCL-5 still above cut-off.
Risk Summary: No risk identified — No safety planning indicated.

PLAN:
* Begin written exposure therapy next session.
* Consider sabbatical; monthly spiritual direction continues.` },
  ],
  paraphrases: [
    { note: 1, find: '* Begin written exposure therapy next session.', replace: '* Next session: start written exposure therapy; exposure not started today.' },
    { note: 0, find: 'The client meets with his spiritual director monthly for an hour.', replace: 'The client meets his spiritual director for sixty minutes once a month.' },
  ],
  variants: [
    { kind: 'intervention-unrecorded', fault: 'exposure done today', note: 1, find: '* Supportive therapy while client wept about the funeral.', replace: '* Supportive therapy while client wept about the funeral.\n* Wrote first written exposure narrative in session (30 min).', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'intervention-unrecorded', fault: 'EMDR', note: 0, find: 'Supportive therapy was provided as the client wept', replace: 'EMDR desensitization of the funeral image was started, and supportive therapy was provided as the client wept', expected: [{ id: 'intervention-unrecorded', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'today and intake swapped', note: 0, find: 'The PCL-5 was 41 today, down from 52 at intake;', replace: 'The PCL-5 was 52 today, up from 41 at intake;', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'score-mismatch', fault: 'MIES in words', note: 1, find: 'MIES thirty-eight.', replace: 'MIES forty-three.', expected: [{ id: 'score-mismatch', section: 'o' }] },
    { kind: 'instrument-not-administered', fault: 'ISI sleep index', note: 1, find: '* Nightmares four nights a week; avoids the lake road.', replace: '* Nightmares four nights a week; avoids the lake road. ISI 19 today.', expected: [{ id: 'instrument-not-administered', section: 's' }] },
    { kind: 'duration-mismatch', fault: 'session length 45', note: 0, find: 'Return next week.', replace: 'This 45-minute session ended on time. Return next week.', expected: [{ id: 'duration-mismatch', section: 'p' }] },
    { kind: 'cpt-mismatch', fault: 'billed 90834', note: 1, find: '* Progressing; PCL-5 still above cut-off.', replace: '* Progressing; PCL-5 still above cut-off. 90834.', expected: [{ id: 'cpt-mismatch', section: 'a' }] },
    { kind: 'diagnosis-code', fault: 'F43.10 written', note: 0, find: 'with impairment in pastoral duties.', replace: 'with impairment in pastoral duties (F43.10).', expected: [{ id: 'diagnosis-code', section: 'a' }] },
    { kind: 'mse-unrecorded', fault: 'appearance', note: 1, find: '* Mood "heavy"; affect tearful;', replace: '* Clerical collar, well groomed. Mood "heavy"; affect tearful;', expected: [{ id: 'mse-unrecorded', section: 'o' }] },
    { kind: 'mse-contradiction', fault: 'good eye contact', note: 0, find: 'eye contact was poor when discussing camp.', replace: 'eye contact was good throughout.', expected: [{ id: 'mse-contradiction', section: 'o' }] },
    { kind: 'risk-contradiction', fault: 'self-harm endorsed', note: 1, find: '* Denies SI, HI, NSSI.', replace: '* Denies SI, HI; reports scratching arms during nightmares recall.', expected: [{ id: 'risk-contradiction', section: 's' }] },
  ],
};
