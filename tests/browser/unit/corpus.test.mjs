// The note checked against the record, on hand-written notes in the form the
// model writes them (the fixed risk sentences, the "Risk Summary:" line, the
// telehealth items): every faithful note raises no flag, and every corrupted
// variant of it raises exactly the flag its fault calls for. The corpus is in
// ../corpus/, one record with its note and variants per file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { noteFlags, runChecks } from '../../../static/js/checks.mjs';
import { sentencesOf } from '../../../static/js/claims.mjs';
import { splitNote } from '../../../static/js/sections.mjs';

const folder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'corpus');
const corpus = await Promise.all(fs.readdirSync(folder).filter((file) => file.endsWith('.mjs')).sort()
  .map(async (file) => ({ file, ...(await import(pathToFileURL(path.join(folder, file)))).default })));

const sectionsOf = (note) => {
  const split = splitNote(note);
  assert.deepEqual(split.found, ['s', 'o', 'a', 'p'], 'the note has its four headers');
  return split.sections;
};
const describe = (flags) => flags.map((flag) => `${flag.id} in ${flag.section}: "${flag.sentence}" — ${flag.message}`).join('\n');

test('the corpus is as varied as it should be', () => {
  assert.ok(corpus.length >= 5, `${corpus.length} records`);
  const records = corpus.map((entry) => entry.record);
  assert.ok(records.some((record) => !record.safety_assessment), 'one without a safety assessment');
  assert.ok(records.some((record) => record.safety_assessment?.areas?.some((area) => area.level === 'Moderate')), 'one with moderate risk');
  assert.ok(records.some((record) => Object.keys(record.assessment_scores || {}).some((name) => !['PHQ-9', 'GAD-7', 'PCL-5', 'BDI-II', 'AUDIT', 'DAST-10', 'EPDS'].includes(name))), 'one with custom instruments');
  assert.ok(records.some((record) => /telehealth/i.test(record.session_type || '')), 'one telehealth session');
  const faults = new Set(corpus.flatMap((entry) => entry.variants.flatMap((variant) => variant.expected.map((flag) => flag.id))));
  for (const id of ['score-mismatch', 'instrument-not-administered', 'duration-mismatch', 'diagnosis-code', 'denial-contradiction',
    'denial-unrecorded', 'mse-unrecorded', 'intervention-unrecorded']) {
    assert.ok(faults.has(id), `a variant injects ${id}`);
  }
});

test('faithful notes raise no flag', (t) => {
  let sentences = 0;
  let falsePositives = 0;
  for (const entry of corpus) {
    const sections = sectionsOf(entry.note);
    sentences += Object.values(sections).reduce((total, text) => total + sentencesOf(text).length, 0);
    const flags = noteFlags(entry.record, sections);
    falsePositives += flags.length;
    assert.deepEqual(flags, [], `${entry.file}: ${entry.name}\n${describe(flags)}`);
    // The checks that were there before read these notes as before.
    const advisories = runChecks({ record: entry.record, sections }).filter((result) => !result.section).map((result) => result.id);
    assert.deepEqual(advisories, entry.advisories || [], `${entry.file}: other advisories`);
  }
  t.diagnostic(`faithful notes: ${corpus.length} notes, ${sentences} sentences, ${falsePositives} false positives`);
});

test('each corrupted variant raises exactly the flag of its fault', (t) => {
  let caught = 0;
  let total = 0;
  for (const entry of corpus) {
    for (const variant of entry.variants) {
      total += 1;
      assert.equal(entry.note.split(variant.find).length, 2, `${entry.file}: "${variant.find}" occurs once`);
      const sections = sectionsOf(entry.note.replace(variant.find, variant.replace));
      const flags = noteFlags(entry.record, sections);
      const got = flags.map((flag) => ({ id: flag.id, section: flag.section }));
      assert.deepEqual(got, variant.expected, `${entry.file}: ${variant.fault}\n${describe(flags)}`);
      // The flag marks the sentence that was changed, and only that one.
      for (const flag of flags) {
        assert.equal(sections[flag.section].slice(flag.start, flag.end), flag.sentence);
        assert.ok(!entry.note.includes(flag.sentence), `${entry.file}: ${variant.fault}: the flag is on the changed sentence, not on "${flag.sentence}"`);
      }
      caught += 1;
    }
  }
  t.diagnostic(`injected faults: ${caught} of ${total} caught with exactly the expected flag`);
});
