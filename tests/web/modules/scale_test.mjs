// The plots' one scale: where a value lies along a side, and the points
// that each column of a plot spans.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { along, columns } from '../../../web/page/scale.js';

const ALONG = [
  [0, 0, 10, 109, 4], [10, 0, 10, 109, 104], [5, 0, 10, 109, 54], [-1, -1, 1, 9, 4], [3, 3, 3, 109, 54],
];
for (const [v, lo, hi, n, at] of ALONG) {
  test(`${v} of ${lo}..${hi} along ${n} px: ${at}`, () => {
    assert.equal(along(v, lo, hi, n), at);
  });
}

for (const [n, w] of [[30000, 408], [10, 408], [408, 408], [1, 9]]) {
  test(`${n} points in ${w} columns: each point in a column, in order, every column one at least`, () => {
    const list = columns(n, w);
    assert.equal(list.length, w - 8);
    list.forEach(([col, from, to], i) => {
      assert.equal(col, 4 + i);
      assert.ok(to > from, `column ${i}`);
      if (i)
        assert.equal(from, Math.floor(i * n / (w - 8)));
    });
    assert.equal(list[0][1], 0);
    assert.ok(list.at(-1)[2] >= n);
  });
}
