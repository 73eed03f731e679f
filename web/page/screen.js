// Full screen: the picture alone, the browser's own full screen where it
// has one for the page's elements, else the whole window (a phone's
// browser without it). Where a frame withholds what a control does, the
// control says so and offers the page in a tab of its own.
import { FRAMED } from './place.js';
import { url } from './store.js';
import { onStill } from './turns.js';
import { say } from './words.js';

const ESC_AFTER_FULL = 500;  // ms after full screen ends in which Esc was the key that ended it

const $ = (id) => document.getElementById(id);
const stage = $('stage'), canvas = $('screen');
const native = Boolean(stage.requestFullscreen && document.fullscreenEnabled);
let fullEndedAt = -Infinity;

export const isFull = () => Boolean(document.fullscreenElement) || stage.classList.contains('full');

// Whether Esc leaves full screen rather than reach the program: in full
// screen, and just after the browser itself has left it on an Esc.
export const escapeLeavesFull = () => isFull() || performance.now() - fullEndedAt < ESC_AFTER_FULL;

function enterFull() {
  if (!native && FRAMED) {
    offerTab('no-full-screen');
    return;
  }
  if (native)
    stage.requestFullscreen().catch(() => stage.classList.add('full'));
  else
    stage.classList.add('full');
  canvas.focus({ preventScroll: true });
}

// The picture keeps the keys: a control of full screen that had them
// hides as it ends, and a key pressed before the browser says that it
// has ended would reach no one.
export function leaveFull() {
  canvas.focus({ preventScroll: true });
  stage.classList.remove('full');
  if (document.fullscreenElement)
    document.exitFullscreen().catch(() => {});
}

// Offers this view in a tab of its own, saying why: the message's name.
export function offerTab(why) {
  $('view-link').href = url().href;
  $('frame-note').textContent = say(why);
}

// A framed page has the link to itself from the start.
export function place() {
  $('framed').hidden = !FRAMED;
  $('view-link').href = location.href;
}

export function start() {
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement)
      fullEndedAt = performance.now();
    canvas.focus({ preventScroll: true });
  });
  $('full').addEventListener('click', () => (isFull() ? leaveFull() : enterFull()));
  $('leave').addEventListener('click', leaveFull);
  onStill((v, url) => { $('view-link').href = url.href; });
}
