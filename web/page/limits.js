// A press that cannot turn further is marked on its button and said, at
// every frame.
import { onFrame, view } from './host.js';
import { ANGLES } from './program.js';
import { say } from './words.js';

const LIMITS = [
  ['up', (v) => v.el <= ANGLES.el.min],
  ['down', (v) => v.el >= ANGLES.el.max],
  ['left', (v) => v.az >= ANGLES.az.max],
  ['right', (v) => v.az <= ANGLES.az.min],
];

const buttons = document.getElementById('buttons'), said = document.getElementById('limit');

function mark() {
  const v = view(), at = [];
  for (const [which, reached] of LIMITS) {
    buttons.querySelector(`[data-limit="${which}"]`).setAttribute('aria-disabled', String(reached(v)));
    if (reached(v))
      at.push(say(`limit-${which}`, { el: ANGLES.el.max, az: which === 'left' ? ANGLES.az.max : ANGLES.az.min }));
  }
  const text = at.join('. ');
  if (said.textContent !== text)
    said.textContent = text;
}

export function start() {
  onFrame(mark);
}
