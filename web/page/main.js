// The page around the program. What the first picture needs comes first:
// the program's host, the address it starts from, its end, and the places
// kept for what comes later, then the program. The rest of the page starts
// once the first picture is on the screen; what a person does to it before
// then is held for it. The parts hear of one another through the program's
// host (its first frame, every frame, its end), the address (the view
// that stands still), Play (each point it reaches) and the keys (the
// page's own); none keeps another's state.
import * as address from './address.js';
import * as app from './app.js';
import * as caption from './caption.js';
import * as compare from './compare.js';
import * as data from './data.js';
import * as description from './description.js';
import * as drag from './drag.js';
import * as ending from './ending.js';
import * as held from './held.js';
import * as host from './host.js';
import * as keys from './keys.js';
import * as lesson from './lesson.js';
import * as limits from './limits.js';
import * as listen from './listen.js';
import * as play from './play.js';
import * as plots from './plots.js';
import * as r from './r.js';
import * as save from './save.js';
import * as screen from './screen.js';
import * as share from './share.js';
import * as sweep from './sweep.js';
import * as terminal from './terminal.js';
import * as words from './words.js';

// ms after the first frame at most before the rest starts, where no frame
// is painted (a page out of sight)
const PAINT_WAIT = 500;

let rested = false;
function rest(asked) {
  if (rested)
    return;
  rested = true;
  keys.start();
  drag.start();
  screen.start();
  description.start();
  lesson.start();
  caption.start();
  share.start();
  save.start();
  data.start();
  sweep.start();
  play.start();
  listen.start();
  plots.start();
  limits.start();
  r.start();
  ending.start();
  compare.start();
  if (typeof asked !== 'string')
    app.start();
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

words.start();
held.start();
const asked = address.start();
ending.prepare();
screen.place();
if (typeof asked === 'string') {
  host.refuse(asked);
} else {
  compare.place(asked);
  if (!r.R_GIVEN)
    terminal.focusField();
}
later(() => rest(asked));
host.start(r.programArguments(), address.clock);
