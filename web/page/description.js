// What the picture shows, for those who cannot see it: r, the view and
// what the orbit does, the last worked out again only for a new orbit;
// and a turn, said once the view stands still, not at every degree.
import { orbit } from './host.js';
import { describe as orbitWords } from './orbit.js';
import { onStill } from './turns.js';
import { say } from './words.js';

const described = document.getElementById('described'), turned = document.getElementById('turned');
let told = null;         // the orbit that the words were worked out from, by its first point
let words = '';
let saidView = null;

// What the description says now.
export const description = () => described.textContent;

function describe(v) {
  const o = orbit();
  if (told !== o.x[0]) {
    told = o.x[0];
    words = orbitWords(o, v.r);
  }
  described.textContent = say('described', { r: v.r, az: v.az, el: v.el, words });
}

function sayTurn(v) {
  const now = say('turned', { az: v.az, el: v.el });
  if (saidView !== null && saidView !== now)
    turned.textContent = now;
  saidView = now;
}

export function start() {
  onStill((v) => {
    describe(v);
    sayTurn(v);
  });
}
