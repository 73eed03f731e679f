// A drag of one pointer turns the picture as the arrow keys do, a press
// for every DRAG_STEP px of travel the way the drag goes; a tap does
// nothing, and neither do two fingers (a pinch is no turn).
import { post } from './pictures.js';
import { EV_SPECIAL, SPECIAL } from './program.js';

const DRAG_STEP = 4;  // CSS px of a drag for one degree, as the help says

const canvas = document.getElementById('screen');
let drag = null;          // the pointer and where its uncounted travel starts
const down = new Set();   // the pointers on the picture

function presses(travel, less, more) {
  const n = Math.trunc(travel / DRAG_STEP);
  for (let i = 0; i < Math.abs(n); i++)
    post(EV_SPECIAL, n < 0 ? less : more);
  return n * DRAG_STEP;
}

export function start() {
  canvas.addEventListener('pointerdown', (e) => {
    canvas.focus({ preventScroll: true });
    down.add(e.pointerId);
    if (down.size > 1) {
      drag = null;
      return;
    }
    if (e.button !== 0)
      return;
    drag = { id: e.pointerId, x: e.clientX, y: e.clientY };
    canvas.setPointerCapture(e.pointerId);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id || down.size > 1)
      return;
    drag.x += presses(e.clientX - drag.x, SPECIAL.ArrowLeft, SPECIAL.ArrowRight);
    drag.y += presses(e.clientY - drag.y, SPECIAL.ArrowUp, SPECIAL.ArrowDown);
  });
  for (const end of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(end, (e) => {
      down.delete(e.pointerId);
      drag = null;
    });
  }
}
