// What the page's plots share: the plotting library (uPlot), asked for
// once the first picture is shown, as a script beside the page; and a
// plot with the page's words, its numbers in the language's decimal mark,
// its colours the page's.
import { scriptBeside } from './script.js';
import { power } from './figures.js';
import { decimal } from './words.js';

const GRID = 'rgba(128, 128, 128, 0.35)';
const AXIS_SIZE = 44;   // px for an axis's numbers and its name
const TICK_SPACE = 36;  // px at least between two numbers along an axis: three or more on a narrow plot
const FONT = '12px system-ui, sans-serif';
const NAME_FONT = 'bold 12px system-ui, sans-serif';

// The library, { UPlot }, once its script has run.
export const load = scriptBeside('uplot.js', 'lorenzUplot');

// v with digits digits after the mark, in the page's decimal mark.
export const number = (v, digits) => decimal((Object.is(v, -0) ? 0 : v).toFixed(Math.max(0, digits)));
const MOST_DIGITS = 6;
// The digits after the mark that a step between ticks needs: 1 for 2.5.
export function digitsFor(step) {
  let d = 0;
  while (d < MOST_DIGITS && Math.abs(Math.round(step * 10 ** d) - step * 10 ** d) > 1e-6)
    d++;
  return d;
}

// Ten to the power k, as a decade's name: 10⁻³; 1 and 10 as they are.
export const decade = (k) => (k === 0 ? '1' : k === 1 ? '10' : power(k));

// A small or large number as a decimal in the page's mark, or as
// 2,9 × 10⁻³ outside 0.01 to 1000.
export function written(v) {
  if (v === 0 || (Math.abs(v) >= 0.01 && Math.abs(v) < 1000))
    return number(v, 2);
  let k = Math.floor(Math.log10(Math.abs(v)));
  if (Math.abs(Number((v / 10 ** k).toFixed(1))) >= 10)
    k++;
  return `${number(v / 10 ** k, 1)} × ${power(k)}`;
}

// An axis: its name and its numbers, each with the digits its ticks need.
export function axis(label, ink, more = {}) {
  return {
    label, stroke: ink, font: FONT, labelFont: NAME_FONT, size: AXIS_SIZE, labelSize: 18, space: TICK_SPACE,
    grid: { stroke: GRID, width: 1 }, ticks: { stroke: GRID, width: 1 },
    values: (u, splits, i, space, step) => splits.map((v) => number(v, digitsFor(step))),
    ...more,
  };
}

const PLAYING = '#d33';  // the playing point's line, as the picture's ring marks it

// The playing point's line across plot u, at x, in the canvas's pixels;
// and a line across at y too, where asked.
export function playingLine(u, x, y = null) {
  const ctx = u.ctx, { left, top, width, height } = u.bbox;
  ctx.save();
  ctx.fillStyle = PLAYING;
  ctx.fillRect(Math.round(x) - devicePixelRatio, top, 2 * devicePixelRatio, height);
  if (y !== null)
    ctx.fillRect(left, Math.round(y), width, devicePixelRatio);
  ctx.restore();
}

// A ring around the point at x, y, in the canvas's pixels.
export function ringAt(u, x, y, radius) {
  const ctx = u.ctx;
  ctx.save();
  ctx.strokeStyle = PLAYING;
  ctx.lineWidth = 2 * devicePixelRatio;
  ctx.beginPath();
  ctx.arc(x, y, radius * devicePixelRatio, 0, 2 * Math.PI);
  ctx.stroke();
  ctx.restore();
}

// The page's ink: its text's colour where el is.
export const inkOf = (el) => getComputedStyle(el).color;
