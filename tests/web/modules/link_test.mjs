// The page's address read and written: one parser, one set of checks, for
// a link opened and for an entry that Back or Forward returns to.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { read, write } from '../../../web/page/link.js';
import { say } from '../../../web/page/words.js';
import { READING } from './page.mjs';

const START = '&t=1765000000&n=0';

// Each parameter wrong in turn, and the words that refuse the link.
const WRONG = [
  ['az=361', 'az=361 is refused: the azimuth is a whole number of degrees from -360 to 360.'],
  ['az=-361', 'az=-361 is refused: the azimuth is a whole number of degrees from -360 to 360.'],
  ['az=1.5', 'az=1.5 is refused: the azimuth is a whole number of degrees from -360 to 360.'],
  ['az=', 'az= is refused: the azimuth is a whole number of degrees from -360 to 360.'],
  ['el=-1', 'el=-1 is refused: the elevation is a whole number of degrees from 0 to 90.'],
  ['el=91', 'el=91 is refused: the elevation is a whole number of degrees from 0 to 90.'],
  ['el=1e1', 'el=1e1 is refused: the elevation is a whole number of degrees from 0 to 90.'],
  ['t=-1', 't=-1 is refused: the start is a whole number of seconds from 0 to 2147483647.'],
  ['t=2147483648', 't=2147483648 is refused: the start is a whole number of seconds from 0 to 2147483647.'],
  ['t=0x10', 't=0x10 is refused: the start is a whole number of seconds from 0 to 2147483647.'],
  ['n=10001', 'n=10001 is refused: the number of new orbits is a whole number from 0 to 10000.'],
  ['n=1.0', 'n=1.0 is refused: the number of new orbits is a whole number from 0 to 10000.'],
  ['starts=3', 'starts=3 is refused: only starts=2 is shown, the next start beside the picture.'],
  ['starts=1', 'starts=1 is refused: only starts=2 is shown, the next start beside the picture.'],
  ['starts=', 'starts= is refused: only starts=2 is shown, the next start beside the picture.'],
  ['starts=٣', 'starts=٣ is refused: only starts=2 is shown, the next start beside the picture.'],
];
for (const [wrong, words] of WRONG) {
  test(`a link with ${wrong} is refused in words`, () => {
    const got = read(`?r=28&${wrong}&lang=de`, READING);
    assert.equal(got.state, undefined);
    assert.equal(say(...got.refused), words);
    assert.equal(got.lang, 'de', 'the language it asks for, for the words');
  });
}

// What a link asks for: r as the program is given it, the second picture,
// the view, the start (t null: the clock's), the language.
const READS = [
  ['?r=28', { r: '28', second: null, az: 30, el: 10, t: null, n: 0, lang: null, twin: false }],
  ['', { r: null, second: null, az: 30, el: 10, t: null, n: 0, lang: null, twin: false }],
  [`?r=99,96&az=-360&el=90${START}`, { r: '99.96', second: null, az: -360, el: 90, t: 1765000000, n: 0, lang: null, twin: false }],
  ['?r=28&r2=%2099,96%20&az=+7&el=%200', { r: '28', second: { word: '99.96', r: 99.96 }, az: 7, el: 0, t: null, n: 0, lang: null, twin: false }],
  ['?r=28&r2=0x1.4p4', { r: '28', second: { word: '0x1.4p4', r: 20 }, az: 30, el: 10, t: null, n: 0, lang: null, twin: false }],
  ['?r=28&starts=2&r2=50&n=10000', { r: '28', second: { next: true }, az: 30, el: 10, t: null, n: 10000, lang: null, twin: false }],
  ['?r=28&r2=150.02', { r: '28', second: null, refusedSecond: '150.02', az: 30, el: 10, t: null, n: 0, lang: null, twin: false }],
  // Digits of other scripts, as phones in those languages type them.
  ['?r=٢٨&az=٣٣&el=١٠&t=١٧٦٥٠٠٠٠٠٠&n=٢', { r: '28', second: null, az: 33, el: 10, t: 1765000000, n: 2, lang: null, twin: false }],
  ['?r=۲۸٫۵&starts=۲', { r: '28.5', second: { next: true }, az: 30, el: 10, t: null, n: 0, lang: null, twin: false }],
  ['?r=२८&r2=２８．５&az=-३०', { r: '28', second: { word: '28.5', r: 28.5 }, az: -30, el: 10, t: null, n: 0, lang: null, twin: false }],
  ['?r=abc&lang=fr&twin=1', { r: 'abc', second: null, az: 30, el: 10, t: null, n: 0, lang: 'fr', twin: true }],
];
for (const [search, state] of READS) {
  test(`the link "${search}" asks for its state`, () => {
    assert.deepEqual(read(search, READING).state, state);
  });
}

// The state written out: a link's own keys keep their places; new ones
// go at the end, the second picture just after r.
const s = (more) => ({ r: '28', second: null, az: 32, el: 9, t: 1765000000, n: 1, lang: null, twin: false, ...more });
const WRITES = [
  [s(), '', '?r=28&az=32&el=9&t=1765000000&n=1'],
  [s(), '?el=0&r=28', '?el=9&r=28&az=32&t=1765000000&n=1'],
  [s({ lang: 'ar' }), '?r=28&lang=ar', '?r=28&lang=ar&az=32&el=9&t=1765000000&n=1'],
  [s({ second: { word: '99.96', r: 99.96 } }), '?r=28&az=32&el=9&t=1&n=1', '?r=28&r2=99.96&az=32&el=9&t=1765000000&n=1'],
  [s({ second: { next: true } }), '?r=28&r2=99.96&az=32', '?r=28&starts=2&az=32&el=9&t=1765000000&n=1'],
  [s(), '?r=28&r2=99.96&az=32&junk=1', '?r=28&az=32&el=9&t=1765000000&n=1'],
  [s({ r: '0x1p4', twin: true }), '', '?r=0x1p4&az=32&el=9&t=1765000000&n=1&twin=1'],
];
for (const [state, before, search] of WRITES) {
  test(`written after "${before}": ${search}`, () => {
    assert.equal(write(state, before), search);
    const back = read(search, READING).state;
    assert.deepEqual({ ...back, second: back.second && (back.second.next ? back.second : back.second.word) },
      { ...state, second: state.second && (state.second.next ? state.second : state.second.word) }, 'read back the same');
  });
}
