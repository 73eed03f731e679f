// The r that the program took, in the words it was given: the address's,
// the first token typed into the field, or the last one that the page
// started it with; and, where those words hold more than a number, what
// the program made of them, beside its echo.
import { pointed } from './comma.js';
import { onFirstFrame, onOpened, view } from './host.js';
import { R_WORDS } from './program.js';
import { typedWord } from './terminal.js';
import { say } from './words.js';

// A number that the program reads whole, nothing after it.
const PLAIN_NUMBER = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/;

const params = new URLSearchParams(location.search);

// Whether the address gives r; where it does not, the program asks for it.
export const R_GIVEN = params.has('r');

let given = R_GIVEN ? pointed(params.get('r')) : null;  // the r given as the program's argument

// The program's arguments: the address's r, or none.
export const programArguments = () => (given === null ? [] : [given]);

// The r that the program took as the address gives it: its argument, or
// the token it read, as far as it keeps it.
export function rWord() {
  return given === null ? typedWord() : given;
}

// The words for r from a field: its spaces trimmed and a decimal comma a
// point, as the program will be given them.
export const rFrom = (text) => pointed(text.trim());

function readAs() {
  const word = rWord();
  document.getElementById('read-as').textContent = PLAIN_NUMBER.test(word) ? '' : say('read-as', { word, r: view().r });
}

// The r that the program is started afresh with, and keeps unless it
// refuses it.
export function took(word) {
  given = word;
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

export function start() {
  onFirstFrame(readAs);
  onOpened(readAs);
}
