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

import { OTHER_RISK_AREA, OTHER_SESSION_TYPE, RISK_FIELDS } from './catalog.mjs';

const text = (value) => String(value ?? '').trim();

function sessionTypeOf(state) {
  const chosen = text(state.sessionType);
  return chosen === OTHER_SESSION_TYPE ? text(state.sessionTypeOther) : chosen;
}

// Zero minutes is no duration: it is left out (the form says so).
export function isZeroDuration(value) {
  return /^0+$/.test(text(value));
}

// Minutes typed as a whole number travel as a number; anything else the
// clinician typed travels as the text itself.
function durationOf(value) {
  const typed = text(value);
  if (isZeroDuration(typed)) return '';
  return /^\d+$/.test(typed) ? Number(typed) : typed;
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
