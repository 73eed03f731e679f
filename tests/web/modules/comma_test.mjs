// A number for r as a phone's keypad gives it, read as the program reads
// ASCII digits with a point: other scripts' digits, decimal commas and
// the Arabic decimal separator; anything else handed over as it stands.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { digits, pointed } from '../../../web/page/comma.js';

const TYPED = [
  ['٢٨', '28'],            // Arabic-Indic
  ['۲۸٫۵', '28.5'],        // Persian, with the Arabic decimal separator
  ['٢٨٫٥', '28.5'],
  ['١٥٠,٠١', '150.01'],
  ['२८.५', '28.5'],        // Devanagari
  ['२८,५', '28.5'],
  ['２８', '28'],          // full-width
  ['２８．５', '28.5'],
  ['２８，５', '28.5'],
  ['99,96', '99.96'],
  [' 99,96 ', '99.96'],
  [',5', '.5'],
  ['+٢٨', '+28'],
  ['28.5', '28.5'],
  [' 28.5 ', ' 28.5 '],    // a plain number as it stands, for the program
  ['٢٨abc', '28abc'],      // digits read, the rest the program's to read
  ['1,2,3', '1,2,3'],
  ['abc', 'abc'],
  ['', ''],
];
for (const [text, want] of TYPED) {
  test(`"${text}" is given to the program as "${want}"`, () => {
    assert.equal(pointed(text), want);
  });
}

test('the digits of each script, 0 to 9, and no other character', () => {
  for (const zero of [0x0660, 0x06f0, 0x0966, 0xff10]) {
    const ten = String.fromCodePoint(...Array.from({ length: 10 }, (_, i) => zero + i));
    assert.equal(digits(ten), '0123456789', ten);
  }
  assert.equal(digits('x٫,.٬۰abc'), 'x٫,.٬0abc');
  assert.equal(digits(String.fromCodePoint(0x0660 - 1, 0x0669 + 1, 0xff1a)), String.fromCodePoint(0x0660 - 1, 0x0669 + 1, 0xff1a));
});
