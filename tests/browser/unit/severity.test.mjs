// Severity bands next to assessment scores, at the edges of every band.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { severityBand } from '../../../static/js/severity.mjs';

test('severityBand', () => {
  const cases = [
    { instrument: 'PHQ-9', score: '0', expected: { label: 'minimal', level: 'low' } },
    { instrument: 'PHQ-9', score: '4', expected: { label: 'minimal', level: 'low' } },
    { instrument: 'PHQ-9', score: '5', expected: { label: 'mild', level: 'mild' } },
    { instrument: 'PHQ-9', score: '14', expected: { label: 'moderate', level: 'moderate' } },
    { instrument: 'PHQ-9', score: '15', expected: { label: 'moderately severe', level: 'high' } },
    { instrument: 'PHQ-9', score: '20', expected: { label: 'severe', level: 'high' } },
    { instrument: 'PHQ-9', score: '27', expected: { label: 'severe', level: 'high' } },
    { instrument: 'PHQ-9', score: '28', expected: { label: 'enter 0–27', level: 'invalid' } },
    { instrument: 'phq-9', score: ' 12 ', expected: { label: 'moderate', level: 'moderate' } },
    { instrument: 'GAD-7', score: '9', expected: { label: 'mild', level: 'mild' } },
    { instrument: 'GAD-7', score: '10', expected: { label: 'moderate', level: 'moderate' } },
    { instrument: 'GAD-7', score: '15', expected: { label: 'severe', level: 'high' } },
    { instrument: 'GAD-7', score: '22', expected: { label: 'enter 0–21', level: 'invalid' } },
    { instrument: 'PCL-5', score: '32', expected: { label: 'below cut-off', level: 'low' } },
    { instrument: 'PCL-5', score: '33', expected: { label: 'probable PTSD (33+)', level: 'high' } },
    { instrument: 'AUDIT', score: '8', expected: { label: 'hazardous use', level: 'mild' } },
    { instrument: 'AUDIT', score: '20', expected: { label: 'possible dependence', level: 'high' } },
    { instrument: 'DAST-10', score: '0', expected: { label: 'no problems reported', level: 'low' } },
    { instrument: 'BDI-II', score: '29', expected: { label: 'severe', level: 'high' } },
    { instrument: 'EPDS', score: '13', expected: { label: 'probable depression', level: 'high' } },
    { instrument: 'PHQ-9', score: '12.5', expected: { label: 'enter 0–27', level: 'invalid' } },
    { instrument: 'PHQ-9', score: '-1', expected: { label: 'enter 0–27', level: 'invalid' } },
    { instrument: 'PHQ-9', score: '', expected: null },
    { instrument: 'C-SSRS', score: '3', expected: null },
  ];
  for (const { instrument, score, expected } of cases) {
    assert.deepEqual(severityBand(instrument, score), expected, `${instrument} ${JSON.stringify(score)}`);
  }
});
