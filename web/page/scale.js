// Where a value lies along a plot's side, the plots' one scale.

const PAD = 4;  // px between a plot's edge and its points

// Where v of lo..hi lies along a side of n px, from its low end.
export const along = (v, lo, hi, n) => PAD + (hi > lo ? (v - lo) / (hi - lo) : 0.5) * (n - 1 - 2 * PAD);

// Each column of a plot w px wide: the points of n that it spans, from
// and to, for col from 0.
export function columns(n, w) {
  const list = [];
  for (let col = 0; col < w - 2 * PAD; col++) {
    const from = Math.floor(col * n / (w - 2 * PAD));
    list.push([PAD + col, from, Math.max(from + 1, Math.floor((col + 1) * n / (w - 2 * PAD)))]);
  }
  return list;
}
