// Mental-status findings in a note: a domain named together with a finding
// word, in the forms a note uses, and never a common word alone; and the
// findings that exclude what the clinician recorded.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { conflictingFinding, domainOfKey, mentionsDomain, mseFindings } from '../../../static/js/mse.mjs';

test('mseFindings: which domains a sentence states a finding for', () => {
  const cases = [
    { text: 'Affect was constricted.', expected: ['Affect'] },
    { text: 'The client presented with an anxious mood and a constricted, tearful affect.', expected: ['Mood', 'Affect'] },
    { text: 'Insight and judgment were fair.', expected: ['Insight', 'Judgment'] },
    { text: 'Speech was normal in rate, volume, and tone, and eye contact was intermittent.', expected: ['Speech', 'Eye Contact'] },
    { text: 'The client was alert and oriented x3, and memory appeared grossly intact.', expected: ['Memory', 'Orientation'] },
    { text: 'Thought process was linear and goal-directed; no perceptual disturbances were observed.', expected: ['Thought Process', 'Perception'] },
    { text: "The client's motor activity showed psychomotor retardation.", expected: ['Motor Activity'] },
    { name: 'shorthand and labels: each domain takes the words after it', text: 'Insight fair, judgment good; Mood: depressed; affect full range; A&O x2; speech sounded pressured.', expected: ['Insight', 'Judgment', 'Mood', 'Affect', 'Orientation', 'Speech'], texts: ['fair,', 'good', 'depressed', 'full range', 'A&O x2', 'pressured.'] },
    { name: 'affect and mood in short forms', text: 'Aff flat, mood dep; he was affable.', expected: ['Affect', 'Mood'], texts: ['flat,', 'dep'] },
    { name: 'abbreviated labels and motor shorthand', text: 'TC: paranoid ideation; TP: tangential; no PMA/PMR.', expected: ['Thought Content', 'Thought Process', 'Motor Activity'], texts: ['paranoid ideation', 'tangential', 'within normal limits'] },
    { name: 'a negated finding is the absence it states', text: 'No psychomotor agitation or retardation was observed.', expected: ['Motor Activity'], texts: ['within normal limits'] },
    { name: 'a bare value after "and" that follows a finding, after a possessive, and after whom a label is about', text: 'insight was good and judgment fair; her affect constricted; Behavior: D uncooperative; TP linear and goal-directed.',
      expected: ['Insight', 'Judgment', 'Affect', 'Behavior', 'Thought Process'], texts: ['good and', 'fair', 'constricted', 'uncooperative', 'linear and goal-directed.'] },
    { name: 'voices heard now are a perception finding even as the client tells them; heard in March they are history', text: 'Reports hearing voices again this week. He last heard voices in March.', expected: ['Perception'] },
    { name: 'behaviour and eye-contact shorthand', text: 'Behavior: coop; EC fleeting.', expected: ['Behavior', 'Eye Contact'], texts: ['coop', 'fleeting.'] },
    { name: '"and" after no finding opens none', text: 'Psychoeducation on depression and attention difficulties.', expected: [] },
    { name: 'the client\'s own report is not a finding', text: 'The client described her mood as "exhausted" and reported poor concentration.', expected: [] },
    { name: 'a thought-content statement that only denies risk is left to the risk check', text: 'Thought content was free of SI, HI, and NSSI.', expected: [] },
    { name: 'a domain word without a finding word', text: 'The target memory was the accident; stressors that affect her sleep; mood tracking was assigned.', expected: [] },
    { name: 'finding words without their domain', text: 'The client appeared anxious and low, cooperative and well-groomed.', expected: [] },
    { name: 'other senses of "orientation" and "oriented"', text: 'Protective factors include future orientation; the client was future-oriented; sexual orientation was discussed.', expected: [] },
  ];
  for (const { name, text, expected, texts } of cases) {
    assert.deepEqual(mseFindings(text).map((finding) => finding.domain), expected, name || text);
    if (texts) assert.deepEqual(mseFindings(text).map((finding) => finding.text), texts, name);
  }
});

test('conflictingFinding: a finding that excludes the recorded one, axis by axis', () => {
  const cases = [
    { domain: 'Mood', recorded: 'Euthymic', noted: 'depressed', conflict: true },
    { domain: 'Mood', recorded: 'Sad', noted: 'dysphoric and depressed', conflict: false },
    { domain: 'Mood', recorded: 'Anxious; worried about job', noted: 'anxious and depressed', conflict: false },
    { domain: 'Mood', recorded: 'Tired', noted: 'depressed', conflict: false },
    { domain: 'Affect', recorded: 'Full range', noted: 'flat', conflict: true },
    { domain: 'Affect', recorded: 'Congruent with mood', noted: 'constricted', conflict: false },
    { domain: 'Affect', recorded: 'Tearful', noted: 'flat', conflict: true },
    { domain: 'Affect', recorded: 'Labile', noted: 'constricted, tearful', conflict: false },
    { domain: 'Affect', recorded: 'Full range', noted: 'constricted, tearful', conflict: true },
    { domain: 'Affect', recorded: 'Congruent with mood', noted: 'incongruent with mood', conflict: true },
    { domain: 'Speech', recorded: 'Normal rate, volume and tone', noted: 'soft', conflict: true },
    { domain: 'Speech', recorded: 'Soft', noted: 'normal in rate', conflict: false },
    { domain: 'Speech', recorded: 'Pressured', noted: 'normal in rate and volume', conflict: true },
    { domain: 'Speech', recorded: 'Monotone', noted: 'animated, pressured', conflict: true },
    { domain: 'Insight', recorded: 'Good', noted: 'fair', conflict: true },
    { domain: 'Insight', recorded: 'Fair', noted: 'fair to good', conflict: false },
    { domain: 'Orientation', recorded: 'X3: Oriented to person, place, and time', noted: 'oriented to person, place, and time', conflict: false },
    { domain: 'Orientation', recorded: 'X3: Oriented to person, place, and time', noted: 'oriented to person and place', conflict: true },
    { domain: 'Thought Content', recorded: 'Unremarkable', noted: 'unremarkable, with no delusions or paranoia', conflict: false },
    { domain: 'Thought Process', recorded: 'Linear and goal-directed', noted: 'circumstantial but redirectable', conflict: true },
  ];
  for (const { domain, recorded, noted, conflict } of cases) {
    assert.equal(conflictingFinding(domain, recorded, noted) !== null, conflict, `${domain}: "${recorded}" against "${noted}"`);
  }
});

test('record keys and scratch notes map to domains', () => {
  const keys = [['Motor Activity', 'Motor Activity'], ['Attention/Concentration', 'Attention/Concentration'], ['mood', 'Mood'], ['Thought Content', 'Thought Content'], ['Sleep', null]];
  for (const [key, domain] of keys) assert.equal(domainOfKey(key), domain, key);
  assert.equal(mentionsDomain('affect flat, A&O x3', 'Affect'), true);
  assert.equal(mentionsDomain('affect flat, oriented x3', 'Orientation'), true);
  assert.equal(mentionsDomain('felt low all week', 'Mood'), false);
});

test('appearance said of both partners, or after a word of how the client looked', () => {
  const cases = [
    { text: 'Both partners were well-groomed and cooperative.', expected: ['Appearance'] },
    { text: 'She appeared tired and unkempt.', expected: ['Appearance'] },
    { text: 'The client was casually dressed.', expected: ['Appearance'] },
    { text: 'The room was unkempt.', expected: [] },
    { text: 'Her partner said the flat was unkempt.', expected: [] },
  ];
  for (const { text, expected } of cases) assert.deepEqual(mseFindings(text).map((finding) => finding.domain).filter((domain) => domain === 'Appearance'), expected, text);
});
