// The program's own reading of r, from its module: C's atof, then its
// range, each end taken itself. Every r that the page checks before it
// starts the program on it goes through it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readR } from './page.mjs';

const READS = [
  ['28', 28], ['19.99', 19.99], ['150.01', 150.01], [' \t99.96', 99.96], ['+28.', 28], ['.5e2', 50],
  ['30abc', 30], ['1e2', 100], ['1e', null], ['0x1.4p4', 20], ['0X14', 20], ['0x', null],
  ['28,5', 28], ['99.96 150', 99.96],
  ['19.98', null], ['150.02', null], ['-28', null], ['abc', null], ['', null], ['inf', null], ['nan', null],
  ['1'.repeat(400), null], [`28${'0'.repeat(300)}e-300`, 28],
];
for (const [text, r] of READS) {
  test(`"${text.slice(0, 20)}" (${text.length} characters) reads as ${r}`, () => {
    assert.equal(readR(text), r);
  });
}

test('a long text after a short one is read whole', () => {
  assert.equal(readR('20'), 20);
  assert.equal(readR(`${'0'.repeat(5000)}21`), 21);
  assert.equal(readR('22'), 22);
});
