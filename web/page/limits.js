// A press that cannot turn further is marked on its button and said, at
// every frame.
import { onFrame, view } from './host.js';
import { ANGLES } from './program.js';

const LIMITS = [
  ['up', (v) => v.el <= ANGLES.el.min, 'Up: at its limit, edge-on (elevation 0)'],
  ['down', (v) => v.el >= ANGLES.el.max, `Down: at its limit, looking down the z axis (elevation ${ANGLES.el.max})`],
  ['left', (v) => v.az >= ANGLES.az.max, `Left: at its limit (azimuth ${ANGLES.az.max})`],
  ['right', (v) => v.az <= ANGLES.az.min, `Right: at its limit (azimuth ${ANGLES.az.min})`],
];

const buttons = document.getElementById('buttons'), said = document.getElementById('limit');

function mark() {
  const v = view(), at = [];
  for (const [which, reached, text] of LIMITS) {
    buttons.querySelector(`[data-limit="${which}"]`).setAttribute('aria-disabled', String(reached(v)));
    if (reached(v))
      at.push(text);
  }
  const text = at.join('. ');
  if (said.textContent !== text)
    said.textContent = text;
}

export function start() {
  onFrame(mark);
}
