// Numbers in the page's words: each language's decimal mark, the digits
// of the number's own text, no grouping, small numbers as powers of ten.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { figure, power } from '../../../web/page/figures.js';

const FIGURES = [
  ['150.01', 'de', null, '150,01'],
  [19.99, 'de', null, '19,99'],
  ['28.50', 'de', null, '28,50'],   // its text's digits, the last zero too
  [28, 'de', null, '28'],
  [-7.1, 'fr', null, '-7,1'],
  [12.345, 'de', 2, '12,35'],
  ['149.995', 'en', 2, '150.00'],
  [29999, 'de', null, '29999'],     // no grouping
  [28.5, 'ar', null, '28.5'],       // Arabic in the address's digits, and its mark with them
  [28.5, 'hi', null, '28.5'],
  [28.5, 'ja', null, '28.5'],
  [28.5, 'uk', null, '28,5'],
  [28.5, 'pt-BR', null, '28,5'],
  [0.0287, 'de', null, '0,0287'],
  [0.00287, 'en', null, '2.9 × 10⁻³'],
  [0.00287, 'de', null, '2,9 × 10⁻³'],
  [1e-9, 'de', null, '1,0 × 10⁻⁹'],
  ['0.001', 'de', null, '0,001'],   // a text as it is given
  [-0.000123, 'tr', null, '-1,2 × 10⁻⁴'],
  [0, 'de', null, '0'],
];
for (const [x, lang, digits, want] of FIGURES) {
  test(`${JSON.stringify(x)} in ${lang}${digits === null ? '' : ` with ${digits} digits`}: "${want}"`, () => {
    assert.equal(figure(x, lang, digits), want);
  });
}

test('powers of ten', () => {
  assert.deepEqual([-8, -3, 0, 2, 12].map(power), ['10⁻⁸', '10⁻³', '10⁰', '10²', '10¹²']);
});
