// What a person does to the controls before they are wired, held and
// handed to them once they are: keys (on the picture and its buttons, the
// program's), presses of buttons, forms sent and the lesson's values
// changed. Meanwhile a key that the program takes, and a form sent, do
// nothing else.
import { late, meant } from './keys.js';

const KINDS = ['keydown', 'click', 'submit', 'change'];
const WIRED = 'entry';  // the one form that works from the start, the terminal's

const held = [];

function hold(e) {
  const t = e.target;
  if (e.type === 'keydown') {
    if (t.closest('#stage, #buttons') && meant(e))
      e.preventDefault();
  } else if (e.type === 'click') {
    if (!t.closest('button[type="button"]'))
      return;
  } else if (e.type === 'submit') {
    if (t.id === WIRED)
      return;
    e.preventDefault();
  } else if (!t.closest('#lesson')) {
    return;
  }
  held.push(e);
}

export function start() {
  for (const kind of KINDS)
    document.addEventListener(kind, hold, true);
}

// Hands over what was held, in its order, now that the controls are wired.
export function release() {
  for (const kind of KINDS)
    document.removeEventListener(kind, hold, true);
  for (const e of held.splice(0)) {
    if (e.type === 'keydown')
      late(e);
    else if (e.type === 'click')
      e.target.closest('button').click();
    else if (e.type === 'submit')
      e.target.requestSubmit();
    else
      e.target.dispatchEvent(new Event('change', { bubbles: true }));
  }
}
