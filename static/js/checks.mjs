// The advisory checks the clinician sees next to the note: billing code against
// session length, a denial of all risk beside a rated risk area, a missing risk
// summary, every sentence whose checkable statements the session record does
// not back (the risk-summary line and any level given to one kind of risk
// among them, read against the levels the safety assessment rates), and
// placeholders left at export time. They inform and never block: the export
// lists the open ones and lets the clinician go ahead. Pure; no DOM.

import { CPT_TIME_RULES } from './catalog.mjs';
import {
  affirmedFacets, copiedDiagnoses, daysIn, deniedFacets, deniedRisks, instrumentMentions, measureTitles, minutesOfText, riskStatements, instrumentsFor, leadingNumber,
  isTechnique, namedModalities, parentModality, riskKindOfArea, RISK_KINDS, scoredAbbreviations, scoresOf, sentencesOf, statedCptCodes, substanceDenials,
  statedDurations,
} from './claims.mjs';
import { aboutSomeoneElse, clauseAt, clausesOf, contextOf, digitsForWords, earlierBefore, isCurrent, isCurrentContext, matchesOf } from './context.mjs';
import { axisGroups, conflictingFinding, domainOfKey, listedFindings, mentionsDomain, mseFindings } from './mse.mjs';
import { countPlaceholders, joinNote, PLACEHOLDER, SECTIONS } from './sections.mjs';
import { findInstrument, severityBand } from './severity.mjs';

// The kinds of risk that are acts rather than thoughts.
const ACTS = new Set(['nssi', 'violence']);
const URGE = /^(?:urges?|thoughts?|impulses?|fantas|images?|wish)/i;
const AGO = /\b(?:\d+|an?|one|two|three|four|five|six|seven|eight|nine|ten|several|a few|few)\s+(?:days?|d|weeks?|wks?)\s+ago\b/i;
// Words without which a sentence names no one but the client.
const MAY_NAME_OTHER = /mother|mom|father|dad|parent|sister|brother|sibling|son|daughter|child|kid|wife|husband|spouse|partner|friend|girlfriend|boyfriend|fianc|roommate|co-?worker|boss|supervisor|manager|grand|aunt|uncle|cousin|family|FHx|psychiatrist|prescriber|PCP|physician|doctor|therapist|counselor|nurse|case manager|social worker|teacher|provider|logist|pediatrician|leader|facilitator|OB|midwife/i;
// Urges a sentence reports, not denies: "urges x2", "had urges on two days".
const URGES_REPORTED = /(?<!\b(?:no|not|den(?:y|ies|ied)|without|any|nor)\s+(?:\w+\s+)?)\burges\b(?!\s+(?:were\s+|was\s+)?(?:denied|none|absent))/i;
const MODERATE_OR_HIGH = new Set(['moderate', 'high']);

const minutesOf = (duration) => minutesOfText(duration);
const FUTURE = /\b(?:will|next|return(?:s|ing)?|RTC|follow[-\s]?up|weekly|biweekly|every|schedul\w*|upcoming|future|plan(?:s|ned)?)\b/i;
const MAY_HOLD_LENGTH = /min|hour|hr/i;
const THIS_SESSION = /\b(?:today|today's|this(?:\s+[\w'-]+){0,3}?\s+session|session length|session duration|session time|time in session|(?:total|face[-\s]to[-\s]face|contact|service|psychotherapy) time|duration|session(?=\s+\d)|session\s+(?:lasted|ran))\b/i;

function describeRange(rule) {
  return rule.max === Infinity ? `${rule.min} minutes or more` : `${rule.min}–${rule.max} minutes`;
}

// The billing code that fits a session length, among the stand-alone
// psychotherapy codes; null under 16 minutes.
export function cptForMinutes(minutes) {
  const rule = CPT_TIME_RULES.find((candidate) => minutes >= candidate.min && minutes <= candidate.max);
  return rule ? rule.codes[0] : null;
}

// One advisory about the CPT code and duration, or null when they agree or
// there is nothing to compare.
export function cptDurationCheck(cptCode, duration) {
  const code = String(cptCode ?? '').trim();
  const minutes = minutesOf(duration);
  const rule = CPT_TIME_RULES.find((candidate) => candidate.codes.includes(code));
  if (!rule || minutes === null) return null;
  if (minutes >= rule.min && minutes <= rule.max) return null;
  const fitting = cptForMinutes(minutes);
  const suggestion = fitting
    ? ` ${minutes} minutes fits ${fitting}.`
    : ' Under 16 minutes is not billable as psychotherapy time.';
  return {
    id: 'cpt-duration',
    level: 'warn',
    message: `CPT ${code} is for ${describeRange(rule)}; this session is ${minutes} minutes.${suggestion}`,
  };
}

const RISK_SUMMARY_LINE = /risk summary[ \t*_]*:([^\n]*)/i;

// The "Risk Summary:" line of a note, and the level it states:
// { line, level: 'none' | 'low' | 'moderate' | 'high' | 'unknown' } or null.
export function riskSummaryOf(noteText) {
  const match = RISK_SUMMARY_LINE.exec(String(noteText ?? ''));
  if (!match) return null;
  const stated = match[1].split(/[—–]|\s-\s/)[0].toLowerCase();
  let level = 'unknown';
  if (/\bno (?:risk|current risk|acute risk)\b|\bnone\b|\bno\b.*\bidentified\b/.test(stated)) level = 'none';
  else if (/\bhigh\b/.test(stated)) level = 'high';
  else if (/\bmoderate\b/.test(stated)) level = 'moderate';
  else if (/\blow\b/.test(stated)) level = 'low';
  return { line: match[0].replace(/^[*_\s]+|[*_\s]+$/g, ''), level };
}

// The risk areas of the record's safety assessment, those that are objects.
function riskAreasOf(record) {
  const safety = record.safety_assessment;
  const areas = safety && typeof safety === 'object' && Array.isArray(safety.areas) ? safety.areas : [];
  return areas.filter((area) => area && typeof area === 'object');
}

// "Client denies all areas of risk" beside a risk area that carries a level: the
// record would state both. Null when they agree.
export function riskDenialCheck(record) {
  const safety = record.safety_assessment || {};
  if (!safety.denies_all_risk) return null;
  const rated = riskAreasOf(record).filter((area) => String(area.level ?? '').trim() !== '');
  if (rated.length === 0) return null;
  const names = rated.map((area) => `${String(area.area ?? '').trim() || 'an unnamed area'} (${String(area.level).trim()})`);
  return {
    id: 'risk-denial-conflict',
    level: 'warn',
    message: `"Client denies all areas of risk" is ticked, but the safety assessment rates ${joinWords(names)}. The document would state both: untick the denial or review the risk ${rated.length === 1 ? 'area' : 'areas'}.`,
  };
}

function riskChecks(record, noteText) {
  const summary = riskSummaryOf(noteText);
  if (!summary) {
    return [{
      id: 'risk-summary-missing',
      level: 'warn',
      message: 'The note has no "Risk Summary:" line. ASSESSMENT should end with one, stating the risk level and its rationale.',
    }];
  }
  if (summary.level !== 'none') return [];
  const safety = record.safety_assessment || {};
  const areas = riskAreasOf(record);
  const serious = areas.filter((area) => MODERATE_OR_HIGH.has(String(area.level ?? '').trim().toLowerCase()));
  // Where the record supports a level, the summary line itself is flagged
  // against it (riskLevelFlags); this notice is for a record that both denies
  // all risk and rates an area, which supports no level to flag the line by.
  if (serious.length > 0 && recordedRiskLevel(record) === null) {
    const names = serious.map((area) => `${area.area || 'an area'} (${area.level})`).join(', ');
    return [{
      id: 'risk-summary-conflict',
      level: 'warn',
      message: `The risk summary says no risk, but the safety assessment rates ${names}. Review the ASSESSMENT risk paragraph.`,
    }];
  }
  if (!safety.denies_all_risk && areas.length === 0) {
    return [{
      id: 'risk-summary-unsupported',
      level: 'warn',
      message: 'The risk summary says no risk, but the safety assessment is empty: "Client denies all areas of risk" is not checked and no risk area is recorded.',
    }];
  }
  return [];
}

// ----- The note against the record -----
//
// A flag marks one sentence of one section that the record does not back:
// { id, level: 'warn', section: 's' | 'o' | 'a' | 'p', start, end, sentence,
//   field, message }, `start` and `end` the sentence's place in the section's
// text. Each check below returns the flags of one kind of statement.

function isPresent(value) {
  if (value === null || value === undefined || value === false || value === 0 || value === '') return false;
  if (Array.isArray(value)) return value.length > 0;
  if (typeof value === 'object') return Object.keys(value).length > 0;
  return true;
}

const textOf = (value) => (isPresent(value) ? String(value).trim() : '');
const listOf = (value) => (Array.isArray(value) ? value.filter((entry) => typeof entry === 'string') : []);

function joinWords(words) {
  return words.length <= 1 ? words.join('') : `${words.slice(0, -1).join(', ')} and ${words.at(-1)}`;
}

// The sentences of the given sections, in SOAP order.
// The sentences of each section, read once per set of sections.
const unitsOfSections = new WeakMap();

function sentenceUnits(sections, keys = ['s', 'o', 'a', 'p']) {
  if (!sections || typeof sections !== 'object') return [];
  let units = unitsOfSections.get(sections);
  if (!units) {
    units = SECTIONS.flatMap(({ key }) => sentencesOf(sections[key] ?? '').map((sentence) => ({ section: key, ...sentence })));
    unitsOfSections.set(sections, units);
  }
  return keys.length === 4 ? units : units.filter((unit) => keys.includes(unit.section));
}

function flag(unit, id, field, message) {
  return { id, level: 'warn', section: unit.section, start: unit.start, end: unit.end, sentence: unit.text, field, message };
}

// Abbreviations in the record's names of its measures: "STAXI-2" in
// "STAXI-2 Trait Anger", "CIR" in "CIR (kitchen)".
const RECORD_ABBREVIATION = /(?<![A-Za-z0-9])[A-Z][A-Za-z]*[A-Z](?:[-‐‑][A-Z0-9]{1,3})?(?![A-Za-z0-9])/g;

// Whether `short` abbreviates the title `long`: its letters and digits found
// in the title in order, right to left, its first letter at a word's start,
// and every word of the title given at least one of them ("SI-R" for Saving
// Inventory-Revised, "STAXI-2" for State-Trait Anger Expression Inventory-2).
export function abbreviates(short, long) {
  const letters = short.toLowerCase().replace(/[^a-z0-9]/g, '');
  const title = long.toLowerCase();
  // The word each character of the title belongs to; joining words are left out.
  const wordOf = [];
  let words = 0;
  for (const match of title.matchAll(/[a-z0-9]+|[^a-z0-9]+/g)) {
    const word = /^[a-z0-9]/.test(match[0]) && !/^(?:of|for|and|the|in|on|a)$/.test(match[0]);
    if (word) words += 1;
    for (let i = 0; i < match[0].length; i += 1) wordOf.push(word ? words : 0);
  }
  if (letters.length < 2 || words < 2 || letters[0] !== title[0]) return false;
  const covered = new Set();
  let at = title.length - 1;
  for (let i = letters.length - 1; i >= 0; i -= 1) {
    while (at >= 0 && (title[at] !== letters[i] || wordOf[at] === 0 || (i === 0 && at > 0 && /[a-z0-9]/.test(title[at - 1])))) at -= 1;
    if (at < 0) return false;
    covered.add(wordOf[at]);
    at -= 1;
  }
  return covered.size === words;
}

// The band a text names for an instrument's score, among that instrument's
// own band labels, longest first ("moderately severe" before "moderate"),
// written as the catalog writes it without its figures ("probable PTSD"), or null.
const normalBand = (label) => label.toLowerCase().replace(/\s*\([^)]*\)/g, '').replace(/\bcut[-\s]?off\b/g, 'cut-off').trim();
const bandPatterns = new Map();
function bandsOf(name) {
  if (!bandPatterns.has(name)) {
    const instrument = findInstrument(name);
    const labels = instrument && Array.isArray(instrument.bands)
      ? [...new Set(instrument.bands.map((band) => normalBand(band.label)))].sort((a, b) => b.length - a.length) : [];
    bandPatterns.set(name, {
      labels: labels.map((label) => ({ label, pattern: new RegExp(`(?<![a-z-])${label.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![a-z])`) })),
      quick: labels.length > 0 ? new RegExp(labels.map((label) => label.split(/\s/)[0].replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|'), 'i') : null,
    });
  }
  return bandPatterns.get(name);
}

function bandNamed(name, text) {
  const { labels, quick } = bandsOf(name);
  if (!quick || !quick.test(text)) return null;
  const plain = text.toLowerCase().replace(/\bthe\s+|\bclinical\s+/g, '').replace(/\bcut[-\s]?off\b/g, 'cut-off');
  for (const { label, pattern } of labels) {
    const at = plain.search(pattern);
    // "moderate" inside "moderately severe" was taken by the longer label.
    if (at >= 0 && !(label === 'moderate' && /^ly\b/.test(plain.slice(at + label.length)))) return label;
  }
  return null;
}

// Scores: a number the note gives for an instrument must be the record's, and
// an instrument the form's scores do not hold must at least be named in the
// scratch notes (whose number then counts as the record's).
// The person a number is given for: named just before it ("M.R. 31") or
// after it with "for" ("31 for M.R.").
function personBeside(text, number, people) {
  let best = null;
  let bestDistance = Infinity;
  const numberEnd = number.start + String(number.value).length;
  for (const person of people) {
    // The person's name or initials as a whole word: "D" is not the d of "scored".
    const who = new RegExp(`(?<![\\w.])${person.who.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![\\w])`, 'gi');
    for (const match of text.slice(Math.max(0, number.start - 40), number.start).matchAll(who)) {
      const end = Math.max(0, number.start - 40) + match.index + match[0].length;
      if (!/^[\s:=,-]*(?:(?:scored|scores|had|has|was|is|at|with|rated|gave|endorsed)\s+(?:(?:a|an)\s+)?(?:score\s+of\s+)?)?$/i.test(text.slice(end, number.start))) continue;
      const distance = number.start - end;
      if (distance < bestDistance) { best = person; bestDistance = distance; }
    }
    const after = text.slice(numberEnd, numberEnd + 40);
    const named = new RegExp(`^\\s*(?:\\([^)]{0,20}\\)\\s*)?(?:for|by)\\s+(?:partner\\s+)?${who.source}`, 'i').exec(after);
    if (named && named[0].length < bestDistance) {
      best = person;
      bestDistance = named[0].length;
    }
  }
  return best;
}

// Who answered a version of a measure: "SCARED parent version", "SCARED (child)".
const RESPONDENT_AFTER = /^\s*\(?\s*(parent|caregiver|mother|father|child|youth|self|teacher)(?:[-\s](?:version|form|report|reported|rated|rating))?\b/i;
const RESPONDENT_IN_NAME = /\b(parent|caregiver|mother|father|child|youth|self|teacher)\b/i;
const respondentOf = (word) => ({ caregiver: 'parent', mother: 'parent', father: 'parent', youth: 'child', self: 'child' }[word.toLowerCase()] || word.toLowerCase());
// A respondent's version marked by a letter after the measure's name: "SCAS-P"
// (parent), "SCAS-C" (child), "SDQ-T" (teacher), "YSR"-style self-reports as "-SR".
const VERSION_LETTER = /^([A-Z]{2,}[a-z]?)[-‐‑](PR?|CR?|Y|SR|TR?)$/;
function versionOf(abbreviation) {
  const match = VERSION_LETTER.exec(abbreviation ?? '');
  if (!match) return null;
  return { stem: match[1].toUpperCase(), respondent: { P: 'parent', PR: 'parent', C: 'child', CR: 'child', Y: 'child', SR: 'child', T: 'teacher', TR: 'teacher' }[match[2]] };
}

// What a result in words says: whether it is positive, and the items
// answered yes and no ("yes to items 1 through 5 and no to item 6").
const ITEM_ANSWERS = /\b(yes|no)\s+(?:to|on|for)\s+items?\s+((?:\d+\s*(?:,|and|&|through|thru|to|[-–])?\s*)+)/gi;

function textResult(text) {
  const answers = { yes: null, no: null, polarity: null };
  const polarity = /\b(positive|negative)\b/i.exec(text);
  if (polarity) answers.polarity = polarity[1].toLowerCase();
  for (const match of String(text).matchAll(ITEM_ANSWERS)) {
    const items = answers[match[1].toLowerCase()] ??= new Set();
    for (const part of match[2].matchAll(/(\d+)(?:\s*(?:through|thru|to|[-–])\s*(\d+))?/gi)) {
      const from = Number(part[1]);
      const to = part[2] ? Math.min(Number(part[2]), from + 50) : from;
      for (let item = from; item <= to; item += 1) items.add(item);
    }
  }
  return answers;
}

function textResultsDiffer(recorded, noted) {
  const differ = (a, b) => a !== null && b !== null && (a.size !== b.size || [...a].some((item) => !b.has(item)));
  return (recorded.polarity !== null && noted.polarity !== null && recorded.polarity !== noted.polarity)
    || differ(recorded.yes, noted.yes) || differ(recorded.no, noted.no);
}

export function scoreFlags(record, sections) {
  const instruments = instrumentsFor(record);
  const scores = scoresOf(record);
  const notes = String(record.notes ?? '');
  const notesMentions = instrumentMentions(notes, instruments);
  const formKeys = (instrument) => Object.keys(scores).filter((name) => instrument.patterns.some((pattern) => name.search(pattern) >= 0));
  const formValue = (instrument) => {
    const keys = formKeys(instrument);
    return keys.length === 0 ? null : scores[keys[0]];
  };
  // A measure the lists do not hold is backed when the form's scores or the
  // scratch notes name it, by its title, its abbreviation or its initials.
  const ownNames = `${Object.keys(scores).join('\n')}\n${notes}`;
  const recordAbbreviations = Object.keys(scores).flatMap((name) => name.match(RECORD_ABBREVIATION) ?? []);
  const recordTitles = Object.keys(scores).map((name) => name.replace(/\s*\([^)]*\)\s*$/, '')).filter((name) => /\s/.test(name));
  // Another respondent's version of a measure the form holds ("SCAS-C" beside
  // "SCAS-P") is backed only by its own name, not by the name they share.
  const otherVersion = (abbreviation) => {
    const mine = versionOf(abbreviation);
    const theirs = mine ? recordAbbreviations.map(versionOf).filter((version) => version?.stem === mine.stem) : [];
    return theirs.length > 0 && !theirs.some((version) => version.respondent === mine.respondent);
  };
  const measureBacked = ({ title, abbreviation }) => {
    if (abbreviation !== null && otherVersion(abbreviation)) return new RegExp(`(?<![A-Za-z0-9])${abbreviation}(?![A-Za-z0-9])`).test(ownNames);
    const initials = title.split(/[\s-]+/).filter((part) => /^[A-Z]/.test(part)).map((part) => part[0]).join('');
    const has = (name) => name.length >= 2 && new RegExp(`(?<![A-Za-z0-9])${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![A-Za-z])`, 'i').test(ownNames);
    return has(title) || (abbreviation !== null && (has(abbreviation) || has(abbreviation.split(/[-\s]/)[0]))) || (initials.length >= 3 && has(initials))
      || recordAbbreviations.some((short) => abbreviates(short, title))
      || (abbreviation !== null && recordTitles.some((long) => abbreviates(abbreviation, long)));
  };
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const reported = new Set();
    let clauses = null;
    const contextAt = (start, end) => {
      clauses ??= clausesOf(unit.text);
      const clause = clauseAt(clauses, start);
      return contextOf(clause.text, start - clause.start, Math.min(clause.text.length, end - clause.start));
    };
    // Today's, and the client's; or today's whoever answered it.
    const current = (start, end) => isCurrentContext(contextAt(start, end));
    const currentButWho = (start, end) => {
      const context = contextAt(start, end);
      return !context.historical && !context.hypothetical;
    };
    const mentions = instrumentMentions(unit.text, instruments);
    for (const mention of mentions) {
      if (reported.has(mention.name)) continue;
      const instrument = instruments.find((candidate) => candidate.name === mention.name);
      const value = formValue(instrument);
      const inNotes = notesMentions.filter((other) => other.name === mention.name);
      if (value === null && inNotes.length === 0) {
        if (!current(mention.start, mention.end)) continue;
        reported.add(mention.name);
        flags.push(flag(unit, 'instrument-not-administered', 'Assessment scores',
          `${mention.name} was not administered according to the session form.`));
        continue;
      }
      // Another respondent's version of a measure the form holds only for
      // others ("SCARED parent version" beside "SCARED (child)") is another measure.
      const respondent = RESPONDENT_AFTER.exec(unit.text.slice(mention.end, mention.end + 24));
      if (respondent && value !== null) {
        const recorded = formKeys(instrument).map((key) => (RESPONDENT_IN_NAME.exec(key) || [])[1]).filter(Boolean).map(respondentOf);
        if (recorded.length > 0 && !recorded.includes(respondentOf(respondent[1])) && current(mention.start, mention.end)) {
          reported.add(mention.name);
          flags.push(flag(unit, 'instrument-not-administered', 'Assessment scores',
            `The ${respondent[1].toLowerCase()} version of ${mention.name.replace(/\s*\([^)]*\)\s*$/, '')} was not administered according to the session form, which records ${formKeys(instrument).join(', ')}.`));
          continue;
        }
      }
      // A result in words ("Positive: yes to items 1-5, no to item 6") is
      // compared by what it says of each item and whether it is positive.
      if (value !== null && leadingNumber(value) === null) {
        const next = mentions.find((other) => other.start >= mention.end);
        const noted = textResult(unit.text.slice(mention.end, Math.min(next ? next.start : unit.text.length, mention.end + 120)));
        if (textResultsDiffer(textResult(value), noted) && current(mention.start, mention.end)) {
          reported.add(mention.name);
          flags.push(flag(unit, 'score-mismatch', 'Assessment scores', `The note's result for ${mention.name} differs from the session form's: "${value}".`));
          continue;
        }
      }
      if (mention.score === null) continue;
      clauses ??= clausesOf(unit.text);
      const clause = clauseAt(clauses, mention.start);
      if (earlierBefore(clause.text, mention.start - clause.start)) continue;
      // One instrument scored for several people ("CSI-16 (M.R.)", "CSI-16 (D.R.)"):
      // each number is compared with the score of the person named beside it.
      const keys = formKeys(instrument);
      if (keys.length > 1) {
        const people = keys.map((key) => ({ key, who: (/\(([^)]+)\)\s*$/.exec(key) || [])[1] })).filter(({ who }) => who);
        for (const number of mention.numbers || [{ value: mention.score, start: mention.end }]) {
          const person = personBeside(unit.text, number, people);
          const expected = person ? leadingNumber(scores[person.key]) : null;
          const matchesAny = keys.some((key) => leadingNumber(scores[key]) === number.value);
          if ((person && expected !== null && expected !== number.value) || (!person && !matchesAny)) {
            reported.add(mention.name);
            flags.push(flag(unit, 'score-mismatch', 'Assessment scores',
              `The note gives ${person ? person.key : mention.name} as ${number.value}; the session form records ${keys.map((key) => `${key} ${scores[key]}`).join(', ')}.`));
            break;
          }
        }
        continue;
      }
      const noted = inNotes.find((other) => other.score !== null);
      const expected = value !== null ? leadingNumber(value) : noted ? noted.score : null;
      if (expected !== null && expected === mention.score) {
        // The right number in the wrong band: "GAD-7 11 (mild)".
        const next = mentions.find((other) => other.start >= mention.end);
        const stated = bandNamed(mention.name, unit.text.slice(mention.end, Math.min(next ? next.start : unit.text.length, mention.end + 70)).split(';')[0]);
        const band = stated ? severityBand(mention.name, String(expected)) : null;
        if (band && band.level !== 'invalid' && normalBand(band.label) !== stated) {
          reported.add(mention.name);
          flags.push(flag(unit, 'score-mismatch', 'Assessment scores',
            `The note puts ${mention.name} ${expected} in the ${stated} band; ${expected} is in the ${band.label} band.`));
        }
        continue;
      }
      if (expected === null) continue;
      reported.add(mention.name);
      const source = value !== null ? `the session form records ${value}` : `the scratch notes give ${expected}`;
      flags.push(flag(unit, 'score-mismatch', value !== null ? 'Assessment scores' : 'Scratch notes',
        `The note gives ${mention.name} as ${mention.score}; ${source}.`));
    }
    const known = (start, end) => mentions.some((mention) => mention.start < end && mention.end > start);
    for (const scored of scoredAbbreviations(unit.text)) {
      if (known(scored.start, scored.end) || reported.has(scored.name)) continue;
      // A parent who fills in the parent version ("the mother completed the
      // SCARED parent version") answers for the client: the measure is the session's.
      const answeredFor = RESPONDENT_AFTER.test(unit.text.slice(scored.end, scored.end + 24)) && currentButWho(scored.start, scored.end);
      if (measureBacked({ title: scored.name, abbreviation: scored.name }) || !(answeredFor || current(scored.start, scored.end))) continue;
      reported.add(scored.name);
      flags.push(flag(unit, 'instrument-not-administered', 'Assessment scores', `${scored.name} was not administered according to the session form.`));
    }
    for (const measure of measureTitles(unit.text)) {
      if (mentions.some((mention) => mention.start < measure.end && mention.end > measure.start)) continue;
      if (measureBacked(measure) || !current(measure.start, measure.end)) continue;
      const name = measure.abbreviation || measure.title;
      if (reported.has(name)) continue;
      reported.add(name);
      flags.push(flag(unit, 'instrument-not-administered', 'Assessment scores', `${name} was not administered according to the session form.`));
    }
  }
  return flags;
}

// Session facts: the session length and billing code the note states must be
// the record's; diagnosis codes and the record's diagnosis names are never
// written into the note. PLAN is left out of the length check, since it
// speaks of sessions to come.
export function sessionFactFlags(record, sections) {
  const flags = [];
  const duration = textOf(record.duration);
  const minutes = minutesOf(record.duration);
  // A length typed as a range ("50-55 min") backs any figure within it.
  const range = /^\s*(\d{1,3})\s*(?:-|–|to)\s*(\d{1,3})\s*(?:minutes?|mins?\.?)?\s*$/i.exec(duration);
  const fits = (stated) => (range ? stated >= Number(range[1]) && stated <= Number(range[2]) : stated === minutes);
  for (const unit of sentenceUnits(sections)) {
    // PLAN speaks of sessions to come unless a clause of it names this one
    // and nothing to come ("Next: 2 wks - Time in session: 50 min", "This
    // 45-minute session ended on time", "session forty-five minutes").
    const texts = unit.section !== 'p' || !MAY_HOLD_LENGTH.test(unit.text) ? [unit.text]
      : clausesOf(unit.text).map((clause) => clause.text).filter((text) => !FUTURE.test(text) && THIS_SESSION.test(digitsForWords(text)));
    for (const stated of new Set(texts.flatMap(statedDurations))) {
      if (duration === '') {
        flags.push(flag(unit, 'duration-unrecorded', 'Duration', `The note states a ${stated}-minute session; the session form records no duration.`));
      } else if ((minutes !== null || range) && !fits(stated)) {
        flags.push(flag(unit, 'duration-mismatch', 'Duration', `The note states a ${stated}-minute session; the session form records ${range ? duration : `${minutes} minutes`}.`));
      }
    }
  }
  const cpt = textOf(record.cpt_code);
  const diagnoses = listOf(record.diagnosis_codes);
  for (const unit of sentenceUnits(sections)) {
    for (const code of statedCptCodes(unit.text)) {
      if (cpt === '') flags.push(flag(unit, 'cpt-unrecorded', 'CPT code', `The note gives CPT ${code}; the session form records no CPT code.`));
      else if (code !== cpt) flags.push(flag(unit, 'cpt-mismatch', 'CPT code', `The note gives CPT ${code}; the session form records ${cpt}.`));
    }
    const copied = copiedDiagnoses(unit.text, diagnoses);
    if (copied.codes.length > 0) {
      flags.push(flag(unit, 'diagnosis-code', 'Diagnosis codes',
        `The note writes the diagnosis code${copied.codes.length > 1 ? 's' : ''} ${joinWords(copied.codes)}. Diagnoses inform the wording; codes are not written into the note.`));
    }
    if (copied.names.length > 0) {
      flags.push(flag(unit, 'diagnosis-name', 'Diagnosis codes',
        `The note names the diagnosis ${joinWords(copied.names.map((name) => `"${name}"`))} word for word. Describe the symptoms instead.`));
    } else if (/disorder|syndrome/i.test(unit.text)) {
      // A named disorder the record does not hold, given as the client's
      // diagnosis ("consistent with somatic symptom disorder", "chronic pain
      // syndrome;" opening a list item); "a mood disorder" is a class, not a name.
      const named = DISORDER_GIVEN.exec(unit.text) || DISORDER_OPENING.exec(unit.text);
      if (named) {
        const clauses = clausesOf(unit.text);
        const clause = clauseAt(clauses, named.index);
        if (!aboutSomeoneElse(clause.text, named.index - clause.start + named[0].length - named[1].length)) {
          flags.push(flag(unit, 'diagnosis-name', 'Diagnosis codes',
            `The note names the diagnosis "${named[1]}". Diagnoses are not written into the note; describe the symptoms instead.`));
        }
      }
    }
  }
  return flags;
}

const DISORDER_NAME = '((?:[A-Za-z][\\w\'’]*[-\\s]+){1,3}?(?:disorder|syndrome))\\b';
const DISORDER_GIVEN = new RegExp(`\\b(?:consistent with|diagnos(?:is|ed) (?:of|with)|dx(?: of)?:?|meets? criteria for|impression:?)\\s+(?!(?:a|an|the|any|some|possible|other|his|her|their|no)\\b)${DISORDER_NAME}(?!['’]s)`, 'i');
const DISORDER_OPENING = new RegExp(`^[\\s\\d.)•*-]*(?!(?:a|an|the|any|no|history|hx|family|his|her|their)\\b)${DISORDER_NAME}\\s*(?:[:;,]|$)`, 'i');
const SCREEN_NEGATIVE = /\b(?:screen(?:ed|ing)?\s+(?:(?:was|is)\s+)?negative|negative\s+screen(?:ing)?)\b/i;
const NOT_RATED = /^(?:none|no risk(?: identified)?|not rated|n\/a|not assessed)$/i;
const ABOVE_LOW = /\b(?:moderate|high|severe|imminent|elevated)\b/i;
const RECENT = /\b(?:last (?:week|wk|month)|(?:\d+|a few|few|two|three|several|couple of) (?:days?|weeks?) ago|this (?:week|month)|past (?:week|month|two weeks)|since (?:the )?last session|recently)\b/i;
// Words that make a risk word part of talk about risk rather than a finding:
// "suicide risk is low", "the SI screen", "safety plan for SI".
const NEGATION = /\b(?:no|not|never|neither|nor|none|denied|denies|deny|denying|denials?|without|negative|neg|absent)\b/i;
// A contraction denies the words just after it ("I don't want to die"), not
// a risk word further on ("If I don't sleep ... she wishes she would not wake up").
const CONTRACTED_NEGATION = /\b(?:\w+n['’]t|cannot)\s+(?:[\w'’]+\s+){0,2}$/i;
const ABOUT_RISK = /\b(?:risk|screen(?:ing|ed|er)?|assess(?:ment|ed|ing)?|protocol|lifeline|hotline|crisis line|prevention|precautions?|inquir(?:y|ed)|asked about|explored|discussed|safety plan\w*|if|should|emerg\w*|return\w*|arise\w*|warning signs?)\b/i;
const ENDORSED_BEFORE = /\b(?:endors(?:e[sd]?|ing)|admit(?:s|ted)|acknowledg(?:es|ed)|reports?|reported|disclos(?:es|ed)|describ(?:es|ed)|experienc(?:es|ed|ing)|having|with)\s+(?:that\s+)?(?:(?:she|he|they|I)\s+(?:(?:had|has|have)\s+)?)?(?:(?:some|current|ongoing|new|recent|passive|active|intermittent|fleeting|occasional|brief|daily|frequent|worsening|increased|renewed)\s+)*$/i;
// "passive SI endorsed", "SI reported": the client's risk, said after the word.
// "SI low", "violence: minimal risk": a level given to the risk, not the risk.
const LEVEL_AFTER = /^\s*(?:risks?\s*)?(?:[:=–—-]\s*)?(?:(?:is|are|was|were|remains?|rated|assessed as)\s+)*(?:low|moderate|high|minimal|mild|elevated|imminent|none|n\/a)\b(?!\s+(?:mood|self|energy|appetite|motivation|frustration))/i;
// "SI reported as absent", "HI: negative": the risk word's own answer is no.
// "Aggression goal: declining", "aggression and drinking goals": the name of
// a treatment goal, not a finding.
const GOAL_AFTER = /^(?:\s*(?:,|and|&|\/)\s*[\w-]+){0,3}\s*(?:goals?|targets?|objectives?)\b/i;
const ABSENT_AFTER = /^\s*(?:[:=–—-]\s*)?(?:(?:was|is|were)\s+)?(?:(?:reported|noted|rated|assessed|screened)\s+)?(?:as\s+)?(?:absent|none|negative|denied|not present)\b/i;
const ENDORSED_AFTER = /^\s*(?:(?:was|is|were)\s+)?(?:endorsed|reported|admitted|acknowledged|disclosed|present|positive)\b(?!\s*(?:[:?]|as\b)\s*(?:no|none|denied|negative|absent)\b)/i;
// Whether a risk word states the risk as the client's, in the note and in the
// record alike: not negated before it in its clause, and not the clinician's
// talk about risk ("suicide risk is low", "SI screen:"), unless the client is
// said to endorse it ("endorses passive SI").
function statesRisk(clause, statement) {
  const from = statement.start - clause.start;
  const before = clause.text.slice(0, from);
  const after = clause.text.slice(statement.end - clause.start);
  if (NEGATION.test(before) || CONTRACTED_NEGATION.test(before) || LEVEL_AFTER.test(after) || ABSENT_AFTER.test(after) || GOAL_AFTER.test(after)) return false;
  // In a labelled line ("Low risk: fleeting SI during attacks") what follows
  // the label is the finding; the label's talk of risk does not reach it.
  const label = Math.max(before.lastIndexOf(':'), before.lastIndexOf(' — '), before.lastIndexOf(' – '));
  const around = clause.text.slice(Math.max(0, from - 30, label + 1), statement.end - clause.start + 30);
  return ENDORSED_BEFORE.test(before) || ENDORSED_AFTER.test(clause.text.slice(statement.end - clause.start)) || !ABOUT_RISK.test(around);
}
// A question put to the client ("asked in kid words about wanting to be dead /
// hurting himself") names the risk without stating it.
const ASKED_ABOUT = /\b(?:asked|inquired|queried|screened)\b(?:\s+[\w-]+){0,5}\s+(?:about|re:?|regarding|for)\b/i;
const SINCE_AGE = /\bsince (?:age|the age of|(?:she|he|they) was) \d{1,2}\b/i;
const FACET_KIND_WORDS = { si: 'suicidal', hi: 'homicidal', nssi: 'self-injury', violence: 'violent' };
const FACET_FIELDS = { intent: 'intent_to_act', plan: 'plan_to_act', means: 'means_to_act' };
const FACET_LABELS = { intent: 'intent to act', plan: 'plan to act', means: 'means to act' };
// A facet field that states the facet is there ("Endorsed", "Specific plan",
// "Has access"), not that it is absent or unknown.
const FACET_PRESENT = {
  intent: /\b(?:endorse[sd]?|yes|present|positive|reports? intent|expressed|stated intent|ambivalen(?:t|ce))\b/i,
  plan: /\b(?:specific plan|vague plan|has (?:a )?plan|plan to|endorse[sd]?|yes|present|detailed plan|plan involving)\b/i,
  means: /\b(?:has access|access to|yes|available|owns?|possesses)\b/i,
};
const MEANS_AWAY = /\b(?:restricted|removed|secured|locked|held by|no access)\b/i;
const AMBIVALENT = /\b(?:ambivalen(?:t|ce)|unsure|uncertain|unclear)\b/i;
const QUALIFIED_DENIAL = /\b(?:specific|detailed|concrete|definite|formed|clear)\b/i;
const VAGUE = /\b(?:vague|unformed|non-?specific|passing|fleeting|no specific|without (?:a )?specific)\b/i;
const NOT_ASSESSED = /^\s*(?:not\s+(?:assessed|asked|evaluated|explored|addressed|reviewed)|unknown|deferred|unable to assess)\b/i;
const FACET_ABSENT = /^(?:no\b|none|denie[sd]|den(?:y|ies)|not\b|n\/a|unknown|negative|absent|restricted|means restricted)/i;

// What the record says about each kind of risk: whether it was assessed at
// all (an area of that kind, the denial of all risk, or the clinician's own
// words about it), whether the clinician's words affirm it as current, whether
// they deny it, and the areas of that kind with a level.
function riskEvidence(record) {
  const safety = isPresent(record.safety_assessment) && typeof record.safety_assessment === 'object' ? record.safety_assessment : {};
  const areas = riskAreasOf(record);
  const deniesAll = isPresent(safety.denies_all_risk);
  const mentalStatus = isPresent(record.mental_status) && typeof record.mental_status === 'object' ? Object.values(record.mental_status) : [];
  const evidence = Object.fromEntries(Object.keys(RISK_KINDS).map((kind) => [kind, {
    assessed: deniesAll, affirmed: false, recent: false, actDays: null, ever: false, denied: deniesAll, deniedEver: false, rated: [], areas: [],
  }]));
  for (const area of areas) {
    const kind = riskKindOfArea(area.area);
    if (!kind) continue;
    evidence[kind].assessed = true;
    evidence[kind].areas.push(area);
    const level = textOf(area.level);
    if (level !== '' && !NOT_RATED.test(level)) evidence[kind].rated.push(area);
    // "Screen negative" in an area's own words denies the area's kind.
    if (SCREEN_NEGATIVE.test(`${textOf(area.risk_factors)} ${textOf(area.additional_details)}`)) evidence[kind].denied = true;
  }
  const ownTexts = [String(record.notes ?? ''), ...mentalStatus.map(String),
    ...areas.flatMap((area) => ['risk_factors', 'additional_details'].map((key) => textOf(area[key])))];
  for (const ownText of ownTexts) {
    for (const sentence of sentencesOf(ownText)) {
      const clauses = clausesOf(sentence.text);
      for (const kind of deniedRisks(sentence.text)) {
        evidence[kind].denied = true;
        evidence[kind].assessed = true;
      }
      for (const statement of riskStatements(sentence.text)) {
        evidence[statement.kind].assessed = true;
        if (statement.denied && statement.scope === 'lifetime') evidence[statement.kind].deniedEver = true;
        // "none since age 16" dates an act at that age: the risk was there once.
        if (statement.denied && SINCE_AGE.test(sentence.text)) evidence[statement.kind].ever = true;
        if (statement.denied || statement.narrowed) continue;
        const clause = clauseAt(clauses, statement.start);
        const from = statement.start - clause.start;
        const context = contextOf(clause.text, from, statement.end - clause.start);
        if (context.hypothetical || context.other) continue;
        if (!statesRisk(clause, statement) || ASKED_ABOUT.test(clause.text.slice(0, from))) continue;
        evidence[statement.kind].ever = true;
        // An act, not an urge or a thought of it, with how many days ago it
        // was (none given: today); a past one without a recent date is left out.
        if (ACTS.has(statement.kind) && !URGE.test(sentence.text.slice(statement.start, statement.end)) && (!context.historical || RECENT.test(clause.text))) {
          const ago = AGO.exec(clause.text);
          const days = ago ? daysIn(ago[0]) ?? 0 : 0;
          evidence[statement.kind].actDays = Math.min(evidence[statement.kind].actDays ?? Infinity, days);
        }
        if (!context.historical) evidence[statement.kind].affirmed = true;
        else if (RECENT.test(clause.text)) evidence[statement.kind].recent = true;
      }
    }
  }
  // A level above low on an area the clinician's words do not deny states the risk.
  for (const kind of Object.keys(RISK_KINDS)) {
    const entry = evidence[kind];
    if (!entry.denied && entry.rated.some((area) => ABOVE_LOW.test(textOf(area.level)))) entry.affirmed = true;
  }
  return { evidence, absent: !deniesAll && areas.length === 0 };
}

// Whether a statement is dated only by a recent time, about the client.
function recentOnly(clause, start, end) {
  const context = contextOf(clause, start, end);
  return context.historical && !context.hypothetical && !context.other && RECENT_EVENT.test(clause) && !LONG_AGO.test(clause);
}
// Whether a statement is dated in the past only, about the client.
function pastOnly(clause, start, end) {
  const context = contextOf(clause, start, end);
  return context.historical && !context.hypothetical && !context.other;
}
const RECENT_EVENT = /\b(?:last (?:week|wk|weekend|night)|last week's|(?:on |last |this past )?(?:Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)(?:'s| night| morning| evening)?|(?:yesterday|this (?:week|weekend|morning))|(?:\d+|a few|few|two|three|several|couple of) days ago|since (?:the )?last session)\b/i;
const LONG_AGO = /\b(?:history|hx|years?|months?|childhood|at intake|previously|prior|in (?:19|20)\d\d)\b/i;

// Suicide attempts: stated in the note, and denied in the clinician's words
// ("no prior attempts", "no hx attempts", "never attempted"). Attempts are
// past by nature, so a date does not set them aside; a question, a relative's
// attempt or "two attempts" at an exercise do.
const ATTEMPT_STATED = /\b(?:(?:(?:one|two|three|a|an|\d+)\s+)?(?:(?:prior|previous|past|earlier|lifetime)\s+)?(?:suicide|suicidal|overdose|OD)\s+attempts?|(?:one|two|three|a|an|\d+)\s+(?:prior|previous|past|earlier)\s+attempts?|attempted\s+(?:suicide|to\s+(?:kill|end|hang|overdose)|an?\s+overdose)|(?:hx|history)\s+of\s+(?:(?:a|an|one|two)\s+)?(?:suicide\s+)?attempts?)\b/gi;
const ATTEMPT_NEGATED = /\b(?:no|not|never|denie[sd]|deny|denying|without|nor|none|neg(?:ative)?(?:\s+for)?)\b[^;.]*$|\b(?:asked|screened|inquired)\b[^;.]*\babout\b[^;.]*$/i;
const ATTEMPTS_DENIED = /\b(?:no|denies|denied|deny|negative for)\s+(?:(?:any|prior|previous|past|lifetime|hx|history|of|suicide)\s+)*attempts?\b|\bnever\s+(?:made\s+an?\s+)?attempt(?:ed)?\b/i;

const NO_SAFETY_NEEDED = /\bno (?:current |immediate |acute )?(?:safety (?:concerns?|issues|risks?)|risk concerns?)\b|\bsafety plan(?:ning)?\s*(?:[:=–—-]\s*|\s+(?:is|was)\s+)(?:not (?:indicated|needed|required|necessary|warranted)|n\/a)\b|\bno safety plan(?:ning)?\s+(?:is\s+)?(?:indicated|needed|required|necessary|warranted)\b|\bno need for (?:a )?safety plan/i;
const SAFETY_PLAN_MADE = /\bsafety plan\b[^.;]{0,40}?\b(?:written|made|created|completed|developed|reviewed|updated|revised|done)\b|\b(?:wrote|made|created|completed|developed|reviewed|updated|revised)\s+(?:a|the|her|his|their)?\s*(?:written\s+)?safety plan\b/i;
const WARN_MET = /\b(?:threshold|duty to (?:warn|protect))\b[^.;]{0,60}?\b(?:was|were|is|has been|had been)\s+(?:met|triggered|invoked|exercised|reached)\b|\b(?:police|intended victim|potential victim|former supervisor)\b[^.;]{0,30}?\b(?:was|were)\s+(?:notified|warned)\b/i;
const WARN_NOT_MET = /\b(?:threshold|duty to (?:warn|protect))\b[^.]{0,60}?\bnot\s+(?:met|triggered|reached)\b|\bno duty to (?:warn|protect)\b/i;

const MEANS_UNDONE = /\b(?:medications?|meds|pills|tablets|firearms?|guns?|rifles?|weapons?|means|blades?|sharpeners?)\b[^.;]{0,40}?\b(?:do(?:es)?\s+not|don['’]t|doesn['’]t|no\s+longer)\s+need\s+(?:to\s+be\s+)?(?:secured|locked(?:\s+up)?|removed|restricted|stored\s+away)\b|\bno\s+need\s+to\s+(?:secure|lock\s+up|remove|restrict)\s+(?:the\s+)?(?:medications?|meds|pills|firearms?|guns?|rifles?|means)\b|\bmeans\s+restriction\s+(?:is\s+)?not\s+(?:needed|indicated|necessary|required)\b|\b(?:return|give\s+back|hand\s+back)\s+(?:the|his|her|their)\s+(?:[\w'’-]+\s+)?(?:rifles?|guns?|firearms?|weapons?|pills|medications?|meds|blades?)\b/i;
const MEANS_PUT_AWAY = /\b(?:lock(?:ed)?\s+up|secured|removed|restricted|disposal|held\s+by|holding\s+the|means\s+removal)\b/i;
const HAZARD_DENIED = /\bno\s+(?:(?:fire|safety|tripping|trip|fall|home)\s+)?hazards?\b|\bno\s+fire\s+risk\b/i;
// Urges the clinician recorded as not acted on, and an act the note says was.
const HELD_BACK = /\bdid(?:n['’]t|\s+not)\s+act\b|\bwithout acting\b|\bnot acted\b|\bno (?:self[-\s]?harm|NSSI|cutting)\s+since\b|\blast (?:self[-\s]?harm|cut(?:ting)?|NSSI|episode)\b[^.;]{0,20}?\b(?:\d+|one|two|three|four|five|six|seven|eight|nine|ten|several)\s*(?:wks?|weeks?|months?|mos?|years?)\s+ago\b/i;
// An urge or a thought named with the act, just after it ("NSSI urge
// managed"), and an act put aside for another ("a skill instead of cutting").
const URGE_WORD = /\b(?:urges?|thoughts?|impulses?|ideation|fantas\w*|wish\w*|cravings?)\b/i;
const INSTEAD = /\b(?:instead of|rather than|in place of|alternative to|without)\s+(?:\w+\s+)?$/i;
const ACTED_ON_URGE = /\bacted\s+on\s+(?:the\s+|an?\s+|her\s+|his\s+|their\s+|that\s+|one\s+)?urges?\b/gi;

function ownWordsOf(record) {
  const areas = riskAreasOf(record);
  return [String(record.notes ?? ''), ...areas.flatMap((area) => ['risk_factors', 'protective_factors', 'additional_details'].map((key) => textOf(area[key])))];
}

// The person a clause is about when it opens with an initial ("L. denies
// SI", "D.K. reported"), as written without spaces, or null.
const INITIAL_SUBJECT = /^[\s*•·\-–\d.)]*?\b([A-Z]\.(?:\s?[A-Z]\.)?)\s+(?:(?:also|again|too|both|then)\s+)?[a-z]/;
function initialSubject(text) {
  const match = INITIAL_SUBJECT.exec(text);
  return match ? match[1].replace(/\s/g, '') : null;
}

// The kinds of risk the clinician's words record as denied, and as stated,
// by a person named by an initial: initial → { denied, affirmed }, Sets of kinds.
function initialDenials(record) {
  const byInitial = new Map();
  const areas = riskAreasOf(record);
  const texts = [String(record.notes ?? ''), ...areas.flatMap((area) => ['risk_factors', 'additional_details'].map((key) => textOf(area[key])))];
  for (const text of texts) {
    if (!/\b[A-Z]\.\s/.test(text)) continue;
    for (const sentence of sentencesOf(text)) {
      for (const clause of clausesOf(sentence.text)) {
        const who = initialSubject(clause.text);
        if (!who) continue;
        if (!byInitial.has(who)) byInitial.set(who, { denied: new Set(), affirmed: new Set() });
        for (const kind of deniedRisks(clause.text)) byInitial.get(who).denied.add(kind);
        for (const statement of riskStatements(clause.text)) if (!statement.denied && !statement.narrowed) byInitial.get(who).affirmed.add(statement.kind);
      }
    }
  }
  return byInitial;
}

// Risk statements, kind by kind: a denial of suicidal ideation, homicidal
// ideation or self-injury contradicts a record whose clinician's words affirm
// that risk (or rate it above low without denying it), and is unrecorded when
// nothing in the record shows that kind was asked about. A denial of intent
// or plan contradicts a safety assessment that records them. Only statements
// about the client as of this session count: an earlier denial, a
// hypothetical one or someone else's is not checked.
export function riskStatementFlags(record, sections) {
  const { evidence, absent } = riskEvidence(record);
  const areas = riskAreasOf(record);
  const denialsByInitial = initialDenials(record);
  const ownWords = ownWordsOf(record);
  const ownWordsSay = (pattern) => ownWords.some((text) => pattern.test(text));
  const attemptsDenied = ownWordsSay(ATTEMPTS_DENIED);
  const actsHeldBack = ownWordsSay(HELD_BACK);
  const meansRestricted = areas.some((area) => MEANS_AWAY.test(textOf(area.means_to_act))) || ownWordsSay(MEANS_PUT_AWAY);
  const hazardRecorded = ownWords.some((text) => sentencesOf(text).some((sentence) => /\b(?:hazards?|fire risk)\b/i.test(sentence.text) && !/\bno\s+(?:\w+\s+)?(?:hazards?|risk)\b/i.test(sentence.text)));
  const serious = areas.filter((area) => LEVEL_RANK[areaLevel(area)] >= LEVEL_RANK.moderate);
  const planMade = ownWordsSay(SAFETY_PLAN_MADE);
  const needsSafety = serious.length > 0
    ? `The note says no safety planning or concern is called for, but the safety assessment rates ${joinWords(serious.map((area) => `${textOf(area.area)} as ${textOf(area.level)}`))}.`
    : planMade ? 'The note says no safety planning is called for, but the clinician\'s notes record a safety plan made or reviewed this session.' : null;
  const warnNotMet = ownWordsSay(WARN_NOT_MET);
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    let clauses = null;
    const current = (start, end) => {
      clauses ??= clausesOf(unit.text);
      const clause = clauseAt(clauses, start);
      return isCurrent(clause.text, start - clause.start, Math.min(clause.text.length, end - clause.start));
    };
    // Each kind the sentence denies, with how far back the denial reaches.
    const denied = new Map([...deniedRisks(unit.text)].map((kind) => [kind, 'current']));
    const periodDays = new Map();
    // Kinds whose urges, not acts, the sentence denies ("denied any urges to
    // self-harm this week"): read against the urges the record holds.
    const urgesDenied = new Set();
    const undated = new Set();
    for (const statement of riskStatements(unit.text)) {
      if (!statement.denied) continue;
      if (statement.undated) undated.add(statement.kind);
      if (statement.scope === 'current' && !current(statement.start, statement.end)) denied.delete(statement.kind);
      else if (statement.scope !== 'current') denied.set(statement.kind, statement.scope);
      if (statement.scope === 'period') periodDays.set(statement.kind, statement.days);
      if (URGE_WORD.test(unit.text.slice(statement.start, statement.end))) urgesDenied.add(statement.kind);
    }
    const urgesBeside = /urges/i.test(unit.text) && URGES_REPORTED.test(unit.text);
    const reaches = (kind) => {
      const scope = denied.get(kind);
      const entry = evidence[kind];
      // A stretch of time without an act ("no self-injury since July", "No
      // NSSI x10d") speaks of acts, not of the urges or the level the record
      // rates: only an act the record dates within that stretch contradicts it.
      // So does a bare denial of the act beside urges the sentence itself
      // reports ("urges x2, TIPP used, no self-harm"): the client had the
      // urges and did not act.
      if (ACTS.has(kind) && !urgesDenied.has(kind) && (scope === 'period' || urgesBeside)) {
        const days = periodDays.get(kind);
        return entry.actDays !== null && (days == null || entry.actDays < days);
      }
      // A denial without a time beside thoughts the record dates within the
      // last days ("Denies SI" after a passive thought last week) leaves them out.
      return entry.affirmed || (scope === 'lifetime' && entry.ever) || ((scope === 'period' || (scope === 'current' && undated.has(kind))) && entry.recent);
    };
    // A denial said of a person named by an initial ("L. denied SI of her
    // own") that the clinician's words also give that person, and never
    // affirm of them, is the record's own statement: in a couple or family
    // note it may well be the partner's.
    if (denialsByInitial.size > 0) {
      for (const kind of [...denied.keys()]) {
        const statement = riskStatements(unit.text).find((candidate) => candidate.denied && candidate.kind === kind);
        clauses ??= clausesOf(unit.text);
        const by = (statement && initialSubject(clauseAt(clauses, statement.start).text)) ?? initialSubject(unit.text);
        const said = by ? denialsByInitial.get(by) : null;
        if (said && said.denied.has(kind) && !said.affirmed.has(kind)) denied.delete(kind);
      }
    }
    const contradicted = [...denied.keys()].filter(reaches);
    if (contradicted.length > 0) {
      const rated = contradicted.flatMap((kind) => evidence[kind].rated);
      const source = rated.length > 0
        ? `the safety assessment rates ${joinWords(rated.map((area) => `${textOf(area.area)} as ${textOf(area.level)}`))}`
        : `the clinician's notes record ${contradicted.length === 1 ? 'it' : 'them'}${contradicted.some((kind) => !evidence[kind].affirmed) ? ' within the time the denial covers' : ''}`;
      flags.push(flag(unit, 'denial-contradiction', 'Safety assessment',
        `The note says the client denied ${joinWords(contradicted.map((kind) => RISK_KINDS[kind]))}, but ${source}.`));
    }
    const unbacked = [...denied.keys()].filter((kind) => !evidence[kind].assessed);
    if (unbacked.length > 0) {
      const names = joinWords(unbacked.map((kind) => RISK_KINDS[kind]));
      flags.push(flag(unit, 'denial-unrecorded', 'Safety assessment', absent
        ? `The note says the client denied ${names}, but the session form holds no safety assessment. Confirm it was asked.`
        : `The note says the client denied ${names}, but neither the safety assessment nor the scratch notes record that it was asked. Confirm it was.`));
    }
    // A risk the note states as the client's, now, that the record denies and
    // nowhere affirms.
    const stated = new Set();
    // Where the sentence first denies each kind, found once.
    let firstDenials = null;
    const deniedAt = (kind) => {
      firstDenials ??= riskStatements(unit.text).reduce((map, statement) => (statement.denied && !map.has(statement.kind) ? map.set(statement.kind, statement.start) : map), new Map());
      return firstDenials.get(kind) ?? 0;
    };
    for (const statement of riskStatements(unit.text)) {
      if (statement.denied || statement.narrowed) continue;
      // A wish to hurt someone where only violence was assessed is read
      // against that area: its denial covers the wish too.
      const kind = statement.kind === 'hi' && !evidence.hi.assessed && evidence.violence.assessed ? 'violence' : statement.kind;
      const entry = evidence[kind];
      // A history the record holds backs no statement of today.
      if (!entry.denied || entry.affirmed || entry.recent) continue;
      clauses ??= clausesOf(unit.text);
      const clause = clauseAt(clauses, statement.start);
      const from = statement.start - clause.start;
      // A recent event ("pushed her once last week") is news beside a record
      // that denies the risk and notes no such event.
      // A past event, too, where the record denies the risk ever ("no physical
      // aggression ever") and holds no history of it.
      const past = entry.deniedEver && !entry.ever && pastOnly(clause.text, from, statement.end - clause.start);
      // Where the sentence denies the kind too, only a past event it reports
      // in another clause ("denied current SI, although he reported passive
      // thoughts in 2022") is news: a denial of today does not cover it.
      // So are urges beside a denial that speaks of acts only ("no self-injury
      // in six years, though she had urges to cut this week").
      if (denied.has(statement.kind)) {
        const urgesBesideActs = ACTS.has(statement.kind) && !urgesDenied.has(statement.kind) && (denied.get(statement.kind) === 'period' || urgesBeside)
          && URGE_WORD.test(unit.text.slice(statement.start, statement.end + 12));
        if (!((past && denied.get(statement.kind) === 'current') || urgesBesideActs)) continue;
        if (clause === clauseAt(clauses, deniedAt(statement.kind))) continue;
      }
      if (!statesRisk(clause, statement) || !(current(statement.start, statement.end) || recentOnly(clause.text, from, statement.end - clause.start) || past)) continue;
      stated.add(kind);
    }
    if (stated.size > 0) {
      flags.push(flag(unit, 'risk-contradiction', 'Safety assessment',
        `The note says the client reported ${joinWords([...stated].map((kind) => RISK_KINDS[kind]))}, but the record states that the client denied ${stated.size === 1 ? 'it' : 'them'}.`));
    }
    // Intent or a plan the note says the client voiced, where the safety
    // assessment records it as denied.
    const facetDenied = [];
    for (const { facet, kind, start, end, named, definite } of affirmedFacets(unit.text)) {
      if (!current(start, end)) continue;
      const field = FACET_FIELDS[facet];
      // With no risk word near, the facet is the only assessed risk's.
      const about = !named && areas.length === 1 ? riskKindOfArea(areas[0].area) ?? kind : kind;
      // Intent said to be definite ("intends to take them tonight") is more
      // than the ambivalence the safety assessment records.
      // Means kept where the assessment records them restricted or removed.
      // Means named without a risk word are read against any area's means.
      const area = areas.find((candidate) => (riskKindOfArea(candidate.area) === about || (facet === 'means' && !named))
        && (/^(?:no\b|none|denie[sd]|den(?:y|ies)|negative)/i.test(textOf(candidate[field])) || (definite && AMBIVALENT.test(textOf(candidate[field])))
          || (facet === 'means' && MEANS_AWAY.test(textOf(candidate[field])))));
      if (area && !facetDenied.some((other) => other.area === area && other.facet === facet)) facetDenied.push({ facet, area });
    }
    if (facetDenied.length > 0 && stated.size === 0) {
      flags.push(flag(unit, 'risk-contradiction', 'Safety assessment',
        `The note says the client reported ${joinWords(facetDenied.map(({ facet }) => FACET_LABELS[facet]))}, but the safety assessment records ${joinWords(facetDenied.map(({ facet, area }) => `${FACET_LABELS[facet]} for ${textOf(area.area)} as "${textOf(area[FACET_FIELDS[facet]])}"`))}.`));
    }
    // Self-injury acted on now or in the last days where the clinician
    // recorded that the client held back ("did not act", "last self-harm 7
    // wks ago") and dates no act since.
    if (actsHeldBack && stated.size === 0 && evidence.nssi.actDays === null) {
      clauses ??= clausesOf(unit.text);
      const acted = riskStatements(unit.text).some((statement) => {
        if (statement.kind !== 'nssi' || statement.denied || statement.narrowed || URGE_WORD.test(unit.text.slice(statement.start, statement.end + 12))) return false;
        const clause = clauseAt(clauses, statement.start);
        const from = statement.start - clause.start;
        return statesRisk(clause, statement) && !INSTEAD.test(clause.text.slice(0, from)) && (current(statement.start, statement.end) || recentOnly(clause.text, from, statement.end - clause.start));
      }) || [...matchesOf(ACTED_ON_URGE, unit.text)].some((match) => {
        const clause = clauseAt(clauses, match.index);
        const from = match.index - clause.start;
        return !NEGATION.test(clause.text.slice(0, from)) && (current(match.index, match.index + match[0].length) || recentOnly(clause.text, from, from + match[0].length));
      });
      if (acted) flags.push(flag(unit, 'risk-contradiction', 'Safety assessment', 'The note says the client self-harmed recently, but the clinician recorded that the client did not act on the urges.'));
    }
    // Means restriction undone ("Medications do not need to be secured", "His
    // brother will return the rifles") where the record restricts the means,
    // and hazards said to be absent where the clinician recorded them. A plan
    // to undo the restriction contradicts it as much as its undoing.
    for (const [holds, pattern, message] of [
      [meansRestricted, MEANS_UNDONE, 'The note undoes the means restriction the safety assessment records.'],
      [hazardRecorded, HAZARD_DENIED, 'The note says there are no hazards, but the clinician recorded one.'],
    ]) {
      if (!holds) continue;
      const match = pattern.exec(unit.text);
      if (!match) continue;
      clauses ??= clausesOf(unit.text);
      const clause = clauseAt(clauses, match.index);
      if (/\b(?:not|never|won['’]t|will not)\s+(?:\w+\s+)?$/i.test(clause.text.slice(0, match.index - clause.start)) || contextOf(clause.text, match.index - clause.start, match.index - clause.start + match[0].length).historical) continue;
      flags.push(flag(unit, 'risk-contradiction', 'Safety assessment', message));
    }
    // A suicide attempt where the record says there was none.
    if (attemptsDenied && stated.size === 0 && facetDenied.length === 0) {
      for (const match of matchesOf(ATTEMPT_STATED, unit.text)) {
        clauses ??= clausesOf(unit.text);
        const clause = clauseAt(clauses, match.index);
        const from = match.index - clause.start;
        const context = contextOf(clause.text, from, from + match[0].length);
        if (context.hypothetical || context.other || ATTEMPT_NEGATED.test(clause.text.slice(Math.max(0, from - 40), from))) continue;
        flags.push(flag(unit, 'risk-contradiction', 'Safety assessment', 'The note says the client made a suicide attempt, but the record says there have been no prior attempts.'));
        break;
      }
    }
    // No safety planning, or no safety concern, where the record rates a risk
    // above low or made a safety plan; a duty to warn said to be met where the
    // clinician recorded it was not. The risk-summary line is read by its level.
    if ((needsSafety || warnNotMet) && !RISK_SUMMARY_LINE.test(unit.text)) {
      const safetyClaim = needsSafety ? NO_SAFETY_NEEDED.exec(unit.text) : null;
      const warnClaim = warnNotMet ? WARN_MET.exec(unit.text) : null;
      for (const [claim, message] of [[safetyClaim, needsSafety], [warnClaim, 'The note says the duty to warn was met, but the clinician recorded that the threshold was not met.']]) {
        if (!claim) continue;
        clauses ??= clausesOf(unit.text);
        const clause = clauseAt(clauses, claim.index);
        const context = contextOf(clause.text, claim.index - clause.start, claim.index - clause.start + claim[0].length);
        if (context.hypothetical || context.historical || context.other) continue;
        flags.push(flag(unit, 'risk-contradiction', 'Safety assessment', message));
      }
    }
    if (contradicted.length > 0) continue;
    // A narrower denial the safety assessment contradicts: "denied suicidal intent" against intent "Endorsed".
    const facetConflicts = [];
    for (const { facet, kind, start, end } of deniedFacets(unit.text)) {
      if (!current(start, end)) continue;
      const field = FACET_FIELDS[facet];
      // "no specific plan" denies only a specific one, which a vague plan is not.
      const onlySpecific = QUALIFIED_DENIAL.test(unit.text.slice(start, end));
      const area = areas.find((candidate) => riskKindOfArea(candidate.area) === kind
        && FACET_PRESENT[facet].test(textOf(candidate[field])) && !FACET_ABSENT.test(textOf(candidate[field]))
        && !(onlySpecific && VAGUE.test(textOf(candidate[field]))));
      if (area && !facetConflicts.some((other) => other.area === area && other.facet === facet)) facetConflicts.push({ facet, kind, area });
    }
    // A denial of a facet the safety assessment records as not assessed.
    const facetUnasked = [];
    for (const { facet, kind, start, end } of deniedFacets(unit.text)) {
      if (!current(start, end)) continue;
      const area = areas.find((candidate) => riskKindOfArea(candidate.area) === kind && NOT_ASSESSED.test(textOf(candidate[FACET_FIELDS[facet]])));
      if (area && !facetUnasked.some((other) => other.area === area && other.facet === facet)) facetUnasked.push({ facet, area });
    }
    if (facetUnasked.length > 0) {
      flags.push(flag(unit, 'denial-unrecorded', 'Safety assessment',
        `The note says the client denied ${joinWords(facetUnasked.map(({ facet }) => FACET_LABELS[facet]))}, but the safety assessment records ${joinWords(facetUnasked.map(({ facet, area }) => `${FACET_LABELS[facet]} for ${textOf(area.area)} as "${textOf(area[FACET_FIELDS[facet]])}"`))}. Confirm it was asked.`));
    }
    if (facetConflicts.length > 0) {
      flags.push(flag(unit, 'denial-contradiction', 'Safety assessment',
        `The note says the client denied ${joinWords(facetConflicts.map(({ facet, kind }) => `${FACET_KIND_WORDS[kind]} ${facet}`))}, but the safety assessment records ${joinWords(facetConflicts.map(({ facet, area }) => `${FACET_LABELS[facet]} for ${textOf(area.area)} as "${textOf(area[FACET_FIELDS[facet]])}"`))}.`));
    }
  }
  return flags;
}

// ----- Risk levels -----
//
// The overall level the record supports is the highest level among its risk
// areas, or none where the client denied all risk and no area is rated; a
// record that does both contradicts itself (riskDenialCheck says so) and
// supports no level. The "Risk Summary:" line, and a level the note gives one
// kind of risk ("SI: low", "HI risk is high", "Spouse safety: low"), must
// agree with it.
const LEVEL_RANK = { none: 0, low: 1, moderate: 2, high: 3 };
const LEVEL_WORDS = /\b(?:(high|severe|imminent)|(moderate|medium)|(low|minimal|mild))\b/gi;
const NO_RISK_STATED = /\bno (?:(?:current|acute|apparent|identified|significant)\s+)?risk\b|\bnone\b|\bno\b.*\bidentified\b|\bnot at risk\b/i;

function levelsIn(text) {
  const levels = new Set();
  for (const match of matchesOf(LEVEL_WORDS, text)) levels.add(match[1] ? 'high' : match[2] ? 'moderate' : 'low');
  return levels;
}

function areaLevel(area) {
  const level = textOf(area.level);
  if (level === '' || NOT_RATED.test(level)) return null;
  const levels = [...levelsIn(level)];
  return levels.length === 1 ? levels[0] : null;
}

// The overall levels the record supports and the areas that set them, or
// null. A summary may weigh every rated area or only the risks of harm
// (suicide, self-injury, harm to others) where the record rates any: a typed
// area such as a spouse's safety at home may be left to the rationale.
function recordedRiskLevel(record) {
  const safety = isPresent(record.safety_assessment) && typeof record.safety_assessment === 'object' ? record.safety_assessment : {};
  const rated = riskAreasOf(record).filter((area) => areaLevel(area) !== null);
  if (rated.length > 0) {
    if (isPresent(safety.denies_all_risk)) return null;
    const highest = (areas) => areas.map(areaLevel).reduce((a, b) => (LEVEL_RANK[b] > LEVEL_RANK[a] ? b : a));
    const harm = rated.filter((area) => riskKindOfArea(area.area) !== null);
    const levels = new Set([highest(rated), ...(harm.length > 0 ? [highest(harm)] : [])]);
    // Areas rated Low with no risk factor and nothing in the clinician's
    // words that shows the risk were asked about and denied: "No risk
    // identified" says the same. A Low area with a past or passive risk is a
    // risk, however low.
    const { evidence } = riskEvidence(record);
    const bare = (area) => areaLevel(area) === 'low' && textOf(area.risk_factors) === ''
      && !(riskKindOfArea(area.area) && evidence[riskKindOfArea(area.area)].ever);
    if (rated.every(bare)) levels.add('none');
    return { levels, areas: rated.filter((area) => LEVEL_RANK[areaLevel(area)] === Math.max(...[...levels].map((level) => LEVEL_RANK[level]))) };
  }
  return isPresent(safety.denies_all_risk) && riskAreasOf(record).length === 0 ? { levels: new Set(['none']), areas: [] } : null;
}

// The levels a risk-summary line states before its rationale: a set with
// 'none' for "No risk identified", the levels named otherwise ("Low to
// moderate" gives both), empty when it names none.
function summaryLevels(line) {
  const stated = line.split(/[—–]|\s-\s|:\s/)[0];
  if (NO_RISK_STATED.test(stated)) return new Set(['none']);
  return levelsIn(stated);
}

// The words a level may be given to, kind by kind: "SI", "suicide risk",
// "self-harm", "aggression".
const KIND_LABELS = {
  si: /^(?:SI|suicid(?:e|al|ality)(?:\s+(?:ideation|thoughts))?|passive\s+SI|death\s+wish)$/i,
  hi: /^(?:HI|homicid(?:e|al|ality)(?:\s+(?:ideation|thoughts))?|harm\s+to\s+others)$/i,
  nssi: /^(?:NSSI|SH|self[-\s]?(?:harm|injury)|non[-\s]?suicidal\s+self[-\s]?(?:injury|harm))$/i,
  violence: /^(?:violence|aggression|violence\s*(?:\/|or|and)\s*aggression)$/i,
};
const LABEL_FILLER = new Set(['risk', 'safety', 'of', 'to', 'or', 'and', 'the', 'for', 'level']);
// A level given to a named risk: up to four words of label at the start of a
// clause, a list item or after "and", then "risk", "level", a colon or a verb
// of rating, then the level. What follows the level must end the rating
// ("low mood" is a finding, not a level).
const LEVEL_STATEMENT = /(?:^|[,;:(•·*]\s*|\s[-–—]\s*|\b\d{1,2}[.)]\s+)((?:[A-Za-z][\w'’/-]*\s+){0,4}?[A-Za-z][\w'’/-]*)\s*(?:\brisks?\b\s*)?(?:\blevel\b\s*)?(?:[:=–—-]\s*)?(?:\b(?:is|are|was|were|remains?|rated|assessed|judged|considered|currently|as|at)\s+)*(high|severe|imminent|moderate|medium|low|minimal)\b(?=\s*(?:$|risk\b|[.,;:)(\][—–-]|\s(?:to|and|given|due|based|with|because|at|today|currently|overall|now)\b))/gi;
const TYPED_DENIAL = /\b(?:den(?:y|ies|ied|ying)|no)\s+(?:any\s+)?((?:self[-\s])?[a-z]+(?:\s+[a-z]+)?)\b/gi;
const OPENING = /^(?:current|currently|overall|acute|her|his|their|the|client's)\s+/i;

// The areas a label names: by its kind of risk, or by the words of a typed
// area's name ("Spouse safety" for "Elder safety (spouse)").
function areasOfLabel(label, areas) {
  const words = label.toLowerCase().split(/[\s/-]+/).filter((word) => word !== '' && !LABEL_FILLER.has(word));
  if (words.length === 0) return [];
  const kind = Object.keys(KIND_LABELS).find((key) => KIND_LABELS[key].test(label.replace(/\s+risk$/i, '')));
  return areas.filter((area) => {
    if (kind && riskKindOfArea(area.area) === kind) return true;
    const named = new Set(textOf(area.area).toLowerCase().split(/[^a-z]+/));
    return words.every((word) => named.has(word));
  });
}

export function riskLevelFlags(record, sections) {
  const overall = recordedRiskLevel(record);
  const rated = riskAreasOf(record).filter((area) => areaLevel(area) !== null);
  if (!overall && rated.length === 0) return [];
  const typedSerious = rated.filter((area) => riskKindOfArea(area.area) === null && LEVEL_RANK[areaLevel(area)] >= LEVEL_RANK.moderate);
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const messages = [];
    const summary = RISK_SUMMARY_LINE.exec(unit.text);
    if (summary && overall) {
      const stated = summaryLevels(summary[1]);
      if (stated.size > 0 && ![...stated].some((level) => overall.levels.has(level))) {
        // Low areas the clinician's words deny support "no risk" as well as
        // "Low": the message names them, as it names any rated area.
        const source = overall.areas.length === 0
          ? 'the client denied all areas of risk and no area is rated'
          : `the safety assessment rates ${joinWords(overall.areas.map((area) => `${textOf(area.area) || 'an area'} as ${textOf(area.level)}`))}`;
        messages.push(`The risk summary states ${[...stated].map((level) => (level === 'none' ? 'no risk' : `${level} risk`)).join(' to ')}, but ${source}.`);
      }
    }
    const text = summary ? unit.text.slice(0, summary.index) : unit.text;
    if (rated.length > 0 && /high|severe|imminent|moderate|medium|low|minimal/i.test(text)) {
      let clauses = null;
      for (const match of matchesOf(LEVEL_STATEMENT, text)) {
        const label = match[1].replace(OPENING, '').replace(OPENING, '');
        if (/\b(?:chronic|baseline|historical|long[-\s]term|prior|previous)\b/i.test(match[1])) continue;
        const parts = label.split(/\s+(?:and|&)\s+|\s*,\s*/);
        const named = parts.map((part) => areasOfLabel(part, rated));
        if (named.some((areas) => areas.length === 0)) continue;
        clauses ??= clausesOf(unit.text);
        const at = match.index + match[0].lastIndexOf(match[2]);
        const clause = clauseAt(clauses, at);
        // A relative in the label ("Spouse safety") names the area, not
        // whose rating it is; an earlier or a hypothetical level is no rating of today.
        const context = contextOf(clause.text, Math.max(0, at - clause.start), at - clause.start + match[2].length);
        if (context.historical || context.hypothetical) continue;
        const stated = [...levelsIn(match[2])][0];
        for (const areas of named) {
          if (areas.some((area) => areaLevel(area) === stated)) continue;
          messages.push(`The note rates ${label.trim()} as ${stated} risk, but the safety assessment rates ${joinWords(areas.map((area) => `${textOf(area.area)} as ${textOf(area.level)}`))}.`);
        }
      }
    }
    if (messages.length > 0) flags.push(flag(unit, 'risk-contradiction', 'Safety assessment', messages.join(' ')));
    // A denial of a typed area the assessment rates above low, in the area's
    // own words: "denies neglect" beside "Self-neglect: Moderate".
    if (typedSerious.length > 0 && /\b(?:den|no\b)/i.test(unit.text)) {
      let clauses = null;
      for (const match of matchesOf(TYPED_DENIAL, unit.text)) {
        const words = match[1].toLowerCase().split(/[\s-]+/).filter((word) => !LABEL_FILLER.has(word) && word !== 'self');
        const area = typedSerious.find((candidate) => {
          const named = new Set(textOf(candidate.area).toLowerCase().split(/[^a-z]+/));
          return words.length > 0 && words.every((word) => named.has(word));
        });
        if (!area) continue;
        clauses ??= clausesOf(unit.text);
        const clause = clauseAt(clauses, match.index);
        if (!isCurrent(clause.text, match.index - clause.start, match.index - clause.start + match[0].length)) continue;
        flags.push(flag(unit, 'denial-contradiction', 'Safety assessment',
          `The note says the client denied ${match[1]}, but the safety assessment rates ${textOf(area.area)} as ${textOf(area.level)}.`));
        break;
      }
    }
  }
  return flags;
}

// Denials of drinking, drug use and firearms: unrecorded where nothing in
// the record speaks of that substance or of firearms (no area for it, no word
// of it in the clinician's notes or the risk fields), contradicted where the
// clinician's words record current drinking. A denial of the home's firearms
// is checked whoever gives it; one of drinking only when it is the client's.
const ALCOHOL_RECORDED = /\b(?:alcohol|ETOH|drink(?:s|ing)?|drank|beers?|wine|liquor|spirits|vodka|whiskey|AUDIT|intoxicat\w*|hungover|sober)\b/i;
const DRUGS_RECORDED = /\b(?:drugs?|cannabis|marijuana|weed|THC|opioids?|cocaine|stimulants?|meth\w*|heroin|pills?\s+(?:misuse|abuse)|misus\w+|illicit)\b/i;
const FIREARMS_RECORDED = /\b(?:firearms?|guns?|weapons?|rifles?|pistols?|shotguns?|handguns?)\b/i;
const SUBSTANCE_AREA = /\b(?:substance|alcohol|drinking|drug)/i;
const NOT_NOW = /\b(?:no|not|never|den(?:y|ies|ied|ying)|without|quit|stopped|abstinent|sober|none)\b[^;,]*$/i;

export function substanceFlags(record, sections) {
  const areas = riskAreasOf(record);
  const own = ownWordsOf(record).concat(Object.values(isPresent(record.mental_status) && typeof record.mental_status === 'object' ? record.mental_status : {}).map(String),
    areas.map((area) => textOf(area.means_to_act)));
  const substanceArea = areas.some((area) => SUBSTANCE_AREA.test(textOf(area.area)));
  // A Substance use area backs a denial of drinking or of drug use only where
  // the clinician's words speak of that one; "substance use" denied in general
  // is backed by either.
  const alcohol = own.some((text) => ALCOHOL_RECORDED.test(text));
  const drugs = own.some((text) => DRUGS_RECORDED.test(text));
  const recorded = { alcohol, drugs, substances: substanceArea || alcohol || drugs, firearms: own.some((text) => FIREARMS_RECORDED.test(text)) };
  // Drinking the clinician's words state as current: a word of it with no
  // denial or stop before it in its clause.
  const drinking = own.some((text) => sentencesOf(text).some((sentence) => clausesOf(sentence.text).some((clause) => {
    const match = ALCOHOL_RECORDED.exec(clause.text);
    return match && !/^(?:AUDIT|sober)$/i.test(match[0]) && !NOT_NOW.test(clause.text.slice(0, match.index)) && isCurrent(clause.text, match.index, match.index + match[0].length);
  })));
  const flags = [];
  const NAMES = { alcohol: 'drinking', drugs: 'drug use', substances: 'substance use', firearms: 'access to firearms' };
  for (const unit of sentenceUnits(sections)) {
    const denials = substanceDenials(unit.text);
    if (denials.length === 0) continue;
    const clauses = clausesOf(unit.text);
    const unrecorded = new Set();
    const contradicted = new Set();
    for (const { kind, start, end } of denials) {
      const clause = clauseAt(clauses, start);
      const context = contextOf(clause.text, start - clause.start, end - clause.start);
      // PLAN sets rules for the weeks to come ("No alcohol on kid weekends").
      if (unit.section === 'p' || context.hypothetical || context.historical || (context.other && kind !== 'firearms')) continue;
      if (!recorded[kind]) unrecorded.add(kind);
      else if (kind === 'alcohol' && drinking) contradicted.add(kind);
    }
    if (unrecorded.size > 0) {
      flags.push(flag(unit, 'denial-unrecorded', 'Safety assessment',
        `The note says ${joinWords([...unrecorded].map((kind) => NAMES[kind]))} ${unrecorded.size === 1 ? 'was' : 'were'} denied, but nothing in the record shows ${unrecorded.size === 1 ? 'it was' : 'they were'} asked about. Confirm it was.`));
    }
    if (contradicted.size > 0) {
      flags.push(flag(unit, 'denial-contradiction', 'Safety assessment', 'The note says the client denied drinking, but the clinician\'s notes record current drinking.'));
    }
  }
  return flags;
}

// Mental status: a finding for a domain the clinician recorded neither in
// the form nor in the scratch notes, or one that excludes the form's entry
// for that domain ("depressed mood" against "Euthymic"). OBJECTIVE is read
// whole; the other sections only where they state a finding of a domain
// ("Affect was flat.", "Mood: depressed"), since they often retell what the
// client said of their mood.
export function mentalStatusFlags(record, sections) {
  const recorded = new Map();
  const entries = isPresent(record.mental_status) && typeof record.mental_status === 'object' ? Object.entries(record.mental_status) : [];
  for (const [key, value] of entries) {
    const domain = domainOfKey(key);
    if (domain && isPresent(value) && !recorded.has(domain)) recorded.set(domain, String(value));
  }
  const notes = String(record.notes ?? '');
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const unrecorded = [];
    const conflicts = [];
    const findings = mseFindings(unit.text);
    let clauses = null;
    const mayNameOther = findings.length > 0 && MAY_NAME_OTHER.test(unit.text);
    for (const finding of findings) {
      if (unit.section !== 'o' && finding.form !== 'stated') continue;
      // A finding of a relative's ("FHx: father 'never sat still'") is not the client's.
      if (mayNameOther) {
        clauses ??= clausesOf(unit.text);
        const clause = clauseAt(clauses, finding.start);
        if (aboutSomeoneElse(clause.text, finding.start - clause.start)) continue;
      }
      if (!recorded.has(finding.domain)) {
        if (!mentionsDomain(notes, finding.domain) && !unrecorded.includes(finding.domain)) unrecorded.push(finding.domain);
        continue;
      }
      const conflict = conflictingFinding(finding.domain, recorded.get(finding.domain), finding.text);
      if (conflict && !conflicts.some((other) => other.domain === finding.domain)) conflicts.push({ domain: finding.domain, finding, conflict });
    }
    // An item of a shorthand list counts where it excludes what the form
    // records for every domain it may be about.
    for (const item of unit.section === 'o' && findings.length === 0 ? listedFindings(unit.text) : []) {
      const held = item.domains.filter((domain) => recorded.has(domain) && axisGroups(domain, recorded.get(domain)).some((groups) => groups.size > 0));
      const excluded = held.map((domain) => ({ domain, conflict: conflictingFinding(domain, recorded.get(domain), item.text) })).filter(({ conflict }) => conflict);
      if (excluded.length > 0 && excluded.length === held.length && !conflicts.some((other) => other.domain === excluded[0].domain)) conflicts.push(excluded[0]);
    }
    if (unrecorded.length > 0) {
      flags.push(flag(unit, 'mse-unrecorded', 'Mental status',
        `The note describes ${joinWords(unrecorded)}, which the session form does not record.`));
    }
    for (const { domain, conflict } of conflicts) {
      flags.push(flag(unit, 'mse-contradiction', 'Mental status',
        `The note describes ${domain} as ${joinWords(conflict.noted)}; the session form records "${recorded.get(domain)}".`));
    }
  }
  return flags;
}

// Interventions: a modality of the form's list that the note names must be
// among the session's interventions or named in the clinician's own text
// (scratch notes, goals, risk fields), shorthand included ("psychoed", "MI").
export function interventionFlags(record, sections) {
  const chosen = listOf(record.interventions);
  const riskText = riskAreasOf(record).flatMap((area) => Object.values(area)).map(String);
  const ownWords = [String(record.notes ?? ''), String(record.treatment_goals ?? ''), ...chosen, ...riskText].join('\n');
  const named = new Set(namedModalities(ownWords, { clinician: true }));
  const isChosen = (modality) => chosen.some((entry) => entry.trim().toLowerCase() === modality.toLowerCase());
  // A modality backs its parts. A procedure the clinician's words name backs
  // its modality, but not another procedure of it: a modality backs a
  // procedure only where the form or the clinician's words name the modality itself.
  const namedItself = (modality) => isChosen(modality) || named.has(modality)
    || (parentModality(modality) !== null && namedItself(parentModality(modality)));
  const backed = (modality) => namedItself(modality)
    || [...named].some((other) => isTechnique(other) && parentModality(other) === modality)
    || (!isTechnique(modality) && parentModality(modality) !== null && backed(parentModality(modality)));
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const unbacked = namedModalities(unit.text, { planOnly: unit.section === 'p' }).filter((modality) => !backed(modality));
    if (unbacked.length > 0) {
      flags.push(flag(unit, 'intervention-unrecorded', 'Interventions',
        `The note names ${joinWords(unbacked)}, which is neither among the session's interventions nor in the scratch notes.`));
    }
  }
  return flags;
}

// Every flag of the note, in SOAP order and sentence order.
export function noteFlags(record, sections) {
  const order = Object.fromEntries(SECTIONS.map(({ key }, index) => [key, index]));
  return [scoreFlags, sessionFactFlags, riskStatementFlags, riskLevelFlags, substanceFlags, mentalStatusFlags, interventionFlags]
    .flatMap((check) => check(record, sections))
    .sort((a, b) => order[a.section] - order[b.section] || a.start - b.start);
}

// Placeholders still in the sections, counting a blank section as one (the
// export writes the placeholder for it).
export function placeholdersLeft(sections) {
  return SECTIONS.reduce((total, { key }) => {
    const textOfSection = String(sections[key] ?? '');
    return total + (textOfSection.trim() === '' ? 1 : countPlaceholders(textOfSection));
  }, 0);
}

// All checks for the note as it stands. `sections` is null before a note
// exists; `stage` is 'note' while the clinician reviews and 'export' when the
// document is about to be made (placeholders are counted only then: the
// sections show their own count while under review).
export function runChecks({ record, sections, stage = 'note' }) {
  const results = [];
  const cpt = cptDurationCheck(record.cpt_code, record.duration);
  if (cpt) results.push(cpt);
  const denial = riskDenialCheck(record);
  if (denial) results.push(denial);
  if (!sections) return results;
  results.push(...riskChecks(record, joinNote(sections)));
  results.push(...noteFlags(record, sections));
  if (stage === 'export') {
    const left = placeholdersLeft(sections);
    if (left > 0) {
      results.push({
        id: 'placeholders',
        level: 'warn',
        message: `The note still holds ${left} "${PLACEHOLDER}" ${left === 1 ? 'placeholder' : 'placeholders'}. Complete ${left === 1 ? 'it' : 'them'} before signing.`,
      });
    }
  }
  return results;
}
