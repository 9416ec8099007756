// The page end to end against the real program: the model status bar from a
// first run through a failed download, a model that fails to load and the tiny
// model that loads; a whole session (form, streamed note, edited section, DOCX
// export read back with python-docx); stopping mid-stream; the refusal of empty
// notes; diagnostics; the layout at 1100×700; clearing the session; and nothing
// of the session left in browser storage or in the browser profile.
//
// The tests run in order and share one program, one browser and one page, as a
// clinician's day would. Screenshots of every state go to the screenshot folder.
// How to run: tests/browser/README.md.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  BASE, MODEL_RELATIVE, filesContaining, launchBrowser, questionOnClosing, readDocx, settings, startProgram,
  stopMidStream, tempDir, waitFor, writeBrokenModel, writeTinyModel,
} from './harness.mjs';

const config = settings();
const CLIENT_ID = 'QX-E2E-7';
const NOTES_MARKER = 'Zephyrine lighthouse worries';
const SESSION_DATE = '2026-03-05';
const EDITED_SUBJECTIVE = 'Edited in the browser: the client reported calmer mornings.';

let home;
let profile;
let program;
let context;
let page;
let cdp;
const seen = { requests: [], consoleErrors: [], pageErrors: [], generateBodies: [] };
let shotNumber = 0;

async function shot(name) {
  shotNumber += 1;
  const viewport = page.viewportSize();
  const file = path.join(config.screenshots, `${String(shotNumber).padStart(2, '0')}-${name}-${viewport.width}x${viewport.height}.png`);
  await page.screenshot({ path: file });
}

const statusText = () => page.locator('#status-text').textContent();

async function waitForStatus(label, timeout = 60000) {
  await waitFor(async () => (await statusText()) === label, { timeout, what: `the status bar to read "${label}"` });
}

// Runs `body` while what the browser receives is slowed to `bytesPerSecond`, so
// that a streamed note arrives in many pieces however fast the tiny model writes.
async function withThrottle(bytesPerSecond, body) {
  const conditions = (download) => ({ offline: false, latency: 0, downloadThroughput: download, uploadThroughput: -1 });
  await cdp.send('Network.emulateNetworkConditions', conditions(bytesPerSecond));
  try {
    await body();
  } finally {
    await cdp.send('Network.emulateNetworkConditions', conditions(-1));
  }
}

// Records every text length the streaming view shows while a note is written.
async function recordStreamLengths() {
  await page.evaluate(() => {
    window.__streamLengths = [];
    const target = document.getElementById('stream-text');
    window.__streamObserver?.disconnect();
    window.__streamObserver = new MutationObserver(() => window.__streamLengths.push(target.textContent.length));
    window.__streamObserver.observe(target, { childList: true, characterData: true, subtree: true });
  });
}

before(async () => {
  fs.mkdirSync(config.screenshots, { recursive: true });
  home = tempDir('quillmere-e2e-home-');
  profile = tempDir('quillmere-e2e-profile-');
  program = await startProgram(config.binary, home);
  context = await launchBrowser(config, profile);
  page = context.pages()[0] || await context.newPage();
  page.on('request', (request) => {
    seen.requests.push(request.url());
    if (request.url() === `${BASE}/generate`) seen.generateBodies.push(request.postDataJSON());
  });
  page.on('console', (message) => {
    // A refused request (400, 503) is reported by the browser itself; it is part of the test.
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text())) seen.consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => seen.pageErrors.push(error.message));
  cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await page.goto(`${BASE}/`);
});

after(async () => {
  await context?.close();
  await program?.stop();
  if (!config.keepTemp) {
    for (const dir of [home, profile]) if (dir) fs.rmSync(dir, { recursive: true, force: true });
  } else {
    console.log(`kept: HOME ${home}, browser profile ${profile}`);
  }
});

test('first run: the status bar offers the download and shows its failure', { timeout: 150000 }, async () => {
  await waitForStatus('Model not downloaded');
  assert.match(await page.locator('#status-explain').textContent(), /downloads once, then stays on this computer/);
  const download = page.locator('#download-button');
  assert.equal(await download.isVisible(), true);
  await shot('needs-download');

  await download.click();
  // The refused connection may fail faster than a screenshot can be taken.
  if ((await statusText()) === 'Downloading the model…') await shot('download-connecting');
  // The model hub must be unreachable where these tests run. A download that
  // really runs shows megabytes: leaving the page then stops it at its next
  // piece, and the test fails.
  await waitFor(async () => {
    const progress = await page.locator('#download-msg').textContent();
    if (/\d+ MB of \d+ MB/.test(progress)) {
      await page.goto('about:blank');
      throw new Error(`the model download really ran (${progress}); run these tests where the model hub cannot be reached`);
    }
    return page.locator('#status-error').isVisible();
  }, { timeout: 130000, what: 'the download error' });
  assert.match(await page.locator('#status-error').textContent(), /Download failed/);
  assert.equal(await statusText(), 'Model not downloaded');
  assert.equal(await page.locator('#download-button').textContent(), 'Retry download');
  await shot('download-failed');
});

test('a model file that does not load: error text, Retry and diagnostics', { timeout: 120000 }, async () => {
  writeBrokenModel(path.join(home, MODEL_RELATIVE));
  await waitForStatus('Model on disk, not loaded');
  await shot('model-on-disk');
  await page.locator('#load-button').click();
  await waitForStatus('Model failed to load');
  assert.equal(await page.locator('#retry-button').isVisible(), true);
  assert.match(await page.locator('#status-error').textContent(), /\S/);
  await shot('load-error');

  await page.locator('#diagnostics-button').click();
  const dialog = page.locator('#diagnostics-dialog');
  await waitFor(async () => (await dialog.locator('dd').count()) > 0, { what: 'the diagnostics report' });
  const report = await dialog.locator('#diagnostics-list').textContent();
  assert.ok(report.includes(path.join(home, MODEL_RELATIVE)), 'the model path under the test HOME is shown');
  assert.match(report, /Last load error/);
  assert.equal(await dialog.locator('dd.problem').first().isVisible(), true, 'the load error is marked as a problem');
  assert.match(await dialog.locator('#diagnostics-log').textContent(), /\S/);
  await shot('diagnostics-load-error');
  await page.keyboard.press('Escape');
  assert.equal(await dialog.isVisible(), false);
});

test('the tiny model loads after Retry: ready', { timeout: 120000 }, async () => {
  writeTinyModel(config.modelWriter, path.join(home, MODEL_RELATIVE));
  await page.locator('#retry-button').click();
  await waitForStatus('Model ready', 90000);
  assert.equal(await page.locator('#status-detail').isVisible(), false);
  await shot('ready');
});

test('empty scratch notes: the refusal is shown and the notes are marked', { timeout: 30000 }, async () => {
  await page.locator('#generate-button').click();
  const message = page.locator('#note-message');
  await waitFor(() => message.isVisible(), { what: 'the refusal message' });
  assert.equal(await page.locator('#note-message-title').textContent(), 'Add your scratch notes first.');
  assert.equal(await page.locator('#notes').getAttribute('aria-invalid'), 'true');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'notes');
  assert.equal(await page.locator('#generate-button').isDisabled(), false);
  await shot('no-notes');
});

test('a whole session: form, streamed note, edited section, DOCX export', { timeout: 240000 }, async () => {
  await page.fill('#client-id', CLIENT_ID);
  await page.fill('#session-date', SESSION_DATE);
  await page.selectOption('#session-type', 'Telehealth (video)');
  await page.fill('#duration', '50');
  await page.fill('#cpt-code', '90834');
  await page.fill('#diagnosis-input', 'F41.1 Generalized anxiety disorder');
  await page.press('#diagnosis-input', 'Enter');
  await page.fill('#notes', `Client discussed ${NOTES_MARKER}; sleep 5h; practised box breathing in session.`);
  await page.locator('#mse-group > summary').click();
  await page.getByLabel('Mood', { exact: true }).selectOption('Anxious');
  await page.getByLabel('Orientation', { exact: true }).selectOption('X3: Oriented to person, place, and time');
  await page.locator('#scores-group > summary').click();
  await page.getByLabel('PHQ-9', { exact: true }).fill('12');
  assert.equal(await page.locator('#score-list .band').first().textContent(), 'moderate');
  await page.locator('#interventions-group > summary').click();
  await page.getByRole('button', { name: 'Mindfulness', exact: true }).click();
  await page.locator('#safety-group > summary').click();
  await page.getByLabel('Client denies all areas of risk').check();
  assert.equal(await page.locator('#cpt-hint').isVisible(), false, 'CPT 90834 fits 50 minutes');
  await shot('form-filled');

  // The random test model sometimes ends its turn within a few dozen tokens; such
  // a note reaches the browser in one piece and proves nothing about streaming,
  // so it is written again (the page first asks before replacing it).
  let streamed = '';
  let distinct = new Set();
  for (let attempt = 1; attempt <= 5 && distinct.size < 2; attempt++) {
    await recordStreamLengths();
    await page.locator('#notes').focus();
    await withThrottle(3000, async () => {
      await page.keyboard.press('Control+Enter');
      await waitFor(async () => {
        if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
        return page.locator('#generate-button').isDisabled();
      }, { what: 'Generate to be disabled' });
      assert.equal(await page.locator('#stop-button').isVisible(), true);
      await waitFor(async () => (await page.locator('#stream-text').textContent()).length > 0, { timeout: 60000, what: 'the first text' });
      await shot('streaming');
      await waitFor(() => page.locator('#sections').isVisible(), { timeout: 200000, what: 'the finished note' });
    });
    streamed = await page.locator('#stream-text').textContent();
    const lengths = await page.evaluate(() => window.__streamLengths);
    distinct = new Set(lengths.filter((length) => length > 0 && length < streamed.length));
  }

  const body = seen.generateBodies.at(-1);
  assert.deepEqual(body, {
    client_id: CLIENT_ID,
    session_date: SESSION_DATE,
    session_type: 'Telehealth (video)',
    duration: 50,
    cpt_code: '90834',
    diagnosis_codes: ['F41.1 Generalized anxiety disorder'],
    notes: `Client discussed ${NOTES_MARKER}; sleep 5h; practised box breathing in session.`,
    mental_status: { Mood: 'Anxious', Orientation: 'X3: Oriented to person, place, and time' },
    assessment_scores: { 'PHQ-9': '12' },
    interventions: ['Mindfulness'],
    safety_assessment: { denies_all_risk: true },
  });

  assert.ok(distinct.size >= 2, `the note appeared piece by piece (${distinct.size} intermediate lengths seen, ${streamed.length} characters in all)`);
  assert.match(await page.locator('#elapsed').textContent(), /^Written in \d+:\d\d$/);
  assert.equal(await page.locator('#generate-button').isDisabled(), false);
  assert.equal(await page.locator('#stop-button').isVisible(), false);

  // The note is split at its headers, or kept whole in SUBJECTIVE with a warning.
  const sections = await page.evaluate(() => ['s', 'o', 'a', 'p'].map((key) => document.getElementById(`section-${key}`).value));
  const notices = await page.locator('#notice-list').textContent();
  if (/without its section headings/.test(notices)) {
    assert.equal(sections[0], streamed.replace(/\r\n?/g, '\n').trim());
    assert.deepEqual(sections.slice(1), ['', '', '']);
  } else {
    assert.ok(sections.join('').length > 0);
  }
  await shot('sections');

  await page.locator('#section-s').fill(EDITED_SUBJECTIVE);
  await page.locator('#section-o').fill('Observed: [Clinician to complete]');
  assert.equal(await page.locator('#section-o-count').textContent(), '1 to complete');
  assert.equal(await page.locator('.section-card[data-section="o"] .hl-backdrop mark').textContent(), '[Clinician to complete]');
  await shot('edited');

  // The placeholder is still open, so the export asks first.
  await page.locator('#export-button').click();
  await waitFor(() => page.locator('#confirm-dialog').isVisible(), { what: 'the export confirmation' });
  assert.match((await page.locator('#confirm-list').textContent()), /OBJECTIVE still holds a "\[Clinician to complete\]" placeholder/);
  await shot('export-confirmation');
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#confirm-ok').click()]);
  assert.equal(download.suggestedFilename(), `SOAP_Note_${SESSION_DATE}.docx`);
  const saved = path.join(home, download.suggestedFilename());
  await download.saveAs(saved);
  const exported = readDocx(config.python, saved);
  assert.ok(exported.paragraphs.includes(EDITED_SUBJECTIVE), 'the edited SUBJECTIVE text is in the document');
  assert.ok(exported.paragraphs.includes('Observed: [Clinician to complete]'));
  for (const cell of [CLIENT_ID, SESSION_DATE, 'Telehealth (video)', '50 minutes', '90834', 'PHQ-9', '12', 'Mood', 'Anxious']) {
    assert.ok(exported.cells.includes(cell), `the document's tables hold "${cell}"`);
  }
  assert.equal(await page.locator('#footer-status').textContent(), `Exported SOAP_Note_${SESSION_DATE}.docx to the browser's downloads.`);
  assert.match(await page.locator('#notice-list').textContent(), /Exported with open items: .*OBJECTIVE still holds a "\[Clinician to complete\]" placeholder/);
  await shot('exported');
});

test('Stop ends a note mid-stream, and the next note is written in full', { timeout: 240000 }, async () => {
  await stopMidStream(page);
  assert.match(await page.locator('#elapsed').textContent(), /^Stopped at \d+:\d\d$/);
  assert.equal(await page.locator('#note-message-title').textContent(), 'Stopped — this note is incomplete.');
  await shot('stopped');

  // Nobody edited the stopped note, so a new note replaces it without a question.
  await page.locator('#generate-button').click();
  await waitFor(() => page.locator('#generate-button').isDisabled(), { what: 'the next note to start' });
  assert.equal(await page.locator('#confirm-dialog').isVisible(), false);
  await waitFor(async () => /^Written in/.test(await page.locator('#elapsed').textContent()), { timeout: 200000, what: 'the next note' });
  assert.equal(await page.locator('#note-message').isVisible(), false);

  // Leaving with the unexported note asks first; staying keeps it.
  assert.equal(await questionOnClosing(page), 'beforeunload');
});

test('the layout holds at 1100×700', { timeout: 30000 }, async () => {
  await page.setViewportSize({ width: 1100, height: 700 });
  const layout = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    scrollHeight: document.documentElement.scrollHeight,
    exportBottom: document.getElementById('export-button').getBoundingClientRect().bottom,
    generateRight: document.getElementById('generate-button').getBoundingClientRect().right,
  }));
  assert.ok(layout.scrollWidth <= 1100, `no sideways scrolling (${layout.scrollWidth})`);
  assert.ok(layout.scrollHeight <= 700, `the page itself does not scroll (${layout.scrollHeight})`);
  assert.ok(layout.exportBottom <= 700 && layout.generateRight <= 1100, 'the main actions stay in view');
  await shot('compact-sections');
  await page.locator('.form-pane').evaluate((pane) => { pane.scrollTop = pane.scrollHeight; });
  await shot('compact-form-end');
  await page.setViewportSize({ width: 1440, height: 920 });
});

test('Clear session empties everything; nothing is kept in browser storage', { timeout: 60000 }, async () => {
  await page.locator('#clear-button').click();
  await waitFor(() => page.locator('#confirm-dialog').isVisible(), { what: 'the clear question' });
  await shot('clear-question');
  await page.locator('#confirm-ok').click();
  assert.equal(await page.locator('#client-id').inputValue(), '');
  assert.equal(await page.locator('#notes').inputValue(), '');
  assert.equal(await page.locator('#diagnosis-list li').count(), 0);
  assert.equal(await page.locator('#sections').isVisible(), false);
  assert.equal(await page.locator('#empty-state').isVisible(), true);
  assert.equal(await page.locator('#export-button').isDisabled(), true);
  assert.equal(await page.locator('#session-date').inputValue() !== '', true, 'the date is back to today');
  await shot('cleared');

  const storage = await page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    cookie: document.cookie,
    databases: (await indexedDB.databases()).length,
    caches: (await caches.keys()).length,
  }));
  assert.deepEqual(storage, { local: 0, session: 0, cookie: '', databases: 0, caches: 0 });
  assert.deepEqual(await context.cookies(), []);

  // With nothing left to export, leaving asks nothing.
  await page.reload();
  await waitForStatus('Model ready');
});

test('the page stayed on its own origin and raised no errors', () => {
  const foreign = seen.requests.filter((url) => !url.startsWith(`${BASE}/`) && !url.startsWith('blob:'));
  assert.deepEqual(foreign, []);
  assert.deepEqual(seen.pageErrors, []);
  assert.deepEqual(seen.consoleErrors, [], 'no script errors and no refusals by the content security policy');
});

test('neither the browser profile nor the application log holds anything of the session', { timeout: 30000 }, async () => {
  await context.close();
  context = null;
  const log = fs.readFileSync(path.join(home, '.quillmere_app', 'app.log'), 'utf8');
  for (const marker of [CLIENT_ID, NOTES_MARKER, EDITED_SUBJECTIVE]) {
    assert.deepEqual(filesContaining(profile, marker), [], `"${marker}" was written to the browser profile`);
    assert.equal(log.includes(marker), false, `"${marker}" was written to the application log`);
  }
});
