// Runs the checks of the note against the record off the page's main thread,
// so that a pass over a long note never holds up a key. Takes
// { run, record, sections } and answers { run, checks }, or { run, failed }
// when the checks threw (the page then runs them itself). Keeps nothing
// between messages.

import { runChecks } from './checks.mjs';

self.addEventListener('message', ({ data }) => {
  try {
    self.postMessage({ run: data.run, checks: runChecks({ record: data.record, sections: data.sections }) });
  } catch {
    self.postMessage({ run: data.run, failed: true });
  }
});
