// The playing point over the picture, in each picture shown (the second's
// too, which draws what the first sends): a ring at the newest point and a
// bright trail of the last time unit of the orbit, so that on a projector
// the newest part is seen where the rest of the orbit is dim. Both are
// drawn over the program's canvas, never in its pixels; none for the
// whole orbit.
import { drawnTo, onFrame, orbit, pointAt } from './host.js';

const TRAIL = 1;         // time units of the orbit that the trail shows
const WIDTH = 3;         // CSS px of the trail's line at least, however small the picture is shown
const COLOUR = [255, 236, 64];  // the trail's colour, brightest at its newest end
const SEGMENTS = 8;      // parts of the trail, each a little brighter than the one before

const $ = (id) => document.getElementById(id);

// Where the canvas lies in the stage, and its CSS px for one of its own.
function placed(canvas) {
  const box = canvas.getBoundingClientRect(), scale = box.width / canvas.width;
  return { left: canvas.offsetLeft, top: canvas.offsetTop, scale };
}

function ring(last, canvas) {
  const marker = $('marker'), { left, top, scale } = placed(canvas), [col, row] = pointAt(last);
  marker.style.left = `${left + (col + 0.5) * scale}px`;
  marker.style.top = `${top + (row + 0.5) * scale}px`;
  marker.hidden = false;
}

// The last time unit up to point last, fading towards its older end.
function trail(last, canvas) {
  const over = $('trail'), { left, top, scale } = placed(canvas), ctx = over.getContext('2d');
  Object.assign(over.style, { left: `${left}px`, top: `${top}px`, width: `${canvas.clientWidth}px`,
    height: `${canvas.clientHeight}px` });
  over.width = canvas.width;
  over.height = canvas.height;
  over.hidden = false;
  const first = Math.max(0, last - Math.round(TRAIL / orbit().h)), part = Math.max(1, Math.ceil((last - first) / SEGMENTS));
  ctx.lineWidth = WIDTH / Math.min(1, scale);
  ctx.lineCap = ctx.lineJoin = 'round';
  for (let from = first, s = 1; from < last; from += part, s++) {
    ctx.strokeStyle = `rgba(${COLOUR.join(', ')}, ${s / SEGMENTS})`;
    ctx.beginPath();
    for (let k = from; k <= Math.min(last, from + part); k++) {
      const [col, row] = pointAt(k);
      ctx.lineTo(col + 0.5, row + 0.5);
    }
    ctx.stroke();
  }
}

function show() {
  const last = drawnTo(), canvas = $('screen');
  $('marker').hidden = $('trail').hidden = last < 0;
  if (last < 0)
    return;
  ring(last, canvas);
  trail(last, canvas);
}

export function start() {
  onFrame(show);
  addEventListener('resize', show);
}
