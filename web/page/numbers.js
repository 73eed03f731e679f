// The Numbers panel: the Lyapunov exponents at the r drawn, what they mean,
// λ1's running estimate, the Kaplan-Yorke dimension, the fixed points and
// their stability, and the orbit diagram, all computed by the program's own
// numbers (src/numbers) in a worker, so that the page never waits for
// them. The worker comes in numbers.js, a script beside the page asked for
// after the first picture, as text run from a Blob's address, which a page
// opened from disk may do too. The numbers themselves, as the worker gave
// them, are in the panel's data-numbers, the shown text rounded.
import * as diagram from './diagram.js';
import { onOpened, view } from './host.js';
import * as running from './running.js';
import { decimal, say } from './words.js';

const DECIMALS = 4;    // of every number shown, as the command's words have them
const LN2 = Math.LN2;  // the command's ln 2, the same double
const NAMES = ['numbers-origin', 'numbers-c-plus', 'numbers-c-minus'];
const $ = (id) => document.getElementById(id);
let worker = null;
let asked = null;      // the r whose numbers were last asked for
let told = false;      // the numbers' first arrival said, once

const ink = () => getComputedStyle($('task-numbers')).color;

// Rounded for reading, with the language's decimal mark; never -0.
function rounded(v) {
  const s = v.toFixed(DECIMALS);
  return decimal(/^-[0.]+$/.test(s) ? s.slice(1) : s);
}

function eigenvalue([re, im]) {
  if (im === 0)
    return rounded(re);
  return `${rounded(re)} ${im > 0 ? '+' : '−'} ${rounded(Math.abs(im))}i`;
}

function fixedPoint(f, i) {
  const li = document.createElement('li');
  li.textContent = say('numbers-fixed', {
    name: say(NAMES[i]), x: rounded(f.point[0]), y: rounded(f.point[1]), z: rounded(f.point[2]),
    values: f.eigenvalues.map(eigenvalue).join('; '), stability: say(f.stable ? 'numbers-stable' : 'numbers-unstable'),
  });
  return li;
}

function show(n) {
  const [l1, l2, l3] = n.lyapunov.map(rounded);
  $('numbers-lyapunov').textContent = say('numbers-lyapunov', { time: n.time, l1, l2, l3 });
  $('numbers-doubling').textContent = n.lyapunov[0] > 0
    ? say('numbers-doubling', { doubling: rounded(LN2 / n.lyapunov[0]) }) : say('numbers-no-doubling');
  $('numbers-dimension').textContent = say('numbers-dimension', { dimension: rounded(n.kaplan_yorke) });
  $('numbers-fixed').replaceChildren(...n.fixed_points.map(fixedPoint));
  running.draw($('numbers-running'), n.running, n.time, ink());
  const { running: _, kind: __, ...raw } = n;
  $('task-numbers').dataset.numbers = JSON.stringify(raw);
  $('task-numbers').setAttribute('aria-busy', 'false');
  if (!told) {
    told = true;
    $('numbers-said').textContent = say('numbers-ready', { r: decimal(n.r) });
  }
}

function heard({ data }) {
  if (data.kind === 'numbers' && data.r === asked)
    show(data);
  else if (data.kind === 'columns')
    diagram.add(data.columns, ink());
}

// The numbers at the r that the program draws now.
function ask() {
  const r = view().r;
  diagram.mark(r, ink());
  if (r === asked)
    return;
  asked = r;
  $('task-numbers').setAttribute('aria-busy', 'true');
  worker?.postMessage({ kind: 'numbers', r });
}

function begin() {
  const url = URL.createObjectURL(new Blob([window.lorenzNumbers], { type: 'text/javascript' }));
  worker = new Worker(url);
  worker.addEventListener('message', heard);
  worker.postMessage({ kind: 'diagram', ...diagram.asked() });
  worker.postMessage({ kind: 'numbers', r: asked });
}

export function start() {
  diagram.start();
  ask();
  onOpened(ask);
  const script = Object.assign(document.createElement('script'), { src: 'numbers.js' });
  script.addEventListener('load', begin);
  document.head.append(script);
}
