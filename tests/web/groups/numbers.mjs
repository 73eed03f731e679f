// The Numbers panel: the page's numbers are the command's, digit for digit
// (the worker's doubles in the panel's data-numbers, its words rounded as
// the command's words are, in the language's decimal mark); the orbit
// diagram fills in and a click or the arrow keys on it draw that r; from
// disk too. That nothing of them loads before the first picture is
// first_bytes.mjs's.
// node groups/numbers.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { DESKTOP, SEED, draws, open } from '../support.mjs';
import { BROWSER, DIR, PHONE, TH0, PH0, browser, server, shows, finished, foreign } from '../page_support.mjs';
import { chooseTask } from '../rooms.mjs';

const NUMBERS = process.env.LORENZ_NUMBERS;
const command = (...args) => execFileSync(NUMBERS, args, { encoding: 'utf8' });
const ROUNDED = /-?\d+\.\d{4}/g;  // a number of the command's words

// The numbers that the page shows, once they are those of r.
async function numbers(page, r) {
  await page.waitForFunction((want) => {
    const d = document.getElementById('task-numbers').dataset.numbers;
    return d && JSON.parse(d).r === want;
  }, { timeout: 60000 }, r);
  return JSON.parse(await page.$eval('#task-numbers', (s) => s.dataset.numbers));
}

// The page's numbers at r against the command's: every double the same
// (the JSON's keys aside from their order), every rounded number of the
// command's words in the page's words, with the decimal MARK.
async function same(page, r, mark = '.') {
  const got = await numbers(page, r);
  assert.deepEqual(got, JSON.parse(command('--json', String(r))), `the numbers at r = ${r}`);
  const lines = command(String(r)).split('\n');
  const shown = {
    'Lyapunov exponents': '#numbers-lyapunov', 'Kaplan-Yorke': '#numbers-dimension',
    'Two nearby starts': '#numbers-doubling', 'Fixed point': '#numbers-fixed',
  };
  let compared = 0;
  for (const [start, selector] of Object.entries(shown)) {
    const text = await page.$eval(selector, (e) => e.textContent);
    for (const line of lines.filter((l) => l.startsWith(start))) {
      for (const n of line.match(ROUNDED)) {
        assert.ok(text.includes(n.replace('.', mark)), `${selector} shows ${n} (${line}): ${text}`);
        compared++;
      }
    }
  }
  assert.ok(compared >= 3 + 1 + 1 + 3 * 6, `${compared} rounded numbers compared`);
}

// The address's r, once it is another than `was`.
async function addressR(page, was) {
  await page.waitForFunction((w) => new URLSearchParams(location.search).get('r') !== w, { timeout: 60000 }, was)
    .catch(() => {});
  return page.evaluate(() => new URLSearchParams(location.search).get('r'));
}

test('r = 28: the numbers are the command\'s, said ready once; the diagram filled in, its words its own', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  await same(page, 28);
  assert.equal(await page.$eval('#numbers-said', (e) => e.textContent), 'The numbers at r = 28 are ready.');
  await page.waitForFunction(() => /^The orbit diagram: the maxima of z for \d+ values of r from 19.99 to 150.01/
    .test(document.getElementById('numbers-diagram-said').textContent), { timeout: 60000 });
  const said = await page.$eval('#numbers-diagram-said', (e) => e.textContent);
  assert.match(said, /At r = 2\d\.\d\d, nearest the r drawn now, z has \d+ maxima\.$/);
  assert.deepEqual(await page.$eval('#numbers-diagram', (d) => [d.getAttribute('role'), d.tabIndex,
    d.getAttribute('aria-valuemin'), d.getAttribute('aria-valuemax'), d.getAttribute('aria-valuetext')]),
  ['slider', 0, '19.99', '150.01', 'r = 28']);
  assert.match(await page.$eval('#numbers-running', (c) => c.getAttribute('aria-label')),
    /^The running estimate of λ1 over a time of 10000: -?\d+\.\d\d after one time unit, 0\.9\d at the end/);
  await finished(page);
});

// The diagram's drawing calls from here on, on its canvas or on one off
// the page (where a diagram may keep its maxima): their count.
const COUNT_DRAWS_JS = `(() => {
  window.diagramDraws = 0;
  const P = CanvasRenderingContext2D.prototype, fill = P.fillRect;
  P.fillRect = function (...a) {
    if (this.canvas.id === 'numbers-diagram' || !this.canvas.isConnected)
      window.diagramDraws++;
    return fill.apply(this, a);
  };
})()`;

test('a new r moves the full diagram\'s mark without drawing its maxima again, shown or hidden', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  const k = draws(SEED).next().value;
  await page.waitForFunction(() => /^The orbit diagram: the maxima of z/
    .test(document.getElementById('numbers-diagram-said').textContent), { timeout: 60000 });
  const maxima = await page.$eval('#numbers-diagram-said', (e) => e.textContent);
  await page.evaluate(COUNT_DRAWS_JS);
  // An arrow on the diagram, then a preset, with the diagram out of sight.
  const picks = [[28.1, 'numbers', () => page.focus('#numbers-diagram').then(() => page.keyboard.press('ArrowRight'))],
    [99.96, 'r', () => page.click('#presets [data-r="99.96"]')]];
  for (const [r, task, pick] of picks) {
    await chooseTask(page, task);
    await pick();
    await shows(page, r, k, TH0, PH0, `r = ${r}`);
    await page.waitForFunction((v) => document.getElementById('numbers-diagram').getAttribute('aria-valuenow') === v,
      {}, String(r));
  }
  // Two marks; the maxima, some thousands, once each at most before.
  const drawn = await page.evaluate(() => window.diagramDraws);
  assert.ok(drawn <= 2 * 2, `${drawn} drawing calls on the diagram for two new r (${maxima})`);
  await finished(page);
});

// [how an r is picked on the diagram, the r then drawn (null: the one the
// address says), the window]; a tap where the browser's driver makes one
// (Firefox's refuses a touch, as touch.mjs finds).
const PICKS = [
  ['a click', async (page) => {
    await chooseTask(page, 'numbers');
    const diagram = await page.$('#numbers-diagram'), box = await diagram.boundingBox();
    await diagram.click({ offset: { x: box.width * 0.6, y: box.height / 2 } });
  }, null, DESKTOP],
  ...(BROWSER === 'chromium' ? [['a tap', async (page) => {
    await chooseTask(page, 'numbers');
    await (await page.$('#numbers-diagram')).tap();
  }, null, PHONE]] : []),
  ['the arrow keys', async (page) => {
    await page.focus('#numbers-diagram');
    await page.keyboard.press('ArrowRight');
    assert.equal(await addressR(page, '28'), '28.1', 'one arrow');
    await numbers(page, 28.1);
    await page.keyboard.press('ArrowRight');
  }, '28.2', DESKTOP],
  ['End', async (page) => {
    await page.focus('#numbers-diagram');
    await page.keyboard.press('End');
  }, '150.01', DESKTOP],
];
for (const [how, pick, want, viewport] of PICKS) {
  test(`an r picked on the diagram by ${how} is drawn, and its numbers are the command's`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28`, viewport);
    const k = draws(SEED).next().value;
    await shows(page, 28, k, TH0, PH0, 'r = 28');
    await numbers(page, 28);
    await pick(page);
    const r = await addressR(page, want === '28.2' ? '28.1' : '28');
    if (want)
      assert.equal(r, want, 'the address\'s r');
    else
      assert.ok(Number(r) > 28 && Number(r) < 150.01 && /^\d+(\.\d\d?)?$/.test(r), `a click picks ${r}`);
    await shows(page, Number(r), k, TH0, PH0, `r = ${r} drawn from the same start`);
    await same(page, Number(r));
    assert.equal(await page.$eval('#numbers-diagram', (d) => d.getAttribute('aria-valuetext')), `r = ${r}`);
    assert.equal(await page.$eval('#numbers-said', (e) => e.textContent), 'The numbers at r = 28 are ready.', 'said once');
    await finished(page);
  });
}

test('in German the numbers have the decimal comma', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=99.96&lang=de`);
  await same(page, 99.96, ',');
  assert.equal(await page.$eval('#numbers-said', (e) => e.textContent), 'Die Zahlen bei r = 99,96 sind berechnet.');
  await finished(page);
});

test('opened from disk: the worker runs and its numbers are the command\'s', async () => {
  const page = await open(browser, `${pathToFileURL(`${DIR}/index.html`).href}?r=28`);
  await same(page, 28);
  assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
  await finished(page);
});
