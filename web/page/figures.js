// Numbers in the page's words as a language writes them: its decimal mark,
// in the plain digits that the address and the program's echo use too, no
// grouping, and a small number as "2.9 × 10⁻³", since a class reads that
// where it would not read e-notation (pure).

const formats = new Map();
function format(lang, fraction) {
  const key = `${lang} ${fraction}`;
  if (!formats.has(key)) {
    formats.set(key, new Intl.NumberFormat(lang, { numberingSystem: 'latn', useGrouping: false,
      minimumFractionDigits: fraction, maximumFractionDigits: fraction }));
  }
  return formats.get(key);
}

const SUPERSCRIPT = { '-': '⁻', 0: '⁰', 1: '¹', 2: '²', 3: '³', 4: '⁴', 5: '⁵', 6: '⁶', 7: '⁷', 8: '⁸', 9: '⁹' };
const SMALL = 1e-2;  // below this a number is written as a power of ten
const FIRST_DIGITS = 2;  // the significant digits of a small number

// Ten to the power p: "10⁻³".
export const power = (p) => `10${String(p).replace(/./g, (c) => SUPERSCRIPT[c])}`;

// The language's decimal mark.
const mark = (lang) => format(lang, 1).formatToParts(1.5).find((p) => p.type === 'decimal').value;

// x, a number or its text, in the language lang: digits after the point
// where given; else a text's own digits, and a number's shortest ones or,
// small, two significant digits of a power of ten.
export function figure(x, lang, digits = null) {
  if (digits !== null)
    return format(lang, digits).format(Number(x));
  if (typeof x === 'number' && x !== 0 && Math.abs(x) < SMALL)
    return scientific(x, lang);
  return String(x).replace('.', mark(lang));
}

// x as "2.9 × 10⁻³" in the language lang.
export function scientific(x, lang, significant = FIRST_DIGITS) {
  const [mantissa, exponent] = x.toExponential(significant - 1).split('e');
  return `${format(lang, significant - 1).format(Number(mantissa))} × ${power(Number(exponent))}`;
}
