// The page's address: its state written out as a link, and a link read
// back into that state, with one set of checks, whether the page opens on
// it or Back or Forward returns to it. What it reads with is handed to
// it: the view's ranges and the program's own reading of r.
import { digits, pointed } from './comma.js';

// The start that the address may ask for: the clock's second that the
// program seeds its generator from, and the new orbits (R) asked for
// since, so that one link draws one orbit everywhere.
export const N_MAX = 10000;  // new orbits a link may ask for; each takes 31000 steps
export const STARTS = {
  t: { max: 2147483647 },  // the C library's 32-bit time
  n: { max: N_MAX },
};
const ANGLE = /^[+-]?\d{1,3}$/, COUNT = /^\d{1,10}$/;
const NEXT_START = '2';  // starts=2: the second picture is the next start
const SECOND_KEYS = ['r2', 'starts'];

// An r from a field as the address keeps it and the program is given it:
// its spaces trimmed and a decimal comma a point.
export const fieldWord = (text) => pointed(text.trim());

// The second picture an address asks for: none, the same r from the next
// start, or another r as the program takes it; an r2 that it refuses is
// kept as given, for the words that say so; starts other than 2 is
// refused, { refused }.
function secondOf(params, readR) {
  if (params.has('starts')) {
    const text = params.get('starts');
    return digits(text).trim() === NEXT_START ? { second: { next: true } }
      : { refused: ['refused-starts', { text, starts: Number(NEXT_START) }] };
  }
  if (!params.has('r2'))
    return { second: null };
  const text = params.get('r2'), word = fieldWord(text), r = readR(word);
  return r === null ? { second: null, refusedSecond: text } : { second: { word, r } };
}

// The state that an address (its search, '?r=28&az=30...') asks for,
// { state }, or the reason it is refused, { refused: [message id, its
// arguments] }, each with the language it asks for, lang. Digits of
// other scripts are read as digits everywhere. angles: the
// view's { az, el } with their min, max and start; readR(word): the r that
// the program takes from a word, or null. t is null where the address
// gives none: the clock's second is the program's.
export function read(search, { angles, readR }) {
  const params = new URLSearchParams(search), lang = params.get('lang'), second = secondOf(params, readR);
  if (second.refused)
    return { refused: second.refused, lang };
  const state = { r: params.has('r') ? pointed(params.get('r')) : null, t: null, n: 0,
    lang, twin: params.has('twin'), ...second };
  for (const [key, a] of Object.entries(angles)) {
    const text = params.get(key);
    if (text === null) {
      state[key] = a.start;
      continue;
    }
    const n = ANGLE.test(digits(text).trim()) ? Number(digits(text)) : NaN;
    if (!(n >= a.min && n <= a.max))
      return { refused: [`refused-${key}`, { text, min: a.min, max: a.max }], lang };
    state[key] = n;
  }
  for (const [key, s] of Object.entries(STARTS)) {
    const text = params.get(key);
    if (text === null)
      continue;
    const n = COUNT.test(digits(text)) ? Number(digits(text)) : NaN;
    if (!(n <= s.max))
      return { refused: [`refused-${key}`, { text, max: s.max }], lang };
    state[key] = n;
  }
  return { state, lang };
}

// The address's search for a state: r, the second picture, the view, the
// start, the language where a person chose it, and the mark of the second
// picture's own page. The keys of the address before (its search) keep
// their places, so that a link reads as it was written; a new key goes at
// the end, but the second picture's just after r, which it goes with.
export function write(s, before = '') {
  const want = new Map();
  if (s.r !== null)
    want.set('r', s.r);
  if (s.second?.next)
    want.set('starts', NEXT_START);
  else if (s.second)
    want.set('r2', s.second.word);
  for (const key of ['az', 'el', 't', 'n'])
    want.set(key, s[key]);
  if (s.lang)
    want.set('lang', s.lang);
  if (s.twin)
    want.set('twin', '1');
  const order = [...new Set(new URLSearchParams(before).keys())].filter((key) => want.has(key));
  for (const key of want.keys()) {
    if (order.includes(key))
      continue;
    if (SECOND_KEYS.includes(key))
      order.splice(order.indexOf('r') + 1, 0, key);
    else
      order.push(key);
  }
  return `?${new URLSearchParams(order.map((key) => [key, want.get(key)]))}`;
}
