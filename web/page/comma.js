// A number for r as a phone's keypad gives it: in the digits of another
// script, or with a decimal comma, or both, read as the program reads a
// number typed in ASCII digits with a point (pure).

// The zeros of the scripts whose digits are read, each followed by its
// 1 to 9: Arabic-Indic, Persian, Devanagari, full-width.
const ZEROS = [0x0660, 0x06f0, 0x0966, 0xff10];
const DIGIT = new RegExp(`[${ZEROS.map((z) => `\\u{${z.toString(16)}}-\\u{${(z + 9).toString(16)}}`).join('')}]`, 'gu');

// The decimal marks read as a point: the comma, the Arabic decimal
// separator, the full-width comma and full stop.
const MARK = '[,\u066b\uff0c\uff0e]';
// A number written with one decimal mark other than a point.
const MARKED_NUMBER = new RegExp(`^\\s*[+-]?(\\d+${MARK}\\d*|${MARK}\\d+)\\s*$`, 'u');

// A digit of another script as its ASCII digit.
function ascii(d) {
  const c = d.codePointAt(0);
  return String(c - ZEROS.find((z) => c >= z && c <= z + 9));
}

// Digits of another script as ASCII digits, anything else as it stands.
export const digits = (text) => text.replace(DIGIT, ascii);

// Text for the program's r: its digits ASCII ones, and a number with one
// decimal mark gets a point, since that is what such a keypad means;
// anything else is handed over as it stands, for the program to read as
// it reads a terminal's.
export function pointed(text) {
  const plain = digits(text);
  return MARKED_NUMBER.test(plain) ? plain.trim().replace(new RegExp(MARK, 'u'), '.') : plain;
}
