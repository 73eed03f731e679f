// The page around the program: each part of it started in turn, the
// program last. The parts hear of one another through the program's host
// (its first frame, every frame, its end) and the address (the view that
// stands still); none keeps another's state.
import * as address from './address.js';
import * as app from './app.js';
import * as caption from './caption.js';
import * as compare from './compare.js';
import * as description from './description.js';
import * as drag from './drag.js';
import * as ending from './ending.js';
import * as host from './host.js';
import * as keys from './keys.js';
import * as lesson from './lesson.js';
import * as limits from './limits.js';
import * as r from './r.js';
import * as save from './save.js';
import * as screen from './screen.js';
import * as share from './share.js';
import * as terminal from './terminal.js';

keys.start();
drag.start();
screen.start();
description.start();
lesson.start();
caption.start();
share.start();
save.start();
limits.start();
r.start();
const asked = address.start();
ending.prepare();
ending.start();
screen.place();
compare.start();
if (typeof asked === 'string') {
  host.refuse(asked);
} else {
  compare.place(asked);
  if (!r.R_GIVEN)
    terminal.focusField();
  app.start();
}
host.start(r.programArguments(), address.clock);
