// Listen: the orbit heard point after point at a steady pace on the sound's
// own clock: the pitch from z (its range over the orbit mapped to two
// octaves, evenly in pitch), left and right from x (over the orbit's
// largest |x|), and a click where x changes sign, the orbit going over to
// its other wing. The slider steps along the orbit, each point sounded
// briefly; the line under it says the point where listening stops or a
// step lands. While Play plays, the point heard is Play's. Nothing sounds,
// and no sound is even made ready, until a person asks.
import { onFirstFrame, onOpened, orbit } from './host.js';
import { onOwnKey } from './keys.js';
import { onPlaying } from './play.js';
import { decimal, say } from './words.js';

const LOW = 220, HIGH = 880;  // Hz: the pitch of the orbit's lowest z, and of its highest
const TONE = 0.5;     // the tone's share of the volume, so that a click stands out above it
const LEAD = 0.05;    // s from now to a sound's start, so that none is scheduled late
const AHEAD = 0.5;    // s of sound scheduled ahead of the clock
const TICK = 100;     // ms between two schedulings, well within AHEAD
const FADE = 0.004;   // s: time constant of a tone's start and stop, too short to hear as a click
const STOPPED = 10;   // time constants of FADE after which a stopped tone is silent
const BLIP = 0.15;    // s that a stepped-to point sounds
const CLICK = 0.002;  // s: time constant of a click's decay
const CLICK_LENGTH = 5;  // time constants of CLICK in a click's sound

const $ = (id) => document.getElementById(id);
const button = $('listen'), slider = $('listen-at'), speedMenu = $('listen-speed'), volumeSlider = $('listen-volume');
const Context = window.AudioContext ?? window.webkitAudioContext;

let ctx = null;       // the sound's context, once a person has asked for sound
let volume = null;    // the gain that every sound goes through
let clickSound = null;  // the click's samples: decaying noise
let at = 0;           // the point heard, or to be heard next
let run = null;       // the sounding: { voice, i0, t0, next, speed } at its own pace, { voice, follows } after Play
let playOn = false;   // whether Play plays
let shape = null;     // the orbit's largest |x| and range of z, { xMax, zLow, zHigh }
const clicks = new Set();  // clicks scheduled and not yet over

const points = () => orbit().x.length;
const side = (x) => x < 0;

function orbitShape() {
  if (shape)
    return shape;
  const o = orbit();
  let xMax = 0, zLow = Infinity, zHigh = -Infinity;
  for (let i = 0; i < o.x.length; i++) {
    xMax = Math.max(xMax, Math.abs(o.x[i]));
    zLow = Math.min(zLow, o.z[i]);
    zHigh = Math.max(zHigh, o.z[i]);
  }
  shape = { xMax, zLow, zHigh };
  return shape;
}

// The pitch of z, and the place between left (-1) and right (1) of x.
function pitch(z) {
  const { zLow, zHigh } = orbitShape();
  return LOW * (HIGH / LOW) ** ((z - zLow) / (zHigh - zLow));
}
const place = (x) => x / orbitShape().xMax;

// The slider at point i, with its time in words for a screen reader.
function reach(i) {
  slider.value = String(i);
  slider.setAttribute('aria-valuetext', say('play-time', { t: decimal(i * orbit().h, 2) }));
}

function sayPoint(i) {
  const o = orbit();
  $('listen-said').textContent = say('listen-said', { t: (i * o.h).toFixed(2), x: o.x[i].toFixed(2),
    y: o.y[i].toFixed(2), z: o.z[i].toFixed(2) });
}

// The context, made at the first sound asked for; null where the browser
// has none.
function context() {
  if (ctx || !Context)
    return ctx;
  ctx = new Context();
  volume = ctx.createGain();
  volume.gain.value = Number(volumeSlider.value);
  volume.connect(ctx.destination);
  const n = Math.round(CLICK_LENGTH * CLICK * ctx.sampleRate);
  clickSound = ctx.createBuffer(1, n, ctx.sampleRate);
  const data = clickSound.getChannelData(0);
  for (let i = 0; i < n; i++)
    data[i] = (2 * Math.random() - 1) * Math.exp(-i / (CLICK * ctx.sampleRate));
  // A context made outside a person's gesture may wait for one; one that
  // cannot start stays silent, with nothing more to do.
  if (ctx.state === 'suspended')
    ctx.resume().catch(() => {});
  return ctx;
}

// A tone that starts at when: an oscillator through its own fade and
// place between left and right.
function voice(when) {
  const osc = ctx.createOscillator(), gain = ctx.createGain(), panner = ctx.createStereoPanner();
  gain.gain.value = 0;
  gain.gain.setValueAtTime(0, when);
  gain.gain.setTargetAtTime(TONE, when, FADE);
  osc.connect(gain).connect(panner).connect(volume);
  osc.onended = () => panner.disconnect();
  osc.start(when);
  return { osc, gain, panner };
}

// The voice at point i of the orbit o from when on.
function tune(v, o, i, when) {
  v.osc.frequency.setValueAtTime(pitch(o.z[i]), when);
  v.panner.pan.setValueAtTime(place(o.x[i]), when);
}

// The voice silent from when on, and gone.
function hush(v, when) {
  for (const p of [v.gain.gain, v.osc.frequency, v.panner.pan])
    p.cancelScheduledValues(when);
  v.gain.gain.setTargetAtTime(0, when, FADE);
  v.osc.stop(when + STOPPED * FADE);
}

function click(when) {
  const src = ctx.createBufferSource();
  src.buffer = clickSound;
  src.connect(volume);
  clicks.add(src);
  src.onended = () => {
    clicks.delete(src);
    src.disconnect();
  };
  src.start(when);
}

// Whether the orbit o changes wing between points a and b.
function crosses(o, a, b) {
  const x = o.x;
  for (let i = Math.min(a, b); i < Math.max(a, b); i++)
    if (side(x[i]) !== side(x[i + 1]))
      return true;
  return false;
}

const speed = () => Number(speedMenu.value);  // points a second

// Schedules the points of a run at its own pace up to AHEAD beyond the
// clock; once past the orbit's last point, stops there.
function tick() {
  const o = orbit(), n = o.x.length, now = ctx.currentTime;
  for (; run.next < n; run.next++) {
    const when = run.t0 + (run.next - run.i0) / run.speed;
    if (when > now + AHEAD)
      break;
    tune(run.voice, o, run.next, when);
    if (run.next > run.i0 && crosses(o, run.next - 1, run.next))
      click(when);
  }
  at = heard();
  reach(at);
  if (run.next < n)
    return;
  const last = run.t0 + (n - run.i0) / run.speed;  // when the last point's sound ends
  if (!run.ending)
    run.voice.gain.gain.setTargetAtTime(0, last, FADE);
  run.ending = true;
  if (now >= last)
    stop();
}

// The point sounding now.
function heard() {
  if (!run || run.follows)
    return at;
  const k = Math.floor((ctx.currentTime - run.t0) * run.speed);
  return Math.max(run.i0, Math.min(run.next - 1, run.i0 + k));
}

// The sounding stopped where it is, at once.
function end() {
  if (!run)
    return;
  at = heard();
  reach(at);
  const now = ctx.currentTime;
  hush(run.voice, now);
  for (const src of clicks)
    src.stop(now);
  clicks.clear();
  clearInterval(run.timer);
  run = null;
}

function pressed(on) {
  button.setAttribute('aria-pressed', String(on));
  button.textContent = say(on ? 'listen-pause' : 'listen');
}

// Listening at its own pace from point i on.
function startAt(i) {
  end();
  const t0 = ctx.currentTime + LEAD;
  run = { voice: voice(t0), i0: i, t0, next: i, speed: speed(), timer: setInterval(tick, TICK) };
  tick();
}

// Play's point i heard now, with a click where the orbit changed wing
// since the point heard before.
function follow(i) {
  const o = orbit(), when = ctx.currentTime + LEAD;
  if (!run?.follows) {
    end();
    run = { voice: voice(when), follows: true };
  } else if (crosses(o, at, i)) {
    click(when);
  }
  tune(run.voice, o, i, when);
  at = i;
  reach(at);
}

function stop() {
  end();
  pressed(false);
  sayPoint(at);
}

function toggle() {
  if (run) {
    stop();
    return;
  }
  if (!context()) {
    $('listen-said').textContent = say('listen-none');
    return;
  }
  pressed(true);
  if (playOn)
    follow(at);
  else
    startAt(at >= points() - 1 ? 0 : at);
}

// A step of the slider: its point said and heard, briefly, or heard on
// from there while listening.
function stepped() {
  const from = at;
  at = Number(slider.value);
  reach(at);
  sayPoint(at);
  if (!context())
    return;
  if (run && !run.follows) {
    startAt(at);
    return;
  }
  const o = orbit(), when = ctx.currentTime + LEAD, v = voice(when);
  tune(v, o, at, when);
  if (crosses(o, from, at))
    click(when);
  hush(v, when + BLIP);
}

// A new orbit, heard from its start.
function fresh() {
  if (run)
    stop();
  shape = null;
  at = 0;
  slider.max = String(points() - 1);
  reach(0);
  $('listen-said').textContent = '';
}

function setVolume() {
  if (volume)
    volume.gain.setTargetAtTime(Number(volumeSlider.value), ctx.currentTime, FADE);
}

export function start() {
  onFirstFrame(fresh);
  onOpened(fresh);
  button.addEventListener('click', toggle);
  onOwnKey((asked) => asked === 'listen' && toggle());
  slider.addEventListener('input', stepped);
  speedMenu.addEventListener('change', () => run && !run.follows && startAt(heard()));
  volumeSlider.addEventListener('input', setVolume);
  onPlaying((last, on) => {
    playOn = on;
    const i = last < 0 ? points() - 1 : last;
    if (!run) {
      at = i;
      reach(at);
    } else if (on) {
      follow(i);
    } else if (run.follows) {
      at = i;
      stop();
    }
  });
}
