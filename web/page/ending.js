// The end: once the program has ended, or where it never starts, the page
// says so and offers to start again; where it could not start, it says why
// in words, where the picture would be.
import { onEnd, onFault, stop } from './host.js';
import { focusOn } from './place.js';
import { leaveFull } from './screen.js';
import { hideField } from './terminal.js';
import { say } from './words.js';

const $ = (id) => document.getElementById(id);
const root = document.documentElement;

function ended(text) {
  leaveFull();
  root.classList.add('ended');
  $('ended-text').textContent = text;
  $('ended').hidden = false;
  hideField();
  focusOn($('again'));
}

// A host's policy that blocks WebAssembly is the usual cause.
function cannotStart(what) {
  const said = $('cannot-run');
  said.textContent = /CSP|Content.Security.Policy|wasm-unsafe-eval|wasm-eval/i.test(String(what))
    ? say('cannot-start-policy') : say('could-not-start', { what: String(what) });
  said.classList.add('said');
  said.hidden = false;
  stop(say('not-started'));
}

// Start again brings back the picture that the address keeps (r, the
// view, the start); where none was drawn, or for another r, it asks for r.
function askAgain() {
  const url = new URL(location.href);
  url.search = '';
  location.assign(url);
}

// The words that say the scripts have not run give way to the page, which
// hears of the end from here on.
export function prepare() {
  $('cannot-run').hidden = true;
  onEnd(ended);
  onFault(cannotStart);
}

export function start() {
  $('again').addEventListener('click', () => (root.classList.contains('drawn') ? location.reload() : askAgain()));
  $('another').addEventListener('click', askAgain);
}
