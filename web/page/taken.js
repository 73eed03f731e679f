// The r that the program takes from a text, worked out as the program
// works it out: C's atof (the C library's strtod: the blanks before it
// skipped, then the longest decimal or hexadecimal number there, else 0),
// then its range, each end taken itself. The page can then say at once
// that the program would refuse a text, without starting one.
import { R_WORDS } from './program.js';

const R_LO = Number(R_WORDS.lo), R_HI = Number(R_WORDS.hi);

// What strtod reads, after the blanks that C's isspace names: infinity or
// not-a-number, a hexadecimal number, a decimal one. An exponent without
// digits is not read, and neither is "0x" without a digit after it (which
// reads as 0).
const BLANKS = '^[ \\t\\n\\v\\f\\r]*';
const NOT_FINITE = new RegExp(`${BLANKS}([+-]?)(inf|nan)`, 'i');
const HEX = new RegExp(`${BLANKS}([+-]?)0x(?=\\.?[0-9a-f])([0-9a-f]*)(?:\\.([0-9a-f]*))?(?:p([+-]?\\d+))?`, 'i');
const DECIMAL = new RegExp(`${BLANKS}([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:e[+-]?\\d+)?)`, 'i');
// Hexadecimal digits kept of a longer number: 120 bits, far more than a
// double's 53; any non-zero digit after them is kept as one low bit, so
// that the number rounds as strtod rounds the whole of it.
const HEX_KEPT = 30;

function hexadecimal([, sign, whole, fraction = '', exponent = '0']) {
  const digits = (whole + fraction).replace(/^0+/, ''), kept = digits.slice(0, HEX_KEPT), rest = digits.slice(HEX_KEPT);
  if (!digits)
    return 0;
  let m = BigInt(`0x${kept}`);
  if (/[^0]/.test(rest))
    m |= 1n;
  // Exact, times a power of two; only far outside the range does it
  // become 0 or infinity, which the range refuses as it refuses the number.
  const scaled = Number(m) * 2 ** (4 * (rest.length - fraction.length) + Number(exponent));
  return sign === '-' ? -scaled : scaled;
}

// The number that C's atof reads from text.
export function atof(text) {
  const endless = NOT_FINITE.exec(text);
  if (endless)
    return /nan/i.test(endless[2]) ? NaN : endless[1] === '-' ? -Infinity : Infinity;
  const hex = HEX.exec(text);
  if (hex)
    return hexadecimal(hex);
  const decimal = DECIMAL.exec(text);
  return decimal ? Number(decimal[1]) : 0;
}

// The r that the program takes from text, or null where it refuses it.
export function takenR(text) {
  const r = atof(text);
  return r >= R_LO && r <= R_HI ? r : null;
}
