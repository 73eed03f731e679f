// What the live regions say of the page's own changes: a sweep as it
// starts and stops, and an r drawn, once each, never at each of a sweep's
// steps. The console, which the program rewrites at each new r, stops
// being a live region once the picture is shown, so that nothing says it
// again; Play says its own start and stop (play.js).
import { onFirstFrame, view } from './host.js';
import * as store from './store.js';
import { quiet } from './terminal.js';
import { say } from './words.js';

const $ = (id) => document.getElementById(id);
const CENTS = 100;  // a sweep's ends are in hundredths of r

function sweepSaid() {
  const s = store.get().sweep;
  $('sweep-note').textContent = s ? say('said-sweep', { from: s.from / CENTS, to: s.to / CENTS })
    : say('said-swept', { r: view().r });
}

export function start() {
  onFirstFrame(quiet);
  store.onChange((what) => {
    if (what === 'sweep')
      sweepSaid();
    else if (what === 'r' && !store.get().sweep)
      $('r-said').textContent = say('said-r', { r: view().r });
  });
}
