// The first picture: the program's facts, the page's state from its
// address, the program's host, its end and the places kept for what comes
// later, then the program, which draws its first frame before this script
// returns. This is the page's first script; the rest of the page (main.js)
// is a second one, read and run after the first frame, which finds the
// modules of this one as they are (build/bundle.mjs).
import { reader } from '../platform/start.js';
import * as ending from './ending.js';
import * as held from './held.js';
import * as host from './host.js';
import * as lesson from './lesson.js';
import { read } from './link.js';
import * as program from './program.js';
import * as r from './r.js';
import * as screen from './screen.js';
import * as store from './store.js';
import * as terminal from './terminal.js';
import * as turns from './turns.js';
import * as words from './words.js';

program.take(document.documentElement.dataset);
// The program's own reading of r, made ready the first time it is asked.
let readR = null;
r.prepare((word) => (readR ??= reader())(word));
const reading = { angles: program.ANGLES, readR: r.readR };
// The address read: { state } or { refused }.
export const link = read(location.search, reading);
held.start();
// The state the address asks for, or null where it is refused.
export const asked = link.state ? store.start(link.state, reading, {
  view: host.view, typed: terminal.typedWord, draw: lesson.draw, aim: turns.aim,
}, Math.floor(Date.now() / 1000), words.choice()) : null;
if (asked)
  turns.start(asked);
ending.prepare();
screen.place();
if (asked?.r === null)
  terminal.focusField();
// A refused address is said in the page's words before the program would
// start (main.js).
if (asked)
  host.start(store.programArguments(), store.clock);
