// The model status bar, always in view: polls /health (often while the model
// is not ready, rarely once it is), offers the one-time download with its
// progress and, when it fails, the failure's text with what to do next; a busy
// state while loading, and Retry with a way to diagnostics when a load failed.
// `onState` hears every change of the state shown. Main thread; at most one
// poll and one download at a time.

import { MODEL_SIZE_TEXT } from './catalog.mjs';
import { announce, byId } from './dom.mjs';
import { downloadFailureAdvice } from './replies.mjs';
import { readEventStream } from './sse.mjs';

const POLL_NOT_READY_MS = 2000;
const POLL_READY_MS = 30000;
const POLL_OFFLINE_MS = 4000;

const LABELS = {
  checking: 'Checking the model…',
  needs_download: 'Model not downloaded',
  downloading: 'Downloading the model…',
  exists: 'Model on disk, not loaded',
  loading: 'Loading the model…',
  ready: 'Model ready',
  error: 'Model failed to load',
  offline: 'Cannot reach Quillmere',
};

export function createStatusBar({ openDiagnostics, onState = () => {} }) {
  const bar = byId('statusbar');
  const detail = byId('status-detail');
  const explain = byId('status-explain');
  const errorLine = byId('status-error');
  const progress = byId('download-progress');
  const progressBar = byId('download-bar');
  const buttons = {
    download: byId('download-button'),
    load: byId('load-button'),
    retry: byId('retry-button'),
  };

  let state = 'checking';
  let health = null;
  let downloading = false;
  let downloadError = '';
  let pollTimer = 0;
  let lastShown = '';

  function render() {
    const shown = downloading ? 'downloading' : state;
    bar.dataset.state = shown;
    byId('status-text').textContent = LABELS[shown] || shown;
    buttons.download.hidden = !(shown === 'needs_download');
    buttons.download.textContent = downloadError ? 'Retry download' : 'Download model';
    buttons.load.hidden = shown !== 'exists';
    buttons.retry.hidden = shown !== 'error';

    let explanation = '';
    let problem = '';
    if (shown === 'needs_download') {
      explanation = downloadError
        ? downloadFailureAdvice(downloadError)
        : `Quillmere needs its AI model (${MODEL_SIZE_TEXT}) to write notes. It downloads once, then stays on this computer; your sessions never leave it.`;
      problem = downloadError;
    } else if (shown === 'downloading') {
      problem = '';
    } else if (shown === 'exists') {
      explanation = 'The model file is here but not in memory yet. It loads on the first note, or now with "Load model".';
    } else if (shown === 'error') {
      explanation = 'The model could not be loaded. Retry, or open Diagnostics for the details to give to support.';
      problem = health && health.error ? health.error : 'No error text was recorded.';
    } else if (shown === 'offline') {
      explanation = 'The Quillmere service is not answering. Make sure Quillmere is running; this page keeps trying every few seconds.';
    }
    explain.textContent = explanation;
    explain.hidden = explanation === '';
    errorLine.textContent = problem;
    errorLine.hidden = problem === '';
    progress.hidden = !downloading;
    byId('status-diagnostics').hidden = shown !== 'error';
    detail.hidden = explain.hidden && errorLine.hidden && progress.hidden;
    if (shown !== lastShown) {
      lastShown = shown;
      onState(shown);
    }
  }

  function setState(next) {
    if (next === state) return;
    state = next;
    if (next !== 'needs_download') downloadError = '';
    render();
    if (!downloading) announce(LABELS[next] || next);
  }

  function schedule(ms) {
    window.clearTimeout(pollTimer);
    pollTimer = window.setTimeout(poll, ms);
  }

  async function poll() {
    window.clearTimeout(pollTimer);
    try {
      const response = await fetch('/health', { cache: 'no-store' });
      health = await response.json();
      if (!downloading) {
        const known = Object.prototype.hasOwnProperty.call(LABELS, health.status);
        setState(known ? health.status : 'exists');
        render();
      }
      schedule(health.status === 'ready' ? POLL_READY_MS : POLL_NOT_READY_MS);
    } catch {
      if (!downloading) setState('offline');
      schedule(POLL_OFFLINE_MS);
    }
  }

  function showProgress(stage, pct, message) {
    byId('download-stage').textContent = stage;
    if (pct === null) progressBar.removeAttribute('value');
    else progressBar.value = pct;
    byId('download-pct').textContent = pct === null ? '' : `${pct.toFixed(1)}%`;
    byId('download-msg').textContent = message;
  }

  async function download() {
    if (downloading) return;
    downloading = true;
    downloadError = '';
    showProgress('Connecting', null, '');
    render();
    announce('Downloading the model');
    let outcome = '';
    try {
      const response = await fetch('/download-model', { cache: 'no-store' });
      if (!response.ok || !response.body) throw new Error(`the service answered with status ${response.status}`);
      const end = await readEventStream(response.body, (event) => {
        if (event.kind === 'progress') {
          if (event.stage === 'load') showProgress('Loading into memory', null, event.msg);
          else showProgress('Downloading', event.pct, event.msg);
        } else if (event.kind === 'error') {
          outcome = event.error;
        } else if (event.kind === 'done') {
          announce(event.msg || 'Model ready');
        }
      });
      if (end === 'eof') outcome = 'The download stopped before it finished.';
    } catch (error) {
      outcome = `The download could not run: ${error.message}.`;
    }
    downloading = false;
    downloadError = outcome;
    render();
    if (outcome) {
      announce(`${outcome} ${downloadFailureAdvice(outcome)}`);
      // A failed load after a complete download is shown by /health as an error.
    }
    await poll();
  }

  buttons.download.addEventListener('click', download);

  async function reload() {
    buttons.load.disabled = true;
    buttons.retry.disabled = true;
    try {
      await fetch('/reload-model', { cache: 'no-store' });
    } catch {
      // The next poll reports the service as unreachable.
    }
    buttons.load.disabled = false;
    buttons.retry.disabled = false;
    setState('loading');
    await poll();
  }
  buttons.load.addEventListener('click', reload);
  buttons.retry.addEventListener('click', reload);
  byId('diagnostics-button').addEventListener('click', openDiagnostics);
  byId('status-diagnostics').addEventListener('click', openDiagnostics);

  render();
  poll();

  return {
    get state() { return state; },
    get downloading() { return downloading; },
    // Called when something suggests the model's state moved (a 503 reply).
    refresh: poll,
  };
}
