// The note checked against the record, in the page: a note the clinician
// pastes into the sections after generation (the tiny test model writes only
// gibberish) holds a denial of risk that the safety assessment contradicts.
// The sentence is marked in its section and listed under "Worth a look";
// the entry brings the sentence into view and selects it; typing over it
// clears the flag; and the export confirmation lists what is still open, with
// one click to export anyway.
//
// How to run: tests/browser/README.md. Screenshots go to the screenshot
// folder, named "checks-…".

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  BASE, MODEL_RELATIVE, launchBrowser, readDocx, settings, startProgram, tempDir, waitFor, writeTinyModel,
} from './harness.mjs';

const config = settings();

const CONTRADICTION = 'No SI, HI, or NSSI reported or observed.';
const FIX = 'Risk is assessed as moderate.';
const NOTE = {
  s: [
    'The client reported low mood over the past two weeks, with reduced energy and difficulty getting out of bed on workdays. The client stated, "I keep going through the motions." The client reported passive suicidal ideation on three occasions this week, without plan or intent, and denied homicidal ideation and non-suicidal self-injury.',
    'The client reported that a recent move away from close friends had left evenings empty and that sleep had shortened to about five hours per night.',
  ].join('\n\n'),
  o: [
    'Mood was depressed. The client\'s PHQ-9 score of 14 indicated moderate depressive symptoms.',
    'The clinician reviewed and updated the client\'s safety plan with the client, who named two people to call and one place to go when distress rises.',
    'The clinician and client identified three evening activities for the coming week.',
  ].join('\n\n'),
  a: [
    'The client\'s presentation is consistent with persistent low mood and reduced energy following a move away from close friends, with functional impairment in the occupational domain.',
    `${CONTRADICTION} The safety plan was reviewed and updated, and crisis resources were provided. Continued outpatient individual therapy remains appropriate.`,
    'Risk Summary: Moderate risk — Passive suicidal ideation without plan or intent, with an updated safety plan.',
  ].join('\n\n'),
  p: 'The client will use the safety plan when distress rises. The next session is on [Clinician to complete].',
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
  await page.screenshot({ path: path.join(config.screenshots, `checks-${String(shotNumber).padStart(2, '0')}-${name}-${viewport.width}x${viewport.height}.png`) });
}

// Whether the element lies wholly inside the note pane's visible area.
const inView = (locator) => locator.evaluate((node) => {
  const box = node.getBoundingClientRect();
  const pane = document.getElementById('note-scroll').getBoundingClientRect();
  return box.top >= pane.top && box.bottom <= pane.bottom;
});

// Puts `text` into a section the way a paste does: the section's text is
// selected and replaced by inserted text, which the page sees as input.
async function pasteInto(key, text) {
  const section = page.locator(`#section-${key}`);
  await section.focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(text);
}

before(async () => {
  fs.mkdirSync(config.screenshots, { recursive: true });
  home = tempDir('quillmere-e2e-checks-home-');
  profile = tempDir('quillmere-e2e-checks-profile-');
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

test('a contradicted denial is marked, listed, shown on request, and clears when fixed', { timeout: 240000 }, async () => {
  await page.fill('#duration', '50');
  await page.fill('#cpt-code', '90834');
  await page.fill('#notes', 'Low mood 2 wks, passive SI 3x this week, no plan/intent. Denies HI, self-harm. Reviewed + updated safety plan. Three evening activities planned.');
  await page.locator('#mse-group > summary').click();
  await page.getByLabel('Mood', { exact: true }).selectOption('Depressed');
  await page.locator('#scores-group > summary').click();
  await page.getByLabel('PHQ-9', { exact: true }).fill('12');
  await page.locator('#interventions-group > summary').click();
  await page.getByRole('button', { name: 'Safety planning', exact: true }).click();
  await page.locator('#safety-group > summary').click();
  await page.locator('#risk-add').click();
  const area = page.locator('.risk-area').first();
  await area.getByLabel('Area of risk').selectOption('Suicidal ideation');
  await area.getByText('Moderate', { exact: true }).click();

  await page.locator('#generate-button').click();
  await waitFor(async () => /^Written in/.test(await page.locator('#elapsed').textContent()), { timeout: 200000, what: 'the note' });
  for (const key of ['s', 'o', 'a', 'p']) await pasteInto(key, NOTE[key]);
  // The checks run once typing pauses.
  await waitFor(async () => (await page.locator('.hl-backdrop mark.flag').count()) > 0, { timeout: 5000, what: 'the checks of the pasted note' });
  // They ran in the page's worker, off the thread that handles the keys.
  assert.ok(page.workers().some((worker) => worker.url().endsWith('/js/checks_worker.mjs')), 'the checks run in a worker');
  await page.locator('#note-scroll').evaluate((pane) => { pane.scrollTop = 0; });
  await shot('pasted');

  // The contradicted sentence is marked in ASSESSMENT, and the score the form
  // does not back in OBJECTIVE; nothing else is.
  const marks = await page.locator('.hl-backdrop mark.flag').evaluateAll((nodes) => nodes.map((node) => [node.closest('.section-card').dataset.section, node.textContent]));
  assert.deepEqual(marks, [['o', "The client's PHQ-9 score of 14 indicated moderate depressive symptoms."], ['a', CONTRADICTION]]);
  assert.equal(await page.locator('#section-a-count').textContent(), '1 to check');
  const entries = page.locator('#notice-list li.flagged');
  assert.deepEqual(await entries.allTextContents(), [
    "OBJECTIVE · Assessment scoresThe client's PHQ-9 score of 14 indicated moderate depressive symptoms.The note gives PHQ-9 as 14; the session form records 12.",
    `ASSESSMENT · Safety assessment${CONTRADICTION}The note says the client denied suicidal ideation, but the safety assessment rates Suicidal ideation as Moderate.`,
  ]);

  // The entry brings the sentence into view and selects it.
  const mark = page.locator('.section-card[data-section="a"] mark.flag');
  const entry = entries.nth(1).locator('button');
  await entry.scrollIntoViewIfNeeded();
  assert.equal(await inView(mark), false, 'the sentence starts out of view');
  await entry.click();
  await waitFor(() => inView(mark), { timeout: 5000, what: 'the sentence to come into view' });
  const selection = await page.evaluate(() => {
    const input = document.activeElement;
    return { id: input.id, text: input.value.slice(input.selectionStart, input.selectionEnd) };
  });
  assert.deepEqual(selection, { id: 'section-a', text: CONTRADICTION });
  await shot('sentence-shown');

  // Typing over the selected sentence fixes it: once typing pauses, its flag
  // goes, the other stays.
  await page.keyboard.insertText(FIX);
  await waitFor(async () => (await page.locator('.section-card[data-section="a"] mark.flag').count()) === 0, { timeout: 5000, what: 'the fixed sentence to lose its mark' });
  assert.equal(await page.locator('#section-a-count').textContent(), '');
  assert.equal(await entries.count(), 1);
  assert.match(await entries.first().textContent(), /PHQ-9 as 14/);
  await page.locator('#notices').scrollIntoViewIfNeeded();
  await shot('fixed');
});

// The marked copy under a section's text, one block per line, against the
// text itself: the same lines, the same height, and the mark on the same words.
async function copyMatchesText(key) {
  return page.locator(`#section-${key}`).evaluate((input) => {
    const backdrop = input.previousElementSibling;
    const lines = [...backdrop.children].map((line) => line.textContent).join('\n');
    const value = input.value === '' || input.value.endsWith('\n') ? `${input.value} ` : input.value;
    return {
      sameText: lines === value,
      // The text area's box is as tall as the copy, whatever it holds; its
      // scroll height is how tall its own text is.
      heightGap: Math.abs(backdrop.clientHeight - input.scrollHeight),
      marked: [...backdrop.querySelectorAll('mark.flag')].map((mark) => mark.textContent),
      // Where each mark says its sentence starts, and where the text has it.
      starts: [...backdrop.querySelectorAll('mark.flag')].map((mark) => [Number(mark.dataset.start), input.value.indexOf(mark.textContent)]),
    };
  });
}

test('the marks keep to the text while keys are typed, lines are split and joined', { timeout: 60000 }, async () => {
  const flagged = "The client's PHQ-9 score of 14 indicated moderate depressive symptoms.";
  const input = page.locator('#section-o');
  await input.focus();
  await input.evaluate((node) => { node.setSelectionRange(0, 0); });
  const steps = [
    ['typed at the start', () => page.keyboard.type('Seen ')],
    ['a line split', async () => { await page.keyboard.press('Enter'); await page.keyboard.press('Enter'); }],
    ['a key in the empty line', () => page.keyboard.type('x')],
    ['lines joined again', async () => { for (let i = 0; i < 3; i += 1) await page.keyboard.press('Backspace'); }],
  ];
  for (const [name, step] of steps) {
    await step();
    const copy = await copyMatchesText('o');
    assert.ok(copy.sameText, `${name}: the copy holds the text, line for line`);
    assert.ok(copy.heightGap < 2, `${name}: the copy is as tall as the text (${copy.heightGap} px apart)`);
    assert.deepEqual(copy.marked, [flagged], `${name}: the mark is on the flagged sentence`);
    assert.equal(copy.starts[0][0], copy.starts[0][1], `${name}: the mark knows where its sentence starts`);
  }
  assert.match(await input.inputValue(), /^Seen Mood was depressed\./);
});

test('the export confirmation lists what is still open; export anyway makes the document', { timeout: 60000 }, async () => {
  const dialog = page.locator('#confirm-dialog');
  await page.locator('#export-button').click();
  await waitFor(() => dialog.isVisible(), { what: 'the export confirmation' });
  assert.equal(await page.locator('#confirm-title').textContent(), 'Export with items still open?');
  assert.deepEqual(await page.locator('#confirm-list li').allTextContents(), [
    "OBJECTIVE: “The client's PHQ-9 score of 14 indicated moderate depressive symptoms.” — The note gives PHQ-9 as 14; the session form records 12.",
    'PLAN still holds a "[Clinician to complete]" placeholder to complete.',
  ]);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'confirm-cancel', 'going back is the default');
  await shot('export-confirmation');

  // Going back exports nothing.
  let downloads = 0;
  page.on('download', () => { downloads += 1; });
  await page.locator('#confirm-cancel').click();
  assert.equal(await dialog.isVisible(), false);
  await page.waitForTimeout(500);
  assert.equal(downloads, 0);

  await page.locator('#export-button').click();
  await waitFor(() => dialog.isVisible(), { what: 'the export confirmation again' });
  const [download] = await Promise.all([page.waitForEvent('download'), page.locator('#confirm-ok').click()]);
  const saved = path.join(home, download.suggestedFilename());
  await download.saveAs(saved);
  const exported = readDocx(config.python, saved);
  assert.ok(exported.paragraphs.some((paragraph) => paragraph.includes(FIX)), 'the fixed sentence is in the document');
  assert.ok(!exported.paragraphs.some((paragraph) => paragraph.includes(CONTRADICTION)));
  await shot('exported');
});

test('the page raised no errors', () => {
  assert.deepEqual(problems, []);
});
