// Patching a section's backdrop: only the stretch a key changed, in the line it
// was typed in, is replaced, and the text nodes end up holding the new text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { patchLines } from '../../../static/js/dom.mjs';

// A text node as far as patching uses it, recording each replaceData call.
function fakeText(data) {
  return {
    data,
    calls: [],
    replaceData(offset, count, text) {
      assert.ok(offset >= 0 && count >= 0 && offset + count <= this.data.length, `replaceData(${offset}, ${count}) within ${this.data.length}`);
      this.calls.push([offset, count, text]);
      this.data = this.data.slice(0, offset) + text + this.data.slice(offset + count);
    },
  };
}

test('patchLines replaces only what changed between the old text and the new', () => {
  const cases = [
    { name: 'a key typed in the middle', before: 'Client slept well.', after: 'Client slept very well.', call: [13, 0, 'very '] },
    { name: 'a key deleted', before: 'Client sslept.', after: 'Client slept.', call: [8, 1, ''] },
    { name: 'typed at the start', before: 'slept.', after: 'Client slept.', call: [0, 0, 'Client '] },
    { name: 'typed at the end', before: 'Client', after: 'Client slept', call: [6, 0, ' slept'] },
    { name: 'a repeated letter doubled (shared start and end overlap)', before: 'aa', after: 'aaa', call: [2, 0, 'a'] },
    { name: 'a repeated run shortened', before: 'abab', after: 'ab', call: [2, 2, ''] },
    { name: 'everything replaced', before: 'old', after: 'new', call: [0, 3, 'new'] },
    { name: 'emptied', before: 'text', after: '', call: [0, 4, ''] },
    { name: 'an emoji typed between two others (no character cut in half)', before: '😀😀', after: '😀🙂😀', call: [2, 0, '🙂'] },
    { name: 'an emoji changed for one that shares its first half', before: 'a😀b', after: 'a🙂b', call: [1, 2, '🙂'] },
  ];
  for (const { name, before, after, call } of cases) {
    const text = fakeText(before);
    const nodes = [{ texts: [text], flags: [] }];
    const shown = [{ text: before, placeholder: false, flagged: null }];
    const next = [{ text: after, placeholder: false, flagged: null }];
    assert.equal(patchLines(null, shown, nodes, next), nodes, `${name}: patched in place`);
    assert.equal(text.data, after, `${name}: the node holds the new text`);
    assert.deepEqual(text.calls, [call], `${name}: one replacement of the changed stretch`);
  }
});

test('patchLines changes only the line a key was typed in, leaves an unchanged piece alone and moves a flag\'s start', () => {
  const lines = [fakeText('Client reports '), fakeText('poor sleep.'), fakeText('')];
  const flagged = fakeText('passive thoughts.');
  const flag = { dataset: { start: '27' } };
  const nodes = [{ texts: lines, flags: [] }, { texts: [flagged], flags: [flag] }];
  const shown = [{ text: 'Client reports \npoor sleep.\n', placeholder: false, flagged: null }, { text: 'passive thoughts.', placeholder: false, flagged: 27 }];
  const next = [{ text: 'Client reports \nvery poor sleep.\n', placeholder: false, flagged: null }, { text: 'passive thoughts.', placeholder: false, flagged: 32 }];
  assert.equal(patchLines(null, shown, nodes, next), nodes);
  assert.deepEqual(lines.map((line) => line.calls), [[], [[0, 0, 'very ']], []]);
  assert.equal(lines[1].data, 'very poor sleep.');
  assert.deepEqual(flagged.calls, []);
  assert.equal(flag.dataset.start, '32');
});
