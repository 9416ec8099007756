// The note pane: posts the session record to /generate and shows the note as it
// streams (with Stop and the elapsed time), splits the finished note into four
// editable sections with the placeholders and the sentences the record does not
// back marked, shows the advisory checks (a flagged sentence's entry scrolls to
// it), copies, and exports the DOCX after a confirmation that lists what is
// still open. The note lives only in this page's memory. Main thread; one
// generation at a time.

import { runChecks } from './checks.mjs';
import { announce, byId, copyText, el, renderWithPlaceholders } from './dom.mjs';
import { buildRecord, exportRecord } from './record.mjs';
import { errorTextOf, filenameFromDisposition, generateRefusal } from './replies.mjs';
import { countPlaceholders, joinNote, SECTIONS, splitNote } from './sections.mjs';
import { readEventStream } from './sse.mjs';

const CHECK_DELAY_MS = 300;
const EXCERPT_LENGTH = 90;

// A sentence as a list entry shows it: its start, cut at a word.
function excerptOf(sentence) {
  if (sentence.length <= EXCERPT_LENGTH) return sentence;
  return `${sentence.slice(0, EXCERPT_LENGTH).replace(/\s+\S*$/, '')}…`;
}

function formatElapsed(ms) {
  const seconds = Math.floor(ms / 1000);
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

function spokenElapsed(ms) {
  const seconds = Math.max(1, Math.round(ms / 1000));
  if (seconds < 60) return `${seconds} second${seconds === 1 ? '' : 's'}`;
  const minutes = Math.floor(seconds / 60);
  const rest = seconds % 60;
  return `${minutes} minute${minutes === 1 ? '' : 's'}${rest ? ` ${rest} second${rest === 1 ? '' : 's'}` : ''}`;
}

export function createNote({ form, status, confirmAction }) {
  const pane = byId('note-pane');
  const scroller = byId('note-scroll');
  const generateButton = byId('generate-button');
  const stopButton = byId('stop-button');
  const exportButton = byId('export-button');
  const copyNoteButton = byId('copy-note');
  const streamView = byId('stream-view');
  const streamText = byId('stream-text');
  const sectionsView = byId('sections');
  const footerStatus = byId('footer-status');

  const editors = SECTIONS.map(({ key, title }) => {
    const input = byId(`section-${key}`);
    return { key, title, input, backdrop: input.previousElementSibling, count: byId(`section-${key}-count`) };
  });

  let busy = false;
  let controller = null;
  let noteText = '';
  let renderQueued = false;
  let timer = 0;
  let startedAt = 0;
  let hasNote = false;
  let splitNotices = [];
  let version = 0;
  let exportedVersion = -1;
  let checkTimer = 0;
  let exportNotice = null;
  let run = 0;
  // The flags of the note as it stands: sentences the record does not back.
  let flags = [];

  // ----- Messages and notices -----

  function showMessage(tone, title, detail = '') {
    const box = byId('note-message');
    box.dataset.tone = tone;
    box.setAttribute('role', tone === 'error' ? 'alert' : 'status');
    byId('note-message-title').textContent = title;
    byId('note-message-detail').textContent = detail;
    box.hidden = false;
  }

  function clearMessage() {
    byId('note-message').hidden = true;
  }

  function setFooter(text, tone = '') {
    footerStatus.textContent = text;
    if (tone) footerStatus.dataset.tone = tone;
    else delete footerStatus.dataset.tone;
  }

  function currentSections() {
    return Object.fromEntries(editors.map((editor) => [editor.key, editor.input.value]));
  }

  function currentRecord() {
    return buildRecord(form.readState());
  }

  const titleOf = (key) => editors.find((editor) => editor.key === key).title;

  function flagEntry(item) {
    const button = el('button', { type: 'button', className: 'notice-jump' },
      el('span', { className: 'notice-where', text: `${titleOf(item.section)} · ${item.field}` }),
      el('q', { className: 'notice-sentence', text: excerptOf(item.sentence) }),
      el('span', { className: 'notice-reason', text: item.message }));
    button.addEventListener('click', () => showSentence(item));
    return button;
  }

  // Runs every check on the note as it stands, marks the flagged sentences in
  // their sections and lists everything under "Worth a look".
  function renderNotices() {
    window.clearTimeout(checkTimer);
    const checks = hasNote ? runChecks({ record: currentRecord(), sections: currentSections() }) : [];
    flags = checks.filter((check) => check.section);
    for (const editor of editors) renderEditor(editor);
    const items = [...splitNotices, ...checks];
    if (exportNotice) items.push(exportNotice);
    byId('notice-list').replaceChildren(...items.map((item) => {
      const li = item.section ? el('li', { className: 'flagged' }, flagEntry(item)) : el('li', { text: item.message });
      li.dataset.level = item.level;
      return li;
    }));
    byId('notices').hidden = items.length === 0;
  }

  function scheduleChecks() {
    window.clearTimeout(checkTimer);
    checkTimer = window.setTimeout(renderNotices, CHECK_DELAY_MS);
  }

  // Brings a flagged sentence into view and selects it in its section.
  function showSentence(item) {
    const editor = editors.find((candidate) => candidate.key === item.section);
    const mark = editor.backdrop.querySelector(`mark.flag[data-start="${item.start}"]`);
    (mark || editor.input).scrollIntoView({ block: 'center' });
    editor.input.focus({ preventScroll: true });
    editor.input.setSelectionRange(item.start, item.end);
  }

  // ----- Views -----

  function showView(view) {
    byId('empty-state').hidden = view !== 'empty';
    streamView.hidden = view !== 'stream';
    sectionsView.hidden = view !== 'sections';
  }

  function refreshControls() {
    generateButton.disabled = busy;
    stopButton.hidden = !busy;
    exportButton.disabled = busy || !hasNote;
    copyNoteButton.disabled = busy || !hasNote;
    pane.setAttribute('aria-busy', busy ? 'true' : 'false');
    streamView.classList.toggle('writing', busy);
  }

  function renderEditor(editor) {
    const value = editor.input.value;
    const flagged = flags.filter((item) => item.section === editor.key);
    // A final line break shows an empty last line in the textarea; the
    // backdrop needs a character there to be as tall.
    renderWithPlaceholders(editor.backdrop, value === '' || value.endsWith('\n') ? `${value} ` : value, flagged);
    const count = countPlaceholders(value);
    const sentences = new Set(flagged.map((item) => item.start)).size;
    const badges = [];
    if (value.trim() === '') badges.push(el('span', { text: 'empty — exports as a placeholder' }));
    else if (count > 0) badges.push(el('span', { text: `${count} to complete` }));
    if (sentences > 0) badges.push(el('span', { className: 'to-check', text: `${sentences} to check` }));
    editor.count.replaceChildren(...badges);
  }

  // An edit is checked at once, so that the marks never lag behind the text.
  for (const editor of editors) {
    editor.input.addEventListener('input', () => {
      version += 1;
      renderNotices();
    });
  }

  function fillSections(sections) {
    flags = [];
    for (const editor of editors) {
      editor.input.value = sections[editor.key];
      renderEditor(editor);
    }
  }

  function renderStream() {
    renderQueued = false;
    const nearBottom = scroller.scrollHeight - scroller.scrollTop - scroller.clientHeight < 48;
    renderWithPlaceholders(streamText, noteText);
    if (nearBottom) scroller.scrollTop = scroller.scrollHeight;
  }

  function queueStreamRender() {
    if (renderQueued) return;
    renderQueued = true;
    window.requestAnimationFrame(renderStream);
  }

  function tick() {
    byId('elapsed').textContent = `Writing… ${formatElapsed(performance.now() - startedAt)}`;
  }

  // ----- Generation -----

  function markChanged() {
    version += 1;
    if (hasNote) scheduleChecks();
  }

  function hasUnexported() {
    return hasNote && exportedVersion !== version;
  }

  async function generate() {
    if (busy) return;
    form.commitPending();
    if (hasUnexported()) {
      const replace = await confirmAction({
        title: 'Replace the current note?',
        text: 'The note on screen has not been exported. Writing a new note replaces it.',
        ok: 'Write a new note',
      });
      if (!replace) return;
    }
    const record = currentRecord();
    const thisRun = (run += 1);
    busy = true;
    controller = new AbortController();
    noteText = '';
    clearMessage();
    setFooter('');
    form.markNotesInvalid(false);
    refreshControls();
    streamText.replaceChildren();
    showView('stream');
    startedAt = performance.now();
    tick();
    timer = window.setInterval(tick, 500);
    announce('Writing the note');

    let outcome = 'eof';
    let failure = '';
    try {
      const response = await fetch('/generate', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(record),
        signal: controller.signal,
        cache: 'no-store',
      });
      if (!response.ok) {
        const refusal = generateRefusal(response.status, await response.text());
        outcome = 'refused';
        showMessage(refusal.tone, refusal.title, refusal.detail);
        if (refusal.focusNotes) {
          form.markNotesInvalid(true);
          form.focusNotes();
        }
        if (response.status === 503) status.refresh();
        announce(refusal.title);
      } else {
        outcome = await readEventStream(response.body, (event) => {
          if (event.kind === 'token') {
            noteText += event.token;
            queueStreamRender();
          } else if (event.kind === 'error') {
            failure = event.error;
          }
        });
      }
    } catch (error) {
      if (error.name === 'AbortError') {
        outcome = 'stopped';
      } else {
        outcome = 'unreachable';
        showMessage('error', 'Quillmere could not be reached.', 'The note was not written. Check that Quillmere is still running, then try again.');
      }
    }
    // A session cleared meanwhile has already emptied the pane.
    if (thisRun === run) finish(outcome, failure);
  }

  function finish(outcome, failure) {
    window.clearInterval(timer);
    const elapsed = performance.now() - startedAt;
    const stopHadFocus = document.activeElement === stopButton;
    busy = false;
    controller = null;
    renderStream();

    if (noteText.trim() !== '') {
      const split = splitNote(noteText);
      splitNotices = [];
      if (split.found.length === 0) {
        splitNotices.push({ id: 'no-headings', level: 'warn', message: 'The note came without its section headings, so all of it is in SUBJECTIVE. Move text into the other sections as needed.' });
      } else {
        const missing = SECTIONS.filter(({ key }) => !split.found.includes(key)).map(({ title }) => title);
        if (missing.length > 0) {
          const names = missing.length === 1 ? missing[0] : `${missing.slice(0, -1).join(', ')} or ${missing.at(-1)}`;
          splitNotices.push({ id: 'missing-headings', level: 'warn', message: `No ${names} heading was found; ${missing.length === 1 ? 'that section is' : 'those sections are'} empty.` });
        }
        if (split.preamble) {
          splitNotices.push({ id: 'preamble', level: 'info', message: 'Text written before the SUBJECTIVE heading was kept at the start of SUBJECTIVE.' });
        }
      }
      fillSections(split.sections);
      hasNote = true;
      exportNotice = null;
      markChanged();
      showView('sections');
      renderNotices();
    } else {
      showView(hasNote ? 'sections' : 'empty');
    }

    const took = formatElapsed(elapsed);
    if (outcome === 'done') {
      byId('elapsed').textContent = `Written in ${took}`;
      announce(`Note written in ${spokenElapsed(elapsed)}. Review the four sections.`);
    } else if (outcome === 'stopped') {
      byId('elapsed').textContent = `Stopped at ${took}`;
      if (noteText.trim() !== '') showMessage('warn', 'Stopped — this note is incomplete.', 'The text written so far is in the sections below. Generate again for a complete note.');
      else showMessage('info', 'Stopped before any text was written.');
      announce('Stopped');
    } else if (outcome === 'error') {
      byId('elapsed').textContent = '';
      showMessage('error', 'The model could not finish the note.', `${failure}${noteText.trim() !== '' ? ' The text written so far is kept below.' : ''} Try again; if it keeps happening, open Diagnostics.`);
      announce('The model could not finish the note');
    } else if (outcome === 'eof') {
      byId('elapsed').textContent = '';
      showMessage('error', 'The connection closed before the note was finished.', noteText.trim() !== '' ? 'The text written so far is kept below. Generate again for a complete note.' : 'Generate again.');
      announce('The note was cut off');
    } else {
      byId('elapsed').textContent = '';
    }
    refreshControls();
    if (stopHadFocus) generateButton.focus();
  }

  function stop() {
    if (controller) controller.abort();
  }

  // ----- Copy and export -----

  async function copyWithFeedback(button, text, what) {
    const copied = await copyText(text);
    const label = button.textContent;
    button.textContent = copied ? 'Copied' : 'Copy failed';
    announce(copied ? `${what} copied` : 'Copying failed: select the text and copy it by hand');
    window.setTimeout(() => { button.textContent = label; }, 1500);
  }

  for (const button of document.querySelectorAll('[data-copy]')) {
    const editor = editors.find((candidate) => candidate.key === button.dataset.copy);
    button.addEventListener('click', () => copyWithFeedback(button, editor.input.value.trim(), editor.title));
  }
  copyNoteButton.addEventListener('click', () => copyWithFeedback(copyNoteButton, joinNote(currentSections()), 'Note'));

  // What is still open at export: the placeholders and every flagged
  // sentence, one line each.
  function openItems(record, sections) {
    return runChecks({ record, sections, stage: 'export' })
      .filter((check) => check.section || check.id === 'placeholders')
      .map((check) => (check.section ? `${titleOf(check.section)}: “${excerptOf(check.sentence)}” — ${check.message}` : check.message));
  }

  async function exportDocx() {
    if (!hasNote || busy) return;
    form.commitPending();
    renderNotices();
    const record = currentRecord();
    const sections = currentSections();
    const open = openItems(record, sections);
    // The dialog is modal: nothing changes the note while it asks.
    if (open.length > 0 && !await confirmAction({
      title: 'Export with items still open?',
      text: 'These are marked in the note. Cancel to look at them first, or export the note as it stands.',
      items: open,
      ok: 'Export anyway',
    })) return;
    const exportingVersion = version;
    exportButton.disabled = true;
    setFooter('Making the document…');
    try {
      const response = await fetch('/export/docx', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(exportRecord(record, sections)),
        cache: 'no-store',
      });
      if (!response.ok) {
        const text = errorTextOf(await response.text());
        throw new Error(text || `the service answered with status ${response.status}`);
      }
      const blob = await response.blob();
      const fallback = `SOAP_Note_${record.session_date || 'session'}.docx`;
      const name = filenameFromDisposition(response.headers.get('Content-Disposition'), fallback);
      const url = URL.createObjectURL(blob);
      const link = el('a', { href: url, download: name, hidden: true });
      document.body.append(link);
      link.click();
      link.remove();
      window.setTimeout(() => URL.revokeObjectURL(url), 30000);
      exportedVersion = exportingVersion;
      const left = runChecks({ record, sections, stage: 'export' }).find((check) => check.id === 'placeholders');
      exportNotice = left || null;
      renderNotices();
      setFooter(`Exported ${name}`, 'ok');
      announce(`Exported ${name}${left ? `. ${left.message}` : ''}`);
    } catch (error) {
      setFooter(`Export failed: ${error.message}. The note is still here; try again.`, 'error');
      announce('Export failed');
    }
    refreshControls();
  }
  exportButton.addEventListener('click', exportDocx);

  generateButton.addEventListener('click', generate);
  stopButton.addEventListener('click', stop);

  function clear() {
    stop();
    run += 1;
    busy = false;
    controller = null;
    window.clearInterval(timer);
    noteText = '';
    hasNote = false;
    splitNotices = [];
    exportNotice = null;
    fillSections({ s: '', o: '', a: '', p: '' });
    streamText.replaceChildren();
    byId('elapsed').textContent = '';
    clearMessage();
    setFooter('');
    renderNotices();
    showView('empty');
    version += 1;
    exportedVersion = -1;
    refreshControls();
  }

  refreshControls();

  return {
    generate,
    stop,
    clear,
    markChanged,
    hasUnexported,
    get busy() { return busy; },
  };
}
