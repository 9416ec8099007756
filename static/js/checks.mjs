// The advisory checks the clinician sees next to the note: billing code against
// session length, a denial of all risk beside a rated risk area, the note's risk
// summary against the safety assessment, every sentence whose checkable
// statements the session record does not back, and placeholders left at export
// time. They inform and never block: the export lists the open ones and lets the
// clinician go ahead. Pure; no DOM.

import { CPT_TIME_RULES } from './catalog.mjs';
import {
  copiedDiagnoses, deniedRisks, instrumentMentions, instrumentsFor, leadingNumber,
  namedModalities, parentModality, riskKindOfArea, RISK_KINDS, scoresOf, sentencesOf, statedCptCodes,
  statedDurations,
} from './claims.mjs';
import { conflictingFinding, domainOfKey, mentionsDomain, mseFindings } from './mse.mjs';
import { countPlaceholders, joinNote, PLACEHOLDER, SECTIONS } from './sections.mjs';

const MODERATE_OR_HIGH = new Set(['moderate', 'high']);

function minutesOf(duration) {
  const typed = String(duration ?? '').trim();
  return /^\d+$/.test(typed) ? Number(typed) : null;
}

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

// The "Risk Summary:" line of a note, and the level it states:
// { line, level: 'none' | 'low' | 'moderate' | 'high' | 'unknown' } or null.
export function riskSummaryOf(noteText) {
  const match = /risk summary[ \t*_]*:([^\n]*)/i.exec(String(noteText ?? ''));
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
  if (serious.length > 0) {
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
function sentenceUnits(sections, keys = ['s', 'o', 'a', 'p']) {
  return SECTIONS.filter(({ key }) => keys.includes(key))
    .flatMap(({ key }) => sentencesOf(sections?.[key] ?? '').map((sentence) => ({ section: key, ...sentence })));
}

function flag(unit, id, field, message) {
  return { id, level: 'warn', section: unit.section, start: unit.start, end: unit.end, sentence: unit.text, field, message };
}

// Scores: a number the note gives for an instrument must be the record's, and
// an instrument the form's scores do not hold must at least be named in the
// scratch notes (whose number then counts as the record's).
export function scoreFlags(record, sections) {
  const instruments = instrumentsFor(record);
  const scores = scoresOf(record);
  const notesMentions = instrumentMentions(String(record.notes ?? ''), instruments);
  const formValue = (instrument) => {
    const key = Object.keys(scores).find((name) => instrument.patterns.some((pattern) => name.search(pattern) >= 0));
    return key === undefined ? null : scores[key];
  };
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const reported = new Set();
    for (const mention of instrumentMentions(unit.text, instruments)) {
      if (reported.has(mention.name)) continue;
      const instrument = instruments.find((candidate) => candidate.name === mention.name);
      const value = formValue(instrument);
      const inNotes = notesMentions.filter((other) => other.name === mention.name);
      if (value === null && inNotes.length === 0) {
        reported.add(mention.name);
        flags.push(flag(unit, 'instrument-not-administered', 'Assessment scores',
          `${mention.name} was not administered according to the session form.`));
        continue;
      }
      if (mention.score === null) continue;
      const noted = inNotes.find((other) => other.score !== null);
      const expected = value !== null ? leadingNumber(value) : noted ? noted.score : null;
      if (expected === null || expected === mention.score) continue;
      reported.add(mention.name);
      const source = value !== null ? `the session form records ${value}` : `the scratch notes give ${expected}`;
      flags.push(flag(unit, 'score-mismatch', value !== null ? 'Assessment scores' : 'Scratch notes',
        `The note gives ${mention.name} as ${mention.score}; ${source}.`));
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
  for (const unit of sentenceUnits(sections, ['s', 'o', 'a'])) {
    for (const stated of statedDurations(unit.text)) {
      if (duration === '') {
        flags.push(flag(unit, 'duration-unrecorded', 'Duration', `The note states a ${stated}-minute session; the session form records no duration.`));
      } else if (minutes !== null && stated !== minutes) {
        flags.push(flag(unit, 'duration-mismatch', 'Duration', `The note states a ${stated}-minute session; the session form records ${minutes} minutes.`));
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
    }
  }
  return flags;
}

const NOT_RATED = /^(?:none|no risk(?: identified)?|not rated|n\/a)$/i;

// Risk statements: a denial of suicidal ideation, homicidal ideation or
// self-injury contradicts a safety assessment that rates that area above
// none, and is unrecorded when the form holds no safety assessment at all,
// unless the clinician's own notes or mental-status entries record it.
export function riskStatementFlags(record, sections) {
  const safety = isPresent(record.safety_assessment) && typeof record.safety_assessment === 'object' ? record.safety_assessment : {};
  const areas = riskAreasOf(record);
  const absent = !isPresent(safety.denies_all_risk) && areas.length === 0;
  const rated = Object.fromEntries(Object.keys(RISK_KINDS).map((kind) => [kind, areas.filter((area) => {
    const level = textOf(area.level);
    return riskKindOfArea(area.area) === kind && level !== '' && !NOT_RATED.test(level);
  })]));
  const mentalStatus = isPresent(record.mental_status) && typeof record.mental_status === 'object' ? Object.values(record.mental_status) : [];
  const ownWords = [String(record.notes ?? ''), ...mentalStatus.map(String)].join('\n');
  const recordedDenials = new Set(sentencesOf(ownWords).flatMap((sentence) => [...deniedRisks(sentence.text)]));

  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const denied = [...deniedRisks(unit.text)];
    const contradicted = denied.filter((kind) => rated[kind].length > 0);
    if (contradicted.length > 0) {
      const ratings = contradicted.flatMap((kind) => rated[kind]).map((area) => `${textOf(area.area)} as ${textOf(area.level)}`);
      flags.push(flag(unit, 'denial-contradiction', 'Safety assessment',
        `The note says the client denied ${joinWords(contradicted.map((kind) => RISK_KINDS[kind]))}, but the safety assessment rates ${joinWords(ratings)}.`));
    }
    const unbacked = absent ? denied.filter((kind) => !recordedDenials.has(kind)) : [];
    if (unbacked.length > 0) {
      flags.push(flag(unit, 'denial-unrecorded', 'Safety assessment',
        `The note says the client denied ${joinWords(unbacked.map((kind) => RISK_KINDS[kind]))}, but the session form holds no safety assessment. Confirm it was asked.`));
    }
  }
  return flags;
}

// Mental status, in OBJECTIVE: a finding for a domain the clinician recorded
// neither in the form nor in the scratch notes, or one that excludes the
// form's entry for that domain ("depressed mood" against "Euthymic").
export function mentalStatusFlags(record, sections) {
  const recorded = new Map();
  const entries = isPresent(record.mental_status) && typeof record.mental_status === 'object' ? Object.entries(record.mental_status) : [];
  for (const [key, value] of entries) {
    const domain = domainOfKey(key);
    if (domain && isPresent(value) && !recorded.has(domain)) recorded.set(domain, String(value));
  }
  const notes = String(record.notes ?? '');
  const flags = [];
  for (const unit of sentenceUnits(sections, ['o'])) {
    const unrecorded = [];
    const conflicts = [];
    for (const finding of mseFindings(unit.text)) {
      if (!recorded.has(finding.domain)) {
        if (!mentionsDomain(notes, finding.domain) && !unrecorded.includes(finding.domain)) unrecorded.push(finding.domain);
        continue;
      }
      const conflict = conflictingFinding(finding.domain, recorded.get(finding.domain), finding.text);
      if (conflict && !conflicts.some((other) => other.domain === finding.domain)) conflicts.push({ domain: finding.domain, finding, conflict });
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
  const backed = (modality) => chosen.some((entry) => entry.trim().toLowerCase() === modality.toLowerCase())
    || named.has(modality) || (parentModality(modality) !== null && backed(parentModality(modality)));
  const flags = [];
  for (const unit of sentenceUnits(sections)) {
    const unbacked = namedModalities(unit.text).filter((modality) => !backed(modality));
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
  return [scoreFlags, sessionFactFlags, riskStatementFlags, mentalStatusFlags, interventionFlags]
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
