// The numbers to take away: each double as the shortest text that reads
// back to its bits, the maxima of z at their times, the files' names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { maximaCsv, names, orbitCsv } from '../../../web/page/data.js';
import './page.mjs';

const o = { x: [0.1, -1 / 3, 5e-324], y: [2, 1e21, -0], z: [1, 3, 2], h: 0.005 };

test('the orbit\'s points as CSV, each number reading back to its double', () => {
  const csv = orbitCsv(o);
  assert.equal(csv, 't,x,y,z\n0,0.1,2,1\n0.005,-0.3333333333333333,1e+21,3\n0.01,5e-324,0,2\n');
  const rows = csv.trim().split('\n').slice(1).map((l) => l.split(',').map(Number));
  assert.deepEqual(rows.map((r) => r[1]), o.x);
});

const MAXIMA = [
  [[1, 3, 2], 't,z\n0.005,3\n'],
  [[3, 2, 1], 't,z\n'],
  [[0, 2, 2, 1, 4, 0], 't,z\n0.005,2\n0.02,4\n'],
];
for (const [z, csv] of MAXIMA) {
  test(`the maxima of z = ${z} as CSV`, () => {
    assert.equal(maximaCsv({ ...o, x: z, y: z, z }), csv);
  });
}

test('the files are named with r, t and n', () => {
  assert.deepEqual(names(99.96, { t: 1700000000, n: 2 }),
    ['lorenz-r99.96-t1700000000-n2-orbit.csv', 'lorenz-r99.96-t1700000000-n2-maxima.csv']);
});
