// Sweep: r played over a range while you watch, a picture for each step,
// each the program's own for its r, drawn as soon as the last one is
// shown. The sweep is part of the page's state: it stops at its end, when
// asked, or at any other action of a person's, and the address then holds
// the r shown. It goes at the speed chosen, in r a second, or a step a
// frame, and the r it shows stands large over the picture while it runs,
// for the eye alone: a screen reader has the page's live regions.
import { fieldWord } from './link.js';
import { readR, refusal } from './r.js';
import * as store from './store.js';
import { decimal, say } from './words.js';

const STEP = 25;  // hundredths of r from one picture to the next

const $ = (id) => document.getElementById(id);

const words = (cents) => String(cents / 100);

function mark(playing) {
  $('sweep').setAttribute('aria-pressed', String(playing));
  $('sweep').textContent = say(playing ? 'sweep-stop' : 'sweep');
}

// The r shown, large over the picture while the sweep runs.
function showR() {
  const s = store.get().sweep;
  $('sweep-r').hidden = !s || s.at === null;
  if (!$('sweep-r').hidden)
    $('sweep-r').textContent = `r = ${decimal(words(s.at))}`;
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
  showR();
  return store.get().sweep !== null;
}

// The pictures of a sweep from one r to another, in hundredths.
export const steps = ({ from, to }) => Math.ceil(Math.abs(to - from) / STEP) + 1;

// Steps a second at the speed chosen, or 0 for one a frame.
const rate = () => Number($('sweep-speed').value) * 100 / STEP;

// Each step once the last is shown and its time has come: never two in a
// frame, so that each r is drawn.
function stepper() {
  const perSecond = rate(), mine = store.get().sweep;
  let began = null, shown = 0;
  const step = (now) => {
    if (store.get().sweep !== mine)
      return;
    began ??= now;
    if (perSecond && shown > (now - began) / 1000 * perSecond) {
      requestAnimationFrame(step);
      return;
    }
    shown++;
    if (next())
      requestAnimationFrame(step);
  };
  return step;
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
  stepper()(performance.now());
}

export function start() {
  store.onChange((what) => {
    if (what !== 'sweep')
      return;
    mark(store.get().sweep !== null);
    showR();
  });
  $('sweep-set').addEventListener('submit', (e) => {
    e.preventDefault();
    if (store.get().sweep)
      store.act('stop');
    else
      begin();
  });
}
