// Severity bands of standardized assessment scores, shown next to the number
// the clinician types. Pure; no DOM.

import { INSTRUMENTS } from './catalog.mjs';

export function findInstrument(name) {
  const wanted = String(name).trim().toUpperCase();
  return INSTRUMENTS.find((instrument) => instrument.name.toUpperCase() === wanted) || null;
}

// The band of `score` (the text typed) on the instrument called `name`:
// { label, level } where level is 'low' | 'mild' | 'moderate' | 'high' for a
// score in range, 'invalid' for a score the instrument cannot have, or null
// when there is nothing to say (blank score, instrument without bands).
export function severityBand(name, score) {
  const instrument = findInstrument(name);
  const text = String(score ?? '').trim();
  if (!instrument || text === '') return null;
  const range = `${instrument.min}–${instrument.max}`;
  const value = Number(text);
  if (!/^\d+$/.test(text) || value < instrument.min || value > instrument.max) {
    return { label: `enter ${range}`, level: 'invalid' };
  }
  const band = instrument.bands.find((candidate) => value <= candidate.upTo);
  return { label: band.label, level: band.level };
}
