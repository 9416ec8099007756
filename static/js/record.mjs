// Turns what the session form holds into the session record that /generate and
// /export/docx accept. Empty fields are left out of the record altogether, so
// the server never sees a half-filled value. Pure; no DOM.
//
// The form state (read from the page by form.mjs) looks like:
//   { clientId, sessionDate, sessionType, sessionTypeOther, duration, cptCode,
//     diagnosisCodes: [text], treatmentGoals, notes,
//     mentalStatus: [{ label, choice, detail }],
//     scores: [{ instrument, score }],
//     interventions: [text],
//     deniesAllRisk: boolean,
//     riskAreas: [{ area, areaOther, level, intent_to_act, plan_to_act,
//                   means_to_act, risk_factors, protective_factors,
//                   additional_details }] }

import { INTERVENTION_ALIASES, INTERVENTIONS, OTHER_RISK_AREA, OTHER_SESSION_TYPE, RISK_FIELDS } from './catalog.mjs';

const text = (value) => String(value ?? '').trim();

function sessionTypeOf(state) {
  const chosen = text(state.sessionType);
  return chosen === OTHER_SESSION_TYPE ? text(state.sessionTypeOther) : chosen;
}

// Zero minutes is no duration: it is left out (the form says so).
export function isZeroDuration(value) {
  return /^0+$/.test(text(value)) || durationMinutes(value) === 0;
}

// What clinicians type for a length of time, read as whole minutes: "50",
// "50 min", "50 minutes", "50m", "1 hour", "1.5 hrs", "1h 15m". Null for
// anything else (it travels as typed, and the form says how it will read).
const UNIT_MINUTES = [
  { pattern: /^(?:h|hrs?|hours?)$/, factor: 60 },
  { pattern: /^(?:m|mins?|minutes?)\.?$/, factor: 1 },
];
export function durationMinutes(value) {
  const typed = text(value).toLowerCase();
  if (typed === '') return null;
  const parts = [...typed.matchAll(/(\d+(?:[.,]\d+)?)\s*([a-z.]*)\s*/g)];
  if (parts.length === 0 || parts.map((part) => part[0]).join('') !== typed) return null;
  let total = 0;
  for (const [, number, unit] of parts) {
    const rule = unit === '' ? (parts.length === 1 ? UNIT_MINUTES[1] : null) : UNIT_MINUTES.find((candidate) => candidate.pattern.test(unit));
    if (!rule) return null;
    total += Number(number.replace(',', '.')) * rule.factor;
  }
  return Number.isInteger(total) ? total : null;
}

// Minutes in any of the forms above travel as a number; anything else the
// clinician typed travels as the text itself.
function durationOf(value) {
  const typed = text(value);
  if (isZeroDuration(typed)) return '';
  const minutes = durationMinutes(typed);
  return minutes === null ? typed : minutes;
}

function nonBlankList(values) {
  return (values || []).map(text).filter((value) => value !== '');
}

function mentalStatusOf(rows) {
  const entries = {};
  for (const row of rows || []) {
    const value = [text(row.choice), text(row.detail)].filter((part) => part !== '').join('; ');
    if (text(row.label) !== '' && value !== '') entries[text(row.label)] = value;
  }
  return entries;
}

// Scores travel as text: a score of 0 is a real result, and the number 0 would
// read as an empty value on the server.
function scoresOf(rows) {
  const entries = {};
  for (const row of rows || []) {
    const name = text(row.instrument);
    const score = text(row.score);
    if (name !== '' && score !== '') entries[name] = score;
  }
  return entries;
}

function riskAreaOf(row) {
  const area = {};
  const name = text(row.area) === OTHER_RISK_AREA ? text(row.areaOther) : text(row.area);
  if (name !== '') area.area = name;
  for (const field of RISK_FIELDS) {
    const value = text(row[field.key]);
    if (value !== '') area[field.key] = value;
  }
  return area;
}

function safetyOf(state) {
  const safety = {};
  if (state.deniesAllRisk) safety.denies_all_risk = true;
  const areas = (state.riskAreas || []).map(riskAreaOf).filter((area) => Object.keys(area).length > 0);
  if (areas.length > 0) safety.areas = areas;
  return safety;
}

function isEmpty(value) {
  if (value === '' || value === null || value === undefined) return true;
  if (Array.isArray(value)) return value.length === 0;
  if (typeof value === 'object') return Object.keys(value).length === 0;
  return false;
}

export function buildRecord(state) {
  const candidate = {
    client_id: text(state.clientId),
    session_date: text(state.sessionDate),
    session_type: sessionTypeOf(state),
    duration: durationOf(state.duration),
    cpt_code: text(state.cptCode),
    diagnosis_codes: nonBlankList(state.diagnosisCodes),
    treatment_goals: text(state.treatmentGoals),
    notes: text(state.notes),
    mental_status: mentalStatusOf(state.mentalStatus),
    assessment_scores: scoresOf(state.scores),
    interventions: nonBlankList(state.interventions),
    safety_assessment: safetyOf(state),
  };
  const record = {};
  for (const [key, value] of Object.entries(candidate)) {
    if (!isEmpty(value)) record[key] = value;
  }
  return record;
}

// The record the export takes: the same session record with the four section
// texts as edited by the clinician.
export function exportRecord(record, sections) {
  return { ...record, sections: { s: sections.s ?? '', o: sections.o ?? '', a: sections.a ?? '', p: sections.p ?? '' } };
}

// A name reduced to what tells two spellings of it apart: case, hyphens,
// punctuation and British "-our" spellings do not.
function nameKey(value) {
  return text(value).toLowerCase().replace(/behaviour/g, 'behavior').replace(/[^a-z0-9]+/g, ' ').trim();
}

// The catalogue's intervention that a typed name stands for (its full name,
// its name without the abbreviation, the abbreviation in its parentheses, or
// another name clinicians use for it), or null.
export function catalogIntervention(typed) {
  const wanted = nameKey(typed);
  if (wanted === '') return null;
  return INTERVENTIONS.find((name) => {
    const abbreviation = /\(([^)]+)\)\s*$/.exec(name);
    const names = [name, name.replace(/\s*\([^)]*\)\s*$/, ''), ...(abbreviation ? [abbreviation[1]] : []), ...(INTERVENTION_ALIASES[name] || [])];
    return names.some((candidate) => nameKey(candidate) === wanted);
  }) || null;
}

// Whether two typed names are the same intervention or the same anything else
// on a list (spelling aside).
export const sameName = (a, b) => nameKey(a) === nameKey(b);

// The ICD-10 code a diagnosis entry starts with ("F41.1 Generalized anxiety
// disorder" gives "F41.1"), or null.
function diagnosisCode(entry) {
  const match = /^\s*([A-Za-z]\d{2}(?:\.[0-9A-Za-z]{1,4})?)(?![0-9A-Za-z.])/.exec(String(entry ?? ''));
  return match ? match[1].toUpperCase() : null;
}

// The entry already on the list that `typed` repeats (the same code, or the
// same words where there is no code), or null.
export function repeatedDiagnosis(typed, entries) {
  const code = diagnosisCode(typed);
  return entries.find((entry) => {
    const other = diagnosisCode(entry);
    return code && other ? code === other : sameName(entry, typed);
  }) ?? null;
}

// What the exported document holds, as one text to compare: the record and
// the sections, without the scratch notes (the document never shows them).
export function documentKey(record, sections) {
  const { notes: _notes, ...rest } = exportRecord(record, sections);
  return JSON.stringify(rest);
}

// What of the record the note's checks compare the note with, in a few words
// each, for the list that found nothing to flag.
export function recordCoverage(record) {
  const parts = [];
  const scores = Object.keys(record.assessment_scores || {});
  if (scores.length > 0) parts.push(`the scores (${scores.join(', ')})`);
  const facts = [['session_date', 'date'], ['session_type', 'session type'], ['duration', 'duration'], ['cpt_code', 'CPT code'], ['diagnosis_codes', 'diagnoses']]
    .filter(([key]) => record[key] !== undefined).map(([, words]) => words);
  if (facts.length > 0) parts.push(`the ${facts.length === 1 ? facts[0] : `${facts.slice(0, -1).join(', ')} and ${facts.at(-1)}`}`);
  parts.push(record.safety_assessment ? 'the safety assessment' : 'the absence of a safety assessment');
  if (record.mental_status) parts.push('the mental status');
  if (record.interventions) parts.push('the interventions');
  return parts;
}
