// The paths a clinician walks from a filled form to an exported note, where the
// page used to lose them or mislead: in one column (800 and 390 wide) Generate
// brings the note into view and the newest words stay above the sticky footer
// until the clinician scrolls away; the previous note's advisories go while the
// next is written; what is typed in Duration, Diagnoses and Interventions is
// read the way a clinician means it; a stopped note nobody edited is replaced
// without a question; editing only the scratch notes after an export changes
// nothing in the document; forced colours and the dark theme keep every mark;
// a flagged sentence shows its reason beside it; a short window lets the note's
// bars scroll away; and a service that has gone is reported at once.
//
// How to run: tests/browser/README.md. Screenshots go to the screenshot folder,
// named "paths-…".

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import {
  BASE, exportAnyway, openPage, readDocx, screenshot, settings, stopMidStream, waitFor, waitForModelReady,
  withThrottle, writeNote,
} from './harness.mjs';

const config = settings();
let session;
let page;

const shot = (name) => screenshot(page, `paths-${name}`);
const footer = () => page.locator('#footer-status').textContent();
const unsaved = () => page.evaluate(() => window.quillmereHasUnsavedWork());
const streamLength = () => page.evaluate(() => document.getElementById('stream-text').textContent.length);

// Puts `text` into a section the way a paste does.
async function pasteInto(key, text) {
  await page.locator(`#section-${key}`).focus();
  await page.keyboard.press('Control+A');
  await page.keyboard.insertText(text);
}

// Presses Generate and, if the page asks whether to replace the note on
// screen, says yes; resolves when the stream has begun.
async function startNote() {
  await page.locator('#generate-button').click();
  await waitFor(async () => {
    if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
    return page.locator('#generate-button').isDisabled();
  }, { what: 'the note to start' });
}

before(async () => {
  session = await openPage(config);
  page = session.page;
  await waitForModelReady(page);
  await page.fill('#session-date', '2026-03-05');
  await page.selectOption('#session-type', 'Telehealth (video)');
  // A billing code that does not fit the duration: an advisory every note has.
  await page.fill('#cpt-code', '90837');
  await page.fill('#notes', 'Client reported a hard week at work; practised box breathing in session. Plans to walk daily.');
});

after(async () => {
  await session?.close();
});

test('Duration, Diagnoses and Interventions read what is typed the way it is meant', { timeout: 120000 }, async () => {
  for (const [typed, advice] of [
    ['50 min', null],
    ['50 minutes', null],
    ['1 hour', /^Read as 60 minutes\.$/],
    ['about 50', /^Duration is in minutes\. This reads as “about 50 minutes”/],
    ['50', null],
  ]) {
    await page.fill('#duration', typed);
    const hint = page.locator('#duration-hint');
    if (advice) assert.match(await hint.textContent(), advice, typed);
    else assert.equal(await hint.isVisible(), false, `no advice for "${typed}"`);
  }
  // Once the field is left it shows the minutes it will send, beside its "min".
  await page.fill('#duration', '53 minutes');
  await page.locator('#duration').press('Tab');
  assert.equal(await page.locator('#duration').inputValue(), '53');
  await page.fill('#duration', '50 min');

  // The same diagnosis twice, once with its name: one entry, and the form says so.
  const diagnosis = page.locator('#diagnosis-input');
  await diagnosis.fill('F41.1');
  await diagnosis.press('Enter');
  await diagnosis.fill('f41.1 Generalized anxiety disorder');
  await diagnosis.press('Enter');
  assert.equal(await page.locator('#diagnosis-list .chip').count(), 1);
  assert.equal(await page.locator('#diagnosis-hint').textContent(), 'F41.1 is already in the list.');
  assert.equal(await diagnosis.inputValue(), 'f41.1 Generalized anxiety disorder', 'the text stays for the clinician to change');
  await diagnosis.fill('');

  // An abbreviation selects the catalogue's modality instead of adding a twin.
  await page.locator('#interventions-group > summary').click();
  const toggles = page.locator('#intervention-list .toggle');
  const before = await toggles.count();
  const cbt = toggles.filter({ hasText: /^Cognitive Behavioral Therapy \(CBT\)$/ });
  for (const [typed, said] of [['CBT', 'Selected Cognitive Behavioral Therapy (CBT).'], ['cognitive behavioural therapy', 'Cognitive Behavioral Therapy (CBT) is already selected.']]) {
    await page.fill('#intervention-input', typed);
    await page.locator('#intervention-add').click();
    assert.equal(await page.locator('#intervention-hint').textContent(), said, typed);
    assert.equal(await cbt.getAttribute('aria-pressed'), 'true');
    assert.equal(await toggles.count(), before, `"${typed}" adds no chip of its own`);
  }
  await page.fill('#intervention-input', 'Box breathing');
  await page.locator('#intervention-add').click();
  assert.equal(await toggles.count(), before + 1, 'a modality the catalogue does not know is added');

  const sent = page.waitForRequest((request) => request.url() === `${BASE}/generate`);
  await writeNote(page);
  const record = (await sent).postDataJSON();
  assert.equal(record.duration, 50);
  assert.deepEqual(record.diagnosis_codes, ['F41.1']);
  assert.deepEqual(record.interventions, ['Cognitive Behavioral Therapy (CBT)', 'Box breathing']);

  const download = await exportAnyway(page);
  const saved = path.join(session.home, download.suggestedFilename());
  await download.saveAs(saved);
  const cells = readDocx(config.python, saved).cells;
  assert.ok(cells.includes('50 minutes'), 'the document says 50 minutes');
  assert.ok(!cells.some((cell) => /min minutes/.test(cell)), 'and never "min minutes"');
});

test('after an export, scratch notes are not the document: editing them changes nothing to export', { timeout: 120000 }, async () => {
  await waitFor(async () => /^Exported /.test(await footer()), { what: 'the export message' });
  await page.locator('#notes').fill('Client reported a hard week at work; practised box breathing. Follow up on sleep.');
  assert.match(await footer(), /^Exported /, 'the export message stays');
  assert.equal(await unsaved(), false, 'nothing unsaved: the document holds everything it would');

  // Generate replaces the exported note without asking.
  await withThrottle(page, 2000, async () => {
    await page.locator('#generate-button').click();
    await waitFor(() => page.locator('#generate-button').isDisabled(), { timeout: 5000, what: 'the note to start' });
    assert.equal(await page.locator('#confirm-dialog').isVisible(), false, 'no question before replacing an exported note');
    await page.keyboard.press('Escape');
    await waitFor(() => page.locator('#generate-button').isEnabled(), { what: 'the stop' });
  });
});

test('a stopped note nobody edited is replaced without a question; an edited one is asked about', { timeout: 300000 }, async () => {
  await stopMidStream(page);
  assert.match(await page.locator('#elapsed').textContent(), /^Stopped/);
  await withThrottle(page, 2000, async () => {
    await page.locator('#generate-button').click();
    await waitFor(() => page.locator('#generate-button').isDisabled(), { timeout: 5000, what: 'the next note to start at once' });
    assert.equal(await page.locator('#confirm-dialog').isVisible(), false);
    await page.keyboard.press('Escape');
    await waitFor(() => page.locator('#generate-button').isEnabled(), { what: 'the stop' });
  });
  // Once edited, the note on screen is work to keep: Generate asks first.
  await page.locator('#section-s').fill('Client described the week in her own words.');
  await page.locator('#generate-button').click();
  await waitFor(() => page.locator('#confirm-dialog').isVisible(), { what: 'the question about the edited note' });
  assert.equal(await page.locator('#confirm-title').textContent(), 'Replace the current note?');
  await page.locator('#confirm-cancel').click();
});

// Writes a note in one column with the stream slowed, and checks what the
// clinician sees while it streams. The random test model sometimes ends within
// a few words; such a note shows nothing about following, so it is written
// again.
async function streamInOneColumn(size) {
  await page.setViewportSize(size);
  for (let attempt = 1; attempt <= 5; attempt += 1) {
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.locator('#notes').focus();
    const seen = await withThrottle(page, 1500, async () => {
      const result = { revealed: false, advisoriesShown: false, hiddenUnderBar: 0, samples: 0, pulledBack: null, long: false };
      await startNote();
      await waitFor(async () => (await streamLength()) > 0, { timeout: 60000, what: 'the first words' });
      result.revealed = await page.evaluate(() => {
        const box = document.getElementById('stream-view').getBoundingClientRect();
        return box.top >= 0 && box.top < window.innerHeight;
      });
      result.advisoriesShown = await page.locator('#notices').isVisible();
      await shot(`stream-started-${size.width}`);
      // The newest words stay above the sticky footer while the stream grows
      // beyond the window.
      const deadline = Date.now() + 20000;
      while (Date.now() < deadline && await page.locator('#generate-button').isDisabled()) {
        const where = await page.evaluate(() => {
          const text = document.getElementById('stream-text').getBoundingClientRect();
          const bar = document.querySelector('.note-footer').getBoundingClientRect();
          return { bottom: text.bottom, barTop: Math.min(bar.top, window.innerHeight), grown: text.bottom > window.innerHeight * 0.6 };
        });
        if (where.grown) {
          result.long = true;
          result.samples += 1;
          if (where.bottom > where.barTop + 1) result.hiddenUnderBar += 1;
        }
        if (result.samples >= 10) break;
        await page.waitForTimeout(150);
      }
      if (result.long) await shot(`stream-followed-${size.width}`);
      // Scrolling away stops the following.
      if (result.long && await page.locator('#generate-button').isDisabled()) {
        await page.mouse.move(size.width / 2, size.height / 2);
        await page.mouse.wheel(0, -300);
        await page.waitForTimeout(300);
        const before = await page.evaluate(() => window.scrollY);
        const grownFrom = await streamLength();
        await waitFor(async () => (await streamLength()) > grownFrom + 40 || await page.locator('#generate-button').isEnabled(), { timeout: 20000, what: 'more words' });
        if (await page.locator('#generate-button').isDisabled()) result.pulledBack = (await page.evaluate(() => window.scrollY)) !== before;
      }
      if (await page.locator('#generate-button').isDisabled()) await page.keyboard.press('Escape');
      await waitFor(() => page.locator('#generate-button').isEnabled(), { what: 'the note to end' });
      return result;
    });
    if (seen.long && seen.pulledBack !== null) return seen;
  }
  throw new Error('five notes in a row ended too soon to show streaming in one column');
}

for (const size of [{ width: 800, height: 900 }, { width: 390, height: 844 }]) {
  test(`at ${size.width} wide, Generate brings the note into view and follows it until the clinician scrolls away`, { timeout: 600000 }, async () => {
    const seen = await streamInOneColumn(size);
    assert.equal(seen.revealed, true, 'the streaming note is in view once Generate is pressed');
    assert.equal(seen.advisoriesShown, false, 'the previous note\'s "Worth a look" is gone while the next is written');
    assert.equal(seen.hiddenUnderBar, 0, `the newest words stayed above the sticky footer (${seen.samples} samples)`);
    assert.equal(seen.pulledBack, false, 'after scrolling away the page stays where the clinician put it');
    assert.ok(await page.locator('#notices').isVisible(), 'the finished note has its advisories again');
    await page.setViewportSize({ width: 1440, height: 900 });
  });
}

// A note with a sentence the record contradicts (PHQ-9 is 12 in the form).
const FLAGGED = "The client's PHQ-9 score of 14 indicated moderate depressive symptoms.";

test('forced colours and the dark theme keep the chosen risk level, placeholders and flags visible; a flag shows its reason beside it', { timeout: 120000 }, async () => {
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.locator('#scores-group > summary').click();
  await page.getByLabel('PHQ-9', { exact: true }).fill('12');
  await page.locator('#safety-group > summary').click();
  await page.locator('#risk-add').click();
  const area = page.locator('.risk-area').last();
  await area.getByLabel('Area of risk').selectOption('Suicidal ideation');
  await area.locator('.segmented label', { hasText: 'Moderate' }).click();
  await pasteInto('o', `Mood was depressed. ${FLAGGED} Affect was congruent.`);
  await pasteInto('p', 'Next session on [Clinician to complete].');
  const mark = page.locator('.section-card[data-section="o"] mark.flag', { hasText: FLAGGED });
  await waitFor(async () => (await mark.count()) === 1, { timeout: 5000, what: 'the flag' });

  // The reason beside the sentence: with the caret in it, and under the pointer.
  const reason = page.locator('#section-o-reason');
  await page.locator('#section-o').evaluate((input, sentence) => {
    input.focus();
    const at = input.value.indexOf(sentence) + 5;
    input.setSelectionRange(at, at);
  }, FLAGGED);
  await page.keyboard.press('ArrowRight');
  await waitFor(() => reason.isVisible(), { timeout: 3000, what: 'the reason beside the sentence' });
  assert.match(await reason.textContent(), /^To check: The note gives PHQ-9 as 14; the session form records 12\.$/);
  assert.equal(await page.locator('#section-o').getAttribute('aria-describedby'), 'section-o-reason');
  await page.locator('#section-p').focus();
  await waitFor(async () => !(await reason.isVisible()), { timeout: 3000, what: 'the reason to go with the caret' });
  assert.equal(await page.locator('#section-o').getAttribute('aria-describedby'), null);
  const box = await mark.evaluate((node) => { const first = node.getClientRects()[0]; return { x: first.left, y: first.top, height: first.height }; });
  await page.mouse.move(box.x + 10, box.y + box.height / 2);
  await waitFor(async () => /PHQ-9 as 14/.test(await reason.textContent()), { timeout: 3000, what: 'the reason under the pointer' });
  await page.locator('#section-o').evaluate((input) => input.blur());
  await page.mouse.move(5, 5);

  const looks = () => page.evaluate(() => {
    const style = (node) => getComputedStyle(node);
    const levels = [...document.querySelectorAll('.risk-area:last-of-type .segmented label')];
    const chosen = levels.find((label) => label.querySelector('input').checked);
    const other = levels.find((label) => !label.querySelector('input').checked);
    const flag = style(document.querySelector('.section-card[data-section="o"] mark.flag'));
    const placeholder = style(document.querySelector('.section-card[data-section="p"] mark.placeholder'));
    return {
      chosenDiffers: style(chosen).backgroundColor !== style(other).backgroundColor && style(chosen).color !== style(other).color,
      flagVisible: flag.backgroundColor !== 'rgba(0, 0, 0, 0)' || flag.outlineStyle !== 'none' || flag.textDecorationLine.includes('underline'),
      placeholderVisible: placeholder.backgroundColor !== 'rgba(0, 0, 0, 0)' || placeholder.outlineStyle !== 'none',
    };
  });
  // Contrast of muted text on the surfaces it sits on, as the browser shows it.
  const mutedContrast = () => page.evaluate(() => {
    const rgb = (text) => text.match(/[\d.]+/g).slice(0, 3).map(Number);
    const luminance = (text) => {
      const [r, g, b] = rgb(text).map((c) => c / 255).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
    const pairs = [['.privacy-note', '.statusbar'], ['.field-help', '.form-pane'], ['.elapsed', '.note-header'], ['.group-meta', '.group']];
    return Math.min(...pairs.map(([text, ground]) => ratio(getComputedStyle(document.querySelector(text)).color, getComputedStyle(document.querySelector(ground)).backgroundColor)));
  });

  for (const media of [{ colorScheme: 'light', forcedColors: 'none' }, { colorScheme: 'dark', forcedColors: 'none' }, { colorScheme: 'light', forcedColors: 'active' }]) {
    await page.emulateMedia(media);
    const name = media.forcedColors === 'active' ? 'forced-colours' : media.colorScheme;
    const seen = await looks();
    assert.deepEqual(seen, { chosenDiffers: true, flagVisible: true, placeholderVisible: true }, name);
    if (media.forcedColors === 'none') {
      const contrast = await mutedContrast();
      assert.ok(contrast >= 6, `muted text at ${contrast.toFixed(2)}:1 in the ${name} theme`);
    }
    await page.locator('#sections').evaluate((node) => node.scrollIntoView({ block: 'start' }));
    await shot(`${name}-note`);
    await area.evaluate((node) => node.scrollIntoView({ block: 'center' }));
    await shot(`${name}-risk`);
  }
  await page.emulateMedia({ colorScheme: 'light', forcedColors: 'none' });
});

test('in a short window (1280×800 at 200% zoom) the note\'s header and footer scroll with the page', { timeout: 60000 }, async () => {
  await page.setViewportSize({ width: 640, height: 400 });
  const positions = await page.evaluate(() => ['.note-header', '.note-footer'].map((selector) => getComputedStyle(document.querySelector(selector)).position));
  assert.deepEqual(positions, ['static', 'static']);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), 'no sideways scrolling');
  await page.locator('#section-o').evaluate((node) => node.scrollIntoView({ block: 'center' }));
  await shot('short-window');
  await page.setViewportSize({ width: 1440, height: 900 });
});

test('when Quillmere has gone, Export and Generate say so at once, in words that say what to do, and so does the status', { timeout: 60000 }, async () => {
  assert.equal(await page.locator('#status-text').textContent(), 'Model ready');
  await session.program.stop();
  const started = Date.now();
  await page.locator('#export-button').click();
  await waitFor(async () => {
    if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
    return /^Export failed/.test(await footer());
  }, { timeout: 10000, what: 'the failed export' });
  assert.match(await footer(), /^Export failed: Quillmere is not answering\. Make sure Quillmere is still running/);
  assert.doesNotMatch(await footer(), /Failed to fetch/);
  await waitFor(async () => (await page.locator('#status-text').textContent()) === 'Cannot reach Quillmere', { timeout: 5000, what: 'the status to tell the truth' });
  assert.ok(Date.now() - started < 5000, 'the status changed within seconds, not at its next regular check');

  await page.locator('#generate-button').click();
  await waitFor(async () => {
    if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
    return page.locator('#note-message').isVisible();
  }, { timeout: 10000, what: 'the failed Generate' });
  assert.equal(await page.locator('#note-message-title').textContent(), 'Quillmere is not answering.');
  assert.match(await page.locator('#note-message-detail').textContent(), /Make sure Quillmere is still running/);
  await shot('service-gone');
});

test('the page raised no errors', () => {
  // The requests refused once the service had gone are the browser's own reports.
  assert.deepEqual(session.errors.filter((text) => !/ERR_CONNECTION_REFUSED|Failed to fetch/.test(text)), []);
});
