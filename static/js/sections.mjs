// Splitting a finished note into its four SOAP sections, joining them back,
// and finding the "[Clinician to complete]" placeholders. Pure; no DOM.

export const PLACEHOLDER = '[Clinician to complete]';

export const SECTIONS = [
  { key: 's', title: 'SUBJECTIVE' },
  { key: 'o', title: 'OBJECTIVE' },
  { key: 'a', title: 'ASSESSMENT' },
  { key: 'p', title: 'PLAN' },
];

// A header line: the section's name in any case, with optional markdown
// heading marks and emphasis around it, then a colon. Text may follow the
// colon on the same line; without a colon the name must stand alone.
const HEADER_START = /^(?:#{1,6}[ \t]*)?([*_]{0,3})[ \t]*(SUBJECTIVE|OBJECTIVE|ASSESSMENT|PLAN)(?![A-Za-z0-9])/i;

function headerOf(line) {
  const trimmed = line.trim();
  const match = HEADER_START.exec(trimmed);
  if (!match) return null;
  const [whole, emphasis, name] = match;
  let after = trimmed.slice(whole.length).trimStart();
  const closeEmphasis = () => {
    if (emphasis !== '' && after.startsWith(emphasis)) after = after.slice(emphasis.length).trimStart();
  };
  closeEmphasis();
  const colon = after.startsWith(':');
  if (colon) {
    after = after.slice(1).trimStart();
    closeEmphasis();
  }
  const rest = after.trim();
  if (!colon && rest !== '') return null;
  const index = SECTIONS.findIndex((section) => section.title === name.toUpperCase());
  return { index, rest, standalone: rest === '' };
}

// A section's text: the lines as written, without the blank lines and spaces
// around them.
function tidy(lines) {
  return lines.join('\n').trim();
}

// Returns { sections: {s, o, a, p}, found: [keys whose header was found],
// preamble: whether text before the first header was kept in SUBJECTIVE }.
// Headers are taken in SOAP order; for each section the first header line
// standing alone is preferred to one with text after its colon, so a sub-label
// such as "Plan: ..." in the prose does not end a section early. A note with no
// header at all stays whole in SUBJECTIVE.
export function splitNote(note) {
  const lines = String(note ?? '').replace(/\r\n?/g, '\n').split('\n');
  const candidates = [];
  lines.forEach((line, lineIndex) => {
    const header = headerOf(line);
    if (header) candidates.push({ ...header, lineIndex });
  });

  const chosen = [];
  let after = -1;
  for (let index = 0; index < SECTIONS.length; index += 1) {
    const later = candidates.filter((c) => c.index === index && c.lineIndex > after);
    const pick = later.find((c) => c.standalone) || later[0];
    if (pick) {
      chosen.push(pick);
      after = pick.lineIndex;
    }
  }

  const sections = { s: '', o: '', a: '', p: '' };
  if (chosen.length === 0) {
    sections.s = tidy(lines);
    return { sections, found: [], preamble: false };
  }

  const before = tidy(lines.slice(0, chosen[0].lineIndex));
  chosen.forEach((header, n) => {
    const next = n + 1 < chosen.length ? chosen[n + 1].lineIndex : lines.length;
    const body = lines.slice(header.lineIndex + 1, next);
    if (header.rest !== '') body.unshift(header.rest);
    sections[SECTIONS[header.index].key] = tidy(body);
  });
  const found = chosen.map((header) => SECTIONS[header.index].key);
  let preamble = false;
  if (before !== '') {
    sections.s = sections.s === '' ? before : `${before}\n\n${sections.s}`;
    preamble = found.includes('s');
  }
  return { sections, found, preamble };
}

// The whole note as the clinician copies it: each header line, its text, and a
// blank line between sections.
export function joinNote(sections) {
  return SECTIONS.map(({ key, title }) => `${title}:\n${(sections[key] ?? '').trim()}`).join('\n\n');
}

const PLACEHOLDER_PATTERN = /\[\s*clinician to complete\s*\]/gi;

// The text cut into pieces for display: [{ text, placeholder }], with every
// placeholder (in any case) a piece of its own.
export function placeholderPieces(text) {
  const source = String(text ?? '');
  const pieces = [];
  let last = 0;
  for (const match of source.matchAll(PLACEHOLDER_PATTERN)) {
    if (match.index > last) pieces.push({ text: source.slice(last, match.index), placeholder: false });
    pieces.push({ text: match[0], placeholder: true });
    last = match.index + match[0].length;
  }
  if (last < source.length) pieces.push({ text: source.slice(last), placeholder: false });
  return pieces;
}

// The text cut into pieces for display with the placeholders and the given
// ranges (flagged sentences, { start, end }) marked: [{ text, placeholder,
// flagged }], `flagged` the start of the range a piece lies in, or null.
export function highlightPieces(text, ranges = []) {
  const source = String(text ?? '');
  const valid = ranges.filter((range) => range.start >= 0 && range.start < range.end && range.end <= source.length);
  const cuts = [...new Set(valid.flatMap((range) => [range.start, range.end]))].sort((a, b) => a - b);
  const pieces = [];
  let offset = 0;
  for (const piece of placeholderPieces(source)) {
    const end = offset + piece.text.length;
    let from = offset;
    for (const cut of [...cuts.filter((candidate) => candidate > offset && candidate < end), end]) {
      const range = valid.find((candidate) => from >= candidate.start && cut <= candidate.end);
      pieces.push({ text: source.slice(from, cut), placeholder: piece.placeholder, flagged: range ? range.start : null });
      from = cut;
    }
    offset = end;
  }
  return pieces;
}

export function countPlaceholders(text) {
  return [...String(text ?? '').matchAll(PLACEHOLDER_PATTERN)].length;
}

// The notices about how the note was split, as they stand for the sections now:
// each one goes away once the clinician has dealt with it. `split` is what
// splitNote found ({ found, preamble }) and the SUBJECTIVE text it made.
export function splitNotices(split, sections) {
  if (!split) return [];
  const blank = (key) => String(sections[key] ?? '').trim() === '';
  const notices = [];
  if (split.found.length === 0) {
    if (['o', 'a', 'p'].every(blank)) {
      notices.push({ id: 'no-headings', level: 'warn', message: 'The note came without its section headings, so all of it is in SUBJECTIVE. Move text into the other sections as needed.' });
    }
    return notices;
  }
  const missing = SECTIONS.filter(({ key }) => !split.found.includes(key) && blank(key)).map(({ title }) => title);
  if (missing.length > 0) {
    const names = missing.length === 1 ? missing[0] : `${missing.slice(0, -1).join(', ')} or ${missing.at(-1)}`;
    notices.push({ id: 'missing-headings', level: 'warn', message: `No ${names} heading was found; ${missing.length === 1 ? 'that section is' : 'those sections are'} empty.` });
  }
  if (split.preamble && sections.s === split.subjective) {
    notices.push({ id: 'preamble', level: 'info', message: 'Text written before the SUBJECTIVE heading was kept at the start of SUBJECTIVE.' });
  }
  return notices;
}

// What is still open for the document, one sentence per section: a section
// left empty (the document shows the placeholder there) or the placeholders
// still in its text.
export function openPlaceholders(sections) {
  const open = [];
  const empty = SECTIONS.filter(({ key }) => String(sections[key] ?? '').trim() === '').map(({ title }) => title);
  if (empty.length > 0) {
    const names = empty.length === 1 ? empty[0] : `${empty.slice(0, -1).join(', ')} and ${empty.at(-1)}`;
    open.push(`${names} ${empty.length === 1 ? 'is' : 'are'} empty: the document shows "${PLACEHOLDER}" there.`);
  }
  for (const { key, title } of SECTIONS) {
    const count = countPlaceholders(sections[key]);
    if (count > 0 && String(sections[key]).trim() !== '') {
      open.push(`${title} still holds ${count === 1 ? 'a' : count} "${PLACEHOLDER}" ${count === 1 ? 'placeholder' : 'placeholders'} to complete.`);
    }
  }
  return open;
}

// What an edit that turned `before` into `after` left alone: how much text the
// two share at the start, and how much they share at the end without reaching
// into the first `prefix` characters.
export function sharedPrefix(before, after) {
  const shorter = Math.min(before.length, after.length);
  let prefix = 0;
  while (prefix < shorter && before.charCodeAt(prefix) === after.charCodeAt(prefix)) prefix += 1;
  return prefix;
}

export function sharedSuffix(before, after, prefix) {
  const room = Math.min(before.length, after.length) - prefix;
  let suffix = 0;
  while (suffix < room && before.charCodeAt(before.length - 1 - suffix) === after.charCodeAt(after.length - 1 - suffix)) suffix += 1;
  return suffix;
}

// The ranges of section `key` moved with an edit that turned `before` into
// `after`: a range after the edit moves by the length it added or took away,
// one the edit falls in grows or shrinks with it, one before it stays, and a
// range the edit swallowed whole goes. Ranges of other sections are kept.
export function shiftRanges(ranges, key, before, after) {
  if (before === after) return ranges;
  const prefix = sharedPrefix(before, after);
  const suffix = sharedSuffix(before, after, prefix);
  const removedEnd = before.length - suffix;
  const delta = after.length - before.length;
  return ranges.flatMap((range) => {
    if (range.section !== key || range.end <= prefix) return [range];
    if (range.start >= removedEnd) return [{ ...range, start: range.start + delta, end: range.end + delta }];
    if (range.start >= prefix && range.end <= removedEnd) return [];
    const start = Math.min(range.start, prefix);
    const end = Math.max(range.end + delta, prefix + (after.length - suffix - prefix));
    return end > start ? [{ ...range, start, end }] : [];
  });
}
