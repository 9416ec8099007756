// What the end-to-end tests need around the page: the real program started with a
// temporary HOME, the tiny model written where the program looks for it, Debian's
// Chromium driven through playwright-core with a fresh profile and its own default
// headers, screenshots, writing a note and exporting it, and reading an exported
// document with python-docx.
//
// Settings (environment):
//   QUILLMERE_BINARY              the program to test (required)
//   QUILLMERE_TINY_MODEL_WRITER   the tool that writes the tiny model (required)
//   QUILLMERE_SCREENSHOT_DIR      where screenshots go (default: browser-screenshots
//                                 beside the program)
//   QUILLMERE_CHROMIUM            the browser (default /usr/bin/chromium)
//   QUILLMERE_PYTHON              a Python with python-docx (default /usr/bin/python3)
//   QUILLMERE_KEEP_TEMP=1         keep the temporary HOME and profile for inspection

import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';

export const BASE = 'http://127.0.0.1:5001';
export const MODEL_RELATIVE = path.join('.quillmere_app', 'models', 'google_gemma-4-E4B-it-Q4_K_M.gguf');

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: see tests/browser/README.md for how to run the browser tests`);
  return path.resolve(value);
}

export function settings() {
  const binary = required('QUILLMERE_BINARY');
  return {
    binary,
    modelWriter: required('QUILLMERE_TINY_MODEL_WRITER'),
    screenshots: path.resolve(process.env.QUILLMERE_SCREENSHOT_DIR || path.join(path.dirname(binary), 'browser-screenshots')),
    chromium: process.env.QUILLMERE_CHROMIUM || '/usr/bin/chromium',
    python: process.env.QUILLMERE_PYTHON || '/usr/bin/python3',
    keepTemp: process.env.QUILLMERE_KEEP_TEMP === '1',
  };
}

export function tempDir(prefix) {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

async function answers(url) {
  try {
    await fetch(url, { signal: AbortSignal.timeout(1000) });
    return true;
  } catch {
    return false;
  }
}

// Starts the program with HOME = `home` and nothing else from the caller's
// environment but PATH.
export async function startProgram(binary, home) {
  if (await answers(`${BASE}/health`)) {
    throw new Error('Something already answers on 127.0.0.1:5001; stop it before running the browser tests.');
  }
  const outputPath = path.join(home, 'program-output.txt');
  const output = fs.openSync(outputPath, 'a');
  const child = spawn(binary, [], {
    cwd: home,
    env: { PATH: process.env.PATH, HOME: home, LANG: 'C.UTF-8' },
    stdio: ['ignore', output, output],
  });
  fs.closeSync(output);
  let exited = null;
  child.on('exit', (code, signal) => { exited = { code, signal }; });
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    if (exited) break;
    if (await answers(`${BASE}/health`)) {
      return {
        child,
        output: () => fs.readFileSync(outputPath, 'utf8'),
        async stop() {
          if (exited) return;
          child.kill('SIGTERM');
          const end = Date.now() + 10000;
          while (!exited && Date.now() < end) await sleep(50);
          if (!exited) child.kill('SIGKILL');
        },
      };
    }
    await sleep(200);
  }
  child.kill('SIGKILL');
  throw new Error(`The program did not start serving (${JSON.stringify(exited)}). Its output:\n${fs.readFileSync(outputPath, 'utf8')}`);
}

// Writes the tiny model to `file` (the writer places it by an atomic rename).
export function writeTinyModel(writer, file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const result = spawnSync(writer, [file], { encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`writing the tiny model failed: ${result.stderr || result.error}`);
}

// A file that is not a model, placed the way a finished download would be.
export function writeBrokenModel(file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.partial`;
  fs.writeFileSync(temporary, Buffer.alloc(4096, 0x5a));
  fs.renameSync(temporary, file);
}

export const CHROMIUM_ARGS = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// The browser with a fresh profile in `profile`, headless, at the window size
// the screen is designed for, accepting downloads.
export function launchBrowser(config, profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: config.chromium,
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: { width: 1440, height: 920 },
    acceptDownloads: true,
  });
}

// The paragraphs and table cells of a DOCX file, as python-docx reads them.
export function readDocx(python, file) {
  const script = [
    'import docx, json, sys',
    'd = docx.Document(sys.argv[1])',
    'cells = [c.text for t in d.tables for r in t.rows for c in r.cells]',
    'footer = [p.text for s in d.sections for p in s.footer.paragraphs]',
    'print(json.dumps({"paragraphs": [p.text for p in d.paragraphs], "cells": cells, "footer": footer}))',
  ].join('\n');
  const result = spawnSync(python, ['-c', script, file], { encoding: 'utf8' });
  if (result.status !== 0) throw new Error(`python-docx could not read ${file}: ${result.stderr || result.error}`);
  return JSON.parse(result.stdout);
}

// Every file under `dir` whose bytes contain `needle` (UTF-8 or UTF-16LE).
export function filesContaining(dir, needle) {
  const forms = [Buffer.from(needle, 'utf8'), Buffer.from(needle, 'utf16le')];
  const hits = [];
  const walk = (current) => {
    for (const entry of fs.readdirSync(current, { withFileTypes: true })) {
      const full = path.join(current, entry.name);
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile()) {
        let bytes;
        try {
          bytes = fs.readFileSync(full);
        } catch {
          continue;
        }
        if (forms.some((form) => bytes.includes(form))) hits.push(path.relative(dir, full));
      }
    }
  };
  walk(dir);
  return hits;
}

export async function waitFor(check, { timeout = 30000, interval = 100, what = 'a condition' } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await sleep(interval);
  }
}

// The program with a HOME of its own (the tiny model in place unless `model` is
// false) and Chromium on its page. `errors` collects script errors and refusals
// by the content security policy. close() ends both and removes their folders.
export async function openPage(config, { model = true, viewport = { width: 1440, height: 900 } } = {}) {
  fs.mkdirSync(config.screenshots, { recursive: true });
  const home = tempDir('quillmere-e2e-home-');
  const profile = tempDir('quillmere-e2e-profile-');
  if (model) writeTinyModel(config.modelWriter, path.join(home, MODEL_RELATIVE));
  const program = await startProgram(config.binary, home);
  const context = await launchBrowser(config, profile);
  const page = context.pages()[0] || await context.newPage();
  await page.setViewportSize(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    // A refused request (400, 503) is reported by the browser itself.
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text())) errors.push(message.text());
  });
  await page.goto(`${BASE}/`);
  return {
    home, profile, program, context, page, errors,
    async close() {
      await context.close();
      await program.stop();
      if (config.keepTemp) console.log(`kept: HOME ${home}, browser profile ${profile}`);
      else for (const dir of [home, profile]) fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

export async function waitForModelReady(page) {
  await waitFor(async () => (await page.locator('#status-text').textContent()) === 'Model ready', { timeout: 90000, what: 'the model to be ready' });
}

// Writes a note from what the form holds (replacing the note on screen) and
// waits until it is done.
export async function writeNote(page) {
  await page.locator('#generate-button').click();
  await waitFor(async () => {
    if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
    return page.locator('#generate-button').isDisabled();
  }, { what: 'the note to start' });
  await waitFor(() => page.locator('#generate-button').isEnabled(), { timeout: 200000, what: 'the note to be written' });
}

// Exports the note, going ahead past the list of open points if there is one;
// returns the download.
export async function exportAnyway(page) {
  let downloaded = null;
  const download = page.waitForEvent('download', { timeout: 60000 }).then((result) => { downloaded = result; });
  await page.locator('#export-button').click();
  await waitFor(async () => {
    if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
    return downloaded;
  }, { timeout: 60000, what: 'the download' });
  await download;
  return downloaded;
}

// Throttles what the browser receives while `body` runs, so that a streamed note
// arrives in many pieces however fast the tiny model writes; returns what
// `body` returns.
export async function withThrottle(page, bytesPerSecond, body) {
  const cdp = await page.context().newCDPSession(page);
  const conditions = (download) => ({ offline: false, latency: 0, downloadThroughput: download, uploadThroughput: -1 });
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', conditions(bytesPerSecond));
  try {
    return await body();
  } finally {
    await cdp.send('Network.emulateNetworkConditions', conditions(-1));
    await cdp.detach();
  }
}

// Writes a note and stops it in mid-stream. The random test model sometimes ends
// its turn within a few tokens, before the stop arrives; such a note proves
// nothing about Stop, so it is written again.
export async function stopMidStream(page) {
  for (let attempt = 1; attempt <= 5; attempt++) {
    await withThrottle(page, 400, async () => {
      await page.locator('#generate-button').click();
      // A note left unexported (an earlier attempt or failure) is replaced without fuss.
      await page.waitForTimeout(200);
      if (await page.locator('#confirm-dialog').isVisible()) await page.locator('#confirm-ok').click();
      await waitFor(async () => (await page.locator('#stream-text').textContent()).length > 0, { timeout: 60000, what: 'the first text' });
      await page.keyboard.press('Escape');
      await waitFor(() => page.locator('#generate-button').isEnabled(), { what: 'the stop to take effect' });
    });
    if (/^Stopped/.test(await page.locator('#elapsed').textContent())) return;
  }
}

// Closes the page the way a tab is closed, answers "stay" to the browser's own
// question, and returns the kind of that question.
export async function questionOnClosing(page) {
  let question = '';
  page.once('dialog', (dialog) => {
    question = dialog.type();
    dialog.dismiss();
  });
  await page.close({ runBeforeUnload: true });
  await waitFor(() => question !== '', { what: 'the question before leaving' });
  if (page.isClosed()) throw new Error('the page closed although the question was answered "stay"');
  return question;
}

// A screenshot of the page as it is, named with its size, in the screenshot folder.
export async function screenshot(page, name) {
  const { width, height } = page.viewportSize();
  await page.screenshot({ path: path.join(settings().screenshots, `${name}-${width}x${height}.png`) });
}
