// The program's host: what the program's start (start.js) hands its calls
// to. Its frames on the canvas, the events that its main loop waits for,
// its terminal, its clock and its end; and what the page's tests read. A
// new r is the program started afresh beside the one that runs, which
// gives way to it once it has a window; one that refuses its r leaves the
// running one as it was.
import { start as startProgram } from '../platform/start.js';
import { happening, moment, news } from './happening.js';
import { focusOn } from './place.js';
import { EV_REDRAW } from './program.js';
import * as terminal from './terminal.js';
import { say } from './words.js';

const root = document.documentElement;
const canvas = document.getElementById('screen');
const ctx = canvas.getContext('2d');
let image = null;
let ended = false;
let keyAt = null;        // when the first event since the last frame came
let holds = 0;           // the page's own work for the program that is still to come
let whole = false;       // every part of the page has started

// What the browser's tests read: frames shown, whether the program waits
// for an event with none left over on a page whose every part has started,
// its exit status, a refused address, and the time from each key to the
// frame that followed it, in ms.
const state = window.lorenzPage = { frames: 0, idle: false, status: null, refused: null, keyToFrame: [] };

// A run of the program: its instance's events, waits and memory.
function newRun() {
  return {
    events: [],       // [kind, code] waiting for the program
    waiting: null,    // the program's wait for its next event
    reader: null,     // the program's wait for its standard input
    readView: null,   // reads the program's r and angles from its memory
    readOrbit: null,  // reads the orbit that the program keeps
    orbitCalls: null, // draws the orbit up to a point, and finds a point on the canvas
    frames: 0,
    drawnTo: -1,      // the orbit's last point drawn, -1 for all of it
    out: '',          // what it wrote before it had a window, while another runs
  };
}
let current = newRun();  // the run whose picture the page shows
let trial = null;        // a run started for a new r, until it has a window or ends
let refusedWith = null;  // the status with which the trial ended before its window

const firstFrame = moment(), opened = happening(), frame = news(), posted = happening(), end = happening(),
  fault = happening();
export const onFirstFrame = firstFrame.listen;
// Every run's first frame, the first run's too.
export const onOpened = opened.listen;
export const onFrame = frame.listen;
// An event of the person's for the program: (kind, code).
export const onPost = posted.listen;
// The program has ended, or will never start: (what the page says of it).
export const onEnd = end.listen;
// The program could not start, or failed: (the error).
export const onFault = fault.listen;

// Whether the program still takes events.
export const running = () => !ended;
// Whether the program has drawn every event sent to it and waits for more.
export const settled = () => current.waiting !== null && !current.events.length && holds === 0;

// The program's r and view angles, { r, az, el }, and its orbit, { x, y, z }
// and h, the time between two of its points,
// read where the program keeps them, so that the page never keeps a second
// copy of the program's state.
export const view = () => current.readView();
export const orbit = () => current.readOrbit();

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
  if (!current.waiting || !current.events.length)
    return;
  const deliver = current.waiting;
  current.waiting = null;
  const [k, c] = current.events.shift();
  run(() => deliver(k, c));
}

// An event of the person's for the program.
export function post(kind, code) {
  if (ended)
    return;
  posted.tell(kind, code);
  current.events.push([kind, code]);
  state.idle = false;
  if (keyAt === null)
    keyAt = performance.now();
  deliverWaiting();
}

// The orbit drawn in time order: the frame drawn again with the orbit up
// to its point last only (all of it for -1), the axes and letters whole.
export function drawTo(last) {
  if (ended)
    return;
  current.orbitCalls.drawTo(last);
  current.drawnTo = last;
  current.events.push([EV_REDRAW, 0]);
  state.idle = false;
  deliverWaiting();
}

// The orbit's last point that the picture shows, -1 for all of it.
export const drawnTo = () => current.drawnTo;
// Where the orbit's point k lies on the canvas now, [column, row].
export const pointAt = (k) => current.orbitCalls.pointAt(k);

// An event that the program takes at its next wait, before any of the
// person's: the page's own way to a view, from within a frame.
export function lead(kind, code) {
  current.events.push([kind, code]);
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
  stop(say('ended'));
}

// Sharp at a whole number of device pixels per picture pixel, smoothed
// between them.
function sharpen() {
  const scale = canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width;
  canvas.classList.toggle('smooth', Math.abs(scale - Math.round(scale)) > 1e-3);
}

// What a run's calls do: a trial's go to it alone until it has a window.
function pageOf(me) {
  const isCurrent = () => me === current;
  return {
    show(rgba, width, height) {
      if (!isCurrent())
        return;
      // The image is the program's own pixels where they lie in its memory,
      // which never moves: the canvas copies them once, and nothing else.
      if (!image || image.data.buffer !== rgba.buffer || image.data.byteOffset !== rgba.byteOffset ||
          image.width !== width || image.height !== height)
        image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
      ctx.putImageData(image, 0, 0);
      state.frames++;
      me.frames++;
      if (state.frames === 1) {
        performance.mark('lorenz-first-frame');
        root.classList.add('drawn');
        firstFrame.tell();
      }
      if (me.frames === 1)
        opened.tell();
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
      if (me === trial)
        takeOver();
      document.title = title;
      canvas.width = width;
      canvas.height = height;
      root.classList.add('running');
      terminal.hideField();
      performance.mark('lorenz-window');
    },
    view(r, o) {
      me.readView = r;
      me.readOrbit = o;
    },
    orbit(calls) {
      me.orbitCalls = calls;
    },
    nextEvent(redrawDue, deliver) {
      if (isCurrent())
        terminal.flush();
      if (me.events.length) {
        const [k, c] = me.events.shift();
        deliver(k, c);
      } else if (redrawDue) {
        deliver(EV_REDRAW, 0);
      } else {
        me.waiting = deliver;
        if (isCurrent())
          state.idle = whole && holds === 0;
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
        me.reader = take;
    },
    exited(status) {
      if (me === trial)
        refused(status);
      else if (isCurrent())
        finish(status);
    },
    unread: terminal.unread,
    write(c) {
      if (isCurrent())
        terminal.write(c);
      else
        me.out += c;
    },
  };
}

// The trial has a window: it is the program now, its output so far the
// terminal's, and the run before it is dropped with its memory.
function takeOver() {
  current = trial;
  trial = null;
  terminal.clear();
  for (const c of current.out)
    terminal.write(c);
  current.out = '';
}

// The trial ended before its window: it refused its r.
function refused(status) {
  trial = null;
  refusedWith = status;
}

// Every part of the page has started: the page is whole.
export function started() {
  whole = true;
  state.idle = current.waiting !== null && holds === 0;
}

// Work of the page's own for the program that comes later: begin(go) is
// called at once, and go() once its events are led; until then the page is
// not idle.
export function wait(begin) {
  holds++;
  state.idle = false;
  begin(() => {
    holds--;
    deliverWaiting();
  });
}

// A line typed for a program that waits for its input.
function typedIn() {
  if (!current.reader)
    return;
  const take = current.reader;
  current.reader = null;
  run(() => pageOf(current).readInput(take));
}

// Starts the program with its arguments, its clock (the second that it
// reads) as clock() gives it, unless the page has already stopped it. Marks
// for the time to the first picture: the module compiled, the window made,
// the first frame shown.
export function start(args, clock) {
  new ResizeObserver(sharpen).observe(canvas);
  terminal.start();
  terminal.onLine(typedIn);
  launch(current, args, clock, () => performance.mark('lorenz-runtime'));
}

function launch(me, args, clock, compiled) {
  const page = pageOf(me);
  startProgram({
    onRuntimeInitialized: compiled,
    onAbort: fault.tell,
    arguments: args,
    noInitialRun: ended,
    stdout: (c) => page.write(String.fromCharCode(c)),
    stderr: (c) => page.write(String.fromCharCode(c)),
    page: { ...page, clock },
  });
}

// The program started afresh with new arguments while it runs, up to its
// first wait: null once the new run has its window and its picture has
// taken the old one's place; else the status with which it ended first
// (it refused them), the old run going on as it was.
export function restart(args, clock) {
  if (ended)
    return null;
  trial = newRun();
  refusedWith = null;
  try {
    launch(trial, args, clock, () => {});
  } finally {
    trial = null;  // a run that failed before its window is dropped
  }
  return refusedWith;
}
