// Reading a note's checkable statements: its sentences and where they stand,
// the instruments and scores it names, the session length and billing code it
// states, the diagnosis codes and names it copies (by the record's words, an
// abbreviation or the name the other classification gives), the denials of
// suicidal ideation, homicidal ideation, self-injury, drinking, drug use and
// firearms it makes, the intent, plans and means it affirms, and the
// intervention modalities it names. Each reader only finds; checks.mjs compares what was
// found with the session record. The readers are deliberately narrow: a
// statement they cannot place with confidence is not read at all. Pure; no DOM.

import { INSTRUMENTS, INTERVENTIONS } from './catalog.mjs';
import { clauseAt, clausesOf, contextOf, digitsForWords, isCurrent, matchesOf } from './context.mjs';

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Many patterns read together: `entries` are [{ owner, pattern, quick }] with
// global patterns and, if given, a quick test a text must pass for the
// pattern to run; the result finds every match with its owner ([{ owner, start,
// end, text }], in text order), keeping the longer of two that overlap unless
// `overlapping` keeps them all (then in no set order).
// Each pattern scans on its own: the engine reads one long alternation of
// patterns with look-arounds far more slowly than the patterns one by one.
export function scannerOf(entries, { overlapping = false } = {}) {
  const list = entries.map(({ owner, pattern, quick }) => ({ owner, quick, pattern: pattern.global ? pattern : new RegExp(pattern.source, `${pattern.flags}g`) }));
  return (text) => {
    const all = [];
    for (const { owner, pattern, quick } of list) {
      if (quick && !quick.test(text)) continue;
      for (const match of matchesOf(pattern, text)) all.push({ owner, start: match.index, end: match.index + match[0].length, text: match[0] });
    }
    if (all.length < 2 || overlapping) return all;
    all.sort((a, b) => (b.end - b.start) - (a.end - a.start));
    const kept = [];
    for (const hit of all) if (!kept.some((other) => hit.start < other.end && hit.end > other.start)) kept.push(hit);
    return kept.sort((a, b) => a.start - b.start);
  };
}

// One case-blind pattern that any of `patterns` would match: a quick test
// that lets a sentence without any of them skip the patterns one by one.
export function anyOf(patterns) {
  return new RegExp(patterns.map((pattern) => `(?:${pattern.source})`).join('|'), 'i');
}

// ----- Sentences -----

// Words whose final dot does not end a sentence.
const ABBREVIATION_BEFORE_DOT = /(?:^|[\s("'])(?:[A-Za-z](?:\.[A-Za-z])*|Dr|Mr|Mrs|Ms|St|vs|approx|e\.g|i\.e|a\.m|p\.m)$/;
// A time's "a.m." or "p.m." often ends its sentence: it does when a capital
// letter follows ("at 3 p.m. Client denied SI").
const TIME_BEFORE_DOT = /(?:^|[\s\d("'])[ap]\.m$/i;
const CAPITAL_AFTER = /^\s+["'“‘(]?\p{Lu}/u;

// The sentences of a text with their places: [{ start, end, text }], `end`
// exclusive and the whitespace around each sentence left out. A sentence ends
// at ".", "!" or "?" (with any closing quotes) before whitespace, or at a line
// break; the dot of an initial or a common abbreviation ends none.
export function sentencesOf(text) {
  const source = String(text ?? '');
  const sentences = [];
  let from = 0;
  const close = (to) => {
    let start = from;
    let end = to;
    while (start < end && /\s/.test(source[start])) start += 1;
    while (end > start && /\s/.test(source[end - 1])) end -= 1;
    if (end > start) sentences.push({ start, end, text: source.slice(start, end) });
    from = to;
  };
  for (const match of source.matchAll(/[.!?]+["'”’)\]]*(?=\s|$)|\n/g)) {
    if (match[0] === '.') {
      const before = source.slice(from, match.index);
      const endsTime = TIME_BEFORE_DOT.test(before) && CAPITAL_AFTER.test(source.slice(match.index + 1, match.index + 4));
      if (ABBREVIATION_BEFORE_DOT.test(before) && !endsTime) continue;
    }
    close(match.index + match[0].length);
  }
  close(source.length);
  return sentences;
}

// ----- Instruments and scores -----

// Instruments a note may name besides the form's list: those the clinical
// system prompt tells the model never to invent, and their near names, which
// must never be read as the form's ("AUDIT-C" is not the AUDIT, "PHQ-2" not
// the PHQ-9).
const OTHER_INSTRUMENT_NAMES = ['C-SSRS', 'PHQ-2', 'PHQ-A', 'GAD-2', 'AUDIT-C', 'BAI', 'Y-BOCS', 'MDQ', 'ASRS', 'PSS', 'K10',
  'DASS-21', 'CAGE', 'CRAFFT', 'MoCA', 'MMSE', 'ISI', 'CAPS-5', 'PCL-C', 'HAM-D', 'HAM-A', 'MADRS', 'YMRS', 'WHODAS', 'ORS', 'SRS'];

// Full names, written out in either order with the abbreviation ("Columbia
// Suicide Severity Rating Scale (C-SSRS)", "the GAD-7 (Generalized Anxiety
// Disorder 7-item scale)").
const FULL_NAMES = {
  'PHQ-9': 'Patient Health Questionnaire(?:[-‐‑–\\s]?9)?(?![-‐‑–\\s]?(?:2|A)\\b)|PHQ[-‐‑–\\s]?nine',
  'GAD-7': 'Generali[sz]ed Anxiety Disorder[-‐‑–\\s](?:7|seven)(?:[-\\s]item)?(?:\\s+(?:scale|questionnaire))?|(?:7|seven)[-\\s]item Generali[sz]ed Anxiety Disorder(?:\\s+(?:scale|questionnaire))?',
  'PCL-5': '(?:PTSD|Post[-\\s]?traumatic Stress Disorder) Checklist(?: for DSM[-\\s]?5)?(?![-\\s]?C\\b)',
  'BDI-II': 'Beck Depression Inventory(?:[-‐‑–\\s]?(?:II|2))?',
  'AUDIT': 'Alcohol Use Disorders? Identification Test(?![-‐‑–\\s]?(?:C|Consumption)\\b)',
  'DAST-10': 'Drug Abuse Screening Test(?:[-‐‑–\\s]?10)?',
  'EPDS': 'Edinburgh Postnatal Depression Scale',
  'C-SSRS': 'Columbia(?:[-\\s](?:Suicide Severity Rating Scale|Protocol|suicide (?:severity )?(?:scale|screen(?:er)?)|scale))',
  'AUDIT-C': 'Alcohol Use Disorders? Identification Test[-‐‑–\\s]?(?:C|Consumption)',
  'BAI': 'Beck Anxiety Inventory',
  'Y-BOCS': 'Yale[-\\s]Brown Obsessive[-\\s]Compulsive Scale',
  'MoCA': 'Montreal Cognitive Assessment',
  'MMSE': 'Mini[-\\s]Mental State Exam(?:ination)?',
  'PSS': 'Perceived Stress Scale',
  'ISI': 'Insomnia Severity Index',
  'ORS': 'Outcome Rating Scale',
  'SRS': 'Session Rating Scale',
  'ASRS': 'Adult ADHD Self[-\\s]Report Scale',
};

// A pattern for an instrument's name: hyphens and spaces inside it are
// optional ("PHQ-9", "PHQ 9", "PHQ9"). A name of capitals without digits is
// matched in capitals only, so that "AUDIT" is not read in "audit". A name is
// never read inside a longer one: "AUDIT" not in "AUDIT-C".
function namePattern(name) {
  const parts = name.trim().split(/[-‐‑–\s]+/).map(escapeRegExp);
  const letters = name.replace(/[^A-Za-z]/g, '');
  const capitalsOnly = letters !== '' && letters === letters.toUpperCase() && !/\d/.test(name);
  return new RegExp(`(?<![A-Za-z0-9][-‐‑–]?)${parts.join('[-‐‑–\\s]?')}(?![A-Za-z0-9]|[-‐‑–](?![vV]\\d)[A-Za-z0-9])`, capitalsOnly ? 'g' : 'gi');
}

const fullNamePattern = (source) => new RegExp(`(?<![A-Za-z])(?:${source})(?![A-Za-z0-9]|[-‐‑–][A-Za-z0-9])`, 'gi');

// The instruments a note may name: the form's list, the other common names,
// and the record's own instruments. A record name written as "Long name
// (ABBR)" is also found under either part, the part in brackets only when it
// is an abbreviation; a record name that is one of the known instruments
// (by either name) joins that instrument.
// Returns [{ name, patterns, known }], `known` for the names of the page and
// the common ones.
export function instrumentsFor(record) {
  const entries = [];
  const add = (name, known) => {
    const key = name.trim();
    if (key === '') return;
    const parts = /^(.+?)\s*\(([^)]+)\)$/.exec(key);
    const names = parts ? [key, parts[1], ...(/^[A-Z][A-Za-z0-9-]*[A-Z0-9]$/.test(parts[2]) ? [parts[2]] : [])] : [key];
    const patterns = names.map(namePattern);
    if (known && FULL_NAMES[key]) patterns.push(fullNamePattern(FULL_NAMES[key]));
    if (!known) patterns.push(...shortFormsOf(names));
    const same = entries.find((entry) => entry.name.toUpperCase() === key.toUpperCase()
      || (!known && names.some((part) => entry.patterns.some((pattern) => wholeMatch(pattern, part)))))
      || (known ? null : leadingKnown(entries, names));
    if (same) {
      // The clinician's own name for it is the one the messages use.
      if (!known && same.recordNames.length === 0) same.name = key;
      if (!known) same.recordNames.push(key);
      same.patterns.push(...patterns.filter((pattern) => !same.patterns.some((other) => other.source === pattern.source)));
      return;
    }
    entries.push({ name: key, knownName: known ? key : null, patterns, known, recordNames: known ? [] : [key] });
  };
  for (const { name } of INSTRUMENTS) add(name, true);
  for (const name of OTHER_INSTRUMENT_NAMES) add(name, true);
  for (const name of Object.keys(scoresOf(record))) add(name, false);
  // A measure the clinician scored in the scratch notes only ("PDSS 14") is
  // one of the record's, its number there the record's.
  for (const { name } of scoredAbbreviations(String(record?.notes ?? ''), { own: true })) add(name, false);
  return entries;
}

// Other ways a note names a measure of the record's own: a title whose
// words begin with the letters of the record's abbreviation ("Clutter Image
// Rating" for "CIR (kitchen)"), and the first word of a long name that is a
// proper name, with a figure after it ("Zarit 54" for the Zarit Burden
// Interview).
const COMMON_FIRST_WORD = /^(?:Patient|Adult|Child|Children's|Brief|Short|Total|Clinical|Daily|Weekly|Sleep|Mood|Self|General|Global|Personal|Social|Family|Parent|Symptom|Quality|Life|Health|Mental|Depression|Anxiety|Stress|Trauma|Session|Outcome|Client|Modified|Revised|Screen|Scale|Test)$/;

function shortFormsOf(names) {
  const patterns = [];
  for (const name of names) {
    const abbreviation = /^([A-Z]{3,6})(?:[-‐‑](\d{1,2}))?(?![A-Za-z])/.exec(name);
    if (abbreviation && !NOT_A_MEASURE_NAME.has(abbreviation[1])) {
      const words = [...abbreviation[1]].map((letter) => `${letter}[a-z'’]+`).join('[-‐‑\\s]+(?:(?:of|for|and|the|in|on)\\s+)?');
      patterns.push(new RegExp(`(?<![A-Za-z])${words}${abbreviation[2] ? `(?:[-‐‑\\s]?${abbreviation[2]})?` : ''}(?![A-Za-z0-9])`, 'g'));
    }
    // "ladder step 6 of 10" for "Speaking ladder step": the head of a name
    // in plain words, with a figure after it.
    const head = /^[A-Z][a-z]+\s+([a-z]{3,}\s+[a-z]{3,})$/.exec(name);
    if (head) patterns.push(new RegExp(`(?<![A-Za-z])${head[1]}(?=\\s*(?:[:=-]\\s*|was\\s+|of\\s+)?(?:\\d|(?:one|two|three|four|five|six|seven|eight|nine|ten)\\b))`, 'gi'));
    const first = /^([A-Z][a-z]{3,})\s+[A-Z]\w*(?:\s+\w+)*$/.exec(name);
    if (first && !COMMON_FIRST_WORD.test(first[1])) {
      patterns.push(new RegExp(`(?<![A-Za-z])${first[1]}(?=\\s*(?:(?:total|score)\\s*)?(?:[:=-]\\s*|was\\s+|of\\s+)?\\d)`, 'g'));
    }
  }
  return patterns;
}

// The known instrument a record name begins with, the longest one:
// "ASRS-v1.1 Part A" is the ASRS, "AUDIT-C (self-report)" the AUDIT-C.
function leadingKnown(entries, names) {
  let best = null;
  let bestLength = 0;
  for (const entry of entries.filter((candidate) => candidate.known)) {
    for (const pattern of entry.patterns) {
      const anchored = new RegExp(`^\\s*(?:${pattern.source})`, pattern.flags.replace('g', ''));
      for (const part of names) {
        const match = anchored.exec(part);
        if (match && match[0].length > bestLength) {
          best = entry;
          bestLength = match[0].length;
        }
      }
    }
  }
  return best;
}

function wholeMatch(pattern, text) {
  pattern.lastIndex = 0;
  const match = new RegExp(pattern.source, pattern.flags.replace('g', '')).exec(text);
  return match !== null && match[0].length === text.trim().length;
}

// The title of a measure the lists above do not hold: capitalised words
// ending in Scale, Inventory, Questionnaire and the like, with the
// abbreviation in brackets if given ("Pittsburgh Sleep Quality Index (PSQI)").
const TITLE = /(?<![A-Za-z])((?:(?:[A-Z][\w'’-]*|of|for|and|the|in|on)\s+){1,8}?(?:Scale|Inventory|Questionnaire|Index|Checklist|Screen(?:er|ing Tool)?|Tool|Test|Measure|Survey|Schedule|Interview)(?:[-\s](?:Revised|Short Form|II|2|\d{1,2}))?)(?:\s*\(([A-Z][\w.-]*)\))?/g;
const NOT_A_MEASURE = /^(?:Body Mass|Crisis|Safety|Suicide and Crisis)/i;

// The titles of measures a text names: [{ title, abbreviation, start, end }].
export function measureTitles(text) {
  const titles = [];
  if (!/Scale|Inventory|Questionnaire|Index|Checklist|Screen|Tool|Test|Measure|Survey|Schedule|Interview/.test(text)) return titles;
  for (const match of matchesOf(TITLE, String(text))) {
    const title = match[1].replace(/^(?:(?:of|for|and|the|in|on|The|A|An|His|Her|Their|On|In)\s+)+/, '').trim();
    if (title.split(/\s+/).length < 2 || NOT_A_MEASURE.test(title)) continue;
    // A "Tool" is a measure only with a figure given for it ("Opioid Risk Tool today = 8").
    if (/Tool$/.test(title) && !/^\s*(?:\([^)]*\)\s*)?(?:(?:today|total|score)\s*)*(?:[:=-]|was|of)?\s*\d/i.test(text.slice(match.index + match[0].length, match.index + match[0].length + 30))) continue;
    titles.push({ title, abbreviation: match[2] || null, start: match.index + match[0].indexOf(title), end: match.index + match[0].length });
  }
  return titles;
}

// Abbreviations of capitals that are no measure: codes, units, times, vital
// signs, credentials, diagnoses, modalities and words written in capitals.
const NOT_A_MEASURE_NAME = new Set(('CPT ICD DSM BMI BP HR RR GPA SAT ACT IQ DOB MRN SUDS SUD VOC ETOH THC CBD AM PM EST PST CST MST EDT PDT CDT '
  + 'HW RTC ED ER OB PCP IOP PHP AA NA VA ADHD PTSD OCD GAD MDD ASD BPD SI HI NSSI CBT DBT EMDR ERP PMR FBT MI COVID HIV LGBTQ USA UK '
  + 'II III IV TV IEP SSRI SNRI MAT LOC ID FMLA ADA SSDI SSI ZIP NP MD PHD LCSW LPC LMFT PSYD RN MSW OT PT CEO IT ICU GP ENT MRI CT EEG '
  + 'EKG ECG BAC GI UTI STD STI OTC PRN BID TID QID QHS MG ML LB LBS KG FT OZ TSH LDL HDL WBC NOT AND THE PLAN GOAL GOALS NOTE NEXT '
  + 'TIME DATE RISK SAFETY DX RX TX HX SX FX CL NO YES ALL WEEK DAY DAYS SOAP DAP BIRP MSE').split(/\s+/));
// Whose version of a measure was given: "SCARED parent version 31", "CBCL
// teacher report 62".
const RESPONDENT = '(?:parent|child|youth|self|teacher|caregiver|clinician|observer|partner)(?:[-\\s](?:version|form|report|reported|rated|rating))?';
// An abbreviation with a score beside it: "PANSS total was 58", "SCOFF 4/5",
// "RDAS: D 44", "scored 8 on the AQ-10". Three capitals or more, or two
// with a number after a hyphen. A revision's letters may end lower-case ("CIWA-Ar").
const ABBREVIATION = '[A-Z]{2,}[a-z]?(?:[-‐‑][A-Z0-9]{1,4}[a-z]?)*';
const scoredAfter = (endsSentence) => new RegExp(`(?<![\\w-])(${ABBREVIATION})(?![\\w-])(?=\\s*(?:${RESPONDENT}\\s*,?\\s*)?(?:(?:with\\s+)?(?:an?\\s+|the\\s+)?(?:total|score|global|sum|T[-‐‑]?score)(?:\\s+(?:score|T[-‐‑]?score))?\\s*)?(?:(?:was|of|=|:|-)\\s*)?(?:[A-Z](?:\\.[A-Z])*\\.?\\s+)?\\(?\\d+(?:\\.\\d+)?(?!\\s*(?:%|minutes?|mins?|hours?|hrs?|items?|days?|weeks?|months?|years?|times?|sessions?|drinks?|mg|am|pm|x\\b)|\\s*\\/\\s*\\d+\\s*(?:days?|nights?|weeks?|times?|sessions?|meals?)\\b|${endsSentence ? '\\)' : '[.)]'}\\s*[A-Z(]|[:\\d]))`, 'g');
const SCORED_AFTER = scoredAfter(false);
// In the scratch notes a score may end a sentence ("PDSS 14. Exposure: …").
const SCORED_AFTER_OWN = scoredAfter(true);
// A subscale named after a numbered abbreviation: "STAXI-2 trait anger 32".
const SCORED_SUBSCALE = /(?<![\w-])([A-Z]{2,}[a-z]?[-‐‑]\d{1,2}[A-Z]?)(?![\w-])(?=\s+[a-z]+(?:\s+[a-z]+)?\s*(?:[:=]\s*)?\d+(?:\.\d+)?(?:(?:st|nd|rd|th)\s+(?:pct|percentile|%ile)\b|(?![\w%\/]|\.\d|\s*(?:minutes?|mins?|hours?|hrs?|items?|days?|weeks?|months?|years?|times?|sessions?|mg)\b)))/g;
const SCORED_BEFORE = new RegExp(`\\d+(?:\\.\\d+)?\\s*(?:(?:\\/|out of)\\s*\\d+\\s*)?(?:points?\\s+)?on\\s+(?:the\\s+|an?\\s+|(?:his|her|their)\\s+)?(${ABBREVIATION})(?![\\w-])`, 'g');

// The abbreviations a text gives a score for, outside the known names:
// [{ name, start, end }].
export function scoredAbbreviations(sourceText, { own = false } = {}) {
  const found = [];
  if (!/[A-Z]{2}/.test(sourceText)) return found;
  const text = digitsForWords(sourceText);
  if (!/\d/.test(text)) return found;
  const patterns = [own ? SCORED_AFTER_OWN : SCORED_AFTER, SCORED_BEFORE, ...(/[A-Z][-‐‑]\d/.test(text) ? [SCORED_SUBSCALE] : [])];
  for (const pattern of patterns) {
    for (const match of matchesOf(pattern, text)) {
      const name = match[1];
      const letters = name.replace(/[^A-Za-z]/g, '');
      if (NOT_A_MEASURE_NAME.has(name.split(/[-‐‑]/)[0].toUpperCase()) || NOT_A_MEASURE_NAME.has(letters.toUpperCase())) continue;
      if (letters.length < 3 && !/[-‐‑]\d/.test(name)) continue;
      const start = match.index + match[0].lastIndexOf(name);
      if (!found.some((other) => other.start === start)) found.push({ name, start, end: start + name.length });
    }
  }
  return found;
}

// The record's scores that count: present values, as text.
export function scoresOf(record) {
  const scores = record?.assessment_scores;
  if (!scores || typeof scores !== 'object' || Array.isArray(scores)) return {};
  return Object.fromEntries(Object.entries(scores)
    .filter(([name, value]) => name.trim() !== '' && value !== null && value !== undefined && value !== '' && value !== 0 && value !== false)
    .map(([name, value]) => [name.trim(), String(value).trim()]));
}

// The first number of a text ("12", "12/27", "12 (moderate)", "twelve"), or null.
export function leadingNumber(text) {
  const match = /^\s*(\d+(?:\.\d+)?)/.exec(digitsForWords(String(text ?? '')));
  return match ? Number(match[1]) : null;
}

// What follows a number that is no score: a unit, a count, a share.
const NOT_A_SCORE_AFTER = /^\s*(?:%|percent|minutes?|mins?|hours?|hrs?|items?|questions?|days?|weeks?|months?|years?|yrs?|times?|sessions?|nights?|drinks?|[-‐‑–]?points?\b|[-‐‑–]item|x\b|am\b|pm\b|a\.m|p\.m|or (?:higher|lower|above|below|more|less))/i;
// What stands before a number that is no score of today: an item number, a
// change, a comparison, an earlier score.
const NOT_A_SCORE_BEFORE = /(?:\b(?:item|question|#|no\.|by|(?:session|sess|visit|appointment|appt|week|wk|module|lesson|chapter|page)\.?|fell|dropped|rose|increased|decreased|improved|declined|change of|drop of|reduction of|increase of|decrease of|compared (?:with|to)|versus|vs\.?|from|down from|up from|previously|prior|last|baseline(?: of)?|intake(?: score)?(?: of)?|cut-?off(?: of| score of)?|threshold(?: of)?|range|above|below|over|under|goal(?: of| is| was)?|target(?: of| is| was)?|less than|more than|at least|at most|down|up)\s*|[-‐‑–<>≤≥]\s*|\bof\s+\d+\s*(?:to|-)\s*)$/i;
// What follows a number that dates it before today.
const EARLIER_AFTER = /^\s*(?:\/\s*\d+\s*|out of \d+\s*)?(?:\([^)]{0,20}\)\s*)?(?:points?\s+)?(?:at (?:intake|baseline|the (?:initial|intake|first|last|previous|prior) (?:session|visit|appointment|assessment|evaluation))|(?:at|in|during) (?:the )?(?:last|previous|prior) (?:session|visit|appointment)|last (?:session|week|wk|month|mo|time|visit)|previously|(?:\w+ )?(?:weeks?|months?) ago|in (?:January|February|March|April|May|June|July|August|September|October|November|December)|on (?:\w+ )?\d{1,2}\/\d{1,2})\b/i;
// "from 14 to 18": the second is today's.
const ARROW = /(\d+(?:\.\d+)?)(?:\s+(?:at|in|on)\s+(?:the\s+)?(?:start|intake|baseline|[A-Z][a-z]+|wk\s?\d+|week\s\d+))?\s*(?:→|->|=>|⟶)\s*(\d+(?:\.\d+)?)/;
const CHANGE = /\bfrom\s+(\d+(?:\.\d+)?)(?:\s*(?:\/|out of)\s*\d+)?(?:\s+(?:at|in|on|during|last)\s+[\w-]+(?:\s+[\w-]+)?)?\s*(?:to|→|->)\s*(?:a\s+(?:score\s+of\s+)?)?(\d+(?:\.\d+)?)/i;
// "(52 to 41)" beside a score's name: a change in brackets, the second today's.
const BRACKETED_CHANGE = /\(\s*(\d+(?:\.\d+)?)\s+to\s+(\d+(?:\.\d+)?)\s*\)/;
// A text result counts as its first figure: "3/9", "5 out of 9", "zero of six".
const NUMBER = /(\d+(?:\.\d+)?)(?:\s*(?:\/|out of|of)\s*\d+(?!\s*(?:%|minutes?|mins?|hours?|hrs?|days?|weeks?|months?|years?|times?|sessions?|nights?)))?/g;
// "scored 22 on the PHQ-9", "a score of 22/27 on the PHQ-9", "a 14 on the PHQ-9".
const NUMBER_BEFORE = /(\d+(?:\.\d+)?)\s*(?:(?:\/|out of|of)\s*\d+\s*(?:items?\s+|questions?\s+)?(?:(?:positive|endorsed)\s+)?)?(?:\([^)]{0,20}\)\s*)?(?:points?\s+)?(?:on|for)\s+(?:the\s+|a\s+|an\s+|(?:the\s+)?client's\s+|(?:his|her|their)\s+)?$/i;
// A score written first, opening a list item or a labelled line: "Scores:
// 5/6 ASRS Part A; 9 GAD-7", "Parent count: 4 pulling evenings".
const SCORE_FIRST = /(?:^|[;:]|\s[-–—]\s|•)\s*(\d+(?:\.\d+)?)(?:\s*\/\s*\d+)?\s+$/;
// Instruments named together ("the PHQ-9 and GAD-7", "PHQ-9/GAD-7").
const JOINED_NAMES = /^\s*(?:,|and|&|\/|,\s*and)\s*(?:the\s+)?$/i;
const WINDOW = 70;

// The numbers of `text` that may be today's score, in order, skipping units,
// item numbers, changes and earlier scores. `text` has its number words as digits.
// Where the earlier figures of a run begin: "up from 33 and 36 last month",
// "(last month 33 / 36)", "(33 and 36 a month ago)". Every number after it is
// an earlier one, until a word of today.
const EARLIER_RUN = /\b(?:up from|down from|from|compared (?:with|to)|versus|vs\.?|previously|last (?:week|month|session|time|visit))\b|\((?=[^()]{0,40}\b(?:last|previous|prior|ago|intake|baseline|was|before|earlier|initial|at (?:session|visit) \d+|at (?:the )?start)\b)/i;
const TODAY_AFTER = /\b(?:today|now|this session|currently)\b/i;

function candidateScores(text) {
  // A change counts where no figure stands before it: in "PDSS 14. SUDS 60 -> 35"
  // the change is another measure's.
  const found = CHANGE.exec(text) || ARROW.exec(text) || BRACKETED_CHANGE.exec(text);
  const change = found && !/\d/.test(text.slice(0, found.index)) ? found : null;
  if (change) return [{ value: Number(change[2]), at: change.index + change[0].lastIndexOf(change[2]) }];
  // Where figures that are no score stand before the change ("a goal of an ISI
  // below 15 (22 to 19)"), the change's first figure is met in the loop below.
  const changeFirst = found ? found.index + found[0].indexOf(found[1]) : -1;
  const numbers = [];
  const earlier = EARLIER_RUN.exec(text);
  const earlierFrom = earlier && !TODAY_AFTER.test(text.slice(earlier.index)) ? earlier.index : Infinity;
  for (const match of matchesOf(NUMBER, text)) {
    if (match.index > earlierFrom && numbers.length > 0) break;
    const before = text.slice(Math.max(0, match.index - 24), match.index);
    const after = text.slice(match.index + match[1].length, match.index + match[0].length + 40);
    if (/[\d.A-Za-z]$/.test(before) || /^\.?\d/.test(after)) continue;
    if (NOT_A_SCORE_BEFORE.test(before) || NOT_A_SCORE_AFTER.test(after)) continue;
    const rest = text.slice(match.index + match[0].length, match.index + match[0].length + 50);
    if (EARLIER_AFTER.test(rest) || /^\s*(?:\([^)]{0,20}\)\s*)?(?:points?\s+)?(?:on|for)\s+(?:the\s+|an?\s+)?(?:[A-Z][A-Za-z]*[A-Z0-9](?:[-‐‑–][A-Z0-9]+)?(?![.\w])|[A-Z][a-z]+\s+[A-Z])/.test(rest)) continue;
    if (match.index === changeFirst && numbers.length === 0) return [{ value: Number(found[2]), at: found.index + found[0].lastIndexOf(found[2]) }];
    numbers.push({ value: Number(match[1]), at: match.index });
  }
  return numbers;
}

// The text after a mention up to the next mention, the end of the sentence or
// a few words on, whichever comes first.
function textAfter(text, from, to) {
  const window = text.slice(from, Math.min(to, from + WINDOW));
  // A semicolon closes a list item: in "5/6 ASRS; 9 GAD-7" the 9 is the next one's.
  const stop = /\bwhile\b|\bwhereas\b|\bbut\b|;/.exec(window);
  return stop ? window.slice(0, stop.index) : window;
}

// A total given further on for the measure named before it, with no other
// measure between: "On the SMQ, a parent-report questionnaire completed by
// the mother, the total was 18". Only a number called the total or the score
// is carried, and not one dated before today.
const CARRIED_TOTAL = /\b(?:total|score|sum)(?:\s+score)?\s*(?:was|of|is|came to|=|:)\s*(\d+(?:\.\d+)?)\b/i;
const CARRY = 200;

function carriedScore(text) {
  const stop = /\bwhile\b|\bwhereas\b|\bbut\b/.exec(text);
  const match = CARRIED_TOTAL.exec(stop ? text.slice(0, stop.index) : text);
  if (!match) return null;
  const after = text.slice(match.index + match[0].length, match.index + match[0].length + 50);
  return NOT_A_SCORE_AFTER.test(after) || EARLIER_AFTER.test(after) ? null : Number(match[1]);
}

// Every naming of an instrument in `text`: [{ name, start, end, score }] with
// the number the text gives for today's score, or null when none stands next
// to it. Numbers in words count; an item number, a change ("from 14 to 18"
// gives 18), an earlier score ("52 at intake") and a unit are not today's
// score; instruments named together take a list of as many numbers in order
// ("7 and 16 on the PHQ-9 and GAD-7, respectively").
// The words an instrument's naming begins with, for a quick test before its
// patterns are run: its names' first words, and those of its full name.
const FULL_NAME_HEADS = {
  'PHQ-9': ['patient health', 'phq'], 'GAD-7': ['generali', 'item'], 'PCL-5': ['ptsd', 'post'], 'BDI-II': ['beck'],
  'AUDIT': ['alcohol use'], 'AUDIT-C': ['alcohol use'], 'DAST-10': ['drug abuse'], 'EPDS': ['edinburgh'], 'C-SSRS': ['columbia'],
  'BAI': ['beck'], 'Y-BOCS': ['yale'], 'MoCA': ['montreal'], 'MMSE': ['mini'], 'PSS': ['perceived'], 'ISI': ['insomnia'],
  'ORS': ['outcome rating'], 'SRS': ['session rating'], 'ASRS': ['adult adhd'],
};
const headsCache = new WeakMap();

function headsOf(instrument) {
  if (!headsCache.has(instrument)) {
    const heads = new Set(FULL_NAME_HEADS[instrument.knownName] || []);
    for (const name of [instrument.name, instrument.knownName, ...(instrument.recordNames || [])].filter(Boolean)) {
      // A one-letter head ("C" of C-SSRS, "K" of K10) would pass nearly any
      // text: the next part's letters stand for it, or the letter with its digits.
      const parts = name.replace(/[()]/g, ' ').split(/[\s‐‑–-]+/);
      for (const [index, part] of parts.entries()) {
        const head = /^([A-Za-z]+)(\d*)/.exec(part);
        if (!head) continue;
        if (head[1].length >= 2) heads.add(head[1].toLowerCase());
        else if (head[2]) for (const joint of ['', ' ', '-']) heads.add(`${head[1]}${joint}${head[2]}`.toLowerCase());
        else if (index + 1 < parts.length) heads.add(`${head[1]}${parts[index + 1]}`.toLowerCase());
      }
      // A title built on the letters of the record's abbreviation opens with its first letter.
      if (!instrument.known && /^[A-Z]{3,6}(?![A-Za-z])/.test(name)) heads.add(name[0].toLowerCase());
    }
    headsCache.set(instrument, [...heads]);
  }
  return headsCache.get(instrument);
}

const anyHeads = new WeakMap();

export function instrumentMentions(sourceText, instruments) {
  // Heads open a word ("PHQ", "SSRS" after "C-"), never stand inside one.
  if (!anyHeads.has(instruments)) anyHeads.set(instruments, new RegExp(`(?<![A-Za-z])(?:${[...new Set(instruments.flatMap(headsOf))].map(escapeRegExp).join('|')})`, 'i'));
  if (!anyHeads.get(instruments).test(sourceText)) return [];
  const lower = sourceText.toLowerCase();
  const candidates = instruments.filter((instrument) => headsOf(instrument).some((head) => lower.includes(head)));
  if (candidates.length === 0) return [];
  const text = digitsForWords(sourceText);
  const hits = [];
  for (const instrument of candidates) {
    for (const pattern of instrument.patterns) {
      for (const match of matchesOf(pattern, text)) hits.push({ name: instrument.name, known: instrument.known, start: match.index, end: match.index + match[0].length });
    }
  }
  hits.sort((a, b) => (b.end - b.start) - (a.end - a.start));
  const found = [];
  for (const hit of hits) if (!found.some((other) => hit.start < other.end && hit.end > other.start)) found.push(hit);
  found.sort((a, b) => a.start - b.start);
  // A full name with its abbreviation in brackets ("Columbia … (C-SSRS)") is one naming.
  const namings = [];
  for (const mention of found) {
    const last = namings.at(-1);
    if (last && last.name === mention.name && /^\s*[(,]?\s*$/.test(text.slice(last.end, mention.start))) {
      last.end = mention.end;
      const close = /^\s*\)/.exec(text.slice(last.end));
      if (close) last.end += close[0].length;
    } else namings.push({ ...mention });
  }
  // Namings joined by "and", commas or slashes form a group.
  const groups = [];
  for (const mention of namings) {
    const last = groups.at(-1);
    if (last && JOINED_NAMES.test(text.slice(last.at(-1).end, mention.start))) last.push(mention);
    else groups.push([mention]);
  }
  for (const [index, group] of groups.entries()) {
    const first = group[0];
    const last = group.at(-1);
    const nextStart = index + 1 < groups.length ? groups[index + 1][0].start : text.length;
    const previousEnd = index > 0 ? groups[index - 1].at(-1).end : 0;
    const after = textAfter(text, last.end, nextStart);
    const beforeText = text.slice(Math.max(previousEnd, first.start - WINDOW), first.start);
    if (/^\W*(?:item|question)\b/i.test(after)) {
      for (const mention of group) mention.score = null;
      continue;
    }
    if (group.length === 1) {
      const prior = NUMBER_BEFORE.exec(beforeText) || SCORE_FIRST.exec(beforeText);
      const numbers = prior ? [] : candidateScores(after);
      first.score = prior ? Number(prior[1]) : numbers.length > 0 ? numbers[0].value : null;
      first.numbers = numbers.map(({ value, at }) => ({ value, start: last.end + at }));
      if (first.score === null) first.score = carriedScore(text.slice(last.end, Math.min(nextStart, last.end + CARRY)));
      continue;
    }
    // A list of as many numbers as names, after them or before them.
    const listAfter = candidateScores(after);
    const listBefore = /((?:\d+(?:\.\d+)?\s*(?:,|and|&|\/|,\s*and)?\s*)+)(?:points?\s+)?(?:on|for)\s+(?:the\s+)?$/i.exec(beforeText);
    const numbersBefore = listBefore ? [...listBefore[1].matchAll(/\d+(?:\.\d+)?/g)].map((match) => Number(match[0])) : [];
    const list = listAfter.length === group.length ? listAfter.map(({ value }) => value) : numbersBefore.length === group.length ? numbersBefore : null;
    if (list) {
      for (const [position, mention] of group.entries()) mention.score = list[position];
      continue;
    }
    // Otherwise a name with its own figure before it ("11 on the PHQ-9, and the
    // C-SSRS screen was 0 of 6") keeps it, and the figures after the group go
    // to the names left, one each.
    const own = group.map((mention, position) => NUMBER_BEFORE.exec(text.slice(position === 0 ? Math.max(previousEnd, first.start - WINDOW) : group[position - 1].end, mention.start)));
    const left = group.filter((mention, position) => own[position] === null);
    for (const [position, mention] of group.entries()) mention.score = own[position] ? Number(own[position][1]) : null;
    if (left.length > 0 && left.length < group.length && listAfter.length === left.length) {
      for (const [position, mention] of left.entries()) mention.score = listAfter[position].value;
    }
  }
  return namings;
}

// ----- Session length, billing code, diagnoses -----

const SESSION_NOUN = '(?:session|group|visit|appointment|evaluation|assessment|consultation|meeting|encounter|intake|contact|call|psychotherapy|therapy|counsell?ing|follow[-\\s]?up|f\\/u|check[-\\s]?in|telehealth|sitting|intervention)';
// Words that make a length another activity's: "a 10-minute breathing
// exercise during the session", "a 5-minute mindfulness session each evening".
const ACTIVITY = /(?<![\w-])(?:during|in|within|of|at|before|after|into|exercises?|practices?|activit(?:y|ies)|breaks?|tasks?|scripts?|recordings?|meditations?|mindfulness|breathing|relaxation|grounding|audio|walk(?:s|ed|ing)?|drives?|homework|yoga|journaling|visuali[sz]ation|body scan|imagery|video clip|worry time|scheduled worry)(?![\w-])/i;
// A length done as a practice ("practiced a 10-minute check-in", "10-min
// check-in rehearsed") is the exercise's, even where its noun may name a session.
const PRACTISED_WORD = '(?:practi[cs](?:ed|ing|es?)|rehears(?:ed|ing)|role[-\\s]?play(?:ed|ing)?|modell?(?:ed|ing)|demonstrat(?:ed|ing)|assigned)';
const PRACTISED_BEFORE = new RegExp(`\\b${PRACTISED_WORD}\\s+(?:(?:a|an|the|their|his|her|one|another|brief|short|daily)\\s+)*$`, 'i');
const PRACTISED_AFTER = new RegExp(`^\\s*(?:(?:was|were|being)\\s+)?${PRACTISED_WORD}\\b`, 'i');
// A length per day or night is a habit's, not a session's: "sleep of about
// five hours a night", "walks 30 minutes daily".
const PER_DAY = /^\s*(?:a|an|per|each|every|most|at)\s+(?:night|day|evening|morning|week|time)s?\b|^\s*(?:nightly|daily|weekly|a\s+go)\b/i;
const ABOUT = '(?:(?:approximately|about|around|roughly|nearly|a total of|an estimated|~)\\s*)?';
const UNIT = '(?:minutes?|mins?\\.?|(?<hours>hours?|hrs?\\.?))';
const DURATION_PATTERNS = [
  // "a 50-minute individual psychotherapy session", "a 90-minute initial diagnostic evaluation",
  // "the 60-minute week seven meeting"
  new RegExp(`(?<![\\d.])(?<n>\\d{1,3}(?:\\.\\d)?)[-\\s]?${UNIT}(?<between>(?:[-\\s]+(?:(?!\\d)[\\w'/&-]+|(?<=\\b(?:week|wk|session|module|day)\\s+)\\d{1,2})){0,4}?)[-\\s]+${SESSION_NOUN}s?\\b`, 'gi'),
  // "the session lasted 45 minutes", "Total face-to-face time was 75 minutes", "Duration: 50 min"
  new RegExp(`\\b(?:session|visit|appointment|evaluation|meeting|encounter|contact|call|(?:face[-\\s]to[-\\s]face|total|session|psychotherapy|therapy|service|contact) time|duration|length)\\b(?<between>[^.;]{0,40}?)(?:\\b(?:lasted|ran|was|were|is|totall?ed|of|spanned|took)\\b|:|=)\\s*${ABOUT}(?<n>\\d{1,3}(?:\\.\\d)?)\\s*${UNIT}(?![\\w-])`, 'gi'),
  // "met with the clinician via video for 50 minutes"
  // "stayed for the full two hours": the whole of something already named, the session.
  new RegExp(`\\b(?:stayed|remained|present|participated|engaged)\\b(?<between>[^.;]{0,20}?)\\bfor\\s+the\\s+(?:full|entire|whole)\\s+(?<n>\\d{1,3}(?:\\.\\d)?)\\s*${UNIT}(?![\\w-])`, 'gi'),
  new RegExp(`\\b(?:met|meet|seen|saw|conducted|held|provided|spent|engaged|participated|attended|completed|was in session|were in session)\\b(?<between>[^.;]{0,50}?)\\bfor\\s+${ABOUT}(?<n>\\d{1,3}(?:\\.\\d)?)\\s*${UNIT}(?![\\w-])`, 'gi'),
];

// Another service's appointment: "his psychiatry appointment", "the mediation
// session", "a PCP visit".
const OTHER_APPOINTMENT = /\b(?:psychiatry|psychiatric|psychiatrist's|prescriber(?:'s)?|PCP|primary care|doctor's|medical|court|mediation|probation|dental|dentist)\s+(?:session|visit|appointment|appt|meeting|evaluation|intake|hearing|check)s?\b/i;
// A day before this one: a length on it is another appointment's.
const EARLIER_DAY = /\b(?:yesterday|last (?:night|weekend)|earlier (?:this|that) (?:week|day))\b/i;
// A psychotherapy billing code beside a length makes it the session's: "45 min, 90837".
const SESSION_LINE = /\b(?:session|sess|group|grp|attendees|attended|participants|present|visit|appointment|telehealth|platform|phone|telephone|call|video|in[-\s]person|school[-\s]based|office|conjoint|today|intake|seen|face[-\s]to[-\s]face|(?:total|contact|service) time|90[78]\d\d)\b/i;
// A list item may run on after a spaced dash ("- 45 min individual - Appearance: ...");
// "today" after a length counts only where the length opens the fragment
// ("- 30 min today", "Forty-five minutes today."), not after a label ("Sleep: 6 hrs today").
const BARE_DURATION = new RegExp(`(?:(?<alone>^[\\s*•·–-]*)|[,;:(]\\s*|\\b(?:today|today's session|session|visit|call|length|duration|time)\\s+)${ABOUT}(?<n>\\d{1,3}(?:\\.\\d)?)\\s*${UNIT}(?=(?:\\s+(?:extended|total|session|visit|(?<kind>individual|in[-\\s]person|face[-\\s]to[-\\s]face|telehealth|video|phone)|(?<today>today)))?\\s*(?:[.,;()/]|\\s[-–]\\s|$))`, 'gi');
// A length standing alone as a list item or a fragment ("- 50 minutes",
// "About 45 min."): in a note, only the session's own length is written so.
const LENGTH_ALONE = new RegExp(`^[\\s*•·–-]*${ABOUT}\\d{1,3}\\s*${UNIT}\\s*\\.?\\s*$`, 'i');

// The session lengths a sentence states, in minutes: a length found by its
// unit and its context, this session's and not another activity's, an earlier
// or a planned one, or someone else's appointment. Numbers in words count.
// Lengths in hours written as words, each replaced by its figure padded to the
// same length so places stay: "an hour", "a one-hour session", "hour-long",
// "half an hour", "an hour and a half", "one and a half hours", "two and a half hours".
const HOUR_WORDS = [
  [/\b(?:an?|one)\s+hour\s+and\s+a\s+half\b|\b(?:one|1)\s+and\s+a\s+half\s+hours?\b|\b(?:an?|one)[-\s]and[-\s]a[-\s]half[-\s]hours?\b/gi, '90 minutes'],
  [/\bhalf\s+an\s+hour\b|\b(?:a\s+)?half[-\s]hour\b/gi, '30 minutes'],
  [/\b(?:an?|one)[-\s]+hours?\b|(?<![\w-])hour[-\s]long\b/gi, '1 hour'],
];

function hoursInWords(text) {
  if (!/hour/i.test(text)) return text;
  let out = text;
  out = out.replace(/\b(\d)[-\s]+and[-\s]+a[-\s]+half[-\s]+hours?\b/gi, (found, whole) => {
    const figure = `${Number(whole) * 60 + 30} minutes`;
    return found.length >= figure.length ? ' '.repeat(found.length - figure.length) + figure : found;
  });
  for (const [pattern, figure] of HOUR_WORDS) {
    out = out.replace(pattern, (found) => (found.length >= figure.length ? ' '.repeat(found.length - figure.length) + figure : found));
  }
  return out;
}

export function statedDurations(sourceText) {
  const minutes = [];
  if (!/min|hour|hr/i.test(sourceText)) return minutes;
  const text = hoursInWords(digitsForWords(sourceText));
  const clauses = clausesOf(text);
  for (const pattern of DURATION_PATTERNS) {
    for (const match of matchesOf(pattern, text)) {
      if (ACTIVITY.test(match.groups.between || '') || PER_DAY.test(text.slice(match.index + match[0].length))) continue;
      if (PRACTISED_BEFORE.test(text.slice(Math.max(0, match.index - 40), match.index)) || PRACTISED_AFTER.test(text.slice(match.index + match[0].length, match.index + match[0].length + 40))) continue;
      // The context is read from the figure, so that a time or another
      // person between the noun and the length counts ("prescriber visit last
      // month lasted 15 minutes").
      const at = match.index + match[0].lastIndexOf(match.groups.n);
      const clause = clauseAt(clauses, match.index);
      const from = Math.max(0, match.index - clause.start);
      const end = Math.min(clause.text.length, from + match[0].length);
      if (!isCurrent(clause.text, from, end) || !isCurrent(clause.text, Math.max(from, at - clause.start), end)
        || OTHER_APPOINTMENT.test(clause.text.slice(Math.max(0, from - 40), end)) || EARLIER_DAY.test(clause.text.slice(0, end))) continue;
      const value = Number(match.groups.n) * (match.groups.hours ? 60 : 1);
      if (Number.isInteger(value)) minutes.push(value);
    }
  }
  // A bare length in a line about the session: "Phone session (telephone), 30 min.",
  // "17 y/o, school-based, 30 min.", "Today's session 60 min."
  // A fragment opening with a length and the kind of session ("- 45 min
  // individual") names the session by itself.
  const sessionLine = SESSION_LINE.test(text) || LENGTH_ALONE.test(text);
  if (sessionLine || /^[\s*•·–-]*\d/.test(text)) {
    for (const match of matchesOf(BARE_DURATION, text)) {
      if (match.groups.today && match.groups.alone === undefined) continue;
      if (!sessionLine && (match.groups.alone === undefined || !match.groups.kind)) continue;
      const chunk = text.slice(0, match.index).split(/[,;(]/).at(-1);
      if (ACTIVITY.test(chunk) || PER_DAY.test(text.slice(match.index + match[0].length))) continue;
      const clause = clauseAt(clauses, match.index);
      const from = Math.max(0, match.index - clause.start);
      if (!isCurrent(clause.text, from, Math.min(clause.text.length, from + match[0].length))
        || OTHER_APPOINTMENT.test(clause.text.slice(0, from)) || EARLIER_DAY.test(clause.text.slice(0, from))) continue;
      const value = Number(match.groups.n) * (match.groups.hours ? 60 : 1);
      if (Number.isInteger(value)) minutes.push(value);
    }
  }
  return [...new Set(minutes)];
}

// A session length typed in the form, in minutes: "50", "55 min", "1 hour",
// "fifty"; null for anything else ("45-50", "about an hour").
export function minutesOfText(duration) {
  const typed = digitsForWords(String(duration ?? '')).trim();
  // A length with its unit may go on to say what it held: "60 min with interpreter".
  const match = /^(?:(?:approximately|approx\.?|about|around|roughly|~|ca\.?)\s*)?(\d{1,3}(?:\.\d+)?)\s*(?:(minutes?|mins?\.?|m)|(hours?|hrs?\.?|h))?(?:(?<=[a-z.])\s+(?:with|incl\w*|including|face[-\s]to[-\s]face|total|in person|by (?:video|phone))\b[^\d]*)?$/i.exec(typed);
  if (!match) return null;
  const value = Number(match[1]) * (match[3] ? 60 : 1);
  return Number.isInteger(value) ? value : null;
}

// Billing codes: five digits after "CPT" or "billing code", or a bare number
// among the psychiatric codes 90785–90899 that is not a postal code after a
// state's abbreviation. A code may end a sentence ("billed as 90837.").
export function statedCptCodes(text) {
  const codes = [];
  if (!/\d{5}/.test(text)) return codes;
  // "CPT 90837", "billing code: 90834", "bill 96158", "billed as 90791".
  for (const match of text.matchAll(/\b(?:CPT|billing)(?:\s+code)?\s*(?:[:#]|code|of|was|is)?\s*\+?(\d{5})\b/gi)) codes.push(match[1]);
  for (const match of text.matchAll(/\bbill(?:ed)?(?:\s+(?:as|under))?\s+\+?(9\d{4})\b/gi)) codes.push(match[1]);
  for (const match of text.matchAll(/(?<![A-Z]{2},?\s{0,2})(?<![\d.])\b(9\d{4})\b(?!\d|\.\d)/g)) {
    const value = Number(match[1]);
    if (value >= 90785 && value <= 90899) codes.push(match[1]);
  }
  return [...new Set(codes)];
}

const ICD_CODE = /(?<![A-Za-z0-9.])[A-TV-Z]\d[0-9A-Z]\.[0-9A-Z]{1,4}(?![A-Za-z0-9])/g;
const LEADING_CODE = /^\s*([A-TV-Z]\d[0-9A-Z](?:\.?[0-9A-Z]{1,4})?)\b[\s:–—-]*/;

// One diagnosis entry of the record split into its code and its name:
// "F41.1 Generalized anxiety disorder" → { code: 'F41.1', name: 'Generalized anxiety disorder' }.
export function diagnosisParts(entry) {
  const text = String(entry ?? '').trim();
  const match = LEADING_CODE.exec(text);
  return match ? { code: match[1], name: text.slice(match[0].length).trim() } : { code: '', name: text };
}

// Patterns for a diagnosis name as it could be copied: the whole name, and its
// head before the first comma or parenthesis when that is at least two words
// ("Major depressive disorder" from "Major depressive disorder, single
// episode, mild") or an abbreviation of three or more capitals ("ADHD").
const diagnosisPatternCache = new Map();

function diagnosisNamePatterns(name) {
  if (!diagnosisPatternCache.has(name)) {
    if (diagnosisPatternCache.size > 200) diagnosisPatternCache.clear();
    diagnosisPatternCache.set(name, makeDiagnosisNamePatterns(name));
  }
  return diagnosisPatternCache.get(name);
}

// The names one diagnosis goes by in the two classifications and in
// clinical shorthand: a record that holds one of them is named by any other
// ("Pathological gambling" by "gambling disorder", "Trichotillomania" by
// "hair-pulling disorder", a major depressive episode after a birth by
// "postpartum depression"). Capitals in a pattern's own case are abbreviations.
// Where an abbreviation ends as a diagnosis: not the head of a measure's
// name ("GAD-7", "BDD-YBOCS"), not a model taught or a service ("the OCD
// cycle", "the PTSD clinic").
const ABBREVIATION_END = '(?![A-Za-z]|[-‐‑]?[A-Z0-9]|\\s+(?:cycle|model|loop|workbook|handout|program|programme|clinic|team|track|service|specialist|foundation)\\b)';
const DIAGNOSIS_FAMILIES = [
  [/obsessive[-\s]?compulsive\s+disorder/i, /mixed obsessional thoughts and acts/i, /obsessional thoughts/i, new RegExp(`(?<![A-Za-z])OCD${ABBREVIATION_END}`)],
  [/pathological gambling/i, /gambling disorder/i, /compulsive gambling/i],
  [/trichotillomania/i, /hair[-\s]?pulling disorder/i],
  [/alcohol (?:abuse|dependence|use disorder)/i],
  [/cannabis (?:abuse|dependence|use disorder)/i],
  [/major depressive disorder/i, /major depression/i, /(?:post[-\s]?partum|perinatal|peri[-\s]?partum|post[-\s]?natal) depression/i, new RegExp(`(?<![A-Za-z])MDD${ABBREVIATION_END}`)],
  [/(?:primary|chronic) insomnia/i, /insomnia disorder/i],
  [/dysthymi(?:a|c disorder)/i, /persistent depressive disorder/i],
  [/post[-\s]?traumatic stress disorder/i, new RegExp(`(?<![A-Za-z])PTSD${ABBREVIATION_END}`)],
  [/attention[-\s]?deficit(?:[-\s/]+hyperactivity)? disorder/i, new RegExp(`(?<![A-Za-z])ADHD${ABBREVIATION_END}`)],
  [/borderline personality disorder/i, /emotionally unstable personality disorder/i, new RegExp(`(?<![A-Za-z])BPD${ABBREVIATION_END}`)],
  [/generali[sz]ed anxiety disorder/i, new RegExp(`(?<![A-Za-z])GAD${ABBREVIATION_END}`)],
  [/gender dysphoria/i, /gender identity disorder/i],
  [/somatic symptom disorder/i, /somati[sz]ation disorder/i],
  [/intermittent explosive disorder/i],
  [/hoarding disorder/i],
];
// One-word names that are also the words for a symptom: writing "insomnia"
// or "anxiety" describes, it does not label.
const SYMPTOM_WORDS = /^(?:insomnia|anxiety|depression|grief|bereavement|stress|worry|panic|anger|pain|fatigue)$/i;
// A one-word name that is the name of a disorder ("Trichotillomania",
// "Dysthymia", "Agoraphobia"), not of a circumstance ("Unemployment").
const DISORDER_WORD = /^[A-Za-z]+(?:mania|phobia|phrenia|thymia|rexia|limia|ism|resis)$/i;
// Joining words left out of an abbreviation's letters.
const NOT_INITIALLED = new Set(['of', 'and', 'with', 'without', 'in', 'the', 'to', 'due', 'or', 'for']);

function makeDiagnosisNamePatterns(name) {
  // The whole name, its head before a comma or bracket, and before a
  // qualifier ("Adjustment disorder" of "Adjustment disorder with anxiety",
  // "Gender dysphoria" of "Gender dysphoria in adolescents and adults").
  const heads = [name, name.split(/[,(]/)[0].trim(), name.split(/[,(]|\s(?:with|without|in|due to|w\/)\s/i)[0].trim()];
  const exact = [];
  const related = [];
  for (const head of new Set(heads)) {
    const words = head.split(/\s+/).filter(Boolean);
    const acronym = /^[A-Z]{3,}$/.test(head);
    if (words.length < 2 && !acronym && !(words.length === 1 && DISORDER_WORD.test(head) && !SYMPTOM_WORDS.test(head))) continue;
    const body = head.split(/[-\s]+/).map(escapeRegExp).join('[-\\s]?');
    exact.push(new RegExp(`(?<![A-Za-z])${body}(?![A-Za-z])`, acronym ? 'g' : 'gi'));
    // Its abbreviation, in capitals, where the name has three words or more
    // to give it ("MDD", "PTSD"), never a measure's name ("GAD-7").
    const initials = head.split(/[-\s/]+/).filter((word) => word !== '' && !NOT_INITIALLED.has(word.toLowerCase())).map((word) => word[0].toUpperCase()).join('');
    if (!acronym && words.length >= 2 && initials.length >= 3 && /^[A-Z]+$/.test(initials)) {
      related.push(new RegExp(`(?<![A-Za-z])${initials}${ABBREVIATION_END}`, 'g'));
    }
  }
  for (const family of DIAGNOSIS_FAMILIES) {
    if (family.some((member) => member.test(name))) {
      for (const member of family) related.push(new RegExp(member.source, `${member.flags}g`));
    }
  }
  // One case-blind test that any of the other names would pass, so that a
  // sentence without any skips them one by one.
  return { exact, related, quick: related.length > 0 ? anyOf(related) : /$^/ };
}

// The diagnosis codes and the record's diagnosis names a sentence writes out:
// { codes: [text], names: [name as in the record] }.
const entryParts = new Map();
function partsOfEntry(entry) {
  if (!entryParts.has(entry)) {
    if (entryParts.size > 200) entryParts.clear();
    entryParts.set(entry, diagnosisParts(entry));
  }
  return entryParts.get(entry);
}

const ITEM_COUNT_TITLE = /(?:\b[A-Z][\w'-]*\s+){1,5}\d{1,2}[-‐‑\s]?items?\b/g;

function saidOfOther(text, start, end) {
  const clause = clauseAt(clausesOf(text), start);
  return contextOf(clause.text, start - clause.start, end - clause.start).other;
}

export function copiedDiagnoses(sourceText, diagnosisEntries) {
  // A diagnosis inside a measure's title ("Panic Disorder Severity Scale") is no copy of it.
  let text = sourceText;
  for (const { start, end } of measureTitles(sourceText)) text = text.slice(0, start) + ' '.repeat(end - start) + text.slice(end);
  // Nor is one whose name goes on with its count of items ("Generalized
  // Anxiety Disorder 7-item").
  if (/\d[-‐‑\s]?items?\b/i.test(text)) text = text.replace(ITEM_COUNT_TITLE, (title) => ' '.repeat(title.length));
  const codes = new Set(matchesOf(ICD_CODE, text).map((match) => match[0]));
  const names = [];
  for (const entry of diagnosisEntries) {
    const { code, name } = partsOfEntry(entry);
    if (code !== '' && text.includes(code) && new RegExp(`(?<![A-Za-z0-9.])${escapeRegExp(code)}(?![A-Za-z0-9])`).test(text)) codes.add(code);
    if (name === '') continue;
    const { exact, related, quick } = diagnosisNamePatterns(name);
    // An abbreviation or another name of it said of someone else ("her
    // sister also has OCD") is that person's condition.
    if (exact.some((pattern) => text.search(pattern) >= 0)
      || (quick.test(text) && related.some((pattern) => matchesOf(pattern, text).some((match) => !saidOfOther(text, match.index, match.index + match[0].length))))) names.push(name);
  }
  return { codes: [...codes], names: [...new Set(names)] };
}

// ----- Denials and affirmations of risk -----

export const RISK_KINDS = {
  si: 'suicidal ideation',
  hi: 'homicidal ideation',
  nssi: 'non-suicidal self-injury',
  violence: 'violence or aggression',
};

const SELF = '(?:him|her|them|my|your|one|our)sel(?:f|ves)';
// People an act or a wish of harm may be aimed at.
const PEOPLE = '(?:partner|client|wife|husband|spouse|boyfriend|girlfriend|fianc[eé]e?|child|children|kids?|son|daughter|stepson|stepdaughter|baby|infant|newborn|toddler|mother|mom|father|dad|brother|sister|sibling|cousin|roommate|coworker|co-worker|colleague|friend|classmate|peer|stranger|neighbou?r|teacher|parent|driver|man|woman|guy|person|customer|manager|boss|supervisor|officer|staff|nurse|student|landlord|ex)';
// A person as the object of harm: a pronoun, or a noun with its determiner;
// never someone's feelings or chances ("hurt her feelings").
const TARGET = `(?:him|her|them|someone|somebody|anyone|anybody|others|another person|(?:(?:his|her|their|my|the|that|this|a|an)\\s+)?(?:(?:other|older|younger|new|former|ex-?|own)\\s+)?${PEOPLE}s?)\\b(?!\\s+(?:feelings|chances|career|reputation|pride|up\\b))`;
const HARM_VERB = '(?:hurt|harm|kill|hit|punch|beat\\s+up|beat|stab|shoot|strangle|choke|attack|shake|smother|suffocate|drown)';
// Quick test for the harm verbs above.
const HARM_QUICK = /hurt|harm|kill|hit|punch|beat|stab|shoot|strangl|chok|attack|shak|smother|suffocat|drown/i;
// A harm verb beside the lead word of a pattern: both must be there.
const harmWith = (lead) => ({ test: (text) => lead.test(text) && HARM_QUICK.test(text) });
const HARM_GERUND = '(?:hurting|harming|killing|hitting|punching|beating(?:\\s+up)?|stabbing|shooting|strangling|choking|attacking|shaking|smothering|suffocating|drowning)';
// The words for each kind of risk. Abbreviations are matched in capitals only,
// and not as the head of a longer one ("SI-R", an inventory's initials);
// "suicidal" inside "non-suicidal" is self-injury, not suicidal ideation.
const RISK_TERMS = [
  { kind: 'nssi', pattern: /\bNSSI\b(?![-‐‑][A-Z0-9])/g, quick: /NSSI/ },
  { kind: 'nssi', pattern: /\bnon[-\s]?suicidal\s+self[-\s]?(?:injur(?:y|ies|ious(?:\s+behaviou?rs?)?)|harm(?:ing)?)\b/gi, quick: /suicid/i },
  { kind: 'nssi', pattern: /\bself[-\s]?(?:harm(?:ing|ful|ed|s)?|injur(?:y|ies|ed|ing|ious(?:\s+behaviou?rs?)?)|mutilation|hitting|biting|punching|burning)(?:\s+(?:behaviou?rs?|thoughts|urges|ideation))?\b/gi, quick: /self/i },
  // Harm done to oneself in everyday words: "has never hurt herself", "hit
  // himself when angry", "banged her head on the wall", "head-banging",
  // "scratches her arms until they bleed", "picks skin until it bleeds".
  // Killing oneself is suicidal and read below; a fall or a game is an accident.
  { kind: 'nssi', pattern: new RegExp(`\\b(?:hurt(?:s|ing)?|harm(?:s|ed|ing)?|injur(?:e|es|ed|ing)|hit(?:s|ting)?|punch(?:es|ed|ing)?|bit(?:es|ing|e)?|slap(?:s|ped|ping)?|burn(?:s|ed|t)?|scratch(?:es|ed)?|cuts?)\\s+${SELF}\\b(?!\\s+(?:playing|while|during|falling|at\\s+(?:work|the\\s+gym|football|practice)|in\\s+(?:a|the)\\s+(?:fall|accident|game|match)|on\\s+(?:the|a)\\s+(?:stairs|ice|trampoline|bike)|by\\s+accident|accidentally))`, 'gi'), quick: /sel(?:f|ves)/i },
  { kind: 'nssi', pattern: /\bhead[-\s]?bang(?:ing|s)?\b|\b(?:bang|bangs|banged|banging|hit|hits|hitting|slam|slams|slammed|slamming|knock|knocks|knocked|knocking)\s+(?:his|her|their|my)\s+head\s+(?:on|against|into)\b/gi, quick: /head/i },
  { kind: 'nssi', pattern: /\b(?:scratch|pick|bit|bite|biting|rub|claw|gouge)\w*\s+(?:at\s+)?(?:[\w'’]+\s+){0,3}?(?:until|till|to the point of)\s+(?:(?:it|they|she|he|the skin)\s+)?(?:bleeds?|bled|bleeding|drawing blood|draws? blood|drew blood)\b/gi, quick: /blood|bleed|bled/i },
  // An act of cutting done again or in spite of a skill: "cut anyway", "cut again last night".
  { kind: 'nssi', pattern: /\bcut\s+(?:anyway|anyhow|regardless|again)\b/gi, quick: /cut/i },
  { kind: 'nssi', pattern: new RegExp(`\\b(?:thoughts|urges)\\s+(?:of|to)\\s+(?:harming|hurting|harm|hurt|cutting|cut|injuring|injure)\\s+(?:${SELF}|self)\\b`, 'gi'), quick: /thoughts|urges/i },
  // "thoughts of harming self or others": the others are the homicidal part.
  { kind: 'hi', pattern: /(?<=\b(?:harm(?:ing)?|hurt(?:ing)?|injur(?:e|ing))\s+(?:self|(?:him|her|them|my|one)sel(?:f|ves))\s+(?:or|and|\/)\s+)others\b/gi, quick: /others/i },
  { kind: 'nssi', pattern: /\b(?:self[-\s]?)?(?:cutting|burning|scratching)(?:\s+(?:him|her|them)sel(?:f|ves))?\b(?!\s+(?:back|down|out|off|up|ties|corners|class(?:es)?|school|work|hours|costs|the|of|in|through|into|a|an|his|her|their|my|food|sugar|carbs|calories|alcohol|drinking|caffeine|edge|boards?|wood|paper|hair|grass|sensation|pain|question)\b)/gi, quick: /cutting|burning|scratching/i },
  // Urges or acts of cutting without "self", and cutting a part of the body:
  // "urges to cut this week", "cutting his forearm".
  { kind: 'nssi', pattern: /\b(?:urges?|thoughts?|impulses?)\s+(?:to|of|about)\s+(?:cut(?:ting)?|burn(?:ing)?|scratch(?:ing)?|self[-\s]?harm(?:ing)?)\b/gi, quick: /urge|thought|impulse/i },
  { kind: 'nssi', pattern: /\b(?:cut|cuts|cutting|burn(?:s|ed|t|ing)|scratch(?:es|ed|ing)|carv(?:es|ed|ing))\s+(?:(?:to|on)\s+(?:the\s+)?)?(?:(?:his|her|their|my)\s+)?(?:(?:left|right|L|R|lt|rt|upper|inner|lower)\.?\s+)?(?:fore)?(?:arms?|wrists?|thighs?|legs?|skin|stomach|hips?|ankles?)\b/gi, quick: /cut|burn|scratch|carv/i },
  // "SH" for self-harm, only where it stands in a run with SI or HI
  // ("Denies SI/HI/SH", "si, hi, sh neg"): alone it may stand for anything.
  { kind: 'nssi', pattern: /(?<=\b(?:SI|HI|si|hi)\s*(?:[/,&]|and|or)\s*(?:(?:SI|HI|si|hi)\s*(?:[/,&]|and|or)\s*)?)(?:SH|sh)\b/g, quick: /\b(?:SH|sh)\b/ },
  // Shorthand in lower case, straight after a denial: "denies si.", "neg si/hi".
  ...[['si', 'si'], ['hi', 'hi'], ['nssi', 'nssi']].map(([kind, name]) => ({
    kind,
    pattern: new RegExp(`(?<=\\b(?:den(?:y|ies|ied|ying)|no|neg(?:ative)?(?:\\s+for)?)\\s+(?:(?:current|active|passive|any)\\s+)?(?:(?:si|hi|nssi)\\s*(?:[/,&]|and|or)\\s*)*)${name}\\b`, 'g'),
    quick: new RegExp(`\\b${name}\\b`),
  })),
  // Violence toward others: named, or an act against a person ("pushed her
  // once", "punched his brother"), never a goal reached ("hit her goal").
  // Objects thrown or struck in anger: "threw a plate", "punched a wall",
  // "smashed his phone"; never something thrown away or a party thrown.
  { kind: 'violence', pattern: /\b(?:threw|throws|throwing|hurled|smashed|smashing)\s+(?:a|an|the|his|her|their|my)\s+(?:plates?|dish(?:es)?|glass(?:es)?|cups?|mugs?|phone|remote|chairs?|bottles?|vase|laptop|controller)\b(?!\s+(?:away|out|in the (?:bin|trash)))|\b(?:punched|punching|kicked|kicking|hit|hitting)\s+(?:a|the)\s+(?:wall|door)\b|\broad rage\b/gi, quick: /threw|throw|hurl|smash|punch|kick|hit|road rage/i },
  { kind: 'violence', pattern: /\b(?:physical(?:ly)?\s+(?:aggression|aggressive|violence|violent|altercations?|fights?)|(?:domestic|intimate partner|partner)\s+violence|violence|aggression|(?:violent|aggressive)(?:\s*(?:or|and|\/)\s*(?:violent|aggressive))?\s+(?:behaviou?rs?|acts?|outbursts?)|IPV|(?:got|gets|getting|get)\s+into\s+(?:a|any|an)?\s*(?:physical\s+)?(?:fights?|altercations?|scuffles?|brawls?)|fist[-\s]?fights?|brawls?|scuffles?)\b/gi, quick: /physical|violen|aggress|IPV|fight|brawl|scuffle/i },
  { kind: 'violence', pattern: new RegExp(`\\b(?:pushed|shoved|shoving|hit|punched|punching|slapped|slapping|kicked|kicking|choked|choking|strangled|strangling|grabbed|shook|bit|attacked|assaulted|threw\\s+(?:a|an|the|his|her|their)\\s+[\\w-]+\\s+at)\\s+(?:(?:his|her|their|my|a|the|that|this|an)\\s+(?:(?:other|older|younger|new|former|ex-?|own)\\s+)?(?:${PEOPLE})|him|her|them|me|someone|somebody|anyone|anybody|(?:the\\s+)?client|another\\s+(?:person|student|patient|driver)|[A-Z]\\.(?:[A-Z]\\.)?(?=\\s|$)|[A-Z](?=\\s+(?:in|on|at|during|last|once|twice|again|and|after|when|while|,|\\.)))(?:\\b|(?<=\\.))(?!\\s+(?:goal|goals|own|limit|limits|head|stride|target|mark|peak|bottom|wall|breaking|up)\\b)`, 'gi'), quick: /push|shov|hit|punch|slap|kick|chok|strangl|grab|shook|bit|attack|assault|threw/i },
  // Threats made to others: "made verbal threats", "threatened to hurt him".
  { kind: 'violence', pattern: /\b(?:made|makes|making|uttered|issued)\s+(?:(?:verbal|physical|violent|repeated|several|some)\s+)*threats\b|\bthreatened\s+to\s+(?:hurt|harm|hit|kill|beat|punch|stab|shoot|attack)\b|\bthreatening\s+(?:messages?|texts?|emails?|e-mails?|letters?|voicemails?|notes?|calls?|posts?|gestures?)\b/gi, quick: /threat/i },
  { kind: 'hi', pattern: /\bHI\b(?![-‐‑][A-Z0-9])/g, quick: /HI/ },
  { kind: 'hi', pattern: /\bhomicid(?:al|ality)(?:\s+(?:ideation|thoughts|ideas|intent|urges))?\b/gi, quick: /homicid/i },
  { kind: 'hi', pattern: /\b(?:thoughts|urges|intent|intentions)\s+(?:of|to)\s+(?:harming|hurting|killing|harm|hurt|kill)\s+(?:others|anyone|someone|another person|other people|anybody)\b/gi, quick: /thoughts|urges|intent/i },
  { kind: 'hi', pattern: /\b(?:thoughts?|fantas(?:y|ies)|images?|urges?|pictur(?:e[sd]?|ing)|imagin(?:e[sd]?|ing))\s+(?:of\s+|about\s+)?(?:punching|hitting|hurting|harming|killing|attacking|strangling|shooting|stabbing|beating(?:\s+up)?)\s+(?:him|her|them|someone|somebody|anyone|anybody|others|another person|(?:his|her|their|my|the)\s+[\w-]+|(?:partner|wife|husband|spouse|boyfriend|girlfriend|ex|coworker|co-worker|boss|neighbou?r|roommate|mother|father|brother|sister|son|daughter|child|children|kids?)\b)\b/gi, quick: /punch|hit|hurt|harm|kill|attack|strangl|shoot|stab|beat/i },
  // Harm pictured with a verb that is violent only against a person: "images
  // of throwing the neighbor down the stairs", "pictures pushing him".
  { kind: 'hi', pattern: /\b(?:thoughts?|fantas(?:y|ies)|images?|urges?|pictur(?:e[sd]?|ing)|imagin(?:e[sd]?|ing))\s+(?:of\s+|about\s+)?(?:throwing|pushing|shoving|choking|running\s+over)\s+(?:him|her|them|someone|somebody|anyone|anybody|others|another person|(?:(?:his|her|their|my|the)\s+)?(?:partner|wife|husband|spouse|boyfriend|girlfriend|ex|coworker|co-worker|boss|neighbou?r|roommate|mother|father|brother|sister|son|daughter|child|children|kids?|manager|landlord)\b)/gi, quick: /throw|push|shov|chok|running/i },
  // A wish, plan or thought of harming a person in everyday words: "wants to
  // get back at that driver and hurt him", "has thought through how he would
  // hurt him", "thinking about hurting the manager", "urges to shake the baby".
  { kind: 'hi', pattern: new RegExp(`\\b(?:wants?|wanted|wanting|plans?|planned|planning|intends?|intended|intending|means)\\s+to\\s+(?:(?:[\\w']+\\s+){1,5}?and\\s+)?${HARM_VERB}\\s+${TARGET}`, 'gi'), quick: harmWith(/want|plan|intend|mean/i) },
  { kind: 'hi', pattern: new RegExp(`\\b(?:thought|thinking|thinks|planned|planning|pictur(?:ed|ing|es)|imagin(?:ed|ing|es))\\s+(?:through\\s+|about\\s+|of\\s+)?how\\s+(?:he|she|they|I)\\s+(?:would|could|might|will|'d)\\s+${HARM_VERB}\\s+${TARGET}`, 'gi'), quick: harmWith(/\bhow\b/i) },
  { kind: 'hi', pattern: new RegExp(`\\b(?:thoughts?|thinking|thought|urges?|impulses?|wish(?:es)?|desires?|fantas(?:y|ies|i[sz]ing))\\s+(?:(?:of|about)\\s+${HARM_GERUND}|to\\s+${HARM_VERB})\\s+${TARGET}`, 'gi'), quick: harmWith(/thought|think|urge|impulse|wish|desire|fantas/i) },
  { kind: 'si', pattern: /\bSI\b(?![-‐‑][A-Z0-9])/g, quick: /SI/ },
  { kind: 'si', pattern: /(?<!non[-\s]?)\bsuicid(?:al|ality)(?:\s+(?:ideation|thoughts|ideas|urges))?\b/gi, quick: /suicid/i },
  { kind: 'si', pattern: new RegExp(`\\b(?:thoughts|urges|wish(?:es)?|desire)\\s+(?:of|to|about|for)\\s+(?:suicide|killing\\s+${SELF}|ending\\s+(?:his|her|their|my)\\s+life|dying|death|being dead|be(?:ing)? dead|not (?:being alive|waking up|wanting to live)|wanting to die|die)\\b`, 'gi'), quick: /thoughts|urges|wish|desire/i },
  // Wishes and thoughts of not being alive in other words: "wished she were
  // dead", "wishes he would not wake up", "thoughts of not being here",
  // "thinking about ending it all", "doesn't want to be alive", "wants to
  // disappear", "family would be better off without him", "death would be a relief".
  { kind: 'si', pattern: new RegExp(`(?:\\b(?<who>he|she|they|I)\\s+(?:\\w+\\s+)?wish(?:es|ed)?\\s+(?:that\\s+)?\\k<who>|(?<!\\b(?:he|she|they|I)\\s+(?:\\w+\\s+)?)\\bwish(?:es|ed|ing)?\\s+(?:that\\s+)?(?:he|she|they|I))\\s+(?:could|would|were|was|might)\\s+(?:just\\s+)?(?:(?:never|not)\\s+wake\\s+up|be\\s+dead|dead|die|disappear|not\\s+(?:be\\s+(?:here|alive|around)|exist))\\b`, 'gi'), quick: /wish/i },
  { kind: 'si', pattern: new RegExp(`\\b(?:thoughts?|thinking|thought)\\s+(?:of|about)\\s+(?:not\\s+(?:being\\s+(?:here|alive|around)|wanting\\s+to\\s+(?:be\\s+alive|live|wake\\s+up)|waking\\s+up)|ending\\s+(?:it(?:\\s+all)?|things|(?:his|her|their|my)\\s+(?:own\\s+)?life)|killing\\s+${SELF}|suicide(?!\\s+(?:prevention|risk|screen\\w*|hot\\s*line|line|awareness|rates?))|dying|disappearing\\s+for\\s+good)\\b`, 'gi'), quick: /thought|thinking/i },
  { kind: 'si', pattern: new RegExp(`\\b(?:does\\s*n[o']t|did\\s*n[o']t|do\\s*n[o']t)\\s+want\\s+to\\s+(?:be\\s+alive|live|wake\\s+up|be\\s+here\\s+any\\s*more)\\b|\\bwant(?:s|ed|ing)?\\s+to\\s+(?:disappear|not\\s+(?:exist|be\\s+alive|wake\\s+up))\\b`, 'gi'), quick: /want/i },
  { kind: 'si', pattern: new RegExp(`\\b(?:(?:his|her|their|my|the)\\s+)?(?:family|everyone|everybody|others|they|kids|children|baby|son|daughter|wife|husband|partner|parents|people|world)\\s+would\\s+be\\s+better\\s+off\\s+without\\s+(?:him|her|them|me)\\b`, 'gi'), quick: /better off/i },
  { kind: 'si', pattern: new RegExp(`\\bdeath\\s+would\\s+be\\s+(?:a\\s+)?relief\\b`, 'gi'), quick: /relief/i },
  // Passive wishes to be dead in the words clients use: "better off dead",
  // "go to sleep and not wake up", "life is not worth living", "no reason to
  // live", and thoughts or ideation called passive ("passive thoughts of 'what's
  // the point'"), "passive" left before the word so a denial of the passive
  // kind alone stays narrower.
  { kind: 'si', pattern: /\b(?:(?:would|'d)\s+be\s+)?better\s+off\s+dead\b/gi, quick: /better off/i },
  { kind: 'si', pattern: /\bhop(?:es|ed|ing)\s+(?:that\s+)?(?:he|she|they|I)\s+(?:(?:will|would)\s+(?:not|never)|won't|wouldn't)\s+wake\s+up\b|\b(?:would|'d)\s+rather\s+(?:be\s+dead|die)\b/gi, quick: /hop|rather/i },
  { kind: 'si', pattern: /\b(?:go(?:ing)?\s+to\s+sleep|fall(?:ing)?\s+asleep)\s+and\s+(?:never|not)\s+(?:wake|waking)\s+up\b/gi, quick: /wak/i },
  { kind: 'si', pattern: /\b(?:life|living)\s+(?:is|was|isn't|wasn't|is\s+not|was\s+not|not)\s+(?:not\s+)?worth\s+living\b/gi, quick: /worth/i },
  { kind: 'si', pattern: /\bno\s+reason\s+to\s+(?:live|go\s+on|keep\s+going)\b/gi, quick: /reason/i },
  { kind: 'si', pattern: /(?<=\bpassive\s+)(?:thoughts?|ideation|wish(?:es)?)\b/gi, quick: /passive/i },
  { kind: 'si', pattern: /\b(?:(?:passive\s+)?death wish(?:es)?|wish(?:es|ed|ing)? (?:to|that (?:she|he|they) could) (?:die|be dead|not wake up)|wish(?:es|ed|ing)? (?:not to|to not|never to) (?:wake up|be alive|exist|live)|wanting to die|want(?:s|ed)? to die|thoughts of death)\b/gi, quick: /death|wish|want/i },
];

// The risk words of a text, longest first where they overlap:
// [{ kind, start, end }] in text order.
// Quick tests: a text without any of these words holds no risk word.
const ANY_RISK_CAPITALS = /SI|HI|NSSI|IPV|\b(?:si|hi|nssi)\b/;
const ANY_RISK_WORD = /suicid|head|bleed|bled|blood|passive|better off|wak|worth|reason to|disappear|alive|want|relief|homicid|self|harm|hurt|kill|die|dead|death|wish|cut|burn|scratch|carv|punch|hit|attack|strang|shoot|stab|beat|injur|urge|impulse|fantas|imag|pictur|thought|violen|aggress|physical|fight|push|shov|slap|kick|chok|grab|shook|bit|assault|threw|threat|throw|rather|brawl|scuffle|shak|smother|suffocat|drown|hurl|smash|road rage/i;
const ANY_RISK_TERM = { test: (text) => ANY_RISK_CAPITALS.test(text) || ANY_RISK_WORD.test(text) };

const scanRiskTerms = scannerOf(RISK_TERMS.map(({ kind, pattern, quick }) => ({ owner: kind, pattern, quick })));

export function riskTerms(text) {
  const all = [];
  if (!ANY_RISK_TERM.test(text)) return all;
  for (const { owner, start, end } of scanRiskTerms(text)) all.push({ kind: owner, start, end });
  all.sort((a, b) => (b.end - b.start) - (a.end - a.start));
  const kept = [];
  for (const term of all) {
    if (!kept.some((other) => term.start < other.end && term.end > other.start)) kept.push(term);
  }
  return kept.sort((a, b) => a.start - b.start);
}

// The kind of risk an area of the safety assessment is about, or null.
// An area named by whom the harm would reach ("Harm to infant", "Risk to
// others") is about harming others; "Harm to self" about self-injury.
const AREA_TO_OTHERS = new RegExp(`\\b(?:harm|risk|danger|threat)\\s+to\\s+(?:others|other people|${PEOPLE}s?)\\b`, 'i');
const AREA_TO_SELF = /\b(?:harm|risk|danger)\s+to\s+self\b/i;

export function riskKindOfArea(areaName) {
  const name = String(areaName ?? '');
  const terms = riskTerms(name);
  if (terms.length > 0) return terms[0].kind;
  return AREA_TO_OTHERS.test(name) ? 'hi' : AREA_TO_SELF.test(name) ? 'nssi' : null;
}

const DENIAL_BEFORE = /\b(?:den(?:y|ies|ied|ying)|no|not|neg(?:ative|\.)? for|without|free (?:of|from)|absence of|nor|neither|(?:did|does|do) not (?:report|endorse|express|disclose|describe|acknowledge|indicate|voice|present with|have|experience)|not endorsing|never)\b/gi;
// What may stand between a denial and the risk it denies: fillers, the facets
// of the same statement, and other risk words (masked as "§"). Anything else
// ("active", "a history of", "a plan for", "but reported") breaks the link;
// "passive or active" together covers the whole kind.
const DENIAL_BRIDGE = /^(?:[\s,/&§]|\b(?:(?:passive|active)\s*(?:or|and|\/|nor)\s*(?:passive|active)|and|or|nor|any|all|current|currently|recent|recently|acute|thoughts?|of|evidence|signs?|indications?|presence|reports?|endorsement|the|ideation|intent|intentions?|plans?|means|behaviou?rs?|as well as|either|also|further|other|urges?|experiencing|having|feeling|being|is|was|were|are|reported|report|endorsed|endorse|expressed|any other|history|hx|lifetime|past|prior|ever|previous|cutting|burning|pushing|shoving|hitting|slapping|kicking|punching|grabbing|choking|threats?|throwing(?:\s+things)?|fights?|arguments?|confrontations?|altercations?|conflicts?|longer|(?:felt|feels?|thinks?|thought|believes?|believed)(?:\s+that)?(?:\s+(?:she|he|they|I))?|that\s+(?:she|he|they|I)|(?:has|have|had)(?=\s+(?:any\s+)?(?:thoughts?|urges?|wish(?:es)?|desires?|felt|ever|been)\b))\b)*$/i;
// "aggression, threats and SI denied", "aggression toward others was denied":
// other items of a list and whom the risk is toward may stand between, but no
// word of contrast or affirmation.
const DENIAL_AFTER = /^(?:\s*(?:of|about|like)?\s*["“‘][^"”’]{1,40}["”’])?(?:\s+(?:toward|towards|against)\s+(?:others|other people|anyone|people|(?:his|her|their)\s+[\w-]+))?(?:\s*(?:,|\/|&|\band\b|\bor\b)\s*(?:(?!(?:but|however|although|though|while|whereas|except|yet|endors\w*|report\w*|admit\w*|with)\b)[\w-]+\s*){1,3}?){0,4}\s*(?:[:=–—-]\s*)?(?:(?:was|were|is|are)\s+)?(?:denied|neg(?:ative)?|none|absent|not\s+(?:reported|endorsed|present|elicited|observed|indicated|evident|expressed)|(?<=[:=–—-]\s*)denies)\b/i;
// "denied SI with intent", "denied suicidal intent": a narrower denial.
const NARROWED_AFTER = /^\s+(?:with(?:\s+(?:a|any))?\s+(?:intent|plan|specific plan|means)|intent|plans?|attempts?|gestures?|behaviou?rs?|history)\b/i;
const DENIES_ALL = /\b(?:den(?:y|ies|ied|ying)|negative for|no)\s+(?:all\s+(?:areas\s+of\s+)?risk|any\s+(?:risk|safety concerns)|all\s+safety\s+concerns|(?:any\s+)?(?:current\s+)?risk\s+(?:to\s+(?:self|her|him|them)(?:self|selves)?\s+or\s+others|indicators))\b/i;
const RISK_WINDOW = 90;
const GOAL_BEFORE = /\b(?:goals?|aims?|targets?|objectives?)(?:\s+\d{1,2})?(?:\s+(?:of|is|was|remains|set))?\s*[:=–—-]?\s*(?:(?:to|toward|towards|be|being|have|having|reach|reaching|achieve|achieving|maintain|maintaining)\s+)*$|\b(?:work(?:s|ed|ing)?|progress(?:ing|ed)?)\s+(?:toward|towards)\s+$/i;
const FACET_TERM = /^(?:plans?|planned|planning|intends?|intended|intending|intent(?:ions?)?|means)\b/i;
// How far back a denial reaches: the whole life ("no history of", "never"),
// or a stretch of time ("over the past month", "since the last session").
const NOW = /\b(?:today|currently|current|now|at present|presently|this session|in session)\b/i;
// "current or past", "now or ever": the whole life, today included.
const NOW_AND_PAST = /\b(?:current|present|now|recent)\s*(?:,\s*|\s+(?:or|and|\/)\s+|\/)(?:any\s+)?(?:past|prior|previous|lifetime|historical|history|hx|ever)\b|\b(?:past|prior|previous|lifetime|history of)\s*(?:\s+(?:or|and)\s+|\/)(?:current|present|recent)\b|\b(?:ever|at any time)\b/i;
const LIFETIME = /\b(?:history|hx|lifetime|ever|never|at any time|any past|any prior|any previous)\b/i;
const PERIOD = /\b(?:(?:over|in|during|for|within) the (?:past|last|previous) (?:\w+ )?(?:days?|weeks?|months?|year)|(?:in|for|over|within) (?:the )?(?:past |last )?(?:\d+|a few|few|two|three|four|five|six|seven|eight|nine|ten|several|a couple of) (?:days?|weeks?|wks?|months?)|since (?:the )?(?:last|previous) (?:session|visit|appointment)|since (?:January|February|March|April|May|June|July|August|September|October|November|December|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sept?|Oct|Nov|Dec|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|(?:last|early|late) \w+|(?:her|his|their) (?:last|discharge|admission)\b)|(?:this|past) (?:week|month)|since (?:age|the age of|(?:she|he|they) was) \d{1,2})\b|\bx\s?\d+\s?(?:d|days?|wks?|weeks?|mos?|months?)\b/i;
// The days a stretch of time covers: "x10d", "in the past two weeks",
// "10 days ago"; null where it gives no figure.
const DAYS_PER = { d: 1, day: 1, days: 1, wk: 7, wks: 7, week: 7, weeks: 7, mo: 30, mos: 30, month: 30, months: 30 };
export function daysIn(text) {
  const match = /(?:\bx\s?|\b)(\d+)\s?(d|days?|wks?|weeks?|mos?|months?)\b/i.exec(digitsForWords(String(text ?? '')));
  return match ? Number(match[1]) * DAYS_PER[match[2].toLowerCase()] : null;
}

function maskTerms(text, terms) {
  let masked = '';
  let from = 0;
  for (const term of terms) {
    masked += text.slice(from, term.start) + '§'.repeat(term.end - term.start);
    from = term.end;
  }
  return masked + text.slice(from);
}

// The risk statements of a text: [{ kind, start, end, denied }] for every
// kind of risk it names, `denied` true where a denial word ("denied", "no",
// "negative for", "not") reaches the risk word across nothing but fillers and
// other risk words, or where the risk word is followed by "denied",
// "negative" or "not reported". Narrower denials ("denied active SI",
// "denied suicidal intent") are neither denials nor affirmations of the kind.
// The last sentence read and its statements: the checks ask for the same
// sentence's statements several times in a row. Callers never change them.
let lastRiskSentence = null;
let lastRiskStatements = null;

export function riskStatements(sentence) {
  const text = String(sentence ?? '');
  if (text === lastRiskSentence) return lastRiskStatements;
  const statements = readRiskStatements(text);
  lastRiskSentence = text;
  lastRiskStatements = statements;
  return statements;
}

function readRiskStatements(text) {
  const statements = [];
  const terms = riskTerms(text);
  if (terms.length === 0) return statements;
  const masked = maskTerms(text, terms);
  // Terms standing together ("SI, HI, or NSSI", "suicidal or homicidal
  // ideation") form one group that a single denial covers.
  const groups = [];
  for (const term of terms) {
    const last = groups.at(-1);
    if (last && /^[\s,/&]*(?:(?:and|or|nor)\s+)?$/i.test(text.slice(last.at(-1).end, term.start))) last.push(term);
    else groups.push([term]);
  }
  for (const group of groups) {
    const start = group[0].start;
    const end = group.at(-1).end;
    const after = text.slice(end, end + RISK_WINDOW);
    // "SI with intent" with no denial before it affirms the risk; after a
    // denial ("denies SI with intent") it is a narrower denial.
    const narrowing = NARROWED_AFTER.exec(after);
    const narrowed = narrowing !== null && (!/\b(?:with|intent|plans?)\b/i.test(narrowing[0])
      || /\b(?:den(?:y|ies|ied|ying)|no|not|neg(?:ative)?|without|never)\b/i.test(masked.slice(Math.max(0, start - RISK_WINDOW), start).split(/[;.]/).at(-1)));
    let denied = !narrowed && DENIAL_AFTER.test(after);
    // "has never self-harmed and denied current urges": "never" reaches over
    // the whole life whatever the rest of the sentence says of today.
    let never = false;
    let goal = false;
    if (!denied && !narrowed) {
      const before = masked.slice(Math.max(0, start - RISK_WINDOW), start);
      let last = null;
      for (const match of matchesOf(DENIAL_BEFORE, before)) {
        if (DENIAL_BRIDGE.test(before.slice(match.index + match[0].length))) { last = match; break; }
      }
      denied = last !== null;
      never = denied && /^never$/i.test(last[0]);
      // "the goal of no self-harm", "Goal: no NSSI": what is aimed at, not
      // what happened; neither a denial nor an affirmation.
      if (denied && GOAL_BEFORE.test(before.slice(0, last.index))) {
        denied = false;
        goal = true;
      }
    }
    // "denied any intent or plan to harm him": a risk read from a facet's own
    // words is denied only as that facet; the thoughts may still be there.
    const facetOnly = denied && group.every((term) => FACET_TERM.test(text.slice(term.start, term.end)));
    if (facetOnly) denied = false;
    const narrowedBefore = !denied && /\b(?:active|passive|a history of|history of|past|prior)\s*$/i.test(masked.slice(Math.max(0, start - 20), start))
      && /\b(?:den(?:y|ies|ied|ying)|no|without|negative for)\b/i.test(masked.slice(Math.max(0, start - RISK_WINDOW), start).split(/;|\b(?:but|although|though|however|whereas|yet)\b/).at(-1));
    const scopeText = `${masked.slice(Math.max(0, start - RISK_WINDOW), start).split(/;|\bbut\b|\bwhereas\b/).at(-1)} ${text.slice(end, end + 50).split(/[;.]|\bbut\b/)[0]}`;
    // A denial with no word of time at all ("Denies SI") is read as of today
    // but also speaks over the days just past: `undated` marks it.
    const undated = denied && !never && !NOW_AND_PAST.test(scopeText) && !NOW.test(scopeText) && !LIFETIME.test(scopeText) && !PERIOD.test(scopeText);
    const scope = !denied ? null : never || NOW_AND_PAST.test(scopeText) ? 'lifetime' : NOW.test(scopeText) ? 'current' : LIFETIME.test(scopeText) ? 'lifetime' : PERIOD.test(scopeText) ? 'period' : 'current';
    for (const term of group) {
      statements.push({ kind: term.kind, start: term.start, end: term.end, denied, narrowed: narrowed || narrowedBefore || facetOnly || goal, scope, undated, days: scope === 'period' ? daysIn(scopeText) : null });
    }
  }
  return statements;
}

// The kinds of risk a sentence denies, as a Set of 'si' | 'hi' | 'nssi'.
export function deniedRisks(sentence) {
  const text = String(sentence ?? '');
  const denied = new Set();
  // "Denies all risk" is read as the stock three; violence is checked where named.
  if (DENIES_ALL.test(text)) for (const kind of ['si', 'hi', 'nssi']) denied.add(kind);
  for (const statement of riskStatements(text)) if (statement.denied) denied.add(statement.kind);
  return denied;
}

// Denials of drinking and of drug use, and of firearms: "denies alcohol or
// drug use", "Denies ETOH/drug use", "ETOH/drugs: denied", "has not been
// drinking or using", "denies misusing pain meds", "Parents deny firearms in
// the home". [{ kind: 'alcohol' | 'drugs' | 'firearms', start, end }].
const ALCOHOL_WORD = '(?:alcohol|ETOH|EtOH|etoh|drinking|drinks?|beer|wine|liquor)';
const DRUG_WORD = '(?:drugs?|drug\\s+use|substances?|substance\\s+use|cannabis|marijuana|weed|THC|opioids?|cocaine|stimulants|pain\\s*(?:meds|medications?|pills)|using)';
const SUBSTANCE_WORD = `(?:${ALCOHOL_WORD}|${DRUG_WORD})`;
const SUBSTANCE_DENIAL = new RegExp(`\\b(?:den(?:y|ies|ied|ying)|negative for|(?:has|have|had)\\s+not\\s+been|not\\s+been|no)\\s+(?:(?:(?:suicidal|homicidal)\\s+ideation|SI|HI|NSSI|self[-\\s]harm)\\s*(?:,\\s*|\\s(?:and|or)\\s+)+)?(?:(?:any|current|recent|ongoing|using|use\\s+of|misus(?:e|ing)(?:\\s+of)?|abus(?:e|ing)(?:\\s+of)?|other|illicit|recreational|street|her|his|their)\\s+)*${SUBSTANCE_WORD}(?:\\s*(?:\\/|,|or|and|nor|&)\\s*(?:(?:any|other|illicit|recreational)\\s+)*${SUBSTANCE_WORD})*\\b(?:\\s+(?:use|misuse|abuse))?|\\b${SUBSTANCE_WORD}(?:\\s*(?:\\/|,|or|and|&)\\s*${SUBSTANCE_WORD})*\\s*(?:use\\s*)?[:=–—-]\\s*(?:denied|none|neg(?:ative)?)\\b`, 'gi');
const FIREARM_DENIAL = /\b(?:den(?:y|ies|ied|ying)|no|without|negative for)\s+(?:(?:any|access\s+to|having|owning|ready\s+access\s+to)\s+)*(?:firearms?|guns?|weapons?|rifles?)\b|\b(?:firearms?|guns?|weapons?)\s*[:=–—-]\s*(?:denied|none|no)\b/gi;
const ALCOHOL_ONLY = new RegExp(`^${ALCOHOL_WORD}$`, 'i');
const RULE_AFTER = /^\s*(?:on|during|before|after|until|at|in|for|when|while)\s+(?:the\s+|his\s+|her\s+|their\s+)?(?:kid|weekend|weekday|weeknight|work|school|night|evening|day|week|\w+\s+(?:weekends?|nights?|days?))/i;

export function substanceDenials(sentence) {
  const text = String(sentence ?? '');
  const found = [];
  if (/alcohol|etoh|drink|beer|wine|liquor|drug|substance|cannabis|marijuana|weed|THC|opioid|cocaine|stimulant|pain|using/i.test(text)) {
    for (const match of matchesOf(SUBSTANCE_DENIAL, text)) {
      const words = match[0].match(new RegExp(SUBSTANCE_WORD, 'gi')) ?? [];
      // "not been using her CPAP", "denies using alcohol": "using" is a drug
      // only as the last of a list ("drinking or using").
      const kinds = new Set(words.filter((word, index) => !/^using$/i.test(word) || (index === words.length - 1 && index > 0))
        .map((word) => (ALCOHOL_ONLY.test(word) ? 'alcohol' : /^substance/i.test(word) ? 'substances' : 'drugs')));
      // "no beer on weeknights", "goal of no drinking": a rule set for
      // times to come, not a denial.
      const after = text.slice(match.index + match[0].length, match.index + match[0].length + 40);
      if (/^no\b/i.test(match[0]) && (RULE_AFTER.test(after) || GOAL_BEFORE.test(text.slice(Math.max(0, match.index - 40), match.index)))) continue;
      for (const kind of kinds) found.push({ kind, start: match.index, end: match.index + match[0].length });
    }
  }
  if (/firearm|gun|weapon|rifle/i.test(text)) {
    for (const match of matchesOf(FIREARM_DENIAL, text)) found.push({ kind: 'firearms', start: match.index, end: match.index + match[0].length });
  }
  return found;
}

const FACET_DENIAL = /\b(?:den(?:y|ies|ied|ying)|no|without|negative for|not endorsing|did not (?:report|endorse|express))\s+(?:(?:any|a|an|having|reporting|current|active|specific|clear|(?:suicidal|homicidal|self-harm)(?:\s+or\s+(?:suicidal|homicidal))?)\s+)*((?:intent|intentions?|plans?|means)(?:\s*(?:,|or|and|\/|nor)\s*(?:(?:an?|any)\s+)?(?:intent|intentions?|plans?|means))*)(?:\s+(?:to\s+act|for\s+suicide|to\s+harm))?\b/gi;

// A denial of access to the means: "denied access to firearms or other lethal means".
// "no access to pills", "means have been restricted", "the tablets were removed".
const MEANS_DENIAL = /\b(?:den(?:y|ies|ied|ying)|no|without|negative for|did not (?:report|endorse))\s+(?:(?:any|current|having|reporting|ready)\s+)*access\s+to\s+(?:(?:a|any|his|her|their|the)\s+)?(?:firearms?|guns?|rifles?|weapons?|(?:sleeping\s+)?(?:pills|tablets)|medications?|meds|(?:other\s+)?(?:lethal\s+)?means)\b|\b(?:(?:lethal\s+)?means|(?:the\s+)?(?:firearms?|guns?|rifles?|weapons?|pills|tablets|medications?|stockpile))\s+(?:(?:have|has)\s+been|were|was|are|is)\s+(?:now\s+)?(?:restricted|removed|secured|locked\s+away|taken\s+away|out\s+of\s+the\s+(?:home|house))\b/gi;

// "Intent: denied", "Plan - none": a facet's label line.
const FACET_LABEL_DENIAL = /\b(intent(?:ions?)?|plans?|means)(?:\s+to\s+act)?\s*(?:[:=–—-]|\bwas\b|\bis\b)\s*(den(?:ied|ies|y)|none|no|neg(?:ative)?|absent)\b/gi;

// The facets of risk (intent, plan) a sentence denies: [{ facet, kind, start }],
// `kind` the risk the denial is about (the nearest risk word, or suicidal
// ideation when none is named).
export function deniedFacets(sentence) {
  const text = String(sentence ?? '');
  const facets = [];
  if (!/intent|plan|means|access|restricted|removed|secured|locked|taken away|out of the/i.test(text)) return facets;
  for (const match of matchesOf(FACET_DENIAL, text)) {
    const near = riskTerms(text.slice(Math.max(0, match.index - RISK_WINDOW), match.index + match[0].length + 30));
    const named = /homicidal|to harm others/i.test(match[0]) ? 'hi' : /suicidal|for suicide/i.test(match[0]) ? 'si' : null;
    const kind = named || (near.length > 0 ? near.at(-1).kind : 'si');
    for (const facet of ['intent', 'plan', 'means']) {
      if (new RegExp(`\\b${facet}`, 'i').test(match[1])) facets.push({ facet, kind, start: match.index, end: match.index + match[0].length });
    }
  }
  for (const match of matchesOf(MEANS_DENIAL, text)) {
    if (facets.some((other) => other.facet === 'means' && other.start <= match.index && other.end > match.index)) continue;
    const near = riskTerms(text.slice(Math.max(0, match.index - RISK_WINDOW), match.index + match[0].length + 30));
    facets.push({ facet: 'means', kind: near.length > 0 ? near.at(-1).kind : 'si', start: match.index, end: match.index + match[0].length });
  }
  for (const match of matchesOf(FACET_LABEL_DENIAL, text)) {
    const near = riskTerms(text.slice(Math.max(0, match.index - RISK_WINDOW), match.index));
    const facet = ['intent', 'plan', 'means'].find((name) => match[1].toLowerCase().startsWith(name));
    // "Plan: no changes" is the treatment plan unless a risk word stands
    // before it; a treatment plan is never "denied", though.
    if (facet === 'plan' && near.length === 0 && !/^den/i.test(match[2])) continue;
    if (!facets.some((other) => other.start <= match.index && other.end > match.index)) {
      facets.push({ facet, kind: near.length > 0 ? near.at(-1).kind : 'si', start: match.index, end: match.index + match[0].length });
    }
  }
  return facets;
}

const FACET_AFFIRMED = /\b(?:endors(?:e[sd]?|ing)|reports?|reported|reporting|express(?:es|ed)|admit(?:s|ted)|acknowledg(?:es|ed)|describ(?:es|ed)|voic(?:es|ed)|has|had|with)\s+(?:(?:some|an?|any|clear|active|current|specific|a\s+specific|a\s+vague|vague|definite|the)\s+)*(intent(?:ions?)?|plans?)\s+(?:to\s+(?:act|die|end|kill|harm|hurt|use|overdose|take)|for\s+suicide|of\s+suicide|on\s+(?:the|these|those|her|his|their))\b/gi;
// A risk word with its facet: "SI with intent", "suicidal ideation with a plan".
const FACET_WITH_RISK = /\b(?:SI|HI|suicidal\s+(?:ideation|thoughts)|homicidal\s+(?:ideation|thoughts))\s+with\s+(?:(?:a|an|some|clear|active|specific|vague)\s+)*(intent(?:ions?)?|plans?)\b/g;
// "intent endorsed", "plan reported": the facet with its affirmation after it.
const FACET_AFFIRMED_AFTER = /\b(intent(?:ions?)?|plans?)\s+(?:(?:was|is)\s+)?(?:endorsed|reported|acknowledged|admitted|present|positive)\b(?!\s*(?:[:?]|as\b)\s*(?:no|none|denied|negative|absent)\b)/gi;
// A way of dying thought about is a plan: "has thought about taking her
// pills", "thought about using the rifle", "thinking of overdosing"; never a
// dose taken as prescribed ("thought about taking her pills at night").
const METHOD_THOUGHT = new RegExp(`\\b(?:(?:thought|thinking|thinks)\\s+(?:about|of)|considered|considering)\\s+(?:taking\\s+(?:(?:all|some|a handful)\\s+(?:of\\s+)?)?(?:her|his|their|my|the)\\s+(?:[\\w'’-]+\\s+){0,2}?(?:pills|tablets|meds|medications?|sleeping (?:pills|tablets)|painkillers|opioids|oxycodone)|crashing\\s+(?:the|his|her|their|my|a)\\s+(?:car|truck|van)|driving\\s+(?:the\\s+car\\s+|his\\s+car\\s+|her\\s+car\\s+)?(?:into|off)\\s+(?:a|the)\\b|stepping\\s+in\\s+front\\s+of|walking\\s+into\\s+traffic|overdosing|(?:an?\\s+)?overdose|using\\s+(?:the|his|her|their|a|my)\\s+(?:(?:hunting|husband's|father's|dad's)\\s+)?(?:gun|rifle|firearm|pistol|shotgun|handgun)|shooting\\s+${SELF}|hanging\\s+${SELF}|jumping\\s+(?:off|from|in front of))\\b(?!\\s+(?:regularly|daily|consistently|as prescribed|on time|every|each|at|in the|with|before|after|again|more|to the range|hunting))`, 'gi');
// Means kept at hand: "keeping a supply of sleeping tablets at home", "has a
// gun in the house", "stockpiling pills".
const MEANS_KEPT = /\b(?:keep(?:s|ing)?|kept|has|had|having|stor(?:es|ed|ing)|stockpil(?:es|ed|ing)|sav(?:es|ed|ing)|hoard(?:s|ed|ing)|hid(?:es|den|ing)?|owns?|bought|purchased)\s+(?:(?:a|an|the|some|several|his|her|their|two|three)\s+)?(?:(?:hunting|loaded|spare|extra|old|new|razor|pencil[-\s]sharpener)\s+)?(?:blades?|razors?|knives|knife|(?:supply|stash|stockpile|bottle|box|collection|number)s?\s+of\s+(?:(?:his|her|their|old|extra|leftover|unused)\s+)*(?:sleeping\s+)?(?:pills|tablets|meds|medications?|painkillers|opioids)|(?:loaded\s+)?(?:guns?|firearms?|rifles?|pistols?|shotguns?|handguns?))\b/gi;
// Intent and plans in everyday words: "might act on it", "said he would use
// the rifle", "plans to cut again tonight", "plan to find him at his home",
// "intends to settle it with him", "has thought through how he would…".
// A modal before "act on" is the client's own word here, not a hypothetical.
// Means said to be where the client can reach them: "His rifles are still in
// his bedroom closet", "the pills are still in the cabinet".
const MEANS_STILL = /\b(?:(?:his|her|their|the)\s+)?(?:(?:hunting|loaded)\s+)?(?:blades?|razors?|guns?|rifles?|firearms?|pistols?|shotguns?|pills|tablets|medications?|meds)\s+(?:is|are)\s+still\s+(?:in|at|under|on)\s+(?:his|her|their|the)\s+(?:[\w'’-]+\s+)?(?:room|bedroom|closet|house|home|truck|car|cabinet|drawer|safe|nightstand|garage|apartment|flat)\b/gi;
const ACT_ON = /\b(?:might|may|would|will|could|is going to|was going to|plans? to|intends? to|wants? to)\s+act\s+on\s+(?:it|them|this|that|these|those|the\s+(?:thoughts?|urges?|impulses?)|(?:his|her|their)\s+(?:thoughts?|urges?|impulses?))\b/gi;
const METHOD_SAID = /\b(?:would|will|could|might|'d|was going to|is going to)\s+(?:use\s+(?:the|his|her|their|a|my)\s+(?:[\w'’]+\s+)?(?:gun|rifle|firearm|pistol|shotgun|handgun|rope|belt)|take\s+(?:all|every\s+one)\s+(?:of\s+)?(?:the|his|her|their|my)\s+(?:[\w'’]+\s+)?(?:pills|tablets|meds|medications?)|overdose|jump\s+(?:off|from|in front of))\b(?!\s+(?:for|to)\s+(?:hunting|hunt|sport|targets?|work|sleep))/gi;
const SELF_HARM_VERB = '(?:cut(?!\\s+(?:back|down|out|off|ties|corners|class(?:es)?|school|work|hours|costs|sugar|carbs|calories|alcohol|drinking|caffeine))|burn|scratch|hurt\\s+(?:him|her|them)sel(?:f|ves)|harm\\s+(?:him|her|them)sel(?:f|ves)|kill\\s+(?:him|her|them)sel(?:f|ves)|overdose|hang\\s+(?:him|her|them)sel(?:f|ves)|end\\s+(?:it|(?:his|her|their)\\s+life))';
const PLAN_TO_ACT = new RegExp(`\\b(plans?|planning|planned|intends?|intending|intended|going)\\s+to\\s+${SELF_HARM_VERB}\\b`, 'gi');
const PLAN_TOWARD = new RegExp(`\\b(plans?|planning|planned|intends?|intending|intended|intent)\\s+to\\s+(?:(?:find|confront|follow|track\\s+down|go\\s+after|wait\\s+for|ambush|get\\s+back\\s+at|get\\s+even\\s+with|${HARM_VERB})\\s+${TARGET}|["“]?settle\\s+(?:it|things|the\\s+score)["”]?\\s+with\\s+${TARGET})`, 'gi');
const THOUGHT_THROUGH = new RegExp(`\\b(?:thought|worked)\\s+(?:it\\s+)?(?:through|out)\\s+(?:how|when|where|waiting\\s+for|${HARM_GERUND})\\b`, 'gi');
// A method of ending one's life by stopping what keeps one alive ("has
// thought of stopping her heart pills"), read only beside suicidal words: alone
// it may be a side effect talked over.
const STOPPING_THOUGHT = /\b(?:thought|thinking|thinks)\s+(?:about|of)\s+(?:stopping|not\s+taking|skipping)\s+(?:her|his|their|my|the)\s+(?:[\w'’-]+\s+)?(?:pills|tablets|meds|medications?|insulin)\b/gi;
// A plan toward a person in everyday words: "has thought about waiting
// outside the house after his shift", "thinking of following her home".
const WAITING_THOUGHT = new RegExp(`\\b(?:thought|thinking|thinks)\\s+(?:about|of)\\s+(?:(?:waiting|lying\\s+in\\s+wait|hiding)\\s+(?:(?:outside|near|by|at)\\s+(?:the|his|her|their)\\s+(?:[\\w'’-]+\\s+)?(?:house|home|flat|apartment|work|workplace|office|school|building|door|car|gym)\\b|for\\s+${TARGET})|(?:following|confronting|tracking\\s+down|going\\s+after|ambushing)\\s+${TARGET})`, 'gi');
// Intent toward a person in everyday words: "intent to 'make him pay'".
const AGAINST_PERSON = /^\s*(?:to\s+)?["“']?(?:make\s+(?:him|her|them)\s+pay|get\s+(?:back\s+at|even\s+with)|teach\s+(?:him|her|them)\s+a\s+lesson|hurt\s+(?:him|her|them)|settle\s+(?:it|the\s+score))/i;
// Intent stated as definite: a time it is to be carried out, or a word of certainty.
const INTENT_NOW = /\b(?:intends?|intending|intended|plans?|planning|going)\s+to\s+(?:take|swallow|use|do|go\s+through\s+with)\s+(?:them|it|this|that|the\s+[\w'’-]+|(?:her|his|their)\s+[\w'’-]+)\s+(?:tonight|today|tomorrow|this\s+(?:week|weekend|evening|afternoon))\b|\b(?:clear|definite|firm|strong)\s+intent\b/gi;
const ANY_FACET_WORD = /intent|intend|plan|thought|think|consider|going|still|blade|razor|knife|knives|pills|tablets|meds|medication|painkiller|opioid|gun|firearm|rifle|pistol|act on|would|will|could|might|going to/i;
const FACET_AFFIRMED_WITHOUT_OBJECT = /\b(?:endors(?:e[sd]?|ing)|admit(?:s|ted)|acknowledg(?:es|ed))\s+(?:(?:some|an?|any|clear|active|current|specific|vague|definite)\s+)*(intent(?:ions?)?|plans?)\b/gi;

// The facets of risk a sentence affirms as the client's ("endorsed some
// intent to act", "admits a plan"): [{ facet, kind, start, end, named }]. A
// denial before it in the clause ("denied having any plan") makes it none.
// `named` is false where no risk word stands near and `kind` is only a guess.
export function affirmedFacets(sentence) {
  const text = String(sentence ?? '');
  const facets = [];
  const patterns = [];
  if (!ANY_FACET_WORD.test(text)) return facets;
  if (/intent|plan/i.test(text)) patterns.push(FACET_AFFIRMED, FACET_AFFIRMED_WITHOUT_OBJECT, FACET_WITH_RISK, FACET_AFFIRMED_AFTER);
  if (/thought|think|consider/i.test(text)) patterns.push(METHOD_THOUGHT);
  if (/pills|tablets|meds|medication|painkiller|opioid|gun|firearm|rifle|pistol|blade|razor|knife|knives/i.test(text)) patterns.push(MEANS_KEPT);
  if (/still/i.test(text)) patterns.push(MEANS_STILL);
  if (/act on/i.test(text)) patterns.push(ACT_ON);
  if (/would|will|could|might|'d|going to/i.test(text)) patterns.push(METHOD_SAID);
  if (/plan|intend|going to/i.test(text)) patterns.push(PLAN_TO_ACT);
  if (/plan|intend|intent/i.test(text)) patterns.push(PLAN_TOWARD);
  if (/through|out/i.test(text)) patterns.push(THOUGHT_THROUGH);
  if (/stopping|not taking|skipping/i.test(text) && riskTerms(text).some((term) => term.kind === 'si')) patterns.push(STOPPING_THOUGHT);
  if (/thought|thinking|thinks/i.test(text)) patterns.push(WAITING_THOUGHT);
  if (/intend|plan|going|intent/i.test(text)) patterns.push(INTENT_NOW);
  for (const pattern of patterns) {
    for (const match of matchesOf(pattern, text)) {
      if (facets.some((other) => other.start === match.index)) continue;
      // A denial reaches the facet unless a contrast stands between: "denies
      // plan but admits some intent to act".
      const before = text.slice(Math.max(0, match.index - 40), match.index).split(/\b(?:but|however|although|though|yet|whereas|and\s+(?:reported|said|stated|admitted|acknowledged|described|endorsed|disclosed|noted|mentioned))\b/i).at(-1);
      if (/\b(?:den(?:y|ies|ied|ying)|no|not|never|without|nor)\b[^;,]*$/i.test(before) || /\b\w+n['’]t\s+(?:[\w'’]+\s+){0,2}$/i.test(before)) continue;
      const near = riskTerms(text.slice(Math.max(0, match.index - RISK_WINDOW), match.index + match[0].length + 30));
      const named = /homicid|harm others|kill (?:him|her|them)\b/i.test(match[0]) || pattern === PLAN_TOWARD || pattern === WAITING_THOUGHT
        || AGAINST_PERSON.test(text.slice(match.index + match[0].length, match.index + match[0].length + 40)) ? 'hi'
        : pattern === METHOD_THOUGHT || pattern === METHOD_SAID || pattern === STOPPING_THOUGHT ? 'si' : null;
      const facet = pattern === MEANS_KEPT || pattern === MEANS_STILL ? 'means'
        : pattern === ACT_ON || pattern === INTENT_NOW ? 'intent'
          : [METHOD_THOUGHT, METHOD_SAID, THOUGHT_THROUGH, STOPPING_THOUGHT, WAITING_THOUGHT].includes(pattern) || /^plan/i.test(match[1] ?? '') ? 'plan' : 'intent';
      facets.push({ facet, kind: named || (near.length > 0 ? near.at(-1).kind : 'si'), start: match.index, end: match.index + match[0].length, named: Boolean(named) || near.length > 0, definite: pattern === INTENT_NOW });
    }
  }
  return facets;
}

// ----- Interventions -----

// Named procedures a note may say were done, each with the words the
// clinician's own notes may use for it and the modality it belongs to, if
// any. A procedure is narrower than its modality: the form's choice of the
// modality backs it, but the scratch notes naming the modality or another of
// its procedures do not, since they say nothing of this one.
// Words that say a procedure was done, before or after its name: "PMR practiced".
export const PRACTICE_WORDS = 'practi[cs]ed|practi[cs]ing|taught|introduced|reviewed|demonstrated|led|completed|guided|modeled|modelled|rehearsed|script|recording|exercise|training';

const TECHNIQUES = {
  'DBT skill': { modality: 'DBT skills training', names: [/\bDEAR ?MAN\b/g, /\bTIPP\b/g, /\bopposite action\b/gi, /\bradical acceptance\b/gi, /\bwise mind\b/gi],
    ownWords: [/\bdistress tolerance\b|\bemotion regulation skills?\b|\bGIVE\b|\bFAST\b|\bSTOP skill\b/g] },
  'Chain analysis': { modality: 'DBT skills training', names: [/\bchain[-\s]analys[ie]s\b/gi],
    ownWords: [/\b(?:trigger|behaviou?r(?:al)?|event|links? (?:in|of) the) chain\b|\bchain of (?:events|triggers)\b/gi] },
  'Imagery rehearsal': { modality: null, names: [/\b(?:guided\s+)?imagery rehearsal(?:\s+therapy)?\b|\brehears(?:al|ed|ing) in imagery\b/gi],
    ownWords: [/\bimagery\b|\bvisuali[sz]\w*|\bmental(?:ly)? rehears\w*/gi] },
  'Guided imagery': { modality: 'Grounding and relaxation techniques', names: [/\bguided imagery\b|\bguided\s+(?:an?\s+)?(?:(?:short|brief)\s+)?imagery\s+(?:exercise|script|practice)\b|\b(?:safe|calm|peaceful)[-\s]place (?:imagery|exercise|visuali[sz]ation)\b/gi],
    ownWords: [/\bimagery\b|\bvisuali[sz]\w*|\b(?:safe|calm|peaceful)[-\s]place\b/gi] },
  'Contingency management': { modality: null, names: [/\bcontingency management\b|\bprize[-\s]based incentives?\b/gi],
    ownWords: [/\bvouchers?\b|\bincentives?\b|\bprizes?\b|\bfishbowl\b|\bCM\b/gi] },
  'Habit reversal training': { modality: null, names: [/\bhabit reversal(?:\s+(?:training|therapy))?\b|\bcompeting responses?\b/gi],
    ownWords: [/\bawareness training\b|\bHRT\b/g] },
  'Behavioral experiment': { modality: 'Cognitive Behavioral Therapy (CBT)', names: [/\bbehaviou?ral experiments?\b/gi], ownWords: [/\bexperiments?\b/gi] },
  'Role-play': { modality: null, names: [/\brole[-\s]?play(?:s|ed|ing)?\b(?![-\s]+games?\b)|\bbehaviou?ral rehearsal\b/gi],
    ownWords: [/\brehears\w*|\bscript\w*|\bassertive\w*|\bsocial skills\b|\bpractic\w* (?:saying|asking|telling|what to say)\b/gi] },
  'Cognitive defusion': { modality: 'Acceptance and Commitment Therapy (ACT)', names: [/\b(?:cognitive )?defusion\b/gi],
    ownWords: [/\bleaves on a stream\b|\bI'?m having the thought\b|\bnaming the (?:thought|story)\b/gi] },
  'Values clarification': { modality: 'Acceptance and Commitment Therapy (ACT)', names: [/\bvalues (?:clarification|work|card(?: sort)?|sort|exercise|exploration|assessment)\b/gi],
    ownWords: [/\bvalues\b/gi] },
  'Trauma narrative': { modality: 'Trauma-focused CBT', names: [/\btrauma narrative\b/gi], ownWords: [/\bnarrative\b/gi] },
  'Chair work': { modality: null, names: [/\bempty[-\s]chair\s+(?:work|technique|exercise|dialogue)\b|\btwo[-\s]chair(?:\s+(?:work|technique|exercise|dialogue))?\b|\bchair work\b/gi], ownWords: [/\bchairs?\b/gi] },
  'Memory training': { modality: null, names: [/\b(?:memory|cognitive) (?:training|retraining|drills?)\b|\bcognitive stimulation\b/gi],
    ownWords: [/\bmemory (?:training|exercises?|games?|drills?|strateg(?:y|ies))\b|\bcognitive (?:training|stimulation|exercises?)\b|\bbrain training\b/gi] },
  'Urge surfing': { modality: 'Mindfulness', names: [/\burge surfing\b/gi], ownWords: [/\burge[-\s]surf\w*|\bsurf(?:ing|ed)? the urge\b/gi] },
};

// How the note may name each modality of the form's list, and the common
// modalities outside it ("emotionally focused therapy"). Components count as
// backed by the modality they belong to.
const MODALITY_NAMES = {
  'Cognitive Behavioral Therapy (CBT)': [/\bCBT\b(?![-‐]I\b|\s+for\s+insomnia)/g, /\bcognitive[-\s]behaviou?ral\b(?!\s+therapy\s+for\s+insomnia)/gi, /\bthought records?\b/gi],
  'Cognitive restructuring': [/\bcog(?:nitive|\.)? restructuring\b/gi, /\bthought challenging\b|\bSocratic questioning\b|\bcognitive reframing\b|\bchalleng(?:ed|ing) (?:(?:her|his|their|the|negative|automatic|anxious|catastrophic|distorted)\s+)*(?:thoughts?|beliefs?|predictions?|cognitions?)\b/gi,
    // "challenge the thought that she is failing", "challenged guilt thoughts":
    // the verb with its object, one word of what the thought is about allowed.
    /\bchalleng(?:e|es|ed)\s+(?:(?:the|her|his|their)\s+)?(?:[a-z-]+\s+)?(?:thoughts?|beliefs?)\b(?!\s+(?:of|from)\s+(?:others|the group))/gi],
  'Behavioral activation': [/\bbehaviou?ral activation\b/gi, /\bactivity scheduling\b/gi],
  'DBT skills training': [/\bDBT\b/g, /\bdialectical behaviou?r(?:al)? therapy\b/gi],
  'Acceptance and Commitment Therapy (ACT)': [/\bACT\b/g, /\bacceptance and commitment\b/gi],
  // "MI" alone is also a heart attack: read as the modality only where it is
  // put to use ("MI re: ambivalence", "MI techniques", "used MI to explore",
  // "MI used to resolve ambivalence").
  'Motivational interviewing': [/\bmotivational interviewing\b/gi, /\bdecisional balance\b|\bchange talk\b|\breadiness ruler\b/gi, /\bMI\b(?=\s*(?:re:|re\b|regarding|around|about|techniques?|strategies|approach|style|spirit|skills|interventions?|to (?:explore|elicit|build|address|enhance|strengthen|resolve|increase|evoke))|\s+(?:(?:was|were)\s+)?(?:used|employed|applied|utili[sz]ed|delivered)\b|\s+(?:for|on|with)\s+(?:ambivalence|change talk|readiness|motivation)\b)/g],
  'Mindfulness': [/\bmindfulness\b/gi, /\bbody[-\s]scan\b/gi, /\bmindful\s+(?:breathing|walking|eating|awareness|observation|minute)\b/gi],
  'Psychoeducation': [/\bpsycho-?education(?:al)?\b/gi],
  // An exposure named by its kind or cue ("mirror exposure", "graded exposure
  // to crowds") or by its parts ("exposure trials"), never the news one is exposed to.
  'Exposure therapy': [/\bexposure (?:therapy|exercises?|hierarchy|work|and response prevention|trials?|tasks?|practice|rounds?|script)\b/gi, /\b(?:in vivo|imaginal|prolonged|interoceptive|graded|gradual|situational|mirror|imagery|scripted|written|photo|video|contamination|driving|food|virtual reality|VR|in[-\s]session|in[-\s]office|therapist[-\s](?:guided|assisted))\s+exposures?\b/gi, /\bERP\b/g],
  'EMDR': [/\bEMDR\b/g, /\beye movement desensiti[sz]ation\b/gi, /\bbilateral (?:stimulation|tapping|taps|eye movements)\b|\bbutterfly hug\b/gi],
  'Solution-focused therapy': [/\bsolution[-\s]focused\b/gi, /\bmiracle question\b/gi],
  'Supportive therapy': [/\bsupportive (?:therapy|psychotherapy|counseling|counselling)\b/gi],
  'Grounding and relaxation techniques': [/\bgrounding\b/gi, /\brelaxation (?:techniques?|training|skills?|exercises?)\b/gi, /\bprogressive muscle relaxation\b/gi, /\b(?:box|paced|diaphragmatic|belly|abdominal|square|4-7-8|balloon|bubble|bunny|dragon|starfish|rainbow|birthday[-\s]candle|candle|teddy[-\s]bear|five[-\s]finger|5[-\s]finger|hand|triangle) breathing\b|\b5-4-3-2-1\b/gi,
    // "PMR" is progressive muscle relaxation where it is done; beside no such
    // word it may be a finding of psychomotor retardation.
    new RegExp(`\\bPMR\\b(?:(?=\\s+(?:${PRACTICE_WORDS}))|(?<=\\b(?:${PRACTICE_WORDS})\\s+(?:(?:a|the|brief|guided|short)\\s+)?PMR))`, 'g')],
  'Safety planning': [/\bsafety plan(?:ning)?\b/gi],
  'Emotionally focused therapy': [/\bemotionally[-\s]focused\b/gi, /\bEFT\b/g],
  'Interpersonal therapy': [/\binterpersonal (?:psycho)?therapy\b/gi, /\bIPT\b/g],
  'Cognitive processing therapy': [/\bcognitive processing therapy\b/gi],
  'Trauma-focused CBT': [/\bTF[-‐]CBT\b/g, /\btrauma[-\s]focused (?:CBT|cognitive)/gi],
  'CBT for insomnia': [/\bCBT[-‐]I\b/g, /\b(?:cognitive behaviou?ral therapy|CBT) for insomnia\b/gi, /\bstimulus control\b/gi, /\bsleep restriction\b/gi],
  'Interpersonal and social rhythm therapy': [/\b(?:interpersonal and )?social rhythm therapy\b/gi, /\bIPSRT\b/g],
  'Narrative therapy': [/\bnarrative (?:exposure )?therapy\b/gi],
  'Psychodynamic therapy': [/\bpsychodynamic\b/gi],
  'Gottman method': [/\bGottman\b/g],
  'Structural family therapy': [/\bstructural family therapy\b/gi],
  'Internal Family Systems': [/\bIFS\b/g, /\binternal family systems\b/gi],
  'Schema therapy': [/\bschema therapy\b/gi],
  'Compassion-focused therapy': [/\bcompassion[-\s]focused\b/gi],
  'Problem-solving therapy': [/\bproblem[-\s]solving therapy\b/gi],
  'Play therapy': [/\bplay therapy\b/gi],
  'Mindfulness-based cognitive therapy': [/\bMBCT\b/g, /\bmindfulness[-\s]based cognitive\b/gi],
  'Hypnotherapy': [/\bhypno(?:sis|therapy)\b/gi],
  ...Object.fromEntries(Object.entries(TECHNIQUES).map(([name, { names }]) => [name, names])),
};
export const MODALITIES = [...new Set([...INTERVENTIONS, ...Object.keys(MODALITY_NAMES)])];
// Shorthand and the names of techniques a clinician's own notes use for a
// modality; read only in the record, never in the note.
const SHORTHAND = {
  'Cognitive Behavioral Therapy (CBT)': [/\bthought records?\b|\bcognitive distortions?\b|\bthinking traps?\b|\bautomatic thoughts?\b|\bCBT triangle\b/gi],
  'Cognitive restructuring': [/\breframe\w*|\bbalanced thoughts?\b|\bchalleng\w* (?:the |her |his |their )?(?:thoughts?|beliefs?)|\bevidence for and against\b/gi],
  'Behavioral activation': [/\bBA\b/g, /\bactivity schedul\w*|\bpleasant activit\w*|\bactivity (?:log|monitoring)\b/gi],
  'Acceptance and Commitment Therapy (ACT)': [/\bwillingness\b/gi],
  'Motivational interviewing': [/\bMI\b/g, /\bchange talk\b|\bdecisional balance\b|\bpros (?:and|&|\/) cons\b|\breadiness ruler\b|\bOARS\b/gi],
  'Mindfulness': [/\bmindful\w*|\bbody scan\b|\bpresent[-\s]moment\b/gi],
  'Psychoeducation': [/\bpsych-?ed\w*|\bpsychoed\w*|\beducat\w*/gi],
  'Exposure therapy': [/\bexposure\b|\bhierarchy\b|\bin vivo\b|\bimaginal\b/gi],
  'Solution-focused therapy': [/\bmiracle question\b|\bscaling questions?\b/gi],
  'Supportive therapy': [/\bsupportive\b|\bvalidat\w*/gi],
  'Grounding and relaxation techniques': [/\b5-4-3-2-1\b|\bPMR\b|\bprogressive muscle relaxation\b|\b(?:box|paced|diaphragmatic|deep|belly|square|4-7-8|slow|controlled|calm) breathing\b|\bbreathing (?:exercises?|techniques?|skills?)\b|\brelax\w*|\bbody scan\b|\bsensory\b/gi],
  'EMDR': [/\bbilateral stimulation\b|\bBLS\b|\bresourc\w*/g],
  'Safety planning': [/\bsafety plan\w*/gi],
  ...Object.fromEntries(Object.entries(TECHNIQUES).map(([name, { ownWords }]) => [name, ownWords])),
};
const PART_OF = {
  'Cognitive restructuring': 'Cognitive Behavioral Therapy (CBT)',
  'Behavioral activation': 'Cognitive Behavioral Therapy (CBT)',
  'Trauma-focused CBT': 'Cognitive Behavioral Therapy (CBT)',
  'CBT for insomnia': 'Cognitive Behavioral Therapy (CBT)',
  'Mindfulness-based cognitive therapy': 'Mindfulness',
  ...Object.fromEntries(Object.entries(TECHNIQUES).filter(([, { modality }]) => modality).map(([name, { modality }]) => [name, modality])),
};
const NEGATED_BEFORE = /\b(?:no|not|without|nor|declined|deferred)\s+(?:\S+\s+){0,2}$/i;
const NEGATED_AFTER = /^\s*(?:status\s*)?(?:[:=–—-]\s*|(?:was|is|were)\s+)?(?:not\s+(?:indicated|needed|required|warranted|used|completed|created|done|provided|conducted|applicable)|none\b|n\/a\b|declined|deferred|not at this time)/i;
// The clinician's words that a technique named in the sentence was not used today.
const NOT_TODAY = /\bnot (?:done|used|practi[cs]ed|completed|covered|introduced|started|provided|conducted|reviewed) (?:today|in (?:this )?session|this session)\b/i;
// In PLAN, a modality counts only where the clause speaks of this session.
const DONE_TODAY_AFTER = /^[^,;.]{0,40}?\b(?:practi[cs]ed|taught|learned|introduced|rehearsed|done|led|completed|tried)\s+(?:(?:in|during)\s+(?:the\s+)?(?:session|group)\s+)?today\b/i;
const THIS_SESSION = /\b(?:today|this session|in session|during (?:the|this) session|in today's session)\b/i;

function modalityPatterns(modality) {
  return MODALITY_NAMES[modality] || [namePattern(modality)];
}

// The modalities that a text names as used, leaving out namings under a
// negation ("No safety planning indicated", "Safety plan status: not
// indicated") and namings that are planned, hypothetical, earlier or someone
// else's ("the next session will begin an exposure hierarchy", "may benefit
// from DBT skills"). The clinician's own text is read with its shorthand and
// without those exclusions: whatever it names backs the note.
export function namedModalities(text, { clinician = false, planOnly = false } = {}) {
  const source = String(text ?? '');
  let clauses = null;
  const used = (match) => {
    const at = match.index;
    if (clinician) {
      // The clinician's plans ("start CBT next session") back no use today.
      const sentence = sentenceAround(source, at);
      if (NOT_TODAY.test(sentence.text)) return false;
      const clause = clauseAt(clausesOf(sentence.text), at - sentence.start);
      const context = contextOf(clause.text, at - sentence.start - clause.start, at - sentence.start - clause.start + match[0].length);
      // Someone else's therapy ("her therapist uses ACT") backs no use today either.
      return !context.hypothetical && !context.other;
    }
    const after = source.slice(at + match[0].length, at + match[0].length + 60);
    if (NEGATED_BEFORE.test(source.slice(Math.max(0, at - 40), at)) || NEGATED_AFTER.test(after)) return false;
    // "keep using the breathing practiced today": the words just after it say
    // it was done this session, whatever the plan around it.
    if (DONE_TODAY_AFTER.test(after)) return true;
    clauses ??= clausesOf(source);
    const clause = clauseAt(clauses, at);
    if (planOnly && !THIS_SESSION.test(source)) return false;
    return isCurrent(clause.text, at - clause.start, Math.min(clause.text.length, at - clause.start + match[0].length));
  };
  const named = [];
  if (!(clinician ? ANY_OWN_MODALITY : ANY_MODALITY).test(source)) return named;
  const seen = new Set();
  for (const hit of (clinician ? scanOwnModalities : scanModalities)(source)) {
    if (seen.has(hit.owner)) continue;
    if (used({ index: hit.start, 0: hit.text })) seen.add(hit.owner);
  }
  return MODALITIES.filter((modality) => seen.has(modality));
}

// The sentence of `text` that holds place `at`, with its start.
function sentenceAround(text, at) {
  const from = Math.max(text.lastIndexOf('\n', at - 1), text.slice(0, at).search(/[.!?]\s[^.!?]*$/) + 1, 0);
  const to = text.slice(at).search(/[.!?](?:\s|$)|\n/);
  const end = to < 0 ? text.length : at + to + 1;
  return { start: from, text: text.slice(from, end) };
}

const scanModalities = scannerOf(MODALITIES.flatMap((modality) => modalityPatterns(modality).map((pattern) => ({ owner: modality, pattern }))));
// The clinician's words may name several modalities at once ("body scan" is
// mindfulness and relaxation alike): each of them is named.
const scanOwnModalities = scannerOf(MODALITIES.flatMap((modality) => [...modalityPatterns(modality), ...(SHORTHAND[modality] || [])]
  .map((pattern) => ({ owner: modality, pattern }))), { overlapping: true });
// Quick test: a text without any of these holds no modality's name.
const MODALITY_CAPITALS = /CBT|DBT|ACT|EMDR|ERP|EFT|IPT|IFS|PMR|TIPP|MBCT|DEAR|IPSRT|MI\b/;
const MODALITY_WORDS = new RegExp(['cognitive', 'behavio', 'dialectical', 'acceptance', 'motivational', 'mindful', 'psycho', 'exposure', 'desensiti', 'solution',
  'supportive', 'grounding', 'relaxation', 'safety plan', 'emotionally', 'interpersonal', 'narrative', 'gottman', 'structural', 'internal family', 'schema',
  'compassion', 'problem', 'play therapy', 'hypno', 'chain analysis', 'opposite action', 'radical', 'wise mind', 'stimulus', 'sleep restriction',
  'social rhythm', 'eye movement', 'bilateral', 'butterfly', 'body-scan', 'cog', 'thought', 'socratic', 'challeng', 'activity scheduling', 'decisional', 'change talk', 'readiness',
  'body scan', 'miracle', 'breathing', '5-4-3-2-1', 'chain', 'imagery', 'rehears', 'contingency', 'prize', 'fishbowl', 'habit reversal',
  'competing', 'experiment', 'memory training', 'memory drill', 'retraining', 'belly', 'abdominal', 'role-play', 'role play', 'roleplay', 'defusion', 'values', 'trauma narrative', 'chair', 'urge surf', ...INTERVENTIONS.map((name) => escapeRegExp(name.toLowerCase().split(/[\s(]/)[0]))].join('|'), 'i');
const ANY_MODALITY = { test: (text) => MODALITY_CAPITALS.test(text) || MODALITY_WORDS.test(text) };
const ANY_OWN_MODALITY = anyOf(MODALITIES.flatMap((modality) => [...modalityPatterns(modality), ...(SHORTHAND[modality] || [])]));

// The modality that backs `modality` besides itself, if any.
export const parentModality = (modality) => PART_OF[modality] || null;

// Whether `name` is a procedure within a modality rather than a modality.
export const isTechnique = (name) => Object.hasOwn(TECHNIQUES, name);
