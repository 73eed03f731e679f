// The program's host: what the program's start (start.js) hands its calls
// to. Its frames on the canvas, the events that its main loop waits for,
// its terminal, its clock and its end; and what the page's tests read.
import { start as startProgram } from '../platform/start.js';
import { happening, moment, news } from './happening.js';
import { focusOn } from './place.js';
import { EV_REDRAW } from './program.js';
import * as terminal from './terminal.js';

const root = document.documentElement;
const canvas = document.getElementById('screen');
const ctx = canvas.getContext('2d');
let image = null;
let ended = false;
const events = [];       // [kind, code] waiting for the program
let waiting = null;      // the program's wait for its next event
let reader = null;       // the program's wait for its standard input
let readView = null;     // reads the program's r and angles from its memory
let readOrbit = null;    // reads the orbit that the program keeps
let keyAt = null;        // when the first event since the last frame came
let whole = false;       // every part of the page has started

// What the browser's tests read: frames shown, whether the program waits
// for an event with none left over on a page whose every part has started,
// its exit status, a refused address, and the time from each key to the
// frame that followed it, in ms.
const state = window.lorenzPage = { frames: 0, idle: false, status: null, refused: null, keyToFrame: [] };

const firstFrame = moment(), frame = news(), posted = happening(), end = happening(), fault = happening();
export const onFirstFrame = firstFrame.listen;
export const onFrame = frame.listen;
// An event of the person's for the program: (kind, code).
export const onPost = posted.listen;
// The program has ended, or will never start: (what the page says of it).
export const onEnd = end.listen;
// The program could not start, or failed: (the error).
export const onFault = fault.listen;

// The program's r and view angles, { r, az, el }, and its orbit, { x, y, z },
// read where the program keeps them, so that the page never keeps a second
// copy of the program's state.
export const view = () => readView();
export const orbit = () => readOrbit();

// Runs the program's code; its exit ends the call with an ExitStatus.
function run(f) {
  try {
    f();
  } catch (e) {
    if (!(e && e.name === 'ExitStatus'))
      throw e;
  }
}

function deliverWaiting() {
  if (!waiting || !events.length)
    return;
  const deliver = waiting;
  waiting = null;
  const [k, c] = events.shift();
  run(() => deliver(k, c));
}

// An event of the person's for the program.
export function post(kind, code) {
  if (ended)
    return;
  posted.tell(kind, code);
  events.push([kind, code]);
  state.idle = false;
  if (keyAt === null)
    keyAt = performance.now();
  deliverWaiting();
}

// An event that the program takes at its next wait, before any of the
// person's: the page's own way to a view, from within a frame.
export function lead(kind, code) {
  events.push([kind, code]);
}

// No event reaches the program any more, and the page says why.
export function stop(text) {
  ended = true;
  end.tell(text);
}

// The address is refused: the program never starts.
export function refuse(text) {
  state.refused = text;
  stop(text);
}

function finish(status) {
  if (ended)
    return;
  state.status = status;
  terminal.sayEnd(status);
  stop('lorenz ended.');
}

// Sharp at a whole number of device pixels per picture pixel, smoothed
// between them.
function sharpen() {
  const scale = canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width;
  canvas.classList.toggle('smooth', Math.abs(scale - Math.round(scale)) > 1e-3);
}

const page = {
  show(rgba, width, height) {
    // The image is the program's own pixels where they lie in its memory,
    // which never moves: the canvas copies them once, and nothing else.
    if (!image || image.data.byteOffset !== rgba.byteOffset || image.width !== width || image.height !== height)
      image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
    ctx.putImageData(image, 0, 0);
    state.frames++;
    if (state.frames === 1) {
      performance.mark('lorenz-first-frame');
      root.classList.add('drawn');
      firstFrame.tell();
    }
    if (keyAt !== null)
      state.keyToFrame.push(performance.now() - keyAt);
    keyAt = null;
    frame.tell();
    // The picture takes the keys; focus brings the page's layout up to
    // date, so it comes once, with the first picture and what it changes.
    if (state.frames === 1)
      focusOn(canvas);
  },
  window(title, width, height) {
    document.title = title;
    canvas.width = width;
    canvas.height = height;
    root.classList.add('running');
    terminal.hideField();
    performance.mark('lorenz-window');
  },
  view(r, o) {
    readView = r;
    readOrbit = o;
  },
  nextEvent(redrawDue, deliver) {
    terminal.flush();
    if (events.length) {
      const [k, c] = events.shift();
      deliver(k, c);
    } else if (redrawDue) {
      deliver(EV_REDRAW, 0);
    } else {
      waiting = deliver;
      state.idle = whole;
    }
  },
  // As scanf at a terminal: the program gets its input once a whole
  // token has arrived.
  readInput(take) {
    terminal.flush();
    const bytes = terminal.token();
    if (bytes)
      take(bytes);
    else
      reader = take;
  },
  exited(status) {
    finish(status);
  },
  unread: terminal.unread,
};

// Every part of the page has started: the page is whole.
export function started() {
  whole = true;
  state.idle = waiting !== null;
}

// A line typed for a program that waits for its input.
function typedIn() {
  if (!reader)
    return;
  const take = reader;
  reader = null;
  run(() => page.readInput(take));
}

// Starts the program with its arguments, its clock (the second that it
// reads) as clock() gives it, unless the page has already stopped it. Marks
// for the time to the first picture: the module compiled, the window made,
// the first frame shown.
export function start(args, clock) {
  new ResizeObserver(sharpen).observe(canvas);
  terminal.start();
  terminal.onLine(typedIn);
  startProgram({
    onRuntimeInitialized: () => performance.mark('lorenz-runtime'),
    onAbort: fault.tell,
    arguments: args,
    noInitialRun: ended,
    stdout: (c) => terminal.write(String.fromCharCode(c)),
    stderr: (c) => terminal.write(String.fromCharCode(c)),
    page: { ...page, clock },
  });
}
