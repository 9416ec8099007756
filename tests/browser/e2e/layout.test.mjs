// The screen holds at every width: 1440×900, 1100×700, and one column at 800,
// 600, 390 and 360 wide, with a filled safety assessment, long mental-status findings, a result
// in words, a note, and the long status of an export in the desktop window. No
// sideways scrolling, every action on screen (or, in one column, in view beside the
// note), and every field showing all it holds. Screenshots of each width go to the
// screenshot folder. How to run: tests/browser/README.md.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  BASE, exportAnyway, openPage, screenshot, settings, waitFor, waitForModelReady, writeNote,
} from './harness.mjs';

const config = settings();
const WIDTHS = [
  { width: 1440, height: 900 },
  { width: 1100, height: 700 },
  { width: 800, height: 900 },
  { width: 600, height: 900 },
  { width: 390, height: 844 },
  { width: 360, height: 740 },
];
const SAVED_AT = '/home/clinician/Documents/Clinical notes/2026/March/SOAP_Note_2026-03-05 (12).docx';

let session;
let page;

const shot = (name) => screenshot(page, `layout-${name}`);

// What the page looks like at the current width, measured in the page.
function measure() {
  return page.evaluate(() => {
    const rect = (node) => node.getBoundingClientRect();
    const visible = (node) => node.getClientRects().length > 0;
    const onScreenSideways = (node) => rect(node).left >= 0 && rect(node).right <= window.innerWidth + 0.5;
    const context = document.createElement('canvas').getContext('2d');
    // Text that a control cuts off: an input's text wider than its box, or a
    // choice whose text is wider than the room left beside its arrow.
    const cut = [];
    for (const control of document.querySelectorAll('#session-form input[type="text"], #session-form select')) {
      if (!visible(control) || control.closest('details:not([open])')) continue;
      const style = getComputedStyle(control);
      const room = control.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      let needed;
      if (control.tagName === 'SELECT') {
        context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        needed = context.measureText(control.selectedOptions[0]?.textContent ?? '').width + 20;  // the arrow
      } else {
        needed = control.scrollWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      }
      if (needed > room + 1) cut.push(`${control.id || control.getAttribute('aria-label') || control.name}: "${control.value}"`);
    }
    // A short answer that grows with its text shows all of it.
    for (const field of document.querySelectorAll('#session-form textarea.grow')) {
      if (!visible(field) || field.closest('details:not([open])')) continue;
      if (field.scrollHeight > field.clientHeight + 1) cut.push(`${field.getAttribute('aria-label')}: "${field.value}"`);
    }
    const notePane = document.getElementById('note-pane');
    const formPane = document.querySelector('.form-pane');
    return {
      viewport: { width: window.innerWidth, height: window.innerHeight },
      scrollWidth: document.documentElement.scrollWidth,
      offSideways: ['generate-button', 'copy-note', 'export-button', 'clear-button', 'footer-status']
        .map((id) => document.getElementById(id))
        .concat([...document.querySelectorAll('[data-copy]')])
        .filter((node) => !onScreenSideways(node) || rect(node).right > rect(notePane).right + 0.5)
        .map((node) => node.id || node.getAttribute('aria-label')),
      cut,
      stacked: rect(notePane).top >= rect(formPane).bottom - 1,
      actionsInView: ['generate-button', 'export-button', 'clear-button']
        .map((id) => document.getElementById(id))
        .every((node) => rect(node).top >= 0 && rect(node).bottom <= window.innerHeight),
    };
  });
}

before(async () => {
  session = await openPage(config);
  page = session.page;
  // The desktop window's flag, so that the export's status is the saved file's full path.
  await page.addInitScript(() => { window.quillmereWindowReportsDownloads = true; });
  await page.goto(`${BASE}/`);
  await waitForModelReady(page);

  await page.fill('#client-id', 'J.D.');
  await page.fill('#session-date', '2026-03-05');
  await page.selectOption('#session-type', 'Telehealth (video)');
  await page.fill('#duration', '50 min');
  await page.fill('#cpt-code', '90837');
  await page.fill('#notes', 'Client reported a hard week, passive thoughts of not waking up; no plan. Practised grounding.');
  await page.evaluate(() => document.querySelectorAll('#session-form details').forEach((group) => { group.open = true; }));
  await page.getByLabel('Speech', { exact: true }).selectOption('Normal rate, volume and tone');
  await page.getByLabel('Thought Process', { exact: true }).selectOption('Linear and goal-directed');
  await page.getByLabel('Orientation', { exact: true }).selectOption('X3: Oriented to person, place, and time');
  await page.getByLabel('Affect, in your words').fill('tearful when discussing past losses, brightened when talking about her sister');
  await page.locator('#score-add').click();
  await page.locator('.score-custom-name').fill('C-SSRS screen');
  await page.locator('.score-custom-result').fill('positive (passive SI)');
  await page.locator('#risk-add').click();
  const area = page.locator('.risk-area');
  await area.getByLabel('Area of risk').selectOption('Non-suicidal self-injury');
  await area.locator('.segmented label', { hasText: 'Moderate' }).click();
  await area.getByLabel('Intent to Act').fill('Ambivalent');
  await area.getByLabel('Plan to Act').fill('Vague plan');
  await area.getByLabel('Means to Act').fill('No access reported');
  await area.getByLabel('Risk Factors').fill('Recent job loss; lives alone.');
  await area.getByLabel('Protective Factors').fill('Close to her sister; engaged in treatment.');

  await writeNote(page);
  await exportAnyway(page);
  await waitFor(async () => (await page.locator('#footer-status').textContent()) === 'Saving the document…', { what: 'the wait for the window' });
  await page.evaluate((where) => window.quillmereDownloadSaved(where), SAVED_AT);
  await waitFor(async () => (await page.locator('#footer-status').textContent()).startsWith(`Saved ${SAVED_AT}`), { what: 'the saved path' });
});

after(async () => {
  await session?.close();
});

for (const size of WIDTHS) {
  test(`at ${size.width}×${size.height}: no sideways scrolling, every action reachable, every field whole`, { timeout: 60000 }, async () => {
    await page.setViewportSize(size);
    await page.evaluate(() => document.fonts.ready);
    const layout = await measure();
    assert.ok(layout.scrollWidth <= size.width, `no sideways scrolling (the page is ${layout.scrollWidth} px wide)`);
    assert.deepEqual(layout.offSideways, [], 'actions and the export status stay within the note pane');
    assert.deepEqual(layout.cut, [], 'fields that cut off what they hold');
    if (size.width >= 900) {
      assert.equal(layout.stacked, false, 'two panes side by side');
      assert.ok(layout.actionsInView, 'Generate, Export and Clear are on screen');
      await shot('note');
      await page.locator('#safety-group').evaluate((group) => group.scrollIntoView({ block: 'start' }));
      await shot('safety');
      await page.locator('#mse-group').evaluate((group) => group.scrollIntoView({ block: 'start' }));
      await shot('mental-status');
    } else {
      assert.equal(layout.stacked, true, 'one column: the note under the form');
      await shot('top');
      await page.locator('#safety-group').evaluate((group) => group.scrollIntoView({ block: 'start' }));
      await shot('safety');
      // Beside the note, its actions stay in view: Generate above it, Export and Clear below.
      await page.locator('#sections').evaluate((sections) => sections.scrollIntoView({ block: 'center' }));
      assert.ok((await measure()).actionsInView, 'Generate, Export and Clear are in view beside the note');
      await shot('note');
    }
  });
}

test('the page raised no errors', () => {
  assert.deepEqual(session.errors, []);
});
