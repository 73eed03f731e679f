// The plots' numbers: ticks and readouts in the language's decimal mark,
// decades named with their powers, and small numbers never in e-notation.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { decade, digitsFor, number, written } from '../../../web/page/chart.js';
import { speak } from '../../../web/page/words.js';
import './page.mjs';

const catalogue = (code) => ({ dir: 'ltr', text: readFileSync(new URL(`../../../data/i18n/${code}.ftl`, import.meta.url), 'utf8') });

// [k, the decade's name]
const DECADES = [[-8, '10⁻⁸'], [-1, '10⁻¹'], [0, '1'], [1, '10'], [2, '10²'], [12, '10¹²']];
for (const [k, name] of DECADES) {
  test(`ten to the ${k}: ${name}`, () => {
    assert.equal(decade(k), name);
  });
}

// [language, v, number(v, 2), written(v)]
const NUMBERS = [
  ['en', 12.345, '12.35', '12.35'],
  ['de', 12.345, '12,35', '12,35'],
  ['de', -0.004, '-0,00', '-4,0 × 10⁻³'],
  ['en', 0.00287, '0.00', '2.9 × 10⁻³'],
  ['de', 0.00287, '0,00', '2,9 × 10⁻³'],
  ['en', 0, '0.00', '0.00'],
  ['en', 0.00996, '0.01', '1.0 × 10⁻²'],
  ['de', 2500, '2500,00', '2,5 × 10³'],
];
for (const [code, v, fixed, small] of NUMBERS) {
  test(`${v} in ${code}: ${fixed}, and written ${small}`, () => {
    speak(code, { [code]: catalogue(code), en: catalogue('en') });
    try {
      assert.deepEqual([number(v, 2), written(v)], [fixed, small]);
    } finally {
      speak('en', { en: catalogue('en') });
    }
  });
}

// [the step between two ticks, the digits each needs]
const STEPS = [[50, 0], [5, 0], [2.5, 1], [1, 0], [0.25, 2], [0.2, 1], [0.1 + 0.2, 1], [1e-4, 4]];
for (const [step, digits] of STEPS) {
  test(`ticks ${step} apart: ${digits} digits after the mark`, () => {
    assert.equal(digitsFor(step), digits);
  });
}
