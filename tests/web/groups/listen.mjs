// Listen, heard: the page's sound rendered offline, in place of the
// browser's own output, by a context that the page takes for its
// AudioContext and whose clock the tests move. Along the orbit's own
// points the pitch follows z and the balance of left and right follows x,
// a click marks each change of wing, the volume sets its strength, and
// Pause stops the sound; the slider's keys say each point they step to;
// L on the picture starts and stops it, and it follows Play; and nothing
// sounds at load.
// node groups/listen.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DESKTOP, SEED, draws, expectedOrbit, idle, open, state } from '../support.mjs';
import { TH0, PH0, TOOL, browser, server, shows, finished, press, words } from '../page_support.mjs';

const H = 0.005;              // the program's step of time between two stored points
const RATE = 48000;           // samples a second of the rendering
const SECONDS = 6;            // of sound rendered
const LOW = 220, HIGH = 880;  // Hz: the pitch of the orbit's lowest z, and of its highest
const SLOW = 100;             // points a second at the slow speed
const GAP = 1000;             // ms between L and the next key, more than a frame ever takes
const EDGE = 0.0005;          // s left out at each end of a point's sound, where it changes
const CLICKED = 0.02;         // s after its start by which a step's click is over

// Before the page loads: its AudioContext an offline one, counted as it is
// made, whose clock stands where the test puts it (contexts[i].clock).
const offline = (page) => page.evaluateOnNewDocument((rate, seconds) => {
  window.contexts = [];
  class Heard extends OfflineAudioContext {
    constructor() {
      super(2, rate * seconds, rate);
      this.clock = 0;
      window.contexts.push(this);
    }

    get currentTime() {
      return this.clock;
    }
  }
  window.AudioContext = Heard;
  window.webkitAudioContext = Heard;
}, RATE, SECONDS);

const silent = (page) => page.evaluateOnNewDocument(() => {
  delete window.AudioContext;
  delete window.webkitAudioContext;
});

// The page at r = 28 with its first picture checked, once the rest of it
// has started: the page and its orbit.
async function opened(setup) {
  const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, setup);
  const k = draws(SEED).next().value;
  await shows(page, 28, k, TH0, PH0, 'first frame');
  await page.waitForFunction(() => document.documentElement.classList.contains('drawn'));
  return { page, k, o: expectedOrbit(TOOL, 28, k) };
}

const setClock = (page, s) => page.evaluate((t) => { window.contexts[0].clock = t; }, s);

// The rendered sound, [left, right].
async function rendered(page) {
  const b64 = await page.evaluate(async () => {
    const b = await window.contexts[0].startRendering();
    return [0, 1].map((c) => {
      const bytes = new Uint8Array(b.getChannelData(c).buffer);
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(s);
    });
  });
  return b64.map((s) => { const b = Buffer.from(s, 'base64'); return new Float32Array(b.buffer, b.byteOffset, b.length / 4); });
}

// The test's own map of the orbit onto sound: the pitch of z (its range
// mapped evenly in pitch onto LOW to HIGH) and the place of x between
// left (-1) and right (1).
function sound(o) {
  let xMax = 0, zLow = Infinity, zHigh = -Infinity;
  for (let i = 0; i < o.x.length; i++) {
    xMax = Math.max(xMax, Math.abs(o.x[i]));
    zLow = Math.min(zLow, o.z[i]);
    zHigh = Math.max(zHigh, o.z[i]);
  }
  return {
    pitch: (i) => LOW * (HIGH / LOW) ** ((o.z[i] - zLow) / (zHigh - zLow)),
    place: (i) => o.x[i] / xMax,
  };
}

// What one stretch of the sound, from s0 to s1 seconds, is: its pitch
// (from the rising zero crossings of left and right together, each placed
// between its samples), its place between left and right (from their
// strengths, as an equal-power panner gives them), its loudest sample,
// the strength of a tone in it whatever its place (which such a panner
// keeps), and its sharpest change from one sample to the next.
function heard([l, r], s0, s1) {
  const a = Math.ceil(s0 * RATE), b = Math.floor(s1 * RATE);
  const ups = [];
  let ll = 0, rr = 0, left = 0, right = 0, sharpest = 0;
  for (let i = a; i < b; i++) {
    const m0 = l[i - 1] + r[i - 1], m1 = l[i] + r[i];
    if (m0 < 0 && m1 >= 0)
      ups.push(i - 1 + m0 / (m0 - m1));
    ll += l[i] * l[i];
    rr += r[i] * r[i];
    left = Math.max(left, Math.abs(l[i]));
    right = Math.max(right, Math.abs(r[i]));
    sharpest = Math.max(sharpest, Math.abs(l[i] - l[i - 1]), Math.abs(r[i] - r[i - 1]));
  }
  const pitch = ups.length > 1 ? (ups.length - 1) * RATE / (ups.at(-1) - ups[0]) : NaN;
  return { pitch, place: 4 / Math.PI * Math.atan2(Math.sqrt(rr), Math.sqrt(ll)) - 1, loudest: Math.max(left, right),
    strength: Math.hypot(left, right), sharpest };
}

// The first sample from s on that is not silent, in seconds.
function onset([l, r], s) {
  for (let i = Math.ceil(s * RATE); i < l.length; i++)
    if (l[i] !== 0 || r[i] !== 0)
      return i / RATE;
  return null;
}

const said = (o, i) => `t = ${(i * H).toFixed(2)}: x = ${o.x[i].toFixed(2)}, y = ${o.y[i].toFixed(2)}, ` +
  `z = ${o.z[i].toFixed(2)}`;
const near = (got, want, tol) => Math.abs(got - want) <= tol;
const listening = (page) => page.$eval('#listen', (b) => [b.getAttribute('aria-pressed'), b.textContent]);
const slider = (page) => page.$eval('#listen-at', (s) => Number(s.value));

// The slider moved to point i and let go, as a hand drags it.
const drag = (page, i) => page.$eval('#listen-at', (s, v) => {
  s.value = String(v);
  s.dispatchEvent(new Event('input', { bubbles: true }));
  s.dispatchEvent(new Event('change', { bubbles: true }));
}, i);

test('nothing at load; the slider\'s steps said and heard; Listen heard along the orbit, a click at each change of ' +
  'wing, until Pause', async () => {
  const { page, o } = await opened(offline);
  const n = o.x.length, map = sound(o);
  assert.equal(await page.evaluate(() => window.contexts.length), 0, 'no sound made ready at load');
  assert.deepEqual(await listening(page), ['false', 'Listen']);
  assert.equal(await page.$eval('#listen-said', (e) => e.textContent), '', 'nothing said');
  assert.equal(await page.$eval('#listen-at', (s) => s.max), String(n - 1));

  // A change of wing with none other for 40 points on either side; Listen
  // starts 10 points before it.
  const wing = (i) => o.x[i] < 0;
  const changes = [];
  for (let i = 1; i < n; i++)
    if (wing(i) !== wing(i - 1))
      changes.push(i);
  const change = changes.find((c, j) => j > 0 && c - changes[j - 1] > 40 && changes[j + 1] - c > 40);
  const from = change - 10;

  // Each step by the slider's keys says its point and sounds it: at clocks
  // a second apart, so that no two sound together.
  await page.focus('#listen-at');
  const steps = [['ArrowRight', 1], ['ArrowRight', 2], ['ArrowLeft', 1], ['End', n - 1]];
  for (const [j, [key, at]] of steps.entries()) {
    if (j > 0)
      await setClock(page, j);
    await press(page, key);
    assert.equal(await slider(page), at, key);
    assert.equal(await words(page, '#listen-said'), said(o, at), `${key} to point ${at}`);
  }
  assert.equal(await page.evaluate(() => window.contexts.length), 1, 'one context, made at the first step');
  assert.deepEqual(await listening(page), ['false', 'Listen'], 'a step is not listening');
  // Half the volume, then a drag.
  const volume = await page.$eval('#listen-volume', (s) => Number(s.value));
  await setClock(page, steps.length);
  await page.$eval('#listen-volume', (s, v) => {
    s.value = String(v);
    s.dispatchEvent(new Event('input', { bubbles: true }));
  }, volume / 2);
  await drag(page, from);

  const START = steps.length + 1, PAUSE = START + 0.3;  // the clock at Listen and at Pause, s
  await page.select('#listen-speed', String(SLOW));
  await setClock(page, START);
  await page.click('#listen');
  assert.deepEqual(await listening(page), ['true', 'Pause']);
  await setClock(page, PAUSE);
  await page.click('#listen');
  assert.deepEqual(await listening(page), ['false', 'Listen']);
  const stopped = await slider(page);
  assert.equal(await words(page, '#listen-said'), said(o, stopped), 'said where it stopped');
  assert.equal(await page.evaluate(() => window.contexts.length), 1);

  const audio = await rendered(page);
  // The steps' points, each heard for a while from its clock on, the last
  // at half the strength.
  let full;
  for (const [j, [key, at]] of [...steps, ['a drag', from]].entries()) {
    const t0 = onset(audio, j);
    assert.ok(t0 !== null && t0 < j + 0.2, `${key}: heard from ${t0}`);
    const h = heard(audio, t0 + CLICKED, t0 + 0.1);
    full ??= h.strength;
    const want = j < steps.length ? full : full / 2;
    assert.ok(near(h.strength, want, want * 0.02), `${key}: strength ${h.strength} for ${want}`);
    assert.ok(near(h.pitch, map.pitch(at), map.pitch(at) * 0.005), `${key}: ${h.pitch} Hz for ${map.pitch(at)}`);
    assert.ok(near(h.place, map.place(at), 0.01), `${key}: place ${h.place} for ${map.place(at)}`);
    assert.equal(heard(audio, j + 0.5, j + 1).loudest, 0, `${key}: over within half a second`);
  }
  // Listen: point after point at the slow speed, from its onset.
  const t0 = onset(audio, START);
  assert.ok(t0 !== null && t0 < START + 0.2, `Listen heard from ${t0}`);
  const points = [];
  for (let i = from; t0 + (i - from + 1) / SLOW < PAUSE; i++)
    points.push({ i, ...heard(audio, t0 + (i - from) / SLOW + EDGE, t0 + (i - from + 1) / SLOW - EDGE) });
  assert.ok(points.length >= 20, `${points.length} points heard`);
  const loud = Math.max(...points.map((p) => p.loudest));
  for (const p of points) {
    const clicked = p.i > from && wing(p.i) !== wing(p.i - 1);
    assert.equal(p.sharpest > loud / 3, clicked, `point ${p.i}: a click ${clicked ? '' : 'not '}heard ` +
      `(sharpest change ${p.sharpest}, loudest ${loud})`);
    if (clicked)
      continue;
    assert.ok(near(p.pitch, map.pitch(p.i), map.pitch(p.i) * 0.005), `point ${p.i}: ${p.pitch} Hz for ${map.pitch(p.i)}`);
    assert.ok(near(p.place, map.place(p.i), 0.01), `point ${p.i}: place ${p.place} for ${map.place(p.i)}`);
  }
  assert.ok(points.some((p) => p.i === change), 'the change of wing heard');
  // It stopped at the point heard at Pause.
  const due = from + Math.floor((PAUSE - t0) * SLOW);
  assert.ok(Math.abs(stopped - due) <= 1, `stopped at ${stopped}, the point heard at Pause ${due}`);
  // Pause stops it at once.
  assert.equal(heard(audio, PAUSE + 0.1, SECONDS).loudest, 0, 'silent after Pause');
  await finished(page);
});

test('L on the picture starts and stops Listen, which the program never hears; Listen follows Play', async () => {
  const { page, k, o } = await opened(offline);
  await page.focus('#screen');
  const before = await state(page);
  await press(page, 'l');
  assert.deepEqual(await listening(page), ['true', 'Pause'], 'l');
  await press(page, 'L');
  assert.deepEqual(await listening(page), ['false', 'Listen'], 'L');
  assert.equal(await words(page, '#listen-said'), said(o, 0), 'stopped where it started');
  assert.equal(await page.evaluate(() => window.contexts.length), 1);
  // An event for the program would start the wait for its next frame,
  // which the page measures from the first event after a frame: the
  // frame after Left is timed from Left, not from L.
  const now = () => page.evaluate(() => performance.now());
  const sent = await now();
  await new Promise((done) => setTimeout(done, GAP));
  const left = await now();
  await idle(page);
  assert.equal((await state(page)).frames, before.frames, 'no frame for L');
  await press(page, 'ArrowLeft');
  await shows(page, 28, k, TH0, PH0 + 1, 'Left, after L');
  const after = await state(page);
  assert.equal(after.keyToFrame.length, before.keyToFrame.length + 1);
  assert.ok(after.keyToFrame.at(-1) < left - sent, `a frame ${after.keyToFrame.at(-1)} ms after the first event, ` +
    `Left ${left - sent} ms after L`);

  // Listen on while Play plays: its point is Play's, and it stops with Play.
  await page.select('#play-speed', '1');
  await page.click('#play');
  await page.focus('#screen');
  await press(page, 'l');
  await page.waitForFunction(() => Number(document.getElementById('listen-at').value) > 100);
  assert.deepEqual(await listening(page), ['true', 'Pause']);
  await page.click('#play');
  const played = Number(await page.$eval('#play-at', (s) => s.value));
  assert.deepEqual(await listening(page), ['false', 'Listen'], 'stopped with Play');
  assert.equal(await slider(page), played, 'at Play\'s point');
  assert.equal(await words(page, '#listen-said'), said(o, played));
  await finished(page);
});

test('without Web Audio, Listen says so, and the slider still says its points', async () => {
  const { page, o } = await opened(silent);
  await page.click('#listen');
  assert.deepEqual(await listening(page), ['false', 'Listen']);
  assert.equal(await words(page, '#listen-said'), 'This browser cannot play sound.');
  await page.focus('#listen-at');
  await press(page, 'ArrowRight', 3);
  assert.equal(await words(page, '#listen-said'), said(o, 3));
  await finished(page);
});
