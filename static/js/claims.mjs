// Reading a note's checkable statements: its sentences and where they stand,
// the instruments and scores it names, the session length and billing code it
// states, the diagnosis codes and names it copies, the denials of suicidal
// ideation, homicidal ideation and self-injury it makes, and the intervention
// modalities it names. Each reader only finds; checks.mjs compares what was
// found with the session record. The readers are deliberately narrow: a
// statement they cannot place with confidence is not read at all. Pure; no DOM.

import { INSTRUMENTS, INTERVENTIONS } from './catalog.mjs';

const escapeRegExp = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// ----- Sentences -----

// Words whose final dot does not end a sentence.
const ABBREVIATION_BEFORE_DOT = /(?:^|[\s("'])(?:[A-Za-z](?:\.[A-Za-z])*|Dr|Mr|Mrs|Ms|St|vs|approx|e\.g|i\.e|a\.m|p\.m)$/;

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
    if (match[0] === '.' && ABBREVIATION_BEFORE_DOT.test(source.slice(from, match.index))) continue;
    close(match.index + match[0].length);
  }
  close(source.length);
  return sentences;
}

// ----- Instruments and scores -----

// Names the clinical system prompt tells the model never to invent that the
// session form does not list among its instruments.
const PROMPT_INSTRUMENT_NAMES = ['C-SSRS'];

// A pattern for an instrument's name: hyphens and spaces inside it are
// optional ("PHQ-9", "PHQ 9", "PHQ9"). A name of capitals without digits is
// matched in capitals only, so that "AUDIT" is not read in "audit".
function namePattern(name) {
  const parts = name.trim().split(/[-‐‑–\s]+/).map(escapeRegExp);
  const letters = name.replace(/[^A-Za-z]/g, '');
  const capitalsOnly = letters !== '' && letters === letters.toUpperCase() && !/\d/.test(name);
  return new RegExp(`(?<![A-Za-z0-9])${parts.join('[-‐‑–\\s]?')}(?![A-Za-z0-9])`, capitalsOnly ? 'g' : 'gi');
}

// The instruments a note may name: the form's list, the names the system
// prompt mentions, and the record's own instruments. A record name written as
// "Long name (ABBR)" is also found under either part, the part in brackets
// only when it is an abbreviation.
// Returns [{ name, patterns, known }], `known` for the names of the page and
// the prompt.
export function instrumentsFor(record) {
  const entries = [];
  const add = (name, known) => {
    const key = name.trim();
    if (key === '' || entries.some((entry) => entry.name.toUpperCase() === key.toUpperCase())) return;
    const parts = /^(.+?)\s*\(([^)]+)\)$/.exec(key);
    const names = parts ? [key, parts[1], ...(/^[A-Z][A-Z0-9-]*[A-Z0-9]$/.test(parts[2]) ? [parts[2]] : [])] : [key];
    entries.push({ name: key, patterns: names.map(namePattern), known });
  };
  for (const { name } of INSTRUMENTS) add(name, true);
  for (const name of PROMPT_INSTRUMENT_NAMES) add(name, true);
  for (const name of Object.keys(scoresOf(record))) add(name, false);
  return entries;
}

// The record's scores that count: present values, as text.
export function scoresOf(record) {
  const scores = record?.assessment_scores;
  if (!scores || typeof scores !== 'object' || Array.isArray(scores)) return {};
  return Object.fromEntries(Object.entries(scores)
    .filter(([name, value]) => name.trim() !== '' && value !== null && value !== undefined && value !== '' && value !== 0 && value !== false)
    .map(([name, value]) => [name.trim(), String(value).trim()]));
}

// The first number of a text ("12", "12/27", "12 (moderate)"), or null.
export function leadingNumber(text) {
  const match = /^\s*(\d+(?:\.\d+)?)/.exec(String(text ?? ''));
  return match ? Number(match[1]) : null;
}

// "PHQ-9 score of 14", "GAD-7: 15", "PHQ-9 (12)", "PHQ-9 total score was 12".
const NUMBER_AFTER = /^\s*(?:[(:=–—-]\s*)?(?:(?:total|overall|raw)\s+)?(?:(?:score|result|total)\s+)?(?:(?:of|was|is|at|came in at|yielded|totall?ed|equal(?:l?ed)? to)\s+)*(\d+(?:\.\d+)?)(?!\s*(?:%|minutes?|items?|days?|weeks?|months?|years?))(?![\d.]*\d)/i;
// "scored 22 on the PHQ-9", "a score of 22/27 on the PHQ-9".
const NUMBER_BEFORE = /(\d+(?:\.\d+)?)\s*(?:(?:\/|out of)\s*\d+\s*)?(?:points?\s+)?on\s+(?:the\s+|a\s+|an\s+|(?:the\s+)?client's\s+)?$/i;
// An instrument named right after another one ("the PHQ-9 and GAD-7 scores
// of 12 and 15") leaves its number ambiguous.
const AFTER_ANOTHER = /^\s*(?:,|and|&|\/)\s*(?:the\s+)?$/i;

// Every naming of an instrument in `text`: [{ name, start, end, score }] with
// the number the text gives for it, or null when none stands next to it.
export function instrumentMentions(text, instruments) {
  const found = [];
  for (const instrument of instruments) {
    for (const pattern of instrument.patterns) {
      for (const match of text.matchAll(pattern)) {
        const start = match.index;
        const end = start + match[0].length;
        if (found.some((other) => start < other.end && end > other.start)) continue;
        found.push({ name: instrument.name, known: instrument.known, start, end });
      }
    }
  }
  found.sort((a, b) => a.start - b.start);
  for (const [index, mention] of found.entries()) {
    const before = text.slice(index > 0 ? found[index - 1].end : 0, mention.start);
    const afterAnother = index > 0 && AFTER_ANOTHER.test(before);
    const next = index + 1 < found.length ? found[index + 1].start : text.length;
    const after = afterAnother ? null : NUMBER_AFTER.exec(text.slice(mention.end, next));
    const prior = NUMBER_BEFORE.exec(text.slice(0, mention.start));
    const number = after ? after[1] : prior ? prior[1] : null;
    mention.score = number === null ? null : Number(number);
  }
  return found;
}

// ----- Session length, billing code, diagnoses -----

const SESSION_WORDS = '(?:individual|psychotherapy|therapy|telehealth|video|phone|telephone|in-person|in person|counseling|counselling|family|couples|group|follow-up|outpatient|virtual|intake|clinical)';
const DURATION_PATTERNS = [
  // "a 50-minute individual psychotherapy session"
  new RegExp(`\\b(\\d{1,3})[-\\s]?(?:minute|min)s?\\.?[-\\s]+(?:${SESSION_WORDS}[-\\s]+){0,3}(?:session|visit|appointment)\\b`, 'gi'),
  // "the session lasted 45 minutes"
  /\b(?:session|visit|appointment)\s+(?:lasted|ran|was|length was|duration was)\s+(?:approximately\s+|about\s+)?(\d{1,3})\s*(?:minutes|mins?)\b/gi,
  // "met with the clinician via video for 50 minutes"
  /\b(?:met|seen|conducted|held)\b[^.;\n]{0,40}?\bfor\s+(?:approximately\s+|about\s+)?(\d{1,3})\s*(?:minutes|mins?)\b/gi,
];

// The session lengths a sentence states, in minutes.
export function statedDurations(text) {
  const minutes = [];
  for (const pattern of DURATION_PATTERNS) {
    for (const match of text.matchAll(pattern)) minutes.push(Number(match[1]));
  }
  return [...new Set(minutes)];
}

// Billing codes: five digits after "CPT" or "billing code", or a bare number
// among the psychiatric codes 90785–90899 that is not a postal code after a
// state's abbreviation.
export function statedCptCodes(text) {
  const codes = [];
  for (const match of text.matchAll(/\b(?:CPT|billing)(?:\s+code)?\s*(?:[:#]|code|of|was|is)?\s*\+?(\d{5})\b/gi)) codes.push(match[1]);
  for (const match of text.matchAll(/(?<![A-Z]{2},?\s{0,2})(?<![\d.])\b(9\d{4})\b(?![\d.])/g)) {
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
function diagnosisNamePatterns(name) {
  const heads = [name, name.split(/[,(]/)[0].trim()];
  const patterns = [];
  for (const head of new Set(heads)) {
    const words = head.split(/\s+/).filter(Boolean);
    const acronym = /^[A-Z]{3,}$/.test(head);
    if (words.length < 2 && !acronym) continue;
    const body = head.split(/[-\s]+/).map(escapeRegExp).join('[-\\s]?');
    patterns.push(new RegExp(`(?<![A-Za-z])${body}(?![A-Za-z])`, acronym ? 'g' : 'gi'));
  }
  return patterns;
}

// The diagnosis codes and the record's diagnosis names a sentence writes out:
// { codes: [text], names: [name as in the record] }.
export function copiedDiagnoses(text, diagnosisEntries) {
  const codes = new Set([...text.matchAll(ICD_CODE)].map((match) => match[0]));
  const names = [];
  for (const entry of diagnosisEntries) {
    const { code, name } = diagnosisParts(entry);
    if (code !== '' && new RegExp(`(?<![A-Za-z0-9.])${escapeRegExp(code)}(?![A-Za-z0-9])`).test(text)) codes.add(code);
    if (name !== '' && diagnosisNamePatterns(name).some((pattern) => text.search(pattern) >= 0)) names.push(name);
  }
  return { codes: [...codes], names: [...new Set(names)] };
}

// ----- Denials of risk -----

export const RISK_KINDS = {
  si: 'suicidal ideation',
  hi: 'homicidal ideation',
  nssi: 'non-suicidal self-injury',
};

// The words for each kind of risk. Abbreviations are matched in capitals only;
// "suicidal" inside "non-suicidal" is self-injury, not suicidal ideation.
const RISK_TERMS = [
  { kind: 'nssi', pattern: /\bNSSI\b/g },
  { kind: 'nssi', pattern: /\bnon[-\s]?suicidal\s+self[-\s]?(?:injur(?:y|ies|ious(?:\s+behaviou?rs?)?)|harm(?:ing)?)\b/gi },
  { kind: 'nssi', pattern: /\bself[-\s]?(?:harm(?:ing)?|injur(?:y|ies|ious(?:\s+behaviou?rs?)?)|mutilation)(?:\s+(?:behaviou?rs?|thoughts|urges))?\b/gi },
  { kind: 'hi', pattern: /\bHI\b/g },
  { kind: 'hi', pattern: /\bhomicidal(?:\s+(?:ideation|thoughts|ideas))?\b/gi },
  { kind: 'hi', pattern: /\bthoughts\s+of\s+(?:harming|hurting|killing)\s+(?:others|anyone|someone)\b/gi },
  { kind: 'si', pattern: /\bSI\b/g },
  { kind: 'si', pattern: /(?<!non[-\s]?)\bsuicidal(?:\s+(?:ideation|thoughts|ideas))?\b/gi },
  { kind: 'si', pattern: /\bsuicidality\b/gi },
  { kind: 'si', pattern: /\bthoughts\s+of\s+(?:suicide|killing\s+(?:him|her|them)sel(?:f|ves))\b/gi },
];

// The risk words of a text, longest first where they overlap:
// [{ kind, start, end }] in text order.
export function riskTerms(text) {
  const all = [];
  for (const { kind, pattern } of RISK_TERMS) {
    for (const match of text.matchAll(pattern)) all.push({ kind, start: match.index, end: match.index + match[0].length });
  }
  all.sort((a, b) => (b.end - b.start) - (a.end - a.start));
  const kept = [];
  for (const term of all) {
    if (!kept.some((other) => term.start < other.end && term.end > other.start)) kept.push(term);
  }
  return kept.sort((a, b) => a.start - b.start);
}

// The kind of risk an area of the safety assessment is about, or null.
export function riskKindOfArea(areaName) {
  const terms = riskTerms(String(areaName ?? ''));
  return terms.length > 0 ? terms[0].kind : null;
}

const DENIAL_BEFORE = /\b(?:den(?:y|ies|ied|ying)|no|negative for|without|free (?:of|from)|absence of|nor|neither|(?:did|does|do) not (?:report|endorse|express|disclose|describe|acknowledge|indicate|voice|present with)|not endorsing)\b/gi;
// What may stand between a denial and the risk it denies: fillers, the facets
// of the same statement, and other risk words (masked as "§"). Anything else
// ("active", "a history of", "a plan for", "but reported") breaks the link.
const DENIAL_BRIDGE = /^(?:[\s,/&§]|\b(?:and|or|nor|any|all|current|currently|recent|recently|acute|thoughts?|of|evidence|signs?|indications?|presence|reports?|endorsement|the|ideation|intent|intentions?|plans?|means|behaviou?rs?|as well as|either|also|further|other|urges?)\b)*$/i;
const DENIAL_AFTER = /^\s*(?:[:=–—-]\s*)?(?:(?:was|were|is|are)\s+)?(?:denied|neg(?:ative)?|none|absent|not\s+(?:reported|endorsed|present|elicited|observed|indicated))\b/i;
// "denied SI with intent", "denied suicidal intent": a narrower denial.
const NARROWED_AFTER = /^\s+(?:with(?:\s+(?:a|any))?\s+(?:intent|plan|specific plan|means)|intent|plans?|attempts?|gestures?|behaviou?rs?)\b/i;
const DENIES_ALL = /\bden(?:y|ies|ied|ying)\s+(?:all\s+(?:areas\s+of\s+)?risk|any\s+(?:risk|safety concerns)|all\s+safety\s+concerns)\b/i;

// The kinds of risk a sentence denies, as a Set of 'si' | 'hi' | 'nssi'.
// A denial is read where a denial word ("denied", "no", "negative for", …)
// reaches a risk word across nothing but fillers and other risk words, or
// where a risk word is followed by "denied", "negative" or "not reported".
export function deniedRisks(sentence) {
  const text = String(sentence ?? '');
  const denied = new Set();
  if (DENIES_ALL.test(text)) for (const kind of Object.keys(RISK_KINDS)) denied.add(kind);
  const terms = riskTerms(text);
  if (terms.length === 0) return denied;
  let masked = text;
  for (const term of terms) masked = masked.slice(0, term.start) + '§'.repeat(term.end - term.start) + masked.slice(term.end);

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
    if (NARROWED_AFTER.test(text.slice(end))) continue;
    let isDenied = DENIAL_AFTER.test(text.slice(end));
    if (!isDenied) {
      const before = masked.slice(0, start);
      for (const match of [...before.matchAll(DENIAL_BEFORE)].reverse()) {
        if (DENIAL_BRIDGE.test(before.slice(match.index + match[0].length))) {
          isDenied = true;
          break;
        }
      }
    }
    if (isDenied) for (const term of group) denied.add(term.kind);
  }
  return denied;
}

// ----- Interventions -----

// How the note may name each modality of the form's list. Components of CBT
// count as backed by CBT.
const MODALITY_NAMES = {
  'Cognitive Behavioral Therapy (CBT)': [/\bCBT\b/g, /\bcognitive[-\s]behaviou?ral\b/gi],
  'Cognitive restructuring': [/\bcognitive restructuring\b/gi],
  'Behavioral activation': [/\bbehaviou?ral activation\b/gi],
  'DBT skills training': [/\bDBT\b/g, /\bdialectical behaviou?r(?:al)? therapy\b/gi],
  'Acceptance and Commitment Therapy (ACT)': [/\bACT\b/g, /\bacceptance and commitment\b/gi],
  'Motivational interviewing': [/\bmotivational interviewing\b/gi],
  'Mindfulness': [/\bmindfulness\b/gi],
  'Psychoeducation': [/\bpsycho-?education(?:al)?\b/gi],
  'Exposure therapy': [/\bexposure (?:therapy|exercises?|hierarchy|work|and response prevention)\b/gi, /\b(?:in vivo|imaginal|prolonged|interoceptive) exposure\b/gi, /\bERP\b/g],
  'EMDR': [/\bEMDR\b/g, /\beye movement desensiti[sz]ation\b/gi],
  'Solution-focused therapy': [/\bsolution[-\s]focused\b/gi],
  'Supportive therapy': [/\bsupportive (?:therapy|psychotherapy|counseling|counselling)\b/gi],
  'Grounding and relaxation techniques': [/\bgrounding\b/gi, /\brelaxation (?:techniques?|training|skills?|exercises?)\b/gi],
  'Safety planning': [/\bsafety plan(?:ning)?\b/gi],
};
// Shorthand a clinician's own notes use for a modality; read only in the
// record, never in the note.
const SHORTHAND = {
  'Cognitive Behavioral Therapy (CBT)': [/\bthought records?\b/gi],
  'Cognitive restructuring': [/\breframe\w*|\bbalanced thoughts?\b/gi],
  'Behavioral activation': [/\bBA\b/g, /\bactivity schedul\w*/gi],
  'Motivational interviewing': [/\bMI\b/g],
  'Mindfulness': [/\bmindful\w*/gi],
  'Psychoeducation': [/\bpsych-?ed\w*|\bpsychoed\w*|\beducat\w*/gi],
  'Grounding and relaxation techniques': [/\b5-4-3-2-1\b|\bPMR\b|\bprogressive muscle relaxation\b/gi],
};
const PART_OF = {
  'Cognitive restructuring': 'Cognitive Behavioral Therapy (CBT)',
  'Behavioral activation': 'Cognitive Behavioral Therapy (CBT)',
};
const NEGATED_BEFORE = /\b(?:no|not|without|nor)\s+(?:\S+\s+){0,2}$/i;
const NEGATED_AFTER = /^\s+(?:(?:was|is|were)\s+)?not\s+(?:indicated|needed|required|warranted|used|completed|created)\b/i;

function modalityPatterns(modality) {
  return MODALITY_NAMES[modality] || [namePattern(modality)];
}

// The modalities of the form's list that a text names, leaving out namings
// under a negation ("No safety planning indicated", "A safety plan was not
// indicated"). The clinician's own text is read with its shorthand and its
// negations.
export function namedModalities(text, { clinician = false } = {}) {
  const skipNegated = !clinician;
  const named = [];
  for (const modality of INTERVENTIONS) {
    const patterns = clinician ? [...modalityPatterns(modality), ...(SHORTHAND[modality] || [])] : modalityPatterns(modality);
    const hit = patterns.some((pattern) => [...text.matchAll(pattern)]
      .some((match) => !skipNegated || !(NEGATED_BEFORE.test(text.slice(Math.max(0, match.index - 40), match.index))
        || NEGATED_AFTER.test(text.slice(match.index + match[0].length)))));
    if (hit) named.push(modality);
  }
  return named;
}

// The modality that backs `modality` besides itself, if any.
export const parentModality = (modality) => PART_OF[modality] || null;
