// Two starts that part: the distance of two orbits of the same r, from the
// link's start and the next one, against time on a log scale named by its
// decades, its time fitted to where they part, and in words: how far
// apart they are at the first stored point, and when they are first more
// than 1 apart. Worked out from the two orbits' own doubles
// with nothing but IEEE's exact steps, so every engine finds the same time.
import { axis, decade, inkOf, load, number, playingLine, written } from './chart.js';
import { decimal, say } from './words.js';

const APART = 1;     // the distance, in the equations' units, at which the two have parted
const FIRST_DIGITS = 2;   // the significant digits of the first distance said
const STRIDE = 5;    // time units: the plot's time ends at a multiple of them
const HEIGHT = 170;  // px of the plot
const DECADES_SIZE = 60;  // px for the decades' names and the axis's

const $ = (id) => document.getElementById(id);

// The squared distance of the two orbits' points i.
const apart2 = (a, b, i) => {
  const dx = a.x[i] - b.x[i], dy = a.y[i] - b.y[i], dz = a.z[i] - b.z[i];
  return dx * dx + dy * dy + dz * dz;
};

// The first point at which a and b are more than APART apart, or -1.
export function parted(a, b) {
  for (let i = 0; i < a.x.length; i++)
    if (apart2(a, b, i) > APART * APART)
      return i;
  return -1;
}

export function words(a, b) {
  const at = parted(a, b), first = Math.sqrt(apart2(a, b, 0));
  const shared = { first: decimal(Number(first.toPrecision(FIRST_DIGITS))), apart: APART };
  return at < 0 ? say('parting-never', { ...shared, span: Number((a.x.length * a.h).toFixed(0)) })
    : say('parting-at', { ...shared, t: (at * a.h).toFixed(2) });
}

// The plot's time: from 0 to twice the time at which they part, in
// whole steps of STRIDE time units, or all of it where they never do.
export function spanShown(a, b) {
  const at = parted(a, b), span = (a.x.length - 1) * a.h;
  return at < 0 ? span : Math.min(span, Math.max(STRIDE, Math.ceil(2 * at * a.h / STRIDE) * STRIDE));
}

// The decades that the distances up to point n cover, the line at APART
// among them: [lowest, highest] powers of ten.
export function decades(a, b, n) {
  let lo = Infinity, hi = -Infinity;
  for (let i = 0; i < n; i++) {
    const d2 = apart2(a, b, i);
    if (d2 > 0) {
      lo = Math.min(lo, d2);
      hi = Math.max(hi, d2);
    }
  }
  const top = Math.log10(Math.max(hi, APART * APART)) / 2, bottom = lo === Infinity ? top - 1 : Math.log10(lo) / 2;
  return [Math.floor(bottom), Math.max(Math.ceil(top), Math.floor(bottom) + 1)];
}

let plotted = null;  // the plot shown, and its orbits
let playingAt = 0;   // the playing point
let shown = 0;       // the two orbits shown, counted: a plot made for earlier ones is not drawn
const playing = () => playingAt;

const distance = (k) => Math.sqrt(apart2(plotted.a, plotted.b, k));

// The readout: the point under the pointer, or the playing point.
function readout(k) {
  if (!plotted)
    return;
  const { a } = plotted;
  $('distance-readout').textContent = say('plot-distance-at', { t: number(k * a.h, 2), d: written(distance(k)) });
}

// The playing point's line across the plot of orbits with step h, and
// the line at APART.
const lines = (h) => (u) => playingLine(u, u.valToPos(playing() * h, 'x', true), u.valToPos(APART, 'y', true));

function plot(UPlot, a, b) {
  plotted?.u.destroy();
  const n = Math.round(spanShown(a, b) / a.h) + 1, [lo, hi] = decades(a, b, n), ink = inkOf($('parting'));
  const t = Float64Array.from({ length: n }, (_, i) => i * a.h);
  const d = Float64Array.from({ length: n }, (_, i) => Math.max(Math.sqrt(apart2(a, b, i)), 10 ** lo));
  plotted = { a, b };
  const u = new UPlot({
    title: say('plot-distance-title'), width: Math.max(200, $('parting').clientWidth), height: HEIGHT,
    scales: { x: { time: false }, y: { distr: 3, log: 10, range: () => [10 ** lo, 10 ** hi] } },
    axes: [axis('t', ink), axis(say('plot-distance-y'), ink, {
      size: DECADES_SIZE,
      splits: () => Array.from({ length: hi - lo + 1 }, (_, i) => 10 ** (lo + i)),
      filter: (_, splits) => splits,
      values: (_, splits) => splits.map((v) => decade(Math.round(Math.log10(v)))),
    })],
    series: [{ label: 't' }, { label: say('plot-distance-y'), stroke: ink, width: 1 }],
    legend: { show: false },
    cursor: { y: false, drag: { x: false, y: false } },
    hooks: { draw: [lines(a.h)], setCursor: [(p) => p === plotted?.u && readout(p.cursor.idx ?? Math.min(playing(), n - 1))] },
  }, [t, d], $('distance-plot'));
  plotted.u = u;
  readout(Math.min(playing(), n - 1));
}

// The two orbits shown, or none (null).
export function show(a, b) {
  $('parting').hidden = !a;
  if (!a) {
    shown++;
    plotted?.u.destroy();
    plotted = null;
    return;
  }
  $('parting-said').textContent = words(a, b);
  const n = Math.round(spanShown(a, b) / a.h) + 1, [lo, hi] = decades(a, b, n);
  $('distance').setAttribute('aria-label', say('distance-plot', { lo: decade(lo), hi: decade(hi), apart: APART }));
  const asked = ++shown;
  load().then((lib) => asked === shown && plot(lib.UPlot, a, b), () => {});
}

// The playing point followed: the orbits' point k.
export function follow(k) {
  playingAt = k;
  if (!plotted || $('parting').hidden)
    return;
  plotted.u.redraw(false);
  if (plotted.u.cursor.idx === null || plotted.u.cursor.idx === undefined)
    readout(Math.min(playing(), plotted.u.data[0].length - 1));
}
