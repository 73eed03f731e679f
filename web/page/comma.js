// A decimal comma in a number for r, as a comma keypad gives it.

// A number written with one decimal comma.
const COMMA_NUMBER = /^\s*[+-]?(\d+,\d*|,\d+)\s*$/;

// Text for the program's r: a number with one decimal comma gets a
// point, since that is what a comma keypad means; anything else is
// handed over as it stands, for the program to read as it reads a
// terminal's.
export function pointed(text) {
  return COMMA_NUMBER.test(text) ? text.trim().replace(',', '.') : text;
}
