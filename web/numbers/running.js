// λ1's running estimate as it converges: the estimate against the time
// averaged over, on a small plot of its own with named axes.
import { at, frame } from './axes.js';
import { page } from './page.js';

const DIGITS = 2;  // of the axes' numbers

// The estimate every `every` time units, the first at `every`.
export function draw(canvas, running, time, ink) {
  const ctx = canvas.getContext('2d'), n = running.length, every = time / n;
  const lo = Math.min(...running), hi = Math.max(...running);
  const text = (v) => page.decimal(v.toFixed(DIGITS));
  const a = frame(ctx, { name: page.say('numbers-running-time'), lo: '0', hi: String(time) },
    { name: 'λ1', lo: text(lo), hi: text(hi) }, ink);
  ctx.beginPath();
  for (let i = 0; i < n; i++) {
    const x = at((i + 1) * every, 0, time, a.x, a.w, false), y = at(running[i], lo, hi, a.y, a.h, true);
    if (i === 0)
      ctx.moveTo(x, y);
    else
      ctx.lineTo(x, y);
  }
  ctx.stroke();
  canvas.setAttribute('aria-label', page.say('numbers-running-plot',
    { time, first: text(running[0]), last: text(running[n - 1]), lo: text(lo), hi: text(hi) }));
}
