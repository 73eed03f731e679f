// Two starts that part: the distance of two orbits of the same r, from the
// link's start and the next one, against time on a log scale, and in
// words: how far apart they are at the first stored point, and when they
// are first more than 1 apart. Worked out from the two orbits' own doubles
// with nothing but IEEE's exact steps, so every engine finds the same time.
import { along } from './scale.js';
import { power } from './figures.js';
import { decimal, say } from './words.js';

const APART = 1;     // the distance, in the equations' units, at which the two have parted
const DECADES = [-8, 2];  // the log scale's ends, powers of ten
const FIRST_DIGITS = 2;   // the significant digits of the first distance said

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

function plot(a, b) {
  const canvas = $('distance'), ctx = canvas.getContext('2d'), w = canvas.width, h = canvas.height, n = a.x.length;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = getComputedStyle(canvas).color;
  for (let i = 0; i < n; i += Math.max(1, Math.floor(n / w))) {
    const d = Math.log10(Math.max(Math.sqrt(apart2(a, b, i)), 10 ** DECADES[0]));
    ctx.fillRect(Math.floor(along(i, 0, n - 1, w)), h - 1 - Math.floor(along(Math.min(d, DECADES[1]), ...DECADES, h)), 1, 1);
  }
  ctx.fillStyle = '#d33';
  ctx.fillRect(0, h - 1 - Math.floor(along(Math.log10(APART), ...DECADES, h)), w, 1);
}

// The two orbits shown, or none (null).
export function show(a, b) {
  $('parting').hidden = !a;
  if (!a)
    return;
  plot(a, b);
  $('parting-said').textContent = words(a, b);
  $('distance').setAttribute('aria-label', say('distance-plot', { lo: power(DECADES[0]), hi: power(DECADES[1]), apart: APART }));
}
