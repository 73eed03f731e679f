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
import { DESKTOP, HELP, PROMPT, TITLE, SEED, compare, draws, expected, idle, launch, open, pixels, serve, state } from './support.mjs';

const BROWSER = process.env.LORENZ_BROWSER;
const DIR = process.env.LORENZ_WEB_DIR;
const TOOL = process.env.LORENZ_EXPECTED_FRAME;
const GROUP = process.env.LORENZ_GROUP;
const TH0 = 10, PH0 = 30;  // the start view
const STEP = 4;  // CSS px of a drag for one degree

// Emulated screens: puppeteer's Firefox takes a size but no touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SIDEWAYS = { ...PHONE, width: 844, height: 390 };
const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const SCREENS = BROWSER === 'firefox'
  ? [['phone width', { width: 390, height: 844 }, false]]
  : [['phone upright', PHONE, false], ['phone sideways', SIDEWAYS, false], ['tablet', TABLET, true],
    ['desktop', { width: 1280, height: 800 }, true]];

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
async function started(r, base = server.origin + '/index.html', viewport = DESKTOP) {
  const page = await open(browser, `${base}?r=${r}`, viewport);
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

// Every test ends here: no page error, no failed request, no dialog.
async function finished(page) {
  assert.deepEqual(page.errors, []);
  await page.close();
}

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
        await finished(page);
      });
    }
  },

  layout() {
    for (const [name, viewport, full] of SCREENS) {
      test(`${name}: the whole picture in its 4:3 shape, no sideways scrolling`, async () => {
        const { page } = await started(28, undefined, viewport);
        const look = await page.evaluate(() => {
          const c = document.getElementById('screen').getBoundingClientRect();
          return { ...JSON.parse(JSON.stringify(c)), vw: window.innerWidth, vh: window.innerHeight,
            scrollWidth: document.documentElement.scrollWidth, dpr: devicePixelRatio,
            rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
            touchHelp: getComputedStyle(document.querySelector('#help .for-touch')).display !== 'none',
            buttons: [...document.querySelectorAll('#buttons button')].map((b) => b.getBoundingClientRect())
              .map((b) => [b.width, b.height]) };
        });
        assert.ok(Math.abs(look.width / look.height - 4 / 3) <= 0.01 * 4 / 3, `${look.width} x ${look.height}`);
        assert.ok(look.left >= 0 && look.right <= look.vw && look.height <= look.vh, JSON.stringify(look));
        assert.ok(look.scrollWidth <= look.vw, `the page is ${look.scrollWidth} px wide in ${look.vw}`);
        if (full)
          assert.deepEqual([look.width, look.height], [800, 600]);
        else
          assert.ok(look.width >= Math.min(look.vw - 20, look.vh * 4 / 3 - 1), `as large as fits: ${look.width}`);
        const scale = look.width * look.dpr / 800;
        assert.equal(look.rendering, Number.isInteger(scale) ? 'pixelated' : 'auto', `${scale} device px a pixel`);
        assert.equal(look.touchHelp, Boolean(viewport.hasTouch), 'the help speaks of touch on a touch screen');
        for (const [w, h] of look.buttons)
          assert.ok(w >= 44 && h >= 44, `a button of ${w} x ${h}`);
        await finished(page);
      });
    }
  },

  touch() {
    // Where a point of the picture is on the page now.
    const spot = (page, fx, fy) => page.evaluate((x, y) => {
      const c = document.getElementById('screen').getBoundingClientRect();
      return [c.left + c.width * x, c.top + c.height * y];
    }, fx, fy);
    const scrollY = (page) => page.evaluate(() => window.scrollY);

    if (BROWSER === 'chromium') {
      test('a tap on a button turns once and the page stays where it was; a tap on the picture does nothing', async () => {
        const { page, k } = await started(28, undefined, SIDEWAYS);
        await page.evaluate(() => window.scrollTo(0, 300));
        const at = await page.$eval('[aria-label="Turn left"]', (b) => {
          const r = b.getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2];
        });
        await page.touchscreen.tap(...at);
        await shows(page, 28, k, TH0, PH0 + 1, 'a tap on Turn left');
        assert.equal(await scrollY(page), 300);
        const frames = (await state(page)).frames;
        await page.touchscreen.tap(...await spot(page, 0.5, 0.95));
        await idle(page);
        assert.equal((await state(page)).frames, frames, 'a tap without travel draws nothing');
        assert.equal(await scrollY(page), 300);
        await finished(page);
      });
      test('a finger drawn across the picture each way turns it, and the page does not move', async () => {
        const { page, k } = await started(28, undefined, PHONE);
        // travel in CSS px, and the view it reaches
        const swipes = [[40, 0, TH0, PH0 - 10], [-100, 0, TH0, PH0 + 15], [0, -26, TH0 - 6, PH0 + 15],
          [0, 63, TH0 + 9, PH0 + 15], [-9, 9, TH0 + 11, PH0 + 17]];
        for (const [dx, dy, th, ph] of swipes) {
          const [x, y] = await spot(page, 0.5, 0.5);
          await page.touchscreen.touchStart(x, y);
          await page.touchscreen.touchMove(x + dx, y + dy);
          await page.touchscreen.touchEnd();
          await shows(page, 28, k, th, ph, `a swipe of ${dx}, ${dy}`);
        }
        assert.equal(await scrollY(page), 0);
        await finished(page);
      });
    }
    test('the mouse dragged over the picture turns it', async () => {
      const { page, k } = await started(28);
      const [x, y] = await spot(page, 0.5, 0.5);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 30, y - 10, { steps: 5 });
      await page.mouse.up();
      await shows(page, 28, k, TH0 - Math.trunc(10 / STEP), PH0 - Math.trunc(30 / STEP), 'a drag of 30, -10');
      await page.mouse.move(x + 60, y);
      await idle(page);
      await shows(page, 28, k, TH0 - 2, PH0 - 7, 'a move without a button turns nothing');
      await finished(page);
    });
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
      await finished(page);
    });
    test('R and r draw the next orbits, same view', async () => {
      const { page, gen } = await started(99.96);
      await press(page, 'ArrowLeft', 3);
      for (const key of ['R', 'r'])
        await press(page, key), await shows(page, 99.96, gen.next().value, TH0, PH0 + 3, key);
      await finished(page);
    });
    test('a click gives the picture the keys again', async () => {
      const { page, k } = await started(28);
      await page.evaluate(() => document.activeElement.blur());
      await press(page, 'ArrowDown');
      await page.click('#screen');
      await press(page, 'ArrowDown');
      await shows(page, 28, k, TH0 + 1, PH0, 'only the Down after the click');
      await finished(page);
    });
  },

  buttons() {
    test('the buttons deliver the keys, say what they do and leave the focus where it was', async () => {
      const { page, gen, k } = await started(28);
      assert.deepEqual(await page.$$eval('#buttons button', (bs) => bs.map((b) => b.getAttribute('aria-label'))),
        ['Turn left', 'Turn right', 'Tilt up', 'Tilt down', 'New orbit (R)']);
      const steps = [['Turn left', TH0, PH0 + 1], ['Turn left', TH0, PH0 + 2], ['Turn right', TH0, PH0 + 1],
        ['Tilt up', TH0 - 1, PH0 + 1], ['Tilt down', TH0, PH0 + 1], ['Tilt down', TH0 + 1, PH0 + 1]];
      for (const [name, th, ph] of steps) {
        await page.click(`[aria-label="${name}"]`);
        await shows(page, 28, k, th, ph, `button ${name}`);
      }
      await page.click('[aria-label="New orbit (R)"]');
      await shows(page, 28, gen.next().value, TH0 + 1, PH0 + 1, 'button R');
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'New orbit (R)');
      await finished(page);
    });
    test('a button from the keyboard, as often as it is pressed; the arrows turn with a button focused', async () => {
      const { page, k } = await started(28, undefined, { width: 900, height: 400 });
      await page.focus('[aria-label="Turn left"]');
      const scrolled = await page.evaluate(() => window.scrollY);
      for (const key of [' ', ' ', 'Enter'])
        await press(page, key);
      await shows(page, 28, k, TH0, PH0 + 3, 'Space, Space, Enter on Turn left');
      await press(page, 'ArrowDown', 2);
      await press(page, 'ArrowRight');
      await shows(page, 28, k, TH0 + 2, PH0 + 2, 'arrows with the button focused');
      assert.equal(await page.evaluate(() => [window.scrollY, document.activeElement.getAttribute('aria-label')].join()),
        `${scrolled},Turn left`);
      await finished(page);
    });
  },

  entry() {
    test('the field: prompt, echo, key help, first frame', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
      assert.equal(await page.evaluate(() => document.getElementById('screen').hidden), true);
      assert.equal(await page.$eval('h1', (h) => h.textContent), 'lorenz: the Lorenz attractor');
      // A screen reader hears the console's changes: lines, not letters.
      await page.evaluate(() => {
        window.consoleChanges = 0;
        new MutationObserver((m) => { window.consoleChanges += m.length; })
          .observe(document.getElementById('console'), { childList: true, characterData: true, subtree: true });
      });
      await page.type('#r-field', '28');
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame from the field');
      const s = await state(page);
      assert.equal(s.console, `${PROMPT}28\nr =  28.000\n${HELP}`);
      assert.equal(s.title, TITLE);
      const changes = await page.evaluate(() => window.consoleChanges);
      assert.ok(changes >= 1 && changes <= 4, `${changes} changes for 4 lines`);
      assert.equal(await page.evaluate(() => location.search), '?r=28', 'the address carries r');
      await finished(page);
    });
    test('blank lines are skipped and the value on a later line is taken', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForSelector('#r-field');
      for (const line of ['', '   ', ' 99.96 '])
        await page.type('#r-field', line), await page.keyboard.press('Enter');
      await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'first frame after blank lines');
      assert.equal((await state(page)).console, `${PROMPT}\n   \n 99.96 \nr =  99.960\n${HELP}`);
      assert.equal(await page.evaluate(() => location.search), '?r=99.96');
      await finished(page);
    });
    test('a long line wraps in the console and its first 15 characters are r', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForSelector('#r-field');
      const line = ' '.repeat(1500) + '28' + 'x'.repeat(1500);
      await page.$eval('#r-field', (f, v) => { f.value = v; }, line);
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame after a long line');
      const look = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth, location.search]);
      assert.ok(look[0] <= look[1], `the page is ${look[0]} px wide in a window of ${look[1]}`);
      assert.equal(look[2], `?r=28${'x'.repeat(13)}`);
      await finished(page);
    });
    test('the field refuses as the address does', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.type('#r-field', '150.02');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.lorenzPage.status !== null);
      const s = await state(page);
      assert.equal(s.console, `${PROMPT}150.02\nr must be 20<r<150\nlorenz ended (status 1)\n`);
      assert.equal(await page.evaluate(() => document.getElementById('screen').hidden), true);
      await finished(page);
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
        await finished(page);
      });
    }
    test('Start again after a refused address asks for r in the field', async () => {
      const page = await open(browser, `${server.origin}/index.html?r=10`);
      await page.waitForFunction(() => window.lorenzPage.status !== null);
      await Promise.all([page.waitForNavigation(), page.click('#again')]);
      await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
      assert.equal(await page.evaluate(() => [location.search, document.activeElement.id].join()), ',r-field');
      await page.type('#r-field', '28');
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame after starting again');
      await finished(page);
    });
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
        await finished(page);
      });
    }
  },

  file() {
    test('opened from disk: first frame and a key', async () => {
      const { page, k } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
      await press(page, 'ArrowRight');
      await shows(page, 28, k, TH0, PH0 - 1, 'Right from disk');
      assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
      await finished(page);
    });
  },
};

assert.ok(groups[GROUP], `LORENZ_GROUP is one of ${Object.keys(groups).join(', ')}`);
groups[GROUP]();
