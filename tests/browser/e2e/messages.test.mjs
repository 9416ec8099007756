// Honest messages: the empty note pane follows the model's state; a download that
// fails offline keeps its own text and says what to do next; a Generate refused
// while a stopped note is still finishing says so. How to run: tests/browser/README.md.
// The download must fail: run where the model hub cannot be reached.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  BASE, MODEL_RELATIVE, openPage, screenshot, settings, stopMidStream, waitFor, waitForModelReady, writeNote,
  writeTinyModel,
} from './harness.mjs';

const config = settings();
let session;
let page;

const shot = (name) => screenshot(page, `messages-${name}`);

const statusText = () => page.locator('#status-text').textContent();
const emptyTitle = () => page.locator('#empty-title').textContent();

before(async () => {
  session = await openPage(config, { model: false });
  page = session.page;
});

after(async () => {
  await session?.close();
});

test('without a model, the empty note pane says to download it; a failed download says what to do next', { timeout: 150000 }, async () => {
  await waitFor(async () => (await statusText()) === 'Model not downloaded', { what: 'the missing model' });
  assert.equal(await emptyTitle(), 'First, download the AI model');
  assert.doesNotMatch(await page.locator('#empty-state').textContent(), /Ready when you are/);

  // Generate says in the page's own words what to do, without asking the service.
  let asked = false;
  page.on('request', (request) => { if (request.url() === `${BASE}/generate`) asked = true; });
  await page.fill('#notes', 'Client reported a calmer week.');
  await page.locator('#generate-button').click();
  await waitFor(() => page.locator('#note-message').isVisible(), { what: 'the message about the missing model' });
  assert.equal(await page.locator('#note-message-title').textContent(), 'First download the AI model: the note is written by it.');
  assert.match(await page.locator('#note-message-detail').textContent(), /^Press "Download model" at the top\./);
  assert.equal(asked, false, 'no request to write a note');
  await shot('generate-without-model');

  await page.locator('#download-button').click();
  await waitFor(async () => {
    if (/\d+ MB of \d+ MB/.test(await page.locator('#download-msg').textContent())) {
      await page.goto('about:blank');
      throw new Error('the model download really ran; run these tests where the model hub cannot be reached');
    }
    return page.locator('#status-error').isVisible();
  }, { timeout: 130000, what: 'the download error' });
  assert.match(await page.locator('#status-error').textContent(), /^Download failed: /, 'the failure keeps its own text');
  assert.match(await page.locator('#status-explain').textContent(), /could not reach the download server\. Check that it is connected to the internet, then press Retry download\./);
  assert.equal(await page.locator('#download-button').textContent(), 'Retry download');
  await shot('download-failed');
});

test('the empty note pane follows the model: on disk, then ready', { timeout: 120000 }, async () => {
  writeTinyModel(config.modelWriter, path.join(session.home, MODEL_RELATIVE));
  await waitFor(async () => (await statusText()) === 'Model on disk, not loaded', { what: 'the model on disk' });
  assert.equal(await emptyTitle(), 'Ready when you are');
  assert.match(await page.locator('#empty-lead').textContent(), /loads when you first press Generate/);
  await page.locator('#load-button').click();
  await waitForModelReady(page);
  assert.equal(await emptyTitle(), 'Ready when you are');
  assert.equal(await page.locator('#empty-lead').isVisible(), false);
});

test('a Generate refused while the stopped note finishes says so, not that the model is missing', { timeout: 240000 }, async () => {
  await page.fill('#notes', 'Client talked about the move.');
  await stopMidStream(page);
  assert.match(await page.locator('#elapsed').textContent(), /^Stopped/);

  // The service's refusal while the model still finishes the stopped note.
  await page.route(`${BASE}/generate`, (route) => route.fulfill({
    status: 503,
    contentType: 'application/json',
    body: JSON.stringify({ error: 'Another note is being written — please wait for it to finish.' }),
  }));
  await page.locator('#generate-button').click();
  // The stopped note was not edited: it is replaced without a question.
  await waitFor(async () => (await page.locator('#note-message-title').textContent()) !== 'Stopped — this note is incomplete.', { what: 'the refusal' });
  assert.equal(await page.locator('#note-message-title').textContent(), 'The previous note is still stopping — try again in a moment.');
  assert.equal(await page.locator('#confirm-dialog').isVisible(), false);
  assert.doesNotMatch(await page.locator('#note-message').textContent(), /download the AI model/);
  await shot('still-stopping');

  // Once the model is free, the next note is written.
  await page.unroute(`${BASE}/generate`);
  await waitFor(async () => {
    await writeNote(page);
    return /^Written in/.test(await page.locator('#elapsed').textContent());
  }, { timeout: 230000, interval: 1000, what: 'a note written after the stop' });
  assert.deepEqual(session.errors, []);
});
