// What an orbit does, in words, worked out from the points that the
// program keeps: it settles on one of the two fixed points, closes into a
// cycle, or never repeats in the stored steps. A screen reader says it of
// the picture, which it cannot see.
const B = 8 / 3;        // the equations' b: the fixed points are (±√(b(r−1)), ±√(b(r−1)), r−1)
const SETTLED = 1e-6;   // distance from a fixed point, relative to r, of an orbit that has arrived
const CLOSER = 10;      // how much nearer the fixed point the end is than the middle, for an orbit spiralling in
const SAME = 1e-3;      // difference of two highest points of a loop, relative to r, within one cycle's repeat
const LONGEST = 16;     // the most loops in one cycle that is looked for

const one = (v) => v.toFixed(1);

// The fixed point on the side of the orbit's last point, and how far
// the point at i is from it.
import { decimal, say } from './words.js';
function fixedPoint(o, r) {
  const c = Math.sqrt(B * (r - 1)), s = o.x[o.x.length - 1] < 0 ? -1 : 1;
  const p = [s * c, s * c, r - 1];
  return { p, from: (i) => Math.hypot(o.x[i] - p[0], o.y[i] - p[1], o.z[i] - p[2]) };
}

// The wing switches (sign changes of x) and where the last one is.
function switches(o) {
  let n = 0, last = 0;
  for (let i = 1; i < o.x.length; i++) {
    if ((o.x[i] < 0) !== (o.x[i - 1] < 0)) {
      n++;
      last = i;
    }
  }
  return { n, last };
}

// Where z has a maximum, the highest point of a loop: from the point at
// from on, each point higher than the one before and not lower than the
// one after.
export function maxima(o, from = 1) {
  const at = [];
  for (let i = Math.max(1, from); i < o.z.length - 1; i++)
    if (o.z[i] > o.z[i - 1] && o.z[i] >= o.z[i + 1])
      at.push(i);
  return at;
}

// The highest point of each loop in the second half, with the wing it is
// on.
const peaks = (o) => maxima(o, o.z.length >> 1).map((i) => ({ z: o.z[i], wing: o.x[i] < 0 ? -1 : 1 }));

// The fewest loops after which the peaks repeat, all through the second
// half, or 0.
function period(list, r, same) {
  for (let p = 1; p <= LONGEST && 2 * p < list.length; p++) {
    let repeats = true;
    for (let i = 0; repeats && i + p < list.length; i++)
      repeats = list[i].wing === list[i + p].wing && same(list[i].z, list[i + p].z, r);
    if (repeats)
      return p;
  }
  return 0;
}

// How a cycle goes round the wings: the loops on each side in its
// shortest repeat of wings (a cycle may take two near copies of one
// shape to close).
function loops(list, p) {
  const wings = list.slice(-p).map((q) => q.wing);
  let q = 1;
  while (p % q || wings.some((w, i) => w !== wings[(i + q) % p]))
    q++;
  const plus = wings.slice(0, q).filter((w) => w > 0).length, minus = q - plus;
  if (plus === minus)
    return say('orbit-cycle-each', { times: plus });
  if (!plus || !minus)
    return say('orbit-cycle-one', { times: q });
  return say('orbit-cycle-both', { fewer: Math.min(plus, minus), more: Math.max(plus, minus) });
}

// o: { x, y, z } of the stored points; r: the parameter.
export function describe(o, r) {
  const n = o.x.length, sw = switches(o), fixed = fixedPoint(o, r);
  // A decimal comma would be lost among the commas between coordinates.
  const parts = fixed.p.map((v) => decimal(one(v)));
  const near = `(${parts.join(parts.some((t) => t.includes(',')) ? '; ' : ', ')})`;
  const after = sw.n ? '-after' : '';
  if (sw.last < n / 2) {
    if (fixed.from(n - 1) <= SETTLED * r)
      return say(`orbit-settles${after}`, { near, switches: sw.n });
    if (fixed.from(n - 1) * CLOSER <= fixed.from(n >> 1))
      return say(`orbit-spirals${after}`, { near, switches: sw.n });
  }
  const list = peaks(o), p = period(list, r, (a, b) => Math.abs(a - b) <= SAME * r);
  if (p)
    return loops(list, p);
  if (!sw.n)
    return say('orbit-chaos-never', { n });
  return say('orbit-chaos', { n, switches: sw.n, every: (n * o.h / sw.n).toFixed(1) });
}
