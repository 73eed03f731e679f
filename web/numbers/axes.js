// A small plot's frame on a canvas: its axes, each with its name and the
// numbers at its ends, and where a value falls inside them. The numbers
// are given as text, already in the page's language.
const FONT = '12px sans-serif';
const LEFT = 44, RIGHT = 8, TOP = 8, BOTTOM = 30;  // px around the plot's area
const TICK = 4;

// The plot's area inside a canvas: { x, y, w, h }.
export const area = (canvas) =>
  ({ x: LEFT, y: TOP, w: canvas.width - LEFT - RIGHT, h: canvas.height - TOP - BOTTOM });

// Where v falls between lo and hi along n px from `from`, upward when up.
export function at(v, lo, hi, from, n, up) {
  const f = hi > lo ? (v - lo) / (hi - lo) : 0.5;
  return up ? from + n - f * n : from + f * n;
}

// Clears the canvas and draws the axes: x = { name, lo, hi }, y the same.
export function frame(ctx, x, y, ink) {
  const a = area(ctx.canvas);
  ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  ctx.strokeStyle = ink;
  ctx.fillStyle = ink;
  ctx.font = FONT;
  ctx.beginPath();
  ctx.moveTo(a.x, a.y);
  ctx.lineTo(a.x, a.y + a.h);
  ctx.lineTo(a.x + a.w, a.y + a.h);
  for (const px of [a.x, a.x + a.w]) {
    ctx.moveTo(px, a.y + a.h);
    ctx.lineTo(px, a.y + a.h + TICK);
  }
  for (const py of [a.y, a.y + a.h]) {
    ctx.moveTo(a.x, py);
    ctx.lineTo(a.x - TICK, py);
  }
  ctx.stroke();
  ctx.textBaseline = 'top';
  ctx.textAlign = 'left';
  ctx.fillText(x.lo, a.x, a.y + a.h + TICK);
  ctx.textAlign = 'right';
  ctx.fillText(x.hi, a.x + a.w, a.y + a.h + TICK);
  ctx.textAlign = 'center';
  ctx.fillText(x.name, a.x + a.w / 2, a.y + a.h + TICK);
  ctx.textAlign = 'right';
  ctx.textBaseline = 'top';
  ctx.fillText(y.hi, a.x - TICK - 1, a.y);
  ctx.textBaseline = 'bottom';
  ctx.fillText(y.lo, a.x - TICK - 1, a.y + a.h);
  ctx.textBaseline = 'middle';
  ctx.fillText(y.name, a.x - TICK - 1, a.y + a.h / 2);
  return a;
}
