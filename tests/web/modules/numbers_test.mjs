// The numbers' worker as the page runs it (its text, the numbers' module in
// it, as the build writes it beside the page's folder and into the page's
// numbers.js) under node: the same doubles as
// the command's, at r of each kind (C's stable, chaos, a periodic window,
// the range's ends), its orbit diagram the command's CSV, and an r asked
// for while the diagram is under way answered before its last columns.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

const command = (...args) => execFileSync(process.env.LORENZ_NUMBERS, args, { encoding: 'utf8' });

// A worker of its own: post(message) hands it a message; the messages it
// posts come through heard, in order.
const TEXT = readFileSync(path.join(process.env.LORENZ_WEB_DIR, '../numbers-worker.js'), 'utf8');
// A channel whose message is a task of its own, as a browser's is (node's
// own ports would keep the test's process alive).
class Channel {
  constructor() {
    this.port1 = {};
    this.port2 = { postMessage: (m) => setImmediate(() => this.port1.onmessage?.({ data: m })) };
  }
}
function worker() {
  const heard = [], waiting = [];
  const self = { postMessage: (m) => { heard.push(m); waiting.splice(0).forEach((w) => w()); }, MessageChannel: Channel,
    performance, atob, WebAssembly };
  self.self = self;
  vm.runInNewContext(TEXT, self);
  const next = async (n) => {
    while (heard.length < n)
      await new Promise((w) => waiting.push(w));
  };
  return { post: (data) => self.onmessage({ data }), heard, next };
}

// The numbers as the command writes them, in this realm.
const raw = ({ kind, running, ...n }) => structuredClone(n);

test('the page\'s numbers.js carries this worker', () => {
  assert.ok(readFileSync(path.join(process.env.LORENZ_WEB_DIR, 'numbers.js'), 'utf8').includes(JSON.stringify(TEXT)));
});

const R = [22, 28, 99.96, 19.99, 150.01];
for (const r of R) {
  test(`r = ${r}: the worker's numbers are the command's`, async () => {
    const w = worker();
    w.post({ kind: 'numbers', r });
    await w.next(1);
    const [n] = w.heard;
    assert.deepEqual(raw(n), JSON.parse(command('--json', String(r))));
    assert.equal(n.running.length, n.time, 'an estimate every time unit');
    assert.equal(n.running.at(-1), n.lyapunov[0], 'the running estimate ends at λ1');
  });
}

test('the orbit diagram\'s columns are the command\'s CSV; an r asked for meanwhile comes before the last of them', async () => {
  const w = worker(), FROM = 99, TO = 101, COUNT = 20;
  w.post({ kind: 'diagram', from: FROM, to: TO, count: COUNT });
  w.post({ kind: 'numbers', r: 28 });
  const columns = () => w.heard.filter((m) => m.kind === 'columns').flatMap((m) => m.columns);
  while (columns().length < COUNT)
    await w.next(w.heard.length + 1);
  assert.ok(w.heard.findIndex((m) => m.kind === 'numbers') < w.heard.length - 1, 'the numbers before the last columns');
  const csv = columns().flatMap((c) => [...c.z].map((z) => `${c.r},${z}`));
  const want = command('--diagram', String(FROM), String(TO), String(COUNT)).trim().split('\n').slice(1);
  assert.deepEqual(csv.map((l) => l.split(',').map(Number)), want.map((l) => l.split(',').map(Number)));
  assert.deepEqual(columns().map((c) => c.i), [...Array(COUNT).keys()]);
});
