// The rest of the page around the program, a script of its own after the
// first picture's (first.js), which has started the program by the time
// this one is read: the page's words, then, once the first picture is on
// the screen, every other part; what a person does to the page before then
// is held for it. The page's state has one owner (store.js), to which
// every action goes; the others are views of it, and hear of one another
// through the program's host (its first frame, every frame, its end), the
// view (turns.js: the view that stands still), Play (each point it
// reaches) and the keys (the page's own).
import * as app from './app.js';
import * as caption from './caption.js';
import * as compare from './compare.js';
import * as data from './data.js';
import * as description from './description.js';
import * as drag from './drag.js';
import { asked, link } from './first.js';
import * as ending from './ending.js';
import * as held from './held.js';
import * as host from './host.js';
import * as keys from './keys.js';
import * as lesson from './lesson.js';
import * as limits from './limits.js';
import * as listen from './listen.js';
import * as numbers from './numbers.js';
import { TWIN } from './place.js';
import * as play from './play.js';
import * as plots from './plots.js';
import * as r from './r.js';
import * as record from './record.js';
import * as save from './save.js';
import * as screen from './screen.js';
import * as share from './share.js';
import * as spoken from './spoken.js';
import * as store from './store.js';
import * as sweep from './sweep.js';
import * as tasks from './tasks.js';
import * as trail from './trail.js';
import * as twin from './twin.js';
import * as words from './words.js';

// The rest has been read and runs: after the first frame, which the page's
// tests check.
performance.mark('lorenz-rest');

// ms after the first frame at most before the rest starts, where no frame
// is painted (a page out of sight)
const PAINT_WAIT = 500;

let rested = false;
function rest(asked) {
  if (rested)
    return;
  rested = true;
  tasks.start();
  keys.start();
  drag.start();
  screen.start();
  description.start();
  lesson.start();
  caption.start();
  share.start();
  save.start();
  data.start(host, compare.secondData);
  sweep.start();
  spoken.start();
  play.start();
  trail.start();
  record.start();
  listen.start();
  plots.start();
  if (!TWIN)
    numbers.start();
  limits.start();
  r.start();
  ending.start();
  if (TWIN)
    twin.start();
  else
    compare.start();
  if (asked)
    app.start(asked.r !== null);
  held.release();
  host.started();
}

// The rest starts in the task after the one in which the first picture is
// painted; where the program asks for r first, or never draws, once the
// page has loaded.
function later(f) {
  let drawn = false;
  host.onFirstFrame(() => {
    drawn = true;
    requestAnimationFrame(() => setTimeout(f));
    setTimeout(f, PAINT_WAIT);
  });
  addEventListener('load', () => drawn || f());
}

// The program has started (first.js), whatever the page's language (where
// the address's r or view is refused, once that is said), and the page's
// words come after it, once their catalogue is there: at once in English,
// which the page carries; in another language, once its file, asked for by
// the page's head, has come. The first paint waits for them either way,
// and the rest of the page for the words too.
// The page's words in its language, and what the page says of the address.
function speak() {
  words.start((code) => store.act('lang', { code }));
  if (!asked)
    host.refuse(words.say(...link.refused));
  else if (!TWIN)
    compare.place(asked);
}
if (asked) {
  words.ready(speak);
} else {
  words.ready(() => {
    speak();
    host.start(store.programArguments(), store.clock);
  });
}
later(() => words.ready(() => rest(asked)));
