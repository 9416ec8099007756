// The diagnostics report as the panel shows and copies it: known keys in a fixed
// order with readable values, the runtime's key whatever its name, the log last.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { reportRows, reportText } from '../../../static/js/diagnostics.mjs';

test('reportRows', () => {
  const cases = [
    { name: 'model present, packaged, with an error and a runtime key of any name',
      report: { base_path: '/app/res', error: 'Model load failed: bad magic', frozen: true, log: 'x', log_path: '/h/.quillmere_app/app.log',
        model_exists: true, model_path: '/h/m.gguf', model_size_mb: 4718.6, toolchain_version: 'GCC 12.2.0\nllama.cpp b5000' },
      expected: [
        ['Log file', '/h/.quillmere_app/app.log'], ['Model file', '/h/m.gguf'], ['Model present', 'yes'], ['Model size', '4718.6 MB'],
        ['Run mode', 'packaged application'], ['Resources', '/app/res'], ['Last load error', 'Model load failed: bad magic'],
        ['Runtime', 'GCC 12.2.0\nllama.cpp b5000'],
      ] },
    { name: 'no model, development, no error',
      report: { base_path: '/b', error: null, frozen: false, log: '', log_path: '/l', model_exists: false, model_path: '/m', model_size_mb: 0, runtime: 'r' },
      expected: [
        ['Log file', '/l'], ['Model file', '/m'], ['Model present', 'no'], ['Model size', '—'],
        ['Run mode', 'development'], ['Resources', '/b'], ['Last load error', 'none'], ['Runtime', 'r'],
      ] },
    { name: 'the service\'s own runtime key, the compiler and standard', report: { cxx: 'GCC 12.2.0, C++20' }, expected: [['Runtime', 'GCC 12.2.0, C++20']] },
    { name: 'an unexpected key is shown under its own name', report: { extra_thing: 3 }, expected: [['Extra thing', '3']] },
  ];
  for (const { name, report, expected } of cases) {
    assert.deepEqual(reportRows(report).map((row) => [row.label, row.value]), expected, name);
  }
});

test('reportText ends with the log', () => {
  const text = reportText({ log_path: '/l', error: null, log: '[2026-01-01T10:00:00] Model ready.\n' });
  assert.equal(text, 'Quillmere diagnostics\nLog file: /l\nLast load error: none\n\nRecent log:\n[2026-01-01T10:00:00] Model ready.\n');
});
