// The checks are seen: a denial of all risk beside a rated risk area is flagged where
// it is entered and among the note's checks; a finished note opens at "Worth a look";
// the export lists the points still open and goes ahead only on request; notices
// that have stopped being true go away. How to run: tests/browser/README.md.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  exportAnyway, openPage, screenshot, settings, waitFor, waitForModelReady, withThrottle, writeNote,
} from './harness.mjs';

const config = settings();
const DENIAL_CONFLICT = /"Client denies all areas of risk" is ticked, but the safety assessment rates Suicidal ideation \(High\)/;

let session;
let page;

const shot = (name) => screenshot(page, `advisories-${name}`);

const noticeText = () => page.locator('#notice-list').textContent();

before(async () => {
  session = await openPage(config, { viewport: { width: 1100, height: 700 } });
  page = session.page;
  await waitForModelReady(page);
});

after(async () => {
  await session?.close();
});

test('a denial of all risk beside a rated risk area is flagged in the safety assessment', { timeout: 30000 }, async () => {
  await page.locator('#safety-group > summary').click();
  await page.getByLabel('Client denies all areas of risk').check();
  await page.locator('#risk-add').click();
  await page.locator('.risk-area').getByLabel('Area of risk').selectOption('Suicidal ideation');
  assert.equal(await page.locator('#safety-hint').isVisible(), false, 'an area without a level contradicts nothing');
  await page.locator('.risk-area .segmented label', { hasText: 'High' }).click();
  assert.match(await page.locator('#safety-hint').textContent(), DENIAL_CONFLICT);
  assert.match(await page.locator('#safety-meta').textContent(), /contradiction/);
  await shot('denial-conflict');

  await page.getByLabel('Client denies all areas of risk').uncheck();
  assert.equal(await page.locator('#safety-hint').isVisible(), false);
  await page.getByLabel('Client denies all areas of risk').check();
});

test('a finished note opens at "Worth a look", which lists the contradiction', { timeout: 240000 }, async () => {
  await page.fill('#notes', 'Client reported passive thoughts of not waking up; denies plan or intent.');
  await withThrottle(page, 20000, () => writeNote(page));
  const scroller = page.locator('#note-scroll');
  const room = await scroller.evaluate((node) => ({ height: node.scrollHeight, shown: node.clientHeight, top: node.scrollTop }));
  assert.ok(room.height > room.shown, `the note is taller than its pane (${room.height} > ${room.shown}), so where it opens matters`);
  assert.equal(room.top, 0, 'the note opens at its top');
  const notices = await page.locator('#notices').boundingBox();
  const pane = await scroller.boundingBox();
  assert.ok(notices.y >= pane.y && notices.y + notices.height <= pane.y + pane.height, '"Worth a look" is in view');
  assert.match(await noticeText(), DENIAL_CONFLICT);
  await shot('note-done');
});

test('the export lists the open points: "Review first" keeps the note, "Export anyway" exports', { timeout: 60000 }, async () => {
  let downloads = 0;
  page.on('download', () => { downloads += 1; });
  await page.locator('#export-button').click();
  await waitFor(() => page.locator('#confirm-dialog').isVisible(), { what: 'the list of open points' });
  const points = await page.locator('#confirm-list li').allTextContents();
  assert.ok(points.some((point) => DENIAL_CONFLICT.test(point)), points.join('\n'));
  assert.ok(points.some((point) => /(still holds|empty).* "\[Clinician to complete\]"/.test(point)), points.join('\n'));
  assert.equal(await page.locator('#confirm-ok').textContent(), 'Export anyway');
  await shot('export-question');
  await page.locator('#confirm-cancel').click();
  await page.waitForTimeout(1000);
  assert.equal(downloads, 0, '"Review first" exports nothing');
  assert.equal(await page.locator('#confirm-dialog').isVisible(), false);
  assert.equal(await page.locator('#footer-status').textContent(), '');

  await exportAnyway(page);
  assert.equal(downloads, 1);
  assert.match(await page.locator('#footer-status').textContent(), /^Exported SOAP_Note_/);
});

test('notices go once they stop being true', { timeout: 30000 }, async () => {
  // However the note was split, filling every section settles what the split left to do.
  for (const [key, text] of [['s', 'Client reported a hard week.'], ['o', 'Calm, good eye contact.'],
    ['a', 'Stable.\nRisk Summary: Moderate risk — passive ideation without plan.'], ['p', 'Meet weekly.']]) {
    await page.locator(`#section-${key}`).fill(text);
  }
  await waitFor(async () => !/heading|before the SUBJECTIVE/.test(await noticeText()), { what: 'the split notices to go' });
  assert.doesNotMatch(await noticeText(), /Risk Summary:" line/, 'the risk summary is there now');
  assert.match(await noticeText(), DENIAL_CONFLICT, 'what is still true stays');
  assert.doesNotMatch(await page.locator('#footer-status').textContent(), /^Exported/, 'the export message went with the edit');
  assert.equal(await page.locator('#footer-status').getAttribute('data-tone'), null);
  await shot('notices-settled');
  assert.deepEqual(session.errors, []);
});
