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
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { DESKTOP, HELP, PIXELS_JS, PROMPT, TITLE, SEED, compare, decodePng, draws, expected, idle, launch, open, pixels,
  kept, pngTexts, serve, state, workerFiles, workerFor, workerVersion } from './support.mjs';

const BROWSER = process.env.LORENZ_BROWSER;
const DIR = process.env.LORENZ_WEB_DIR;
const TOOL = process.env.LORENZ_EXPECTED_FRAME;
const GROUP = process.env.LORENZ_GROUP;
const HEADER = process.env.LORENZ_WEB_HEADER;  // the strict host's header that the build wrote
const TH0 = 10, PH0 = 30;  // the start view
const STEP = 4;  // CSS px of a drag for one degree
const START = `&t=${SEED}&n=0`;  // the start that the address keeps: the clock's second, no new orbit
const REST = 200;  // ms a finger rests before it lifts, so that a drag ends without a fling

// Emulated screens: puppeteer's Firefox takes a size but no touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SIDEWAYS = { ...PHONE, width: 844, height: 390 };
const FOLD = { width: 280, height: 653, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const SCREENS = BROWSER === 'firefox'
  ? [['phone width', { width: 390, height: 844 }, false]]
  : [['phone upright', PHONE, false], ['phone sideways', SIDEWAYS, false], ['tablet', TABLET, true],
    ['desktop', { width: 1280, height: 800 }, true], ['folding phone upright', FOLD, false],
    ['folding phone sideways', { ...FOLD, width: 653, height: 280 }, false]];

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
// inside the page is a data: address).
const foreign = (page, own) => page.requests.filter((u) => !u.startsWith(own) && !u.startsWith('data:'))
  .map((u) => u.slice(0, 100));

// Every test ends here: no page error, no failed request, no dialog.
async function finished(page) {
  assert.deepEqual(page.errors, []);
  await page.close();
}

// Records what the page's policy, or its host's, blocked.
const blocked = (page) => page.evaluateOnNewDocument(() => {
  window.blocked = [];
  document.addEventListener('securitypolicyviolation', (e) => window.blocked.push(`${e.violatedDirective} ${e.blockedURI}`));
});

// The words of an element, where it takes up room on the page.
const words = (page, selector) => page.$eval(selector, (e) => (e.getClientRects().length ? e.innerText : null));

// The middle of an element on the page now, where a finger taps it.
const centre = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
});

// Whether an element takes up room on the page.
const shown = (page, selector) => page.$eval(selector, (e) => e.getClientRects().length > 0);

// Waits for the address to follow the view (it does once the view stands
// still), and checks it.
async function address(page, search) {
  await page.waitForFunction((s) => location.search === s, { timeout: 5000 }, search)
    .catch(() => {});
  assert.equal(await page.evaluate(() => location.search), search, 'the address');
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
              .map((b) => [b.width, b.height]),
            outside: [...document.querySelectorAll('#buttons button')].filter((b) => {
              const r = b.getBoundingClientRect();
              return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
            }).map((b) => b.textContent) };
        });
        assert.deepEqual(look.outside, [], 'every control in the window with the picture');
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

  // Nothing under the picture or its buttons moves: not the page when
  // the picture comes, not the controls under a finger beside it.
  steady() {
    const shifts = (page) => page.evaluateOnNewDocument(() => {
      window.shifted = 0;
      new PerformanceObserver((list) => {
        for (const e of list.getEntries())
          window.shifted += e.value;
      }).observe({ type: 'layout-shift', buffered: true });
    });
    if (BROWSER === 'chromium') {
      const screens = [['phone', PHONE, '?r=28'], ['desktop', { width: 1280, height: 800 }, '?r=28'],
        ['small desktop', DESKTOP, '?r=28'], ['phone, asking for r', PHONE, '']];
      for (const [name, viewport, search] of screens) {
        test(`${name}: no layout shift when the picture or the prompt comes`, async () => {
          const page = await open(browser, `${server.origin}/index.html${search}`, viewport, shifts);
          if (search)
            await idle(page);
          else
            await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
          await new Promise((ok) => setTimeout(ok, 300));
          assert.equal(await page.evaluate(() => window.shifted), 0);
          await finished(page);
        });
      }
      test('sideways: a finger beside the picture moves neither the page nor the controls', async () => {
        const { page } = await started(28, undefined, SIDEWAYS);
        const where = () => page.evaluate(() => ({
          scroll: [scrollX, scrollY, document.documentElement.scrollHeight <= innerHeight],
          boxes: [...document.querySelectorAll('#screen, #buttons button')].map((e) => {
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
          }),
          side: (() => {
            const c = document.getElementById('screen').getBoundingClientRect();
            return [c.right, c.height];
          })(),
        }));
        const before = await where();
        assert.deepEqual(before.scroll, [0, 0, true], 'the page fits the window');
        const [x0, h] = before.side;
        for (const y of [0.55, 0.75, 0.95]) {
          await page.touchscreen.touchStart(x0 + 12, h * y);
          await page.touchscreen.touchMove(x0 + 12, h * y - 120);
          await page.touchscreen.touchEnd();
        }
        await idle(page);
        assert.deepEqual(await where(), before);
        assert.equal((await state(page)).frames, 1);
        await finished(page);
      });
    }
    test('no focus ring before the keyboard is used', async () => {
      const { page } = await started(28, undefined, BROWSER === 'chromium' ? PHONE : DESKTOP);
      const ring = () => page.evaluate(() => [document.activeElement.id, getComputedStyle(document.activeElement).outlineStyle]);
      assert.deepEqual(await ring(), ['screen', 'none']);
      await press(page, 'Shift');
      if (BROWSER === 'chromium')
        assert.deepEqual(await ring(), ['screen', 'solid']);
      await finished(page);
    });
    test('words wrap between words on a narrow screen', async () => {
      const page = await open(browser, `${server.origin}/index.html`, { width: 280, height: 653 });
      await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
      const split = await page.evaluate(() => {
        const text = document.getElementById('console').firstChild;
        const broken = [];
        for (const m of text.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(text, m.index);
          range.setEnd(text, m.index + m[0].length);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          if (lines.size > 1)
            broken.push(m[0]);
        }
        return broken;
      });
      assert.deepEqual(split, []);
      await finished(page);
    });
    if (BROWSER === 'chromium') {
      test('without JavaScript: says what the page needs, and nothing that cannot work', async () => {
        const page = await open(browser, `${server.origin}/index.html?r=28`, PHONE, (p) => p.setJavaScriptEnabled(false));
        const look = await page.evaluate(() => ({
          says: document.querySelector('main').innerText.includes('Turn JavaScript on'),
          shown: ['#stage', '#controls', '#terminal', '.for-keys', '.for-touch']
            .filter((s) => document.querySelector(s).getClientRects().length > 0),
          description: document.querySelector('meta[name="description"]').content.length,
        }));
        assert.deepEqual(look, { says: true, shown: [], description: look.description });
        assert.ok(look.description >= 50, 'a meta description');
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
        const { page, k } = await started(28, undefined, PHONE);
        await page.evaluate(() => window.scrollTo(0, 100));
        await page.touchscreen.tap(...await centre(page, '[aria-label="Turn left"]'));
        await shows(page, 28, k, TH0, PH0 + 1, 'a tap on Turn left');
        assert.equal(await scrollY(page), 100);
        const frames = (await state(page)).frames;
        await page.touchscreen.tap(...await spot(page, 0.5, 0.95));
        await idle(page);
        assert.equal((await state(page)).frames, frames, 'a tap without travel draws nothing');
        assert.equal(await scrollY(page), 100);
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
        ['Turn left', 'Turn right', 'Tilt up', 'Tilt down', 'New orbit (R)', 'End', 'Full screen', 'Save picture']);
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
      assert.equal(await shown(page, '#screen'), false);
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
      await address(page, `?r=28&az=30&el=10${START}`);
      await finished(page);
    });
    test('blank lines are skipped and the value on a later line is taken', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForSelector('#r-field');
      for (const line of ['', '   ', ' 99.96 '])
        await page.type('#r-field', line), await page.keyboard.press('Enter');
      await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'first frame after blank lines');
      assert.equal((await state(page)).console, `${PROMPT}\n   \n 99.96 \nr =  99.960\n${HELP}`);
      await address(page, `?r=99.96&az=30&el=10${START}`);
      await finished(page);
    });
    test('a long line wraps in the console and its first 15 characters are r', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.waitForSelector('#r-field');
      const line = ' '.repeat(1500) + '28' + 'x'.repeat(1500);
      await page.$eval('#r-field', (f, v) => { f.value = v; }, line);
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame after a long line');
      const look = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(look[0] <= look[1], `the page is ${look[0]} px wide in a window of ${look[1]}`);
      await address(page, `?r=28${'x'.repeat(13)}&az=30&el=10${START}`);
      await finished(page);
    });
    test('the field refuses as the address does', async () => {
      const page = await open(browser, server.origin + '/index.html');
      await page.type('#r-field', '150.02');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.lorenzPage.status !== null);
      const s = await state(page);
      assert.equal(s.console, `${PROMPT}150.02\nr must be 20<r<150\nlorenz ended (status 1)\n`);
      assert.equal(await shown(page, '#screen'), false);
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
        assert.equal(await shown(page, '#screen'), false);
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

  // The view in the address: opened with it, refused, following the
  // turns; the limits of the angles.
  view() {
    const views = [[28, 40, 0], [28, -360, 90], [99.96, 360, 45], [24.74, 30, 10], [150.01, 0, 89]];
    for (const [r, az, el] of views) {
      test(`?r=${r}&az=${az}&el=${el} shows that view`, async () => {
        const page = await open(browser, `${server.origin}/index.html?r=${r}&az=${az}&el=${el}`);
        await shows(page, r, draws(SEED).next().value, el, az, 'the view of the address');
        await address(page, `?r=${r}&az=${az}&el=${el}${START}`);
        await finished(page);
      });
    }
    test('the address\'s view without r: the field, then that view', async () => {
      const page = await open(browser, `${server.origin}/index.html?el=0`);
      await page.waitForSelector('#r-field');
      await page.type('#r-field', '28');
      await page.keyboard.press('Enter');
      await shows(page, 28, draws(SEED).next().value, 0, PH0, 'the view after the field');
      await address(page, `?el=0&r=28&az=30${START}`);
      await finished(page);
    });
    const refused = [['az', '400'], ['az', '-361'], ['az', '1.5'], ['el', '-1'], ['el', '91'], ['el', 'ten'], ['az', ''],
      ['el', '1e1'], ['t', 'abc'], ['t', '-1'], ['t', '2147483648'], ['t', '1.5'], ['n', '10001'], ['n', ''], ['n', '-1']];
    for (const [key, value] of refused) {
      test(`${key}=${value} is refused, named, and nothing starts`, async () => {
        const page = await open(browser, `${server.origin}/index.html?r=28&${key}=${value}`);
        await page.waitForFunction(() => window.lorenzPage.refused !== null);
        const look = await page.evaluate(() => ({ ...window.lorenzPage, text: document.getElementById('ended').innerText,
          focus: document.activeElement.id }));
        assert.ok(look.refused.startsWith(`${key}=${value} is refused`), look.refused);
        assert.ok(look.text.includes(`${key}=${value} is refused`), look.text);
        assert.equal(look.focus, 'again');
        await new Promise((ok) => setTimeout(ok, 300));
        const s = await state(page);
        assert.deepEqual([s.frames, s.status, s.console], [0, null, '']);
        assert.equal(await shown(page, '#screen'), false);
        await finished(page);
      });
    }
    test('the address follows the view without filling the history', async () => {
      const { page, k } = await started(28);
      const entries = await page.evaluate(() => history.length);
      await press(page, 'ArrowLeft', 3);
      await press(page, 'ArrowUp', 2);
      await shows(page, 28, k, TH0 - 2, PH0 + 3, 'Left x 3, Up x 2');
      await address(page, `?r=28&az=33&el=8${START}`);
      await press(page, 'ArrowRight', 10);
      await address(page, `?r=28&az=23&el=8${START}`);
      assert.equal(await page.evaluate(() => history.length), entries);
      await finished(page);
    });
    test('a press at an angle\'s limit is marked on its button and said', async () => {
      const { page, k } = await started(28, undefined, { width: 900, height: 400 });
      const marks = () => page.evaluate(() => ({
        off: [...document.querySelectorAll('#buttons [aria-disabled="true"]')].map((b) => b.getAttribute('aria-label')),
        said: document.getElementById('limit').textContent }));
      assert.deepEqual(await marks(), { off: [], said: '' });
      const steps = [
        ['ArrowUp', 10, TH0 - 10, PH0, ['Tilt up'], /^Up: at its limit/],
        ['ArrowLeft', 330, TH0 - 10, 360, ['Turn left', 'Tilt up'], /Left: at its limit/],
        ['ArrowDown', 95, 90, 360, ['Turn left', 'Tilt down'], /Down: at its limit.*Left: at its limit/],
        ['ArrowRight', 720, 90, -360, ['Turn right', 'Tilt down'], /Right: at its limit/],
        ['ArrowUp', 1, 89, -360, ['Turn right'], /^Right: at its limit \(azimuth -360\)$/],
      ];
      for (const [key, n, th, ph, off, said] of steps) {
        await press(page, key, n);
        await shows(page, 28, k, th, ph, `${n} x ${key}`);
        const m = await marks();
        assert.deepEqual(m.off, off, `${n} x ${key}`);
        assert.match(m.said, said);
      }
      await finished(page);
    });
  },

  // The buttons beyond the keys: End, Full screen, Save picture; two
  // fingers on the picture.
  controls() {
    test('Save picture saves the picture as a PNG of its 800 x 600 pixels, named after the view', async () => {
      const { page, k } = await started(28);
      await press(page, 'ArrowLeft', 3);
      await shows(page, 28, k, TH0, PH0 + 3, 'Left x 3');
      // The blob is read where the page makes its address: the page's
      // policy allows it no fetch.
      await page.evaluate(() => {
        window.saved = null;
        const blobs = new Map(), made = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          const url = made(blob);
          blobs.set(url, blob);
          return url;
        };
        HTMLAnchorElement.prototype.click = function () {
          blobs.get(this.href).arrayBuffer().then((b) => {
            let s = '';
            for (const c of new Uint8Array(b))
              s += String.fromCharCode(c);
            window.saved = { name: this.download, png: btoa(s) };
          });
        };
      });
      await page.click('#save');
      await page.waitForFunction(() => window.saved !== null);
      const saved = await page.evaluate(() => window.saved);
      assert.equal(saved.name, `lorenz-r28-az33-el10-t${SEED}-n0.png`);
      const bytes = Buffer.from(saved.png, 'base64'), png = decodePng(bytes);
      const texts = pngTexts(bytes);
      assert.deepEqual(Object.keys(texts), ['Title', 'Description', 'URL']);
      assert.equal(texts.Title, 'lorenz: r = 28, azimuth 33°, elevation 10°');
      assert.match(texts.Description, /^r = 28, seen from azimuth 33° and elevation 10°\. The orbit never repeats/);
      assert.equal(texts.URL, `${server.origin}/index.html?r=28&az=33&el=10${START}`);
      assert.deepEqual([png.width, png.height], [800, 600]);
      assert.equal(compare(expected(TOOL, 28, k, TH0, PH0 + 3), png.rgb), '', 'the saved picture');
      assert.equal(compare(await pixels(page), png.rgb), '', 'the saved picture against the canvas');
      await finished(page);
    });
    const touch = BROWSER === 'chromium';
    test(`End ${touch ? 'by touch' : 'by click'} ends with status 0; Start again brings the picture back, Another r asks`, async () => {
      const { page, gen } = await started(28, undefined, touch ? PHONE : DESKTOP);
      const tap = async (selector) => {
        if (!touch)
          return page.click(selector);
        return page.touchscreen.tap(...await centre(page, selector));
      };
      const end = async () => {
        await tap('[aria-label="End"]');
        await page.waitForFunction(() => window.lorenzPage.status !== null);
      };
      await press(page, 'ArrowLeft', 2);
      await press(page, 'r');
      await end();
      const s = await state(page);
      assert.equal(s.status, 0);
      assert.ok(s.console.endsWith(`${HELP}lorenz ended (status 0)\n`), s.console);
      assert.equal(await shown(page, '#controls'), false);
      assert.equal(await page.evaluate(() => location.search), `?r=28&az=32&el=10&t=${SEED}&n=1`, 'the address keeps it all');
      await Promise.all([page.waitForNavigation(), tap('#again')]);
      await shows(page, 28, gen.next().value, TH0, PH0 + 2, 'the same picture after Start again');
      await end();
      await Promise.all([page.waitForNavigation(), tap('#another')]);
      await page.waitForSelector('#r-field');
      await page.type('#r-field', '99.96');
      await page.keyboard.press('Enter');
      await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'the other r after Another r');
      await finished(page);
    });
    // The picture's box is the largest 4:3 that fits the window.
    async function fills(page) {
      const look = await page.evaluate(() => {
        const c = document.getElementById('screen').getBoundingClientRect();
        return { left: c.left, top: c.top, width: c.width, height: c.height, vw: innerWidth, vh: innerHeight };
      });
      const width = Math.min(look.vw, look.vh * 4 / 3);
      assert.ok(Math.abs(look.width - width) <= 1 && Math.abs(look.height - width * 3 / 4) <= 1, JSON.stringify(look));
      assert.ok(look.left >= -0.5 && look.top >= -0.5 && look.left + look.width <= look.vw + 0.5 &&
        look.top + look.height <= look.vh + 0.5, JSON.stringify(look));
    }
    // Waits until the picture is in full screen, either kind, or out of it.
    const untilFull = (page, on) => page.waitForFunction((want) =>
      Boolean(document.fullscreenElement || document.getElementById('stage').classList.contains('full')) === want, {}, on);
    const full = (page) => page.evaluate(() => [document.fullscreenElement?.id ?? null,
      document.getElementById('stage').classList.contains('full')]);
    test('Full screen shows the picture alone; keys turn it; Esc leaves it without ending; so does its ×', async () => {
      const { page, k } = await started(28);
      await page.click('#full');
      await untilFull(page, true);
      assert.deepEqual(await full(page), BROWSER === 'chromium' ? ['stage', false] : await full(page));
      await fills(page);
      assert.equal(await shown(page, '#controls'), true);
      await press(page, 'ArrowLeft', 2);
      await shows(page, 28, k, TH0, PH0 + 2, 'Left x 2 in full screen');
      // What the picture is, with it; a tap folds it away.
      await page.waitForFunction(() => document.getElementById('caption-text').textContent.includes('32'));
      assert.equal(await words(page, '#caption-text'), 'r = 28, azimuth 32°, elevation 10°');
      await page.click('#fold');
      assert.equal(await shown(page, '#caption'), false, 'folded');
      await page.click('#fold');
      assert.equal(await shown(page, '#caption'), true, 'unfolded');
      await press(page, 'Escape');
      await untilFull(page, false);
      await press(page, 'ArrowLeft');
      await shows(page, 28, k, TH0, PH0 + 3, 'Left after leaving full screen');
      assert.equal((await state(page)).status, null, 'Esc in full screen does not end the program');
      await page.click('#full');
      await untilFull(page, true);
      await page.click('#leave');
      await untilFull(page, false);
      assert.equal(await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width), 800);
      await finished(page);
    });
    if (BROWSER === 'chromium') {
      test('a phone without full screen for the page: the picture fills the window, a drag turns it, × leaves', async () => {
        const noApi = (p) => p.evaluateOnNewDocument(() => { delete Element.prototype.requestFullscreen; });
        const page = await open(browser, `${server.origin}/index.html?r=28`, SIDEWAYS, noApi);
        const k = draws(SEED).next().value;
        await shows(page, 28, k, TH0, PH0, 'first frame');
        await page.touchscreen.tap(...await centre(page, '#full'));
        await untilFull(page, true);
        assert.deepEqual(await full(page), [null, true]);
        await fills(page);
        const [x, y] = await page.evaluate(() => [innerWidth / 2, innerHeight / 2]);
        await page.touchscreen.touchStart(x, y);
        await page.touchscreen.touchMove(x + 40, y);
        // The finger rests before it lifts: lifted in motion it would fling,
        // and the browser takes the next tap as the one that stops the fling.
        await new Promise((resolve) => setTimeout(resolve, REST));
        await page.touchscreen.touchEnd();
        await shows(page, 28, k, TH0, PH0 - 10, 'a drag in full screen');
        await page.touchscreen.tap(...await centre(page, '#leave'));
        await untilFull(page, false);
        assert.deepEqual(await full(page), [null, false]);
        await finished(page);
      });
      test('two fingers on the picture turn nothing', async () => {
        const { page } = await started(28, undefined, PHONE);
        const [x, y] = await centre(page, '#screen');
        const cdp = await page.createCDPSession();
        const touch = (type, d) => cdp.send('Input.dispatchTouchEvent', { type,
          touchPoints: type === 'touchEnd' ? [] : [{ x: x - 20 - d, y: y - d, id: 1 }, { x: x + 20 + d, y: y + d, id: 2 }] });
        await touch('touchStart', 0);
        for (let d = 4; d <= 60; d += 4)
          await touch('touchMove', d);
        await touch('touchEnd', 60);
        await idle(page);
        assert.equal((await state(page)).frames, 1);
        await finished(page);
      });
    }
  },

  // The app: its folder, installable, the saved release first whatever the
  // network answers, and a new release only whole, when the person takes it.
  app() {
    test('the page\'s folder holds the page alone, and its worker keeps all of it but the screenshots, each file with its SHA-256', () => {
      const files = readdirSync(DIR).sort();
      assert.deepEqual(files, ['index.html', 'lorenz-192.png', 'lorenz-512.png', 'lorenz-maskable-512.png',
        'lorenz.png', 'manifest.webmanifest', 'screenshot-narrow.png', 'screenshot-wide.png', 'sw.js']);
      const sw = readFileSync(path.join(DIR, 'sw.js'), 'utf8');
      const saved = workerFiles(sw);
      assert.deepEqual(Object.keys(saved), files.filter(kept));
      for (const [name, sum] of Object.entries(saved))
        assert.equal(sum, createHash('sha256').update(readFileSync(path.join(DIR, name))).digest('hex'), name);
      assert.equal(workerFor(DIR), sw, 'the tests make a release\'s worker as the build does');
    });
    test('the page is one file with its style and scripts, and names one small icon: the home screen\'s come later', () => {
      const html = readFileSync(path.join(DIR, 'index.html'), 'utf8');
      assert.deepEqual(html.match(/<script[^>]* src=|<link[^>]* rel="(stylesheet|preload)"/g), null);
      assert.deepEqual([...html.matchAll(/<link [^>]*>/g)].map((m) => m[0]).filter((l) => /icon/.test(l)),
        ['<link rel="icon" type="image/png" sizes="32x32" href="lorenz.png">']);
      const png = decodePng(readFileSync(path.join(DIR, 'lorenz.png')));
      assert.equal(`${png.width}x${png.height}`, '32x32');
    });
    if (BROWSER === 'chromium') {
      test('installable: no installability error, the manifest read with its icons', async () => {
        const { page } = await started(28);
        await page.evaluate(() => navigator.serviceWorker.ready);
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        assert.ok(manifest.url.endsWith('/manifest.webmanifest'), manifest.url);
        const m = JSON.parse(manifest.data);
        assert.deepEqual(m.icons.map((i) => [i.sizes, i.purpose]), [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
        for (const icon of m.icons) {
          const png = decodePng(readFileSync(path.join(DIR, icon.src)));
          assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
        }
        assert.equal(await page.$eval('link[rel="apple-touch-icon"]', (l) => l.getAttribute('href')), 'lorenz-192.png');
        // The install dialog's pictures, wide and narrow, and the presets
        // as shortcuts.
        assert.deepEqual(m.screenshots.map((s) => s.form_factor), ['wide', 'narrow']);
        assert.deepEqual(m.shortcuts.map((s) => s.url), ['19.99', '24.74', '28', '99.96', '150'].map((r) => `index.html?r=${r}`));
        for (const image of [...m.screenshots, ...m.shortcuts.flatMap((s) => s.icons)]) {
          const png = decodePng(readFileSync(path.join(DIR, image.src)));
          assert.equal(`${png.width}x${png.height}`, image.sizes, image.src);
        }
        await finished(page);
      });
    }

    const k = draws(SEED).next().value;
    const HTML = { 'Content-Type': 'text/html' };
    // What a school's network answers in place of the server: [what, answer(portal)],
    // portal being another origin that answers with the release's own bytes,
    // readable from this one, so that only the redirect gives it away.
    const OUTAGES = [
      ['a server answering 503', () => [503, { 'Content-Type': 'text/plain' }, 'Service unavailable']],
      ['a Wi-Fi login page answering 200', () => [200, HTML, '<!DOCTYPE html><title>Log in</title><form>Wi-Fi</form>']],
      ['a filter\'s 403 block page', () => [403, HTML, '<!DOCTYPE html><title>Blocked</title><p>Blocked by policy</p>']],
      ['a redirect to another origin', (name, portal) => [302, { Location: portal.origin + name }, '']],
    ];
    const MARK = '<span id="lorenz-release" hidden>2</span>\n</body>';  // what the next release adds: words, which the page's policy lets in
    const running = (page) => page.evaluate(() => Number(document.getElementById('lorenz-release')?.textContent) || undefined);

    // A copy of the page on a port of its own, visited once, the worker in
    // charge of it; and a portal on another origin that serves the copy's
    // files to any origin. Runs body, then ends them.
    async function visited(body) {
      const dir = mkdtempSync(path.join(tmpdir(), 'lorenz-page-'));
      cpSync(DIR, dir, { recursive: true });
      const site = await serve(dir), portal = await serve(dir);
      portal.answer = (name) => [200, { 'Access-Control-Allow-Origin': '*' }, readFileSync(path.join(dir, name))];
      try {
        const page = await open(browser, `${site.origin}/index.html?r=28`);
        await shows(page, 28, k, TH0, PH0, 'first visit');
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
        await body({ dir, site, portal, page, first: await page.evaluate(() => caches.keys()) });
      } finally {
        await site.close();
        await portal.close();
        rmSync(dir, { recursive: true, force: true });
      }
    }

    // Writes the next release into dir: index.html with MARK, and its
    // worker. Returns its version and the index.html it replaced.
    function release(dir) {
      const html = path.join(dir, 'index.html'), old = readFileSync(html);
      writeFileSync(html, old.toString().replace('</body>', MARK));
      const sw = workerFor(dir);
      writeFileSync(path.join(dir, 'sw.js'), sw);
      return { version: workerVersion(sw), old };
    }

    // Reloads and checks that the page running is the release asked for,
    // drawn pixel-exact.
    async function runs(page, next, what) {
      await page.reload();
      await shows(page, 28, k, TH0, PH0, what);
      assert.equal(await running(page), next ? 2 : undefined, `${what}: which release`);
    }

    // Asks the browser to check sw.js now, and waits for what became of the
    // worker it found: 'installed' (taken, waiting) or 'redundant' (refused).
    const checked = (page) => page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const found = new Promise((ok) => registration.addEventListener('updatefound', () => ok(registration.installing)));
      await registration.update();
      const worker = registration.installing || await found;
      while (!['installed', 'redundant'].includes(worker.state))
        await new Promise((ok) => worker.addEventListener('statechange', ok, { once: true }));
      return worker.state;
    });

    const announced = (page) => page.$eval('#update', (e) => !e.hidden);

    test('after one visit, the saved app draws whatever the network answers, and with no network', async () => {
      await visited(async ({ site, portal, page, first }) => {
        for (const [what, answer] of OUTAGES) {
          site.answer = (name) => answer(name, portal);
          await runs(page, false, what);
        }
        await site.close();
        await runs(page, false, 'no server');
        assert.deepEqual(await page.evaluate(() => caches.keys()), first, 'the saved release alone');
        assert.equal(await announced(page), false);
        page.errors = page.errors.filter((e) => !e.startsWith('failed: '));
        await finished(page);
      });
    });

    test('a new release is never taken from answers that are not its files, nor half-published', async () => {
      await visited(async ({ dir, site, portal, page, first }) => {
        const { old } = release(dir);
        const cases = [...OUTAGES.map(([what, answer]) => [what, (name) => answer(name, portal)]),
          ['the new worker beside the old index.html', (name) => name === '/index.html' && [200, HTML, old]]];
        for (const [what, answer] of cases) {
          site.answer = (name) => name !== '/sw.js' && answer(name);
          await runs(page, false, `the saved release, with ${what}`);
          assert.equal(await checked(page), 'redundant', `the new release refused, with ${what}`);
          assert.deepEqual(await page.evaluate(() => caches.keys()), first, what);
          assert.equal(await announced(page), false, what);
        }
        site.answer = null;
        assert.equal(await checked(page), 'installed', 'the same release, whole, is taken');
        await finished(page);
      });
    });

    test('a new release, whole, is announced, one button reloads into it, and it runs whole, offline too', async () => {
      await visited(async ({ dir, site, page, first }) => {
        const { version } = release(dir);
        await runs(page, false, 'the saved release while the new one arrives');
        await page.waitForFunction(() => document.getElementById('update-text').textContent === 'A new version is ready.',
          { timeout: 60000 });
        assert.equal(await running(page), undefined, 'announced, not yet running');
        // Each release in a cache of its own, whole.
        const marked = await page.evaluate(async () => Object.fromEntries(await Promise.all((await caches.keys())
          .map(async (key) => [key, await (await (await caches.open(key)).match('index.html')).text()]))));
        assert.deepEqual(Object.keys(marked).sort(), [...first, `lorenz-${version}`].sort());
        for (const [key, html] of Object.entries(marked))
          assert.equal(html.includes(MARK), key === `lorenz-${version}`, key);

        await Promise.all([page.waitForNavigation(), page.click('#update-now')]);
        await shows(page, 28, k, TH0, PH0, 'the new release');
        assert.equal(await running(page), 2, 'the new release runs');
        assert.deepEqual(await page.evaluate(() => caches.keys()), [`lorenz-${version}`], 'its cache alone');
        assert.equal(await announced(page), false);
        await site.close();
        await runs(page, true, 'the new release, offline');
        page.errors = page.errors.filter((e) => !e.startsWith('failed: '));
        await finished(page);
      });
    });

    test('opened from disk, the page stays as it is: no worker, no manifest', async () => {
      const { page } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
      await page.evaluate(() => new Promise((ok) => setTimeout(ok)));  // after the first frame's own timer
      assert.deepEqual(page.requests.filter((u) => /\/(sw\.js|manifest\.webmanifest)$/.test(u)), []);
      assert.equal(await page.$('link[rel="manifest"]'), null);
      assert.equal(await announced(page), false);
      await finished(page);
    });
  },

  // A number from a comma keypad, in the field or the address.
  comma() {
    const cases = [['the field', '', '99,96'], ['the field', '', ' 99,96 '], ['the address', '?r=99,96', ''],
      ['the address', '?r=%2099%2C96%20', '']];
    for (const [where, search, typed] of cases) {
      test(`"${typed || decodeURIComponent(search.slice(3))}" in ${where} draws r = 99.96`, async () => {
        const page = await open(browser, `${server.origin}/index.html${search}`);
        if (typed) {
          await page.waitForSelector('#r-field');
          await page.type('#r-field', typed);
          await page.keyboard.press('Enter');
        }
        await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'first frame');
        assert.ok((await state(page)).console.endsWith(`r =  99.960\n${HELP}`));
        assert.equal(await page.$eval('#read-as', (e) => e.textContent), '', 'nothing to add to the echo');
        await address(page, `?r=99.96&az=30&el=10${START}`);
        await finished(page);
      });
    }
    for (const [where, search, typed] of [['the address', '?r=28abc', ''], ['the field', '', '28abc']]) {
      test(`"28abc" in ${where} draws r = 28 and says so beside the echo`, async () => {
        const page = await open(browser, `${server.origin}/index.html${search}`);
        if (typed) {
          await page.type('#r-field', typed);
          await page.keyboard.press('Enter');
        }
        await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame');
        assert.equal(await words(page, '#read-as'), '“28abc” read as 28');
        await finished(page);
      });
    }
  },

  // The page as a guest: framed in another site's page, and served under
  // a strict host's policy.
  guest() {
    test('framed on another origin: the page around keeps the keys until the picture is clicked', async () => {
      const course = await serve(DIR, { '/course.html': `<!DOCTYPE html><title>A course</title><link rel="icon" href="data:,">
<p><label>Answer <input id="quiz" autofocus></label></p>
<iframe src="${server.origin}/index.html?r=28" width="840" height="900"></iframe>` });
      try {
        const page = await open(browser, `${course.origin}/course.html`, { width: 1000, height: 1000 });
        const k = draws(SEED).next().value;
        await page.waitForFunction(() => document.activeElement.id === 'quiz');
        const inner = await (await page.$('iframe')).contentFrame();
        await inner.waitForFunction(() => window.lorenzPage && window.lorenzPage.idle);
        await page.keyboard.type('chaos');
        assert.equal(await page.$eval('#quiz', (q) => q.value), 'chaos', 'every letter in the course page\'s field');
        assert.equal(await inner.evaluate(() => window.lorenzPage.frames), 1, 'no key reached the picture');
        const frameAt = await page.$eval('iframe', (f) => [f.getBoundingClientRect().left, f.getBoundingClientRect().top]);
        const [x, y] = await inner.$eval('#screen', (c) => [c.getBoundingClientRect().left + 100, c.getBoundingClientRect().top + 100]);
        await page.mouse.click(frameAt[0] + x, frameAt[1] + y);
        await page.keyboard.press('ArrowLeft');
        await inner.waitForFunction(() => window.lorenzPage.frames === 2 && window.lorenzPage.idle);
        const got = Buffer.from(await inner.evaluate(PIXELS_JS), 'base64');
        assert.equal(compare(expected(TOOL, 28, k, TH0, PH0 + 1), got), '', 'Left after a click on the picture');
        // The frame allows no full screen: the control says so, and the
        // view opens in a tab of its own.
        await inner.click('#full');
        assert.match(await inner.$eval('#frame-note', (e) => e.textContent), /^This frame does not allow full screen/);
        await inner.waitForFunction(() => document.getElementById('view-link').href.includes('az=31'));
        const link = await inner.$eval('#view-link', (a) => [a.href, a.target, a.getClientRects().length > 0]);
        assert.deepEqual(link, [`${server.origin}/index.html?r=28&az=31&el=10${START}`, '_blank', true]);
        await inner.click('#save');
        assert.match(await inner.$eval('#frame-note', (e) => e.textContent), /^If nothing was saved, this frame does not allow downloads/);
        await finished(page);
      } finally {
        await course.close();
      }
    });
    test('not framed: no link to itself, and no blocked request', async () => {
      const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, blocked);
      await idle(page);
      assert.equal(await shown(page, '#framed'), false);
      assert.deepEqual(await page.evaluate(() => window.blocked), []);
      await finished(page);
    });

    const strict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";
    const withHashes = readFileSync(HEADER, 'utf8').replace(/^Content-Security-Policy: /, '').trim();
    test('a strict host that adds the printed hashes: the picture, keys, and nothing blocked', async () => {
      assert.ok(withHashes.startsWith("default-src 'self'; script-src 'self' 'sha256-"), withHashes);
      const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': withHashes });
      try {
        const page = await open(browser, `${host.origin}/index.html?r=28`, DESKTOP, blocked);
        const k = draws(SEED).next().value;
        await shows(page, 28, k, TH0, PH0, 'first frame');
        await press(page, 'ArrowRight');
        await shows(page, 28, k, TH0, PH0 - 1, 'Right');
        assert.deepEqual(await page.evaluate(() => window.blocked), []);
        assert.equal(await shown(page, '#cannot-run'), false);
        await finished(page);
      } finally {
        await host.close();
      }
    });
    const cannot = [
      ['the strict header alone', strict, /its scripts have not run here.*Content-Security-Policy must allow them/s],
      ['the hashes without WebAssembly', withHashes.replace(" 'wasm-unsafe-eval'", ''),
        /^lorenz cannot start here: the site that serves this page does not allow WebAssembly/],
    ];
    test('WebAssembly blocked: no black box and no buttons that do nothing', async () => {
      const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': cannot[1][1] });
      try {
        const page = await open(browser, `${host.origin}/index.html?r=28`);
        await page.waitForFunction(() => document.getElementById('cannot-run').getClientRects().length > 0);
        assert.deepEqual([await shown(page, '#screen'), await shown(page, '#controls')], [false, false]);
        await page.close();
      } finally {
        await host.close();
      }
    });
    for (const [name, policy, says] of cannot) {
      test(`${name}: the page says in words that it cannot run`, async () => {
        const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': policy });
        try {
          const page = await open(browser, `${host.origin}/index.html?r=28`, DESKTOP, blocked);
          await page.waitForFunction(() => window.blocked.length > 0);
          await page.waitForFunction(() => document.getElementById('cannot-run').getClientRects().length > 0);
          assert.match(await words(page, '#cannot-run'), says);
          assert.equal(await page.evaluate(() => window.lorenzPage?.frames ?? 0), 0);
          await page.close();
        } finally {
          await host.close();
        }
      });
    }
  },

  // What a screen reader says of the picture, and the page's contrast and
  // focus rings in light and dark.
  described() {
    const gallery = [
      [19.99, /^The orbit settles into the fixed point near \(7\.1, 7\.1, 19\.0\) and stays there\.$/],
      [24.74, /^The orbit never repeats in its 30000 stored steps: it is chaotic and switches wings \d+ times/],
      [28, /^The orbit never repeats in its 30000 stored steps: it is chaotic and switches wings \d+ times/],
      [99.96, /^The orbit closes into a periodic cycle that goes once round one wing and twice round the other/],
      [150, /^The orbit closes into a periodic cycle that goes twice round each wing/],
    ];
    const description = (page) => page.$eval('#screen', (c) => document.getElementById(c.getAttribute('aria-describedby')).textContent);
    for (const [r, says] of gallery) {
      test(`r = ${r}: the picture's description says what its orbit does`, async () => {
        const page = await open(browser, `${server.origin}/index.html?r=${r}`);
        await idle(page);
        await page.waitForFunction(() => document.getElementById('described').textContent !== '');
        const text = await description(page);
        const view = `r = ${r}, seen from azimuth 30° and elevation 10°. `;
        assert.ok(text.startsWith(view), text);
        assert.match(text.slice(view.length), says);
        await finished(page);
      });
    }
    test('a turn is said once the view stands still, and the description follows it; the ended status is words', async () => {
      const { page } = await started(28);
      await page.waitForFunction(() => document.getElementById('described').textContent !== '');
      assert.equal(await page.$eval('#turned', (e) => [e.textContent, e.getAttribute('role')].join()), ',status');
      await press(page, 'ArrowLeft', 3);
      await page.waitForFunction(() => document.getElementById('turned').textContent !== '');
      assert.equal(await page.$eval('#turned', (e) => e.textContent), 'Turned to azimuth 33°, elevation 10°.');
      assert.match(await description(page), /^r = 28, seen from azimuth 33° and elevation 10°\. The orbit never repeats/);
      await page.click('[aria-label="End"]');
      await page.waitForFunction(() => window.lorenzPage.status !== null);
      const statuses = await page.$$eval('[role="status"]', (all) => all.filter((s) => s.querySelector('button, a, input'))
        .map((s) => s.id));
      assert.deepEqual(statuses, [], 'no control inside a status');
      assert.equal(await words(page, '#ended-text'), 'lorenz ended.');
      await finished(page);
    });

    // The contrast of a colour against another, as WCAG reckons it.
    const contrast = (a, b) => {
      const lum = (c) => {
        const [r, g, bl] = c.match(/[\d.]+/g).slice(0, 3).map((v) => {
          const s = Number(v) / 255;
          return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
      };
      const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
      return (hi + 0.05) / (lo + 0.05);
    };
    const AXE = readFileSync(new URL('node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
    const axe = async (page) => {
      await page.evaluate(AXE);
      return page.evaluate(async () => (await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }))
        .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    };
    // Every control's ring as the keyboard reaches it with Tab: its width,
    // and its contrast with the page. Chromium's: headless Firefox, driven
    // over BiDi, shows no ring on some controls reached by Tab after a
    // click, whatever their style.
    const rings = async (page) => {
      if (BROWSER !== 'chromium')
        return;
      const controls = await page.$$eval('button, input, a', (all) => all.filter((e) => e.getClientRects().length > 0)
        .map((e) => e.id || e.textContent.trim()));
      const seen = new Map();
      for (let i = 0; i < controls.length + 3; i++) {
        await page.keyboard.press('Tab');
        const look = await page.evaluate(() => {
          const e = document.activeElement, s = getComputedStyle(e);
          return e.matches('button, input, a') && { id: e.id || e.textContent.trim(), width: parseFloat(s.outlineWidth),
            style: s.outlineStyle, colour: s.outlineColor, page: getComputedStyle(document.body).backgroundColor };
        });
        if (look && !seen.has(look.id))  // the first round only: focus coming back from the browser's own is no Tab
          seen.set(look.id, look);
      }
      assert.deepEqual([...seen.keys()].sort(), [...controls].sort(), 'Tab reaches every control');
      for (const l of seen.values()) {
        assert.ok(l.style !== 'none' && l.width >= 2, `${l.id}: a ring of ${l.width} px, ${l.style}`);
        assert.ok(contrast(l.colour, l.page) >= 3, `${l.id}: ${l.colour} on ${l.page}`);
      }
    };
    for (const scheme of ['light', 'dark']) {
      test(`${scheme}: the page in its scheme, no accessibility violation, a clear ring on every control`, async () => {
        // Chromium emulates the scheme for a page; Firefox takes it from a
        // preference of its own (0 dark, 1 light), so it gets a browser of
        // its own.
        const firefox = BROWSER === 'firefox'
          ? await launch('firefox', { 'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1 }) : null;
        const emulate = (p) => (firefox ? null : p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]));
        try {
          for (const search of ['?r=28', '']) {
            const page = await open(firefox || browser, `${server.origin}/index.html${search}`, DESKTOP, emulate);
            if (search)
              await idle(page);
            else
              await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
            const back = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
            assert.equal(contrast(back, 'rgb(0, 0, 0)') < 2, scheme === 'dark', `the page's ${back} around the black picture`);
            assert.deepEqual(await axe(page), [], `index.html${search}`);
            await rings(page);
            if (search) {
              await page.click('[aria-label="End"]');
              await page.waitForFunction(() => window.lorenzPage.status !== null);
              assert.deepEqual(await axe(page), [], 'ended');
              await rings(page);
            }
            await finished(page);
          }
        } finally {
          await firefox?.close();
        }
      });
    }
  },

  // A lesson: r changed without ending, one orbit from one link, the link
  // shared and embedded, the picture printed.
  lesson() {
    const changes = [
      ['the field, with a comma', async (page) => {
        await page.$eval('#r-now', (f) => { f.value = ''; });
        await page.type('#r-now', '99,96');
        await page.keyboard.press('Enter');
      }, 99.96],
      ['a preset', (page) => page.click('#presets [data-r="150"]'), 150],
      ['the slider', (page) => page.$eval('#r-slide', (s) => {
        s.value = '24.74';
        s.dispatchEvent(new Event('change'));
      }), 24.74],
    ];
    for (const [how, change, r] of changes) {
      test(`r changed by ${how} while it runs keeps the view and the start`, async () => {
        const { page, gen } = await started(28);
        await press(page, 'ArrowLeft', 3);
        await press(page, 'R');
        const k = gen.next().value;
        await shows(page, 28, k, TH0, PH0 + 3, 'Left x 3, R');
        await address(page, `?r=28&az=33&el=10&t=${SEED}&n=1`);
        await Promise.all([page.waitForNavigation(), change(page)]);
        await shows(page, r, k, TH0, PH0 + 3, `r = ${r} at the same view, from the same start`);
        await address(page, `?r=${r}&az=33&el=10&t=${SEED}&n=1`);
        assert.equal(await page.$eval('#r-now', (f) => f.value), String(r));
        await finished(page);
      });
    }
    test('a link with t and n draws that orbit; R raises n and draws the next', async () => {
      const t = 1765432101, gen = draws(t);
      const page = await open(browser, `${server.origin}/index.html?r=99.96&az=30&el=10&t=${t}&n=2`);
      gen.next();
      gen.next();
      await shows(page, 99.96, gen.next().value, TH0, PH0, 'n = 2');
      await press(page, 'r');
      await shows(page, 99.96, gen.next().value, TH0, PH0, 'R');
      await address(page, `?r=99.96&az=30&el=10&t=${t}&n=3`);
      await finished(page);
    });
    const shareSheet = (page) => page.evaluateOnNewDocument(() => {
      window.sheets = [];
      navigator.share = async (data) => { window.sheets.push(data); };
    });
    test('Share opens the share sheet where there is one, with the whole link', async () => {
      const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, shareSheet);
      await idle(page);
      await press(page, 'ArrowUp');
      await address(page, `?r=28&az=30&el=9${START}`);
      await page.click('#share');
      await page.waitForFunction(() => window.sheets.length > 0);
      assert.deepEqual(await page.evaluate(() => window.sheets), [{ title: 'lorenz', text: 'r = 28, azimuth 30°, elevation 9°',
        url: `${server.origin}/index.html?r=28&az=30&el=9${START}` }]);
      await finished(page);
    });
    if (BROWSER === 'chromium') {
      test('Share copies the whole link where there is no share sheet, and says so', async () => {
        const { page } = await started(28);
        await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
          'clipboard-sanitized-write']);
        await page.evaluate(() => { delete Navigator.prototype.share; });
        await page.click('#share');
        await page.waitForFunction(() => document.getElementById('shared').textContent !== '');
        const link = `${server.origin}/index.html?r=28&az=30&el=10${START}`;
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
        assert.equal(await words(page, '#shared'), `Link copied: ${link}`);
        await finished(page);
      });
      test('printed: one page, the picture and its caption with the link, no button', async () => {
        const { page } = await started(28);
        await page.emulateMediaType('print');
        const look = await page.evaluate(() => ({
          buttons: [...document.querySelectorAll('button, input')].filter((b) => b.getClientRects().length > 0).length,
          picture: document.getElementById('screen').getClientRects().length > 0,
          caption: document.getElementById('caption').innerText }));
        const link = `${server.origin}/index.html?r=28&az=30&el=10${START}`;
        assert.deepEqual(look, { buttons: 0, picture: true, caption: `r = 28, azimuth 30°, elevation 10°\n${link}` });
        const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
        assert.deepEqual(pdf.match(/\/Count\s*\d+/g), ['/Count 1'], 'the pages');
        await finished(page);
      });
    }
    // Both pictures of a comparison show the frames of their r at the view
    // th, ph: the second once its own address has followed it.
    async function both(page, twin, k, th, ph, what) {
      await shows(page, 28, k, th, ph, what);
      await twin.waitForFunction((s) => location.search.includes(s) && window.lorenzPage.idle, { timeout: 30000 },
        `az=${ph}&el=${th}&`);
      const got = Buffer.from(await twin.evaluate(PIXELS_JS), 'base64');
      assert.equal(compare(expected(TOOL, 99.96, k, th, ph), got), '', `${what}: the second picture`);
    }
    const boxes = (page) => page.evaluate(() => ['screen', 'twin'].map((id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width };
    }));
    test('Compare: two pictures side by side, each exact for its r, turned together by keys, a button and a drag', async () => {
      const page = await open(browser, `${server.origin}/index.html?r=28&r2=99.96`, { width: 1920, height: 1080 });
      const k = draws(SEED).next().value;
      const twin = await page.waitForFrame((f) => f.url().includes('twin=1'));
      await both(page, twin, k, TH0, PH0, 'first frames');
      const [one, two] = await boxes(page);
      assert.ok(one.top === two.top && two.left >= one.right && one.width === 800 && two.width === 800, JSON.stringify([one, two]));
      await press(page, 'ArrowLeft', 2);
      await both(page, twin, k, TH0, PH0 + 2, 'Left x 2');
      await page.click('[aria-label="Tilt up"]');
      await both(page, twin, k, TH0 - 1, PH0 + 2, 'Tilt up');
      // A drag over the second picture turns both too.
      const [x, y] = [two.left + 400, two.top + 300];
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x - 20, y, { steps: 4 });
      await page.mouse.up();
      await both(page, twin, k, TH0 - 1, PH0 + 7, 'a drag over the second picture');
      await address(page, `?r=28&r2=99.96&az=37&el=9${START}`);
      await finished(page);
    });
    if (BROWSER === 'chromium') {
      test('Compare on a phone held upright: one picture above the other', async () => {
        const page = await open(browser, `${server.origin}/index.html?r=28&r2=99.96`, PHONE);
        const k = draws(SEED).next().value;
        const twin = await page.waitForFrame((f) => f.url().includes('twin=1'));
        await both(page, twin, k, TH0, PH0, 'first frames');
        const [one, two] = await boxes(page);
        assert.ok(two.top >= one.bottom && one.width >= 380 && two.width === one.width, JSON.stringify([one, two]));
        await finished(page);
      });
    }
    test('the embed code, pasted into a page on another origin, draws the view there, full screen allowed', async () => {
      const { page, k } = await started(28);
      await press(page, 'ArrowLeft');
      await shows(page, 28, k, TH0, PH0 + 1, 'Left');
      await page.click('#embed');
      await page.waitForFunction(() => document.getElementById('embed-code').value.includes('az=31'));
      const code = await page.$eval('#embed-code', (t) => t.value);
      assert.match(code, /^<iframe src="[^"]+" title="lorenz: the Lorenz attractor" width="840" height="720" allow="fullscreen"/);
      await finished(page);
      const course = await serve(DIR, { '/course.html': `<!DOCTYPE html><title>A course</title><link rel="icon" href="data:,">
${code}` });
      try {
        const outer = await open(browser, `${course.origin}/course.html`, { width: 1000, height: 900 });
        const inner = await (await outer.$('iframe')).contentFrame();
        await inner.waitForFunction(() => window.lorenzPage && window.lorenzPage.idle && window.lorenzPage.frames > 1);
        const got = Buffer.from(await inner.evaluate(PIXELS_JS), 'base64');
        assert.equal(compare(expected(TOOL, 28, k, TH0, PH0 + 1), got), '', 'the embedded view');
        assert.equal(await inner.evaluate(() => document.fullscreenEnabled), true);
        await finished(outer);
      } finally {
        await course.close();
      }
    });
  },

  file() {
    test('opened from disk: Compare, both pictures turned together', async () => {
      const url = pathToFileURL(`${DIR}/index.html`).href;
      const page = await open(browser, `${url}?r=28&r2=99.96`, { width: 1920, height: 1080 });
      const k = draws(SEED).next().value;
      const twin = await page.waitForFrame((f) => f.url().includes('twin=1'));
      await twin.waitForFunction(() => window.lorenzPage && window.lorenzPage.frames > 0);
      await press(page, 'ArrowRight');
      await shows(page, 28, k, TH0, PH0 - 1, 'Right from disk');
      await twin.waitForFunction(() => window.lorenzPage.frames === 2 && window.lorenzPage.idle);
      const got = Buffer.from(await twin.evaluate(PIXELS_JS), 'base64');
      assert.equal(compare(expected(TOOL, 99.96, k, TH0, PH0 - 1), got), '', 'the second picture, turned');
      await finished(page);
    });
    test('opened from disk: first frame and a key', async () => {
      const { page, k } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
      await press(page, 'ArrowRight');
      await shows(page, 28, k, TH0, PH0 - 1, 'Right from disk');
      assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
      await finished(page);
    });
  },
};

// ctest registers the groups that groups.txt lists: a group missing there would never run.
const listed = readFileSync(new URL('groups.txt', import.meta.url), 'utf8').split('\n').filter(Boolean);
assert.deepEqual(Object.keys(groups).sort(), [...listed].sort(), 'the groups are those of groups.txt');
assert.ok(groups[GROUP], `LORENZ_GROUP is one of ${Object.keys(groups).join(', ')}`);
groups[GROUP]();
