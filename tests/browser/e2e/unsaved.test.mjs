// Nothing the clinician typed is lost. Leaving asks whenever anything was typed and
// not exported or cleared, which is also what window.quillmereHasUnsavedWork()
// tells the desktop window before it closes. No field cuts or drops what was typed
// without saying so. In the desktop window, an export says where the file went and
// under which name. How to run: tests/browser/README.md.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  BASE, exportAnyway, openPage, questionOnClosing, readDocx, screenshot, settings, waitFor, waitForModelReady,
  writeNote,
} from './harness.mjs';

const config = settings();
let session;
let page;

const unsaved = () => page.evaluate(() => window.quillmereHasUnsavedWork());
const openGroups = (...ids) => page.evaluate((groups) => groups.forEach((id) => { document.getElementById(id).open = true; }), ids);
const footer = () => page.locator('#footer-status').textContent();

const shot = (name) => screenshot(page, `unsaved-${name}`);

// Whether leaving would ask: what the page's beforeunload handler does.
const leavingAsks = () => page.evaluate(() => {
  const leaving = new Event('beforeunload', { cancelable: true });
  window.dispatchEvent(leaving);
  return leaving.defaultPrevented;
});


before(async () => {
  session = await openPage(config);
  page = session.page;
  await waitForModelReady(page);
});

after(async () => {
  await session?.close();
});

test('anything typed asks before leaving; typed and erased, or cleared, asks nothing', { timeout: 60000 }, async () => {
  assert.equal(await unsaved(), false, 'a fresh page holds nothing');
  await openGroups('safety-group', 'interventions-group');
  const mindfulness = page.locator('#intervention-list .toggle', { hasText: 'Mindfulness' });
  const entries = [
    { what: 'initials', type: () => page.fill('#client-id', 'J.D.'), erase: () => page.fill('#client-id', '') },
    { what: 'scratch notes', type: () => page.fill('#notes', 'Slept badly.'), erase: () => page.fill('#notes', '') },
    { what: 'a diagnosis typed but not added', type: () => page.fill('#diagnosis-input', 'F41.1'), erase: () => page.fill('#diagnosis-input', '') },
    { what: 'a session type', type: () => page.selectOption('#session-type', 'Phone'), erase: () => page.selectOption('#session-type', '') },
    { what: 'another date', type: () => page.fill('#session-date', '2026-01-02'), erase: async () => page.fill('#session-date', await page.evaluate(() => document.getElementById('session-date').defaultValue)) },
    { what: 'an intervention', type: () => mindfulness.click(), erase: () => mindfulness.click() },
    { what: 'the denial of risk', type: () => page.getByLabel('Client denies all areas of risk').check(), erase: () => page.getByLabel('Client denies all areas of risk').uncheck() },
    {
      what: 'a rated risk area',
      type: async () => {
        await page.locator('#risk-add').click();
        await page.locator('.risk-area .segmented label', { hasText: 'High' }).click();
      },
      erase: () => page.locator('.risk-area .risk-head button').click(),
    },
  ];
  for (const { what, type, erase } of entries) {
    await type();
    assert.equal(await unsaved(), true, `${what} is work to keep`);
    assert.equal(await leavingAsks(), true, `${what}: leaving asks`);
    await erase();
    assert.equal(await unsaved(), false, `${what}, erased again, is not`);
    assert.equal(await leavingAsks(), false, `${what}, erased again: leaving asks nothing`);
  }

  // The case that used to leave without a word: initials typed, no note yet.
  await page.fill('#client-id', 'J.D.');
  assert.equal(await questionOnClosing(page), 'beforeunload');
  assert.equal(await page.locator('#client-id').inputValue(), 'J.D.', 'staying keeps what was typed');

  await page.locator('#clear-button').click();
  await page.locator('#confirm-ok').click();
  assert.equal(await unsaved(), false, 'a cleared session holds nothing');
  assert.equal(await leavingAsks(), false);
});

test('no field cuts what was typed: long values reach the note and the document whole', { timeout: 300000 }, async () => {
  const typed = {
    clientId: `Client ${'X'.repeat(120)} end`,
    duration: '50 (including a 5-minute break)',
    cpt: '90834-95 telehealth modifier',
    instrument: 'C-SSRS screen',
    result: 'positive (passive SI)',
  };
  await openGroups('scores-group', 'safety-group');
  await page.locator('#score-add').click();
  await page.locator('#risk-add').click();
  assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('[maxlength]')].map((node) => node.id || node.outerHTML)), []);

  await page.fill('#client-id', typed.clientId);
  await page.fill('#duration', typed.duration);
  await page.fill('#cpt-code', typed.cpt);
  await page.fill('#notes', 'Client described a difficult week at work.');
  await page.locator('.score-custom-name').fill(typed.instrument);
  await page.locator('.score-custom-result').fill(typed.result);
  assert.equal(await page.locator('.score-custom-result').inputValue(), typed.result);
  assert.equal(await page.locator('#client-id').inputValue(), typed.clientId);
  assert.match(await page.locator('#scores-meta').textContent(), /C-SSRS screen positive \(passive SI\)/);

  // What the record leaves out is said where it is typed.
  await page.fill('#duration', '0');
  assert.match(await page.locator('#duration-hint').textContent(), /0 minutes is left out/);
  // A duration that is not a number of minutes is sent as typed, and the form
  // says at once how it will read.
  await page.fill('#duration', typed.duration);
  assert.match(await page.locator('#duration-hint').textContent(), /^Duration is in minutes\. This reads as “50 \(including a 5-minute break\) minutes”/);
  await page.locator('.score-custom-name').fill('');
  assert.match(await page.locator('.score-custom .band').textContent(), /name the instrument, or this result is left out/);
  await page.locator('.score-custom-name').fill(typed.instrument);
  await page.getByLabel('PHQ-9', { exact: true }).fill('12');
  await page.locator('.score-custom-name').fill('PHQ-9');
  assert.match(await page.locator('.score-custom .band').textContent(), /entered twice: only the last result is kept/);
  await page.locator('.score-custom-name').fill(typed.instrument);
  await page.getByLabel('PHQ-9', { exact: true }).fill('');

  const sent = page.waitForRequest((request) => request.url() === `${BASE}/generate`);
  await writeNote(page);
  const record = (await sent).postDataJSON();
  assert.equal(record.client_id, typed.clientId);
  assert.equal(record.duration, typed.duration);
  assert.equal(record.cpt_code, typed.cpt);
  assert.deepEqual(record.assessment_scores, { [typed.instrument]: typed.result });

  const download = await exportAnyway(page);
  const saved = path.join(session.home, download.suggestedFilename());
  await download.saveAs(saved);
  const exported = readDocx(config.python, saved);
  for (const cell of [typed.clientId, `${typed.duration} minutes`, typed.cpt, typed.instrument, typed.result]) {
    assert.ok(exported.cells.includes(cell), `the document holds "${cell}" whole`);
  }
});

test('an exported note holds nothing unsaved until it is edited, and the export message goes with the edit', { timeout: 60000 }, async () => {
  await waitFor(async () => /^Exported SOAP_Note_.*\.docx to the browser's downloads\.$/.test(await footer()), { what: 'the export message' });
  assert.equal(await page.locator('#footer-status').getAttribute('data-tone'), 'ok');
  assert.match(await page.locator('#notice-list').textContent(), /Exported with open items: .*"\[Clinician to complete\]"/);
  assert.equal(await unsaved(), false);
  assert.equal(await leavingAsks(), false);
  await shot('exported');

  await page.locator('#section-p').fill('Meet again next week.');
  assert.equal(await unsaved(), true, 'an edit after the export is work to keep');
  assert.equal(await page.locator('#footer-status').getAttribute('data-tone'), null);
  assert.match(await footer(), /^Changed since the last export/);
  await waitFor(async () => !/Exported with open items/.test(await page.locator('#notice-list').textContent()), { what: 'the placeholder notice of the export to go' });
  assert.equal(await leavingAsks(), true);
  await shot('edited-after-export');
});

test('in the desktop window, an export says where the file was saved and the name it got', { timeout: 300000 }, async () => {
  // The window adds this flag before the page's scripts and reports each saved file.
  const windowPage = await session.context.newPage();
  await windowPage.addInitScript(() => { window.quillmereWindowReportsDownloads = true; });
  await windowPage.goto(`${BASE}/`);
  page = windowPage;
  await waitForModelReady(page);
  await page.fill('#session-date', '2026-03-05');
  await page.fill('#notes', 'Client practised box breathing.');
  await writeNote(page);

  await exportAnyway(page);
  await waitFor(async () => (await footer()) === 'Saving the document…', { what: 'the wait for the window' });
  assert.equal(await unsaved(), true, 'not saved until the window says so');
  const savedAt = '/home/clinician/Downloads/SOAP_Note_2026-03-05 (2).docx';
  await page.evaluate((where) => window.quillmereDownloadSaved(where), savedAt);
  await waitFor(async () => (await footer()) === `Saved ${savedAt}`, { what: 'the saved path' });
  const spoken = 'Saved as SOAP_Note_2026-03-05 (2).docx, since SOAP_Note_2026-03-05.docx was already taken, in /home/clinician/Downloads.';
  await waitFor(async () => (await page.locator('#announcer').textContent()).startsWith(spoken), { what: 'the name and folder said to a screen reader' });
  assert.equal(await unsaved(), false);
  await shot('window-saved');

  // A file the window could not save is no export.
  await page.locator('#section-s').fill('Client practised box breathing twice a day.');
  await exportAnyway(page);
  await waitFor(async () => (await footer()) === 'Saving the document…', { what: 'the wait for the window' });
  await page.evaluate(() => window.quillmereDownloadFailed('Permission denied'));
  await waitFor(async () => /^Export failed: the document could not be saved \(Permission denied\)\. The note is still here; try again\.$/.test(await footer()), { what: 'the failure' });
  assert.equal(await unsaved(), true);
  assert.deepEqual(session.errors, []);
});
