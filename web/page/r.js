// The r that the program took, in the words it was given: the address's,
// or the first token typed into the field; and, where those words hold
// more than a number, what the program made of them, beside its echo.
import { pointed } from './comma.js';
import { onFirstFrame, view } from './host.js';
import { R_WORDS } from './program.js';
import { typedWord } from './terminal.js';

// A number that the program reads whole, nothing after it.
const PLAIN_NUMBER = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/;

const params = new URLSearchParams(location.search);

// Whether the address gives r; where it does not, the program asks for it.
export const R_GIVEN = params.has('r');

// The program's arguments: the address's r, or none.
export const programArguments = () => (R_GIVEN ? [pointed(params.get('r'))] : []);

// The r that the program took as the address gives it: the address's
// own, or the token it read, as far as it keeps it.
export function rWord() {
  return R_GIVEN ? pointed(params.get('r')) : typedWord();
}

function readAs() {
  const word = rWord();
  if (!PLAIN_NUMBER.test(word))
    document.getElementById('read-as').textContent = `“${word}” read as ${view().r}`;
}

// What the page says of an r that the program refuses, the value named as
// it was given; which picture's, where there are two.
export const refusal = (word, which = '') =>
  `r = ${word} is refused${which}: r is accepted from ${R_WORDS.lo} to ${R_WORDS.hi}.`;

export function start() {
  onFirstFrame(readAs);
}
