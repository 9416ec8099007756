// Mental status in a note: which domain of the session form a phrase speaks
// about, what it finds there, and whether that finding excludes the one the
// clinician recorded. A phrase counts only where it names a domain ("affect
// was constricted", "constricted affect", "oriented to person, place, and
// time") together with a word known for that domain; a common word alone
// ("low", "anxious") is never read as a finding. Pure; no DOM.

import { PRACTICE_WORDS, scannerOf } from './claims.mjs';
import { contextOf, isCurrent, matchesOf } from './context.mjs';

// Words of degree that may open a finding: "concentration mildly impaired".
const DEGREE = '(?:mildly|moderately|severely|slightly|somewhat|markedly|grossly|very|fairly|partially|quite)';

// Something heard or seen that was not there: "hearing the school bell when
// none rang", "heard her name called when no one was there".
const PHANTOM = '(?:hearing|hears|heard|hear|seeing|sees|saw|see)\\s+(?:[\\w\'’-]+\\s+){1,5}?(?:when|where|though|although|even though)\\s+(?:none|nothing|no\\s?one|nobody|no\\s+\\w+)\\s+(?:\\w+\\s+)?(?:there|present|around|rang|ringing|spoke|speaking|talking|called|calling|moved|moving)';

// Something seen that is no object named for what it is: "seeing brief
// flashes of the convoy in the room", "sees shadows moving". Not what is
// seen in the mind, in a dream or on a screen.
const GLIMPSE = '(?:seeing|sees|saw|see)\\s+(?:(?:brief|fleeting|dark|small|quick|occasional|sudden|bright|moving|vivid|a|an|some)\\s+){0,3}(?:flash(?:es)?|shadows?|shapes?|flickers?|glimpses?|apparitions?)(?![\\w-])'
  + '(?![^.;]{0,50}\\b(?:in\\s+(?:his|her|their|my|the)\\s+(?:mind|head|memory|dreams?|nightmares?|sleep)|on\\s+(?:the\\s+)?(?:screen|TV|television|news|phone|video)|of\\s+(?:light|lightning|headlights|color|colour))\\b)';

// Behaviour words read after "was" or "appeared" said of the client.
const BEHAVIOUR_WORDS = 'guarded|withdrawn|hostile|uncooperative|cooperative|engaged|disengaged|defensive|evasive|oppositional|belligerent';

// Words that make a phrase about any domain a finding.
const GENERIC = 'good|fair|poor|limited|intact|impaired|adequate|normal|appropriate|unremarkable|within normal limits|WNL';

// A group word is not read after a negation ("no delusions", "not pressured").
const NOT_NEGATED = '(?<!\\b(?:no|not|denied|denies|denying|without|free of|absence of|nor|neither)\\s+(?:[\\w-]+\\s+){0,3})';

// For each domain: `label` as in the session form; `names`, the words that
// name it; `selfNamed`, phrases that name it and state a finding at once;
// `axes`, on each of which the groups exclude one another (each group a set
// of words with one meaning); `terms`, further finding words without an
// opposite.
const DOMAINS = [
  { label: 'Appearance', names: 'appearance|grooming|hygiene|attire',
    // Grooming alone names appearance as an item of a shorthand list
    // ("Clerical collar, well groomed."), not inside a sentence about the client.
    // So does a grooming word said of the client straight after "appeared" or
    // "was" ("he appeared disheveled", "the client was unshaven"; not "the room was").
    selfNamed: '(?<=(?:^|[,;:(•*])\\s*)(?:well[-\\s]?groomed|dishevell?ed|unkempt|poorly groomed|appropriately groomed|(?:appropriately|casually|neatly) dressed|dressed appropriately)(?:\\s*,\\s*(?:well[-\\s])?rested)?(?=\\s*(?:[,.;)]|$))'
      // Said of both partners, or after another word of how the client looked
      // ("appeared tired and unkempt", "was casually dressed"); after a word
      // of behaviour ("appeared cooperative and well-groomed") it is left unread.
      + '|(?:dishevell?ed|unkempt|unshaven|poorly groomed|well[-\\s]?groomed|(?:casually|neatly|appropriately) dressed)(?<=\\b(?:client|patient|pt|he|she|they|partners|both|couple)\\s+(?:(?:was|were|is)\\s+)?(?:appeared|appears|was|were|looked|looks|presented(?: as)?)\\s+(?:(?:tired|fatigued|pale|thin|sleepy|exhausted)\\s+and\\s+)?(?:dishevell?ed|unkempt|unshaven|poorly groomed|well[-\\s]?groomed|(?:casually|neatly|appropriately) dressed))',
    axes: [
      { 'well-groomed': 'well[-\\s]?groomed|neat|clean|tidy|good hygiene|adequate(?:ly)? (?:hygiene|groomed)|appropriately groomed',
        'disheveled': 'dishevell?ed|unkempt|unshaven|poor(?:ly)? (?:hygiene|groomed)|malodorous' },
      // Disheveled clothes are not appropriate dress.
      { 'appropriately dressed': 'appropriately dressed|dressed appropriately|appropriate(?:ly)? attire|(?:casually|neatly) dressed', disheveled: 'dishevell?ed|unkempt',
        'unusual attire': 'unusual(?:ly)? (?:attire|dressed)|inappropriately dressed|inappropriate attire|bizarre' },
      { tired: 'tired(?:[-\\s](?:appearing|looking))?|fatigued|exhausted|sleepy|drowsy', rested: '(?:well[-\\s])?rested' },
    ],
    // How rested the client looked, as an item of an observed shorthand list
    // ("Well groomed, rested."): read only where findings are observed, since
    // elsewhere "tired" is as often the client's complaint.
    listed: '(?:well[-\\s])?rested|tired[-\\s](?:appearing|looking)',
    terms: 'casual(?:ly)?|dressed|groomed' },
  // A behaviour word said of the client straight after "was" or "appeared"
  // ("Both partners were guarded and withdrawn", "the client was engaged"),
  // not someone engaged to be married or engaged in a hobby.
  { label: 'Behavior', names: 'behaviou?r|demeanou?r',
    // The scratch notes write behaviour in bare words ("both cooperative").
    mentions: BEHAVIOUR_WORDS,
    selfNamed: `(?:${BEHAVIOUR_WORDS})(?<=\\b(?:client|patient|pt|he|she|they|partners|both|couple|child|teen|adolescent)\\s+(?:(?:was|were|is|are)\\s+)?(?:appeared|appears|was|were|presented(?: as)?|remained|seemed)\\s+(?:(?:very|quite|somewhat|mildly|initially|visibly|notably)\\s+)?(?:${BEHAVIOUR_WORDS}))(?!\\s+(?:to|in|with)\\b)(?:\\s*(?:,|and|,\\s*and)\\s+(?:${BEHAVIOUR_WORDS})(?![\\w-]))*`,
    axes: [
      { cooperative: 'co-?op(?:erative)?|pleasant|polite', uncooperative: 'unco-?op(?:erative)?|hostile|oppositional|combative|belligerent' },
      { engaged: 'engaged|attentive', withdrawn: 'withdrawn|disengaged' },
      { calm: 'calm|relaxed', agitated: 'agitated|restless' },
      { open: 'open|forthcoming', guarded: 'guarded|defensive|evasive' },
    ] },
  { label: 'Eye Contact', names: 'eye contact|EC(?=\\s*[:=-]|\\s+(?:good|fair|poor|appropriate|adequate|intermittent|fleeting|limited|minimal|avoidant|intense|WNL|nl|normal|sustained|direct|variable|reduced))',
    axes: [{
      appropriate: 'appropriate|good|adequate|normal|consistent|sustained|direct',
      intermittent: 'intermittent|fleeting|variable|inconsistent|sporadic',
      poor: 'poor|limited|minimal|avoidant|avoided|little|reduced',
      intense: 'intense|staring',
    }] },
  { label: 'Motor Activity', names: 'motor activity|psychomotor activity|motor behaviou?r|psychomotor (?:functioning|status)|motor(?=\\s*[:=])',
    negatedMeans: 'within normal limits',
    // "PMR practiced" is the relaxation procedure, not a finding.
    // How the client sat is a finding of motor activity: "sat calmly without
    // fidgeting", "sat still throughout".
    selfNamed: `sat\\s+(?:calmly|still|quietly|motionless)|(?:without|no)\\s+(?:fidgeting|restlessness)|PM[AR](?<!\\b(?:${PRACTICE_WORDS})\\s+(?:(?:a|the|brief|guided|short)\\s+)?PM[AR])(?:\\s?\\/\\s?PM[AR])?(?!\\s+(?:${PRACTICE_WORDS}))|psychomotor (?:retardation|agitation|slowing)|(?:no|without) (?:observable )?psychomotor (?:abnormalit(?:y|ies)|changes?|disturbances?)`,
    axes: [{
      normal: 'within normal limits|normal|unremarkable|no (?:observable )?psychomotor (?:abnormalit(?:y|ies)|changes?|disturbances?)|relaxed|sat (?:still|calmly|quietly|motionless)|(?:without|no) (?:fidgeting|restlessness)',
      retarded: 'psychomotor retardation|retard(?:ed|ation)|slow(?:ed|ing)?|PMR',
      agitated: 'psychomotor agitation|agitat(?:ed|ion)|restless(?:ness)?|fidget(?:y|ing)|PMA|shift(?:ed|ing|s)? (?:\\w+ )?in (?:the |his |her |their )?(?:chair|seat)',
    }],
    terms: 'tremors?|tics?' },
  // "spoke softly", "spoke rapidly": how the client spoke is a finding of speech.
  { label: 'Speech', names: 'speech',
    selfNamed: 'spoke\\s+(?:very\\s+)?(?:softly|quietly|loudly|rapidly|slowly)',
    axes: [
      { normal: '(?:normal|nl) (?:in |with )?rate|rate (?:was )?normal|within normal limits|unremarkable|WNL',
        pressured: 'pressured|rapid|fast', slowed: 'slow(?:ed)?' },
      { normal: '(?:normal|nl) (?:in |with )?(?:rate(?:,? (?:and )?|\\s*\\/\\s*))?volume|volume (?:was )?normal|within normal limits|unremarkable|WNL',
        soft: 'soft(?:[-\\s]spoken|ly)?|quiet(?:ly)?|low[-\\s]volume', loud: 'loud(?:ly)?' },
      { monotone: 'monotone|monotonous|aprosodic|flat', animated: 'animated|expressive|lively|varied (?:tone|prosody)' },
    ],
    // Pressured speech is loud and hard to interrupt: it excludes a soft voice.
    implied: [{ axis: 1, source: 'pressured', groups: ['loud'] }],
    terms: 'latent|clear|coherent|spontaneous|hesitant|articulate|tone|rhythm|prosody' },
  { label: 'Mood', names: 'mood',
    axes: [{
      euthymic: 'euthymic|neutral|calm',
      depressed: 'depressed|depressive|dep|depr|sad|low|down|dysphoric|dysthymic|hopeless',
      anxious: 'anxious|nervous|worried|tense|apprehensive|on edge',
      irritable: 'irritable|angry|frustrated|hostile',
      euphoric: 'euphoric|elevated|expansive|elated|manic',
    }] },
  { label: 'Affect', names: 'affect(?!s|ed|ing|ive)|aff(?=\\s*[:=-]|\\s+(?:flat|blunted|constricted|restricted|full|broad|labile|congruent|incongruent|bright|reactive|tearful|anxious|dysphoric|euthymic|irritable|sad))',
    axes: [
      { 'full range': 'full(?:[-\\s]range)?|broad|reactive|bright', constricted: 'constricted|restricted|narrow(?:ed)?', blunted: 'blunted', flat: 'flat' },
      { congruent: 'congruent|mood[-\\s]congruent|appropriate to (?:the )?(?:content|context|mood|situation)', incongruent: 'incongruent|incongruous|inappropriate' },
      { stable: 'stable|steady|even', labile: 'labile|lability|fluctuating|shifting' },
      { sad: 'tearful|tearfulness|teary|crying|sad|dysphoric|depressed', bright: 'bright|cheerful|euphoric|elated|expansive' },
    ],
    // Tears and lability show an affect that moves: they exclude a flat one,
    // and stand beside any other range when no range is named.
    implied: [{ axis: 0, source: 'labile|lability|tearful|tearfulness|crying|cried|teary', groups: ['full range', 'constricted', 'blunted'] }],
    terms: 'labile|lability|tearful|tearfulness|anxious|dysphoric|euthymic|irritable|sad|worried|tense' },
  { label: 'Thought Process', names: 'thought process(?:es)?|thought form|form of thought|stream of thought|TP(?=\\s*[:=-]|\\s+(?:linear|goal|logical|organi[sz]ed|coherent|circumstantial|tangential|disorgani[sz]ed|loose|WNL|intact|racing|perseverative))',
    axes: [{
      linear: 'linear|goal[-\\s]directed|logical|coherent|organi[sz]ed|sequential',
      circumstantial: 'circumstantial', tangential: 'tangential', 'flight of ideas': 'flight of ideas|racing',
      'loose associations': 'loose(?:ning of)? associations|loose|disorgani[sz]ed|incoherent',
      perseverative: 'perseverat(?:ive|ion|ing)', 'thought blocking': '(?:thought )?blocking',
    }],
    terms: 'redirectable',
    // Words for the form of thought no other domain uses, read as items of a
    // shorthand list ("Linear and goal-directed throughout; distractible.").
    listed: 'linear|goal[-\\s]directed|tangential|circumstantial|perseverative' },
  { label: 'Thought Content', names: 'thought content|TC(?=\\s*[:=-]|\\s+(?:unremarkable|WNL|neg|negative|ruminative|obsessi|paranoi|delusion|preoccupied))',
    axes: [{
      unremarkable: 'unremarkable|within normal limits|WNL',
      ruminative: 'ruminat(?:ive|ion|ions|ing)|preoccup(?:ied|ation|ations)',
      obsessions: 'obsessions?|obsessive|obsessional|intrusive thoughts',
      paranoid: 'paranoi(?:a|d)', delusions: 'delusions?|delusional|grandios(?:e|ity)|(?:fixed|persecutory|bizarre|somatic|nihilistic)(?:\\s+(?:persecutory|paranoid|bizarre|somatic))?\\s+(?:delusions?|beliefs?)',
    }] },
  { label: 'Perception', names: 'perception|perceptual(?:\\s+disturbances?)?', reportCounts: true,
    selfNamed: `${PHANTOM}|${GLIMPSE}|(?:hearing|hears|heard|hear) (?:voices|things|(?:a|the) voice(?!\\s+(?:message|mail|memo|note|recording|call)))|seeing things|(?:no|without|denied|denies)\\s+(?:evidence of\\s+|any\\s+)?(?:perceptual disturbances?|hallucinations)|(?:auditory|visual|tactile|olfactory|command)\\s+hallucinations?|hallucinations?|depersonali[sz]ation|derealization|responding to internal stimuli|\\+\\s?(?:AH|VH|AVH)\\b|(?:[-–]|no|denies|denied)\\s?(?:AH|VH)(?:\\s?\\/\\s?(?:AH|VH))?\\b`,
    axes: [{
      none: '(?:no|without|denied|denies)\\s+(?:evidence of\\s+|any\\s+)?(?:perceptual disturbances?|hallucinations)|not responding to internal stimuli|(?:[-–]|no|denies|denied)\\s?(?:AH|VH)(?:\\s?\\/\\s?(?:AH|VH))?',
      present: `${PHANTOM}|${GLIMPSE}|(?:hearing|hears|heard|hear) (?:voices|things|(?:a|the) voice)|seeing things|hallucinations?|illusions?|depersonali[sz]ation|derealization|responding to internal stimuli|\\+\\s?(?:AH|VH|AVH)`,
    }] },
  { label: 'Orientation', names: '(?<!(?:sexual|future|goal|gender|political|religious|treatment)[-\\s])orientation',
    selfNamed: '(?<!(?:future|goal|solution|task|detail|recovery|action|process|person|client|family|outcome|growth|present)[-\\s])(?:dis)?oriented(?:\\s*(?:(?:to|in|times)\\b(?:(?!,?\\s*(?:with|but|and (?:her|his|their|the))\\b)[^.;]){0,40}|[x×]\\s?\\d))?|(?:A\\s?&\\s?O|A\\/O|AO|O)\\s?[x×]\\s?\\d',
    axes: [{
      full: 'O\\s?[x×]\\s?[34]|(?:oriented|orientation)[:\\s]+(?:was\\s+)?(?:to|in|times)?\\s*(?:person,? place,? (?:and |& )?time|all (?:three |four )?spheres|[x×]\\s?[34]|three|four)|fully oriented|intact|(?:A\\s?&\\s?O|A\\/O|AO)\\s?[x×]\\s?[34]|[x×]\\s?[34]',
      impaired: 'disoriented|not (?:fully )?oriented|(?:oriented|orientation)[:\\s]+(?:to\\s+)?(?:person and place|person only|place and time|[x×]\\s?[0-2])|impaired|(?:A\\s?&\\s?O|A\\/O|AO|O)\\s?[x×]\\s?[0-2]|[x×]\\s?[0-2]',
    }] },
  // "recent and remote memory", "recent/remote memory": kinds joined before the
  // name (no "|" inside a group, so that the scanner keeps its quick test).
  { label: 'Memory', names: 'recent(?:\\s*[,/&]?\\s*(?:and\\s+)?(?:remote|immediate))+\\s+memory|immediate(?:\\s*[,/&]?\\s*(?:and\\s+)?(?:recent|remote))+\\s+memory|memory|recent memory|remote memory|immediate memory|short[-\\s]term memory|long[-\\s]term memory|working memory',
    axes: [{ intact: 'intact|grossly intact|unimpaired|within normal limits|WNL|good', impaired: 'impaired|deficits?|poor|limited|diminished|reduced' }] },
  { label: 'Attention/Concentration', names: 'attention(?:\\s+span)?|concentration',
    axes: [{
      intact: 'intact|adequate|good|focused|sustained|within normal limits|WNL',
      impaired: 'impaired|distractible|distracted|poor|limited|reduced|diminished|difficult(?:y|ies)',
    }] },
  { label: 'Insight', names: 'insight',
    axes: [{ good: 'good|intact', fair: 'fair|partial', limited: 'limited', poor: 'poor|impaired|lacking' }] },
  { label: 'Judgment', names: 'judge?ment',
    axes: [{ good: 'good|intact', fair: 'fair|partial', limited: 'limited', poor: 'poor|impaired|lacking' }] },
];

const word = (source) => `(?<![\\w-])(?:${source})(?![\\w-])`;

for (const domain of DOMAINS) {
  domain.nameRegex = new RegExp(word(domain.names), 'gi');
  domain.selfRegex = domain.selfNamed ? new RegExp(word(domain.selfNamed), 'gi') : null;
  domain.axisRegexes = domain.axes.map((axis) => Object.entries(axis)
    .map(([group, source]) => ({ group, regex: new RegExp(NOT_NEGATED + word(source), 'i') })));
  domain.impliedRegexes = (domain.implied || []).map(({ axis, source, groups }) => ({ axis, groups, regex: new RegExp(NOT_NEGATED + word(source), 'i') }));
  const known = [GENERIC, ...domain.axes.flatMap((axis) => Object.values(axis)), domain.terms].filter(Boolean).join('|');
  domain.knownRegex = new RegExp(word(known), 'i');
  domain.knownStartRegex = new RegExp(`^["']?(?:${DEGREE}\\s+)?${word(known)}`, 'i');
}

// The domains that name themselves with their finding, each with a quick
// test of the words its phrases hold.
const SELF_QUICK = {
  'Motor Activity': /PM[AR]|psychomotor|sat|fidget|restless/i,
  Behavior: /guarded|withdrawn|hostile|cooperative|engaged|defensive|evasive|oppositional|belligerent/i,
  Perception: /hallucin|percept|depersonal|dereal|internal stimuli|AH|VH|voices|things|hear|see|saw/i,
  Appearance: /groom|dishevel|unkempt|unshaven|dressed/i,
  Speech: /spoke/i,
  Orientation: /orient|A\s?&\s?O|A\/O|AO|O\s?[x×]/i,
};
const SELF_NAMED = DOMAINS.filter((domain) => domain.selfRegex).map((domain) => Object.assign(domain, { selfQuick: SELF_QUICK[domain.label] || /./ }));

const ANY_DOMAIN = /PM[AR]|EC|O\s?[x×]\s?\d|\bsat\b|fidget|restless|guarded|withdrawn|hostile|cooperative|engaged|defensive|evasive|oppositional|belligerent|aff\b|voices?|spoke|unshaven|\b(?:hear|hears|hearing|heard|see|sees|seeing|saw)\b|dishevel|unkempt|dressed|TC|TP|appearance|groom|hygiene|attire|behavio|demeanou|eye contact|motor|speech|mood|affect|thought|percep|hallucinat|depersonal|dereal|internal stimuli|orient|memory|attention|concentration|insight|judg|AH|VH|A\s?&\s?O|AO|A\/O/i;

// For each domain, the first letters of its names as a quick test (none where
// a name opens with a look-behind).
const quickOf = (names) => (names.split('|').some((alternative) => !/^[A-Za-z]{2}/.test(alternative)) ? null
  : new RegExp(names.split('|').map((alternative) => /^[A-Za-z ]{2,5}(?![?*])/.exec(alternative)[0]).join('|'), 'i'));
const scanNames = scannerOf(DOMAINS.map((domain) => ({ owner: domain, pattern: domain.nameRegex, quick: quickOf(domain.names) })));

export const MSE_DOMAIN_LABELS = DOMAINS.map((domain) => domain.label);

const byLabel = (label) => DOMAINS.find((domain) => domain.label === label);

// The domain a key of the record's mental status stands for ("Motor
// Activity", "Attention/Concentration", "Mood (observed)"), or null.
export function domainOfKey(key) {
  const text = String(key ?? '').trim();
  const exact = DOMAINS.find((domain) => domain.label.toLowerCase() === text.toLowerCase());
  if (exact) return exact.label;
  const named = DOMAINS.find((domain) => new RegExp(word(domain.names), 'i').test(text));
  return named ? named.label : null;
}

// Whether `text` (the scratch notes) speaks of a domain at all.
export function mentionsDomain(text, label) {
  const domain = byLabel(label);
  const source = String(text ?? '');
  return new RegExp(word(domain.names), 'i').test(source)
    || (domain.mentions !== undefined && new RegExp(word(domain.mentions), 'i').test(source))
    || (domain.selfNamed !== undefined && new RegExp(word(domain.selfNamed), 'i').test(source));
}

// The groups a text holds on each axis of a domain: [Set of group names].
export function axisGroups(label, text) {
  const domain = byLabel(label);
  const found = domain.axisRegexes.map((groups) => new Set(groups.filter(({ regex }) => regex.test(text)).map(({ group }) => group)));
  for (const { axis, groups, regex } of domain.impliedRegexes) {
    if (found[axis].size === 0 && regex.test(text)) for (const group of groups) found[axis].add(group);
  }
  return found;
}

// Where a note's finding excludes what the record holds: on some axis both
// name groups and share none. Returns { noted: [group], recorded: [group] } or null.
export function conflictingFinding(label, recordedText, notedText) {
  const recorded = axisGroups(label, recordedText);
  const noted = axisGroups(label, notedText);
  for (const [index, groups] of noted.entries()) {
    const held = recorded[index];
    if (groups.size > 0 && held.size > 0 && ![...groups].some((group) => held.has(group))) {
      return { noted: [...groups], recorded: [...held] };
    }
  }
  return null;
}

// Clauses end at a semicolon, before "but", "while" and the like, and before
// ", and" that opens a new subject; a list ("person, place, and time") stays whole.
const CLAUSE_BREAK = /;|,?\s(?=(?:but|while|whereas|although|though)\b)|,\s*(?=and\s+(?:the client|the clinician|she|he|they)\b)/gi;
// What the client noticed of themselves ("recognised fast speech as a
// warning sign") is a topic of the session, not an observed finding.
const NOTICED = /\b(?:recogni[sz](?:ed|es|ing)|noticed|notices|caught|catches|spotted|identified|identifies)\b/i;
const SELF_REPORT = /\b(?:reported|reports|reporting|described|describes|describing|stated|states|endorsed|endorses|rated|rates|self-reported|self-described|shared|expressed|complained|characteri[sz]ed|said|says|felt|feels|feeling|per (?:the )?client|client-reported|in (?:his|her|their) words)\b/i;
const COPULA = /^\s+(?:was|were|is|are|appeared|appears|seemed|seems|remained|remains|looked|looks|sounded|sounds|presented as|became|showed|shows|demonstrated|demonstrates|revealed|reveals|was notable for|was marked by)(?:\s+(?:observed|noted|assessed|judged|considered|estimated))?(?:\s+(?:to be|as))?\b/i;
// "Mood: depressed", "Insight fair", "affect - full range": a value straight after the name.
const LABEL_VALUE = /^\s*(?:[:=–—-]\s*|\s)/;
const OPENS_PHRASE = /(?:^|[,;:(•*\-–—]|\d[.)]|\b(?:her|his|their|the client's|client's|pt's))\s*$/i;
const PERSON_FIRST = /^(?:[A-Z](?:\.[A-Z])*\.?|client|pt|patient|both|partner|parent|mother|father|child)\s+(?=[a-z])/;
const JOINED = /^\s*(?:,\s*(?:and\s+)?|and\s+|&\s*|\/\s*)$/i;
const RISK_WORDS = /\b(?:SI|HI|NSSI|suicid\w*|homicid\w*|self[-\s]?(?:harm|injur)\w*|non[-\s]?suicidal|negative for|free of|denied|denies|no)\b/g;
const NEGATION_BEFORE = /\b(?:no|not|without|denied|denies|denying|free of|absence of|nor|neither|negative for)\s+(?:[\w-]+\s+){0,3}$/i;
const REACH = 120;

// Where the finding words in front of a group of names begin ("with a flat
// affect": at "a flat"), so that the finding before stops there.
function modifierStart(text, group, floor) {
  let at = group[0].start;
  const after = text.slice(group.at(-1).end, group.at(-1).end + 40);
  if (COPULA.test(after) || group.every((name) => name.domain.knownStartRegex.test(after.replace(/^\s*[:=–—-]?\s*/, '')))) return at;
  const words = [...text.slice(Math.max(floor, at - 40), at).matchAll(/[\w'-]+[\s,]*/g)];
  // After "memory was intact and", the words before "and" are memory's.
  const afterCopula = COPULA.test(text.slice(floor, floor + 60));
  let found = false;
  for (let index = words.length - 1; index >= 0; index -= 1) {
    const word = words[index][0].replace(/[\s,]+$/, '');
    const known = group.some((name) => name.domain.knownStartRegex.test(word));
    if (afterCopula && /^and$/i.test(word)) break;
    if (!known && !/^(?:a|an|and)$/i.test(word)) break;
    if (known) found = true;
    at = Math.max(floor, at - 40) + words[index].index;
  }
  return found ? at : group[0].start;
}

function clausesOf(sentence) {
  const clauses = [];
  let from = 0;
  for (const match of matchesOf(CLAUSE_BREAK, sentence)) {
    clauses.push({ start: from, text: sentence.slice(from, match.index) });
    from = match.index + match[0].length;
  }
  clauses.push({ start: from, text: sentence.slice(from) });
  return clauses;
}

// The mental-status findings of one sentence: [{ domain, text, start, end,
// form }], `text` the words that state the finding, the places those of the
// whole phrase in the sentence, and `form` how it was stated: 'stated' for a
// domain followed by its finding ("affect was flat", "Mood: depressed",
// "insight fair") or named with it ("psychomotor retardation", "A&O x3"),
// 'modifier' for a finding word before the domain ("constricted affect").
// Findings the client reports ("described her mood as …") are left out, as
// are statements of thought content that only deny risk (the risk check reads
// those). A negated finding ("no psychomotor agitation or retardation") is
// read as the absence it states.
export function mseFindings(sentence) {
  const findings = [];
  if (!ANY_DOMAIN.test(String(sentence ?? ''))) return findings;
  for (const clause of clausesOf(String(sentence ?? ''))) {
    const text = clause.text;
    const names = scanNames(text).map(({ owner, start, end }) => ({ domain: owner, start, end }));
    const add = (domain, finding, start, end, form) => {
      const stated = domain.label === 'Thought Content' ? finding.replace(RISK_WORDS, ' ') : finding;
      if (domain.knownRegex.test(stated)) {
        findings.push({ domain: domain.label, text: finding.trim(), start: clause.start + start, end: clause.start + end, form });
        return true;
      }
      return false;
    };

    // Names joined by "and" or commas ("insight and judgment") share a finding.
    const groups = [];
    for (const name of names) {
      const last = groups.at(-1);
      if (last && JOINED.test(text.slice(last.at(-1).end, name.start))) last.push(name);
      else groups.push([name]);
    }
    let consumed = 0;
    for (const [index, group] of groups.entries()) {
      const start = group[0].start;
      const end = group.at(-1).end;
      const next = groups[index + 1];
      const spanEnd = Math.min(next ? modifierStart(text, next, end) : text.length, end + REACH);
      if (SELF_REPORT.test(text.slice(Math.max(consumed, start - REACH), start))) {
        consumed = end;
        continue;
      }
      const copula = COPULA.exec(text.slice(end, end + 60));
      if (copula) {
        const finding = text.slice(end + copula[0].length, spanEnd);
        if (SELF_REPORT.test(finding)) continue;
        for (const name of group) add(name.domain, finding, start, spanEnd, 'stated');
        consumed = spanEnd;
        continue;
      }
      // A value straight after the name, when its first words are findings of the domain.
      const bare = /^\s$/.test(text.slice(end, end + 1));
      // A bare value needs the name to open its phrase: after a stop, a list
      // mark, "and" after another finding, or a possessive ("insight good and judgment fair", "her
      // affect constricted").
      const lead = text.slice(Math.max(0, start - 16), start);
      const opens = OPENS_PHRASE.test(lead) || start === 0 || (consumed > 0 && /\band\s*$/i.test(lead));
      const label = bare && !opens ? null : LABEL_VALUE.exec(text.slice(end, end + 4));
      // A label's value may name whom it is about first ("Behavior: D uncooperative").
      const person = label ? PERSON_FIRST.exec(text.slice(end + label[0].length, spanEnd)) : null;
      const value = label ? text.slice(end + label[0].length + (person ? person[0].length : 0), spanEnd) : '';
      if (value !== '' && group.every((name) => name.domain.knownStartRegex.test(value))) {
        for (const name of group) add(name.domain, value, start, spanEnd, 'stated');
        consumed = spanEnd;
        continue;
      }
      const window = /(?:[\w'-]+[\s,]+){1,3}$/.exec(text.slice(Math.max(consumed, start - 40), start));
      if (window) {
        const from = Math.max(consumed, start - 40) + window.index;
        // "recognised fast speech as a warning sign": the domain is what the
        // client noticed, not a finding of the session.
        if (NOTICED.test(text.slice(Math.max(0, from - 24), from)) || SELF_REPORT.test(text.slice(Math.max(0, from - 24), from))) {
          consumed = end;
          continue;
        }
        for (const name of group) add(name.domain, window[0], from, end, 'modifier');
      }
      consumed = end;
    }
    for (const domain of SELF_NAMED) {
      if (!domain.selfQuick.test(text)) continue;
      for (const match of matchesOf(domain.selfRegex, text)) {
        const before = text.slice(Math.max(0, match.index - REACH), match.index);
        // What the client perceives is a finding even as the client tells it,
        // unless it is told as past.
        if (domain.reportCounts ? !isCurrent(text, match.index, match.index + match[0].length) && contextOf(text, match.index, match.index + match[0].length).historical
          : SELF_REPORT.test(before)) continue;
        // A finding already read with its domain's name ("motor activity
        // showed psychomotor retardation") is not read twice.
        if (findings.some((other) => other.domain === domain.label && other.start <= clause.start + match.index && other.end >= clause.start + match.index + match[0].length)) continue;
        const negated = NEGATION_BEFORE.test(text.slice(Math.max(0, match.index - 60), match.index));
        if (negated && !domain.negatedMeans) continue;
        findings.push({
          domain: domain.label, text: negated ? domain.negatedMeans : match[0].trim(),
          start: clause.start + match.index, end: clause.start + match.index + match[0].length, form: 'stated',
        });
      }
    }
  }
  return findings;
}

// Shorthand lists of observed findings with no domain named ("Restless,
// distractible."): each item a word or two that a finding of behaviour, motor
// activity or attention would use, outside the words every domain shares.
// Returns [{ text, domains: [label] }], or none when any item is something
// else or a domain is named. Mood, affect and speech words are left out: alone
// they may be the client's words or another domain's.
const LISTED_DOMAINS = ['Behavior', 'Motor Activity', 'Attention/Concentration'].map(byLabel);
const LISTED_BY_WORD = DOMAINS.filter((domain) => domain.listed).map((domain) => Object.assign(domain, { listedRegex: new RegExp(`^${word(domain.listed)}$`, 'i') }));
const listedOf = (item) => [
  ...LISTED_DOMAINS.filter((domain) => domain.axisRegexes.some((groups) => groups.some(({ regex }) => regex.test(item)))),
  ...LISTED_BY_WORD.filter((domain) => domain.listedRegex.test(item)),
];
const GENERIC_WORD = new RegExp(`^(?:${GENERIC})$`, 'i');
const LIST_OF_WORDS = /^[A-Za-z-]+(?:\s+[A-Za-z-]+)?(?:\s*[,;]\s*[A-Za-z-]+(?:\s+[A-Za-z-]+)?)+$/;

// An observation marked as holding over the session ("Hostile throughout.",
// "Linear and goal-directed throughout") is read as an item of such a list,
// alone or among others; two findings may be joined by "and".
const OVER_THE_SESSION = /\s+(?:throughout(?: (?:the )?session)?|at times|initially|at first)$/i;
// Letters, spaces and list marks only: anything else is no such list.
const ONLY_WORDS = /^[A-Za-z\s,;&-]+$/;
const TWO_JOINED = /^([A-Za-z-]+)\s+(?:and|&)\s+([A-Za-z-]+)$/i;

export function listedFindings(sentence) {
  const trimmed = String(sentence ?? '').trim().replace(/[.!]+$/, '');
  if (!ONLY_WORDS.test(trimmed)) return [];
  const written = trimmed.split(/\s*[,;]\s*/);
  const parts = written.map((part) => part.replace(OVER_THE_SESSION, ''));
  const held = parts.some((part, index) => part.length !== written[index].length);
  const items = parts.flatMap((part) => (TWO_JOINED.exec(part)?.slice(1) ?? [part]));
  const text = items.join(', ');
  if ((parts.length < 2 && !held) || (items.length >= 2 && !LIST_OF_WORDS.test(text)) || scanNames(text).length > 0) return [];
  const findings = [];
  for (const item of items) {
    if (!/^[A-Za-z-]+(?:\s+[A-Za-z-]+)?$/.test(item)) return [];
    if (GENERIC_WORD.test(item)) continue;
    const domains = listedOf(item);
    if (domains.length === 0 && !DOMAINS.some((domain) => domain.knownRegex.test(item))) return [];
    if (domains.length > 0) findings.push({ text: item, domains: domains.map((domain) => domain.label) });
  }
  return findings;
}
