// Reading clinical statements in context: a sentence cut into clauses, numbers
// written as words read as digits, and the context of one statement inside its
// clause, in the manner of the clinical negation and context readers: trigger
// words whose scope runs to the end of the clause. A statement is historical
// ("at intake", "last month", "a history of"), hypothetical or planned ("will",
// "next session", "may benefit from", "consider"), or about someone other than
// the client ("his psychiatrist", "her mother"). Every look-around is bounded,
// so reading a note takes time in proportion to its length. The readers of
// the other modules collect a pattern's matches here too (matchesOf). Pure; no DOM.

// ----- Matches -----

// Every match of the global `pattern` in `text` from its start, as matchAll
// gives them. matchAll copies the pattern on every call, which on a short
// sentence costs more than the reading itself; exec reads in place and leaves
// lastIndex at 0 once the text is read. Like matchAll, it refuses a pattern
// without the global flag, on which exec would find the first match forever.
export function matchesOf(pattern, text) {
  if (!pattern.global) throw new TypeError(`matchesOf needs a global pattern, not ${pattern}`);
  const matches = [];
  pattern.lastIndex = 0;
  for (let match = pattern.exec(text); match !== null; match = pattern.exec(text)) {
    matches.push(match);
    // After an empty match the scan goes on one character, or one code point
    // where the pattern reads code points.
    if (match[0] === '') pattern.lastIndex += (pattern.unicode || pattern.unicodeSets) && text.codePointAt(pattern.lastIndex) > 0xffff ? 2 : 1;
  }
  return matches;
}

// ----- Clauses -----

// A clause ends at a semicolon, a dash between words, before a word of
// contrast ("but", "however", "although", "whereas", "while", "except",
// "despite"), and
// before ", and" or ", with" that opens a new subject or a new domain.
const CLAUSE_BREAK = /;|\s[—–]\s|\s-\s|,?\s(?=(?:but|however|although|though|whereas|while|except|yet|despite|in spite of)\b)|,\s*(?=and\s+(?:the client|the clinician|she|he|they|client|clinician)\b)/gi;

const MAY_BREAK = /[;,—–]|\s-\s|but|however|though|whereas|while|except|yet|despite|in spite/i;

// The clauses of a sentence: [{ start, end, text }], places in the sentence.
export function clausesOf(sentence) {
  const text = String(sentence ?? '');
  const clauses = [];
  if (!MAY_BREAK.test(text)) return [{ start: 0, end: text.length, text }];
  let from = 0;
  for (const match of matchesOf(CLAUSE_BREAK, text)) {
    if (match.index > from) clauses.push({ start: from, end: match.index, text: text.slice(from, match.index) });
    from = match.index + match[0].length;
  }
  if (from < text.length || clauses.length === 0) clauses.push({ start: from, end: text.length, text: text.slice(from) });
  return clauses;
}

// The clause of `clauses` that holds place `at`.
export function clauseAt(clauses, at) {
  return clauses.find((clause) => at >= clause.start && at < clause.end) || clauses.at(-1);
}

// ----- Numbers in words -----

const UNITS = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve',
  'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const TENS = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
const NUMBER_WORD = new RegExp(`\\b(?:(?<hundred>one hundred|a hundred)(?:\\s+(?:and\\s+)?(?<rest>${TENS.filter(Boolean).join('|')}|${UNITS.slice(1).join('|')}))?|(?<tens>${TENS.filter(Boolean).join('|')})(?:[-\\s](?<unit>${UNITS.slice(1, 10).join('|')}))?|(?<single>${UNITS.join('|')}))\\b`, 'gi');

const MAY_HOLD_NUMBER_WORD = /zero|one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|teen|twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety|hundred/i;

function valueOfWords(groups) {
  const { tens, unit, single, hundred, rest } = Object.fromEntries(Object.entries(groups).map(([key, part]) => [key, part?.toLowerCase()]));
  if (tens) return TENS.indexOf(tens) * 10 + (unit ? UNITS.indexOf(unit) : 0);
  if (single) return UNITS.indexOf(single);
  if (hundred) return 100 + (rest ? (TENS.includes(rest) ? TENS.indexOf(rest) * 10 : UNITS.indexOf(rest)) : 0);
  return null;
}

// The text with every number written in words replaced by its digits, padded
// with spaces in front to the same length, so places in it are places in the
// text and the digits stay against what follows: "a forty-five-minute
// session" → "a         45-minute session".
export function digitsForWords(text) {
  const source = String(text ?? '');
  if (!MAY_HOLD_NUMBER_WORD.test(source)) return source;
  return source.replace(NUMBER_WORD, (...match) => {
    const value = valueOfWords(match.at(-1));
    const digits = String(value);
    // "one" alone is mostly a pronoun ("no one", "the one who"): left alone.
    if (/^one$/i.test(match[0])) return match[0];
    return digits.length <= match[0].length ? ' '.repeat(match[0].length - digits.length) + digits : match[0];
  });
}

// ----- Context of a statement -----

const BACK = 90;
const AHEAD = 60;

const HISTORICAL_BEFORE = /\b(?:history of|history\s*:|hx of|h\/o|hx|previously|prior(?:\s+to)?|past|formerly|(?<!(?:was|were|is|are|be|been|being)\s)used to|had (?:once )?(?:been|had)|at intake|at (?:the )?(?:initial|intake|first|last|previous|prior) (?:session|visit|appointment|assessment|evaluation)|(?:at|during|in) (?:the )?(?:last|previous|prior) (?:session|visit|appointment|week|month|year)|last (?:week|wk|month|mo|year|yr|session|time|visit|winter|spring|summer|fall|autumn)|this past (?:winter|spring|summer|fall|autumn|year)|in the past|(?:years?|months?|weeks?|wks?|mos?|yrs?) ago|as a (?:child|teen(?:ager)?|young adult)|in (?:19|20)\d\d|at baseline|lifetime|childhood|(?:was|were) (?:previously|once))\b/i;
const HISTORICAL_AFTER = /^[^;:]{0,45}?\b(?:(?:was|were|is|are)\s+(?:remote|distant|long ago)|at intake|at baseline|at (?:the )?(?:initial|intake|first|last|previous|prior) (?:session|visit|appointment|assessment|evaluation)|last (?:week|wk|month|mo|year|yr|session|time|visit|winter|spring|summer|fall|autumn)|this past (?:winter|spring|summer|fall|autumn|year)|(?:years?|months?|weeks?|wks?|mos?|yrs?) ago|in the past|previously|(?:in )?(?:19|20)\d\d|at (?:the )?(?:age (?:of )?)?\d{1,2}(?![:.]?\d|\s*(?:am|pm|a\.m|p\.m|o'?clock|h\b|hrs?\b|hours?|min|mg|%|\/))|(?:at|during|in) (?:the )?(?:last|previous|prior) (?:session|visit|appointment))\b/i;
// A month named close after, in the same phrase: "heard voices in March".
const MONTH_AFTER = /^[^,;:()]{0,20}?\bin (?:early |late |mid-?)?(?:January|February|March|April|May|June|July|August|September|October|November|December)\b/;
// A condition turned round ("Had he expressed intent, or had the rifles been
// within reach, ...") is hypothetical too.
// A wish the client voices ("wishing she could not wake up") is no
// hypothetical: "would" and "could" after it are the wish itself.
const HYPOTHETICAL_BEFORE = /(?:^|[,;]\s*|\b(?:or|and|nor)\s+)(?:had|were)\s+(?:(?:he|she|they|I|the client)\s+(?:\w+ed|been)|the\s+[\w-]+\s+been)\b|\b(?:will|(?<!\bwish(?:es|ed|ing)?\s+(?:that\s+)?\w+\s+)(?:would|could)|shall|may|might|should|plans? to|planned|planning to|intends? to|is to|are to|going to|consider(?:s|ed|ing)?|to consider|recommend(?:s|ed|ing)?|suggest(?:s|ed|ing)?|may benefit|benefit from|if|unless|in case|should|next (?:session|week|time|appointment|visit)|at (?:the )?next|(?:in|over) (?:the )?coming|upcoming|future|to (?:begin|start|introduce|initiate|try)|referr(?:al|ed) (?:to|for)|refer(?:s)? (?:to|for)|would like to|wants? to|interested in|interest in|curious about|asked about|open to|discussed (?:starting|beginning|trying|whether)|options? (?:of|for|include)|candidate for|eligible for|appropriate for|as needed|PRN|homework|HW|assign(?:s|ed|ing)?|prepar\w*(?: \w+)? for|in preparation for|ready for|readiness for|groundwork for|before (?:starting|beginning))\b/i;
const HYPOTHETICAL_AFTER = /^[^;:]{0,40}?\b(?:(?:at|in|during|for) (?:the )?(?:next|following|coming|upcoming) (?:session|sessions|visit|appointment|week)s?|next (?:session|time|week)|(?:is|was|are|were) (?:planned|recommended|considered|scheduled|being considered)|will be|to be (?:started|introduced|considered|scheduled|used|completed|administered)|in future sessions|going forward)\b/i;
const RELATIONS = 'mother|mom|father|dad|parents?|sister|brother|siblings?|son|daughter|children|child|kids?|wife|husband|spouse|partner|boyfriend|girlfriend|fianc[eé]e?|friend|friends|roommate|coworker|co-worker|boss|supervisor|manager|grand(?:mother|father|parent)s?|aunt|uncle|cousin|family members?|psychiatrist|prescriber|PCP|physician|doctor|therapist|counselor|nurse|case manager|social worker|teacher|provider|neurologist|pediatrician|cardiologist|group leader|group facilitator|co-?facilitator|OB|OB\\/GYN|midwife';
// Someone else as the subject: "her mother denied …", "his psychiatrist had …",
// a relative opening a shorthand clause ("Sister also has OCD"; "Child" may
// be the client in a child's note), anything
// under a family-history label ("FHx: father 'never sat still'"),
// but not beside the client ("the client and her spouse attended"),
// or a meeting with another provider ("met with his psychiatrist").
const OTHER_PERSON_BEFORE = new RegExp(`(?:^[\\s*•·-]*(?!(?:child|children|kids?)\\b)(?:${RELATIONS})\\b(?![-‐‑]|\\s+(?:and|or|&|\\/|about|of the client\\b))|\\b(?:FHx|family (?:psychiatric |mental health )?history|fam(?:ily)? hx)\\b|(?:^|[,;(]|\\b(?:that|(?<!\\b(?:client|patient|she|he|I)\\s+)and|whose|while|per|by))\\s*(?:his|her|their|the client's|client's|the|a)\\s+(?:[\\w-]+\\s+)?(?:${RELATIONS})\\b(?!\\s+(?:and|or|about|of the client\\b))|\\b(?:with|saw|sees|seeing|visited|visits)\\s+(?:his|her|their|the client's|client's|a|an)\\s+(?:new\\s+)?(?:${RELATIONS})\\b|\\b(?:${RELATIONS})['’]s\\s+(?:[\\w-]+\\s+)?(?:${RELATIONS})\\b)`, 'i');

// The context of the statement at [start, end) of `clause` (a clause's text):
// { historical, hypothetical, other }, each true when a trigger of its kind
// stands before the statement in the clause (or, for the first two, a short
// way after it).
// A quotation closed before a statement speaks for itself: the "if" of
// 'She stated, "If I lose this flat I lose everything," and ...' makes no
// later statement hypothetical.
const CLOSED_QUOTE = /"[^"]*"|“[^”]*”/g;

export function contextOf(clause, start, end) {
  const text = String(clause ?? '');
  const near = text.slice(Math.max(0, start - BACK), start);
  const before = /["“]/.test(near) ? near.replace(CLOSED_QUOTE, (quote) => ' '.repeat(quote.length)) : near;
  const after = text.slice(end, end + AHEAD);
  return {
    historical: !NOW_AFTER.test(after) && (inScope(before, HISTORICAL_BEFORE, TERMINATION)
      || (!NOW_JUST_BEFORE.test(before) && (HISTORICAL_AFTER.test(after) || MONTH_AFTER.test(after)))),
    hypothetical: inScope(before, HYPOTHETICAL_BEFORE, TERMINATION) || HYPOTHETICAL_AFTER.test(after),
    other: inScope(before, OTHER_PERSON_BEFORE, NEW_SUBJECT),
  };
}

// Whether the statement at `start` of `clause` is about someone other than
// the client, read alone: the checks that ask only this need not read the
// other triggers.
const MAY_NAME_OTHER = new RegExp(`(?:${RELATIONS}|FHx|family|fam hx)`, 'i');
export function aboutSomeoneElse(clause, start) {
  const text = String(clause ?? '');
  const before = text.slice(Math.max(0, start - BACK), start);
  return MAY_NAME_OTHER.test(before) && inScope(before, OTHER_PERSON_BEFORE, NEW_SUBJECT);
}

// Words that end a trigger's scope before the statement: "52 at intake and
// 41 today", "his mother worried, but the client denied", "no prior attempts
// and denied any self-harm" (a new verb of the client's answer).
const TERMINATION = /\b(?:today|now|current|currently|presently|at present|this (?:session|week|visit)|in session|but|however|whereas)\b|,\s*(?:and|while|den(?:ies|ied|ying)|endors(?:es|ed|ing)|reports?|reported)\b|\band\s+(?:den(?:ies|ied|ying)|endors(?:es|ed|ing)|admit(?:s|ted))\b/i;
// "Today: 50 min session after last wk's no-show": today named just before.
const NOW_JUST_BEFORE = /\b(?:today(?:'s)?|this)(?:\s+(?:session|visit))?\s*[:=,-]?\s*$/i;
const NOW_AFTER = /^\s*(?:points?\s+)?(?:today|now|currently|this session|at this session|in session today)\b/i;
const NEW_SUBJECT = /\b(?:but|however|whereas|the client|client|she|he|they)\b/i;

// Whether a trigger stands in `before` with nothing that ends its scope
// between it and the statement.
const globals = new Map();

function inScope(before, trigger, termination) {
  if (!trigger.test(before)) return false;
  if (!globals.has(trigger)) globals.set(trigger, new RegExp(trigger.source, `${trigger.flags}g`));
  let last = null;
  for (const match of matchesOf(globals.get(trigger), before)) last = match;
  if (!last) return false;
  return !termination.test(before.slice(last.index + last[0].length));
}

// Whether an earlier time is named before the statement in its clause ("At
// intake the client had reported a PHQ-9 of 18"), words after it aside.
export function earlierBefore(clause, start) {
  return inScope(String(clause ?? '').slice(Math.max(0, start - BACK), start), HISTORICAL_BEFORE, TERMINATION);
}

// Whether a statement is about this session and this client, as it stands.
export function isCurrent(clause, start, end) {
  return isCurrentContext(contextOf(clause, start, end));
}

// Whether a context read by contextOf is of this session and the client's own.
export const isCurrentContext = (context) => !context.historical && !context.hypothetical && !context.other;
