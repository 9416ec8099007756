// What the page tells the clinician about the service's replies: the file name
// of an exported document, and plain-language messages for refusals and
// failures. Pure; no DOM, no network.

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
// ready yet is a wait, not a mistake, and reads as a warning.
export function generateRefusal(status, body) {
  const text = errorTextOf(body);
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
    return {
      tone: 'warn',
      title: 'The AI model is not ready on this computer.',
      detail: text !== ''
        ? `${text} Use the model status bar at the top to download or retry it.`
        : 'Use the model status bar at the top to download or retry it.',
      focusNotes: false,
    };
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
