// The note pane: posts the session record to /generate and shows the note as it
// streams (with Stop and the elapsed time), splits the finished note into four
// editable sections with the placeholders and the sentences the record does not
// back marked, shows the advisory checks (a flagged sentence's entry scrolls to
// it), copies, and exports the DOCX after a confirmation that lists the
// advisories still open. Knows whether the session holds work not yet exported.
// The note lives only in this page's memory. Main thread; one generation and
// one export at a time.

import { runChecks } from './checks.mjs';
import { announce, byId, copyText, el, patchLines, renderWithPlaceholders } from './dom.mjs';
import { buildRecord, documentKey, exportRecord, recordCoverage } from './record.mjs';
import { errorTextOf, filenameFromDisposition, generateRefusal, modelMissingMessage, UNREACHABLE } from './replies.mjs';
import {
  countPlaceholders, highlightPieces, joinNote, openPlaceholders, SECTIONS, shiftRanges, splitNote, splitNotices,
} from './sections.mjs';
import { readEventStream } from './sse.mjs';

// The checks of the note run once typing pauses this long, in idle time: a
// keystroke only moves the marks already shown.
const CHECK_DELAY_MS = 300;
const CHECK_IDLE_TIMEOUT_MS = 700;
// How close to the newest words the view must be to keep following them.
const FOLLOW_SLACK_PX = 64;
// The states of the model in which Generate cannot write a note.
const NO_MODEL = new Set(['needs_download', 'downloading', 'error']);
const EXCERPT_LENGTH = 90;

// A sentence as a list entry shows it: its start, cut at a word.
function excerptOf(sentence) {
  if (sentence.length <= EXCERPT_LENGTH) return sentence;
  return `${sentence.slice(0, EXCERPT_LENGTH).replace(/\s+\S*$/, '')}…`;
}
// How long an export in the desktop window waits for the window to say where
// it saved the file.
const SAVE_REPORT_MS = 60000;

// What the empty note pane says in each state of the model.
const EMPTY_STATES = {
  checking: { title: 'Checking the AI model…', lead: '' },
  needs_download: {
    title: 'First, download the AI model',
    lead: 'Quillmere writes notes with an AI model that runs on this computer. Download it once with "Download model" at the top. You can fill in the session meanwhile.',
  },
  downloading: {
    title: 'The AI model is downloading',
    lead: 'You can fill in the session meanwhile. Generate works once the status at the top says "Model ready".',
  },
  exists: {
    title: 'Ready when you are',
    lead: 'The AI model loads when you first press Generate, which adds about a minute to the first note.',
  },
  loading: {
    title: 'The AI model is loading',
    lead: 'This usually takes under a minute. You can fill in the session meanwhile; Generate works once the status at the top says "Model ready".',
  },
  ready: { title: 'Ready when you are', lead: '' },
  error: {
    title: 'The AI model could not be loaded',
    lead: 'Use Retry at the top, or open Diagnostics for the details. You can fill in the session meanwhile.',
  },
  offline: {
    title: 'Quillmere is not answering',
    lead: 'Make sure Quillmere is still running. What is on this page stays here while the page is open.',
  },
};

// The last part of a saved file's path: the name it was saved under.
const baseName = (path) => String(path).split(/[\\/]/).pop();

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

const oneColumn = window.matchMedia('(max-width: 899px)');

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

  const footer = pane.querySelector('.note-footer');
  const header = pane.querySelector('.note-header');

  const editors = SECTIONS.map(({ key, title }) => {
    const input = byId(`section-${key}`);
    return {
      key, title, input, backdrop: input.previousElementSibling, count: byId(`section-${key}-count`),
      reason: byId(`section-${key}-reason`), text: input.value, hovered: null,
    };
  });

  let busy = false;
  let controller = null;
  let noteText = '';
  let renderQueued = false;
  let timer = 0;
  let startedAt = 0;
  let hasNote = false;
  let split = null;
  let version = 0;
  let exportedVersion = -1;
  // What the last exported document held (everything but the scratch notes),
  // or null before any export: only a change to that makes the document old.
  let exportedKey = null;
  let checkTimer = 0;
  let idleHandle = 0;
  // Each pass of the checks has its number; a pass answered after a later one
  // was asked for (or after an edit) is dropped.
  let checkRun = 0;
  let pendingCheck = null;
  let checker = null;
  // Whether the streaming view keeps the newest words in view: until the
  // clinician scrolls away from them, and again once they scroll back.
  let following = true;
  // Whether the clinician has changed the note on screen since it was written.
  let noteEdited = false;
  let modelState = 'checking';
  let exportNotice = null;
  let exporting = false;
  let footerShowsExport = false;
  let lastOutcome = '';
  let saveReport = null;
  let run = 0;
  // The flags of the note as it stands: sentences the record does not back.
  let flags = [];

  // ----- Messages and notices -----

  function showMessage(tone, title, detail = '', kind = '') {
    const box = byId('note-message');
    box.dataset.tone = tone;
    box.dataset.kind = kind;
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
    footerShowsExport = false;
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

  // An empty list says what it compared, since the checks can miss things.
  function coverageLine(record) {
    const parts = recordCoverage(record);
    const compared = parts.length === 1 ? parts[0] : `${parts.slice(0, -1).join('; ')}; and ${parts.at(-1)}`;
    return `Nothing flagged. The note was compared with ${compared}. These checks are advisory and can miss things: read the note before you sign it.`;
  }

  function cancelChecks() {
    window.clearTimeout(checkTimer);
    if (idleHandle && window.cancelIdleCallback) window.cancelIdleCallback(idleHandle);
    idleHandle = 0;
    // A pass still running in the worker is for a note that has changed since.
    checkRun += 1;
  }

  // Runs every check on the note as it stands, marks the flagged sentences in
  // their sections and lists everything under "Worth a look".
  function renderNotices() {
    cancelChecks();
    const sections = currentSections();
    const record = currentRecord();
    showNotices(record, sections, hasNote && !busy ? runChecks({ record, sections }) : []);
  }

  function showNotices(record, sections, checks) {
    const notices = byId('notices');
    // While a note is written the previous note's advisories no longer apply.
    if (busy) {
      flags = [];
      byId('notice-list').replaceChildren();
      notices.hidden = true;
      return;
    }
    flags = checks.filter((check) => check.section);
    for (const editor of editors) renderEditor(editor);
    const items = [...splitNotices(split, sections), ...checks];
    if (exportNotice) items.push(exportNotice);
    byId('notice-list').replaceChildren(...items.map((item) => {
      const li = item.section ? el('li', { className: 'flagged' }, flagEntry(item)) : el('li', { text: item.message });
      li.dataset.level = item.level;
      return li;
    }));
    const nothing = hasNote && items.length === 0;
    byId('notices-empty').textContent = nothing ? coverageLine(record) : '';
    byId('notices-empty').hidden = !nothing;
    notices.dataset.empty = nothing ? 'true' : 'false';
    notices.hidden = items.length === 0 && !nothing;
  }

  // The worker that runs the checks while the clinician edits, or null where
  // the browser has none or it failed (the checks then run here, in idle time).
  function startChecker() {
    if (!window.Worker) return null;
    let worker;
    try {
      worker = new Worker(new URL('./checks_worker.mjs', import.meta.url), { type: 'module' });
    } catch {
      return null;
    }
    worker.addEventListener('message', ({ data }) => {
      // Every edit and every pass asked for moves checkRun on: only the answer
      // to the last pass asked for, with nothing changed since, is shown.
      const sent = pendingCheck;
      if (!sent || data.run !== checkRun) return;
      pendingCheck = null;
      if (data.failed) renderNotices();
      else showNotices(sent.record, sent.sections, data.checks);
    });
    worker.addEventListener('error', (event) => {
      event.preventDefault();
      worker.terminate();
      checker = null;
      if (pendingCheck && pendingCheck.run === checkRun) {
        pendingCheck = null;
        scheduleChecks();
      }
    });
    return worker;
  }

  function checkInWorker() {
    pendingCheck = { run: checkRun, record: currentRecord(), sections: currentSections() };
    checker.postMessage(pendingCheck);
  }

  function scheduleChecks() {
    cancelChecks();
    checkTimer = window.setTimeout(() => {
      if (checker) checkInWorker();
      else if (window.requestIdleCallback) idleHandle = window.requestIdleCallback(renderNotices, { timeout: CHECK_IDLE_TIMEOUT_MS });
      else renderNotices();
    }, CHECK_DELAY_MS);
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

  function showModelState(state) {
    modelState = state;
    // A message about the missing model goes once the model is there.
    if (!NO_MODEL.has(state) && byId('note-message').dataset.kind === 'no-model') clearMessage();
    const shown = EMPTY_STATES[state] || EMPTY_STATES.checking;
    byId('empty-title').textContent = shown.title;
    byId('empty-lead').textContent = shown.lead;
    byId('empty-lead').hidden = shown.lead === '';
  }

  function showView(view) {
    byId('empty-state').hidden = view !== 'empty';
    streamView.hidden = view !== 'stream';
    sectionsView.hidden = view !== 'sections';
  }

  function refreshControls() {
    generateButton.disabled = busy;
    stopButton.hidden = !busy;
    exportButton.disabled = busy || exporting || !hasNote;
    copyNoteButton.disabled = busy || !hasNote;
    pane.setAttribute('aria-busy', busy ? 'true' : 'false');
    streamView.classList.toggle('writing', busy);
  }

  function renderEditor(editor) {
    const value = editor.input.value;
    editor.text = value;
    const flagged = flags.filter((item) => item.section === editor.key);
    // A final line break shows an empty last line in the textarea; the
    // backdrop needs a character there to be as tall.
    const pieces = highlightPieces(value === '' || value.endsWith('\n') ? `${value} ` : value, flagged);
    editor.nodes = patchLines(editor.backdrop, editor.pieces, editor.nodes, pieces);
    editor.pieces = pieces;
    const count = countPlaceholders(value);
    const sentences = new Set(flagged.map((item) => item.start)).size;
    const badges = [];
    if (value.trim() === '') badges.push(['', 'empty — exports as a placeholder']);
    else if (count > 0) badges.push(['', `${count} to complete`]);
    if (sentences > 0) badges.push(['to-check', `${sentences} to check`]);
    // The badges change far less often than the text: they are redrawn only then.
    const badgeKey = JSON.stringify(badges);
    if (badgeKey !== editor.badgeKey) {
      editor.badgeKey = badgeKey;
      editor.count.replaceChildren(...badges.map(([className, text]) => el('span', { className, text })));
    }
    showReason(editor);
  }

  // The flag under the pointer, or else the one the caret is in while the
  // section has focus: its reason shows under the section, and the section's
  // description for screen readers is that reason.
  function flagAt(editor, offset) {
    return flags.find((item) => item.section === editor.key && offset >= item.start && offset <= item.end) || null;
  }

  function showReason(editor) {
    const focused = document.activeElement === editor.input;
    const item = editor.hovered || (focused ? flagAt(editor, editor.input.selectionStart) : null);
    const text = item ? `To check: ${item.message}` : '';
    if (editor.reason.textContent === text && editor.reason.hidden === (item === null)) return;
    editor.reason.hidden = item === null;
    editor.reason.textContent = text;
    if (item) editor.input.setAttribute('aria-describedby', editor.reason.id);
    else editor.input.removeAttribute('aria-describedby');
  }

  // The flagged sentence under the pointer: the marks lie under the
  // transparent text, so the pointer is tested against their boxes.
  function flagUnderPointer(editor, event) {
    for (const mark of editor.backdrop.querySelectorAll('mark.flag')) {
      for (const box of mark.getClientRects()) {
        if (event.clientX >= box.left && event.clientX <= box.right && event.clientY >= box.top && event.clientY <= box.bottom) {
          return flags.find((item) => item.section === editor.key && String(item.start) === mark.dataset.start) || null;
        }
      }
    }
    return null;
  }

  checker = startChecker();

  // A keystroke moves the marks with the text and draws this section again;
  // the checks themselves wait until typing pauses.
  for (const editor of editors) {
    editor.input.addEventListener('input', () => {
      const before = editor.text;
      const after = editor.input.value;
      flags = shiftRanges(flags, editor.key, before, after);
      noteEdited = true;
      renderEditor(editor);
      markChanged();
    });
    const caretMoved = () => showReason(editor);
    editor.input.addEventListener('focus', caretMoved);
    editor.input.addEventListener('blur', caretMoved);
    editor.input.addEventListener('keyup', caretMoved);
    editor.input.addEventListener('click', caretMoved);
    editor.input.addEventListener('mousemove', (event) => {
      if (!editor.backdrop.querySelector('mark.flag')) return;
      const item = flagUnderPointer(editor, event);
      if (item === editor.hovered) return;
      editor.hovered = item;
      showReason(editor);
    });
    editor.input.addEventListener('mouseleave', () => {
      editor.hovered = null;
      showReason(editor);
    });
  }

  function fillSections(sections) {
    flags = [];
    for (const editor of editors) {
      editor.input.value = sections[editor.key];
      renderEditor(editor);
    }
  }

  // The lowest point at which the newest words are seen: the pane's bottom in
  // two columns, the top of the sticky footer (or the window's bottom) when
  // the page scrolls as a whole.
  function visibleBottom() {
    if (!oneColumn.matches) return scroller.getBoundingClientRect().bottom;
    const bar = footer.getBoundingClientRect();
    return getComputedStyle(footer).position === 'sticky' ? Math.min(bar.top, window.innerHeight) : window.innerHeight;
  }

  function newestWordsBottom() {
    return streamText.getBoundingClientRect().bottom;
  }

  // Whether the clinician is looking at the newest words; asked on every
  // scroll while a note is written, so that scrolling away stops the
  // following and scrolling back resumes it. The page's own scrolls end at
  // the newest words, so they keep it following. (Scroll events come before
  // the frame's animation callbacks, so no new text lies between the two.)
  function onScroll() {
    if (!busy) return;
    following = newestWordsBottom() - visibleBottom() < FOLLOW_SLACK_PX;
  }
  scroller.addEventListener('scroll', onScroll, { passive: true });
  window.addEventListener('scroll', onScroll, { passive: true });

  function followStream() {
    const below = newestWordsBottom() - visibleBottom() + 8;
    if (below <= 0) return;
    if (oneColumn.matches) window.scrollBy(0, below);
    else scroller.scrollTop += below;
  }

  function renderStream() {
    renderQueued = false;
    renderWithPlaceholders(streamText, noteText);
    if (following && busy) followStream();
  }

  // On Generate the note pane comes into view, whatever the layout: in one
  // column it starts far below the form.
  function revealStream() {
    following = true;
    if (!oneColumn.matches) return;
    const top = pane.getBoundingClientRect().top;
    if (top !== 0) window.scrollBy(0, top);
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

  // What the document would hold if exported now (the scratch notes are not
  // in it).
  const currentDocument = () => documentKey(currentRecord(), currentSections());

  function documentChanged() {
    return exportedVersion !== version && currentDocument() !== exportedKey;
  }

  function markChanged() {
    version += 1;
    // What the footer said about the last export is no longer the note on screen.
    if (footerShowsExport && !exporting && documentChanged()) {
      setFooter('Changed since the last export: export again to keep the changes in the document.');
      exportNotice = null;
    }
    if (hasNote && !busy) scheduleChecks();
  }

  function hasUnexported() {
    return hasNote && (exportedKey === null || documentChanged());
  }

  // Anything typed (form or note) that has not been exported or cleared.
  function hasUnsavedWork() {
    if (exportedKey !== null) return hasNote && documentChanged();
    return hasNote || form.hasInput();
  }

  async function generate() {
    if (busy) return;
    form.commitPending();
    if (NO_MODEL.has(modelState)) {
      const missing = modelMissingMessage(modelState);
      showMessage('warn', missing.title, missing.detail, 'no-model');
      revealMessage();
      announce(missing.title);
      return;
    }
    // A stopped note nobody has touched is nothing to lose.
    const untouchedStop = lastOutcome === 'stopped' && !noteEdited;
    if (hasUnexported() && !untouchedStop) {
      const replace = await confirmAction({
        title: 'Replace the current note?',
        text: 'The note on screen has not been exported. Writing a new note replaces it.',
        ok: 'Write a new note',
        danger: true,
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
    exportNotice = null;
    renderNotices();
    showView('stream');
    revealStream();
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
        const refusal = generateRefusal(response.status, await response.text(), { afterStop: lastOutcome === 'stopped' });
        outcome = 'refused';
        showMessage(refusal.tone, refusal.title, refusal.detail);
        if (refusal.focusNotes) {
          form.markNotesInvalid(true);
          form.focusNotes();
        }
        if (response.status === 503) status.refresh();
        announce(refusal.title);
        revealMessage();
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
        // The status bar checks at once, so that it says the same.
        status.refresh();
        showMessage('error', UNREACHABLE.title, noteText.trim() !== ''
          ? `${UNREACHABLE.detail} The text written before it stopped answering is kept below.`
          : `The note was not written. ${UNREACHABLE.detail}`);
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
      const result = splitNote(noteText);
      split = { found: result.found, preamble: result.preamble, subjective: result.sections.s };
      fillSections(result.sections);
      hasNote = true;
      noteEdited = false;
      exportNotice = null;
      exportedKey = null;
      markChanged();
      showView('sections');
      renderNotices();
      revealTop();
    } else {
      showView(hasNote ? 'sections' : 'empty');
      renderNotices();
    }
    // A refusal leaves what the last note did as it was: a note stopped a moment
    // ago can still be what keeps the model busy.
    if (outcome !== 'refused') lastOutcome = outcome;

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

  // A finished note opens at its top, where the messages and the checks are:
  // the stream left the pane scrolled to its end.
  function revealMessage() {
    const box = byId('note-message');
    if (box.hidden) return;
    if (oneColumn.matches) box.scrollIntoView({ block: 'center' });
    else box.scrollIntoView({ block: 'nearest' });
  }

  function revealTop() {
    scroller.scrollTop = 0;
    const first = ['note-message', 'notices', 'sections'].map(byId).find((node) => !node.hidden);
    if (first) first.scrollIntoView({ block: 'nearest' });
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

  // The advisories still open for the note as it stands, one line each: what
  // the split left to do, every check and flagged sentence, and the
  // placeholders.
  function openAdvisories(record, sections) {
    return [...splitNotices(split, sections), ...withOpenPlaceholders(runChecks({ record, sections, stage: 'export' }), sections)]
      .filter((item) => item.level !== 'info')
      .map((item) => (item.section ? `${titleOf(item.section)}: “${excerptOf(item.sentence)}” — ${item.message}` : item.message));
  }

  // The count of placeholders replaced by what is actually open: the sections
  // left empty and the placeholders still in the text, by section.
  function withOpenPlaceholders(checks, sections) {
    const open = openPlaceholders(sections);
    return checks.flatMap((check) => (check.id === 'placeholders'
      ? open.map((message) => ({ id: 'placeholders', level: 'warn', message }))
      : [check]));
  }

  // Asks before an export while advisories are open; resolves true to export.
  // The dialog is modal: nothing changes the note while it asks.
  function confirmExport(advisories) {
    if (advisories.length === 0) return Promise.resolve(true);
    return confirmAction({
      title: 'Export with items still open?',
      text: 'Worth a look before this note is signed. Review them first, or export the note as it stands.',
      items: advisories,
      ok: 'Export anyway',
      cancel: 'Review first',
    });
  }
  // In the desktop window the window saves the file and reports where (the
  // page cannot know the name it chose); in a browser the browser does.
  const windowReportsSaves = () => window.quillmereWindowReportsDownloads === true;

  function waitForSaveReport() {
    return new Promise((resolve) => {
      const timer = window.setTimeout(() => settleSave({ saved: null }), SAVE_REPORT_MS);
      saveReport = (outcome) => {
        window.clearTimeout(timer);
        resolve(outcome);
      };
    });
  }

  function settleSave(outcome) {
    const report = saveReport;
    saveReport = null;
    if (report) report(outcome);
  }

  async function exportDocx() {
    if (!hasNote || busy || exporting) return;
    form.commitPending();
    renderNotices();
    const record = currentRecord();
    const sections = currentSections();
    if (!(await confirmExport(openAdvisories(record, sections)))) {
      announce('Export cancelled. The points to review are under "Worth a look".');
      return;
    }
    const exportingVersion = version;
    exporting = true;
    refreshControls();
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
      const reported = windowReportsSaves() ? waitForSaveReport() : null;
      const url = URL.createObjectURL(blob);
      const link = el('a', { href: url, download: name, hidden: true });
      document.body.append(link);
      link.click();
      link.remove();
      window.setTimeout(() => URL.revokeObjectURL(url), 30000);
      let where = `Exported ${name} to the browser's downloads.`;
      let spoken = where;
      if (reported) {
        setFooter('Saving the document…');
        const outcome = await reported;
        if (outcome.failed !== undefined) throw new Error(`the document could not be saved (${outcome.failed})`);
        if (outcome.saved === null) {
          where = `Exported ${name}. The window did not report where it saved it: look in your Downloads folder.`;
          spoken = where;
        } else {
          // The path ends in the name the file got, which differs from the
          // suggested one when an earlier file had taken it.
          const used = baseName(outcome.saved);
          where = `Saved ${outcome.saved}`;
          spoken = `Saved as ${used}${used !== name ? `, since ${name} was already taken` : ''}, in ${outcome.saved.slice(0, -used.length - 1) || '/'}.`;
        }
      }
      exportedVersion = exportingVersion;
      exportedKey = documentKey(record, sections);
      const open = openPlaceholders(sections);
      const left = open.length > 0 ? { id: 'placeholders', level: 'warn', message: `Exported with open items: ${open.join(' ')}` } : null;
      exportNotice = left;
      renderNotices();
      setFooter(where, 'ok');
      footerShowsExport = true;
      announce(`${spoken}${left ? ` ${left.message}` : ''}`);
    } catch (error) {
      if (error instanceof TypeError) {
        // The request never got an answer: the service is gone.
        status.refresh();
        setFooter(`Export failed: ${UNREACHABLE.title} ${UNREACHABLE.detail} The note is still here; export again then.`, 'error');
      } else {
        setFooter(`Export failed: ${error.message}. The note is still here; try again.`, 'error');
      }
      announce('Export failed');
    }
    exporting = false;
    refreshControls();
    // An edit made while the document was being made is not in it.
    if (exportedVersion === exportingVersion && version !== exportingVersion) markChanged();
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
    split = null;
    exportNotice = null;
    exportedKey = null;
    noteEdited = false;
    lastOutcome = '';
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
    hasUnsavedWork,
    showModelState,
    // The desktop window's report on the file of an export: saved at `path`,
    // or not saved for `reason`.
    downloadSaved(path) { settleSave({ saved: String(path) }); },
    downloadFailed(reason) { settleSave({ failed: String(reason) }); },
    get busy() { return busy; },
  };
}
