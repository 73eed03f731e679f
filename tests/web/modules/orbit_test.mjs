// What an orbit does, in words, from the program's own orbits (the native
// build of its code works them out), and where z has its maxima.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { expectedOrbit } from '../support.mjs';
import { describe, maxima } from '../../../web/page/orbit.js';
import './page.mjs';

const TOOL = process.env.LORENZ_EXPECTED_FRAME;
const K = 16913;  // a start of the program's generator
const H = 0.005;  // the program's step of time between two stored points

const MAXIMA = [
  [[0, 1, 0], 1, [1]],
  [[0, 1, 1, 0], 1, [1]],          // a flat top counts once, at its first point
  [[3, 2, 1], 1, []],              // none at either end
  [[0, 2, 0, 3, 0, 1], 1, [1, 3]],
  [[0, 2, 0, 3, 0, 1], 2, [3]],    // from a later point on
];
for (const [z, from, at] of MAXIMA) {
  test(`the maxima of z = ${z} from ${from}: ${at}`, () => {
    assert.deepEqual(maxima({ z }, from), at);
  });
}

// r, and what its orbit is said to do.
const SAID = [
  [19.99, /^The orbit (switches wings \d+ times, then )?(settles into|spirals in towards) the fixed point near \(-?7\.1, -?7\.1, 19\.0\)/],
  [28, /^The orbit never repeats in its 30000 stored steps: it is chaotic and switches wings \d+ times, about every \d+\.\d time units\.$/],
  [99.96, /^The orbit closes into a periodic cycle that goes /],
];
for (const [r, words] of SAID) {
  test(`the orbit at r = ${r} in words`, () => {
    const o = { ...expectedOrbit(TOOL, r, K), h: H };
    assert.match(describe(o, r), words);
  });
}

test('a still orbit at a fixed point settles there', () => {
  const c = Math.sqrt(8 / 3 * 27), n = 100;
  const o = { x: new Float64Array(n).fill(c), y: new Float64Array(n).fill(c), z: new Float64Array(n).fill(27), h: H };
  assert.equal(describe(o, 28), 'The orbit settles into the fixed point near (8.5, 8.5, 27.0) and stays there.');
});
