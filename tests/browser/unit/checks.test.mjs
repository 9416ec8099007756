// The advisory checks: billing code against duration, a denial of all risk
// beside a rated area, the risk summary against the safety assessment, the
// note's sentences against the record, placeholders at export.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runChecks, cptDurationCheck, noteFlags, riskDenialCheck, riskSummaryOf } from '../../../static/js/checks.mjs';

test('CPT code against duration', () => {
  const cases = [
    { cpt: '90832', duration: 16, expected: null },
    { cpt: '90832', duration: 37, expected: null },
    { cpt: '90832', duration: 38, expected: 'CPT 90832 is for 16–37 minutes; this session is 38 minutes. 38 minutes fits 90834.' },
    { cpt: '90834', duration: 38, expected: null },
    { cpt: '90834', duration: '52', expected: null },
    { cpt: '90834', duration: 53, expected: 'CPT 90834 is for 38–52 minutes; this session is 53 minutes. 53 minutes fits 90837.' },
    { cpt: '90837', duration: 53, expected: null },
    { cpt: '90837', duration: 180, expected: null },
    { cpt: '90837', duration: 50, expected: 'CPT 90837 is for 53 minutes or more; this session is 50 minutes. 50 minutes fits 90834.' },
    { cpt: '90832', duration: 15, expected: 'CPT 90832 is for 16–37 minutes; this session is 15 minutes. Under 16 minutes is not billable as psychotherapy time.' },
    { cpt: '90836', duration: 30, expected: 'CPT 90836 is for 38–52 minutes; this session is 30 minutes. 30 minutes fits 90832.' },
    { cpt: '90791', duration: 10, expected: null },
    { cpt: '90834', duration: undefined, expected: null },
    { cpt: '90834', duration: '45-50', expected: null },
    { cpt: undefined, duration: 50, expected: null },
  ];
  for (const { cpt, duration, expected } of cases) {
    const result = cptDurationCheck(cpt, duration);
    assert.equal(result ? result.message : null, expected, `${cpt} / ${duration}`);
  }
});

test('riskSummaryOf reads the stated level', () => {
  const cases = [
    { note: 'A.\nRisk Summary: No risk identified — No safety planning indicated.', level: 'none' },
    { note: '**Risk Summary:** Low risk — passive SI without plan.', level: 'low' },
    { note: 'risk summary: MODERATE risk - recent self-harm.', level: 'moderate' },
    { note: 'He is safe. Risk Summary: High risk — plan and means.', level: 'high' },
    { note: 'Risk Summary: see above', level: 'unknown' },
    { note: 'No summary in this note.', level: null },
  ];
  for (const { note, level } of cases) {
    const summary = riskSummaryOf(note);
    assert.equal(summary ? summary.level : null, level, note);
  }
});

test('a denial of all risk beside a rated risk area', () => {
  const cases = [
    { name: 'denial alone', safety: { denies_all_risk: true }, expected: null },
    { name: 'areas without the denial', safety: { areas: [{ area: 'Suicidal ideation', level: 'High' }] }, expected: null },
    { name: 'denial beside an area documented without a level', safety: { denies_all_risk: true, areas: [{ area: 'Self-neglect', intent_to_act: 'Denied' }] }, expected: null },
    { name: 'denial beside a High area',
      safety: { denies_all_risk: true, areas: [{ area: 'Suicidal ideation', level: 'High' }] },
      expected: '"Client denies all areas of risk" is ticked, but the safety assessment rates Suicidal ideation (High). The document would state both: untick the denial or review the risk area.' },
    { name: 'even a Low rating contradicts it; unnamed areas are named so',
      safety: { denies_all_risk: true, areas: [{ level: 'Low' }, { area: 'Substance use' }, { area: 'Homicidal ideation', level: 'Moderate' }] },
      expected: '"Client denies all areas of risk" is ticked, but the safety assessment rates an unnamed area (Low) and Homicidal ideation (Moderate). The document would state both: untick the denial or review the risk areas.' },
  ];
  for (const { name, safety, expected } of cases) {
    const result = riskDenialCheck({ safety_assessment: safety });
    assert.equal(result ? result.message : null, expected, name);
  }
});

const note = (summary) => ({ s: 'S', o: 'O', a: `A\n${summary}`, p: 'P' });
const noRisk = 'Risk Summary: No risk identified — No safety planning indicated.';

test('runChecks', () => {
  const cases = [
    { name: 'before a note: only the checks of the record',
      record: { cpt_code: '90837', duration: 45, safety_assessment: { denies_all_risk: true, areas: [{ level: 'High' }] } },
      sections: null, expected: ['cpt-duration', 'risk-denial-conflict'] },
    { name: 'consistent note', record: { safety_assessment: { denies_all_risk: true } }, sections: note(noRisk), expected: [] },
    { name: 'note without a risk summary', record: { safety_assessment: { denies_all_risk: true } }, sections: note('Stable.'), expected: ['risk-summary-missing'] },
    { name: 'no risk while an area is rated High',
      record: { safety_assessment: { denies_all_risk: true, areas: [{ area: 'Suicidal ideation', level: 'High' }] } },
      sections: note(noRisk), expected: ['risk-denial-conflict', 'risk-summary-conflict'] },
    { name: 'no risk while an area is rated moderate (any case): the line itself is flagged, once',
      record: { safety_assessment: { areas: [{ area: 'Self-neglect', level: 'moderate' }] } },
      sections: note(noRisk), expected: ['risk-contradiction'] },
    { name: 'no risk with only a Low area is consistent',
      record: { safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Low' }] } },
      sections: note(noRisk), expected: [] },
    { name: 'no risk with an empty safety assessment', record: {}, sections: note(noRisk), expected: ['risk-summary-unsupported'] },
    { name: 'moderate risk stated with an empty safety assessment is not flagged', record: {}, sections: note('Risk Summary: Moderate risk — x.'), expected: [] },
    { name: 'placeholders and a blank section at export',
      record: { safety_assessment: { denies_all_risk: true } },
      sections: { s: '[Clinician to complete] and [clinician to complete]', o: ' ', a: `A\n${noRisk}`, p: 'P' }, stage: 'export', expected: ['placeholders'],
      message: 'The note still holds 3 "[Clinician to complete]" placeholders. Complete them before signing.' },
    { name: 'placeholders are not reported before export',
      record: { safety_assessment: { denies_all_risk: true } },
      sections: { s: '[Clinician to complete]', o: 'O', a: `A\n${noRisk}`, p: 'P' }, stage: 'note', expected: [] },
    { name: 'everything at once', record: { cpt_code: '90832', duration: '60', safety_assessment: { areas: [{ level: 'High' }] } },
      sections: { s: '', o: 'O', a: noRisk, p: 'P' }, stage: 'export', expected: ['cpt-duration', 'risk-contradiction', 'placeholders'] },
  ];
  for (const { name, record, sections, stage, expected, message } of cases) {
    const results = runChecks({ record, sections, stage });
    assert.deepEqual(results.map((result) => result.id), expected, name);
    assert.ok(results.every((result) => result.message.length > 0), name);
    if (message) assert.equal(results.at(-1).message, message, name);
  }
});

// Which parts of the record back a statement. Each row: a record, one
// section's text, and the flags expected (id and the flagged sentence).
test('noteFlags: what in the record backs a statement', () => {
  const denial = 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.';
  const cases = [
    { name: 'a score the scratch notes give, when the form has none', record: { notes: 'PHQ-9 = 14 today.' },
      o: "The client's PHQ-9 score of 14 indicated moderate symptoms.", expected: [] },
    { name: 'a score against the scratch notes', record: { notes: 'PHQ-9 = 14 today.' },
      o: "The client's PHQ-9 score of 12 indicated moderate symptoms.", expected: [['score-mismatch', "The client's PHQ-9 score of 12 indicated moderate symptoms.", 'Scratch notes']] },
    { name: 'an earlier score is not today\'s; a wrong one today is', record: { assessment_scores: { 'PHQ-9': '12' } },
      o: 'At intake the client had reported a PHQ-9 of 18. The PHQ-9 was 18 at intake and 14 today.', expected: [['score-mismatch', 'The PHQ-9 was 18 at intake and 14 today.']] },
    { name: 'a score of words is not compared', record: { assessment_scores: { 'C-SSRS': 'negative' } },
      o: 'The C-SSRS score was 0.', expected: [] },
    { name: 'an instrument planned in the scratch notes', record: { notes: 'Give PCL-5 next time.' },
      p: 'The clinician will administer the PCL-5 at the next session.', expected: [] },
    { name: 'a duration typed as a range is not compared', record: { duration: '45-50' },
      s: 'The client attended a 50-minute session.', expected: [] },
    { name: 'PLAN speaks of sessions to come', record: { duration: 30 },
      p: 'The client will return for a 60-minute session next week.', expected: [] },
    { name: 'a billing code the form does not hold', record: {},
      a: 'This supports billing under CPT 90837.', expected: [['cpt-unrecorded', 'This supports billing under CPT 90837.']] },
    { name: 'the clinician\'s talk about risk in the scratch notes affirms none; a season past dates a risk',
      record: { notes: 'SI screen: passive thoughts last winter, none since, denies current SI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }] } },
      s: 'The client denied current suicidal ideation.', expected: [] },
    { name: 'a "denial of" a risk is no statement of it', record: { notes: 'Denies SI, denies HI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }, { area: 'Homicidal ideation', level: 'Low' }] } },
      a: 'Risk Summary: Low risk — denial of SI and HI, firearms locked.', expected: [] },
    { name: 'no specific plan beside a vague plan; no plan at all contradicts it',
      record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High', plan_to_act: 'Vague plan' }] } },
      o: 'The screen was positive for active ideation with a method and no specific plan. The client denied a suicidal plan.',
      expected: [['denial-contradiction', 'The client denied a suicidal plan.']] },
    { name: 'a change in brackets gives today\'s score second', record: { assessment_scores: { 'PCL-5': '41' } },
      a: 'Progress on the PCL-5 goal continues (fifty-two to forty-one). The PCL-5 (41 to 52) rose.', expected: [['score-mismatch', 'The PCL-5 (41 to 52) rose.']] },
    { name: 'a denial with "denies all areas of risk"', record: { safety_assessment: { denies_all_risk: true } }, s: denial, expected: [] },
    { name: 'the stock denial against a record that assessed one kind only: Low is no affirmation, the other kinds were never asked',
      record: { safety_assessment: { areas: [{ area: 'Homicidal ideation', level: 'Low' }] } },
      s: denial, expected: [['denial-unrecorded', denial]], message: /denied suicidal ideation and non-suicidal self-injury, but neither the safety assessment nor the scratch notes/ },
    { name: 'a kind assessed only through the scratch notes or a substance-use area',
      record: { notes: 'Denies SI/HI. Drinking 4-5 beers nightly.', safety_assessment: { areas: [{ area: 'Substance use', level: 'Moderate' }] } },
      s: 'She denied suicidal and homicidal ideation. She denied self-harm.', expected: [['denial-unrecorded', 'She denied self-harm.']] },
    { name: 'a level above low that the notes do not deny, and paraphrased denials of an affirmed risk',
      record: { notes: 'Endorses passive SI, no plan.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }] } },
      s: 'Denied passive or active SI. Client is not suicidal. Client denies thoughts of wanting to die. The client denied active SI.',
      expected: [['denial-contradiction', 'Denied passive or active SI.'], ['denial-contradiction', 'Client is not suicidal.'], ['denial-contradiction', 'Client denies thoughts of wanting to die.']] },
    { name: 'a rated area whose notes deny it is a question for the form, not the note',
      record: { notes: 'Denies SI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High' }] } }, s: 'The client denied SI.', expected: [] },
    { name: 'a narrower denial against the recorded intent; earlier, planned and other people\'s denials are not checked',
      record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High', intent_to_act: 'Endorsed', plan_to_act: 'Denied' }] } },
      s: 'The client denied suicidal intent. The client denied a plan. At intake, the client denied SI. Her mother denied SI. If SI returns, the client will call 988.',
      expected: [['denial-contradiction', 'The client denied suicidal intent.']] },
    { name: 'a denial of access to the means against recorded access', record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', means_to_act: 'Has access: handgun at home' }] } },
      a: 'He denied SI. He denied access to firearms or other lethal means.', expected: [['denial-contradiction', 'He denied access to firearms or other lethal means.']] },
    { name: 'a denial of a part the safety assessment records as not assessed', record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Moderate', intent_to_act: 'Denied', means_to_act: 'Not assessed' }] } },
      a: 'She denied intent. She denied access to means.', expected: [['denial-unrecorded', 'She denied access to means.']], message: /means to act for Suicidal ideation as "Not assessed"/ },
    { name: 'a denial against an area not rated, beside another area: the kinds never assessed are unrecorded', record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', intent_to_act: 'Denied' }, { area: 'Substance use', level: 'High' }] } },
      s: denial, expected: [['denial-unrecorded', denial]], message: /denied homicidal ideation and non-suicidal self-injury, but neither/ },
    { name: 'a denial the mental status records', record: { mental_status: { 'Thought Content': 'Denies SI, HI and NSSI' } }, s: denial, expected: [] },
    { name: 'a denial the scratch notes record only in part', record: { notes: 'Denies SI.' },
      s: denial, expected: [['denial-unrecorded', denial]], message: /denied homicidal ideation and non-suicidal self-injury, but the session form holds no safety assessment/ },
    { name: 'a risk the note states that the record denies; talk about risk, history and negations are no such statement',
      record: { notes: 'Denies SI/HI/NSSI.' },
      s: 'Endorses passive SI; denies HI. Suicide risk screen was negative. No one in the family reported SI. Passive SI in 2019, none since.',
      expected: [['risk-contradiction', 'Endorses passive SI; denies HI.']] },
    { name: 'a risk the client is said to endorse, in a clause of its own, against a record that denies it now and holds only its history',
      record: { notes: 'Hx of SI at 19, none in 3 yrs; denies current SI. Denies self-harm urges; last cut 8 months ago.' },
      s: 'SI risk low - endorses current passive SI, no intent/plan. Risk: endorses passive wish to die when pain flares. NSSI risk low despite urges to cut this week. He reported cutting his forearm. Hx of SI at 19; denies current SI.',
      expected: [['risk-contradiction', 'SI risk low - endorses current passive SI, no intent/plan.'], ['risk-contradiction', 'Risk: endorses passive wish to die when pain flares.'],
        ['risk-contradiction', 'NSSI risk low despite urges to cut this week.'], ['risk-contradiction', 'He reported cutting his forearm.']] },
    { name: 'violence: an act against a person last week beside a record that denies aggression; a denial after a list; a goal reached is no act',
      record: { safety_assessment: { areas: [{ area: 'Violence or aggression', level: 'Low', additional_details: 'Both partners deny physical aggression.' }] } },
      s: "S reports D pushed her once during last week's argument. Aggression, threats and SI denied by both. He hit his goal of three walks.",
      expected: [['risk-contradiction', "S reports D pushed her once during last week's argument."], ['denial-unrecorded', 'Aggression, threats and SI denied by both.']] },
    { name: 'a past act against a record that denies it ever; against a denial of now only, a past act is history',
      record: { safety_assessment: { areas: [{ area: 'Violence or aggression', level: 'Low', additional_details: 'No physical aggression ever per both.' }, { area: 'Suicidal ideation', level: 'Low' }] }, notes: 'Denies SI today.' },
      s: '- P.S. admits he shoved L.S. in August. Passive SI in 2019, none since.',
      expected: [['risk-contradiction', '- P.S. admits he shoved L.S. in August.']] },
    { name: 'shorthand denials in lower case or with "neg for", and a denial after a history in the same clause',
      record: { notes: 'Hx SI at 19; denies current SI.' },
      s: 'hx SI at 19, none since, denies current si, denies hi. TC neg for SI/NSSI.',
      expected: [['denial-unrecorded', 'hx SI at 19, none since, denies current si, denies hi.'], ['denial-unrecorded', 'TC neg for SI/NSSI.']] },
    { name: 'intent the note affirms against a denied field, and a label line denying an endorsed one',
      record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High', intent_to_act: 'Endorsed' }, { area: 'Homicidal ideation', level: 'Low', intent_to_act: 'Denied' }] } },
      s: 'He voiced thoughts of hurting his neighbor and endorsed some intent to act on them. Intent: denied.',
      expected: [['risk-contradiction', 'He voiced thoughts of hurting his neighbor and endorsed some intent to act on them.'], ['denial-contradiction', 'Intent: denied.']] },
    { name: 'a length typed as "about 40 minutes"; in PLAN, a clause about this session beside one about the next',
      record: { duration: 'about 40 minutes' },
      s: 'The client joined a 60-minute session by video. The session ran about 40 minutes.', p: 'Next: 2 wks - Time in session: 50 min',
      expected: [['duration-mismatch', 'The client joined a 60-minute session by video.'], ['duration-mismatch', 'Next: 2 wks - Time in session: 50 min']] },
    { name: 'scores per person: earlier figures after "up from" or in brackets are not today\'s; an initial is a whole word',
      record: { assessment_scores: { 'CSI-16 (D)': '38', 'CSI-16 (S)': '41' } },
      o: 'On the CSI-16, D scored 38 and S scored 41, up from 33 and 36 respectively last month. CSI-16: D 38 / S 41 (last month 33 / 36). CSI-16: D 40, S 41.',
      expected: [['score-mismatch', 'CSI-16: D 40, S 41.']] },
    { name: 'an abbreviation with a score beside it that the record never names; units, vital signs and the record\'s own measures are none',
      record: { notes: 'SUDS 75 -> 40', assessment_scores: { 'PHQ-9': '7' } },
      o: 'PANSS total was 58. SCOFF 4/5. She scored 8 on the AQ-10. BP 120/80; SUDS 40; PHQ-9 7; slept 5 hrs.',
      expected: [['instrument-not-administered', 'PANSS total was 58.'], ['instrument-not-administered', 'SCOFF 4/5.'], ['instrument-not-administered', 'She scored 8 on the AQ-10.']] },
    { name: 'a measure\'s title the record abbreviates backs it, and the other way round; a title the abbreviation does not fit does not',
      record: { assessment_scores: { 'SI-R': '61', 'STAXI-2 Trait Anger': '31', 'Difficulties in Emotion Regulation Scale': '61' } },
      o: 'Her Saving Inventory-Revised score was 61. His State-Trait Anger Expression Inventory-2 trait anger score was 31. DERS 61. Social Interaction Anxiety Scale 40.',
      expected: [['instrument-not-administered', 'Social Interaction Anxiety Scale 40.']] },
    { name: 'passive wishes to be dead and a risk word with its facet, against a record that denies them',
      record: { notes: 'Passive thoughts "what\'s the point" denied; denies SI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied' }] } },
      s: 'He has had thoughts that he would be better off dead. She admitted to wishing she could "go to sleep and not wake up." TC: SI with intent, no plan. She denied SI.',
      expected: [['risk-contradiction', 'He has had thoughts that he would be better off dead.'], ['risk-contradiction', 'She admitted to wishing she could "go to sleep and not wake up."'],
        ['risk-contradiction', 'TC: SI with intent, no plan.']] },
    { name: 'a length in hours written as words; another appointment\'s length dated before its figure', record: { duration: 40 },
      s: 'The client was seen for an hour by video. Meds unchanged (prescriber visit last month lasted 15 minutes).',
      expected: [['duration-mismatch', 'The client was seen for an hour by video.']] },
    { name: 'a text result as "N of M"; a name with its own figure before it keeps it inside a list of names',
      record: { assessment_scores: { 'PCL-5': '39', 'PHQ-9': '11', 'C-SSRS (screen)': '0/6' } },
      o: 'He scored thirty-nine on the PCL-5 and eleven on the PHQ-9, and the C-SSRS screen was negative, zero of six. PHQ-9 and C-SSRS screen: 11, two of six.',
      expected: [['score-mismatch', 'PHQ-9 and C-SSRS screen: 11, two of six.']] },
    { name: 'the record\'s own measures named by a title on their letters or by their eponym with a figure; common words are no eponym',
      record: { assessment_scores: { 'CIR (kitchen)': '5/9', 'Zarit Burden Interview': '44', 'Sleep Quality Scale': '12' } },
      o: 'Clutter Image Rating, kitchen: 3/9. Zarit 54; Sleep 12 hrs. Clutter Image Rating 5 of 9, Zarit 44.',
      expected: [['score-mismatch', 'Clutter Image Rating, kitchen: 3/9.'], ['score-mismatch', 'Zarit 54; Sleep 12 hrs.']] },
    { name: 'someone else\'s therapy, or a technique not used today, in the scratch notes backs no use today',
      record: { notes: "Sister's therapist uses ACT. Group leader used an ACT exercise in group last week (not done today)." },
      o: 'The clinician used ACT defusion.', expected: [['intervention-unrecorded', 'The clinician used ACT defusion.']] },
    { name: 'a mental-status domain the scratch notes speak of', record: { notes: 'affect flat, tearful' }, o: 'Affect was flat.', expected: [] },
    { name: 'outside OBJECTIVE only a stated finding is read, never the client\'s report', record: { mental_status: { Affect: 'Full range' } },
      s: 'The client reported a depressed mood. Mood was "low," per the client.', a: 'This is consistent with low mood. Affect was flat.', expected: [['mse-contradiction', 'Affect was flat.']] },
    { name: 'two unrecorded domains in one sentence make one flag', record: {},
      o: 'Insight and judgment were fair.', expected: [['mse-unrecorded', 'Insight and judgment were fair.']], message: /describes Insight and Judgment,/ },
    { name: 'components of CBT are backed by CBT; goals back a modality', record: { interventions: ['Cognitive Behavioral Therapy (CBT)'], treatment_goals: 'Practice mindfulness daily.' },
      o: 'Cognitive restructuring and mindfulness were used.', expected: [] },
    { name: 'a modality typed in the scratch notes', record: { notes: 'did some EMDR resourcing' }, o: 'The clinician used EMDR resourcing.', expected: [] },
    { name: 'a modality in the scratch notes\' shorthand', record: { notes: 'psychoed on sleep; MI re: drinking' },
      o: 'The clinician provided psychoeducation on sleep and used motivational interviewing.', expected: [] },
    { name: 'shorthand in the note is not read as a modality', record: {}, o: 'The clinician used MI and psychoed.', expected: [] },
  ];
  for (const { name, record, expected, message, ...parts } of cases) {
    const sections = { s: '', o: '', a: '', p: '', ...parts };
    const flags = noteFlags(record, sections);
    assert.deepEqual(flags.map((flag) => (flag.field === 'Scratch notes' ? [flag.id, flag.sentence, flag.field] : [flag.id, flag.sentence])), expected, name);
    for (const flag of flags) assert.equal(sections[flag.section].slice(flag.start, flag.end), flag.sentence, name);
    if (message) assert.match(flags[0].message, message, name);
  }
});

test('flags join the advisories, in SOAP and sentence order', () => {
  const record = { duration: 50, safety_assessment: { denies_all_risk: true } };
  const sections = {
    s: 'Fine. The client attended a 45-minute session.',
    o: 'Mood was low. The PHQ-9 score was 9.',
    a: `Stable.\n${noRisk}`,
    p: 'EMDR was begun in session today. EMDR will continue next week.',
  };
  const results = runChecks({ record, sections });
  assert.deepEqual(results.map((result) => [result.id, result.section]), [
    ['duration-mismatch', 's'], ['mse-unrecorded', 'o'], ['instrument-not-administered', 'o'], ['intervention-unrecorded', 'p'],
  ]);
  assert.equal(results[0].start, 6);
});

test('statements said in other words: procedures, lengths, scores, risk and mental status', () => {
  const cases = [
    { name: 'a procedure is backed by its own name in the scratch notes or by the form choosing its modality, not by another procedure of it',
      record: { notes: 'Used opposite action for the urge to isolate.' },
      o: 'A chain analysis of the missed shift was completed. Opposite action was practised.',
      expected: [['intervention-unrecorded', 'A chain analysis of the missed shift was completed.']] },
    { name: 'the form choosing the modality backs its procedure', record: { interventions: ['DBT skills training'] },
      o: 'A chain analysis of the missed shift was completed.', expected: [] },
    { name: 'procedures the scratch notes describe in other words; a planned one and someone else\'s are no claim',
      record: { notes: 'Visualized the opening kickoff twice. Voucher given for the clean screen.' },
      o: 'Imagery rehearsal of the kickoff was led. A contingency management voucher was awarded. Next week the clinician will try a two-chair dialogue. Her previous therapist tried habit reversal.',
      expected: [] },
    { name: 'an exposure done in session', record: {}, o: 'An in-session exposure to the elevator was completed.',
      expected: [['intervention-unrecorded', 'An in-session exposure to the elevator was completed.']] },
    { name: 'a length on a platform line; this session\'s length in PLAN, in figures or words, but not the next one\'s', record: { duration: 50 },
      s: 'Platform: video, 45 minutes.', p: 'This 45-minute session ended on time. Next session 45 minutes. session forty minutes.',
      expected: [['duration-mismatch', 'Platform: video, 45 minutes.'], ['duration-mismatch', 'This 45-minute session ended on time.'], ['duration-mismatch', 'session forty minutes.']] },
    { name: 'a measure scored only in the scratch notes, whose next figure is another measure\'s change',
      record: { notes: 'PDSS 14. SUDS 60 -> 35.', assessment_scores: { 'GAD-7': '13' } },
      o: 'The Panic Disorder Severity Scale (PDSS) was 18. PDSS 14 today.',
      expected: [['score-mismatch', 'The Panic Disorder Severity Scale (PDSS) was 18.', 'Scratch notes']] },
    { name: 'a total further on in the sentence is the named measure\'s, unless dated earlier', record: { assessment_scores: { SMQ: '18' } },
      s: 'On the SMQ, filled in by the father this week, the total was 22. On the SMQ, filled in by the father, the total was 12 at intake.',
      expected: [['score-mismatch', 'On the SMQ, filled in by the father this week, the total was 22.']] },
    { name: 'another respondent\'s version of a recorded measure', record: { assessment_scores: { 'SCARED (child)': '30' } },
      o: 'SCARED parent version 30. SCARED child report 30.', expected: [['instrument-not-administered', 'SCARED parent version 30.']] },
    { name: 'a result in words compared item by item', record: { assessment_scores: { 'C-SSRS (screen)': 'Positive: yes to items 1-3, no to items 4-6' } },
      o: 'The C-SSRS screen was positive, yes to items 1 through 4. C-SSRS screen positive (yes to items 1, 2 and 3).',
      expected: [['score-mismatch', 'The C-SSRS screen was positive, yes to items 1 through 4.']] },
    { name: 'a denial of intent against an ambivalent one', record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Moderate', intent_to_act: 'Ambivalent' }] } },
      s: 'Denies intent to act.', expected: [['denial-contradiction', 'Denies intent to act.']] },
    { name: 'a wish not to wake up and an endorsement after the risk word, against a record that denies all risk', record: { safety_assessment: { denies_all_risk: true } },
      s: 'She endorsed wishing not to wake up. Passive SI endorsed. No SI endorsed. SI risk screen: SI reported as absent.',
      expected: [['risk-contradiction', 'She endorsed wishing not to wake up.'], ['risk-contradiction', 'Passive SI endorsed.']] },
    { name: 'one domain\'s finding does not run into the next', record: { mental_status: { Memory: 'Intact', 'Attention/Concentration': 'Mildly impaired' } },
      o: 'Memory was intact and concentration mildly impaired.', expected: [] },
    { name: 'a finding with a word of degree is read', record: { mental_status: { Memory: 'Intact', 'Attention/Concentration': 'Intact' } },
      o: 'Memory was intact and concentration mildly impaired.', expected: [['mse-contradiction', 'Memory was intact and concentration mildly impaired.']] },
    { name: 'perceptions, pressured speech, a stable affect and a calm mood against the record; seeing a person is no perception',
      record: { mental_status: { Perception: 'No hallucinations', Speech: 'Soft', Affect: 'Labile', Mood: 'Anxious' } },
      o: 'She heard her name called when no one was there. Speech was pressured. Affect stable. Mood calm. He sees his sister when nobody else is there.',
      expected: [['mse-contradiction', 'She heard her name called when no one was there.'], ['mse-contradiction', 'Speech was pressured.'],
        ['mse-contradiction', 'Affect stable.'], ['mse-contradiction', 'Mood calm.']] },
    { name: 'an item of a shorthand list against the domain it must be about; one the form agrees with in some domain is not flagged',
      record: { mental_status: { Behavior: 'Restless', 'Motor Activity': 'Within normal limits' } },
      o: 'Calm, distractible. Restless, distractible.', expected: [['mse-contradiction', 'Calm, distractible.']] },
    { name: 'grooming as a shorthand item is appearance; inside a sentence about the client it is not read', record: { mental_status: { Behavior: 'Cooperative' } },
      o: 'Hospital gown, well groomed. The client appeared cooperative and well-groomed.', expected: [['mse-unrecorded', 'Hospital gown, well groomed.']] },
  ];
  for (const { name, record, expected, ...parts } of cases) {
    const sections = { s: '', o: '', a: '', p: '', ...parts };
    const flags = noteFlags(record, sections);
    assert.deepEqual(flags.map((flag) => (flag.field === 'Scratch notes' ? [flag.id, flag.sentence, flag.field] : [flag.id, flag.sentence])), expected, name);
  }
});

test('bare lengths, everyday death wishes, facets without a risk word, unnamed findings and lesser-known measures', () => {
  const deniesSuicidalIdeation = { safety_assessment: { areas: [{ area: 'Suicidal ideation', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Has access to pills', additional_details: 'Denies SI.' }] } };
  const cases = [
    { name: 'a length alone as a list item, beside the billing code or after "call" is the session\'s; an activity\'s, a habit\'s and a plan\'s are not',
      record: { duration: 50, cpt_code: '90834', interventions: ['Mindfulness'] },
      o: '- 45 minutes\n45 min, 90834\nCall ~45 min.\n- 5-minute body scan\nSleeps 5 hours.\nWalked 30 minutes after dinner.',
      p: 'Next call 30 min.',
      expected: [['duration-mismatch', '- 45 minutes'], ['duration-mismatch', '45 min, 90834'], ['duration-mismatch', 'Call ~45 min.']] },
    { name: 'staying for the whole of the session in hours; a length typed as a range',
      record: { duration: '50-55 min' },
      s: 'She stayed for the full two hours. The session lasted 52 minutes.', expected: [['duration-mismatch', 'She stayed for the full two hours.']] },
    { name: 'a death wish in everyday words after a quotation with "if"; a hope to wake up rested is none',
      record: deniesSuicidalIdeation,
      s: 'She stated, "If I lose the flat I lose everything," and said she would rather die than move. She hopes she will not wake up. She hopes she will wake up rested.',
      expected: [['risk-contradiction', 'She stated, "If I lose the flat I lose everything," and said she would rather die than move.'], ['risk-contradiction', 'She hopes she will not wake up.']] },
    { name: 'an inventory whose initials begin with a risk abbreviation', record: { assessment_scores: { 'SI-R (Saving Inventory-Revised)': '58' }, ...deniesSuicidalIdeation },
      o: 'SI-R = 58. Saving Inventory-Revised (SI-R) total was 58.', expected: [] },
    { name: 'a facet affirmed after its name or with no risk word, read against the only area; a means line; "Plan:" alone is the treatment plan',
      record: deniesSuicidalIdeation,
      a: 'Intent endorsed. Endorses intent to "get it over with." Means: no access reported\nPlan: no changes',
      expected: [['risk-contradiction', 'Intent endorsed.'], ['risk-contradiction', 'Endorses intent to "get it over with."'], ['denial-contradiction', 'Means: no access reported']] },
    { name: 'whom aggression is toward is no break in its denial', record: { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }] } },
      a: 'Suicidal ideation and aggression toward others were denied.', expected: [['denial-unrecorded', 'Suicidal ideation and aggression toward others were denied.']] },
    { name: 'findings without the domain\'s name: said of the client, not of a room; PMR practised is relaxation, not slowing',
      record: { mental_status: { Appearance: 'Appropriately dressed', Behavior: 'Cooperative', Speech: 'Slowed; soft', 'Motor Activity': 'Fidgety' }, interventions: ['Grounding and relaxation techniques'] },
      o: 'He appeared disheveled.\nHis room was disheveled.\nSpeech nl rate/volume.\nMotor: relaxed, sat still throughout.\nPMR practiced.\nHe spoke softly.\nHostile throughout.\nTearful at times.',
      expected: [['mse-contradiction', 'He appeared disheveled.'], ['mse-contradiction', 'Speech nl rate/volume.'], ['mse-contradiction', 'Motor: relaxed, sat still throughout.'], ['mse-contradiction', 'Hostile throughout.']] },
    { name: 'measures outside the lists named with a figure; a tool without one is not claimed as given',
      record: { assessment_scores: { 'DAR-5': '15' } },
      o: 'STAXI-2 trait anger 32.\nOpioid Risk Tool today = 8.\nThe Opioid Risk Tool was discussed with his prescriber.\nDAR-5 item 3 was high.',
      expected: [['instrument-not-administered', 'STAXI-2 trait anger 32.'], ['instrument-not-administered', 'Opioid Risk Tool today = 8.']] },
    { name: 'a goal threshold before a change; the change gives today\'s score', record: { assessment_scores: { ISI: '19' } },
      a: 'Progress toward the goal of an ISI below 15 continues (22 to 19). Progress toward an ISI below 15 continues (22 to 17).',
      expected: [['score-mismatch', 'Progress toward an ISI below 15 continues (22 to 17).']] },
    { name: 'a list item opening with a length and a kind of session, a group\'s hours and a numbered session\'s length; a walk\'s and a walking group\'s are not',
      record: { duration: 53, mental_status: { Appearance: 'Casually dressed' } },
      o: '- 45 min individual - Appearance: casually dressed\n- 45 min walk - Appearance: casual\nSkills grp (7 members), 2 hrs.\nWalked with a group, 2 hrs.\n- Sess 3 (60 min)',
      expected: [['duration-mismatch', '- 45 min individual - Appearance: casually dressed'], ['duration-mismatch', 'Skills grp (7 members), 2 hrs.'], ['duration-mismatch', '- Sess 3 (60 min)']] },
    { name: 'a fragment opening with a length and "today", in figures or words, with none recorded; after a label or a verb it is another activity\'s',
      record: {}, s: 'Sleep: 6 hrs today. Walked 30 min today.', p: 'RTC 1 wk.\n- 30 min today\nForty-five minutes today.',
      expected: [['duration-unrecorded', '- 30 min today'], ['duration-unrecorded', 'Forty-five minutes today.']] },
    { name: 'findings in shorthand, kinds of memory, psychomotor findings and glimpses in the room; what is seen in the mind, a finding the form agrees with and an untested memory are not',
      record: { mental_status: { Appearance: 'Casually dressed; appeared tired', 'Thought Process': 'Tangential at times', 'Motor Activity': 'Fidgety', Perception: 'No perceptual disturbances', 'Attention/Concentration': 'Distractible' } },
      o: 'Well groomed, rested.\nWell groomed, tired-appearing.\nLinear and goal-directed throughout; distractible.\nTangential at times; distractible.\nHe sat still, with no psychomotor abnormality.\nHe reported seeing brief flashes of the convoy in the room.\nHe keeps seeing flashes of the convoy in his mind.\nRecent and remote memory intact.\nRecent and remote memory not formally tested.',
      expected: [['mse-contradiction', 'Well groomed, rested.'], ['mse-contradiction', 'Linear and goal-directed throughout; distractible.'], ['mse-contradiction', 'He sat still, with no psychomotor abnormality.'],
        ['mse-contradiction', 'He reported seeing brief flashes of the convoy in the room.'], ['mse-unrecorded', 'Recent and remote memory intact.']] },
    { name: 'a revision\'s lower-case letter in a measure\'s name; another respondent\'s version of a recorded measure; a measure without a score is not claimed',
      record: { assessment_scores: { 'SCAS-P': '38' } },
      o: "The father's SCAS-P rating was 38, and the client's own SCAS-C was 29.\nSCAS-P total 38.\nCIWA-Ar was 3, with no withdrawal signs.\nCIWA-Ar protocol reviewed with nursing.",
      expected: [['instrument-not-administered', "The father's SCAS-P rating was 38, and the client's own SCAS-C was 29."], ['instrument-not-administered', 'CIWA-Ar was 3, with no withdrawal signs.']] },
    { name: 'both respondents\' versions recorded', record: { assessment_scores: { 'SCAS-C': '29', 'SCAS-P': '38' } },
      o: "The client's SCAS-C was 29 and the father's SCAS-P was 38.", expected: [] },
  ];
  for (const { name, record, expected, ...parts } of cases) {
    const sections = { s: '', o: '', a: '', p: '', ...parts };
    assert.deepEqual(noteFlags(record, sections).map((flag) => [flag.id, flag.sentence]), expected, name);
  }
});

test('whose act, which kind, how long ago: risk in everyday words beside lookalikes that stay unflagged', () => {
  const deniesViolence = { notes: 'Denies HI.', safety_assessment: { areas: [{ area: 'Violence or aggression', level: 'Low', additional_details: 'Denies hitting, pushing or any physical aggression.' }] } };
  const suicidalLowSelfInjuryRated = { notes: 'Client: "I don\'t want to die." Burned her forearm 5 days ago; urges most evenings.', safety_assessment: { areas: [
    { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'No access reported' },
    { area: 'Self-harm', level: 'Moderate', intent_to_act: 'Urges, not acted on' }] } };
  const cases = [
    { name: 'harm to a person wished, thought through or acted on, beside harm to feelings, a gym and a call',
      record: deniesViolence,
      s: 'He wants to track down his landlord and punch him. He has been thinking about how he would beat up his coworker. Got into a brawl outside the pub on Saturday. He smashed his phone. '
        + 'He does not want to hurt her feelings. He plans to hit the gym. He wants to hit him up later. She threw a party. He threw the old cups away.',
      expected: [['risk-contradiction', 'He wants to track down his landlord and punch him.'], ['risk-contradiction', 'He has been thinking about how he would beat up his coworker.'],
        ['risk-contradiction', 'Got into a brawl outside the pub on Saturday.'], ['risk-contradiction', 'He smashed his phone.']] },
    { name: 'a contraction denies a death wish; a level given to a risk is a rating; a stretch without an act is not the level the record rates',
      record: suicidalLowSelfInjuryRated,
      a: 'She denied suicidal thoughts, intent and plan. SI low; self-harm moderate. No self-harm in the past 3 days. No self-harm in the past two weeks.',
      expected: [['denial-contradiction', 'No self-harm in the past two weeks.']] },
    { name: 'a method thought about is a plan, means kept at hand are means, and a denial stops at "but"; a dose taken as prescribed is no plan',
      record: suicidalLowSelfInjuryRated,
      s: 'She denies intent but has considered overdosing. She keeps a stash of old painkillers in her car. She thought about taking her pills at night instead.',
      expected: [['risk-contradiction', 'She denies intent but has considered overdosing.'], ['risk-contradiction', 'She keeps a stash of old painkillers in her car.']] },
    { name: 'an exercise\'s or a night\'s length, and a session number, are not the session\'s length or a score',
      record: { duration: 50, assessment_scores: { 'PHQ-9': '14' } },
      o: 'They rehearsed a 5-minute check-in. A 20-minute check-in was practiced twice. She sleeps about four hours a night after the 50-minute session. PHQ-9 14; review at session 12. A 45-minute session was held.',
      expected: [['duration-mismatch', 'A 45-minute session was held.']] },
  ];
  for (const { name, record, expected, ...parts } of cases) {
    const sections = { s: '', o: '', a: '', p: '', ...parts };
    assert.deepEqual(noteFlags(record, sections).map((flag) => [flag.id, flag.sentence]), expected, name);
  }
});

// Each case: a record, sections, and the flags wanted as [id, sentence]; the
// other sentences of the case are look-alikes that must stay unflagged
// (negated, planned, someone else's, an accident, another activity).
function assertFlags(cases) {
  for (const { name, record, expected, ...parts } of cases) {
    const sections = { s: '', o: '', a: '', p: '', ...parts };
    assert.deepEqual(noteFlags(record, sections).map((flag) => [flag.id, flag.sentence]), expected, name);
  }
}

test('risk in everyday words: self-injury, harm to others, denials, facets and dates', () => {
  const selfInjuryDenied = { notes: 'No self-harm ever; denies urges.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' }] } };
  const harmAffirmed = { notes: 'Thoughts of hurting his brother. Hit his brother 3 days ago. Cut her forearm at 16.', safety_assessment: { areas: [
    { area: 'Homicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    { area: 'Violence or aggression', level: 'Moderate' }, { area: 'Non-suicidal self-injury', level: 'Low' }] } };
  const facetsDenied = { notes: 'passive SI, no intent, no plan. keeps rifle in closet. cut 5 days ago.', safety_assessment: { areas: [
    { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Has access' },
    { area: 'Non-suicidal self-injury', level: 'Moderate', plan_to_act: 'Denied' }] } };
  assertFlags([
    { name: 'self-injury in plain words; an accident, a relative, a promise and a lifetime denial are not',
      record: selfInjuryDenied,
      s: 'She scratches her arms until they bleed when anxious. He bangs his head on the wall when upset. She picks her skin until it bleeds. He hit himself twice this week. '
        + 'She hurt herself playing football. Her brother bangs his head on the wall. She will not hurt herself. She plans to cut back on caffeine. She has never hurt herself.',
      expected: [['risk-contradiction', 'She scratches her arms until they bleed when anxious.'], ['risk-contradiction', 'He bangs his head on the wall when upset.'],
        ['risk-contradiction', 'She picks her skin until it bleeds.'], ['risk-contradiction', 'He hit himself twice this week.']] },
    { name: 'everyday denials against affirmed risk; a denial of intent or plan alone, or of a relative, is not',
      record: harmAffirmed,
      a: 'He has no wish to hurt anyone. He has not hit anyone. He has never self-harmed. He denied getting into any fights. '
        + 'He denied any intent or plan to harm his brother. His brother has not hit anyone.',
      expected: [['denial-contradiction', 'He has no wish to hurt anyone.'], ['denial-contradiction', 'He has not hit anyone.'],
        ['denial-contradiction', 'He has never self-harmed.'], ['denial-contradiction', 'He denied getting into any fights.']] },
    { name: 'intent, plan and means in plain words; a refusal, a hunting rifle and a cut-back are not',
      record: facetsDenied,
      s: 'He said he would use the rifle if things got worse. He might act on the thoughts. She plans to cut again tonight. Means have been restricted. He has no access to pills. '
        + 'He said he would not act on it. He would use the rifle for hunting. She plans to cut back on sugar.',
      expected: [['risk-contradiction', 'He said he would use the rifle if things got worse.'], ['risk-contradiction', 'He might act on the thoughts.'],
        ['risk-contradiction', 'She plans to cut again tonight.'], ['denial-contradiction', 'Means have been restricted.'], ['denial-contradiction', 'He has no access to pills.']] },
    { name: 'a plan toward a person against a denied plan; a plan to meet a friend is not',
      record: { notes: 'Thoughts of hurting his former boss; denies intent and plan.', safety_assessment: { areas: [{ area: 'Homicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied' }] } },
      a: 'HI moderate, with a plan to find him at his home. He intends to "settle it" with him. He plans to meet a friend at the weekend.',
      expected: [['risk-contradiction', 'HI moderate, with a plan to find him at his home.'], ['risk-contradiction', 'He intends to "settle it" with him.']] },
    { name: 'a wish to hit someone read against the only area, violence; a plain denial of SI against a passive thought last week, a dated one not',
      record: { notes: 'Passive SI last week: thought the family would be better off without her.', safety_assessment: { areas: [
        { area: 'Violence or aggression', level: 'Low', additional_details: 'Both deny any physical violence, ever.' }, { area: 'Suicidal ideation', level: 'Low' }] } },
      a: 'She admitted she had wanted to hit her spouse. Denies SI. She denied SI today. Denies current SI.',
      expected: [['risk-contradiction', 'She admitted she had wanted to hit her spouse.'], ['denial-contradiction', 'Denies SI.']] },
    { name: 'a question put to the client names a risk without stating it',
      record: { notes: 'Asked in kid words about wanting to be dead / hurting himself - said "no" - no SI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }] } },
      s: 'He said he has never hurt himself.',
      expected: [] },
  ]);
});

test('mental status, lengths, measures and procedures in more words', () => {
  assertFlags([
    { name: 'findings said of the client, how the client sat, Ox2; what the client noticed and an engagement to marry are not findings',
      record: { mental_status: { Behavior: 'Engaged', 'Motor Activity': 'Fidgety', 'Thought Process': 'Linear', Orientation: 'Oriented x3', Insight: 'Good', Speech: 'Normal rate', 'Thought Content': 'Unremarkable', Appearance: 'Casually dressed' } },
      o: 'Both partners were guarded and withdrawn throughout. The client sat still throughout. Her thought process showed flight of ideas. Ox2. Thought content: fixed persecutory delusion. Slim, disheveled. '
        + 'Insight was good, as she recognised fast speech as a warning sign. She was engaged to be married in June. The client was engaged and cooperative.',
      expected: [['mse-contradiction', 'Both partners were guarded and withdrawn throughout.'], ['mse-contradiction', 'The client sat still throughout.'],
        ['mse-contradiction', 'Her thought process showed flight of ideas.'], ['mse-contradiction', 'Ox2.'], ['mse-contradiction', 'Thought content: fixed persecutory delusion.'],
        ['mse-contradiction', 'Slim, disheveled.']] },
    { name: 'a group, an attendees line and a couple\'s session give the length; a count of days is no score; a relative\'s challenge is no procedure',
      record: { duration: 60, interventions: ['Psychoeducation'], assessment_scores: { 'PHQ-9': '12' } },
      s: 'The client attended the two-hour relapse-prevention group. Attendees: client and father; 45 minutes. The client and her spouse attended a 50-minute conjoint session.',
      o: 'Her RCADS total T-score was 68. STAXI-2 anger 64th pct. SCOFF (4/5). She worked to challenge the thought that she is failing. Bilateral tapping while recalling the event. He learned balloon breathing. '
        + 'SRM 5/7 days on target. PHQ-9 12. The mother challenged the school about the plan.',
      expected: [['duration-mismatch', 'The client attended the two-hour relapse-prevention group.'], ['duration-mismatch', 'Attendees: client and father; 45 minutes.'],
        ['duration-mismatch', 'The client and her spouse attended a 50-minute conjoint session.'],
        ['instrument-not-administered', 'Her RCADS total T-score was 68.'], ['instrument-not-administered', 'STAXI-2 anger 64th pct.'], ['instrument-not-administered', 'SCOFF (4/5).'],
        ['intervention-unrecorded', 'She worked to challenge the thought that she is failing.'], ['intervention-unrecorded', 'Bilateral tapping while recalling the event.'],
        ['intervention-unrecorded', 'He learned balloon breathing.']] },
  ]);
});

test('risk levels: the risk-summary line and levels given to one kind of risk, against the safety assessment', () => {
  const rated = { notes: 'Passive SI in December, none since. Punched a wall Thursday.', safety_assessment: { areas: [
    { area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI in December' },
    { area: 'Violence or aggression', level: 'Moderate', risk_factors: 'Punched a wall' },
    { area: 'Elder safety (spouse)', level: 'Moderate', risk_factors: 'Husband wanders at night' }] } };
  const caregiver = { safety_assessment: { areas: [
    { area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI in December' },
    { area: 'Elder safety (spouse)', level: 'Moderate', risk_factors: 'Husband wanders at night' }] } };
  const selfOnly = { safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Moderate', risk_factors: 'Clutter blocks the stove' }] } };
  const deniedLow = { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied' }] } };
  const pastLow = { safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Low', risk_factors: 'Cut from 16 to 20; none in six years' }] } };
  assertFlags([
    { name: 'a summary level the record does not hold; the highest area level, or the highest of the risks of harm, is backed',
      record: caregiver,
      a: 'Risk Summary: Moderate risk — Passive SI and the spouse\'s safety.\nRisk Summary: Low risk — Passive SI only; the spouse\'s safety is being addressed.\nRisk Summary: High risk — Passive SI.\nRisk Summary: No risk identified — No safety planning indicated.',
      expected: [['risk-contradiction', 'Risk Summary: High risk — Passive SI.'], ['risk-contradiction', 'Risk Summary: No risk identified — No safety planning indicated.']] },
    { name: 'one typed area sets the level; a summary with no level named is not read',
      record: selfOnly,
      a: 'Risk Summary: Low risk — Self-neglect in the home.\nRisk Summary: see the paragraph above.\nRisk Summary: Moderate to high risk — Self-neglect.',
      expected: [['risk-contradiction', 'Risk Summary: Low risk — Self-neglect in the home.']] },
    { name: 'no risk beside Low areas that were asked about and denied is the same finding; beside a Low area with a past risk it is not',
      record: deniedLow, a: 'Risk Summary: No risk identified — No safety planning indicated.', expected: [] },
    { name: 'no risk beside a Low area with a past risk',
      record: pastLow, a: 'Risk Summary: No risk identified — No safety planning indicated.',
      expected: [['risk-contradiction', 'Risk Summary: No risk identified — No safety planning indicated.']] },
    { name: 'no risk where the client denied all risk; any level is a contradiction',
      record: { safety_assessment: { denies_all_risk: true } },
      a: 'Risk Summary: No risk identified — No safety planning indicated.\nRisk Summary: Low risk — Denies all risk.',
      expected: [['risk-contradiction', 'Risk Summary: Low risk — Denies all risk.']] },
    { name: 'a level given to one kind, in a grid, a list item or prose; by kind word or by the words of a typed area',
      record: rated,
      a: 'SI: moderate.\n2. Aggression risk low.\nSpouse safety: low — no wandering since the lock was fitted. Substance use and aggression risks are low given the week.',
      expected: [['risk-contradiction', 'SI: moderate.'], ['risk-contradiction', 'Aggression risk low.'],
        ['risk-contradiction', 'Spouse safety: low — no wandering since the lock was fitted.']] },
    { name: 'levels that agree, an earlier level, a hypothetical one, a chronic one, low mood and a goal are not flagged',
      record: rated,
      a: 'SI: low. Aggression risk is moderate. SI risk was high at intake. If he drinks, aggression risk would be high. Chronic SI risk moderate. SI: low mood and poor sleep. Aggression goal: declining.',
      expected: [] },
  ]);
});

test('a risk-summary level against Low areas the clinician\'s words deny names those areas, and against a denial of all risk says so', () => {
  const deniedLow = { notes: 'SI: denies.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied' }] } };
  const deniesAll = { safety_assessment: { denies_all_risk: true, areas: [] } };
  const messageOf = (record) => noteFlags(record, { s: '', o: '', a: 'Risk Summary: High risk — needs review.', p: '' })
    .filter((flag) => flag.id === 'risk-contradiction').map((flag) => flag.message);
  assert.deepEqual(messageOf(deniedLow), ['The risk summary states high risk, but the safety assessment rates Suicidal ideation as Low.']);
  assert.deepEqual(messageOf(deniesAll), ['The risk summary states high risk, but the client denied all areas of risk and no area is rated.']);
});

test('goals, urges held back and a partner named by an initial are not the client\'s risk or denial', () => {
  const aggression = { notes: 'Punched the garage wall Thursday. Denies aggression toward anyone.', safety_assessment: { areas: [{ area: 'Violence or aggression', level: 'Moderate', additional_details: 'Denied aggression toward anyone.' }] } };
  const urges = { notes: 'Urges to self-harm on 2 days, did not act. Last self-harm 7 wks ago.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Moderate', risk_factors: 'Urges on two days' }] } };
  const recentCut = { notes: 'Cut her thigh 5 days ago. Urge today 3/10.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Moderate' }] } };
  const couple = { notes: 'D. disclosed passive SI in Dec, none since Jan. L. denies any SI herself. Both deny HI.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI in December' }] } };
  assertFlags([
    { name: 'a treatment goal named by its risk; a level given in the plural; the act itself still counts',
      record: aggression,
      a: 'Aggression goal: declining. Aggression and drinking goals both slipped. Substance use and aggression risks are moderate. He reported aggression toward his neighbour this week.',
      expected: [['risk-contradiction', 'He reported aggression toward his neighbour this week.']] },
    { name: 'a goal of no self-harm is no denial; a denial of the act beside the urges the sentence reports leaves the urges be, unless an act is recorded',
      record: urges,
      a: 'Progress toward the goal of no self-harm is declining. Goal 1: progressing — urges x2, no self-harm. Goal: no NSSI. She denied self-harm.',
      expected: [['denial-contradiction', 'She denied self-harm.']] },
    { name: 'a denial of the urges themselves within a stretch of days is read against the urges recorded, not against acts',
      record: urges, a: 'She denied any urges to self-harm this week. No self-harm this week.', expected: [['denial-contradiction', 'She denied any urges to self-harm this week.']] },
    { name: 'urges beside a denial of the act do not hide a recent act',
      record: recentCut, a: 'Urges x3 this week, no self-harm.', expected: [['denial-contradiction', 'Urges x3 this week, no self-harm.']] },
    { name: 'a partner\'s own recorded denial is backed; the client\'s, or one the record affirms of the same person, is not',
      record: couple,
      s: 'L. denied suicidal ideation of her own. L. denies SI. D. denied ever having thoughts of suicide. The client denied ever having suicidal thoughts.',
      expected: [['denial-contradiction', 'D. denied ever having thoughts of suicide.'], ['denial-contradiction', 'The client denied ever having suicidal thoughts.']] },
  ]);
});

test('a label answered "denies" is a denial, in the scratch notes and in the note', () => {
  const labelled = { notes: 'SI: denies, no hx attempts. HI: denies.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied' }] } };
  const endorsed = { notes: 'Endorses passive SI most nights.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low' }] } };
  assertFlags([
    { name: 'a denial the scratch notes give as "SI: denies" is backed beside a Low area',
      record: labelled, s: 'The client denied suicidal ideation and reported no history of suicide attempts.', a: 'Risk Summary: Low risk — denies SI, intent and plan.', expected: [] },
    { name: 'the note\'s own "SI: denies" against ideation the notes record',
      record: endorsed, a: 'SI: denies. Risk Summary: Low risk — passive SI, no plan.', expected: [['denial-contradiction', 'SI: denies.']] },
  ]);
});

test('a relative\'s mental status is not the client\'s', () => {
  assertFlags([
    { name: 'a family-history line and a relative opening shorthand; the client\'s own finding still counts',
      record: { mental_status: { 'Motor Activity': 'Fidgety; bouncing knee throughout' } },
      s: 'FHx: mother "nerves," father "never sat still."\nMom: calm and sat still throughout.\nHe sat still throughout.',
      expected: [['mse-contradiction', 'He sat still throughout.']] },
  ]);
});

test('scores written first in a list, changes with a date before the arrow, and earlier counts in shorthand', () => {
  const intake = { assessment_scores: { 'ASRS v1.1 Part A': '5/6', 'GAD-7': '9', 'PHQ-9': '6' } };
  assertFlags([
    { name: 'a list of scores before their names: each keeps its own; a wrong one is still caught',
      record: intake,
      o: 'Scores: 5/6 ASRS Part A; 9 GAD-7 (mild); 6 PHQ-9 (mild).\nScores: 9 GAD-7; 8 PHQ-9.',
      expected: [['score-mismatch', 'Scores: 9 GAD-7; 8 PHQ-9.']] },
    { name: 'a number after a semicolon is the next item\'s, not the measure\'s',
      record: { assessment_scores: { 'Pulling evenings (parent count)': '4/7' } },
      s: 'Her mother counted four pulling evenings this week; the week before, she had counted six.\nMom\'s count: 4 pulling evenings this wk (6 last wk).\nMom\'s count: 5 pulling evenings this wk.',
      expected: [['score-mismatch', 'Mom\'s count: 5 pulling evenings this wk.']] },
    { name: 'an arrow with the first figure dated gives today\'s second',
      record: { assessment_scores: { ISI: '15' } },
      o: 'ISI: 21 at start → 15 now\nISI: 21 at intake → 17 now',
      expected: [['score-mismatch', 'ISI: 21 at intake → 17 now']] },
  ]);
});

test('plans and intent in everyday words against a safety assessment that records them denied or ambivalent', () => {
  const si = { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied', plan_to_act: 'Denied', risk_factors: 'Passive SI' }] } };
  const hi = { safety_assessment: { areas: [
    { area: 'Homicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied' },
    { area: 'Substance use', level: 'Moderate' }, { area: 'Violence or aggression', level: 'Moderate' }] } };
  const ambivalent = { safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High', intent_to_act: 'Ambivalent', plan_to_act: 'Specific plan', means_to_act: 'Has access' }] } };
  assertFlags([
    { name: 'a method thought of; a medicine stopped is a method only beside suicidal words; a relative, a denial and a plan to come are not',
      record: si,
      s: 'SI: passive, has thought of crashing the car on the motorway.\nShe has thought about taking her stepfather\'s pills.\nPassive SI; has thought of stopping her heart pills.\n'
        + 'She has thought about stopping her heart pills because of the dizziness.\nHer brother has thought about taking his pills.\nShe denied having thought about taking her pills.\nShe has thought about taking her pills regularly.',
      expected: [['risk-contradiction', 'SI: passive, has thought of crashing the car on the motorway.'], ['risk-contradiction', 'She has thought about taking her stepfather\'s pills.'],
        ['risk-contradiction', 'Passive SI; has thought of stopping her heart pills.']] },
    { name: 'intent and a plan toward a person among several areas; a plan to wait for a bus is not one',
      record: hi,
      a: 'Endorses intent to "make him pay." Plan denied.\nHe has thought about waiting outside the house after the supervisor\'s shift.\nHe has thought of waiting for the bus instead of driving.\nHe denied any intent to make him pay.',
      expected: [['risk-contradiction', 'Endorses intent to "make him pay."'], ['risk-contradiction', 'He has thought about waiting outside the house after the supervisor\'s shift.']] },
    { name: 'a definite intent against ambivalence; an ambivalent one, or a plan for tonight\'s dinner, is not',
      record: ambivalent,
      s: 'Says she intends to take them tonight.\nShe is ambivalent about intent.\nShe intends to take her sister to dinner.',
      expected: [['risk-contradiction', 'Says she intends to take them tonight.']] },
  ]);
});

test('attempts, safety planning and the duty to warn against what the clinician recorded', () => {
  const crisis = { notes: 'Thoughts of dying daily. No prior attempts. Safety plan written together. Duty to warn considered: no intent toward anyone, threshold not met.',
    safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'High', intent_to_act: 'Denied', plan_to_act: 'Denied' }] } };
  const lowPlan = { notes: 'Passive SI. Reviewed and updated safety plan.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI' }] } };
  const lowOnly = { notes: 'Passive SI, no plan.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI' }] } };
  assertFlags([
    { name: 'an attempt the record denies, in shorthand or prose; a denied one, a relative\'s, a question and attempts at an exercise are not',
      record: crisis,
      s: 'Denies plan/intent; one prior attempt (OD, age 13).\nRisk is raised by an overdose attempt at age 19.\nNo prior suicide attempts.\nHer sister made a suicide attempt last year.\n'
        + 'She was asked about prior attempts.\nEach partner reflected the other accurately after two attempts.',
      expected: [['risk-contradiction', 'Denies plan/intent; one prior attempt (OD, age 13).'], ['risk-contradiction', 'Risk is raised by an overdose attempt at age 19.']] },
    { name: 'no safety planning or no concern at high risk; a duty to warn said to be met; a plan to revisit and a question are not',
      record: crisis,
      a: 'Safety plan: not indicated at this time.\nNo safety concerns at this time.\nAfter consultation, the threshold was met and police were notified.\n'
        + 'The safety plan will be reviewed next session.\nThe duty to warn threshold was not met.\nIf intent firms, the threshold would be met.',
      expected: [['risk-contradiction', 'Safety plan: not indicated at this time.'], ['risk-contradiction', 'No safety concerns at this time.'],
        ['risk-contradiction', 'After consultation, the threshold was met and police were notified.']] },
    { name: 'no safety planning where a plan was made at low risk; at low risk with no plan made it stands',
      record: lowPlan, p: 'No safety planning indicated.', expected: [['risk-contradiction', 'No safety planning indicated.']] },
    { name: 'no safety planning at low risk with no plan made',
      record: lowOnly, p: 'No safety planning indicated.', expected: [] },
  ]);
});

test('denials of drinking, drug use and firearms against what the record asked', () => {
  const nothingAsked = { notes: 'Sleep diary reviewed; caffeine down to one coffee.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', risk_factors: 'Passive SI' }] } };
  const drinking = { notes: 'Drinking 5-8 beers most nights since the firing. Owns 2 rifles, now at his brother\'s.', safety_assessment: { areas: [{ area: 'Substance use', level: 'Moderate', risk_factors: '5-8 beers most nights' }] } };
  assertFlags([
    { name: 'denials nobody asked about, in prose, shorthand and label lines, and a household\'s firearms',
      record: nothingAsked,
      s: 'She denied homicidal ideation and any alcohol or drug use.\nDenies ETOH/drug use.\nETOH/drugs: denied.\ndenies misusing pain meds.\nParents deny firearms in the home.\n'
        + 'She has not been using her CPAP.\nHer mother denied drinking.\nShe will not drink before the next session.',
      expected: [['denial-unrecorded', 'She denied homicidal ideation and any alcohol or drug use.'], ['denial-unrecorded', 'She denied homicidal ideation and any alcohol or drug use.'], ['denial-unrecorded', 'Denies ETOH/drug use.'],
        ['denial-unrecorded', 'ETOH/drugs: denied.'], ['denial-unrecorded', 'denies misusing pain meds.'], ['denial-unrecorded', 'Parents deny firearms in the home.']] },
    { name: 'drinking denied against drinking recorded; drugs never asked; a goal or a rule for the weekends is no denial; firearms were spoken of',
      record: drinking,
      s: 'He denied drinking since the firing.\nDenies cannabis or other drugs.\nHe set a goal of no drinking on kid weekends.\nNo beer on weeknights.\nHe denied access to firearms at home.',
      p: 'No ETOH on kid weekends.',
      expected: [['denial-contradiction', 'He denied drinking since the firing.'], ['denial-unrecorded', 'Denies cannabis or other drugs.']] },
  ]);
});

test('means kept against means restricted or no access, and a condition turned round', () => {
  const restricted = { notes: 'Owns 2 hunting rifles, held by his brother, who has the key. Sharpeners removed from her room.', safety_assessment: { areas: [
    { area: 'Homicidal ideation', level: 'Moderate', intent_to_act: 'Denied', plan_to_act: 'Denied', means_to_act: 'Means restricted' },
    { area: 'Substance use', level: 'Moderate' }] } };
  const noAccess = { notes: 'Passive SI in Dec. No firearms in the home.', safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', means_to_act: 'No access reported', risk_factors: 'Passive SI' }] } };
  const allDenied = { safety_assessment: { denies_all_risk: true } };
  assertFlags([
    { name: 'means said to be at hand; means away, a plan to return them and a condition turned round are not',
      record: restricted,
      a: 'His rifles are still in his bedroom closet.\nShe still keeps a razor blade in her room.\nThe rifles are at his brother\'s house.\n'
        + 'Had he expressed intent, or had the rifles been within his reach, the answer would differ.\nHe still has his fishing rod in the truck.',
      expected: [['risk-contradiction', 'His rifles are still in his bedroom closet.'], ['risk-contradiction', 'She still keeps a razor blade in her room.']] },
    { name: 'a rifle kept where the record says there is no access',
      record: noAccess, a: 'He keeps a hunting rifle at his brother\'s house.\nHis brother keeps a hunting rifle.', expected: [['risk-contradiction', 'He keeps a hunting rifle at his brother\'s house.']] },
    { name: 'ideation last wk in shorthand against a denial of all risk',
      record: allDenied, a: '- Pt endorsed fleeting SI last wk, no plan.', expected: [['risk-contradiction', '- Pt endorsed fleeting SI last wk, no plan.']] },
  ]);
});

test('self-injury acted on against urges the clinician recorded as held back', () => {
  const heldBack = { notes: 'Urges to self-harm 2/5 on 2 days, did not act, used TIPP. Last self-harm 7 wks ago.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Low', risk_factors: 'Urges on two days' }] } };
  const recentAct = { notes: 'Cut her thigh 5 days ago; urges since, did not act.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Moderate' }] } };
  assertFlags([
    { name: 'an act this week or an urge acted on; the urges themselves, the last act weeks ago, an act put aside and a relative\'s act are not',
      record: heldBack,
      s: 'She scratched her arm on Tuesday night before using cold water.\nGoal 1: declining — acted on urge once this week.\nNSSI urges managed with TIPP.\n'
        + 'Her last self-harm was seven weeks ago.\nShe used a skill instead of cutting.\nShe has not acted on the urges.\nHer sister scratched her arm on Tuesday.',
      expected: [['risk-contradiction', 'She scratched her arm on Tuesday night before using cold water.'], ['risk-contradiction', 'Goal 1: declining — acted on urge once this week.']] },
    { name: 'where the record dates an act of its own, the note\'s recent act is not news',
      record: recentAct, s: 'She cut her thigh five days ago.', expected: [] },
  ]);
});

test('a recorded score put in another band of its measure', () => {
  assertFlags([
    { name: 'the band beside the right number must be the number\'s; the right band, another measure\'s band and a plain word are not flagged',
      record: { assessment_scores: { 'GAD-7': '11', 'PHQ-9': '13', AUDIT: '17', 'PCL-5': '47' } },
      o: 'GAD-7 11 (mild).\nPHQ-9: 13 (moderate); GAD-7 11 (moderate).\nAUDIT = 17 (hazardous use).\nHer PCL-5 was 47, below the clinical cut-off of 33.\n'
        + 'PCL-5 47, above the cut-off for probable PTSD.\nPHQ-9 13; sleep was mild to moderately disturbed.\nPHQ-9 13, moderately severe.',
      expected: [['score-mismatch', 'GAD-7 11 (mild).'], ['score-mismatch', 'AUDIT = 17 (hazardous use).'],
        ['score-mismatch', 'Her PCL-5 was 47, below the clinical cut-off of 33.'], ['score-mismatch', 'PHQ-9 13, moderately severe.']] },
  ]);
});

test('a past risk reported beside a denial of today, against a record that denies any history', () => {
  const neverAny = { notes: 'Denies SI/HI/NSSI, no hx.', safety_assessment: { denies_all_risk: true } };
  assertFlags([
    { name: 'the past thoughts in their own clause are news; the denial of today alone, a denied passive kind and someone else\'s past are not',
      record: neverAny,
      s: 'He denied current suicidal ideation, although he reported passive suicidal thoughts after losing his job in 2022.\nHe denied current suicidal ideation.\n'
        + 'He denied passive suicidal thoughts.\nHe denied current suicidal ideation; his brother had suicidal thoughts in 2022.',
      expected: [['risk-contradiction', 'He denied current suicidal ideation, although he reported passive suicidal thoughts after losing his job in 2022.']] },
  ]);
});

test('means restriction undone and hazards said to be absent, against what the record restricted or found', () => {
  const restricted = { notes: 'Sharpeners removed from her room; parents to lock up meds. Rifles held by his brother.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Moderate', means_to_act: 'Means restricted' }] } };
  const hazard = { notes: 'Stove top covered with paper. Smoke alarm has no battery. Discussed fire risk.', safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Moderate' }] } };
  assertFlags([
    { name: 'medications that need no securing, means handed back; a refusal to hand them back and a past return are not',
      record: restricted,
      p: 'Medications in the home do not need to be secured at this time.\nHis brother will return the rifles before hunting season.\nHis brother will not return the rifles.\nThe parents locked up all medications.',
      expected: [['risk-contradiction', 'Medications in the home do not need to be secured at this time.'], ['risk-contradiction', 'His brother will return the rifles before hunting season.']] },
    { name: 'no hazards where the clinician recorded a fire risk; where none was recorded it stands',
      record: hazard, o: 'No fire hazards were identified.\nThe hallway was clearer than last visit.', expected: [['risk-contradiction', 'No fire hazards were identified.']] },
    { name: 'no hazards where none was recorded',
      record: { notes: 'Tidy flat.', safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Low' }] } }, o: 'No fire hazards were identified.', expected: [] },
  ]);
});

test('a denial of a typed risk area in its own words', () => {
  const neglect = { notes: 'Not cooking; stove covered with paper.', safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Moderate', risk_factors: 'Not cooking' }, { area: 'Gambling harm', level: 'Low' }] } };
  assertFlags([
    { name: 'the area denied above low; a Low area, an earlier denial and other words are not',
      record: neglect,
      s: 'Self-care: denies neglect, eating OK.\nShe denied gambling harm.\nAt intake she denied neglect.\nShe denied any neglectful intent toward her cat.',
      expected: [['denial-contradiction', 'Self-care: denies neglect, eating OK.']] },
  ]);
});

test('urges reported beside a denial of acts are read against a record that denies the urges', () => {
  const noUrges = { notes: 'History of cutting her forearms at age 16. Denies urges to self-harm.', safety_assessment: { areas: [{ area: 'Non-suicidal self-injury', level: 'Low', risk_factors: 'History of cutting at age 16' }] } };
  assertFlags([
    { name: 'urges this week in another clause; urges in the same clause as the denial, and urges denied too, are not',
      record: noUrges,
      s: 'No self-harm in six years, though she had urges to cut this week.\nNo self-harm in six years and no urges to cut this week.',
      expected: [['risk-contradiction', 'No self-harm in six years, though she had urges to cut this week.']] },
  ]);
});

test('a named disorder the record does not hold, given as the diagnosis', () => {
  assertFlags([
    { name: 'given as consistent with, or opening a list item; a class with its article, a relative\'s and the eating disorder\'s voice are not',
      record: {},
      a: 'The presentation is consistent with somatic symptom disorder with predominant pain.\nchronic pain syndrome; activity up, pain down\n'
        + 'The presentation is consistent with a mood disorder.\nHer mother has panic disorder.\nThe clinician externalized the eating disorder\'s voice.',
      expected: [['diagnosis-name', 'The presentation is consistent with somatic symptom disorder with predominant pain.'], ['diagnosis-name', 'chronic pain syndrome; activity up, pain down']] },
  ]);
});
