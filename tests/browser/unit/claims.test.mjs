// Reading a note's checkable statements: sentences, instruments and their
// numbers, session length, billing codes, diagnoses, denials of risk and
// intervention modalities. Each table holds the readings that must be found
// and the look-alikes that must not.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  affirmedFacets, copiedDiagnoses, deniedRisks, diagnosisParts, instrumentMentions, instrumentsFor, namedModalities, riskKindOfArea, riskStatements,
  minutesOfText, sentencesOf, statedCptCodes, statedDurations,
} from '../../../static/js/claims.mjs';

test('sentencesOf cuts at sentence ends and line breaks, not at initials or abbreviations', () => {
  const cases = [
    { text: 'One. Two!  Three?', expected: ['One.', 'Two!', 'Three?'] },
    { text: 'J.D. reported stress, e.g. at work. Dr. Lee agreed.', expected: ['J.D. reported stress, e.g. at work.', 'Dr. Lee agreed.'] },
    { text: 'The client stated, "I am tired." Then left.', expected: ['The client stated, "I am tired."', 'Then left.'] },
    { text: 'Code F41.1 was given.\nRisk Summary: Low risk — x', expected: ['Code F41.1 was given.', 'Risk Summary: Low risk — x'] },
    { text: '  \n\n ', expected: [] },
    { name: 'a time\'s "p.m." ends its sentence before a capital, not before a small letter',
      text: 'Seen at 3 p.m. Client denied SI. Calls at 9 a.m. daily. Met at 10 A.M. "I slept."',
      expected: ['Seen at 3 p.m.', 'Client denied SI.', 'Calls at 9 a.m. daily.', 'Met at 10 A.M.', '"I slept."'] },
  ];
  for (const { text, expected } of cases) {
    const sentences = sentencesOf(text);
    assert.deepEqual(sentences.map((sentence) => sentence.text), expected, text);
    for (const sentence of sentences) assert.equal(text.slice(sentence.start, sentence.end), sentence.text);
  }
});

test('instrumentMentions finds each instrument and the number that belongs to it', () => {
  const instruments = instrumentsFor({ assessment_scores: { SUDS: '3', 'Outcome Rating Scale (ORS)': '24', 'Daily log (weekly)': '5', 'PHQ-9': '' } });
  const cases = [
    { text: "The client's PHQ-9 score of 14 indicated moderate symptoms.", expected: [['PHQ-9', 14]] },
    { text: 'GAD-7: 15; PHQ9 (7); PHQ 9 total score was 8', expected: [['GAD-7', 15], ['PHQ-9', 7], ['PHQ-9', 8]] },
    { text: 'The client scored 22 on the PHQ-9 and 15 on the GAD-7.', expected: [['PHQ-9', 22], ['GAD-7', 15]] },
    { text: 'A score of 41/80 on the PCL-5.', expected: [['PCL-5', 41]] },
    { name: 'instruments named together take as many numbers in order', text: 'The PHQ-9 and GAD-7 scores of 12 and 15.', expected: [['PHQ-9', 12], ['GAD-7', 15]] },
    { text: 'She scored seven and sixteen on the PHQ-9 and GAD-7, respectively.', expected: [['PHQ-9', 7], ['GAD-7', 16]] },
    { name: 'a list of another length leaves the numbers unassigned', text: 'The PHQ-9 and GAD-7 were 12, 15 and 9 over three weeks.', expected: [['PHQ-9', null], ['GAD-7', null]] },
    { name: 'a change over time gives today\'s number', text: 'The GAD-7 score decreased from 15 to 12.', expected: [['GAD-7', 12]] },
    { name: 'an earlier score is not today\'s', text: 'PCL-5 of 52 at intake and 41 today; PHQ-9 today was 18; PHQ-9 score: 18; completed the PHQ-9 with a score of eighteen.', expected: [['PCL-5', 41], ['PHQ-9', 18], ['PHQ-9', 18], ['PHQ-9', 18]] },
    { name: 'near names are other instruments; a full name with its abbreviation is one naming', text: 'AUDIT-C of 6; PHQ-2 of 3; the Columbia Suicide Severity Rating Scale (C-SSRS) was negative; Alcohol Use Disorders Identification Test score of 12.', expected: [['AUDIT-C', 6], ['PHQ-2', 3], ['C-SSRS', null], ['AUDIT', 12]] },
    { name: 'items endorsed out of a count are a text result', text: 'She endorsed 4 of 6 items on the C-SSRS.', expected: [['C-SSRS', 4]] },
    { name: 'an item number is no total', text: 'PHQ-9 item 9 was 0.', expected: [['PHQ-9', null]] },
    { name: 'the record\'s own instruments, by either part of "Long (SHORT)"', text: 'SUDS fell from 8 to 3; ORS score of 24; Outcome Rating Scale: 20', expected: [['SUDS', 3], ['Outcome Rating Scale (ORS)', 24], ['Outcome Rating Scale (ORS)', 20]] },
    { name: 'the prompt\'s names count too', text: 'The C-SSRS screen was negative.', expected: [['C-SSRS', null]] },
    { name: 'capitals-only names are not read in ordinary words', text: 'An audit of the epds files; the PHQ-9 items took 5 minutes.', expected: [['PHQ-9', null]] },
    { name: 'a word in brackets is no name of its own', text: 'Reviewed weekly; the daily log was 5.', expected: [['Daily log (weekly)', 5]] },
  ];
  for (const { name, text, expected } of cases) {
    assert.deepEqual(instrumentMentions(text, instruments).map((mention) => [mention.name, mention.score]), expected, name || text);
  }
});

test('statedDurations reads the length of this session only', () => {
  const cases = [
    { text: 'The client attended a 50-minute individual psychotherapy session.', expected: [50] },
    { text: 'This 45 minute telehealth session focused on sleep.', expected: [45] },
    { text: 'The session lasted approximately 53 minutes.', expected: [53] },
    { text: 'The clinician met with the client via video for 38 minutes.', expected: [38] },
    { text: 'The client practiced breathing in session for 5 minutes.', expected: [] },
    { text: 'The client will practice a 10-minute mindfulness session each evening.', expected: [] },
    { text: 'A 5-minute grounding exercise reduced distress.', expected: [] },
    { name: 'other words for the session, a label line with a note in brackets, and a session length after an exercise length',
      text: 'Total face-to-face time 38 min. The client attended his 30-minute monthly follow-up. Session format: phone, 20 minutes (client declined video). Breathing practiced for 10 min of the 45 min session.', expected: [30, 20, 45, 38] },
    { name: 'lengths in hours written as words', text: 'She attended a one-hour session. A second, hour-long visit. He was seen for an hour and a half. Session: EMDR #3, 90 min extended.', expected: [60, 90] },
    { text: 'The client was seen for half an hour by phone.', expected: [30] },
    { name: 'another appointment\'s length, dated between its noun and the figure or in shorthand',
      text: 'Meds unchanged (prescriber visit last month lasted 15 minutes). Mediation last wk (a two-hour session) ended early. Mediation session last wk (2 hrs). His psychiatry appointment on Monday lasted 20 minutes. She saw her PCP yesterday for a 15-minute visit.', expected: [] },
    { name: 'this session named just before its length, an earlier one after it', text: 'Today: 50 min session after last wk no-show.', expected: [50] },
  ];
  for (const { text, expected } of cases) assert.deepEqual(statedDurations(text).sort(), [...expected].sort(), text);
});

test('statedCptCodes reads billing codes, not postal codes', () => {
  const cases = [
    { text: 'The session was billed as CPT 90834.', expected: ['90834'] },
    { text: 'Billing code: 99213 for the visit.', expected: ['99213'] },
    { text: 'Interactive complexity (90785) applied.', expected: ['90785'] },
    { text: 'The client was at home in Long Beach, CA 90802.', expected: [] },
    { text: 'Rated 12345 on nothing; 91000 steps.', expected: [] },
    { text: 'cont OP, bill 96158.', expected: ['96158'] },
    { text: 'Billed as 90791 today.', expected: ['90791'] },
    { text: 'She paid a bill of 12345 dollars.', expected: [] },
  ];
  for (const { text, expected } of cases) assert.deepEqual(statedCptCodes(text), expected, text);
});

test('diagnoses: codes anywhere, and the record\'s names copied word for word', () => {
  const entries = ['F41.1 Generalized anxiety disorder', 'F32.1 - Major depressive disorder, single episode, moderate', 'F90.2 ADHD, combined type', 'F4310', 'Anxiety'];
  assert.deepEqual(diagnosisParts(entries[1]), { code: 'F32.1', name: 'Major depressive disorder, single episode, moderate' });
  const cases = [
    { text: 'Symptoms consistent with Generalized Anxiety Disorder (F41.1).', expected: { codes: ['F41.1'], names: ['Generalized anxiety disorder'] } },
    { text: 'Presentation meets major depressive disorder criteria.', expected: { codes: [], names: ['Major depressive disorder, single episode, moderate'] } },
    { text: 'Coded R45.851 and F4310.', expected: { codes: ['R45.851', 'F4310'], names: [] } },
    { text: 'ADHD symptoms were discussed.', expected: { codes: [], names: ['ADHD, combined type'] } },
    { name: 'symptom words, a one-word name and look-alike codes are not copies', text: 'Persistent worry and anxiety; vitamin B12; depressive symptoms; adhd.', expected: { codes: [], names: [] } },
  ];
  for (const { name, text, expected } of cases) assert.deepEqual(copiedDiagnoses(text, entries), expected, name || text);
});

test('deniedRisks reads denials in their usual forms and nothing narrower', () => {
  const cases = [
    { text: 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.', expected: ['si', 'hi', 'nssi'] },
    { text: 'No SI, HI, or NSSI reported or observed.', expected: ['si', 'hi', 'nssi'] },
    { text: 'Client denies SI.', expected: ['si'] },
    { text: 'no SI/HI', expected: ['si', 'hi'] },
    { name: '"SH" beside SI or HI is self-harm; alone it is not read', text: 'Denies SI/HI/SH. si, hi, sh neg. Denies SH.', expected: ['si', 'hi', 'nssi'] },
    { text: 'Denies SH.', expected: [] },
    { text: 'SI/HI neg; self-harm: denied', expected: ['si', 'hi', 'nssi'] },
    { text: 'Thought content was negative for suicidal or homicidal ideation.', expected: ['si', 'hi'] },
    { text: 'The client denied current suicidal ideation, intent, or plan, as well as homicidal ideation.', expected: ['si', 'hi'] },
    { text: 'Asked about risk - denies all areas of risk.', expected: ['si', 'hi', 'nssi'] },
    { text: 'The client reported passive SI but denied HI and NSSI.', expected: ['hi', 'nssi'] },
    { text: 'The client denied active suicidal ideation.', expected: [] },
    { text: 'The client denied suicidal intent or plan.', expected: [] },
    { text: 'The client denied a plan or intent for suicide.', expected: [] },
    { text: 'The client denied SI with intent.', expected: [] },
    { text: 'The client denied any history of self-harm attempts.', expected: [] },
    { text: 'No safety planning indicated at this time.', expected: [] },
    { text: 'Pt denies any thoughts of harming self or others.', expected: ['nssi', 'hi'] },
    { text: 'He denied cutting or any other self-harm; cutting back on coffee.', expected: ['nssi'] },
    { text: 'Client is not suicidal. Denied passive or active SI.', expected: ['si'] },
    { text: 'Denies thoughts of harming partner or anyone, no intent no plan.', expected: ['hi'] },
    { name: 'a quoted phrase between the risk word and its denial', text: 'Passive thoughts "what\'s the point" denied; no intent.', expected: ['si'] },
    { name: 'a denial after a list of items; a word of contrast or affirmation ends the list', text: 'Aggression, threats and SI denied by both. NSSI, but HI denied. SI endorsed, HI denied.', expected: ['violence', 'si', 'hi'] },
  ];
  for (const { name, text, expected } of cases) assert.deepEqual([...deniedRisks(text)].sort(), [...expected].sort(), name || text);
  // How far back a denial reaches.
  const scopes = [
    ['She denied any lifetime history of suicidal ideation.', 'lifetime'],
    ['No history of self-harm.', 'lifetime'],
    ['Client denied any SI over the past month.', 'period'],
    ['None in the past two weeks; he denied SI today.', 'current'],
    ['They denied any current or past suicidal ideation.', 'lifetime'],
  ];
  for (const [text, scope] of scopes) assert.deepEqual(riskStatements(text).filter((statement) => statement.denied).map((statement) => statement.scope), [scope], text);
  // Risk stated in the words clients use, and a risk word with its facet, are affirmations.
  const affirmed = [
    ['He has had thoughts that he would be better off dead.', 'si'],
    ['She admitted to wishing she could "go to sleep and not wake up."', 'si'],
    ['She endorsed passive thoughts of "what\'s the point" but no plan.', 'si'],
    ['Says life is not worth living lately; no reason to live.', 'si'],
    ['TC: SI with intent, no plan.', 'si'],
    ['He sometimes wishes he could just disappear; she wished she were dead.', 'si'],
    ['Endorsed thoughts of ending it all and of not being here; feels his family would be better off without him.', 'si'],
    ['He does not want to be alive anymore; death would be a relief.', 'si'],
  ];
  // Someone else's death wished for, talk about suicide prevention and a session one does not want to be in are none.
  for (const text of ['She wished he were dead.', 'She thought about suicide prevention week.', 'He does not want to be here today.']) assert.deepEqual(riskStatements(text).filter((statement) => statement.kind === 'si'), [], text);
  for (const [text, kind] of affirmed) {
    const statements = riskStatements(text);
    assert.ok(statements.length > 0 && statements.every((statement) => statement.kind === kind && !statement.denied && !statement.narrowed), text);
  }
  assert.deepEqual(affirmedFacets('TC: SI with intent, no plan.').map(({ facet, kind }) => [facet, kind]), [['intent', 'si']]);
  assert.deepEqual(affirmedFacets('Denies SI with intent or plan.'), []);
  const areas = [['Suicidal ideation', 'si'], ['Homicidal ideation', 'hi'], ['Non-suicidal self-injury', 'nssi'], ['Self-harm', 'nssi'], ['Substance use', null]];
  for (const [area, kind] of areas) assert.equal(riskKindOfArea(area), kind, area);
});

test('namedModalities reads the form\'s modalities, not their negations or look-alikes', () => {
  const cases = [
    { text: 'The clinician used CBT and cognitive-behavioral techniques.', expected: ['Cognitive Behavioral Therapy (CBT)'] },
    { text: 'EMDR reprocessing, then a grounding exercise.', expected: ['EMDR', 'Grounding and relaxation techniques'] },
    { text: 'Psychoeducation on ACT; motivational interviewing.', expected: ['Acceptance and Commitment Therapy (ACT)', 'Motivational interviewing', 'Psychoeducation'] },
    { text: 'The safety plan was reviewed and updated.', expected: ['Safety planning'] },
    { text: 'No safety planning indicated at this time. A safety plan was not indicated.', expected: [] },
    { text: 'It was an act of courage; a mindful walk; exposure to the news.', expected: [] },
    { name: 'plans, considerations and a status of "not indicated" are no use of a modality',
      text: 'The next session will begin an exposure hierarchy. The client may benefit from DBT skills. Safety plan status: not indicated. Consider EMDR.', expected: [] },
    { text: 'The couple practiced an emotionally focused therapy dialogue.', expected: ['Emotionally focused therapy'] },
    { name: 'techniques named for what they are; homework is no use in session', text: 'Socratic questioning about the fear; decisional balance on drinking; box breathing. HW: thought record daily.',
      expected: ['Cognitive restructuring', 'Motivational interviewing', 'Grounding and relaxation techniques'] },
    { name: 'an exposure named by its kind or cue', text: 'He completed five minutes of mirror exposure; graded exposure to crowds came after.', expected: ['Exposure therapy'] },
    { name: 'shorthand put to use: "cog restructuring", "MI re:"', text: 'Cog restructuring re: layoffs. MI re: job application ambivalence. MI used to resolve ambivalence. History of MI in 2019.',
      expected: ['Cognitive restructuring', 'Motivational interviewing'] },
    { name: 'procedures outside the form\'s list, not their everyday look-alikes',
      text: 'The clinician led empty chair work. They role-played the conversation. He enjoys role-playing games; an empty chair stood at the table; she entered a prize draw.',
      expected: ['Role-play', 'Chair work'] },
  ];
  for (const { name, text, expected } of cases) assert.deepEqual(namedModalities(text), expected, name || text);
});

test('diagnoses: abbreviations, the other classification\'s name and heads before a qualifier; measures, models and relatives\' conditions are not', () => {
  const cases = [
    { entries: ['F43.10 Post-traumatic stress disorder, unspecified'], text: 'PTSD sx: nightmares, hyperarousal.', expected: ['Post-traumatic stress disorder, unspecified'] },
    { entries: ['F43.10 Post-traumatic stress disorder, unspecified'], text: 'PCL-5 of 41; the PTSD clinic will follow up; her brother has PTSD.', expected: [] },
    { entries: ['F32.1 Major depressive disorder, single episode, moderate'], text: '• MDD, moderate + self-harm to cope', expected: ['Major depressive disorder, single episode, moderate'] },
    { entries: ['F32.2 Major depressive disorder, single episode, severe'], text: 'Postpartum depression with acute grief.', expected: ['Major depressive disorder, single episode, severe'] },
    { entries: ['F41.1 Generalized anxiety disorder'], text: 'GAD-7 of 9; the Generalized Anxiety Disorder 7-item (GAD-7) was given.', expected: [] },
    { entries: ['F41.1 Generalized anxiety disorder'], text: 'Presentation fits GAD.', expected: ['Generalized anxiety disorder'] },
    { entries: ['F42.2 Mixed obsessional thoughts and acts'], text: 'Consistent with obsessive-compulsive disorder. - OCD, contamination type.', expected: ['Mixed obsessional thoughts and acts'] },
    { entries: ['F42.2 Mixed obsessional thoughts and acts'], text: 'Psychoeducation on the OCD cycle; BDD-YBOCS 29; sister also has OCD.', expected: [] },
    { entries: ['F63.0 Pathological gambling'], text: '1. Gambling disorder in early remission.', expected: ['Pathological gambling'] },
    { entries: ['F63.3 Trichotillomania'], text: 'Consistent with trichotillomania. Hair-pulling disorder: evening pulling.', expected: ['Trichotillomania'] },
    { entries: ['F43.22 Adjustment disorder with anxiety'], text: 'Adjustment disorder w/ anxiety: restroom avoidance.', expected: ['Adjustment disorder with anxiety'] },
    { entries: ['F64.0 Gender dysphoria in adolescents and adults'], text: 'Presentation consistent with gender dysphoria.', expected: ['Gender dysphoria in adolescents and adults'] },
    { entries: ['F10.20 Alcohol dependence, uncomplicated', 'Z56.0 Unemployment, unspecified'], text: 'Heavy daily alcohol use with unemployment; alcohol use disorder.', expected: ['Alcohol dependence, uncomplicated'] },
    { entries: ['F51.01 Primary insomnia'], text: 'Insomnia improved; CBT for insomnia continues.', expected: [] },
  ];
  for (const { entries, text, expected } of cases) assert.deepEqual(copiedDiagnoses(text, entries).names, expected, text);
});

test('a session length with a week number between it and the session, and a typed length that says what it held', () => {
  const stated = [
    { text: 'The client attended the 60-minute week seven meeting of the DBT skills group.', expected: [60] },
    { text: 'A 50-minute session 3 review.', expected: [50] },
    { text: 'She walks 30 minutes 5 days a week before group.', expected: [] },
  ];
  for (const { text, expected } of stated) assert.deepEqual(statedDurations(text), expected, text);
  const typed = [['60 min with interpreter', 60], ['about 80 minutes', 80], ['50 minutes face-to-face', 50], ['60 with interpreter', null], ['45-50', null], ['see notes', null]];
  for (const [text, expected] of typed) assert.equal(minutesOfText(text), expected, text);
});

test('a technique PLAN says was done today, and techniques in plainer words', () => {
  const cases = [
    { text: 'She will repeat the imaginal exposure to the argument practiced in group today.', planOnly: true, expected: ['Exposure therapy'] },
    { text: 'He will keep practicing the mindful breathing taught in session today.', planOnly: true, expected: ['Mindfulness'] },
    { text: 'She will start imaginal exposure next week.', planOnly: true, expected: [] },
    { text: 'He will not repeat the imaginal exposure practiced today.', planOnly: true, expected: [] },
    { text: 'The clinician guided a short imagery exercise for sleep.', planOnly: false, expected: ['Guided imagery'] },
  ];
  for (const { text, planOnly, expected } of cases) {
    const named = namedModalities(text, { planOnly });
    assert.ok(expected.every((modality) => named.includes(modality)) && (expected.length > 0 || named.length === 0), `${text}: ${named.join(', ')}`);
  }
});
