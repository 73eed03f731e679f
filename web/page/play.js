// Play: the orbit drawn in time order, the picture growing along it with a
// marker over the newest point (trail.js), from one time unit a second to
// the whole orbit in a few seconds, two a second at first, a pace that the
// eye follows from wing to wing; a scrubber over its 150 time units. Every frame
// is the program's own with the orbit drawn up to the marker's point, and
// the last is the program's whole frame. The view turns while it plays.
// Nothing moves until asked.
import { happening } from './happening.js';
import { onFirstFrame, onOpened, orbit } from './host.js';
import { drawTo } from './pictures.js';
import * as store from './store.js';
import { decimal, say } from './words.js';

const $ = (id) => document.getElementById(id);
let last = -1;        // the orbit's last point drawn; -1 for all of it
let playing = false;
let before = 0;       // the animation frame's time when the last step was drawn, ms
let carried = 0;      // the part of a point that the last step did not reach

const points = () => orbit().x.length;
const going = happening();

// The orbit's last point drawn, -1 for all of it.
export const played = () => last;
// Each point that a play reaches, and its stop: (the last point drawn, -1
// for all of it; whether it plays on).
export const onPlaying = going.listen;

function showTime() {
  const o = orbit(), at = last < 0 ? points() - 1 : last;
  const words = say('play-time', { t: (at * o.h).toFixed(2) });
  $('play-at').value = String(at);
  $('play-at').setAttribute('aria-valuetext', words);
  $('play-time').textContent = words;
}

// The orbit drawn up to the point at, in every picture; person, whether a
// person moved it there (Play pressed, the scrubber), an action that
// stops a sweep.
function show(at, person = false) {
  last = at >= points() - 1 ? -1 : at;
  store.act('play', { at: last, person });
  drawTo(last);
  showTime();
}

// Said when a play stops and when the scrubber is let go, not at every
// step: where the newest point is in time and on which wing.
function tell() {
  const o = orbit();
  if (last < 0) {
    $('play-said').textContent = say('played-whole', { span: Number((points() * o.h).toFixed(0)) });
    return;
  }
  $('play-said').textContent = say(o.x[last] < 0 ? 'played-negative' : 'played-positive', { t: (last * o.h).toFixed(2) });
}

function setPlaying(on) {
  const stopped = playing && !on;
  if (stopped)
    tell();
  playing = on;
  if (stopped)
    going.tell(last, false);
  $('play').setAttribute('aria-pressed', String(on));
  $('play').textContent = say(on ? 'pause' : 'play');
}

function step(now) {
  if (!playing)
    return;
  const speed = Number($('play-speed').value) / orbit().h;  // points a second
  const went = speed * (now - before) / 1000 + carried;
  before = now;
  carried = went % 1;
  const at = Math.min(points() - 1, (last < 0 ? 0 : last) + Math.floor(went));
  show(at);
  if (last < 0) {
    setPlaying(false);
    return;
  }
  going.tell(last, true);
  requestAnimationFrame(step);
}

function play() {
  if (playing) {
    setPlaying(false);
    return;
  }
  store.act('play', { at: last, person: true });
  if (last < 0)
    show(0);
  $('play-said').textContent = say('said-play', { t: decimal(last * orbit().h, 2) });
  setPlaying(true);
  carried = 0;
  requestAnimationFrame((now) => {
    before = now;
    requestAnimationFrame(step);
  });
}

export function start() {
  onFirstFrame(() => {
    $('play-at').max = String(points() - 1);
    showTime();
  });
  $('play').addEventListener('click', play);
  $('play-at').addEventListener('input', () => {
    setPlaying(false);
    show(Number($('play-at').value), true);
  });
  $('play-at').addEventListener('change', tell);
  // A new run draws its whole orbit.
  onOpened(() => {
    playing = false;
    setPlaying(false);
    last = -1;
    store.act('play', { at: last });
    showTime();
    $('play-said').textContent = '';
  });
}
