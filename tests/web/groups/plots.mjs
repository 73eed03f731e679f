// The plots a scientist would sign: each with its title, its axes named
// and numbered (in the page's decimal mark), a legend where there are two
// series, and a readout that follows the playing point or the pointer,
// every value from the tests' own orbit; the time series a window around
// the playing point over the whole orbit beneath it; the distance of two
// starts on a log axis of named decades, its time fitted to their parting.
// node groups/plots.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseTask } from '../rooms.mjs';
import { draws, expectedOrbit, idle, open } from '../support.mjs';
import { CLASS_T, TOOL, browser, classLink, server, finished, shows, words } from '../page_support.mjs';

const H = 0.005;  // the program's step of time between two stored points
const T = CLASS_T;

// What the plots write on their canvases, by plot, since each last
// cleared it: [text, 'center' (the time or the map's axis below) or
// 'right' (the axis at the side), whether bold (an axis's name)].
const PLOT_TEXTS_JS = `(() => {
  window.plotTexts = {};
  const P = CanvasRenderingContext2D.prototype, fill = P.fillText, clear = P.clearRect;
  const plot = (ctx) => ctx.canvas.closest && ctx.canvas.closest('.plot');
  P.clearRect = function (...a) {
    const p = plot(this);
    if (p && a[2] >= this.canvas.width)
      window.plotTexts[p.id] = [];
    return clear.apply(this, a);
  };
  P.fillText = function (text, ...a) {
    const p = plot(this);
    if (p)
      (window.plotTexts[p.id] ??= []).push([String(text), this.textAlign, /bold/.test(this.font)]);
    return fill.call(this, text, ...a);
  };
})()`;

// The plots' texts once the library has drawn them, their task chosen:
// written on the canvases from the next drawing on.
async function watched(page) {
  await chooseTask(page, 'time');
  await page.waitForFunction(() => document.querySelector('#map-plot .u-title'));
  await page.evaluate(PLOT_TEXTS_JS);
}

// A plot's texts, once it has drawn since they were watched.
async function texts(page, id) {
  await page.waitForFunction((i) => window.plotTexts[i]?.length > 0, {}, id);
  return page.evaluate((i) => window.plotTexts[i], id);
}

// A plot's numbers along one axis ('center' below, 'right' at the side),
// drawn once its canvas has them, each as a number.
async function ticks(page, id, align, mark = '.') {
  const numbers = (await texts(page, id)).filter(([, a, bold]) => a === align && !bold).map(([t]) => t);
  const NUMBER = mark === '.' ? /^-?\d+(\.\d+)?$/ : /^-?\d+(,\d+)?$/;
  assert.deepEqual(numbers.filter((t) => !NUMBER.test(t)), [], `${id}: numbers with ${mark} alone`);
  return numbers.map((t) => Number(t.replace(mark, '.')));
}

// A plot's title, axes' names (below, then at the side) and legend, as
// the page shows them.
const named = async (page, id) => ({
  ...await page.$eval(`#${id}`, (p) => ({
    title: p.querySelector('.u-title')?.textContent,
    legend: [...p.querySelectorAll('.u-legend .u-series')].filter((s) => s.getClientRects().length)
      .map((s) => s.textContent.trim()),
  })),
  axes: (await texts(page, id)).filter(([, , bold]) => bold).map(([t]) => t),
});

// The scrubber moved to the orbit's point at, as a hand moves it, and the
// plots' readouts once they follow it.
async function scrub(page, at) {
  await page.$eval('#play-at', (s, v) => {
    s.value = String(v);
    s.dispatchEvent(new Event('input', { bubbles: true }));
    s.dispatchEvent(new Event('change', { bubbles: true }));
  }, at);
  await idle(page);
}

// The pointer over the middle of a plot's drawing area, scrolled to.
async function pointAt(page, id) {
  const box = await page.$eval(`#${id} .u-over`, (o) => {
    o.scrollIntoView({ block: 'center' });
    const r = o.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  await page.mouse.move(box.x, box.y);
}

const fixed = (v) => v.toFixed(2);
// The maxima of z, in time order: { at, z }.
function maximaOf(o) {
  const tops = [];
  for (let i = 1; i < o.z.length - 1; i++)
    if (o.z[i] > o.z[i - 1] && o.z[i] >= o.z[i + 1])
      tops.push({ at: i, z: o.z[i] });
  return tops;
}

test('the time series and the map: titles, named axes, numbered ticks, and readouts of the playing point and the pointer', async () => {
  const { page, k } = await classLink();
  const o = expectedOrbit(TOOL, 28, k), tops = maximaOf(o);
  await watched(page);
  await scrub(page, 100);
  assert.deepEqual(await named(page, 'series-window'), { title: 'z against time', axes: ['t', 'z'], legend: [] });
  assert.deepEqual(await named(page, 'series-whole'), { title: 'The whole orbit', axes: ['t', 'z'], legend: [] });
  assert.deepEqual(await named(page, 'map-plot'),
    { title: 'The map of the maxima of z', axes: ['z maximum n', 'z maximum n + 1'], legend: [] });
  // The screen reader's words, from the orbit's own doubles.
  const [lo, hi] = [Math.min(...tops.map((p) => p.z)), Math.max(...tops.map((p) => p.z))];
  assert.equal(await page.$eval('#map', (c) => c.getAttribute('aria-label')), `The map of the maxima of z: ` +
    `${tops.length - 1} points, each maximum against the one before, from ${fixed(lo)} to ${fixed(hi)}`);
  for (const name of ['x', 'z']) {
    await page.select('#series-of', name);
    assert.equal(await page.$eval('#series', (c) => c.getAttribute('aria-label')),
      `${name} against time, over 150 time units: from ${fixed(Math.min(...o[name]))} to ${fixed(Math.max(...o[name]))}`);
  }
  // The playing point in the readouts: its time and z, and the last pair
  // of maxima up to it; the window of the series around it, the overview
  // the whole orbit; the map's ticks within its maxima.
  const at = 15000, t = at * H;
  await scrub(page, at);
  await page.waitForFunction((want) => document.getElementById('series-readout').textContent === want, {},
    `t = ${fixed(t)}, z = ${fixed(o.z[at])}`);
  const last = tops.filter((p) => p.at <= at), [a, b] = last.slice(-2);
  assert.equal(await words(page, '#map-readout'), `z maximum n = ${fixed(a.z)}, z maximum n + 1 = ${fixed(b.z)}`);
  const window = await ticks(page, 'series-window', 'center');
  assert.ok(window.length >= 3 && Math.min(...window) >= t - 10 && Math.max(...window) <= t + 10 &&
    Math.max(...window) - Math.min(...window) >= 8, `the window's times: ${window}`);
  const whole = await ticks(page, 'series-whole', 'center');
  // The overview from 0 to the orbit's end, 150: the next tick past its last no earlier.
  assert.ok(whole.length >= 3 && whole[0] === 0 && whole.at(-1) + (whole[1] - whole[0]) >= 150, `the overview's times: ${whole}`);
  const zs = await ticks(page, 'series-window', 'right');
  assert.ok(zs.length >= 2 && zs.every((z) => z >= Math.min(...o.z) - 5 && z <= Math.max(...o.z) + 5), `z: ${zs}`);
  const mapped = await ticks(page, 'map-plot', 'center');
  assert.ok(mapped.length >= 2 && mapped.every((z) => z >= lo - 2 && z <= hi + 2), `the map's ticks: ${mapped}`);
  // The point under the pointer: a point of the orbit in the window, and
  // a pair of successive maxima; the playing point again once it leaves.
  await pointAt(page, 'series-window');
  const under = await words(page, '#series-readout');
  const [, ut, uz] = under.match(/^t = ([\d.]+), z = (-?[\d.]+)$/);
  const near = [-1, 0, 1].map((d) => Math.round(Number(ut) / H) + d).filter((i) => fixed(i * H) === ut);
  assert.ok(Math.abs(Number(ut) - t) <= 10 && near.some((i) => fixed(o.z[i]) === uz), `under the pointer: ${under}`);
  await pointAt(page, 'map-plot');
  const pair = (await words(page, '#map-readout')).match(/^z maximum n = ([\d.]+), z maximum n \+ 1 = ([\d.]+)$/);
  assert.ok(pair && tops.slice(1).some((p, i) => fixed(tops[i].z) === pair[1] && fixed(p.z) === pair[2]), String(pair));
  await page.mouse.move(1, 1);
  await page.waitForFunction((want) => document.getElementById('series-readout').textContent === want, {},
    `t = ${fixed(t)}, z = ${fixed(o.z[at])}`);
  await finished(page);
});

test('in German: the plots\' words, and every number on their axes and in their readouts with a comma', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&az=50&el=20&t=${T}&n=2&lang=de`, { width: 1024, height: 768 });
  await idle(page);
  const gen = draws(T);
  gen.next();
  gen.next();
  const o = expectedOrbit(TOOL, 28, gen.next().value);
  await watched(page);
  await scrub(page, 1234);
  assert.deepEqual(await named(page, 'series-window'), { title: 'z über der Zeit', axes: ['t', 'z'], legend: [] });
  assert.deepEqual(await named(page, 'map-plot'),
    { title: 'Die Abbildung der Maxima von z', axes: ['z-Maximum n', 'z-Maximum n + 1'], legend: [] });
  const comma = (v) => fixed(v).replace('.', ',');
  await page.waitForFunction((want) => document.getElementById('series-readout').textContent === want, {},
    `t = ${comma(1234 * H)}, z = ${comma(o.z[1234])}`);
  for (const [id, align] of [['series-window', 'center'], ['series-window', 'right'], ['series-whole', 'center'],
    ['map-plot', 'center'], ['map-plot', 'right']])
    assert.ok((await ticks(page, id, align, ',')).length >= 2, `${id}, ${align}`);
  assert.match(await words(page, '#map-readout'), /^z-Maximum n = \d+,\d\d, z-Maximum n \+ 1 = \d+,\d\d$/);
  await finished(page);
});

// The superscript digits of a decade's power.
const SUPER = '⁰¹²³⁴⁵⁶⁷⁸⁹';
const decade = (p) => (p === 0 ? '1' : p === 1 ? '10'
  : `10${p < 0 ? '⁻' : ''}${[...String(Math.abs(p))].map((d) => SUPER[d]).join('')}`);

test('Two starts: both series with a legend, both read out, and the distance on a log axis of named decades fitted to the parting', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&starts=2&t=${T}&n=2`, { width: 1366, height: 768 });
  const gen = draws(T);
  gen.next();
  gen.next();
  const a = expectedOrbit(TOOL, 28, gen.next().value), b = expectedOrbit(TOOL, 28, gen.next().value);
  await page.waitForFunction(() => document.querySelector('#distance-plot .u-title'), { timeout: 20000 });
  await watched(page);
  const at = 2000;
  await scrub(page, at);
  await chooseTask(page, 'time');
  assert.deepEqual(await named(page, 'series-window'),
    { title: 'z against time', axes: ['t', 'z'], legend: ['this start', 'the next start'] });
  await chooseTask(page, 'compare');
  assert.deepEqual(await named(page, 'distance-plot'),
    { title: 'The distance between the two starts', axes: ['t', 'distance'], legend: [] });
  await page.waitForFunction((want) => document.getElementById('series-readout').textContent === want, {},
    `t = ${fixed(at * H)}, z = ${fixed(a.z[at])}; the next start: z = ${fixed(b.z[at])}`);
  // Where they part, and the plot's time to twice that in whole fives.
  const d = (i) => Math.hypot(a.x[i] - b.x[i], a.y[i] - b.y[i], a.z[i] - b.z[i]);
  let parted = 0;
  while (!(d(parted) > 1))
    parted++;
  const span = Math.ceil(2 * parted * H / 5) * 5;
  assert.equal(await words(page, '#distance-readout'), `t = ${fixed(at * H)}, distance = ${
    d(at) >= 0.01 ? fixed(d(at)) : `${(d(at) / 10 ** Math.floor(Math.log10(d(at)))).toFixed(1)} × ${decade(Math.floor(Math.log10(d(at))))}`}`);
  const times = await ticks(page, 'distance-plot', 'center');
  assert.ok(Math.min(...times) === 0 && Math.max(...times) <= span && Math.max(...times) >= parted * H, `t: ${times}, parted at ${parted * H}`);
  // Every decade that the distances cover, and the line at 1, named.
  const all = Array.from({ length: Math.round(span / H) + 1 }, (_, i) => d(i));
  const low = Math.floor(Math.log10(Math.min(...all))), high = Math.max(Math.ceil(Math.log10(Math.max(...all))), 0);
  const decades = (await texts(page, 'distance-plot')).filter(([, al, bold]) => al === 'right' && !bold).map(([t]) => t);
  assert.deepEqual(decades, Array.from({ length: high - low + 1 }, (_, i) => decade(low + i)));
  assert.equal(await page.$eval('#distance', (p) => p.getAttribute('aria-label')), `The distance of the two orbits against time, ` +
    `on a log scale from ${decade(low)} to ${decade(high)}, with a line at 1`);
  await finished(page);
});

test('hidden, the plots wait: a new r writes nothing on them until their task is chosen, which shows that r\'s orbit', async () => {
  const { page, k } = await classLink();
  await page.waitForFunction(() => window.lorenzUplot);
  await page.evaluate(PLOT_TEXTS_JS);
  await chooseTask(page, 'r');
  await page.click('#presets [data-r="99.96"]');
  await shows(page, 99.96, k, 20, 50, 'the preset');
  assert.deepEqual(await page.evaluate(() => window.plotTexts), {}, 'written on the hidden plots');
  await chooseTask(page, 'time');
  const o = expectedOrbit(TOOL, 99.96, k);
  await page.waitForFunction((want) => document.getElementById('series').getAttribute('aria-label') === want, {},
    `z against time, over 150 time units: from ${fixed(Math.min(...o.z))} to ${fixed(Math.max(...o.z))}`);
  assert.ok((await texts(page, 'series-window')).length > 0, 'the series drawn once shown');
  await finished(page);
});
