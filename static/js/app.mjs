// The page's entry point: wires the status bar, the session form, the note pane
// and the diagnostics panel together, and owns what spans them: keyboard
// shortcuts, the confirmation dialog, "Clear session", and the question before
// leaving with work that was not exported or a download under way. The desktop
// window asks the same question through window.quillmereHasUnsavedWork() before
// it closes, and reports where it saved an export through
// window.quillmereDownloadSaved(path) or window.quillmereDownloadFailed(reason).
// Nothing of a session is written to browser storage of any kind. Main thread.

import { createDiagnostics } from './diagnostics.mjs';
import { announce, byId, el, isMac } from './dom.mjs';
import { createForm } from './form.mjs';
import { createNote } from './note.mjs';
import { createStatusBar } from './status.mjs';

// Asks a yes/no question in the page's own dialog (an embedded web view may
// not show the browser's confirm()), optionally with a list of points under
// the text. `danger` marks a confirmation that discards something. Resolves
// true when confirmed.
function confirmAction({ title, text, items = [], ok, cancel = 'Cancel', danger = false }) {
  const dialog = byId('confirm-dialog');
  byId('confirm-title').textContent = title;
  byId('confirm-text').textContent = text;
  const list = byId('confirm-list');
  list.replaceChildren(...items.map((item) => el('li', { text: item })));
  list.hidden = items.length === 0;
  byId('confirm-ok').textContent = ok;
  byId('confirm-ok').classList.toggle('danger-fill', danger);
  byId('confirm-cancel').textContent = cancel;
  const opener = document.activeElement;
  return new Promise((resolve) => {
    const settle = (answer) => {
      byId('confirm-ok').removeEventListener('click', onOk);
      byId('confirm-cancel').removeEventListener('click', onCancel);
      dialog.removeEventListener('close', onClose);
      if (dialog.open) dialog.close();
      if (opener && typeof opener.focus === 'function' && document.contains(opener)) opener.focus();
      resolve(answer);
    };
    const onOk = () => settle(true);
    const onCancel = () => settle(false);
    const onClose = () => settle(false);
    byId('confirm-ok').addEventListener('click', onOk);
    byId('confirm-cancel').addEventListener('click', onCancel);
    dialog.addEventListener('close', onClose);
    dialog.showModal();
    byId('confirm-cancel').focus();
  });
}

function start() {
  const diagnostics = createDiagnostics();
  let note = null;
  let modelState = 'checking';
  const status = createStatusBar({
    openDiagnostics: () => diagnostics.open(),
    onState: (state) => {
      modelState = state;
      if (note) note.showModelState(state);
    },
  });
  const form = createForm({ onChange: () => note && note.markChanged() });
  note = createNote({ form, status, confirmAction });
  note.showModelState(modelState);

  if (isMac()) {
    for (const key of document.querySelectorAll('#generate-key, .shortcut-text')) key.textContent = '⌘ ↵';
  }

  document.addEventListener('keydown', (event) => {
    const anyDialogOpen = document.querySelector('dialog[open]') !== null;
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey) && !anyDialogOpen) {
      event.preventDefault();
      note.generate();
    } else if (event.key === 'Escape' && note.busy && !anyDialogOpen) {
      event.preventDefault();
      note.stop();
    }
  });

  byId('clear-button').addEventListener('click', async () => {
    const clear = await confirmAction({
      title: 'Clear this session?',
      text: 'Everything on this screen will be emptied: the form and the note. Nothing of it is kept anywhere.',
      ok: 'Clear session',
      danger: true,
    });
    if (!clear) return;
    note.clear();
    form.reset();
    byId('client-id').focus();
    announce('Session cleared');
  });

  window.quillmereHasUnsavedWork = () => note.hasUnsavedWork();
  window.quillmereDownloadSaved = (path) => note.downloadSaved(path);
  window.quillmereDownloadFailed = (reason) => note.downloadFailed(reason);

  // Leaving ends a download in progress too (the service stops it when the page
  // goes), so that asks as well.
  window.addEventListener('beforeunload', (event) => {
    if (!note.hasUnsavedWork() && !status.downloading) return;
    event.preventDefault();
    event.returnValue = '';
  });
}

start();
