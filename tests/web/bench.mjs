// The page's frames in one browser: node bench.mjs BROWSER PAGE_DIR PRESSES
// [numbers] (that step alone).
// The time from a key to the finished frame, Left and Right in turn, each
// once the frame of the one before is drawn (the median and the mean in
// ms); then the pictures a second while r is dragged (each step of the
// slider a new run of the program, painted before the next) and while the
// orbit plays, on a desktop and, in Chromium, on a phone (4 x slower);
// and the time that Record takes to write 10 time units of Play as a
// video, against the 10 s that Play takes to show them; and the Numbers
// panel's worker as the page runs it: the spectrum at r = 28 for the
// default T and the whole orbit diagram of the panel's range, against one
// orbit's generation in the same worker (the medians of NUMBERS_RUNS; an
// orbit the mean of ORBITS in a row), each with a message there and back.
const RECORDED = 2000;  // the orbit's last points recorded: 10 time units
import { idle, launch, open, serve, state } from './support.mjs';

const NUMBERS_RUNS = 5;
const ORBITS = 100;    // orbits generated in a row for their mean
const [browserName, dir, presses, only] = process.argv.slice(2);
const PHONE = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const PHONE_CPU = 4;    // times slower than this machine
const DRAG_STEPS = 60;  // steps of the slider, 0.01 each
const browser = await launch(browserName);
const server = await serve(dir);

// Pictures a second, painted, while the slider is dragged and while the
// orbit plays at its fastest.
async function motion(page) {
  return page.evaluate(async (steps) => {
    const paint = () => new Promise((done) => requestAnimationFrame(() => done()));
    const slider = document.getElementById('r-slide');
    await paint();
    let start = performance.now();
    for (let i = 0; i < steps; i++) {
      slider.value = String((2800 + i) / 100);
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      await paint();
    }
    slider.dispatchEvent(new Event('change', { bubbles: true }));
    const drag = steps / ((performance.now() - start) / 1000);
    const put = CanvasRenderingContext2D.prototype.putImageData;
    let changed = false, painted = 0;
    const screen = document.getElementById('screen');
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      changed ||= this.canvas === screen;
      return put.apply(this, args);
    };
    const play = document.getElementById('play');
    document.getElementById('play-speed').value = '50';
    start = performance.now();
    play.click();
    while (play.getAttribute('aria-pressed') === 'true') {
      await paint();
      painted += changed;
      changed = false;
    }
    CanvasRenderingContext2D.prototype.putImageData = put;
    return [drag, painted / ((performance.now() - start) / 1000)];
  }, DRAG_STEPS);
}

// ms to record the orbit's last RECORDED points as a video at one time
// unit a second; the file is made and dropped.
const recording = (page) => page.evaluate(async (points) => {
  HTMLAnchorElement.prototype.click = () => {};
  const $ = (id) => document.getElementById(id);
  $('play-speed').value = '1';
  $('record-as').value = 'video';
  $('play-at').value = String(Number($('play-at').max) - points);
  $('play-at').dispatchEvent(new Event('input'));
  const start = performance.now();
  $('record').click();
  await new Promise((done) => new MutationObserver(() => $('record-note').textContent && done())
    .observe($('record-note'), { childList: true, characterData: true, subtree: true }));
  return performance.now() - start;
}, RECORDED);

// The panel's worker, caught as the panel makes it: the time from the
// panel's asking for the diagram to its last column's arrival, the page's
// own first fill (the worker's start, the spectrum first, the panel drawing
// each batch). Then a worker of the bench's own, made as the panel makes
// its own, whose answers nothing draws: each figure the time from asking it
// to its answer (the last column for the diagram).
const catchWorker = (page) => page.evaluateOnNewDocument(() => {
  const Made = window.Worker;
  window.Worker = function (...args) {
    const worker = new Made(...args);
    const post = worker.postMessage.bind(worker);
    worker.postMessage = (data) => {
      if (data.kind === 'diagram')
        window.benchDiagram = { data, at: performance.now() };
      post(data);
    };
    worker.addEventListener('message', ({ data }) => {
      const d = window.benchDiagram;
      if (data.kind === 'columns' && data.columns.at(-1)?.i === d.data.count - 1)
        window.benchFirstFill ??= performance.now() - d.at;
    });
    window.benchWorker = () => new Made(...args);
    return worker;
  };
});

const numbersTimes = (page) => page.evaluate(async (runs, orbits) => {
  while (window.benchFirstFill === undefined)
    await new Promise((done) => requestAnimationFrame(done));
  const worker = window.benchWorker(), range = window.benchDiagram.data;
  const answer = (done) => new Promise((resolve) => {
    const heard = ({ data }) => done(data) && (worker.removeEventListener('message', heard), resolve());
    worker.addEventListener('message', heard);
  });
  const lastColumn = (data) => data.kind === 'columns' && data.columns.at(-1)?.i === range.count - 1;
  const once = async (ask, done) => {
    const start = performance.now(), heard = answer(done);
    worker.postMessage(ask);
    await heard;
    return performance.now() - start;
  };
  const timed = async (ask, done, n) => {
    const t = [];
    for (let i = 0; i < n; i++)
      t.push(await once(ask, done));
    return t.sort((a, b) => a - b)[Math.floor(n / 2)];
  };
  const isOrbit = (d) => d.kind === 'orbit';
  await once({ kind: 'orbit' }, isOrbit);  // the worker's start
  // An orbit is near the browsers' coarsened clock: the mean of a row of them.
  const row = performance.now();
  for (let i = 0; i < orbits; i++)
    await once({ kind: 'orbit' }, isOrbit);
  const orbit = (performance.now() - row) / orbits;
  const spectrum = await timed({ kind: 'numbers', r: 28 }, (d) => d.kind === 'numbers' && d.r === 28, runs);
  const diagram = await timed(range, lastColumn, runs);
  worker.terminate();
  return [orbit, spectrum, diagram, range.count, window.benchFirstFill];
}, NUMBERS_RUNS, ORBITS);

async function numbers() {
  const page = await open(browser, `${server.origin}/index.html?r=28`, undefined, catchWorker);
  const [orbit, spectrum, diagram, count, first] = await numbersTimes(page);
  console.log(`numbers ${orbit.toFixed(3)} ${spectrum.toFixed(1)} ${diagram.toFixed(1)} ${count} ${first.toFixed(0)}`);
  await page.close();
}

// The frames, the motion, Record and the phone.
async function frames() {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  await idle(page);
  for (let i = 0; i < Number(presses); i++) {
    await page.keyboard.press(i % 2 ? 'ArrowRight' : 'ArrowLeft');
    await idle(page);
  }
  const t = (await state(page)).keyToFrame.sort((a, b) => a - b);
  const mean = t.reduce((a, b) => a + b, 0) / t.length;
  const [drag, play] = await motion(page);
  console.log(`${browserName} ${t[Math.floor(t.length / 2)].toFixed(2)} ${mean.toFixed(2)} ${t.length} ` +
    `${drag.toFixed(1)} ${play.toFixed(1)}`);
  console.log(`record ${(await recording(page)).toFixed(0)}`);
  await page.close();
  if (browserName === 'chromium') {
    const phone = await open(browser, `${server.origin}/index.html?r=28`, PHONE);
    await phone.emulateCPUThrottling(PHONE_CPU);
    await idle(phone);
    const [phoneDrag, phonePlay] = await motion(phone);
    console.log(`phone ${phoneDrag.toFixed(1)} ${phonePlay.toFixed(1)}`);
  }
}

try {
  if (only !== 'numbers')
    await frames();
  await numbers();
} finally {
  await browser.close();
  await server.close();
}
