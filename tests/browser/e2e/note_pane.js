// Watches the page's note pane as a person would see it: at every animation frame
// from the click on Generate until the finished note (the four sections) replaces
// the streaming view, what the pane shows: the length of the streamed text, or
// the sections. A classic script, so that both the Chromium tests (through
// page.evaluate) and the window test (served beside the page) can load it; it
// defines window.watchNotePane, window.summariseNotePane and window.noteShowsStreaming.

// Starts watching; the samples gather in the returned object's `frames` as
// { at: milliseconds after the click, shown: 'nothing' | 'text:<length>' | 'sections' }.
window.watchNotePane = () => {
  const watch = { clicked: null, frames: [] };
  const streamView = document.getElementById('stream-view');
  const streamText = document.getElementById('stream-text');
  const sections = document.getElementById('sections');
  const generate = document.getElementById('generate-button');
  const start = () => {
    generate.removeEventListener('click', start, { capture: true });
    watch.clicked = performance.now();
    let last = '';
    let streaming = false;
    const sample = () => {
      let shown = 'nothing';
      if (!sections.hidden) shown = 'sections';
      else if (!streamView.hidden) shown = `text:${streamText.textContent.length}`;
      // The sections of an earlier note stay in view until the new note starts
      // (while the page asks whether to replace them): they are not its end.
      streaming = streaming || shown.startsWith('text:');
      if (shown === 'sections' && !streaming) shown = 'nothing';
      if (shown !== last) {
        watch.frames.push({ at: performance.now() - watch.clicked, shown });
        last = shown;
      }
      if (shown !== 'sections') requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  };
  generate.addEventListener('click', start, { capture: true });
  return watch;
};

// When text was first visible, when the finished note showed, and how often the
// pane changed what it showed (in all, and before the finished note).
window.summariseNotePane = (frames) => {
  const texts = frames.filter((frame) => frame.shown.startsWith('text:') && frame.shown !== 'text:0');
  const finished = frames.find((frame) => frame.shown === 'sections');
  const firstVisible = texts[0] ?? finished;
  return {
    firstVisibleMs: firstVisible ? Math.round(firstVisible.at) : null,
    finishedMs: finished ? Math.round(finished.at) : null,
    visibleUpdates: texts.length + (finished ? 1 : 0),
    updatesBeforeDone: texts.length,
  };
};

// Whether the finished note on screen is long enough to show anything about
// streaming: a note the random test model ends within a few words is not, and the
// tests write it again.
window.noteShowsStreaming = () =>
  ['s', 'o', 'a', 'p'].map((key) => document.getElementById(`section-${key}`).value).join('').length >= 400;
