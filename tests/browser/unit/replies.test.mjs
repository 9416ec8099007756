// The export's file name from Content-Disposition, and how refusals of
// /generate are put to the clinician.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { filenameFromDisposition, generateRefusal } from '../../../static/js/replies.mjs';

test('filenameFromDisposition', () => {
  const cases = [
    { header: 'attachment; filename="SOAP_Note_2026-03-05.docx"', expected: 'SOAP_Note_2026-03-05.docx' },
    { header: 'attachment; filename=SOAP_Note_2026-03-05.docx', expected: 'SOAP_Note_2026-03-05.docx' },
    { header: 'attachment; filename="SOAP_Note_x.docx"; filename*=UTF-8\'\'SOAP_Note_5%20mars.docx', expected: 'SOAP_Note_5 mars.docx' },
    { header: 'attachment; filename="a \\"quoted\\" name.docx"', expected: 'a "quoted" name.docx' },
    { header: 'attachment; filename="../../etc/SOAP_Note.docx"', expected: 'SOAP_Note.docx' },
    { header: 'attachment; filename*=UTF-8\'\'%E0%A4%A', expected: 'fallback.docx' },
    { header: 'attachment', expected: 'fallback.docx' },
    { header: null, expected: 'fallback.docx' },
  ];
  for (const { header, expected } of cases) assert.equal(filenameFromDisposition(header, 'fallback.docx'), expected, String(header));
});

test('generateRefusal', () => {
  const cases = [
    { name: 'no notes', status: 400, body: '{"error":"No session notes provided."}\n', tone: 'error', title: /scratch notes/, focusNotes: true },
    { name: 'loading', status: 503, body: '{"error":"Model is still loading \\u2014 please wait a moment."}\n', tone: 'warn', title: /still loading/, focusNotes: false },
    { name: 'not downloaded', status: 503, body: '{"error":"AI model not yet downloaded. Please complete setup first."}\n', tone: 'warn', title: /not ready/, detail: /not yet downloaded/, focusNotes: false },
    { name: 'unreadable body page', status: 400, body: '<html>400</html>', tone: 'error', title: /status 400/, focusNotes: false },
    { name: 'failure in the handler', status: 500, body: '<html>500</html>', tone: 'error', title: /status 500/, focusNotes: false },
  ];
  for (const { name, status, body, tone, title, detail, focusNotes } of cases) {
    const refusal = generateRefusal(status, body);
    assert.equal(refusal.tone, tone, name);
    assert.match(refusal.title, title, name);
    if (detail) assert.match(refusal.detail, detail, name);
    assert.equal(refusal.focusNotes, focusNotes, name);
  }
});
