// What the page tells the clinician about the service's replies: the file name
// of an exported document, and plain-language messages for refusals and
// failures, each with what to do next. Pure; no DOM, no network.

import { MODEL_SIZE_TEXT } from './catalog.mjs';

// The file name a Content-Disposition header gives, or `fallback`. Handles the
// RFC 6266 forms filename="..." and filename*=UTF-8''..., preferring the latter,
// and keeps only the last path segment so nothing can name a folder.
export function filenameFromDisposition(header, fallback) {
  const value = String(header ?? '');
  let name = '';
  const extended = /filename\*\s*=\s*([^']*)'[^']*'([^;]+)/i.exec(value);
  if (extended) {
    try {
      name = decodeURIComponent(extended[2].trim());
    } catch {
      name = '';
    }
  }
  if (name === '') {
    const quoted = /filename\s*=\s*"((?:[^"\\]|\\.)*)"/i.exec(value);
    const bare = /filename\s*=\s*([^;"\s]+)/i.exec(value);
    if (quoted) name = quoted[1].replace(/\\(.)/g, '$1');
    else if (bare) name = bare[1];
  }
  name = name.split(/[\\/]/).pop().trim();
  return name === '' || name === '.' || name === '..' ? fallback : name;
}

// The text of a JSON error reply ({"error": "..."}), or '' for any other body.
export function errorTextOf(body) {
  try {
    const parsed = JSON.parse(body);
    return parsed && typeof parsed.error === 'string' ? parsed.error : '';
  } catch {
    return '';
  }
}

// A refusal of /generate as the clinician should read it:
// { tone: 'error' | 'warn', title, detail, focusNotes }. A model that is not
// ready yet is a wait, not a mistake, and reads as a warning. `afterStop` is
// true when this page's previous note was stopped: the model is then busy
// only because that note is still finishing.
export function generateRefusal(status, body, { afterStop = false } = {}) {
  const text = errorTextOf(body);
  if (status === 503 && /another note is being written/i.test(text)) {
    return afterStop
      ? {
        tone: 'warn',
        title: 'The previous note is still stopping — try again in a moment.',
        detail: 'The model finishes the note it was writing before it takes the next one. This usually takes a few seconds.',
        focusNotes: false,
      }
      : {
        tone: 'warn',
        title: 'Another note is being written — please wait for it to finish.',
        detail: 'Quillmere writes one note at a time, and another window or tab is using the model. Generate again once that note is done.',
        focusNotes: false,
      };
  }
  if (status === 400 && text !== '') {
    return {
      tone: 'error',
      title: 'Add your scratch notes first.',
      detail: 'The note is written from the scratch notes, so they are the one field that must be filled in.',
      focusNotes: true,
    };
  }
  if (status === 503 && /loading/i.test(text)) {
    return {
      tone: 'warn',
      title: 'The model is still loading.',
      detail: 'This usually takes under a minute. Generate will work once the status at the top says "Model ready".',
      focusNotes: false,
    };
  }
  if (status === 503) {
    const missing = modelMissingMessage('needs_download');
    return { tone: 'warn', title: missing.title, detail: missing.detail, focusNotes: false };
  }
  return {
    tone: 'error',
    title: `The note could not be started (status ${status}).`,
    detail: status === 400 || status === 500
      ? 'The service could not read this session record. Check the form for unusual entries; if it keeps happening, open Diagnostics.'
      : 'Open Diagnostics for details, or try again.',
    focusNotes: false,
  };
}

// What Generate says, in the page's own words, while there is no model to
// write with: the status bar's state (needs_download, downloading, error).
export function modelMissingMessage(state) {
  if (state === 'downloading') {
    return {
      title: 'The AI model is still downloading.',
      detail: 'Generate works once the download has finished and the status at the top says "Model ready". You can go on filling in the session meanwhile.',
    };
  }
  if (state === 'error') {
    return {
      title: 'The AI model could not be loaded, so no note can be written yet.',
      detail: 'Press Retry at the top. If it fails again, open Diagnostics for the details to give to support. What you typed stays here.',
    };
  }
  return {
    title: 'First download the AI model: the note is written by it.',
    detail: `Press "Download model" at the top. It downloads once (${MODEL_SIZE_TEXT}) and stays on this computer. What you typed stays here meanwhile.`,
  };
}

// What the page says when Quillmere itself does not answer a request.
export const UNREACHABLE = {
  title: 'Quillmere is not answering.',
  detail: 'Make sure Quillmere is still running (start it again if it was closed), then try again. What is on this page stays here while the page is open.',
};

// What to tell the clinician after a failed model download, beside the
// failure's own text: why it most likely happened and what to do next.
export function downloadFailureAdvice(text) {
  const failure = String(text ?? '');
  if (/another download is already in progress/i.test(failure)) {
    return 'The model is already being downloaded, in another window or tab. Wait for that download to finish; this page shows the model as ready when it is.';
  }
  if (/no space left|disk quota|cannot write|read-only file system|permission denied/i.test(failure)) {
    return `The model could not be saved on this computer. Make room for it (it needs ${MODEL_SIZE_TEXT} of free disk space), then press Retry download.`;
  }
  if (/returned error|HTTP error|status \d{3}|not a GGUF/i.test(failure)) {
    return 'The download server did not send the model. This is usually temporary: press Retry download in a while. If it keeps happening, open Diagnostics.';
  }
  if (/resolve|connect|timed? ?out|no data received|network|unreachable|reset|SSL|TLS|certificate|recv|send|ended after/i.test(failure)) {
    return "This computer could not reach the download server. Check that it is connected to the internet, then press Retry download. The download starts again from the beginning.";
  }
  return 'Press Retry download to try again. If it keeps failing, open Diagnostics for the details.';
}
