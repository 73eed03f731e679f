// The view: the presses that take the program there after its first
// frame, where the address asks for a view and start, or where a program
// started afresh for a new r goes back to the view before; and the view
// standing still, when the address follows it and what is said of it.
import { news } from './happening.js';
import { lead, onEnd, onFrame, onOpened, view, wait } from './host.js';
import { ANGLES, AZ0, EL0, EV_KEY, EV_SPECIAL, NEW_ORBIT } from './program.js';
import * as store from './store.js';
import { say } from './words.js';

const ADDRESS_WAIT = 200;  // ms of a still view before the address follows it
// New orbits above which the way there takes long enough (some 3 ms each)
// that the page says so first.
const N_SAID = 100;

let goal = null;         // the view the address asks for, reached after a run's first frame
let last = null;         // the view of the last frame, which a new run goes back to
let stillTimer = null;
const still = news(), shown = news();

// The view has stood still: (the view, its address).
export const onStill = still.listen;
// The view to show beside the picture, at the first frame and whenever it
// has stood still: (the view, its address).
export const onShow = shown.listen;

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

// The view and new orbits that the next run goes to, in place of the last
// one's: { az, el, n }, or null for the last one's.
export function aim(want) {
  goal = want && { ...want };
}

// Once the view stands still the address follows it, without a history
// entry for every step, and so does what is said of it.
function follow() {
  clearTimeout(stillTimer);
  stillTimer = setTimeout(settle, ADDRESS_WAIT);
}

function settle() {
  stillTimer = null;
  const v = view(), url = store.url();
  store.act('still');
  still.tell(v, url);
  shown.tell(v, url);
}

// From the first frame on, each run of the program goes where the address
// asked, or where the last run was; asked: { az, el, n } of the address.
export function start(asked) {
  if (asked.az !== AZ0 || asked.el !== EL0 || asked.n)
    goal = asked;
  onOpened(() => {
    const v = view();
    shown.tell(v, store.url());
    if (!goal && last)
      goal = { az: last.az, el: last.el, n: store.get().n };
    if (goal)
      reach();
  });
  onFrame(() => {
    last = view();
    follow();
  });
  // The address keeps the last view, for Start again.
  onEnd(() => {
    if (stillTimer !== null) {
      clearTimeout(stillTimer);
      settle();
    }
  });
}
