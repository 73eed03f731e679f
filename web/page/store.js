// The page's state and its one owner: r, the second picture, the start
// (t, n), the play position, a running sweep and the language, with the
// view that the program keeps. Every change is an action handed to act();
// the controls, the words and the address are views of the state. The
// address is the state written out (link.js), and the browser's history
// its log, written here alone: a value chosen is an entry of its own,
// what follows it (a turn, a drag of the slider) moves the last one, and
// Back and Forward read their entry back through the link's one parser.
// Any action of a person's stops a running sweep first, which then leaves
// the r it shows in the address; the action then takes effect.
import { happening } from './happening.js';
import { read, write } from './link.js';

let state = null;
let page = null;  // what the store reads and has done on the page: start()'s
const changed = happening();

// The state: { r, second, t, n, play, sweep, lang, twin } and the view,
// { az, el }, as the program keeps it.
export function get() {
  const v = page.view();
  return { ...state, r: r(), az: v.az, el: v.el };
}

// The r that the program was given: the address's or a field's, or the
// one typed at its prompt.
export const r = () => state.r ?? page.typed();

// The clock's second that the program reads: the state's start.
export const clock = () => (state ? state.t : Math.floor(Date.now() / 1000));

// The r that the program is started with: the address's, or none, when it
// asks for one.
export const programArguments = () => (state?.r == null ? [] : [state.r]);
// A part of the state has changed: (its name: 'r', 'second', 'sweep',
// 'play', 'n'; how, where the change says, as 'returned' for Back).
export const onChange = changed.listen;

// The state's address: a reload or a shared link shows this state.
export function url(s = get()) {
  const u = new URL(location.href);
  u.search = write(s, location.search);
  return u;
}

// The address of the state now, as a new entry of the history (push) or
// in place of the last (replace); a push that changes nothing is none.
export function record(how) {
  const u = url();
  if (how === 'push' && u.href === location.href)
    return;
  try {
    if (how === 'push')
      history.pushState(null, '', u);
    else
      history.replaceState(null, '', u);
  } catch (e) {
    // a page from disk may not change its address; it keeps working
  }
}

function set(key, value, how) {
  state[key] = value;
  changed.tell(key, how);
}

// A running sweep stops, and the address holds the r that it shows unless
// the action that stops it writes the address itself. Whether one ran.
function halt(written) {
  if (!state.sweep)
    return false;
  set('sweep', null);
  if (!written)
    record('push');
  return true;
}

// A new r drawn: the program takes it (draw(word) says whether) and it is
// the state's; else the state stays as it was.
function take(word) {
  const before = state.r;
  state.r = word;
  if (page.draw(word)) {
    changed.tell('r');
    return true;
  }
  state.r = before;
  return false;
}

const ACTIONS = {
  // A preset, the field or the slider: { word, how }. A refused r leaves
  // the address with the r shown.
  r({ word, how }) {
    const swept = halt(true);
    if (take(word))
      record(how);
    else if (swept)
      record('push');
  },
  // A key, a button or a drag of either picture, for the program:
  // { kind, code, newOrbit }. R asks for a new orbit from the next start.
  input({ newOrbit }) {
    halt(false);
    if (newOrbit)
      set('n', state.n + 1);
  },
  // The second picture: { second } (null, { word, r }, { next: true }).
  second({ second }) {
    halt(true);
    set('second', second);
    record('push');
  },
  // An action that leaves the state as it was (a refused r for the second
  // picture or the sweep): the sweep stops all the same.
  none() {
    halt(false);
  },
  // Play's position: { at, person } (at -1 for the whole orbit; person,
  // whether a person moved it, which stops a sweep).
  play({ at, person }) {
    if (person)
      halt(false);
    set('play', at);
  },
  // A sweep from one r to another, in hundredths: { from, to }; at is the
  // r that it shows, once it shows one.
  sweep({ from, to }) {
    halt(true);
    set('sweep', { from, to, at: null });
  },
  // The sweep's next picture: { word, at } (its r in hundredths); it ends
  // where the program refuses its r or at its last.
  step({ word, at }) {
    if (!take(word) || at === state.sweep.to) {
      set('sweep', null);
      record('push');
      return;
    }
    state.sweep.at = at;
  },
  // The sweep asked to stop, or to start again.
  stop() {
    halt(false);
  },
  // The view has stood still: the address follows it.
  still() {
    record('replace');
  },
  // Back or Forward: the entry's state, read as a link is read.
  returned({ to }) {
    halt(true);
    state.n = to.n;
    if (to.r !== null) {
      page.aim({ az: to.az, el: to.el, n: to.n });
      take(to.r);
    }
    set('second', to.second, 'returned');
    record('replace');
  },
  // Another language: the page shown again in it, at this state.
  lang({ code }) {
    state.lang = code;
    location.replace(url());
  },
};

export function act(type, what = {}) {
  ACTIONS[type](what);
}

// The page opens on the state that its address asks for (link.js's read
// of it); reading: what a link is read with, for Back and Forward; hooks,
// what the store has of the page: view() reads the program's view,
// typed() the r typed at its prompt, draw(word) starts the program afresh
// on an r and says whether it took it, and aim({ az, el, n }) sends its
// next run to a view and start; now is the clock's second; lang the
// language a person chose, or null. Returns the state opened on, with its
// view. The view is the program's to keep, and a refused r2 only words.
export function start(asked, reading, hooks, now, lang) {
  page = hooks;
  state = { r: asked.r, second: asked.second, t: asked.t ?? now, n: asked.n, play: -1, sweep: null, lang,
    twin: asked.twin };
  addEventListener('popstate', () => {
    const to = read(location.search, reading);
    if (to.state)
      act('returned', { to: { ...to.state, t: state.t } });
  });
  return { ...asked, t: state.t, lang };
}
