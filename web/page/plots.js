// The orbit in numbers as well as in the picture: x, y or z against time
// in a window of some fifteen time units around the playing point, with
// the whole orbit beneath it as an overview, the window marked; and
// Lorenz's map of the maxima of z, each maximum against the one before.
// Each with its title, its axes named and numbered, and a readout of the
// point under the pointer, or else of the playing point. With two starts,
// both series are on the plots, the second dotted and orange, named in a
// legend. Drawn by the plotting library (chart.js) once it has loaded,
// after the first picture, from the orbit's own doubles; drawn again only
// when the orbit, the coordinate or the playing point changes, and only
// while they are shown.
import { axis, inkOf, load, number, playingLine, ringAt } from './chart.js';
import { onPartner, partner } from './compare.js';
import { onFrame, orbit, running } from './host.js';
import { maxima } from './orbit.js';
import { follow } from './parting.js';
import { TWIN } from './place.js';
import { played } from './play.js';
import { say } from './words.js';

const WINDOW = 15;       // time units of the series around the playing point
const SECOND = '#e07000';  // the second start's series
const DIGITS = 2;           // of a value read out
const HEIGHT = { window: 170, whole: 150, map: 260 };
const MIN_WIDTH = 200;
const DOT = 4;              // px of a map's point
const BAND = 'rgba(128, 128, 128, 0.25)';  // the window, marked on the overview

const $ = (id) => document.getElementById(id);
let drawn = null;    // what the plots show: the orbit's first x, the coordinate, the playing point, the partner
let shown = false;   // whether the plots are on the page (their task chosen)
let stale = false;   // whether they wait, hidden, for what is drawn
let UPlot = null;
let plots = null;    // { window, whole, map } once made, and what they were made for
let pointer = { series: null, map: null };  // the point under the pointer, by plot, or null

function range(values) {
  let lo = Infinity, hi = -Infinity;
  for (const v of values) {
    lo = Math.min(lo, v);
    hi = Math.max(hi, v);
  }
  return [lo, hi];
}

// The series' words for a screen reader: its range, and the second's.
function describe(o, name, other) {
  const n = o.x.length, [lo, hi] = other ? range([...range(o[name]), ...range(other[name])]) : range(o[name]);
  $('series').setAttribute('aria-label', say(other ? 'series-plot-two' : 'series-plot',
    { name, span: Number((n * o.h).toFixed(0)), lo: lo.toFixed(2), hi: hi.toFixed(2) }));
  return [lo, hi];
}

// The maxima's pairs, sorted along z maximum n: [[n], [n + 1]], and in
// time order, each pair with the orbit's point of its second maximum.
function pairs(o) {
  const at = maxima(o), list = [];
  for (let i = 1; i < at.length; i++)
    list.push({ a: o.z[at[i - 1]], b: o.z[at[i]], k: at[i] });
  const sorted = [...list].sort((p, q) => p.a - q.a);
  return { list, data: [sorted.map((p) => p.a), sorted.map((p) => p.b)] };
}

function describeMap(o, list) {
  const z = maxima(o).map((i) => o.z[i]), [lo, hi] = range(z);
  $('map').setAttribute('aria-label', list.length
    ? say('map-plot', { points: list.length, lo: lo.toFixed(2), hi: hi.toFixed(2) })
    : say('map-plot-none'));
}

const at = () => (played() < 0 ? orbit().x.length - 1 : played());

// The window of the series around point k of n: [from, to] in time.
function windowAround(k, n, h) {
  const span = (n - 1) * h, t = k * h, from = Math.min(Math.max(0, t - WINDOW / 2), Math.max(0, span - WINDOW));
  return [from, Math.min(span, from + WINDOW)];
}

// The playing point's line across a plot, and the window's band on the
// overview.
function lines(u) {
  const o = orbit(), x = u.valToPos(at() * o.h, 'x', true);
  if (u === plots?.whole) {
    const [from, to] = windowAround(at(), o.x.length, o.h), a = u.valToPos(from, 'x', true), { top, height } = u.bbox;
    u.ctx.save();
    u.ctx.fillStyle = BAND;
    u.ctx.fillRect(a, top, u.valToPos(to, 'x', true) - a, height);
    u.ctx.restore();
  }
  playingLine(u, x);
}

// The readout of the series: the point under the pointer, or the playing
// point.
function readSeries() {
  const o = orbit(), name = $('series-of').value, k = pointer.series ?? at(), other = partner();
  const args = { t: number(k * o.h, DIGITS), name, v: number(o[name][k], DIGITS) };
  $('series-readout').textContent = other
    ? say('plot-at-two', { ...args, w: number(other[name][k], DIGITS) }) : say('plot-at', args);
}

// The readout of the map: the pair under the pointer, or the last one up
// to the playing point.
function readMap() {
  const { list, data } = plots.pairs, k = at();
  let p = pointer.map === null ? null : { a: data[0][pointer.map], b: data[1][pointer.map] };
  if (!p)
    p = list.filter((q) => q.k <= k).pop() ?? null;
  $('map-readout').textContent = p ? say('plot-map-at', { a: number(p.a, DIGITS), b: number(p.b, DIGITS) }) : '';
}

// The map's latest pair up to the playing point, ringed.
function latestPair(u) {
  const k = at(), p = plots.pairs.list.filter((q) => q.k <= k).pop();
  if (p)
    ringAt(u, u.valToPos(p.a, 'x', true), u.valToPos(p.b, 'y', true), 2 * DOT);
}

// Follows the pointer over a plot: which point it is over, and the
// readout said again.
const follows = (which, read) => (u) => {
  if (![plots?.window, plots?.map].includes(u))
    return;
  pointer[which] = u.cursor.idx ?? null;
  read();
};

const widthOf = () => Math.max(MIN_WIDTH, $('plots').clientWidth);

// The series' data: the times, and the coordinate of each orbit.
function seriesData(o, name, other) {
  const t = Float64Array.from({ length: o.x.length }, (_, i) => i * o.h);
  return other ? [t, o[name], other[name]] : [t, o[name]];
}

let yRange = [0, 1];  // the series' values, both orbits', a little room at each end
const ranged = () => yRange;

function seriesPlot(el, name, data, whole) {
  const ink = inkOf($('plots'));
  const series = [{ label: 't' }, { label: say('plot-this-start'), stroke: ink, width: 1 }];
  if (data.length > 2)
    series.push({ label: say('plot-next-start'), stroke: SECOND, width: 1.5, dash: [2, 2] });
  return new UPlot({
    title: whole ? say('plot-whole-title') : say('plot-series-title', { name }),
    width: widthOf(), height: whole ? HEIGHT.whole : HEIGHT.window,
    scales: { x: { time: false, auto: whole }, y: { range: ranged } },
    axes: [axis('t', ink), axis(name, ink)],
    series, legend: { show: data.length > 2 && !whole, live: false },
    cursor: { y: false, points: { show: !whole }, drag: { x: false, y: false } },
    hooks: { draw: [lines], setCursor: whole ? [] : [follows('series', readSeries)] },
  }, data, el);
}

function mapPlot(el, data) {
  const ink = inkOf($('plots')), side = Math.min(widthOf(), HEIGHT.map + 40);
  return new UPlot({
    title: say('plot-map-title'), width: side, height: HEIGHT.map,
    scales: { x: { time: false } },
    axes: [axis(say('plot-map-x'), ink), axis(say('plot-map-y'), ink)],
    series: [{ label: say('plot-map-x') },
      { label: say('plot-map-y'), stroke: ink, fill: ink, paths: () => null, points: { show: true, size: DOT, stroke: ink, fill: ink } }],
    legend: { show: false },
    cursor: { y: false, drag: { x: false, y: false } },
    hooks: { draw: [latestPair], setCursor: [follows('map', readMap)] },
  }, data, el);
}

// The plots for the orbit, the coordinate and the partner: made afresh
// for another coordinate or another number of series, else given the new
// numbers in place (a sweep's every step), so that the page around them
// never moves.
function make(o, name, other, [lo, hi]) {
  const pad = (hi - lo) * 0.05, mapped = pairs(o), data = seriesData(o, name, other);
  yRange = [lo - pad, hi + pad];
  pointer = { series: null, map: null };
  if (plots?.name === name && plots.two === Boolean(other)) {
    plots.pairs = mapped;
    plots.window.setData(data, false);
    plots.whole.setData(data);
    plots.map.setData(mapped.data);
    return;
  }
  for (const p of [plots?.window, plots?.whole, plots?.map])
    p?.destroy();
  plots = { pairs: mapped, name, two: Boolean(other) };
  plots.window = seriesPlot($('series-window'), name, data, false);
  plots.whole = seriesPlot($('series-whole'), name, data, true);
  plots.map = mapPlot($('map-plot'), mapped.data);
}

function draw() {
  const o = orbit(), name = $('series-of').value, last = played(), other = partner();
  const same = drawn && drawn.first === o.x[0] && drawn.name === name && drawn.last === last && drawn.other === other;
  if (same && !(stale && shown))
    return;
  const fresh = stale || !drawn || drawn.first !== o.x[0] || drawn.name !== name || drawn.other !== other;
  drawn = { first: o.x[0], name, last, other };
  follow(at());
  // Hidden (another task chosen), the plots wait until they are shown:
  // drawn at every new r and every frame of Play, they held back a dragged
  // r's pictures and Play on a phone.
  stale = !shown;
  if (stale)
    return;
  if (fresh) {
    const yRange = describe(o, name, other);
    describeMap(o, pairs(o).list);
    if (UPlot)
      make(o, name, other, yRange);
  }
  if (!plots)
    return;
  const [from, to] = windowAround(at(), o.x.length, o.h);
  plots.window.setScale('x', { min: from, max: to });
  plots.whole.redraw(false);
  plots.map.redraw(false);
  readSeries();
  readMap();
}

// The plots as wide as their place.
function fit() {
  if (!plots)
    return;
  plots.window.setSize({ width: widthOf(), height: HEIGHT.window });
  plots.whole.setSize({ width: widthOf(), height: HEIGHT.whole });
  plots.map.setSize({ width: Math.min(widthOf(), HEIGHT.map + 40), height: HEIGHT.map });
}

export function start() {
  if (TWIN)
    return;
  onFrame(draw);
  onPartner(draw);
  $('series-of').addEventListener('change', draw);
  // Shown, they draw what the picture shows now, whether or not anything
  // was drawn while they were hidden.
  new ResizeObserver(([e]) => {
    const was = shown;
    shown = e.contentRect.width > 0;
    if (shown && !was && running()) {
      stale = true;
      draw();
    }
  }).observe($('plots'));
  load().then((lib) => {
    UPlot = lib.UPlot;
    if (drawn && running()) {
      drawn = null;
      draw();
    }
    new ResizeObserver(fit).observe($('plots'));
  }, () => {});
}
