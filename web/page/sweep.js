// Sweep: r played over a range while you watch, a picture for each step,
// each the program's own for its r, drawn as soon as the last one is
// shown. When it stops, at its end or when asked, the address holds the r
// shown.
import { record } from './address.js';
import { draw } from './lesson.js';
import { refusal, rFrom } from './r.js';
import { takenR } from './taken.js';
import { say } from './words.js';

const STEP = 25;  // hundredths of r from one picture to the next

const $ = (id) => document.getElementById(id);
let at = null;    // the next r, in hundredths, while a sweep plays
let end = 0;      // its last r, in hundredths
let dir = 1;      // up or down

const words = (cents) => String(cents / 100);

function mark(playing) {
  $('sweep').setAttribute('aria-pressed', String(playing));
  $('sweep').textContent = say(playing ? 'sweep-stop' : 'sweep');
}

function stop() {
  if (at === null)
    return;
  at = null;
  mark(false);
  record('push');
}

function step() {
  if (at === null)
    return;
  const cents = dir > 0 ? Math.min(at, end) : Math.max(at, end);
  if (!draw(words(cents), null) || cents === end) {
    stop();
    return;
  }
  at = cents + dir * STEP;
  requestAnimationFrame(step);
}

// A sweep between the fields' r, each end as the program would take it.
function begin() {
  const ends = [$('sweep-from').value, $('sweep-to').value].map((text) => [rFrom(text), takenR(rFrom(text))]);
  const wrong = ends.find(([, r]) => r === null);
  $('sweep-note').textContent = wrong ? refusal(wrong[0], 'sweep') : '';
  if (wrong)
    return;
  const [from, to] = ends.map(([, r]) => Math.round(r * 100));
  at = from;
  end = to;
  dir = to < from ? -1 : 1;
  mark(true);
  step();
}

export function start() {
  $('sweep-set').addEventListener('submit', (e) => {
    e.preventDefault();
    if (at === null)
      begin();
    else
      stop();
  });
}
