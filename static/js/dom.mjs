// Small DOM helpers shared by the page's modules: element lookup and creation,
// the status announcer for screen readers, copying to the clipboard, and the
// local date. Runs on the page's main thread only.

import { highlightPieces, sharedPrefix, sharedSuffix } from './sections.mjs';

export const byId = (id) => document.getElementById(id);

// Creates an element. `props` may hold className, text, and any attribute
// (booleans add or omit it); `children` are nodes or strings.
export function el(tag, props = {}, ...children) {
  const node = document.createElement(tag);
  for (const [key, value] of Object.entries(props)) {
    if (key === 'className') node.className = value;
    else if (key === 'text') node.textContent = value;
    else if (value === true) node.setAttribute(key, '');
    else if (value !== false && value !== null && value !== undefined) node.setAttribute(key, String(value));
  }
  for (const child of children) node.append(child);
  return node;
}

let uniqueCounter = 0;
export const uniqueId = (prefix) => `${prefix}-${(uniqueCounter += 1)}`;

// Says `text` through the polite live region. The same text twice in a row is
// still announced, since the region is emptied first.
export function announce(text) {
  const region = byId('announcer');
  region.textContent = '';
  window.setTimeout(() => { region.textContent = text; }, 50);
}

// Fills `container` with `text`, every placeholder wrapped in a <mark>, and
// each flagged range ({ start, end }) in a <mark class="flag"> whose
// data-start is the range's start.
export function renderWithPlaceholders(container, text, flagged = []) {
  renderPieces(container, highlightPieces(text, flagged));
}

// Appends `text`, of `piece`, to `parent`: in a placeholder mark if the piece
// is one, and in a flag mark if it is flagged, `flagMark` (the mark the text
// before it lies in) when it is the same range, a new one otherwise. Returns
// the new text node and the flag mark it lies in (null: none).
function appendPiece(parent, piece, text, flagMark) {
  const textNode = document.createTextNode(text);
  const node = piece.placeholder ? el('mark', { className: 'placeholder' }, textNode) : textNode;
  if (piece.flagged === null) {
    parent.append(node);
    return { textNode, flagMark: null };
  }
  let mark = flagMark;
  if (!mark || mark.dataset.start !== String(piece.flagged)) {
    mark = el('mark', { className: 'flag', 'data-start': piece.flagged });
    parent.append(mark);
  }
  mark.append(node);
  return { textNode, flagMark: mark };
}

// Fills `container` with the pieces of highlightPieces().
function renderPieces(container, pieces) {
  const fragment = document.createDocumentFragment();
  let flagMark = null;
  for (const piece of pieces) ({ flagMark } = appendPiece(fragment, piece, piece.text, flagMark));
  container.replaceChildren(fragment);
}

// Whether `next` can be shown by patching what renderLines made for `shown`:
// the same pieces, placeholders and flagged ranges in the same places, only
// texts and range starts moved.
function sameShape(shown, next) {
  if (!shown || shown.length !== next.length) return false;
  for (let i = 0; i < next.length; i += 1) {
    if (shown[i].placeholder !== next[i].placeholder || (shown[i].flagged === null) !== (next[i].flagged === null)) return false;
    if (i > 0 && next[i].flagged !== null && (next[i].flagged === next[i - 1].flagged) !== (shown[i].flagged === shown[i - 1].flagged)) return false;
  }
  return true;
}

const isHighSurrogate = (code) => code >= 0xd800 && code <= 0xdbff;
const isLowSurrogate = (code) => code >= 0xdc00 && code <= 0xdfff;

// Changes the text node `node` from `before` to `after` by replacing only the
// stretch between what the two share at the start and at the end. The browser
// then shapes again only the words around a typed key; setting the whole text
// anew makes it shape the whole line of text again.
function replaceChanged(node, before, after) {
  let start = sharedPrefix(before, after);
  // Never cut between the two halves of a character outside the basic plane.
  if (start > 0 && isHighSurrogate(before.charCodeAt(start - 1))) start -= 1;
  let end = sharedSuffix(before, after, start);
  if (end > 0 && isLowSurrogate(before.charCodeAt(before.length - end))) end -= 1;
  node.replaceData(start, before.length - start - end, after.slice(start, after.length - end));
}

// Fills a section's backdrop with the pieces of highlightPieces(), one block
// per line of the text, so that a key typed in one line makes the browser lay
// out and paint that line's block again, not the whole section. Returns for
// each piece its text nodes (one for each line it reaches into) and the flag
// marks they lie in, so that patchLines can change only the text that changed.
export function renderLines(container, pieces) {
  const fragment = document.createDocumentFragment();
  const newLine = () => fragment.appendChild(el('div', { className: 'hl-line' }));
  let line = newLine();
  let flagMark = null;
  const nodes = pieces.map((piece) => {
    const texts = [];
    const flags = [];
    piece.text.split('\n').forEach((segment, j) => {
      if (j > 0) {
        line = newLine();
        flagMark = null;
      }
      const added = appendPiece(line, piece, segment, flagMark);
      flagMark = added.flagMark;
      texts.push(added.textNode);
      if (flagMark) flags.push(flagMark);
    });
    return { texts, flags };
  });
  container.replaceChildren(fragment);
  return nodes;
}

// Shows `pieces` in the backdrop `container`, which holds `shown` as
// renderLines made it into `nodes`: patches the texts (and the starts of flag
// marks) when the pieces and their lines are the same, renders anew otherwise
// (a line break typed or taken away, a mark come or gone). Returns the nodes
// now in use.
export function patchLines(container, shown, nodes, pieces) {
  if (!nodes || !sameShape(shown, pieces)) return renderLines(container, pieces);
  // The lines of each piece that changed, before and after.
  const changed = pieces.map((piece, i) => (piece.text === shown[i].text ? null : [shown[i].text.split('\n'), piece.text.split('\n')]));
  if (changed.some((lines) => lines && lines[0].length !== lines[1].length)) return renderLines(container, pieces);
  pieces.forEach((piece, i) => {
    if (changed[i]) {
      const [before, after] = changed[i];
      after.forEach((segment, j) => {
        if (segment !== before[j]) replaceChanged(nodes[i].texts[j], before[j], segment);
      });
    }
    // A mark's start is the piece's as last shown: only a moved one is written.
    if (piece.flagged !== shown[i].flagged) {
      for (const flag of nodes[i].flags) flag.dataset.start = String(piece.flagged);
    }
  });
  return nodes;
}

export async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    // The clipboard API can be refused (an embedded view without permission);
    // a selected, off-screen textarea and the copy command still work there.
    const scratch = el('textarea', { className: 'visually-hidden', 'aria-hidden': 'true', tabindex: '-1' });
    scratch.value = text;
    document.body.append(scratch);
    scratch.select();
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } catch {
      copied = false;
    }
    scratch.remove();
    return copied;
  }
}

export function todayLocal() {
  const now = new Date();
  const pad = (n) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

export const isMac = () => /Mac|iPhone|iPad/.test(navigator.userAgentData?.platform || navigator.platform || '');
