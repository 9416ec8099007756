// Times runChecks on generated notes of 2,000 and 10,000 words in four
// shapes: prose with full stops, text without full stops (one long comma
// list), a list of items, and clinician shorthand with "Label: value" lines.
// Each figure is the median of repeated whole runs after a warm-up; the
// targets are under 20 ms for 2,000 words and under 50 ms for 10,000.
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const { runChecks } = await import(pathToFileURL(path.join(root, 'static', 'js', 'checks.mjs')));

const record = {
  duration: 50,
  cpt_code: '90834',
  diagnosis_codes: ['F41.1 Generalized anxiety disorder', 'F32.1 Major depressive disorder, single episode, moderate'],
  treatment_goals: 'Reduce worry to 2 episodes per week.\nSleep 7 hours per night.',
  notes: 'Work stress, worry daily. Denies SI/HI, no self-harm. Practiced box breathing and thought record. PHQ-9 12, GAD-7 14.',
  mental_status: { Mood: 'Anxious', Affect: 'Constricted', Insight: 'Fair', Judgment: 'Good', Orientation: 'X3: Oriented to person, place, and time' },
  assessment_scores: { 'PHQ-9': '12', 'GAD-7': '14' },
  interventions: ['Cognitive Behavioral Therapy (CBT)', 'Grounding and relaxation techniques'],
  safety_assessment: { areas: [{ area: 'Suicidal ideation', level: 'Low', intent_to_act: 'Denied' }] },
};

// Pieces that carry the statements the checks read, mixed with plain words.
const PROSE = [
  'The client attended a 50-minute session and reported worry about work most days.',
  'The client denied suicidal ideation, homicidal ideation, and non-suicidal self-injury.',
  'Mood was anxious and affect was constricted, while insight was fair and judgment good.',
  "The client's PHQ-9 score of twelve and GAD-7 score of 14 indicated moderate symptoms.",
  'The clinician used cognitive restructuring and paced breathing, and the client practiced both in session.',
  'The client was alert and oriented to person, place, and time, with no psychomotor agitation or retardation.',
  'At intake the client had reported a PHQ-9 of 18, and the client may benefit from DBT skills in the future.',
  'The client described the week as long and tiring, with several late nights at the office and little time for friends.',
];
const SHORTHAND = [
  'Mood: anxious', 'Affect: constricted', 'A&O x3', 'Insight fair, judgment good', 'SI/HI neg; self-harm: denied',
  'PHQ-9: 12', 'GAD-7 = 14', 'CBT, box breathing', 'Duration: 50 min', 'CPT 90834', 'worry ++ re: work', 'sleep 5-6 hrs',
];

const words = (text) => text.split(/\s+/).filter(Boolean).length;
function fill(target, next) {
  const parts = [];
  let count = 0;
  for (let index = 0; count < target; index += 1) {
    const part = next(index);
    parts.push(part);
    count += words(part);
  }
  return parts;
}

const SHAPES = {
  prose: (target) => fill(target, (index) => PROSE[index % PROSE.length]).join(' '),
  'no full stops': (target) => fill(target, (index) => PROSE[index % PROSE.length].replace(/[.;]/g, '').toLowerCase()).join(', '),
  list: (target) => fill(target, (index) => `- ${PROSE[index % PROSE.length]}`).join('\n'),
  shorthand: (target) => fill(target, (index) => SHORTHAND[index % SHORTHAND.length]).join('\n'),
};

// The words are spread over the four sections the way a note holds them.
function sectionsOf(text) {
  const chunks = text.split(/(?<=[.\n,])\s*/);
  const quarter = Math.ceil(chunks.length / 4);
  const joiner = text.includes('\n') ? '\n' : ' ';
  const [s, o, a, p] = [0, 1, 2, 3].map((index) => chunks.slice(index * quarter, (index + 1) * quarter).join(joiner));
  return { s, o, a: `${a}\nRisk Summary: Low risk — passive thoughts without plan or intent.`, p };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The median wall time and the median processor time of one run, in ms: on
// a shared machine the processor time is the cost of the checks themselves,
// the wall time adds the wait for a processor.
function time(sections, runs) {
  for (let index = 0; index < 8; index += 1) runChecks({ record, sections });
  const wall = [];
  const cpu = [];
  for (let index = 0; index < runs; index += 1) {
    const start = process.hrtime.bigint();
    const used = process.cpuUsage();
    runChecks({ record, sections });
    const spent = process.cpuUsage(used);
    wall.push(Number(process.hrtime.bigint() - start) / 1e6);
    cpu.push((spent.user + spent.system) / 1e3);
  }
  return { wall: median(wall), cpu: median(cpu) };
}

// The engine compiles the checks' code as it goes: every shape is run a few
// times before any is timed, so that the first shape pays for no compiling.
for (const make of Object.values(SHAPES)) {
  const sections = sectionsOf(make(2000));
  for (let index = 0; index < 10; index += 1) runChecks({ record, sections });
}

const TARGETS = [{ words: 2000, ms: 20, runs: 21 }, { words: 10000, ms: 50, runs: 9 }];
let missed = 0;
console.log(`Checks of the note against the record (runChecks), median ms per run; load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} processors`);
console.log(`  ${'shape'.padEnd(15)} ${'words'.padStart(7)} ${'flags'.padStart(6)} ${'cpu ms'.padStart(8)} ${'wall ms'.padStart(8)} ${'target ms'.padStart(10)}  result (processor time)`);
for (const [shape, make] of Object.entries(SHAPES)) {
  for (const target of TARGETS) {
    const text = make(target.words);
    const sections = sectionsOf(text);
    const flags = runChecks({ record, sections }).length;
    const { wall, cpu } = time(sections, target.runs);
    const ok = cpu < target.ms;
    if (!ok) missed += 1;
    console.log(`  ${shape.padEnd(15)} ${String(words(text)).padStart(7)} ${String(flags).padStart(6)} ${cpu.toFixed(2).padStart(8)} ${wall.toFixed(2).padStart(8)} ${`< ${target.ms}`.padStart(10)}  ${ok ? 'ok' : 'OVER TARGET'}`);
  }
}
process.exit(missed > 0 ? 1 : 0);
