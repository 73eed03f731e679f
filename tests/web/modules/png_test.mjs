// Words written into a PNG: iTXt chunks after its header, in UTF-8 with
// the language's tag, each with its own CRC, the pixels' chunks as they
// were.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32 } from 'node:zlib';
import { withText } from '../../../web/page/png.js';
import { pngTexts } from '../support.mjs';

// A PNG's signature and header (1 x 1, RGB), then its end.
const HEAD = Buffer.from('89504e470d0a1a0a0000000d49484452000000010000000108020000009077' + '53de', 'hex');
const END = Buffer.from('0000000049454e44ae426082', 'hex');
const png = Buffer.concat([HEAD, END]);

// The chunks of a PNG after its signature: [type, data, whether its CRC is right].
function chunks(bytes) {
  const list = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at), body = bytes.subarray(at + 4, at + 8 + length);
    list.push([body.toString('latin1', 0, 4), body.toString('latin1', 4), crc32(body) === bytes.readUInt32BE(at + 8 + length)]);
    at += 12 + length;
  }
  return list;
}

const TEXTS = [
  [{}, 'en', []],
  [{ Title: 'lorenz r = 28' }, 'en', [['Title', ['lorenz r = 28', 'en']]]],
  [{ Title: 'r = 28', Description: 'les deux — ailes' }, 'fr', [['Title', ['r = 28', 'fr']], ['Description', ['les deux — ailes', 'fr']]]],
  [{ Title: 'لورنز: r = 28٫5' }, 'ar', [['Title', ['لورنز: r = 28٫5', 'ar']]]],
  [{ Description: 'ローレンツ、 r = 28' }, 'ja', [['Description', ['ローレンツ、 r = 28', 'ja']]]],
  [{ URL: 'http://127.0.0.1/?r=28' }, 'pt-BR', [['URL', ['http://127.0.0.1/?r=28', 'pt-BR']]]],
];
for (const [texts, lang, want] of TEXTS) {
  test(`a PNG in ${lang} with ${JSON.stringify(texts)}`, () => {
    const out = Buffer.from(withText(png, texts, lang));
    assert.deepEqual(Object.entries(pngTexts(out, true)), want);
    const list = chunks(out);
    assert.deepEqual(list.map(([type]) => type), ['IHDR', ...want.map(() => 'iTXt'), 'IEND']);
    assert.ok(list.every(([, , ok]) => ok), 'every CRC');
    assert.deepEqual(out.subarray(0, HEAD.length), HEAD);
    assert.deepEqual(out.subarray(out.length - END.length), END);
  });
}
