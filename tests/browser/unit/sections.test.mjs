// Splitting a finished note at its four header lines, joining it back,
// finding placeholders, cutting a section for its marks, and the notices about
// the split as the sections change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  splitNote, joinNote, placeholderPieces, countPlaceholders, highlightPieces, splitNotices, openPlaceholders, shiftRanges,
} from '../../../static/js/sections.mjs';

const plain = 'SUBJECTIVE:\nClient reports poor sleep.\n\nOBJECTIVE:\nAlert.\n\nASSESSMENT:\nProgressing.\nRisk Summary: Low risk — passive SI.\n\nPLAN:\nMeet weekly.';

test('splitNote', () => {
  const cases = [
    { name: 'plain headers', note: plain,
      expected: { sections: { s: 'Client reports poor sleep.', o: 'Alert.', a: 'Progressing.\nRisk Summary: Low risk — passive SI.', p: 'Meet weekly.' }, found: ['s', 'o', 'a', 'p'], preamble: false } },
    { name: 'markdown bold, headings, mixed case and CRLF',
      note: '**SUBJECTIVE:**\r\nS text\r\n\r\n## Objective:\r\nO text\r\n__Assessment__:\r\nA text\r\n*plan*\r\nP text\r\n',
      expected: { sections: { s: 'S text', o: 'O text', a: 'A text', p: 'P text' }, found: ['s', 'o', 'a', 'p'], preamble: false } },
    { name: 'text on the header line after the colon',
      note: '**Subjective:** Client reports\nmore.\nObjective: Calm.\nASSESSMENT: Stable.\nPLAN: Weekly.',
      expected: { sections: { s: 'Client reports\nmore.', o: 'Calm.', a: 'Stable.', p: 'Weekly.' }, found: ['s', 'o', 'a', 'p'], preamble: false } },
    { name: 'no headers: whole note in SUBJECTIVE',
      note: '\n\nThe client talked about work.\nShe slept badly.\n\n',
      expected: { sections: { s: 'The client talked about work.\nShe slept badly.', o: '', a: '', p: '' }, found: [], preamble: false } },
    { name: 'a missing header leaves its section empty',
      note: 'SUBJECTIVE:\nS\nASSESSMENT:\nA\nPLAN:\nP',
      expected: { sections: { s: 'S', o: '', a: 'A', p: 'P' }, found: ['s', 'a', 'p'], preamble: false } },
    { name: 'text before the first header is kept at the start of SUBJECTIVE',
      note: 'Here is the note.\n\nSUBJECTIVE:\nS\nOBJECTIVE:\nO',
      expected: { sections: { s: 'Here is the note.\n\nS', o: 'O', a: '', p: '' }, found: ['s', 'o'], preamble: true } },
    { name: 'text before OBJECTIVE without a SUBJECTIVE header is SUBJECTIVE',
      note: 'Client reports stress.\nOBJECTIVE:\nO',
      expected: { sections: { s: 'Client reports stress.', o: 'O', a: '', p: '' }, found: ['o'], preamble: false } },
    { name: 'labels inside the prose are not headers',
      note: 'SUBJECTIVE:\nPlan to Act: denied.\nAssessment of mood: low.\nPlanning a trip.\nOBJECTIVE:\nO\nASSESSMENT:\nA\nPLAN:\nP',
      expected: { sections: { s: 'Plan to Act: denied.\nAssessment of mood: low.\nPlanning a trip.', o: 'O', a: 'A', p: 'P' }, found: ['s', 'o', 'a', 'p'], preamble: false } },
    { name: 'a header line standing alone wins over an earlier inline label of the same section',
      note: 'SUBJECTIVE:\nS\nOBJECTIVE:\nAssessment: PHQ-9 given.\nASSESSMENT:\nA\nPLAN:\nP',
      expected: { sections: { s: 'S', o: 'Assessment: PHQ-9 given.', a: 'A', p: 'P' }, found: ['s', 'o', 'a', 'p'], preamble: false } },
    { name: 'a repeated header stays in the text; headers out of order are not taken',
      note: 'SUBJECTIVE:\nS\nPLAN:\nP1\nOBJECTIVE:\nO\nPLAN:\nP2',
      expected: { sections: { s: 'S\nPLAN:\nP1', o: 'O', a: '', p: 'P2' }, found: ['s', 'o', 'p'], preamble: false } },
    { name: 'empty note', note: '',
      expected: { sections: { s: '', o: '', a: '', p: '' }, found: [], preamble: false } },
  ];
  for (const { name, note, expected } of cases) assert.deepEqual(splitNote(note), expected, name);
});

test('joinNote writes the four header lines and splitNote reads them back', () => {
  const sections = { s: 'Line one\nline two', o: '[Clinician to complete]', a: 'A\n\nRisk Summary: No risk identified — No safety planning indicated.', p: 'P' };
  const joined = joinNote(sections);
  assert.equal(joined.split('\n')[0], 'SUBJECTIVE:');
  assert.match(joined, /\n\nOBJECTIVE:\n\[Clinician to complete\]\n\nASSESSMENT:\n/);
  assert.deepEqual(splitNote(joined).sections, sections);
});

test('placeholders are found wherever they stand, in any case', () => {
  const cases = [
    { name: 'none', text: 'Nothing to do.', pieces: [{ text: 'Nothing to do.', placeholder: false }] },
    { name: 'alone', text: '[Clinician to complete]', pieces: [{ text: '[Clinician to complete]', placeholder: true }] },
    { name: 'inside a sentence and at the end',
      text: 'Location: [Clinician to complete]. Consent: [clinician to complete]',
      pieces: [
        { text: 'Location: ', placeholder: false },
        { text: '[Clinician to complete]', placeholder: true },
        { text: '. Consent: ', placeholder: false },
        { text: '[clinician to complete]', placeholder: true },
      ] },
  ];
  for (const { name, text, pieces } of cases) {
    assert.deepEqual(placeholderPieces(text), pieces, name);
    assert.equal(placeholderPieces(text).map((piece) => piece.text).join(''), text, `${name}: pieces rebuild the text`);
    assert.equal(countPlaceholders(text), pieces.filter((piece) => piece.placeholder).length, name);
  }
});

test('highlightPieces marks flagged ranges around and across placeholders', () => {
  const text = 'One. Two [Clinician to complete] two. Three.';
  const cases = [
    { name: 'no ranges: the placeholders only', ranges: [],
      pieces: [['One. Two ', false, null], ['[Clinician to complete]', true, null], [' two. Three.', false, null]] },
    { name: 'a sentence holding a placeholder', ranges: [{ start: 5, end: 37 }],
      pieces: [['One. ', false, null], ['Two ', false, 5], ['[Clinician to complete]', true, 5], [' two.', false, 5], [' Three.', false, null]] },
    { name: 'two ranges on one sentence, and one out of bounds', ranges: [{ start: 0, end: 4 }, { start: 0, end: 4 }, { start: 40, end: 99 }],
      pieces: [['One.', false, 0], [' Two ', false, null], ['[Clinician to complete]', true, null], [' two. Three.', false, null]] },
  ];
  for (const { name, ranges, pieces } of cases) {
    const got = highlightPieces(text, ranges);
    assert.deepEqual(got.map((piece) => [piece.text, piece.placeholder, piece.flagged]), pieces, name);
    assert.equal(got.map((piece) => piece.text).join(''), text, `${name}: pieces rebuild the text`);
  }
});

test('splitNotices go away once the clinician has dealt with them', () => {
  const noHeadings = { found: [], preamble: false, subjective: 'All of it.' };
  const missingTwo = { found: ['s', 'a'], preamble: true, subjective: 'Before.\n\nS' };
  const cases = [
    { name: 'no headings, other sections still empty', split: noHeadings, sections: { s: 'All of it.', o: '', a: ' ', p: '' }, expected: ['no-headings'] },
    { name: 'no headings, text moved into another section', split: noHeadings, sections: { s: 'All', o: '', a: '', p: 'Weekly.' }, expected: [] },
    { name: 'two missing, preamble kept', split: missingTwo, sections: { s: 'Before.\n\nS', o: '', a: 'A', p: '' }, expected: ['missing-headings', 'preamble'],
      message: 'No OBJECTIVE or PLAN heading was found; those sections are empty.' },
    { name: 'one still missing, SUBJECTIVE edited', split: missingTwo, sections: { s: 'S', o: 'Calm.', a: 'A', p: '' }, expected: ['missing-headings'],
      message: 'No PLAN heading was found; that section is empty.' },
    { name: 'all filled', split: missingTwo, sections: { s: 'S', o: 'O', a: 'A', p: 'P' }, expected: [] },
    { name: 'no note', split: null, sections: { s: '', o: '', a: '', p: '' }, expected: [] },
  ];
  for (const { name, split, sections, expected, message } of cases) {
    const notices = splitNotices(split, sections);
    assert.deepEqual(notices.map((notice) => notice.id), expected, name);
    if (message) assert.equal(notices[0].message, message, name);
  }
});

test('openPlaceholders names the empty sections and the placeholders still in the text', () => {
  const P = '[Clinician to complete]';
  assert.deepEqual(openPlaceholders({ s: 'S', o: 'O', a: 'A', p: 'P' }), []);
  assert.deepEqual(openPlaceholders({ s: 'S', o: ' ', a: '', p: '' }), [`OBJECTIVE, ASSESSMENT and PLAN are empty: the document shows "${P}" there.`]);
  assert.deepEqual(openPlaceholders({ s: `Seen on ${P} for ${P}.`, o: 'O', a: '', p: `Next: ${P}` }), [
    `ASSESSMENT is empty: the document shows "${P}" there.`,
    `SUBJECTIVE still holds 2 "${P}" placeholders to complete.`,
    `PLAN still holds a "${P}" placeholder to complete.`,
  ]);
});

test('shiftRanges moves the marks of a section with an edit', () => {
  const before = 'One. Two flagged. Six flagged.';
  const two = { section: 's', start: 5, end: 17 };
  const six = { section: 's', start: 18, end: 30 };
  const other = { section: 'o', start: 0, end: 4 };
  const cases = [
    { name: 'typing before both moves both', after: `Zero. ${before}`, expected: [{ ...two, start: 11, end: 23 }, { ...six, start: 24, end: 36 }, other] },
    { name: 'typing inside one grows it and moves the next', after: 'One. Two very flagged. Six flagged.', expected: [{ ...two, end: 22 }, { ...six, start: 23, end: 35 }, other] },
    { name: 'typing after both leaves them', after: `${before} Four.`, expected: [two, six, other] },
    { name: 'deleting a whole range drops it', after: 'One. Six flagged.', expected: [{ ...six, start: 5, end: 17 }, other] },
    { name: 'no change, no new ranges', after: before, expected: [two, six, other] },
  ];
  for (const { name, after, expected } of cases) assert.deepEqual(shiftRanges([two, six, other], 's', before, after), expected, name);
});
