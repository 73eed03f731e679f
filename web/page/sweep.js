// Sweep: r played over a range while you watch, a picture for each step,
// each the program's own for its r, drawn as soon as the last one is
// shown. The sweep is part of the page's state: it stops at its end, when
// asked, or at any other action of a person's, and the address then holds
// the r shown.
import { fieldWord } from './link.js';
import { readR, refusal } from './r.js';
import * as store from './store.js';
import { say } from './words.js';

const STEP = 25;  // hundredths of r from one picture to the next

const $ = (id) => document.getElementById(id);

const words = (cents) => String(cents / 100);

function mark(playing) {
  $('sweep').setAttribute('aria-pressed', String(playing));
  $('sweep').textContent = say(playing ? 'sweep-stop' : 'sweep');
}

// The sweep's next picture while it runs: its first r, then a step on
// from the one shown, up to its last. Whether it runs on.
export function next() {
  const s = store.get().sweep;
  if (!s)
    return false;
  const dir = s.to < s.from ? -1 : 1, ahead = s.at === null ? s.from : s.at + dir * STEP;
  const cents = dir > 0 ? Math.min(ahead, s.to) : Math.max(ahead, s.to);
  store.act('step', { word: words(cents), at: cents });
  return store.get().sweep !== null;
}

// The pictures of a sweep from one r to another, in hundredths.
export const steps = ({ from, to }) => Math.ceil(Math.abs(to - from) / STEP) + 1;

// Each step once the last is shown.
function step() {
  if (next())
    requestAnimationFrame(step);
}

// The fields' sweep, { from, to } in hundredths of r, each end as the
// program would take it; null, and said, where it refuses one.
export function asked() {
  const ends = [$('sweep-from').value, $('sweep-to').value].map((text) => [fieldWord(text), readR(fieldWord(text))]);
  const wrong = ends.find(([, r]) => r === null);
  $('sweep-note').textContent = wrong ? refusal(wrong[0], 'sweep') : '';
  if (wrong)
    return null;
  const [from, to] = ends.map(([, r]) => Math.round(r * 100));
  return { from, to };
}

function begin() {
  const ends = asked();
  if (!ends)
    return;
  store.act('sweep', ends);
  step();
}

export function start() {
  store.onChange((what) => {
    if (what === 'sweep')
      mark(store.get().sweep !== null);
  });
  $('sweep-set').addEventListener('submit', (e) => {
    e.preventDefault();
    if (store.get().sweep)
      store.act('stop');
    else
      begin();
  });
}
