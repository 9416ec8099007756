// The event-stream reader: frames split across arbitrary chunk boundaries,
// multi-byte characters split between chunks, line-ending variants, and the
// end of a stream.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { SseParser, classifyEvent, readEventStream } from '../../../static/js/sse.mjs';

const bytes = (text) => new TextEncoder().encode(text);

// Feeds `input` to a parser in the given chunk sizes (cycled) and returns every
// data text it yields, including those released by end().
function parseInChunks(input, sizes) {
  const parser = new SseParser();
  const data = [];
  let offset = 0;
  let n = 0;
  while (offset < input.length) {
    const size = sizes[n % sizes.length];
    data.push(...parser.push(input.subarray(offset, offset + size)));
    offset += size;
    n += 1;
  }
  data.push(...parser.end());
  return data;
}

const STREAM = 'data: {"token": "Hello"}\n\n'
  + 'data: {"token": " wor\\u2014ld"}\n\n'
  + 'data: {"token": "Caf\u00e9 \u2014 \ud83d\ude00"}\n\n'
  + 'data: {"done": true}\n\n';
const STREAM_DATA = ['{"token": "Hello"}', '{"token": " wor\\u2014ld"}', '{"token": "Caf\u00e9 \u2014 \ud83d\ude00"}', '{"done": true}'];

test('every split of a stream into two chunks yields the same events', () => {
  for (const [framing, text] of [['LF', STREAM], ['CRLF', STREAM.replaceAll('\n', '\r\n')]]) {
    const input = bytes(text);
    for (let cut = 0; cut <= input.length; cut += 1) {
      const parser = new SseParser();
      const data = [...parser.push(input.subarray(0, cut)), ...parser.push(input.subarray(cut)), ...parser.end()];
      assert.deepEqual(data, STREAM_DATA, `${framing}, cut at byte ${cut}`);
    }
  }
});

test('chunkings and framings', () => {
  const cases = [
    { name: 'one byte at a time', input: STREAM, sizes: [1], expected: STREAM_DATA },
    { name: 'uneven chunks', input: STREAM, sizes: [3, 7, 1, 40, 2], expected: STREAM_DATA },
    { name: 'whole stream in one chunk', input: STREAM, sizes: [10000], expected: STREAM_DATA },
    { name: 'CRLF line endings split between chunks', input: 'data: {"a": 1}\r\n\r\ndata: {"b": 2}\r\n\r\n', sizes: [13, 1, 1, 1], expected: ['{"a": 1}', '{"b": 2}'] },
    { name: 'bare CR line endings', input: 'data: {"a": 1}\r\rdata: {"b": 2}\r\r', sizes: [1], expected: ['{"a": 1}', '{"b": 2}'] },
    { name: 'data without the space after the colon', input: 'data:{"a": 1}\n\n', sizes: [4], expected: ['{"a": 1}'] },
    { name: 'multi-line data is joined with line feeds', input: 'data: one\ndata: two\n\n', sizes: [5], expected: ['one\ntwo'] },
    { name: 'comments, other fields and empty frames are ignored', input: ': keep-alive\nevent: x\nid: 3\n\n\n\ndata: {"a": 1}\n\n', sizes: [6], expected: ['{"a": 1}'] },
    { name: 'a frame cut off before its blank line is dropped', input: 'data: {"a": 1}\n\ndata: {"b": 2}\n', sizes: [100], expected: ['{"a": 1}'] },
  ];
  for (const { name, input, sizes, expected } of cases) {
    assert.deepEqual(parseInChunks(bytes(input), sizes), expected, name);
  }
});

test('classifyEvent tells the kinds of event apart', () => {
  const cases = [
    { name: 'token', data: '{"token": "Hi\\n"}', expected: { kind: 'token', token: 'Hi\n' } },
    { name: 'download progress', data: '{"stage": "download", "pct": 35.0, "msg": "1 MB of 3 MB"}', expected: { kind: 'progress', stage: 'download', pct: 35, msg: '1 MB of 3 MB' } },
    { name: 'generation done', data: '{"done": true}', expected: { kind: 'done', msg: '' } },
    { name: 'download done', data: '{"done": true, "msg": "AI model ready!"}', expected: { kind: 'done', msg: 'AI model ready!' } },
    { name: 'error', data: '{"error": "Download failed: host unreachable"}', expected: { kind: 'error', error: 'Download failed: host unreachable' } },
    { name: 'not JSON', data: '{"token": ', expected: { kind: 'unknown', data: '{"token": ' } },
    { name: 'JSON but not an object', data: '[1]', expected: { kind: 'unknown', data: '[1]' } },
    { name: 'object of no known kind', data: '{"x": 1}', expected: { kind: 'unknown', data: '{"x": 1}' } },
  ];
  for (const { name, data, expected } of cases) assert.deepEqual(classifyEvent(data), expected, name);
});

function streamOf(chunks) {
  return new ReadableStream({
    start(controller) {
      for (const chunk of chunks) controller.enqueue(bytes(chunk));
      controller.close();
    },
  });
}

test('readEventStream reports events in order and how the stream ended', async () => {
  const cases = [
    { name: 'done', chunks: ['data: {"tok', 'en": "A"}\n\ndata: {"token": "B"}\n', '\ndata: {"done": true}\n\n'], tokens: 'AB', end: 'done' },
    { name: 'error after tokens', chunks: ['data: {"token": "A"}\n\ndata: {"error": "context full"}\n\n'], tokens: 'A', end: 'error' },
    { name: 'nothing after the done event is read', chunks: ['data: {"done": true}\n\ndata: {"token": "late"}\n\n'], tokens: '', end: 'done' },
    { name: 'connection closed without a last event', chunks: ['data: {"token": "A"}\n\n'], tokens: 'A', end: 'eof' },
  ];
  for (const { name, chunks, tokens, end } of cases) {
    let seen = '';
    const result = await readEventStream(streamOf(chunks), (event) => {
      if (event.kind === 'token') seen += event.token;
    });
    assert.equal(seen, tokens, name);
    assert.equal(result, end, name);
  }
});
