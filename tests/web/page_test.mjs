// The page in a real browser engine, as a person uses it: the first frames,
// the keys and buttons, the field for r, refusals and the quit keys, with
// every frame compared pixel for pixel, colours exact, against the frame
// that the program's own code renders in memory. The page's clock is fixed,
// so k follows from the C library's generator.
// node page_test.mjs: LORENZ_BROWSER (chromium or firefox), LORENZ_WEB_DIR
// (the page's folder), LORENZ_EXPECTED_FRAME (the memory rendering tool) and
// LORENZ_GROUP (which cases) come from ctest.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { HELP, PROMPT, TITLE, SEED, compare, draws, expected, idle, launch, open, pixels, serve, state } from './support.mjs';

const BROWSER = process.env.LORENZ_BROWSER;
const DIR = process.env.LORENZ_WEB_DIR;
const TOOL = process.env.LORENZ_EXPECTED_FRAME;
const GROUP = process.env.LORENZ_GROUP;
const TH0 = 10, PH0 = 30;  // the start view

let browser, server;
before(async () => {
  browser = await launch(BROWSER);
  server = await serve(DIR);
});
after(async () => {
  await browser?.close();
  await server?.close();
});


async function shows(page, r, k, th, ph, what) {
  await idle(page);
  assert.equal(compare(expected(TOOL, r, k, th, ph), await pixels(page)), '', what);
}

// A page opened with ?r=R, its first frame checked; returns it, the draw
// of its orbit and the generator's later draws.
async function started(r, base = server.origin + '/index.html') {
  const page = await open(browser, `${base}?r=${r}`);
  const gen = draws(SEED);
  const k = gen.next().value;
  await shows(page, r, k, TH0, PH0, `first frame at r = ${r}`);
  const s = await state(page);
  assert.equal(s.console, `r = ${String(r.toFixed(3)).padStart(7)}\n${HELP}`);
  assert.equal(s.title, TITLE);
  return { page, gen, k };
}

// The addresses the page asked for besides its own files (the WebAssembly
// inside lorenz.js is a data: address).
const foreign = (page, own) => page.requests.filter((u) => !u.startsWith(own) && !u.startsWith('data:'))
  .map((u) => u.slice(0, 100));

async function press(page, key, n = 1) {
  for (let i = 0; i < n; i++)
    await page.keyboard.press(key);
}

const groups = {
  frames() {
    for (const r of [19.99, 28, 99.96, 150.01, 24.74, 145]) {
      test(`first frame at r = ${r}`, async () => {
        const { page } = await started(r);
        const look = await page.evaluate(() => {
          const c = document.getElementById('screen'), box = c.getBoundingClientRect();
          return { w: box.width, h: box.height, cw: c.width, ch: c.height, rendering: getComputedStyle(c).imageRendering,
            focused: document.activeElement === c };
        });
        assert.deepEqual(look, { w: 800, h: 600, cw: 800, ch: 600, rendering: 'pixelated', focused: true });
        assert.deepEqual(foreign(page, server.origin + '/'), [], 'only its own files');
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  },

  keys() {
    test('arrows to both limits of both angles, the page not scrolled', async () => {
      const { page, k } = await started(28);
      await page.setViewport({ width: 900, height: 400 });
      const steps = [
        ['ArrowUp', 12, 0, PH0], ['ArrowDown', 95, 90, PH0], ['ArrowLeft', 335, 90, 360],
        ['ArrowRight', 725, 90, -360], ['ArrowUp', 45, 45, -360], ['ArrowLeft', 1, 45, -359],
      ];
      for (const [key, n, th, ph] of steps) {
        await press(page, key, n);
        await shows(page, 28, k, th, ph, `${n} x ${key}`);
      }
      assert.equal(await page.evaluate(() => window.scrollY), 0);
      await page.close();
    });
    test('R and r draw the next orbits, same view', async () => {
      const { page, gen } = await started(99.96);
      await press(page, 'ArrowLeft', 3);
      for (const key of ['R', 'r'])
        await press(page, key), await shows(page, 99.96, gen.next().value, TH0, PH0 + 3, key);
      await page.close();
    });
    test('a click gives the picture the keys again', async () => {
      const { page, k } = await started(28);
      await page.evaluate(() => document.activeElement.blur());
      await press(page, 'ArrowDown');
      await page.click('#screen');
      await press(page, 'ArrowDown');
      await shows(page, 28, k, TH0 + 1, PH0, 'only the Down after the click');
      await page.close();
    });
  },

  buttons() {
    test('the touch buttons deliver the keys', async () => {
      const { page, gen, k } = await started(28);
      const button = (name) => page.evaluateHandle((n) =>
        [...document.querySelectorAll('#buttons button')].find((b) => b.textContent === n), name);
      const steps = [['Left', TH0, PH0 + 1], ['Left', TH0, PH0 + 2], ['Right', TH0, PH0 + 1], ['Up', TH0 - 1, PH0 + 1],
        ['Down', TH0, PH0 + 1], ['Down', TH0 + 1, PH0 + 1]];
      for (const [name, th, ph] of steps) {
        await (await button(name)).click();
        await shows(page, 28, k, th, ph, `button ${name}`);
      }
      await (await button('R')).click();
      await shows(page, 28, gen.next().value, TH0 + 1, PH0 + 1, 'button R');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
      await page.close();
    });
  },

  entry() {
    test('the field: prompt, echo, key help, first frame', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
      assert.equal(await page.evaluate(() => document.getElementById('screen').hidden), true);
      await page.type('#r-field', '28');
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame from the field');
      const s = await state(page);
      assert.equal(s.console, `${PROMPT}28\nr =  28.000\n${HELP}`);
      assert.equal(s.title, TITLE);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
    test('the field refuses as the address does', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.type('#r-field', '150.02');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.lorenzPage.status !== null);
      const s = await state(page);
      assert.equal(s.console, `${PROMPT}150.02\nr must be 20<r<150\nlorenz ended (status 1)\n`);
      assert.equal(await page.evaluate(() => document.getElementById('screen').hidden), true);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  },

  refusals() {
    for (const r of ['10', '150.02', 'abc', '']) {
      test(`r = "${r}" from the address is refused`, async () => {
        const page = await open(browser, `${server.origin}/index.html?r=${r}`);
        await page.waitForFunction(() => window.lorenzPage.status !== null);
        const s = await state(page);
        assert.equal(s.console, 'r must be 20<r<150\nlorenz ended (status 1)\n');
        assert.equal(s.status, 1);
        assert.equal(s.frames, 0);
        assert.equal(await page.evaluate(() => document.getElementById('screen').hidden), true);
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  },

  quit() {
    for (const key of ['Escape', 'q', 'Q']) {
      test(`${key} ends with status 0 and no redraw after`, async () => {
        const { page } = await started(28);
        await press(page, key);
        await page.waitForFunction(() => window.lorenzPage.status !== null);
        const before = await state(page);
        await page.focus('#screen');
        await press(page, 'ArrowLeft', 3);
        await press(page, 'R');
        const s = await state(page);
        assert.equal(s.status, 0);
        assert.equal(s.frames, before.frames);
        assert.ok(s.console.endsWith(`${HELP}lorenz ended (status 0)\n`), s.console);
        assert.equal(await page.evaluate(() => !document.getElementById('again').hidden), true);
        assert.deepEqual(page.errors, []);
        await page.close();
      });
    }
  },

  file() {
    test('opened from disk: first frame and a key', async () => {
      const { page, k } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
      await press(page, 'ArrowRight');
      await shows(page, 28, k, TH0, PH0 - 1, 'Right from disk');
      assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
      await page.close();
    });
  },
};

assert.ok(groups[GROUP], `LORENZ_GROUP is one of ${Object.keys(groups).join(', ')}`);
groups[GROUP]();
