// What the panel uses of the page, handed over when the page starts it
// (web/page/numbers.js): the page's own words, decimal mark, store,
// program's view and run, and r's range, never copies of them.
export const page = {};

// p: { say, decimal, act, view, onOpened, rWords }
export function take(p) {
  Object.assign(page, p);
}
