// The orbit in numbers as well as in the picture: x, y or z against time,
// with the playing point marked, and Lorenz's map of the maxima of z, each
// maximum against the one before. Both come from the orbit's own doubles,
// drawn again only when the orbit or the playing point changes.
import { onFrame, orbit } from './host.js';
import { maxima } from './orbit.js';
import { played } from './play.js';

const PAD = 4;       // px between a plot's edge and its points
const DOT = 2;       // px of a map's point
const $ = (id) => document.getElementById(id);
let drawn = null;    // what the plots show: the orbit's first x, the coordinate, the playing point

const ink = () => getComputedStyle($('plots')).color;

// Where v of lo..hi lies along a plot's side of n px, from its low end.
export const along = (v, lo, hi, n) => PAD + (hi > lo ? (v - lo) / (hi - lo) : 0.5) * (n - 1 - 2 * PAD);

function range(values) {
  let lo = Infinity, hi = -Infinity;
  for (const v of values) {
    lo = Math.min(lo, v);
    hi = Math.max(hi, v);
  }
  return [lo, hi];
}

// The coordinate against time: each column the span of its points.
function series(o, name, last) {
  const canvas = $('series'), ctx = canvas.getContext('2d'), v = o[name], n = v.length;
  const [lo, hi] = range(v), w = canvas.width, h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = ink();
  for (let col = 0; col < w - 2 * PAD; col++) {
    const from = Math.floor(col * n / (w - 2 * PAD)), to = Math.max(from + 1, Math.floor((col + 1) * n / (w - 2 * PAD)));
    const [a, b] = range(v.subarray(from, to));
    const top = h - 1 - along(b, lo, hi, h), bottom = h - 1 - along(a, lo, hi, h);
    ctx.fillRect(PAD + col, Math.floor(top), 1, Math.floor(bottom) - Math.floor(top) + 1);
  }
  if (last >= 0) {
    ctx.fillStyle = '#d33';
    ctx.fillRect(Math.floor(along(last, 0, n - 1, w)), 0, 2, h);
  }
  canvas.setAttribute('aria-label', `${name} against time, over ${(n * o.h).toFixed(0)} time units: from ` +
    `${lo.toFixed(2)} to ${hi.toFixed(2)}`);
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
    ? `The map of the maxima of z: ${z.length - 1} points, each maximum against the one before, from ` +
      `${lo.toFixed(2)} to ${hi.toFixed(2)}`
    : 'The map of the maxima of z: the orbit has too few maxima for one point');
}

function draw() {
  const o = orbit(), name = $('series-of').value, last = played();
  if (drawn && drawn.first === o.x[0] && drawn.name === name && drawn.last === last)
    return;
  if (!drawn || drawn.first !== o.x[0])
    map(o);
  series(o, name, last);
  drawn = { first: o.x[0], name, last };
}

export function start() {
  onFrame(draw);
  $('series-of').addEventListener('change', draw);
}
