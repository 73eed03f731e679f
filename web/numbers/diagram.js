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
  dirty = true;
  return { from: rlo(), to: rhi(), count };
}

// The word for an r picked, in hundredths within the program's range.
function word(r) {
  const v = Math.min(rhi(), Math.max(rlo(), Math.round(r * HUNDREDTHS) / HUNDREDTHS));
  return String(v);
}

const pick = (r) => page.act('r', { word: word(r), how: 'push' });

// The axes and the maxima, kept on a canvas of their own: a new r drawn
// puts them back in one copy and marks it. The maxima are pixels of an
// image, written again whenever columns come (the range of z grows with
// r, so nearly every batch rescales them): one call for thousands of
// points, where a rectangle drawn for each made every picture of a
// dragged r and every batch of columns wait for the diagram.
let layer = null, dots = null;
let dirty = true;  // columns come since the layer was drawn
let drawnLook = '';  // the ink and the decimal mark it was drawn in

// The ink as one pixel's bytes, read back from a canvas that paints it.
let inked = { colour: null, pixel: 0 };
function pixelOf(colour) {
  if (inked.colour === colour)
    return inked.pixel;
  const c = document.createElement('canvas');
  c.width = c.height = 1;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.fillStyle = colour;
  ctx.fillRect(0, 0, 1, 1);
  inked = { colour, pixel: new Uint32Array(ctx.getImageData(0, 0, 1, 1).data.buffer)[0] };
  return inked.pixel;
}

// The maxima as pixels of the plot's area, one row more than its height
// (the lowest maximum falls on its bottom edge).
function drawDots(a) {
  if (!dots || dots.width !== a.w || dots.height !== a.h + 1) {
    dots = document.createElement('canvas');
    dots.width = a.w;
    dots.height = a.h + 1;
  }
  const ctx = dots.getContext('2d'), image = ctx.createImageData(dots.width, dots.height);
  const px = new Uint32Array(image.data.buffer), colour = pixelOf(ink);
  for (const col of columns)
    if (col)
      for (const z of col.z)
        px[(Math.floor(at(z, lo, hi, a.y, a.h, true)) - a.y) * dots.width + col.i] = colour;
  ctx.putImageData(image, 0, 0);
}

function paintLayer() {
  const c = canvas();
  if (!layer || layer.width !== c.width || layer.height !== c.height) {
    layer = document.createElement('canvas');
    layer.width = c.width;
    layer.height = c.height;
  }
  const ctx = layer.getContext('2d'), text = (v) => page.decimal(v.toFixed(0));
  const a = frame(ctx, { name: 'r', lo: page.decimal(page.rWords.lo), hi: page.decimal(page.rWords.hi) },
    { name: 'z', lo: Number.isFinite(lo) ? text(lo) : '', hi: Number.isFinite(hi) ? text(hi) : '' }, ink);
  drawDots(a);
  ctx.drawImage(dots, a.x, a.y);
  dirty = false;
}

function redraw() {
  const look = `${ink} ${page.decimal('0.5')}`;
  if (dirty || look !== drawnLook)
    paintLayer();
  drawnLook = look;
  const c = canvas(), ctx = c.getContext('2d'), a = area(c);
  ctx.clearRect(0, 0, c.width, c.height);
  ctx.drawImage(layer, 0, 0);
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
  dirty = true;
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
