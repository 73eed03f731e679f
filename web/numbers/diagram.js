// The orbit diagram: the maxima of z against r over the program's whole
// range of r, filled in column by column as the numbers' worker computes
// them, with the r drawn now marked. A click, a tap or the arrow keys pick
// an r, which is drawn as a preset is: an action for the store. The
// diagram is a slider for a screen reader, and its words say what it shows.
import { area, at, frame } from './axes.js';
import { page } from './page.js';

const STEP = 0.1, PAGE_STEP = 5;  // r for an arrow key, for Page Up and Down
const HUNDREDTHS = 100;           // a picked r is a whole number of hundredths
const NOW = '#d33';               // the r drawn now
const $ = (id) => document.getElementById(id);
let columns = [];  // by index: { r, z } as they come
let count = 0;     // the columns asked for
let lo = Infinity, hi = -Infinity;  // the maxima's range so far
let now = null;    // the r drawn now
let ink = '#000';

const rlo = () => Number(page.rWords.lo), rhi = () => Number(page.rWords.hi);
const canvas = () => $('numbers-diagram');

// As many columns as the plot is wide, from the lowest r to the highest.
export function asked() {
  count = area(canvas()).w;
  columns = new Array(count);
  return { from: rlo(), to: rhi(), count };
}

// The word for an r picked, in hundredths within the program's range.
function word(r) {
  const v = Math.min(rhi(), Math.max(rlo(), Math.round(r * HUNDREDTHS) / HUNDREDTHS));
  return String(v);
}

const pick = (r) => page.act('r', { word: word(r), how: 'push' });

function redraw() {
  const c = canvas(), ctx = c.getContext('2d'), text = (v) => page.decimal(v.toFixed(0));
  const a = frame(ctx, { name: 'r', lo: page.decimal(page.rWords.lo), hi: page.decimal(page.rWords.hi) },
    { name: 'z', lo: Number.isFinite(lo) ? text(lo) : '', hi: Number.isFinite(hi) ? text(hi) : '' }, ink);
  for (let i = 0; i < count; i++) {
    const col = columns[i];
    if (!col)
      continue;
    for (const z of col.z)
      ctx.fillRect(a.x + i, Math.floor(at(z, lo, hi, a.y, a.h, true)), 1, 1);
  }
  if (now !== null) {
    ctx.fillStyle = NOW;
    ctx.fillRect(Math.round(at(now, rlo(), rhi(), a.x, a.w - 1, false)) - 1, a.y, 2, a.h);
  }
  describe();
}

// The slider's value and the diagram's words: what it holds so far, and
// the maxima at the column nearest the r drawn now.
function describe() {
  const c = canvas(), done = columns.filter(Boolean).length;
  if (now === null)
    return;
  c.setAttribute('aria-valuenow', String(now));
  c.setAttribute('aria-valuetext', page.say('numbers-diagram-value', { r: String(now) }));
  if (!count || done < count) {
    $('numbers-diagram-said').textContent = page.say('numbers-diagram-filling', { done, count });
    return;
  }
  const i = Math.round(at(now, rlo(), rhi(), 0, count - 1, false)), here = columns[i].z;
  $('numbers-diagram-said').textContent = page.say('numbers-diagram-said', {
    count, rlo: page.rWords.lo, rhi: page.rWords.hi, lo: lo.toFixed(1), hi: hi.toFixed(1),
    r: columns[i].r.toFixed(2), maxima: here.length,
  });
}

// Columns from the worker: [{ i, r, z }].
export function add(got, colour) {
  ink = colour;
  for (const col of got) {
    columns[col.i] = col;
    for (const z of col.z) {
      lo = Math.min(lo, z);
      hi = Math.max(hi, z);
    }
  }
  redraw();
}

export function mark(r, colour) {
  now = r;
  ink = colour;
  redraw();
}

// The r under a point of the canvas, where it falls in the plot.
function under(e) {
  const c = canvas(), box = c.getBoundingClientRect(), a = area(c);
  const x = (e.clientX - box.left) * (c.width / box.width);
  return rlo() + ((Math.min(Math.max(x, a.x), a.x + a.w - 1) - a.x) / (a.w - 1)) * (rhi() - rlo());
}

const KEYS = {
  ArrowRight: (r) => r + STEP, ArrowUp: (r) => r + STEP, ArrowLeft: (r) => r - STEP, ArrowDown: (r) => r - STEP,
  PageUp: (r) => r + PAGE_STEP, PageDown: (r) => r - PAGE_STEP, Home: () => rlo(), End: () => rhi(),
};

export function start() {
  const c = canvas();
  c.setAttribute('aria-valuemin', page.rWords.lo);
  c.setAttribute('aria-valuemax', page.rWords.hi);
  c.addEventListener('click', (e) => pick(under(e)));
  c.addEventListener('keydown', (e) => {
    const next = KEYS[e.key];
    if (!next || now === null)
      return;
    e.preventDefault();
    pick(next(now));
  });
}
