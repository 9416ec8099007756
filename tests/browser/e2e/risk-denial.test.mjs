// The stock risk-denial sentence in the page: the session form assessed one
// kind of risk only (substance use), and the note pasted after generation (the
// tiny test model writes only gibberish) says the client denied suicidal
// ideation, homicidal ideation and self-injury, which nobody asked about. The
// sentence is marked in SUBJECTIVE and listed under "Worth a look" as a
// denial the record does not back; once the scratch notes record that the
// client denied all three, the flag goes.
//
// How to run: tests/browser/README.md. Screenshots go to the screenshot
// folder, named "risk-denial-…".

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  BASE, MODEL_RELATIVE, launchBrowser, settings, startProgram, tempDir, waitFor, writeTinyModel,
} from './harness.mjs';

const config = settings();

const DENIAL = 'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.';
const NOTES = 'Drinking 4-5 beers nightly since the layoff, wants to cut down. MI re: drinking, pros/cons of cutting back. Next session in 1 week.';
const NOTE = {
  s: `The client reported drinking four to five beers nightly since being laid off and expressed a wish to cut down. ${DENIAL}`,
  o: 'The clinician used motivational interviewing to explore the pros and cons of cutting back on drinking, and the client identified two reasons to change.',
  a: [
    'The client\'s presentation is consistent with increased alcohol use following a job loss, with ambivalence about change.',
    'Risk Summary: Low risk — Nightly alcohol use without other identified risk.',
  ].join('\n'),
  p: 'The client will track daily drinks until the next session in one week.',
};

let home;
let profile;
let program;
let context;
let page;
const problems = [];
let shotNumber = 0;

async function shot(name) {
  shotNumber += 1;
  const viewport = page.viewportSize();
  await page.screenshot({ path: path.join(config.screenshots, `risk-denial-${String(shotNumber).padStart(2, '0')}-${name}-${viewport.width}x${viewport.height}.png`) });
}

// Puts `text` into a section the way a paste does.
async function pasteInto(key, text) {
  const section = page.locator(`#section-${key}`);
  await section.focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(text);
}

const marks = () => page.locator('.hl-backdrop mark.flag')
  .evaluateAll((nodes) => nodes.map((node) => [node.closest('.section-card').dataset.section, node.textContent]));

before(async () => {
  fs.mkdirSync(config.screenshots, { recursive: true });
  home = tempDir('quillmere-e2e-risk-home-');
  profile = tempDir('quillmere-e2e-risk-profile-');
  writeTinyModel(config.modelWriter, path.join(home, MODEL_RELATIVE));
  program = await startProgram(config.binary, home);
  context = await launchBrowser(config, profile);
  page = context.pages()[0] || await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${BASE}/`);
  await waitFor(async () => (await page.locator('#status-text').textContent()) === 'Model ready', { timeout: 90000, what: 'the model to be ready' });
});

after(async () => {
  await context?.close();
  await program?.stop();
  if (!config.keepTemp) {
    for (const dir of [home, profile]) if (dir) fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the stock denial beside a record that assessed substance use only is marked and listed', { timeout: 240000 }, async () => {
  await page.fill('#duration', '50');
  await page.fill('#cpt-code', '90834');
  await page.fill('#notes', NOTES);
  await page.locator('#interventions-group > summary').click();
  await page.getByRole('button', { name: 'Motivational interviewing', exact: true }).click();
  await page.locator('#safety-group > summary').click();
  await page.locator('#risk-add').click();
  const area = page.locator('.risk-area').first();
  await area.getByLabel('Area of risk').selectOption('Substance use');
  await area.getByText('Low', { exact: true }).click();

  await page.locator('#generate-button').click();
  await waitFor(async () => /^Written in/.test(await page.locator('#elapsed').textContent()), { timeout: 200000, what: 'the note' });
  for (const key of ['s', 'o', 'a', 'p']) await pasteInto(key, NOTE[key]);
  await page.locator('#note-scroll').evaluate((pane) => { pane.scrollTop = 0; });
  await shot('pasted');

  // Only the stock denial is marked; a level of Low for substance use backs
  // no denial of suicidal ideation, homicidal ideation or self-injury. The
  // page runs the checks when typing pauses.
  await waitFor(async () => (await marks()).length > 0, { timeout: 10000, what: 'the checks to run' });
  assert.deepEqual(await marks(), [['s', DENIAL]]);
  assert.equal(await page.locator('#section-s-count').textContent(), '1 to check');
  assert.deepEqual(await page.locator('#notice-list li.flagged').allTextContents(), [
    `SUBJECTIVE · Safety assessment${DENIAL}The note says the client denied suicidal ideation, homicidal ideation and non-suicidal self-injury, but neither the safety assessment nor the scratch notes record that it was asked. Confirm it was.`,
  ]);
  await page.locator('#notices').scrollIntoViewIfNeeded();
  await shot('listed');

  // Scratch notes that record the three denials back the sentence.
  await page.fill('#notes', `${NOTES} Denies SI/HI, denies self-harm.`);
  await waitFor(async () => (await marks()).length === 0, { timeout: 5000, what: 'the flag to go' });
  assert.equal(await page.locator('#notice-list li.flagged').count(), 0);
  await shot('backed');
});

test('the page raised no errors', () => {
  assert.deepEqual(problems, []);
});
