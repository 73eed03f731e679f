// The page's state and its owner, without a browser: each action taken
// while a sweep runs stops it and then takes effect, and the address,
// the history and the state agree after it; Back and Forward read their
// entry back through the link's parser.
import assert from 'node:assert/strict';
import { beforeEach, test } from 'node:test';
import { read } from '../../../web/page/link.js';
import * as store from '../../../web/page/store.js';
import { READING, readR } from './page.mjs';

const ORIGIN = 'http://127.0.0.1/index.html';
const VIEW = { az: 33, el: 12 };
let shown = VIEW;  // the program's view: the link's, then where a run is sent

// The browser's address and history, as the store uses them.
let entries, at, popstate, drawn, aimed;
globalThis.location = {
  get href() { return entries[at]; },
  get search() { return new URL(entries[at]).search; },
};
globalThis.history = {
  pushState(state, title, url) {
    entries.splice(at + 1, Infinity, String(url));
    at++;
  },
  replaceState(state, title, url) {
    entries[at] = String(url);
  },
};
globalThis.addEventListener = (type, f) => {
  if (type === 'popstate')
    popstate = f;
};
function go(by) {
  at += by;
  popstate();
}
const searches = () => entries.map((u) => new URL(u).search);

// The page's side: the program takes what its reading takes.
const page = {
  view: () => ({ ...shown, r: 0 }),
  typed: () => '',
  draw: (word) => {
    drawn.push(word);
    return readR(word) !== null;
  },
  aim: (want) => {
    aimed.push(want);
    shown = { az: want.az, el: want.el };
  },
};

// Opens the page on search, with the entries before it in the history.
function open(search, before = []) {
  entries = [...before, search].map((s) => ORIGIN + s);
  at = entries.length - 1;
  drawn = [];
  aimed = [];
  shown = VIEW;
  store.start(read(search, READING).state, READING, page, 0, null);
}

const T = '&t=1700000000';
const LINK = `?r=28&az=33&el=12${T}&n=0`, EARLIER = `?r=40&az=30&el=10${T}&n=0`;
// A sweep from 20 up, two pictures shown, then the action: what the
// history holds after it, the r and new orbits of the state, and the r
// drawn after the sweep's.
const SHOWN = `?r=20.25&az=33&el=12${T}&n=0`;
const DURING = [
  ['a preset', () => store.act('r', { word: '99.96', how: 'push' }),
    [LINK, `?r=99.96&az=33&el=12${T}&n=0`], '99.96', 0, ['99.96']],
  ['r typed: its first key', () => store.act('none'), [LINK, SHOWN], '20.25', 0, []],
  ['r typed, with Enter', () => {
    store.act('none');
    store.act('r', { word: '35.7', how: 'push' });
  }, [LINK, SHOWN, `?r=35.7&az=33&el=12${T}&n=0`], '35.7', 0, ['35.7']],
  ['an r that the program refuses', () => store.act('r', { word: '200', how: 'push' }), [LINK, SHOWN], '20.25', 0, ['200']],
  ['the slider', () => store.act('r', { word: '60', how: 'push' }), [LINK, `?r=60&az=33&el=12${T}&n=0`], '60', 0, ['60']],
  ['Two starts', () => store.act('second', { second: { next: true } }),
    [LINK, `?r=20.25&starts=2&az=33&el=12${T}&n=0`], '20.25', 0, []],
  ['Compare', () => store.act('second', { second: { word: '99.96', r: 99.96 } }),
    [LINK, `?r=20.25&r2=99.96&az=33&el=12${T}&n=0`], '20.25', 0, []],
  ['R, the view then still', () => {
    store.act('input', { newOrbit: true });
    store.act('still');
  }, [LINK, `?r=20.25&az=33&el=12${T}&n=1`], '20.25', 1, []],
  ['a turn', () => store.act('input', { newOrbit: false }), [LINK, SHOWN], '20.25', 0, []],
  ['Play', () => store.act('play', { at: 0, person: true }), [LINK, SHOWN], '20.25', 0, []],
  ['Sweep pressed again', () => store.act('stop'), [LINK, SHOWN], '20.25', 0, []],
];

beforeEach(() => open(LINK));

for (const [what, action, history, r, n, after] of DURING) {
  test(`${what} during a sweep stops it and takes effect`, () => {
    store.act('sweep', { from: 2000, to: 15001 });
    store.act('step', { word: '20', at: 2000 });
    store.act('step', { word: '20.25', at: 2025 });
    assert.equal(store.get().sweep.at, 2025);
    assert.deepEqual(searches(), [LINK], 'nothing written while it runs');
    action();
    assert.equal(store.get().sweep, null, 'stopped');
    assert.deepEqual(searches(), history, 'the history');
    assert.deepEqual([store.get().r, store.get().n], [r, n], 'the state');
    assert.deepEqual(drawn, ['20', '20.25', ...after], 'drawn');
  });
}

test('Back during a sweep: the entry before, at its view and start, and no entry for the sweep', () => {
  open(LINK, [EARLIER]);
  store.act('sweep', { from: 2000, to: 15001 });
  store.act('step', { word: '20', at: 2000 });
  go(-1);
  assert.equal(store.get().sweep, null);
  assert.deepEqual(searches(), [EARLIER, LINK]);
  assert.equal(at, 0);
  assert.deepEqual(drawn, ['20', '40']);
  assert.deepEqual(aimed, [{ az: 30, el: 10, n: 0 }]);
});

test('a sweep at its end, or at an r that the program refuses, leaves its last r in the address', () => {
  store.act('sweep', { from: 15000, to: 15001 });
  store.act('step', { word: '150', at: 15000 });
  store.act('step', { word: '150.01', at: 15001 });
  assert.equal(store.get().sweep, null);
  assert.deepEqual(searches(), [LINK, `?r=150.01&az=33&el=12${T}&n=0`]);
  store.act('sweep', { from: 15000, to: 15100 });
  store.act('step', { word: '150.25', at: 15025 });
  assert.equal(store.get().sweep, null);
  assert.equal(store.get().r, '150.01', 'the r shown');
});

test('Back and Forward across One picture, Compare and Two starts', () => {
  const second = { word: '99.96', r: 99.96 };
  const heard = [];
  store.onChange((what, how) => what === 'second' && heard.push([store.get().second, how ?? null]));
  store.act('second', { second });
  store.act('second', { second: { next: true } });
  store.act('second', { second: null });
  const ONE = `?r=28&az=33&el=12${T}&n=0`;
  assert.deepEqual(searches(), [ONE, `?r=28&r2=99.96&az=33&el=12${T}&n=0`, `?r=28&starts=2&az=33&el=12${T}&n=0`, ONE]);
  for (const [by, want] of [[-1, { next: true }], [-1, second], [-1, null], [1, second], [2, null]]) {
    go(by);
    assert.deepEqual(heard.at(-1), [want, 'returned'], `${by} to ${JSON.stringify(want)}`);
  }
  assert.equal(heard.length, 8);
  assert.equal(entries.length, 4, 'no entry added');
});

test('an entry that is not a link of the page\'s is left as it is', () => {
  open(LINK, ['?r=28&az=999']);
  go(-1);
  assert.deepEqual(drawn, []);
  assert.deepEqual(searches(), ['?r=28&az=999', LINK]);
});

test('a value chosen twice is one entry', () => {
  store.act('r', { word: '99.96', how: 'push' });
  store.act('r', { word: '99.96', how: 'push' });
  assert.deepEqual(searches(), [LINK, `?r=99.96&az=33&el=12${T}&n=0`]);
});
