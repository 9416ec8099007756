// The export's file name from Content-Disposition, and how refusals of
// /generate and failed downloads are put to the clinician.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { downloadFailureAdvice, filenameFromDisposition, generateRefusal } from '../../../static/js/replies.mjs';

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

const busy = '{"error":"Another note is being written \\u2014 please wait for it to finish."}\n';

test('generateRefusal', () => {
  const cases = [
    { name: 'no notes', status: 400, body: '{"error":"No session notes provided."}\n', tone: 'error', title: /scratch notes/, focusNotes: true },
    { name: 'loading', status: 503, body: '{"error":"Model is still loading \\u2014 please wait a moment."}\n', tone: 'warn', title: /still loading/, focusNotes: false },
    { name: 'not downloaded', status: 503, body: '{"error":"AI model not yet downloaded. Please complete setup first."}\n', tone: 'warn', title: /download the AI model/, detail: /"Download model" at the top/, focusNotes: false },
    { name: 'busy with a note this page stopped', status: 503, body: busy, afterStop: true, tone: 'warn',
      title: /^The previous note is still stopping — try again in a moment\.$/, focusNotes: false },
    { name: 'busy with another note', status: 503, body: busy, tone: 'warn',
      title: /^Another note is being written — please wait for it to finish\.$/, focusNotes: false },
    { name: 'unreadable body page', status: 400, body: '<html>400</html>', tone: 'error', title: /status 400/, focusNotes: false },
    { name: 'failure in the handler', status: 500, body: '<html>500</html>', tone: 'error', title: /status 500/, focusNotes: false },
  ];
  for (const { name, status, body, afterStop, tone, title, detail, focusNotes } of cases) {
    const refusal = generateRefusal(status, body, { afterStop });
    assert.equal(refusal.tone, tone, name);
    assert.match(refusal.title, title, name);
    if (detail) assert.match(refusal.detail, detail, name);
    assert.equal(refusal.focusNotes, focusNotes, name);
  }
});

test('downloadFailureAdvice says why and what to do next', () => {
  const cases = [
    { text: 'Download failed: Could not resolve host: models.example', advice: /connected to the internet, then press Retry download/ },
    { text: 'Download failed: Failed to connect to models.example port 443 after 3 ms: Connection refused', advice: /connected to the internet/ },
    { text: 'Download failed: no data received for 60 s', advice: /connected to the internet/ },
    { text: 'Download failed: the download ended after 10 of 20 bytes', advice: /connected to the internet/ },
    { text: 'Download failed: cannot write the temporary download file: No space left on device', advice: /free disk space/ },
    { text: 'Download failed: The requested URL returned error: 404', advice: /did not send the model/ },
    { text: 'Download failed: another download is already in progress.', advice: /already being downloaded/ },
    { text: 'Model load failed: bad tensor', advice: /Retry download .*Diagnostics/ },
  ];
  for (const { text, advice } of cases) assert.match(downloadFailureAdvice(text), advice, text);
});
