// Measures the page's checks of a note against its session record on the
// evaluation corpus in this folder: one module per session record, each with
// faithful notes, benign rewordings of them and injected faults.
//
//   node tests/browser/eval/run.mjs [--checks <dir>] [--corpus <dir>] [--validate]
//
// <dir> holds checks.mjs (noteFlags(record, sections)) and sections.mjs
// (splitNote(note)); it defaults to this repository's static/js. --validate
// only checks the corpus itself (every `find` occurs once, every note has its
// four headers, every fault lands in the section it names) without running
// the checks. --corpus reads another folder of modules of the same form
// instead of this one (a held-out set, say). The runner measures and never judges: it always exits 0.

import { readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const REPO = path.resolve(HERE, '../../..');
const SECTION_KEYS = ['s', 'o', 'a', 'p'];
const FLAG_IDS = [
  'score-mismatch', 'instrument-not-administered', 'duration-mismatch', 'duration-unrecorded',
  'cpt-mismatch', 'cpt-unrecorded', 'diagnosis-code', 'diagnosis-name', 'denial-contradiction',
  'denial-unrecorded', 'risk-contradiction', 'mse-unrecorded', 'mse-contradiction', 'intervention-unrecorded',
];

function parseArgs(argv) {
  const options = { checks: path.join(REPO, 'static/js'), corpus: HERE, validateOnly: false };
  for (let i = 0; i < argv.length; i += 1) {
    if (argv[i] === '--checks' && i + 1 < argv.length) {
      options.checks = path.resolve(argv[i + 1]);
      i += 1;
    } else if (argv[i] === '--corpus' && i + 1 < argv.length) {
      options.corpus = path.resolve(argv[i + 1]);
      i += 1;
    } else if (argv[i] === '--validate') {
      options.validateOnly = true;
    } else {
      console.log(`unknown argument: ${argv[i]}`);
    }
  }
  return options;
}

async function loadCorpus(folder) {
  const files = readdirSync(folder).filter((file) => file.endsWith('.mjs') && file !== 'run.mjs').sort();
  const modules = [];
  for (const file of files) {
    const module = (await import(pathToFileURL(path.join(folder, file)).href)).default;
    modules.push({ file, ...module, paraphrases: module.paraphrases || [], variants: module.variants || [] });
  }
  return modules;
}

function occurrences(text, find) {
  let count = 0;
  for (let at = text.indexOf(find); at !== -1; at = text.indexOf(find, at + 1)) count += 1;
  return count;
}

// Where each section's text stands in the whole note. splitNote keeps each
// section's lines as written, trimmed at both ends, so with header lines that
// stand alone every section is one stretch of the note.
function sectionSpans(text, sections) {
  const spans = {};
  let cursor = 0;
  for (const key of SECTION_KEYS) {
    const body = sections[key];
    if (!body) continue;
    const start = text.indexOf(body, cursor);
    if (start === -1) continue;
    spans[key] = { start, end: start + body.length };
    cursor = start + body.length;
  }
  return spans;
}

// The note with `find` replaced, and where the replacement stands: its
// section and its range inside that section's text.
function applyEdit(text, edit, splitNote) {
  const count = occurrences(text, edit.find);
  if (count !== 1) return { error: `find occurs ${count} times: ${JSON.stringify(edit.find)}` };
  const at = text.indexOf(edit.find);
  const edited = text.slice(0, at) + edit.replace + text.slice(at + edit.find.length);
  const split = splitNote(edited);
  const spans = sectionSpans(edited, split.sections);
  const end = at + edit.replace.length;
  for (const key of SECTION_KEYS) {
    const span = spans[key];
    if (span && at < span.end && end > span.start) {
      if (at < span.start || end > span.end) return { error: 'the replaced text runs across a section boundary' };
      return { text: edited, split, section: key, start: at - span.start, end: end - span.start };
    }
  }
  return { error: 'the replaced text lies in no section' };
}

function validate(modules, splitNote) {
  const problems = [];
  const names = new Set();
  for (const module of modules) {
    const where = (what) => `${module.file}: ${what}`;
    if (!module.name || names.has(module.name)) problems.push(where('missing or repeated name'));
    names.add(module.name);
    if (!module.record || typeof module.record.notes !== 'string') problems.push(where('record without scratch notes'));
    module.notes.forEach((note, index) => {
      const found = splitNote(note.text).found.join('');
      if (found !== 'soap') problems.push(where(`note ${index} (${note.style}) has headers "${found}"`));
    });
    const edits = [
      ...module.paraphrases.map((edit, index) => ({ edit, label: `paraphrase ${index}` })),
      ...module.variants.map((edit, index) => ({ edit, label: `variant ${index} (${edit.kind})` })),
    ];
    for (const { edit, label } of edits) {
      const note = module.notes[edit.note];
      if (!note) {
        problems.push(where(`${label}: no note ${edit.note}`));
        continue;
      }
      const applied = applyEdit(note.text, edit, splitNote);
      if (applied.error) {
        problems.push(where(`${label}: ${applied.error}`));
        continue;
      }
      for (const expected of edit.expected || []) {
        if (!FLAG_IDS.includes(expected.id)) problems.push(where(`${label}: unknown flag id ${expected.id}`));
        if (expected.section !== applied.section) {
          problems.push(where(`${label}: expects section ${expected.section}, the change stands in ${applied.section}`));
        }
      }
      if (edit.expected && edit.expected.length === 0) problems.push(where(`${label}: no expected flag`));
    }
  }
  return problems;
}

const keyOf = (flag) => `${flag.id}|${flag.section}|${flag.sentence}`;
const overlaps = (flag, section, start, end) => flag.section === section && flag.start < end && start < flag.end;

function flagsOf(noteFlags, record, split) {
  try {
    return { flags: noteFlags(record, split.sections) || [] };
  } catch (error) {
    return { flags: [], error: String(error && error.message ? error.message : error) };
  }
}

function pad(value, width) {
  const text = String(value);
  return text.length >= width ? text : text + ' '.repeat(width - text.length);
}

function percent(part, whole) {
  return whole === 0 ? '-' : `${((100 * part) / whole).toFixed(0)}%`;
}

function short(text, limit = 160) {
  const flat = String(text ?? '').replace(/\s+/g, ' ').trim();
  return flat.length > limit ? `${flat.slice(0, limit - 1)}…` : flat;
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const { splitNote } = await import(pathToFileURL(path.join(options.checks, 'sections.mjs')).href);
  const modules = await loadCorpus(options.corpus);
  const problems = validate(modules, splitNote);
  const noteCount = modules.reduce((sum, module) => sum + module.notes.length, 0);
  const paraphraseCount = modules.reduce((sum, module) => sum + module.paraphrases.length, 0);
  const variantCount = modules.reduce((sum, module) => sum + module.variants.length, 0);
  console.log(`Corpus: ${modules.length} records, ${noteCount} faithful notes, ${paraphraseCount} paraphrases, ${variantCount} injected faults.`);
  if (problems.length > 0) {
    console.log(`\nCORPUS PROBLEMS (${problems.length}); the figures below leave these edits out:`);
    for (const problem of problems) console.log(`  ${problem}`);
  }
  if (options.validateOnly) {
    if (problems.length === 0) console.log('The corpus is well formed.');
    return;
  }

  const { noteFlags } = await import(pathToFileURL(path.join(options.checks, 'checks.mjs')).href);
  const falseFlags = [];
  const errors = [];
  let notesWithFlags = 0;
  const byStyle = new Map();
  const paraphraseHits = [];
  const byKind = new Map();
  const misses = [];
  const collateral = [];

  for (const module of modules) {
    const baseKeys = module.notes.map((note, index) => {
      const split = splitNote(note.text);
      const { flags, error } = flagsOf(noteFlags, module.record, split);
      if (error) errors.push(`${module.name} note ${index}: ${error}`);
      const style = byStyle.get(note.style) || { notes: 0, flags: 0 };
      style.notes += 1;
      style.flags += flags.length;
      byStyle.set(note.style, style);
      if (flags.length > 0) notesWithFlags += 1;
      for (const flag of flags) falseFlags.push({ module, note, flag });
      return new Set(flags.map(keyOf));
    });

    for (const edit of module.paraphrases) {
      const note = module.notes[edit.note];
      const applied = note && applyEdit(note.text, edit, splitNote);
      if (!applied || applied.error) continue;
      const { flags, error } = flagsOf(noteFlags, module.record, applied.split);
      if (error) errors.push(`${module.name} paraphrase: ${error}`);
      const hits = flags.filter((flag) => overlaps(flag, applied.section, applied.start, applied.end));
      if (hits.length > 0) paraphraseHits.push({ module, note, edit, hits });
    }

    for (const edit of module.variants) {
      const note = module.notes[edit.note];
      const applied = note && applyEdit(note.text, edit, splitNote);
      if (!applied || applied.error) continue;
      const { flags, error } = flagsOf(noteFlags, module.record, applied.split);
      if (error) errors.push(`${module.name} variant ${edit.kind}: ${error}`);
      const near = flags.filter((flag) => overlaps(flag, applied.section, applied.start, applied.end));
      const caught = edit.expected.every((expected) => near.some((flag) => flag.id === expected.id && flag.section === expected.section));
      const outcome = caught ? 'caught' : near.length > 0 ? 'wrongId' : 'missed';
      const kind = byKind.get(edit.kind) || { total: 0, caught: 0, wrongId: 0, missed: 0 };
      kind.total += 1;
      kind[outcome] += 1;
      byKind.set(edit.kind, kind);
      if (!caught) misses.push({ module, note, edit, applied, near });
      const elsewhere = flags.filter((flag) => !near.includes(flag) && !baseKeys[edit.note].has(keyOf(flag)));
      for (const flag of elsewhere) collateral.push({ module, note, edit, flag });
    }
  }

  const line = (cells, widths) => console.log(cells.map((cell, i) => pad(cell, widths[i])).join('  '));
  console.log('\nFaithful notes');
  const styleWidth = Math.max(28, ...[...byStyle.keys()].map((style) => style.length + 2));
  const noteWidths = [styleWidth, 7, 12];
  line(['', 'notes', 'false flags'], noteWidths);
  line(['all', noteCount, `${falseFlags.length} (${(falseFlags.length / Math.max(noteCount, 1)).toFixed(2)} per note; ${notesWithFlags} notes with any)`], noteWidths);
  for (const [style, figures] of [...byStyle.entries()].sort()) line([`  ${style}`, figures.notes, figures.flags], noteWidths);
  console.log(`\nBenign paraphrases flagged: ${paraphraseHits.length} of ${paraphraseCount}`);

  console.log('\nInjected faults');
  const kindWidths = [28, 7, 12, 16, 8];
  line(['kind', 'faults', 'caught', 'caught wrong id', 'missed'], kindWidths);
  let total = 0;
  let caughtTotal = 0;
  let wrongTotal = 0;
  for (const [kind, figures] of [...byKind.entries()].sort()) {
    line([kind, figures.total, `${figures.caught} (${percent(figures.caught, figures.total)})`, figures.wrongId, figures.missed], kindWidths);
    total += figures.total;
    caughtTotal += figures.caught;
    wrongTotal += figures.wrongId;
  }
  line(['all', total, `${caughtTotal} (${percent(caughtTotal, total)})`, wrongTotal, total - caughtTotal - wrongTotal], kindWidths);
  console.log(`Flags raised on faulted notes away from the fault and absent from the faithful note: ${collateral.length}`);

  if (errors.length > 0) {
    console.log(`\nThe checks threw (${errors.length}):`);
    for (const error of errors) console.log(`  ${error}`);
  }
  if (falseFlags.length > 0) {
    console.log('\nFalse flags on faithful notes:');
    for (const { module, note, flag } of falseFlags) {
      console.log(`  [${module.name} / ${note.style}] ${flag.id} (${flag.section}): "${short(flag.sentence)}"`);
    }
  }
  if (paraphraseHits.length > 0) {
    console.log('\nParaphrases flagged:');
    for (const { module, note, edit, hits } of paraphraseHits) {
      console.log(`  [${module.name} / ${note.style}] "${short(edit.replace)}"`);
      for (const flag of hits) console.log(`      got ${flag.id} (${flag.section}): "${short(flag.sentence)}"`);
    }
  }
  if (misses.length > 0) {
    console.log('\nFaults not caught:');
    for (const { module, note, edit, applied, near } of misses) {
      const expected = edit.expected.map((e) => `${e.id} (${e.section})`).join(', ');
      const got = near.length === 0 ? 'nothing' : near.map((flag) => `${flag.id} (${flag.section})`).join(', ');
      console.log(`  [${module.name} / ${note.style}] ${edit.fault}`);
      console.log(`      text: "${short(applied.split.sections[applied.section].slice(applied.start, applied.end))}"`);
      console.log(`      expected ${expected}; got ${got}`);
    }
  }
  if (collateral.length > 0) {
    console.log('\nOther new flags on faulted notes:');
    for (const { module, note, edit, flag } of collateral) {
      console.log(`  [${module.name} / ${note.style}] after "${edit.fault}": ${flag.id} (${flag.section}): "${short(flag.sentence)}"`);
    }
  }
}

main().catch((error) => {
  console.log(`The runner failed: ${error && error.stack ? error.stack : error}`);
}).finally(() => {
  process.exitCode = 0;
});
