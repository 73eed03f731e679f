// The orbit in motion and the numbers to take away: the orbit played in
// time order, each frame the program's own up to the marker's point; a
// sweep of r, each picture the program's own for its r and none of them a
// reload; the orbit's points and the maxima of z saved as CSV, read back
// to the bits.
// node groups/motion.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PIXELS_JS, compare, draws, expected, expectedOrbit, idle, open, pixels, state } from '../support.mjs';
import { BROWSER, CLASS_LINK, CLASS_T, TOOL, browser, classLink, downloads, server, shows, finished, words, address,
  press } from '../page_support.mjs';
import { chooseTask } from '../rooms.mjs';

const T = CLASS_T, LINK = CLASS_LINK, lesson = classLink;
const H = 0.005;  // the program's step of time between two stored points

// Keeps each picture that is painted, with the r that the field shows
// beside it: at the start of every animation frame, the canvas as the
// last one painted it, if it has changed since.
const keepPainted = (page) => page.evaluate(() => {
  window.painted = [];
  const canvas = document.getElementById('screen'), put = CanvasRenderingContext2D.prototype.putImageData;
  let changed = false;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    changed ||= this.canvas === canvas;
    return put.apply(this, args);
  };
  const look = () => {
    if (changed) {
      changed = false;
      const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let s = '';
      for (let i = 0; i < d.length; i += 4)
        s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
      window.painted.push({ r: document.getElementById('r-now').value, rgb: btoa(s) });
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
});

test('a sweep draws each r in turn, each picture the program\'s own; the address then holds the last', async () => {
  const { page, k } = await lesson();
  await keepPainted(page);
  await page.$eval('#sweep-from', (f) => { f.value = '149,5'; });
  await page.click('#sweep');
  await page.waitForFunction(() => document.getElementById('sweep').getAttribute('aria-pressed') === 'false');
  await idle(page);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const painted = await page.evaluate(() => window.painted);
  assert.deepEqual([...new Set(painted.map((p) => p.r))], ['149.5', '149.75', '150', '150.01']);
  assert.equal(await page.$eval('#sweep-r', (e) => e.hidden), true, 'the large r gone at the end');
  for (const p of painted)
    assert.equal(compare(expected(TOOL, Number(p.r), k, 20, 50), Buffer.from(p.rgb, 'base64')), '', `r = ${p.r}`);
  await address(page, `?r=150.01&az=50&el=20&t=${T}&n=2`);
  assert.equal(await page.evaluate(() => window.sameDocument), true);
  await finished(page);
});

test('a sweep down, stopped when asked: the address holds the r shown', async () => {
  const { page, k } = await lesson();
  await page.$eval('#sweep-from', (f) => { f.value = '150'; });
  await page.$eval('#sweep-to', (f) => { f.value = '20'; });
  await page.click('#sweep');
  await page.waitForFunction(() => Number(document.getElementById('r-now').value) <= 149);
  await page.click('#sweep');
  await idle(page);
  const r = Number(await page.$eval('#r-now', (f) => f.value));
  assert.ok(r <= 149 && r > 20, String(r));
  await shows(page, r, k, 20, 50, `stopped at ${r}`);
  await address(page, `?r=${r}&az=50&el=20&t=${T}&n=2`);
  await finished(page);
});

test('a sweep to an r that the program refuses is said, and nothing moves', async () => {
  const { page, k } = await lesson();
  await page.$eval('#sweep-to', (f) => { f.value = '200'; });
  await page.click('#sweep');
  assert.equal(await words(page, '#sweep-note'), 'r = 200 is refused for the sweep: r is accepted from 19.99 to 150.01.');
  await shows(page, 28, k, 20, 50, 'the picture kept');
  await address(page, LINK);
  await finished(page);
});

// The files that Save data gives: { name: text }.
const savedData = async (page) =>
  Object.fromEntries((await downloads(page, '#save-data', 2)).map(({ name, bytes }) => [name, bytes.toString('utf8')]));

test('Save data: the orbit and the maxima of z as CSV, each number read back to the program\'s bits', async () => {
  const { page, k } = await lesson();
  const files = await savedData(page);
  const name = `lorenz-r28-t${T}-n2`;
  assert.deepEqual(Object.keys(files).sort(), [`${name}-maxima.csv`, `${name}-orbit.csv`]);
  const want = expectedOrbit(TOOL, 28, k), n = want.x.length;
  const rows = files[`${name}-orbit.csv`].split('\n');
  assert.deepEqual([rows[0], rows.length, rows[n + 1]], ['t,x,y,z', n + 2, '']);
  for (let i = 0; i < n; i++) {
    const [t, x, y, z] = rows[i + 1].split(',').map(Number);
    assert.ok(Object.is(t, i * H) && Object.is(x, want.x[i]) && Object.is(y, want.y[i]) && Object.is(z, want.z[i]),
      `point ${i}: ${rows[i + 1]}`);
  }
  // The maxima: every point higher than the one before and not lower than
  // the one after, at its time.
  const maxima = ['t,z'];
  for (let i = 1; i < n - 1; i++)
    if (want.z[i] > want.z[i - 1] && want.z[i] >= want.z[i + 1])
      maxima.push(`${i * H},${want.z[i]}`);
  assert.ok(maxima.length > 100, `${maxima.length - 1} maxima`);
  assert.equal(files[`${name}-maxima.csv`], `${maxima.join('\n')}\n`);
  await finished(page);
});

// The scrubber moved to the orbit's point at and let go, as a hand moves it.
const scrub = (page, at) => page.$eval('#play-at', (s, v) => {
  s.value = String(v);
  s.dispatchEvent(new Event('input', { bubbles: true }));
  s.dispatchEvent(new Event('change', { bubbles: true }));
}, at);

// The marker's centre and the picture's box, in the page's pixels.
const marker = (page) => page.evaluate(() => {
  const m = document.getElementById('marker'), c = document.getElementById('screen').getBoundingClientRect();
  if (m.hidden)
    return null;
  const b = m.getBoundingClientRect();
  return { x: b.left + b.width / 2, y: b.top + b.height / 2, box: [c.left, c.top, c.right, c.bottom] };
});

// The ring and the trail over a picture (a page or the second picture's
// frame): where the ring is, the boxes of the picture and of the trail,
// how many of the trail's pixels are lit, and whether it lies over the
// picture, out of the pointer's way and out of a screen reader's; null
// where neither shows.
const overlay = (frame) => frame.evaluate(() => {
  const c = document.getElementById('screen'), m = document.getElementById('marker'), t = document.getElementById('trail');
  if (m.hidden)
    return null;
  const box = (e) => [...Object.values(e.getBoundingClientRect().toJSON()).slice(0, 4)].map(Math.round);
  const d = t.getContext('2d').getImageData(0, 0, t.width, t.height).data;
  let lit = 0;
  for (let i = 3; i < d.length; i += 4)
    lit += d[i] > 0;
  const r = m.getBoundingClientRect(), style = getComputedStyle(t);
  return { ring: [r.left + r.width / 2, r.top + r.height / 2], screen: box(c), trail: box(t), lit,
    over: Boolean(c.compareDocumentPosition(t) & Node.DOCUMENT_POSITION_FOLLOWING) && style.position === 'absolute' &&
      style.pointerEvents === 'none' && t.getAttribute('aria-hidden') === 'true' };
});

// The ring inside the picture, and the trail lit over it, in its box.
function ringed(o, what) {
  assert.ok(o, `${what}: a ring`);
  const [x, y, w, h] = o.screen;
  assert.ok(o.ring[0] >= x && o.ring[0] <= x + w && o.ring[1] >= y && o.ring[1] <= y + h, `${what}: ${JSON.stringify(o)}`);
  assert.deepEqual(o.trail, o.screen, `${what}: the trail over the picture`);
  assert.ok(o.over && o.lit > 100, `${what}: the trail lit over the picture, ${JSON.stringify(o)}`);
}

test('Play: at three points of the orbit and at its end, each frame the program\'s own up to the marker\'s point', async () => {
  const { page, k } = await lesson();
  const o = expectedOrbit(TOOL, 28, k);
  for (const at of [1, 12000, 29000]) {
    await scrub(page, at);
    await idle(page);
    assert.equal(compare(expected(TOOL, 28, k, 20, 50, at), await pixels(page)), '', `up to point ${at}`);
    assert.equal(await words(page, '#play-time'), `t = ${(at * H).toFixed(2)}`);
    assert.equal(await words(page, '#play-said'), `The orbit is drawn up to t = ${(at * H).toFixed(2)}; its newest ` +
      `point is on the wing where x is ${o.x[at] < 0 ? 'negative' : 'positive'}.`);
    const m = await marker(page);
    assert.ok(m && m.x >= m.box[0] && m.x <= m.box[2] && m.y >= m.box[1] && m.y <= m.box[3], JSON.stringify(m));
    if (at > 1)
      ringed(await overlay(page), `up to point ${at}`);
  }
  // The view turns while the orbit is cut short.
  await page.focus('#screen');
  await press(page, 'ArrowLeft');
  await idle(page);
  assert.equal(compare(expected(TOOL, 28, k, 20, 51, 29000), await pixels(page)), '', 'turned at point 29000');
  await page.select('#play-speed', '50');
  await scrub(page, 20000);
  // Play pressed is seen as it happens: on a slow machine the rest of the
  // orbit may be played before the test looks.
  await page.evaluate(() => {
    window.pressed = false;
    const play = document.getElementById('play');
    new MutationObserver(() => { window.pressed ||= play.getAttribute('aria-pressed') === 'true'; })
      .observe(play, { attributes: true, attributeFilter: ['aria-pressed'] });
  });
  await page.click('#play');
  await page.waitForFunction(() => window.pressed);
  await page.waitForFunction(() => document.getElementById('play').getAttribute('aria-pressed') === 'false',
    { timeout: 20000 });
  await shows(page, 28, k, 20, 51, 'the end: the program\'s whole frame');
  assert.equal(await marker(page), null);
  assert.equal(await page.$eval('#trail', (t) => t.hidden), true, 'no trail for the whole orbit');
  assert.equal(await words(page, '#play-time'), `t = ${(29999 * H).toFixed(2)}`);
  assert.equal(await words(page, '#play-said'), 'The whole orbit is drawn: 150 time units.');
  await finished(page);
});

// Asked for through the browser's protocol, which Chromium has.
if (BROWSER === 'chromium') {
  test('with reduced motion asked for, nothing moves at load', async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28`, { width: 1024, height: 768 }, (p) =>
      p.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]));
    await idle(page);
    await new Promise((done) => setTimeout(done, 1000));
    assert.deepEqual([(await state(page)).frames, await page.$eval('#play', (b) => b.getAttribute('aria-pressed'))],
      [1, 'false']);
    assert.equal(await marker(page), null);
    await finished(page);
  });
}

// The second picture of Two starts, once it has drawn what it was sent.
async function nextStart(page) {
  const twin = await page.waitForFrame((f) => f.url().includes('twin=1'));
  await twin.waitForFunction(() => window.lorenzPage && window.lorenzPage.frames > 0 && window.lorenzPage.idle);
  return twin;
}

test('Two starts: the link\'s start and the next, each the program\'s own frame, played together, and when they part', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&starts=2&t=${T}&n=2`, { width: 1366, height: 768 });
  const gen = draws(T);
  gen.next();
  gen.next();
  const k = gen.next().value, k2 = gen.next().value;
  await shows(page, 28, k, 10, 30, 'the link\'s start');
  const twin = await nextStart(page);
  assert.equal(compare(expected(TOOL, 28, k2, 10, 30), Buffer.from(await twin.evaluate(PIXELS_JS), 'base64')), '',
    'the next start');
  // When they part, from the tests' own two orbits.
  const a = expectedOrbit(TOOL, 28, k), b = expectedOrbit(TOOL, 28, k2);
  const d2 = (i) => (a.x[i] - b.x[i]) ** 2 + (a.y[i] - b.y[i]) ** 2 + (a.z[i] - b.z[i]) ** 2;
  let at = 0;
  while (!(d2(at) > 1))
    at++;
  await page.waitForFunction(() => document.getElementById('parting-said').textContent !== '');
  // Written as a power of ten, as a class reads it: "2.9 × 10⁻³".
  const [mantissa, exponent] = Math.sqrt(d2(0)).toExponential(1).split('e');
  const first = `${mantissa} × 10${[...String(Number(exponent))].map((c) => '⁻⁰¹²³⁴⁵⁶⁷⁸⁹'['-0123456789'.indexOf(c)]).join('')}`;
  assert.equal(await words(page, '#parting-said'), `The two starts: at t = 0 the orbits are ${first} ` +
    `apart; they are first more than 1 apart at t = ${(at * H).toFixed(2)}.`);
  assert.match(await page.evaluate(() => location.search), /[?&]starts=2(&|$)/);
  // Both series on one plot: the next start's dotted and orange, over the
  // range of both.
  const [lo, hi] = [Math.min(...a.z, ...b.z), Math.max(...a.z, ...b.z)];
  await chooseTask(page, 'time');
  await page.waitForFunction(() => document.getElementById('series').getAttribute('aria-label').includes('dotted'));
  assert.equal(await page.$eval('#series', (c) => c.getAttribute('aria-label')), `z against time, over 150 time units: ` +
    `from ${lo.toFixed(2)} to ${hi.toFixed(2)}; the next start's, dotted, with it`);
  // Played together.
  await scrub(page, 4000);
  await idle(page);
  assert.equal(compare(expected(TOOL, 28, k, 10, 30, 4000), await pixels(page)), '', 'the link\'s start up to 4000');
  await twin.waitForFunction(() => window.lorenzPage.idle);
  assert.equal(compare(expected(TOOL, 28, k2, 10, 30, 4000), Buffer.from(await twin.evaluate(PIXELS_JS), 'base64')), '',
    'the next start up to 4000');
  // Each picture with its ring and trail at the playing point.
  ringed(await overlay(page), 'the link\'s start');
  await twin.waitForFunction(() => !document.getElementById('marker').hidden);
  ringed(await overlay(twin), 'the next start');
  await finished(page);
});

test('the Two starts button: the next start beside the picture, the mode in the address', async () => {
  const { page, k } = await lesson({ width: 1366, height: 768 });
  await page.click('#two-starts');
  const twin = await nextStart(page);
  const gen = draws(T);
  for (let i = 0; i < 3; i++)
    gen.next();
  assert.equal(compare(expected(TOOL, 28, gen.next().value, 20, 50), Buffer.from(await twin.evaluate(PIXELS_JS), 'base64')), '',
    'the next start, at the view shown');
  await address(page, `?r=28&starts=2&az=50&el=20&t=${T}&n=2`);
  await shows(page, 28, k, 20, 50, 'the first picture as it was');
  await finished(page);
});

// How fast the page plays, as its own clock measures it: time units a
// second over the first two time units after the first step.
const playRate = (page) => page.evaluate((h) => new Promise((done) => {
  const at = () => Number(document.getElementById('play-at').value);
  let first = null;
  const look = (now) => {
    if (first === null && at() > 0)
      first = { now, at: at() };
    if (first && at() - first.at >= 2 / h) {
      done((at() - first.at) * h / ((now - first.now) / 1000));
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}), H);

test('Play at a lesson\'s pace: two time units a second at first, as the page\'s clock measures it', async () => {
  const { page } = await lesson();
  assert.equal(await page.$eval('#play-speed', (s) => s.value), '2');
  assert.deepEqual(await page.$$eval('#play-speed option', (os) => os.map((o) => o.textContent)),
    ['1 time unit a second', '2 time units a second', '5 time units a second', 'the whole orbit in 3 s']);
  await page.click('#play');
  const rate = await playRate(page);
  assert.ok(rate > 1.6 && rate < 2.4, `${rate} time units a second`);
  await page.click('#play');
  await finished(page);
});

// How fast a sweep goes, as the page's clock measures it over dr of r:
// { rate (r a second), perFrame: the share of the page's frames that show
// a new r, big: the r shown over the picture, then }.
const sweepRate = (page, dr) => page.evaluate((d) => new Promise((done) => {
  const big = document.getElementById('sweep-r'), shown = () => (big.hidden ? null : Number(big.textContent.slice(4)));
  let first = null, last = null, frames = 0, changes = 0;
  const look = (now) => {
    const r = shown();
    if (first === null && r !== null)
      first = { now, r };
    if (first) {
      frames++;
      changes += r !== last ? 1 : 0;
    }
    last = r;
    if (first && r !== null && r - first.r >= d) {
      done({ rate: (r - first.r) / ((now - first.now) / 1000), perFrame: changes / frames, big: big.textContent,
        field: document.getElementById('r-now').value, quiet: big.getAttribute('aria-hidden') === 'true' });
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}), dr);

// [speed chosen, r swept over while measured, what its pace must be]: a
// speed kept by the page's clock, or as fast as the page draws, a new r at
// most frames whatever the machine's pace.
const SWEEP_SPEEDS = [['1', 1.5, (got) => got.rate > 0.7 && got.rate < 1.3], ['0', 5, (got) => got.perFrame > 0.5]];

test('Sweep at the speed chosen, its r large over the picture while it sweeps and gone when it stops', async () => {
  const { page } = await lesson();
  assert.equal(await page.$eval('#sweep-speed', (s) => s.value), '5');
  assert.equal(await page.$eval('#sweep-r', (e) => e.hidden), true, 'no large r before a sweep');
  for (const [speed, dr, fits] of SWEEP_SPEEDS) {
    await page.select('#sweep-speed', speed);
    await page.click('#sweep');
    const got = await sweepRate(page, dr);
    assert.ok(fits(got), `at ${speed}: ${got.rate} r a second, a new r in ${got.perFrame} of the frames`);
    assert.match(got.big, /^r = \d+(\.\d+)?$/);
    assert.ok(got.quiet, 'the large r left to the live regions');
    await page.click('#sweep');
    await page.waitForFunction(() => document.getElementById('sweep').getAttribute('aria-pressed') === 'false');
    assert.equal(await page.$eval('#sweep-r', (e) => e.hidden), true, `at ${speed}: the large r gone once stopped`);
    await idle(page);
  }
  await finished(page);
});
