// The Numbers panel: the Lyapunov exponents at the r drawn, what they mean,
// λ1's running estimate, the Kaplan-Yorke dimension, the fixed points and
// their stability, and the orbit diagram, all computed by the program's own
// numbers (src/numbers) in a worker, so that the page never waits for
// them. The worker's text is written in below by the build
// (build/numbers.mjs) and run from a Blob's address, which a page opened
// from disk may do too, where a worker from a file may not. The numbers
// themselves, as the worker gave them, are in the panel's data-numbers,
// the shown text rounded.
import * as diagram from './diagram.js';
import { page, take } from './page.js';
import * as running from './running.js';

const WORKER = '@LORENZ_NUMBERS_WORKER@';  // the worker's script, its module in it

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
  return page.decimal(/^-[0.]+$/.test(s) ? s.slice(1) : s);
}

function eigenvalue([re, im]) {
  if (im === 0)
    return rounded(re);
  return `${rounded(re)} ${im > 0 ? '+' : '−'} ${rounded(Math.abs(im))}i`;
}

function fixedPoint(f, i) {
  const li = document.createElement('li');
  li.textContent = page.say('numbers-fixed', {
    name: page.say(NAMES[i]), x: rounded(f.point[0]), y: rounded(f.point[1]), z: rounded(f.point[2]),
    values: f.eigenvalues.map(eigenvalue).join('; '), stability: page.say(f.stable ? 'numbers-stable' : 'numbers-unstable'),
  });
  return li;
}

function show(n) {
  const [l1, l2, l3] = n.lyapunov.map(rounded);
  $('numbers-lyapunov').textContent = page.say('numbers-lyapunov', { time: n.time, l1, l2, l3 });
  $('numbers-doubling').textContent = n.lyapunov[0] > 0
    ? page.say('numbers-doubling', { doubling: rounded(LN2 / n.lyapunov[0]) }) : page.say('numbers-no-doubling');
  $('numbers-dimension').textContent = page.say('numbers-dimension', { dimension: rounded(n.kaplan_yorke) });
  $('numbers-fixed').replaceChildren(...n.fixed_points.map(fixedPoint));
  running.draw($('numbers-running'), n.running, n.time, ink());
  const { running: _, kind: __, ...raw } = n;
  $('task-numbers').dataset.numbers = JSON.stringify(raw);
  $('task-numbers').setAttribute('aria-busy', 'false');
  if (!told) {
    told = true;
    $('numbers-said').textContent = page.say('numbers-ready', { r: page.decimal(n.r) });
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
  const r = page.view().r;
  diagram.mark(r, ink());
  if (r === asked)
    return;
  asked = r;
  $('task-numbers').setAttribute('aria-busy', 'true');
  worker?.postMessage({ kind: 'numbers', r });
}

// Once the program has drawn its first picture: the page's calls (page.js).
export function start(p) {
  take(p);
  diagram.start();
  ask();
  page.onOpened(ask);
  worker = new Worker(URL.createObjectURL(new Blob([WORKER], { type: 'text/javascript' })));
  worker.addEventListener('message', heard);
  worker.postMessage({ kind: 'diagram', ...diagram.asked() });
  worker.postMessage({ kind: 'numbers', r: asked });
}
