// The r that the program took, where its words hold more than a number:
// what the program made of them, beside its echo; the words for an r that
// the program refuses; and the program's own reading of r, which every r
// that the page checks before it starts the program on it goes through.
import { onFirstFrame, onOpened, view } from './host.js';
import { R_WORDS } from './program.js';
import { r } from './store.js';
import { say } from './words.js';

// A number that the program reads whole, nothing after it.
const PLAIN_NUMBER = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/;

let reader = null;  // (word) => the r that the program takes from it, or null

// The r that the program takes from a word, or null where it refuses it.
export const readR = (word) => reader(word);

function readAs() {
  const word = r();
  document.getElementById('read-as').textContent = PLAIN_NUMBER.test(word) ? '' : say('read-as', { word, r: view().r });
}

// What the page says of an r that the program refuses, the value named as
// it was given; which, 'second' or 'sweep', where it is not the picture's.
const REFUSALS = {
  '': ['refused-r', 'refused-r-empty'],
  second: ['refused-r-second', 'refused-r-second-none'],
  sweep: ['refused-r-sweep', 'refused-r-sweep-empty'],
};
export const refusal = (word, which = '') =>
  say(REFUSALS[which][word === '' ? 1 : 0], { r: word, rlo: R_WORDS.lo, rhi: R_WORDS.hi });

// read: the program's reading of r, before anything else of the page.
export function prepare(read) {
  reader = read;
}

export function start() {
  onFirstFrame(readAs);
  onOpened(readAs);
}
