// Reading the service's event streams ("data: {json}" frames ended by a blank
// line) from a fetch() body, whose chunks may split a frame, a line ending or a
// multi-byte character anywhere. Pure apart from the stream it is handed; the
// parser keeps only the unfinished tail of the input.

export class SseParser {
  constructor() {
    this.decoder = new TextDecoder('utf-8');
    this.buffer = '';
    this.data = [];
    this.pendingCR = false;
  }

  // Feeds one chunk (bytes or text) and returns the data texts of the events it
  // completed, in order.
  push(chunk) {
    const textChunk = typeof chunk === 'string' ? chunk : this.decoder.decode(chunk, { stream: true });
    return this.consume(textChunk);
  }

  // Ends the input; an event without its closing blank line is dropped, as an
  // event stream that breaks off mid-frame carries no complete event.
  end() {
    const events = this.consume(this.decoder.decode());
    this.buffer = '';
    this.data = [];
    return events;
  }

  consume(textChunk) {
    let input = textChunk;
    // A CR ending the previous chunk already ended its line; a LF right after
    // it belongs to the same line ending.
    if (this.pendingCR && input.startsWith('\n')) input = input.slice(1);
    this.pendingCR = false;
    this.buffer += input;
    const events = [];
    for (;;) {
      const match = /\r\n|\r|\n/.exec(this.buffer);
      if (!match) break;
      if (match[0] === '\r' && match.index === this.buffer.length - 1) this.pendingCR = true;
      const line = this.buffer.slice(0, match.index);
      this.buffer = this.buffer.slice(match.index + match[0].length);
      this.line(line, events);
    }
    return events;
  }

  line(line, events) {
    if (line === '') {
      if (this.data.length > 0) events.push(this.data.join('\n'));
      this.data = [];
      return;
    }
    if (line.startsWith(':')) return;
    const colon = line.indexOf(':');
    const field = colon < 0 ? line : line.slice(0, colon);
    let value = colon < 0 ? '' : line.slice(colon + 1);
    if (value.startsWith(' ')) value = value.slice(1);
    if (field === 'data') this.data.push(value);
  }
}

// What one event's data says: { kind: 'token', token } | { kind: 'progress',
// stage, pct, msg } | { kind: 'done', msg } | { kind: 'error', error } |
// { kind: 'unknown', data }.
export function classifyEvent(data) {
  let event;
  try {
    event = JSON.parse(data);
  } catch {
    return { kind: 'unknown', data };
  }
  if (event === null || typeof event !== 'object' || Array.isArray(event)) return { kind: 'unknown', data };
  if (typeof event.error === 'string') return { kind: 'error', error: event.error };
  if (event.done === true) return { kind: 'done', msg: typeof event.msg === 'string' ? event.msg : '' };
  if (typeof event.token === 'string') return { kind: 'token', token: event.token };
  if (typeof event.stage === 'string') {
    return { kind: 'progress', stage: event.stage, pct: Number(event.pct) || 0, msg: typeof event.msg === 'string' ? event.msg : '' };
  }
  return { kind: 'unknown', data };
}

// Reads a whole event stream from a ReadableStream of bytes, calling onEvent
// with each classified event. Resolves to the kind of the last event ('done',
// 'error') or 'eof' when the stream ended without either. A done or error
// event ends the stream: nothing after it is read. Rejects when reading fails
// (an aborted request rejects with an AbortError).
export async function readEventStream(body, onEvent) {
  const reader = body.getReader();
  const parser = new SseParser();
  try {
    for (;;) {
      const { done, value } = await reader.read();
      const datas = done ? parser.end() : parser.push(value);
      for (const data of datas) {
        const event = classifyEvent(data);
        onEvent(event);
        if (event.kind === 'done' || event.kind === 'error') return event.kind;
      }
      if (done) return 'eof';
    }
  } finally {
    reader.cancel().catch(() => {});
  }
}
