// Drives the real page inside the window's web view as a clinician would: waits
// for the model, fills in the notes, presses Generate and watches the note pane
// (note_pane.js) until the finished note shows. Once text is visible it asks the
// test, through POST /midstream, to take a picture of the window while the note is
// still being written; at the end it posts what it saw to /report. The probe's note is
// never exported, so it tells the window that closing loses nothing.

const byId = (id) => document.getElementById(id);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(check, what, limit = 60000) {
  const deadline = performance.now() + limit;
  while (!check()) {
    if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(20);
  }
}

function type(id, value) {
  const field = byId(id);
  field.value = value;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new Event('change', { bubbles: true }));
}

async function writeNote() {
  const watch = window.watchNotePane();
  byId('generate-button').click();
  // A note left unexported is replaced.
  await sleep(100);
  if (byId('confirm-dialog').open) byId('confirm-ok').click();
  await until(() => byId('stream-text').textContent.length > 0 || !byId('sections').hidden, 'the first text');
  // A few words more, so that the picture shows a note in the making.
  await until(() => byId('stream-text').textContent.length >= 60 || !byId('sections').hidden, 'more text');
  let midStream = null;
  if (byId('sections').hidden) {
    const shown = byId('stream-text').textContent.length;
    await fetch('/midstream', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '{}' });
    midStream = { shown, streamingAfterPicture: byId('sections').hidden };
  }
  // The watcher samples at animation frames: wait until it has seen the finished note too.
  await until(() => watch.frames.at(-1)?.shown === 'sections', 'the finished note', 120000);
  return { frames: watch.frames, summary: window.summariseNotePane(watch.frames), midStream };
}

let report;
try {
  await until(() => byId('status-text').textContent === 'Model ready', 'the model to be ready');
  type('session-date', '2026-03-05');
  type('notes', 'Client reports work stress; practised box breathing; sleep improving.');
  for (let attempt = 1; attempt <= 5; attempt++) {
    report = await writeNote();
    if (window.noteShowsStreaming()) break;
  }
} catch (error) {
  report = { failure: String(error) };
}
// The note is the probe's, not a clinician's: the window may close without asking.
window.quillmereHasUnsavedWork = () => false;
await fetch('/report', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(report) });
