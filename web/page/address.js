// The view's address: the view and the start that the address asks for,
// or the reason it is refused; the presses that take the program there
// after its first frame, and take a program started afresh for a new r
// to the view before it; and the address that follows the view once it
// stands still, so that a reload or a shared link shows this view from
// this start.
import { news } from './happening.js';
import { lead, onEnd, onFrame, onOpened, onPost, view, wait } from './host.js';
import { ANGLES, AZ0, EL0, EV_KEY, EV_SPECIAL, NEW_ORBIT } from './program.js';
import { rWord } from './r.js';
import { choice, say } from './words.js';

// The start that the address may ask for: the clock's second that the
// program seeds its generator from, and the new orbits (R) asked for
// since, so that one link draws one orbit everywhere.
const N_MAX = 10000;  // new orbits a link may ask for; each takes 31000 steps
const STARTS = {
  t: { max: 2147483647 },  // the C library's 32-bit time
  n: { max: N_MAX },
};
const ADDRESS_WAIT = 200;  // ms of a still view before the address follows it
// New orbits above which the way there takes long enough (some 3 ms each)
// that the page says so first.
const N_SAID = 100;

const params = new URLSearchParams(location.search);
let seeded = null;       // the start second (t) and the new orbits since (n)
let goal = null;         // the view the address asks for, reached after a run's first frame
let last = null;         // the view of the last frame, which a new run goes back to
let stillTimer = null;
const still = news(), shown = news();

// The view has stood still: (the view, its address).
export const onStill = still.listen;
// The view to show beside the picture, at the first frame and whenever it
// has stood still: (the view, its address).
export const onShow = shown.listen;

// The start: { t, n }.
export const seed = () => ({ ...seeded });

// The view's own address: a reload or a shared link shows this view.
export function viewUrl(v) {
  const url = new URL(location.href);
  url.searchParams.set('r', rWord());
  url.searchParams.set('az', v.az);
  url.searchParams.set('el', v.el);
  url.searchParams.set('t', seeded.t);
  url.searchParams.set('n', seeded.n);
  // The language goes with a link only where a person chose it.
  if (choice())
    url.searchParams.set('lang', choice());
  else
    url.searchParams.delete('lang');
  return url;
}

// The view and start the address asks for, or the reason it is refused.
// Without t, the start is the clock's second now, as the program's own.
function asked() {
  const want = {};
  for (const [key, a] of Object.entries(ANGLES)) {
    if (!params.has(key)) {
      want[key] = a.start;
      continue;
    }
    const text = params.get(key);
    const n = /^[+-]?\d{1,3}$/.test(text.trim()) ? Number(text) : NaN;
    if (!(n >= a.min && n <= a.max))
      return say(`refused-${key}`, { text, min: a.min, max: a.max });
    want[key] = n;
  }
  want.t = Math.floor(Date.now() / 1000);
  want.n = 0;
  for (const [key, s] of Object.entries(STARTS)) {
    if (!params.has(key))
      continue;
    const text = params.get(key);
    const n = /^\d{1,10}$/.test(text) ? Number(text) : NaN;
    if (!(n <= s.max))
      return say(`refused-${key}`, { text, max: s.max });
    want[key] = n;
  }
  return want;
}

// The arrows that turn the view from one { az, el } to another, as
// [kind, code] events.
export function turns(from, to) {
  const presses = [];
  for (const [key, a] of Object.entries(ANGLES)) {
    const d = to[key] - from[key];
    for (let i = 0; i < Math.abs(d); i++)
      presses.push([EV_SPECIAL, d < 0 ? a.less : a.more]);
  }
  return presses;
}

// The presses that take the program's start view and first orbit to the
// goal, queued as the keys' own events: the arrows, then R for each new
// orbit asked for. Many new orbits are said first, in a frame of their own.
function reach() {
  const want = goal;
  goal = null;
  for (const [kind, code] of turns({ az: AZ0, el: EL0 }, want))
    lead(kind, code);
  if (want.n <= N_SAID) {
    for (let i = 0; i < want.n; i++)
      lead(EV_KEY, NEW_ORBIT);
    return;
  }
  const said = document.getElementById('frame-note');
  said.textContent = say('many-orbits', { n: want.n });
  wait((go) => requestAnimationFrame(() => setTimeout(() => {
    for (let i = 0; i < want.n; i++)
      lead(EV_KEY, NEW_ORBIT);
    go();
    said.textContent = '';
  })));
}

// The program has started afresh: its view and orbit go where the
// address asked, or where the last run's were.
function opened() {
  const v = view();
  shown.tell(v, viewUrl(v));
  if (!goal && last)
    goal = { az: last.az, el: last.el, n: seeded.n };
  if (goal)
    reach();
}

// The view and start that the next run goes to, in place of the last
// one's: { az, el, n }.
export function aim(want) {
  goal = want && { ...want };
  if (want)
    seeded.n = want.n;
}

// The address of the view now, as a new entry of the history (a value
// chosen: Back returns to the last) or in place of the last (a drag).
export function record(how) {
  const url = viewUrl(view());
  try {
    if (how === 'push')
      history.pushState(null, '', url);
    else
      history.replaceState(null, '', url);
  } catch (e) {
    // a page from disk may not change its address; it keeps working
  }
}

// Once the view stands still the address follows it, without a history
// entry for every step, and so does what is said of it.
function follow() {
  clearTimeout(stillTimer);
  stillTimer = setTimeout(settle, ADDRESS_WAIT);
}

function settle() {
  stillTimer = null;
  const v = view(), url = viewUrl(v);
  still.tell(v, url);
  shown.tell(v, url);
  try {
    history.replaceState(null, '', url);
  } catch (e) {
    // a page from disk may not change its address; it keeps working
  }
}

function counted(kind, code) {
  if (kind === EV_KEY && (code === NEW_ORBIT || code === NEW_ORBIT + 32) && seeded)
    seeded.n++;
}

// The clock's second that the program reads: the address's start.
export function clock() {
  return seeded ? seeded.t : Math.floor(Date.now() / 1000);
}

// Reads the address: its view and start, { az, el, t, n }, or the reason
// it is refused. From here on the address follows the program.
export function start() {
  const want = asked();
  if (typeof want === 'string')
    return want;
  seeded = { t: want.t, n: want.n };
  if (want.az !== AZ0 || want.el !== EL0 || want.n)
    goal = want;
  onOpened(opened);
  onFrame(() => {
    last = view();
    follow();
  });
  onPost(counted);
  // The address keeps the last view, for Start again.
  onEnd(() => {
    if (stillTimer !== null) {
      clearTimeout(stillTimer);
      settle();
    }
  });
  return want;
}
