// Building the session record from the form: empty fields left out, values
// typed the way the server reads them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  buildRecord, catalogIntervention, documentKey, durationMinutes, exportRecord, recordCoverage, repeatedDiagnosis,
} from '../../../static/js/record.mjs';

const emptyArea = { area: '', areaOther: '', level: '', intent_to_act: '', plan_to_act: '', means_to_act: '', risk_factors: '', protective_factors: '', additional_details: '' };

test('buildRecord', () => {
  const cases = [
    { name: 'an untouched form gives an empty record', state: {
      clientId: '  ', sessionDate: '', sessionType: '', duration: '', cptCode: '', diagnosisCodes: [],
      treatmentGoals: '\n', notes: '   ', mentalStatus: [{ label: 'Mood', choice: '', detail: ' ' }],
      scores: [{ instrument: 'PHQ-9', score: '' }], interventions: [], deniesAllRisk: false, riskAreas: [{ ...emptyArea }] },
      expected: {} },
    { name: 'a full form, in the order the server reads it', state: {
      clientId: ' J.D. ', sessionDate: '2026-03-05', sessionType: 'Telehealth (video)', duration: '50', cptCode: '90834',
      diagnosisCodes: ['F41.1 Generalized anxiety disorder', ' ', 'Z63.0'], treatmentGoals: ' Reduce worry \n', notes: '  Client reported panic at work.\n',
      mentalStatus: [
        { label: 'Mood', choice: 'Anxious', detail: '' },
        { label: 'Affect', choice: '', detail: '' },
        { label: 'Orientation', choice: 'X3: Oriented to person, place, and time', detail: 'slow to answer' },
        { label: 'Insight', choice: '', detail: 'improving' },
      ],
      scores: [{ instrument: 'GAD-7', score: '12' }, { instrument: 'PHQ-9', score: '0' }, { instrument: ' ', score: '4' }, { instrument: 'C-SSRS', score: 'low' }],
      interventions: ['Mindfulness', 'Box breathing'], deniesAllRisk: false,
      riskAreas: [
        { ...emptyArea, area: 'Suicidal ideation', level: 'Low', intent_to_act: ' Denied ', risk_factors: '' },
        { ...emptyArea },
        { ...emptyArea, area: 'Other', areaOther: 'Driving while angry', level: 'Moderate' },
        { ...emptyArea, area: 'Other', areaOther: '', additional_details: 'unnamed' },
      ] },
      expected: {
        client_id: 'J.D.', session_date: '2026-03-05', session_type: 'Telehealth (video)', duration: 50, cpt_code: '90834',
        diagnosis_codes: ['F41.1 Generalized anxiety disorder', 'Z63.0'], treatment_goals: 'Reduce worry', notes: 'Client reported panic at work.',
        mental_status: { Mood: 'Anxious', Orientation: 'X3: Oriented to person, place, and time; slow to answer', Insight: 'improving' },
        assessment_scores: { 'GAD-7': '12', 'PHQ-9': '0', 'C-SSRS': 'low' },
        interventions: ['Mindfulness', 'Box breathing'],
        safety_assessment: { areas: [
          { area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied' },
          { area: 'Driving while angry', level: 'Moderate' },
          { additional_details: 'unnamed' },
        ] },
      } },
    { name: 'another session type is sent as typed', state: { sessionType: 'Other', sessionTypeOther: ' Home visit ', notes: 'n' },
      expected: { session_type: 'Home visit', notes: 'n' } },
    { name: '"Other" with nothing typed is no session type', state: { sessionType: 'Other', sessionTypeOther: '', notes: 'n' },
      expected: { notes: 'n' } },
    { name: 'a duration that is not a whole number is sent as text; zero is left out', state: { duration: '45-50', notes: 'n' },
      expected: { duration: '45-50', notes: 'n' } },
    { name: 'zero minutes, however written', state: { duration: ' 00 ', notes: 'n' }, expected: { notes: 'n' } },
    { name: 'minutes with their unit travel as the number', state: { duration: '50 min', notes: 'n' }, expected: { duration: 50, notes: 'n' } },
    { name: 'denial alone', state: { deniesAllRisk: true, riskAreas: [] }, expected: { safety_assessment: { denies_all_risk: true } } },
    { name: 'denial with areas', state: { deniesAllRisk: true, riskAreas: [{ ...emptyArea, area: 'Self-neglect' }] },
      expected: { safety_assessment: { denies_all_risk: true, areas: [{ area: 'Self-neglect' }] } } },
  ];
  for (const { name, state, expected } of cases) {
    const record = buildRecord(state);
    assert.deepEqual(record, expected, name);
    assert.deepEqual(Object.keys(record), Object.keys(expected), `${name}: key order`);
  }
});

test('a score of 0 travels as text, so the server keeps it', () => {
  const record = buildRecord({ scores: [{ instrument: 'PHQ-9', score: '0' }] });
  assert.equal(JSON.stringify(record), '{"assessment_scores":{"PHQ-9":"0"}}');
});

test('exportRecord adds the four section texts and leaves the record alone', () => {
  const record = { notes: 'n', cpt_code: '90834' };
  const exported = exportRecord(record, { s: 'S', o: '', a: 'A', p: 'P', extra: 'x' });
  assert.deepEqual(exported, { notes: 'n', cpt_code: '90834', sections: { s: 'S', o: '', a: 'A', p: 'P' } });
  assert.deepEqual(record, { notes: 'n', cpt_code: '90834' });
});

test('durationMinutes reads what clinicians type for a length of time', () => {
  const cases = [
    ['50', 50], ['50 min', 50], ['50 minutes', 50], ['50m', 50], ['45 Min.', 45], ['1 hour', 60], ['1.5 hrs', 90],
    ['1h 15m', 75], ['1 h 15 min', 75], ['0 min', 0],
    // Not a plain length: sent as typed.
    ['', null], ['about 50', null], ['45-50', null], ['50 (including a 5-minute break)', null], ['1.25 min', null], ['15 50', null],
  ];
  for (const [typed, minutes] of cases) assert.equal(durationMinutes(typed), minutes, typed);
});

test('catalogIntervention finds the catalogue entry behind a typed name or abbreviation', () => {
  const cases = [
    ['CBT', 'Cognitive Behavioral Therapy (CBT)'], ['cbt', 'Cognitive Behavioral Therapy (CBT)'],
    ['Cognitive Behavioural Therapy', 'Cognitive Behavioral Therapy (CBT)'], ['cognitive-behavioral therapy', 'Cognitive Behavioral Therapy (CBT)'],
    ['ACT', 'Acceptance and Commitment Therapy (ACT)'], ['DBT', 'DBT skills training'], ['MI', 'Motivational interviewing'],
    ['  mindfulness ', 'Mindfulness'], ['EMDR', 'EMDR'],
    ['Box breathing', null], ['Cognitive', null], ['', null],
  ];
  for (const [typed, expected] of cases) assert.equal(catalogIntervention(typed), expected, typed);
});

test('repeatedDiagnosis finds an entry with the same code, or the same words without a code', () => {
  const list = ['F41.1 Generalized anxiety disorder', 'Grief'];
  const cases = [['f41.1', list[0]], ['F41.1 GAD', list[0]], ['F41.10', null], ['F41', null], ['grief ', 'Grief'], ['Z63.0', null]];
  for (const [typed, expected] of cases) assert.equal(repeatedDiagnosis(typed, list), expected, typed);
});

test('documentKey changes with what the document holds, not with the scratch notes', () => {
  const sections = { s: 'S', o: 'O', a: 'A', p: 'P' };
  const base = documentKey({ notes: 'first', duration: 50 }, sections);
  assert.equal(documentKey({ notes: 'second', duration: 50 }, sections), base);
  assert.notEqual(documentKey({ notes: 'first', duration: 45 }, sections), base);
  assert.notEqual(documentKey({ notes: 'first', duration: 50 }, { ...sections, p: 'P.' }), base);
});

test('recordCoverage names what the checks compared the note with', () => {
  assert.deepEqual(recordCoverage({ notes: 'n' }), ['the absence of a safety assessment']);
  assert.deepEqual(recordCoverage({
    notes: 'n', session_date: '2026-03-05', duration: 50, cpt_code: '90834', assessment_scores: { 'PHQ-9': '12', 'GAD-7': '9' },
    mental_status: { Mood: 'Anxious' }, interventions: ['Mindfulness'], safety_assessment: { denies_all_risk: true },
  }), ['the scores (PHQ-9, GAD-7)', 'the date, duration and CPT code', 'the safety assessment', 'the mental status', 'the interventions']);
});
