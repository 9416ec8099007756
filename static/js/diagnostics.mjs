// The diagnostics panel: shows the /diagnostics report (where the files are,
// the model file, the runtime, the last load error and the recent log) and
// copies it as plain text for support. Main thread.

import { announce, byId, copyText, el } from './dom.mjs';

const KNOWN = [
  ['log_path', 'Log file'],
  ['model_path', 'Model file'],
  ['model_exists', 'Model present'],
  ['model_size_mb', 'Model size'],
  ['frozen', 'Run mode'],
  ['base_path', 'Resources'],
  ['error', 'Last load error'],
];

function shownValue(key, value, report) {
  if (key === 'model_exists') return value ? 'yes' : 'no';
  if (key === 'model_size_mb') return report.model_exists ? `${Number(value).toFixed(1)} MB` : '—';
  if (key === 'frozen') return value ? 'packaged application' : 'development';
  if (key === 'error') return value === null || value === undefined || value === '' ? 'none' : String(value);
  if (value === null || value === undefined) return '—';
  return typeof value === 'string' ? value : JSON.stringify(value);
}

// The key under which the service names the runtime it was built with: its
// compiler and language standard ("cxx"), or a version.
const RUNTIME_KEYS = /^(?:runtime|cxx|c\+\+|compiler)$|version/i;

const labelOf = (key) => key.replace(/_/g, ' ').replace(/^\w/, (c) => c.toUpperCase());

// The report's rows: the known keys in a fixed order, then any other key (the
// runtime's version among them) under its own name; the log comes separately.
export function reportRows(report) {
  const rows = KNOWN.filter(([key]) => key in report).map(([key, label]) => ({ key, label, value: shownValue(key, report[key], report) }));
  for (const [key, value] of Object.entries(report)) {
    if (key === 'log' || KNOWN.some(([known]) => known === key)) continue;
    rows.push({ key, label: RUNTIME_KEYS.test(key) ? 'Runtime' : labelOf(key), value: shownValue(key, value, report) });
  }
  return rows;
}

export function reportText(report) {
  const lines = ['Quillmere diagnostics', ...reportRows(report).map((row) => `${row.label}: ${row.value}`)];
  lines.push('', 'Recent log:', String(report.log ?? ''));
  return lines.join('\n');
}

export function createDiagnostics() {
  const dialog = byId('diagnostics-dialog');
  const list = byId('diagnostics-list');
  const log = byId('diagnostics-log');
  const errorLine = byId('diagnostics-error');
  let report = null;

  async function load() {
    errorLine.hidden = true;
    try {
      const response = await fetch('/diagnostics', { cache: 'no-store' });
      if (!response.ok) throw new Error(`status ${response.status}`);
      report = await response.json();
    } catch (error) {
      report = null;
      errorLine.textContent = error instanceof TypeError
        ? 'Quillmere is not answering, so there is no report to show. Make sure Quillmere is still running, then press Refresh.'
        : `The diagnostics report could not be fetched (${error.message}). Press Refresh; if it keeps failing, restart Quillmere.`;
      errorLine.hidden = false;
      list.replaceChildren();
      log.textContent = '';
      return;
    }
    list.replaceChildren(...reportRows(report).flatMap((row) => {
      const value = el('dd', { text: row.value });
      if (row.key === 'error' && row.value !== 'none') value.className = 'problem';
      if (row.key === 'model_exists' && row.value === 'no') value.className = 'problem';
      return [el('dt', { text: row.label }), value];
    }));
    log.textContent = String(report.log ?? '');
    log.scrollTop = log.scrollHeight;
  }

  byId('diagnostics-close').addEventListener('click', () => dialog.close());
  byId('diagnostics-refresh').addEventListener('click', load);
  byId('diagnostics-copy').addEventListener('click', async () => {
    if (!report) return;
    const copied = await copyText(reportText(report));
    announce(copied ? 'Diagnostics report copied' : 'Copying failed: select the text and copy it by hand');
    byId('diagnostics-copy').textContent = copied ? 'Copied' : 'Copy failed';
    window.setTimeout(() => { byId('diagnostics-copy').textContent = 'Copy report'; }, 2000);
  });

  return {
    async open() {
      if (!dialog.open) dialog.showModal();
      await load();
    },
  };
}
