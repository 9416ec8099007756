// The advisory checks the clinician sees next to the note: billing code against
// session length, the note's risk summary against the safety assessment, and
// placeholders left at export time. They inform and never block. Pure; no DOM.

import { CPT_TIME_RULES } from './catalog.mjs';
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
  const areas = Array.isArray(safety.areas) ? safety.areas : [];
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
// document has been made.
export function runChecks({ record, sections, stage = 'note' }) {
  const results = [];
  const cpt = cptDurationCheck(record.cpt_code, record.duration);
  if (cpt) results.push(cpt);
  if (!sections) return results;
  results.push(...riskChecks(record, joinNote(sections)));
  if (stage === 'export') {
    const left = placeholdersLeft(sections);
    if (left > 0) {
      results.push({
        id: 'placeholders',
        level: 'warn',
        message: `The exported document still holds ${left} "${PLACEHOLDER}" ${left === 1 ? 'placeholder' : 'placeholders'}. Complete ${left === 1 ? 'it' : 'them'} before signing.`,
      });
    }
  }
  return results;
}
