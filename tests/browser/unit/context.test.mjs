// Reading a statement in its context: clauses, numbers written as words, and
// whether a statement is historical, hypothetical or planned, or about
// someone else, with the words that end a trigger's reach.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { clausesOf, contextOf, digitsForWords, matchesOf } from '../../../static/js/context.mjs';

test('matchesOf finds what matchAll finds, empty matches and code points included', () => {
  const cases = [
    { pattern: /x*/g, text: 'axxb' },
    { pattern: /(?:)/gu, text: 'a😀b' },
    { pattern: /\p{Emoji_Presentation}?/gu, text: '😀😀a' },
    { pattern: /\b(a)(?<rest>b?)/gi, text: 'A ab aB b' },
  ];
  for (const { pattern, text } of cases) {
    assert.deepEqual(matchesOf(pattern, text), [...text.matchAll(pattern)], `${pattern} on ${text}`);
    assert.equal(pattern.lastIndex, 0);
  }
  assert.throws(() => matchesOf(/x*/, 'axxb'), TypeError);
});

test('clausesOf cuts at semicolons, dashes and words of contrast, not inside a list', () => {
  const cases = [
    { text: 'Mood depressed; affect full range.', expected: ['Mood depressed', ' affect full range.'] },
    { text: 'Insight fair, judgment good but mood low.', expected: ['Insight fair, judgment good', 'but mood low.'] },
    { text: 'Oriented to person, place, and time.', expected: ['Oriented to person, place, and time.'] },
    { text: 'Risk Summary: Low risk — passive SI without plan.', expected: ['Risk Summary: Low risk', 'passive SI without plan.'] },
    { text: 'NSSI risk low despite urges to cut.', expected: ['NSSI risk low', 'despite urges to cut.'] },
  ];
  for (const { text, expected } of cases) {
    const clauses = clausesOf(text);
    assert.deepEqual(clauses.map((clause) => clause.text), expected, text);
    for (const clause of clauses) assert.equal(text.slice(clause.start, clause.end), clause.text);
  }
});

test('digitsForWords reads numbers in words in place, leaving pronouns alone', () => {
  const cases = [
    ['scored twenty-six on the PHQ-9', 'scored         26 on the PHQ-9'],
    ['a forty-five-minute session', 'a         45-minute session'],
    ['Ninety minutes; seven and sixteen', '    90 minutes;     7 and      16'],
    ['no one came; one hundred', 'no one came;         100'],
  ];
  for (const [text, expected] of cases) {
    assert.equal(digitsForWords(text), expected, text);
    assert.equal(digitsForWords(text).length, text.length);
  }
});

test('contextOf: the triggers before a statement, and the words that end their reach', () => {
  const at = (text, word) => contextOf(text, text.indexOf(word), text.indexOf(word) + word.length);
  const cases = [
    { text: 'The client denied SI.', word: 'SI', expected: { historical: false, hypothetical: false, other: false } },
    { text: 'At intake the client denied SI.', word: 'SI', expected: { historical: true, hypothetical: false, other: false } },
    { text: 'The PCL-5 was 52 at intake.', word: '52', expected: { historical: true, hypothetical: false, other: false } },
    { text: 'The PCL-5 was 52 at intake and 41 today.', word: '41', expected: { historical: false, hypothetical: false, other: false } },
    { text: 'The next session will begin an exposure hierarchy.', word: 'exposure', expected: { historical: false, hypothetical: true, other: false } },
    { text: 'The client may benefit from DBT skills.', word: 'DBT', expected: { historical: false, hypothetical: true, other: false } },
    { text: 'She expressed interest in CBT.', word: 'CBT', expected: { historical: false, hypothetical: true, other: false } },
    { text: 'The clinician completed treatment planning and began cognitive restructuring.', word: 'cognitive', expected: { historical: false, hypothetical: false, other: false } },
    { text: 'Grounding was used to reduce distress, and psychoeducation prepared her for exposure work.', word: 'exposure', expected: { historical: false, hypothetical: true, other: false } },
    { text: 'Her mother denied SI.', word: 'SI', expected: { historical: false, hypothetical: false, other: true } },
    { text: 'He met with his psychiatrist for 15 minutes.', word: '15', expected: { historical: false, hypothetical: false, other: true } },
    { text: 'Her mother was worried, and the client denied SI.', word: 'SI', expected: { historical: false, hypothetical: false, other: false } },
    { text: "Her sister's therapist uses ACT.", word: 'ACT', expected: { historical: false, hypothetical: false, other: true } },
    { name: 'a month close after dates a statement; one in a later phrase does not', text: 'He last heard voices in March.', word: 'voices', expected: { historical: true, hypothetical: false, other: false } },
    { text: "During today's 45-minute session, the client, who lost his job in October, spoke of it.", word: '45', expected: { historical: false, hypothetical: false, other: false } },
    { text: 'hx SI at 19, none since, denies current SI, denies HI.', word: 'HI', expected: { historical: false, hypothetical: false, other: false } },
    { name: 'a relative opening shorthand is someone else', text: 'Sister also has OCD.', word: 'OCD', expected: { historical: false, hypothetical: false, other: true } },
    { name: 'a family-history label speaks of relatives', text: 'FHx: mother "nerves," father "never sat still."', word: 'still', expected: { historical: false, hypothetical: false, other: true } },
    { name: '"Child" opening a child\'s note may be the client', text: 'Child reported fewer worries.', word: 'worries', expected: { historical: false, hypothetical: false, other: false } },
    { name: 'a compound with a relative\'s word is no person', text: 'Child-centered play therapy took the last minutes.', word: 'play', expected: { historical: false, hypothetical: false, other: false } },
    { name: 'a new answer ends the reach of a history word', text: 'She reported no prior suicide attempts and denied any self-harm.', word: 'self-harm', expected: { historical: false, hypothetical: false, other: false } },
    { name: 'without a new answer the history word still reaches', text: 'She reported prior self-harm and cutting.', word: 'cutting', expected: { historical: true, hypothetical: false, other: false } },
    { name: 'the client with a relative is the client', text: 'Mother and client attended together.', word: 'attended', expected: { historical: false, hypothetical: false, other: false } },
  ];
  for (const { name, text, word, expected } of cases) assert.deepEqual(at(text, word), expected, name || `${word} in "${text}"`);
});
