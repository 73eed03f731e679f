// The orbit in numbers as well as in the picture: x, y or z against time,
// with the playing point marked, and Lorenz's map of the maxima of z, each
// maximum against the one before. Both come from the orbit's own doubles,
// drawn again only when the orbit or the playing point changes. With two
// starts, both series are on one plot, the second dotted and orange.
import { onPartner, partner } from './compare.js';
import { onFrame, orbit } from './host.js';
import { maxima } from './orbit.js';
import { played } from './play.js';
import { along, columns } from './scale.js';
import { say } from './words.js';

const DOT = 2;       // px of a map's point
const SECOND = '#e07000';  // the second start's series
const $ = (id) => document.getElementById(id);
let drawn = null;    // what the plots show: the orbit's first x, the coordinate, the playing point, the partner

const ink = () => getComputedStyle($('plots')).color;

function range(values) {
  let lo = Infinity, hi = -Infinity;
  for (const v of values) {
    lo = Math.min(lo, v);
    hi = Math.max(hi, v);
  }
  return [lo, hi];
}

// Each column the span of its points of v, solid, or every other pixel.
function spans(ctx, v, lo, hi, w, h, dotted) {
  for (const [x, from, to] of columns(v.length, w)) {
    const [a, b] = range(v.subarray(from, to));
    const top = Math.floor(h - 1 - along(b, lo, hi, h)), bottom = Math.floor(h - 1 - along(a, lo, hi, h));
    for (let y = top; y <= bottom; y += dotted ? 2 : bottom - top + 1)
      ctx.fillRect(x, y, 1, dotted ? 1 : bottom - top + 1);
  }
}

// The coordinate against time: each column the span of its points; the
// second start's too, where there is one.
function series(o, name, last, other) {
  const canvas = $('series'), ctx = canvas.getContext('2d'), v = o[name], n = v.length;
  const [lo, hi] = other ? range([...range(v), ...range(other[name])]) : range(v), w = canvas.width, h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = ink();
  spans(ctx, v, lo, hi, w, h, false);
  if (other) {
    ctx.fillStyle = SECOND;
    spans(ctx, other[name], lo, hi, w, h, true);
  }
  if (last >= 0) {
    ctx.fillStyle = '#d33';
    ctx.fillRect(Math.floor(along(last, 0, n - 1, w)), 0, 2, h);
  }
  canvas.setAttribute('aria-label', say(other ? 'series-plot-two' : 'series-plot',
    { name, span: Number((n * o.h).toFixed(0)), lo: lo.toFixed(2), hi: hi.toFixed(2) }));
}

// Each maximum of z against the one before.
function map(o) {
  const canvas = $('map'), ctx = canvas.getContext('2d'), z = maxima(o).map((i) => o.z[i]);
  const [lo, hi] = range(z), w = canvas.width, h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = ink();
  for (let i = 1; i < z.length; i++)
    ctx.fillRect(Math.floor(along(z[i - 1], lo, hi, w)), h - 1 - Math.floor(along(z[i], lo, hi, h)), DOT, DOT);
  canvas.setAttribute('aria-label', z.length > 1
    ? say('map-plot', { points: z.length - 1, lo: lo.toFixed(2), hi: hi.toFixed(2) })
    : say('map-plot-none'));
}

function draw() {
  const o = orbit(), name = $('series-of').value, last = played(), other = partner();
  if (drawn && drawn.first === o.x[0] && drawn.name === name && drawn.last === last && drawn.other === other)
    return;
  if (!drawn || drawn.first !== o.x[0])
    map(o);
  series(o, name, last, other);
  drawn = { first: o.x[0], name, last, other };
}

export function start() {
  onFrame(draw);
  onPartner(draw);
  $('series-of').addEventListener('change', draw);
}
