// The note reaches the page while the model writes it, in Chromium with its own
// default request headers (no throttling, nothing changed): the note pane is sampled
// at every animation frame from the click on Generate until the note is finished,
// and its text must grow in several steps before the stream's done event. A
// screenshot is taken mid-stream. Then Stop followed at once by Generate: the model
// is free again and the next note streams.
//
// The figures (time from Generate to the first visible text, number of visible
// updates of the note pane) are printed as test diagnostics.
// How to run: tests/browser/README.md.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {
  BASE, openPage, screenshot, settings, stopMidStream, waitFor, waitForModelReady,
} from './harness.mjs';

const config = settings();
let session;
let page;
const generateRequests = [];

const NOTE_PANE_SCRIPT = fs.readFileSync(new URL('./note_pane.js', import.meta.url), 'utf8');

// Watches the note pane from the next click on Generate on (note_pane.js).
async function watchNotePane() {
  await page.evaluate(`(() => {\n${NOTE_PANE_SCRIPT}\n})()`);
  await page.evaluate(() => { window.__notePane = window.watchNotePane(); });
}

async function notePaneSummary() {
  return page.evaluate(() => ({ frames: window.__notePane.frames, summary: window.summariseNotePane(window.__notePane.frames) }));
}

async function clickGenerateReplacing() {
  await page.locator('#generate-button').click();
  // A note left unexported is replaced without fuss.
  await page.waitForTimeout(100);
  if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
}

before(async () => {
  session = await openPage(config, { viewport: { width: 1440, height: 920 } });
  page = session.page;
  page.on('request', (request) => {
    if (request.url() === `${BASE}/generate`) generateRequests.push(request);
  });
  await waitForModelReady(page);
  await page.fill('#notes', 'Client reports work stress; practised box breathing; sleep improving.');
});

after(async () => {
  await session?.close();
});

test('the note appears piece by piece while the model writes it', { timeout: 240000 }, async (t) => {
  let summary;
  let frames;
  let midStream = null;
  for (let attempt = 1; attempt <= 5; attempt++) {
    await watchNotePane();
    await clickGenerateReplacing();
    // The first text, then a picture of the pane while the note is still being written.
    await waitFor(async () => (await page.locator('#stream-text').textContent()).length > 0 || page.locator('#sections').isVisible(),
      { timeout: 120000, what: 'the first text or the finished note' });
    if (!(await page.locator('#sections').isVisible())) {
      const shown = (await page.locator('#stream-text').textContent()).length;
      await screenshot(page, 'streaming-mid-stream');
      midStream = { shown, stillStreaming: await page.locator('#stream-view').isVisible() };
    }
    // The watcher samples at animation frames: wait until it has seen the finished note too.
    await waitFor(() => page.evaluate(() => window.__notePane.frames.at(-1)?.shown === 'sections'),
      { timeout: 120000, what: 'the finished note' });
    ({ frames, summary } = await notePaneSummary());
    if (await page.evaluate(() => window.noteShowsStreaming())) break;
  }

  const headers = await generateRequests.at(-1).allHeaders();
  const response = await generateRequests.at(-1).response();
  const replyHeaders = await response.allHeaders();
  t.diagnostic(`request Accept-Encoding: ${headers['accept-encoding']}; reply Content-Encoding: ${replyHeaders['content-encoding'] ?? '(none)'}`);
  t.diagnostic(`first visible text ${summary.firstVisibleMs} ms after Generate; finished note at ${summary.finishedMs} ms; ` +
    `${summary.visibleUpdates} visible updates of the note pane (${summary.updatesBeforeDone} before the done event)`);

  assert.match(headers['accept-encoding'] ?? '', /gzip/, 'Chromium offered compression, as it always does');
  assert.equal(replyHeaders['content-encoding'], undefined, 'the event stream is sent uncompressed');
  assert.ok(summary.updatesBeforeDone >= 5,
    `the text grew in several steps before the note was finished (${summary.updatesBeforeDone} steps): ${JSON.stringify(frames.slice(0, 8))}`);
  assert.ok(summary.firstVisibleMs < summary.finishedMs / 2,
    `text was visible long before the end (${summary.firstVisibleMs} ms of ${summary.finishedMs} ms)`);
  assert.ok(midStream && midStream.stillStreaming && midStream.shown > 0, 'a screenshot was taken while the note was being written');
});

test('Stop, then Generate at once: the model is free and the next note streams', { timeout: 240000 }, async () => {
  await stopMidStream(page);
  assert.match(await page.locator('#elapsed').textContent(), /^Stopped/, 'a note was stopped while it was being written');

  // The page asks before it replaces the stopped note; the request goes out once
  // that is answered, while the stopped note may still be finishing its token.
  const reply = page.waitForResponse(`${BASE}/generate`);
  await clickGenerateReplacing();
  assert.equal((await reply).status(), 200, 'the next note was not refused');
  await waitFor(async () => (await page.locator('#stream-text').textContent()).length > 0 || page.locator('#sections').isVisible(),
    { timeout: 120000, what: 'the next note' });
  await screenshot(page, 'streaming-after-stop');
  await waitFor(() => page.locator('#sections').isVisible(), { timeout: 120000, what: 'the next note to finish' });
  assert.match(await page.locator('#elapsed').textContent(), /^Written in/);
  assert.equal(await page.locator('#note-message').isVisible(), false);
  assert.deepEqual(session.errors, []);
});
