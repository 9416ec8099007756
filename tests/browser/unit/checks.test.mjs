// The advisory checks: billing code against duration, the risk summary against
// the safety assessment, placeholders at export.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { runChecks, cptDurationCheck, riskSummaryOf } from '../../../static/js/checks.mjs';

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

const note = (summary) => ({ s: 'S', o: 'O', a: `A\n${summary}`, p: 'P' });
const noRisk = 'Risk Summary: No risk identified — No safety planning indicated.';

test('runChecks', () => {
  const cases = [
    { name: 'before a note: only the billing check', record: { cpt_code: '90837', duration: 45 }, sections: null, expected: ['cpt-duration'] },
    { name: 'consistent note', record: { safety_assessment: { denies_all_risk: true } }, sections: note(noRisk), expected: [] },
    { name: 'note without a risk summary', record: { safety_assessment: { denies_all_risk: true } }, sections: note('Stable.'), expected: ['risk-summary-missing'] },
    { name: 'no risk while an area is rated High',
      record: { safety_assessment: { denies_all_risk: true, areas: [{ area: 'Suicidal ideation', level: 'High' }] } },
      sections: note(noRisk), expected: ['risk-summary-conflict'] },
    { name: 'no risk while an area is rated moderate (any case)',
      record: { safety_assessment: { areas: [{ area: 'Self-neglect', level: 'moderate' }] } },
      sections: note(noRisk), expected: ['risk-summary-conflict'] },
    { name: 'no risk with only a Low area is consistent',
      record: { safety_assessment: { areas: [{ area: 'Self-neglect', level: 'Low' }] } },
      sections: note(noRisk), expected: [] },
    { name: 'no risk with an empty safety assessment', record: {}, sections: note(noRisk), expected: ['risk-summary-unsupported'] },
    { name: 'moderate risk stated with an empty safety assessment is not flagged', record: {}, sections: note('Risk Summary: Moderate risk — x.'), expected: [] },
    { name: 'placeholders and a blank section at export',
      record: { safety_assessment: { denies_all_risk: true } },
      sections: { s: '[Clinician to complete] and [clinician to complete]', o: ' ', a: `A\n${noRisk}`, p: 'P' }, stage: 'export', expected: ['placeholders'],
      message: 'The exported document still holds 3 "[Clinician to complete]" placeholders. Complete them before signing.' },
    { name: 'placeholders are not reported before export',
      record: { safety_assessment: { denies_all_risk: true } },
      sections: { s: '[Clinician to complete]', o: 'O', a: `A\n${noRisk}`, p: 'P' }, stage: 'note', expected: [] },
    { name: 'everything at once', record: { cpt_code: '90832', duration: '60', safety_assessment: { areas: [{ level: 'High' }] } },
      sections: { s: '', o: 'O', a: noRisk, p: 'P' }, stage: 'export', expected: ['cpt-duration', 'risk-summary-conflict', 'placeholders'] },
  ];
  for (const { name, record, sections, stage, expected, message } of cases) {
    const results = runChecks({ record, sections, stage });
    assert.deepEqual(results.map((result) => result.id), expected, name);
    assert.ok(results.every((result) => result.message.length > 0), name);
    if (message) assert.equal(results.at(-1).message, message, name);
  }
});
