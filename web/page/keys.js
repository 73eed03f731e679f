// The picture's keys, and the buttons beside it that give the same: each
// an event for the pictures (pictures.js); and the
// start view, reached by the arrows as a person would press them. A key
// that the program does not use may be the page's own, which the program
// never hears of.
import { post } from './pictures.js';
import { happening } from './happening.js';
import { view } from './host.js';
import { AZ0, EL0, EV_KEY, EV_SPECIAL, ESC, SPECIAL } from './program.js';
import { escapeLeavesFull, leaveFull } from './screen.js';
import { turns } from './turns.js';

const ASCII_END = 128;  // keys beyond ASCII mean nothing to the program
// The page's own keys, and what each asks for.
const OWN = new Map([['l', 'listen'], ['L', 'listen']]);

const own = happening();
// One of the page's own keys on the picture or its buttons: (what it asks for).
export const onOwnKey = own.listen;

const root = document.documentElement;
const stage = document.getElementById('stage'), canvas = document.getElementById('screen');
const buttons = document.getElementById('buttons');

const modified = (e) => e.ctrlKey || e.altKey || e.metaKey;

// The event a key means to the program, or none.
function keyEvent(e) {
  if (modified(e) || OWN.has(e.key))
    return null;
  if (e.key in SPECIAL)
    return [EV_SPECIAL, SPECIAL[e.key]];
  if (e.key === 'Escape')
    return [EV_KEY, ESC];
  if (e.key.length === 1 && e.key.charCodeAt(0) < ASCII_END)
    return [EV_KEY, e.key.charCodeAt(0)];
  return null;
}

// The picture's keys work on the picture and on the buttons, where Space
// and Enter still press the button: the event that a key there means to
// the program, or none.
export function meant(e) {
  if (e.target !== canvas && (e.key === ' ' || e.key === 'Enter'))
    return null;
  return keyEvent(e);
}

// Esc in full screen leaves it, and so does the Esc with which the browser
// itself has just left it.
function onKey(e) {
  if (e.key === 'Escape' && escapeLeavesFull()) {
    leaveFull();
    e.preventDefault();
    return;
  }
  if (OWN.has(e.key) && !modified(e)) {
    own.tell(OWN.get(e.key));
    e.preventDefault();
    return;
  }
  const ev = meant(e);
  if (!ev)
    return;
  post(ev[0], ev[1]);
  e.preventDefault();
}

const typing = () => root.classList.add('keyboard');

// A key that came before the keys were wired, taken as they take it now.
export function late(e) {
  typing();
  if (stage.contains(e.target) || buttons.contains(e.target))
    onKey(e);
}

export function start() {
  stage.addEventListener('keydown', onKey);
  buttons.addEventListener('keydown', onKey);
  document.addEventListener('keydown', typing, true);
  document.getElementById('start-view').addEventListener('click', () => {
    for (const [kind, code] of turns(view(), { az: AZ0, el: EL0 }))
      post(kind, code);
  });
  for (const b of buttons.querySelectorAll('button[data-special], button[data-key]')) {
    b.addEventListener('click', () => {
      if (b.dataset.special)
        post(EV_SPECIAL, Number(b.dataset.special));
      else
        post(EV_KEY, Number(b.dataset.key));
    });
  }
}
