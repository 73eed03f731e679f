// How two starts part: the first point at which they are more than 1
// apart, and the words for it, exact in IEEE's steps.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { decades, parted, spanShown, words } from '../../../web/page/parting.js';
import './page.mjs';

const orbit = (x) => ({ x: Float64Array.from(x), y: new Float64Array(x.length), z: new Float64Array(x.length), h: 0.5 });
const A = orbit([0, 0, 0, 0]);

const PARTS = [
  [[0, 0, 0, 0], -1],
  [[1e-9, 0.5, 1, 0], -1],        // 1 apart is not yet more than 1
  [[1e-9, 0.5, 1.0000000000000002, 0], 2],
  [[2, 0, 0, 0], 0],
  [[0, 0, 0, -3], 3],
];
for (const [x, at] of PARTS) {
  test(`x = ${x} beside 0: parted at ${at}`, () => {
    assert.equal(parted(A, orbit(x)), at);
  });
}

test('the words for two starts that part, and for two that never do', () => {
  assert.equal(words(A, orbit([1e-9, 0.5, 2, 0])),
    'The two starts: at t = 0 the orbits are 1.0 × 10⁻⁹ apart; they are first more than 1 apart at t = 1.00.');
  assert.equal(words(A, orbit([1e-9, 0, 0, 0])),
    'The two starts: at t = 0 the orbits are 1.0 × 10⁻⁹ apart; they are never more than 1 apart in the 2 time units stored.');
});

// [x of the second orbit beside 0 (h = 0.5), the plot's time, its decades]
const LONG = (x) => [...x, ...new Array(40 - x.length).fill(0)];  // 19.5 time units
const SHOWN = [
  [LONG([1e-9, 0.5, 2]), 5, [-9, 1]],                   // parted at t = 1: twice that, in whole fives
  [LONG([1e-9, 0, 0, 0, 0, 0, 0, 0.5, 2]), 10, [-9, 1]], // at t = 4: to 10
  [LONG([1e-9]), 19.5, [-9, 0]],                        // never parted: all of it, up to the line at 1
  [LONG([]), 19.5, [-1, 0]],                            // never apart at all
  [[3e-3, 1, 30, 300], 1.5, [-3, 3]],                   // parted past half the span: all of it
];
for (const [x, span, range] of SHOWN) {
  test(`x = ${x.slice(0, 9)}… beside 0: the plot's time to ${span}, its decades ${range}`, () => {
    const a = orbit(new Array(x.length).fill(0)), b = orbit(x);
    assert.equal(spanShown(a, b), span);
    assert.deepEqual(decades(a, b, Math.round(span / a.h) + 1), range);
  });
}
