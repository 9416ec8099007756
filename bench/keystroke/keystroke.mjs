// Key to next frame in a note's section, with Chromium's CPU slowed four times.
// Starts the built program with the tiny test model, writes a note, replaces its
// sections with a realistic note of the given length (sentences of the kind the
// model writes, with scores, durations, risk statements and interventions for
// the checks to compare with the form), and types in the middle of SUBJECTIVE.
//
// For each key the page records the time from the key event to the end of the
// next frame's rendering (a task queued from that frame's animation callback),
// and the same from the display's first tick after the key, which leaves out
// the wait for that tick. A text area with two sentences on a blank page shows
// what the browser alone spends on a key.
// Two paces: a fast typist (120 ms between keys, so the checks wait for the
// pause) and a slow one (450 ms, so the checks run between keys and a key may
// land while they do). The longest task on the page's thread after a pause is
// printed too: the checks run in a worker, so it is only the marking of what
// they found.
//
//   node bench/keystroke/keystroke.mjs <build-dir> [keys per run]

import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { openPage, waitFor, waitForModelReady, writeNote } from '../../tests/browser/e2e/harness.mjs';

const [buildArg, keysArg] = process.argv.slice(2);
const build = path.resolve(buildArg ?? 'build');
const KEYS = Number(keysArg ?? 60);
const SLOWDOWN = 4;
const TARGET_MS = 16;
const here = path.dirname(fileURLToPath(import.meta.url));

const config = {
  binary: path.join(build, 'quillmere'),
  modelWriter: path.join(build, 'tests', 'browser', 'qm_write_tiny_model'),
  screenshots: path.join(build, 'bench', 'keystroke'),
  chromium: process.env.QUILLMERE_CHROMIUM || '/usr/bin/chromium',
  python: '/usr/bin/python3',
  keepTemp: false,
};

// Sentences of a progress note, some of them with facts the checks compare
// with the form (scores, duration, the CPT code, risk, interventions, mental
// status), numbered so that no two paragraphs are alike.
const SENTENCES = [
  (n) => `The client reported that sleep had improved to about ${5 + (n % 3)} hours per night over the past week.`,
  () => 'The client stated, "I still feel on edge most mornings before work."',
  (n) => `The client described ${2 + (n % 4)} panic episodes since the last session, each lasting under ten minutes.`,
  () => 'The client denied suicidal ideation, homicidal ideation and non-suicidal self-injury.',
  () => "The client's GAD-7 score of 10 indicated moderate anxiety symptoms.",
  () => "The client's PHQ-9 score of 12 indicated moderate depressive symptoms.",
  () => 'Mood was anxious and affect was congruent with mood.',
  () => 'Thought process was linear and goal-directed; no perceptual disturbances were observed.',
  () => 'The clinician used cognitive restructuring to examine the belief that a mistake at work would lead to dismissal.',
  () => 'The client practised diaphragmatic breathing in session and rated distress as lower afterwards.',
  (n) => `The session lasted 50 minutes and was billed as 90834; it was the client's ${n + 3}th session.`,
  () => "The client's presentation is consistent with generalized anxiety disorder, with functional impairment in the occupational domain.",
  () => 'Protective factors include a supportive partner, stable housing and engagement in treatment.',
  () => 'The client will practise the breathing exercise twice daily and record anxiety ratings in a journal.',
  () => 'The next session is scheduled in one week to review the thought records.',
  () => 'The client identified avoidance of meetings as a maintaining factor and agreed to attend one meeting without leaving early.',
];

// A note of about `words` words in four sections (SUBJECTIVE the longest),
// ending ASSESSMENT with its risk summary line.
function noteOf(words) {
  const shares = { s: 0.4, o: 0.2, a: 0.2, p: 0.2 };
  const sections = {};
  let n = 0;
  for (const [key, share] of Object.entries(shares)) {
    const paragraphs = [];
    let sentences = [];
    let count = 0;
    while (count < words * share) {
      const sentence = SENTENCES[n % SENTENCES.length](n);
      n += 1;
      sentences.push(sentence);
      count += sentence.split(/\s+/).length;
      if (sentences.length === 4) {
        paragraphs.push(sentences.join(' '));
        sentences = [];
      }
    }
    if (sentences.length > 0) paragraphs.push(sentences.join(' '));
    sections[key] = paragraphs.join('\n\n');
  }
  sections.a += '\n\nRisk Summary: Low risk — passive thoughts denied, protective factors present, safety plan in place.';
  return sections;
}

const wordCount = (sections) => Object.values(sections).join(' ').split(/\s+/).filter(Boolean).length;

async function fillForm(page) {
  await page.fill('#session-date', '2026-03-05');
  await page.fill('#duration', '50');
  await page.fill('#cpt-code', '90834');
  await page.fill('#notes', 'Anxiety at work, 3 panic episodes, sleep better. Cognitive restructuring, breathing practice. Denies SI/HI/NSSI.');
  await page.evaluate(() => document.querySelectorAll('#session-form details').forEach((group) => { group.open = true; }));
  await page.getByLabel('Mood', { exact: true }).selectOption('Anxious');
  await page.getByLabel('Affect', { exact: true }).selectOption('Congruent with mood');
  await page.getByLabel('PHQ-9', { exact: true }).fill('12');
  await page.getByLabel('GAD-7', { exact: true }).fill('10');
  await page.getByRole('button', { name: 'Cognitive restructuring', exact: true }).click();
  await page.locator('#risk-add').click();
  const area = page.locator('.risk-area');
  await area.getByLabel('Area of risk').selectOption('Suicidal ideation');
  await area.locator('.segmented label', { hasText: 'Low' }).click();
}

// Replaces the four sections the way a paste does, and waits for the checks.
async function pasteNote(page, sections) {
  for (const [key, text] of Object.entries(sections)) {
    await page.locator(`#section-${key}`).focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.insertText(text);
  }
  await page.waitForTimeout(1500);
}

// Types `keys` keys in the middle of the text of the field `id`, `paceMs`
// apart. For each key the page records: the script it ran (from the key event
// to the end of its input handlers), the rendering of the next frame (from that
// frame's animation callback to a task queued from it, after style, layout and
// paint), and the whole time from the key event to the end of that frame.
// Also the longest task seen after the last key (the checks' pass).
async function typeAndMeasure(page, cdp, id, keys, paceMs) {
  await page.evaluate((fieldId) => {
    const input = document.getElementById(fieldId);
    const middle = input.value.indexOf('. ', Math.floor(input.value.length / 2)) + 2;
    input.focus();
    input.setSelectionRange(middle, middle);
    window.keystrokes = [];
    window.longTasks = [];
    if (!window.keystrokeWatch) {
      window.keystrokeWatch = true;
      let key = null;
      window.addEventListener('keydown', (event) => {
        key = { pressed: event.timeStamp, scriptStart: performance.now() };
      }, { capture: true });
      window.addEventListener('input', () => {
        if (key) key.handlersStart = performance.now();
      }, { capture: true });
      window.addEventListener('input', () => {
        if (!key) return;
        const measured = key;
        key = null;
        measured.scriptEnd = performance.now();
        requestAnimationFrame((tick) => {
          measured.tick = tick;
          measured.frameStart = performance.now();
          setTimeout(() => {
            measured.frameEnd = performance.now();
            window.keystrokes.push({
              script: measured.scriptEnd - measured.scriptStart,
              handlers: measured.scriptEnd - measured.handlersStart,
              rendering: measured.frameEnd - measured.frameStart,
              toFrame: measured.frameEnd - measured.pressed,
              pressed: measured.pressed,
              tick: measured.tick,
              frameEnd: measured.frameEnd,
            });
          }, 0);
        });
      });
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longTasks.push({ at: entry.startTime, ms: entry.duration });
      }).observe({ type: 'longtask' });
    }
  }, id);
  const interval = await frameInterval(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
  const text = 'the client noted ';
  for (let i = 0; i < keys; i += 1) {
    await page.keyboard.press(text[i % text.length] === ' ' ? 'Space' : text[i % text.length]);
    await page.waitForTimeout(paceMs);
  }
  const lastKeyAt = await page.evaluate(() => performance.now());
  await page.waitForTimeout(3000);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await waitFor(async () => (await page.evaluate(() => window.keystrokes.length)) >= keys, { timeout: 10000, what: 'every key measured' });
  const measured = await page.evaluate((since) => ({
    keys: window.keystrokes.slice(),
    checkPassMs: Math.max(0, ...window.longTasks.filter((task) => task.at >= since).map((task) => task.ms)),
  }), lastKeyAt);
  for (const key of measured.keys) key.fromFrame = fromFirstFrame(key, interval);
  return measured;
}

// The page's frame interval: the median gap between animation frames.
function frameInterval(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const ticks = [];
    const next = (tick) => {
      ticks.push(tick);
      if (ticks.length < 31) {
        requestAnimationFrame(next);
        return;
      }
      const gaps = ticks.slice(1).map((tick, i) => tick - ticks[i]).sort((a, b) => a - b);
      resolve(gaps[gaps.length >> 1]);
    };
    requestAnimationFrame(next);
  }));
}

// From the first frame the key could have been shown in to the end of the
// frame that shows it. A frame's animation callbacks get the time the frame
// began (the display's tick), so the first tick at or after the key is found
// by stepping back whole intervals from that time. A frame that began before
// the key but ran its callbacks after it shows the key with no wait, and is
// counted from the key. Key to next frame also counts the wait for the
// display's next tick, up to one interval, which no page can shorten: a key
// just after a tick waits nearly a frame whatever it costs.
function fromFirstFrame({ pressed, tick, frameEnd }, interval) {
  if (tick <= pressed) return frameEnd - pressed;
  return frameEnd - (tick - Math.floor((tick - pressed) / interval) * interval);
}

// Types in a text area alone on a page of its own, styled like the section.
async function typeInBareTextarea(page, text) {
  const style = await page.locator('#section-s').evaluate((input) => {
    const computed = getComputedStyle(input);
    return ['width', 'font', 'line-height', 'padding', 'border', 'box-sizing', 'letter-spacing', 'white-space']
      .map((property) => `${property}: ${computed.getPropertyValue(property)}`).join('; ');
  });
  const bare = await page.context().newPage();
  try {
    await bare.setViewportSize(page.viewportSize());
    await bare.setContent('<!doctype html><meta charset="utf-8"><textarea id="bare"></textarea>');
    await bare.locator('#bare').evaluate((input, [css, value]) => {
      input.style.cssText = `${css}; field-sizing: content; resize: none`;
      input.value = value;
    }, [style, text]);
    const cdp = await bare.context().newCDPSession(bare);
    try {
      return await typeAndMeasure(bare, cdp, 'bare', KEYS, 120);
    } finally {
      await cdp.detach();
    }
  } finally {
    await bare.close();
  }
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
};

function rowOf(label, words, pace, { keys, checkPassMs }) {
  const of = (name) => keys.map((key) => key[name]);
  const work = keys.map((key) => key.script + key.rendering);
  return {
    label, words, pace,
    toFrame: percentile(of('toFrame'), 50), toFrameP95: percentile(of('toFrame'), 95),
    fromFrame: percentile(of('fromFrame'), 50), fromFrameP95: percentile(of('fromFrame'), 95),
    script: percentile(of('script'), 50), handlers: percentile(of('handlers'), 50), handlersP95: percentile(of('handlers'), 95), rendering: percentile(of('rendering'), 50),
    work: percentile(work, 50), workP95: percentile(work, 95),
    checkPassMs,
  };
}

async function main() {
  const session = await openPage(config);
  const { page } = session;
  const rows = [];
  try {
    await waitForModelReady(page);
    await fillForm(page);
    await writeNote(page);
    const cdp = await page.context().newCDPSession(page);
    // The same bare text area holding two short sentences: what a key costs a
    // page that does nothing at all.
    rows.push(rowOf('bare textarea', '(12)', 'fast 120 ms', await typeInBareTextarea(page, 'The client arrived on time. She said the week had been calmer than the last one. ')));
    for (const words of [1300, 4000]) {
      const sections = noteOf(words);
      for (const [pace, paceMs] of [['fast', 120], ['slow', 450]]) {
        await pasteNote(page, sections);
        rows.push(rowOf('note section', wordCount(sections), `${pace} ${paceMs} ms`, await typeAndMeasure(page, cdp, 'section-s', KEYS, paceMs)));
      }
      // The yardstick: the browser's own cost of a key in a plain text field
      // holding the same text as SUBJECTIVE, with no script of the page on it
      // but the form's summary.
      await page.locator('#notes').fill(sections.s);
      rows.push(rowOf('plain field', `(${wordCount({ s: sections.s })})`, 'fast 120 ms', await typeAndMeasure(page, cdp, 'notes', KEYS, 120)));
      // The floor: the same text in a text area alone on a page of its own, as wide
      // and in the same type as the section, growing with its text as the section
      // does. What the browser spends here, any page with a text area spends.
      rows.push(rowOf('bare textarea', `(${wordCount({ s: sections.s })})`, 'fast 120 ms', await typeInBareTextarea(page, sections.s)));
    }
    await cdp.detach();
    if (session.errors.length > 0) throw new Error(`the page raised errors: ${session.errors.join('; ')}`);
  } finally {
    await session.close();
  }

  const line = (cells, widths) => cells.map((cell, i) => String(cell)[i < 3 ? 'padEnd' : 'padStart'](widths[i])).join(' ');
  const widths = [13, 7, 12, 9, 9, 10, 9, 8, 8, 9, 8, 8, 9, 7, 5, 6];
  const ms = (value) => value.toFixed(1);
  console.log(`Keys typed in SUBJECTIVE, Chromium at ${SLOWDOWN}x CPU slowdown, ${KEYS} keys per row, times in ms (medians unless p95)`);
  console.log(line(['field', 'words', 'pace', 'key>frame', 'p95', 'from frame', 'p95', 'script', 'page js', 'p95', 'render', 'key work', 'p95', 'target', '', 'checks'], widths));
  let missed = false;
  for (const row of rows) {
    const ok = row.toFrameP95 < TARGET_MS;
    if (row.label === 'note section') missed ||= !ok;
    console.log(line([row.label, row.words, row.pace, ms(row.toFrame), ms(row.toFrameP95), ms(row.fromFrame), ms(row.fromFrameP95), ms(row.script), ms(row.handlers), ms(row.handlersP95), ms(row.rendering), ms(row.work), ms(row.workP95),
      `< ${TARGET_MS}`, ok ? 'ok' : 'OVER', row.checkPassMs ? row.checkPassMs.toFixed(0) : '<50'], widths));
  }
  console.log([
    'key>frame: from the key event to the end of the next frame (includes waiting for that frame and the browser\'s own text handling).',
    'from frame: the same, counted from the first frame the key could have been shown in (the display\'s first tick after the key), without that wait.',
    'script: from the key event to the end of its input handlers, the browser\'s own editing included; page js: the page\'s input handlers alone;',
    'render: style, layout and paint of the next frame; key work = script + render. Work the browser does between the two (a layout',
    'forced by a later event of the same key, say) is in neither, so the target is judged on key>frame at the 95th percentile.',
    'checks: the longest task on the page\'s thread after typing paused, the checks having run in a worker (<50: no long task). Plain field: the same text, no checks.',
    'Bare textarea: the same text in a text area alone on a blank page, as wide, in the same type and growing with its text: the browser\'s own floor;',
    'with (12) it holds two short sentences: what a key costs a page that does nothing.',
  ].join('\n'));
  process.exitCode = missed ? 1 : 0;
}

main().catch((error) => {
  console.error(`bench/keystroke: ${error.message}`);
  process.exitCode = 1;
});
