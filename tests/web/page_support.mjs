// What the page's groups of browser tests share (each group is a file of
// groups/, run alone by node): the browser and the server that a group's
// tests use, started before them and closed after, and the steps that the
// tests take. The page's clock is fixed, so k follows from the C library's
// generator, and every frame is compared pixel for pixel, colours exact,
// against the frame that the program's own code renders in memory.
// LORENZ_BROWSER (chromium or firefox), LORENZ_WEB_DIR (the page's folder),
// LORENZ_EXPECTED_FRAME (the memory rendering tool), LORENZ_PICTURE (the
// comparator) and LORENZ_WEB_HEADER come from ctest.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { DESKTOP, HELP, TITLE, SEED, compare, draws, expected, failures, idle, launch, open, pixels, reach, serve, state } from './support.mjs';

export const BROWSER = process.env.LORENZ_BROWSER;
export const DIR = process.env.LORENZ_WEB_DIR;
export const TOOL = process.env.LORENZ_EXPECTED_FRAME;
export const HEADER = process.env.LORENZ_WEB_HEADER;  // the strict host's header that the build wrote
export const TH0 = 10, PH0 = 30;  // the start view
export const STEP = 4;  // CSS px of a drag for one degree
export const START = `&t=${SEED}&n=0`;  // the start that the address keeps: the clock's second, no new orbit
export const REST = 200;  // ms a finger rests before it lifts, so that a drag ends without a fling

// Emulated screens: puppeteer's Firefox takes a size but no touch.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const SIDEWAYS = { ...PHONE, width: 844, height: 390 };
export const FOLD = { width: 280, height: 653, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const TABLET = { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const SCREENS = BROWSER === 'firefox'
  ? [['phone width', { width: 390, height: 844 }, false]]
  : [['phone upright', PHONE, false], ['phone sideways', SIDEWAYS, false], ['tablet', TABLET, true],
    ['desktop', { width: 1280, height: 800 }, true], ['folding phone upright', FOLD, false],
    ['folding phone sideways', { ...FOLD, width: 653, height: 280 }, false]];

export let browser, server;
before(async () => {
  browser = await launch(BROWSER);
  server = await serve(DIR);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Waits until the page has settled, then checks its picture.
export async function shows(page, r, k, th, ph, what) {
  await idle(page);
  assert.equal(compare(expected(TOOL, r, k, th, ph), await pixels(page)), '', what);
}

// A page opened with ?r=R, its first frame checked; returns it, the draw
// of its orbit and the generator's later draws.
export async function started(r, base = server.origin + '/index.html', viewport = DESKTOP) {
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
// inside the page is a data: address, the numbers' worker a blob: of its
// own).
export const foreign = (page, own) => page.requests.filter((u) => !u.startsWith(own) && !/^(data|blob):/.test(u))
  .map((u) => u.slice(0, 100));

// Every test ends here: no page error, no failed request, no dialog.
export async function finished(page) {
  assert.deepEqual(failures(page), []);
  await page.close();
}

// Records what the page's policy, or its host's, blocked.
export const blocked = (page) => page.evaluateOnNewDocument(() => {
  window.blocked = [];
  document.addEventListener('securitypolicyviolation', (e) => window.blocked.push(`${e.violatedDirective} ${e.blockedURI}`));
});

// The words of an element, where it takes up room on the page, its task
// shown as a person would show it.
export const words = async (page, selector) => {
  await reach(page, selector);
  return page.$eval(selector, (e) => (e.getClientRects().length ? e.innerText : null));
};

// The middle of an element on the page now, where a finger taps it.
export const centre = async (page, selector) => {
  await reach(page, selector);
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
};

// Whether an element takes up room on the page.
export const shown = (page, selector) => page.$eval(selector, (e) => e.getClientRects().length > 0);

// Waits for the address to follow the view (it does once the view stands
// still), and checks it.
export async function address(page, search) {
  await page.waitForFunction((s) => location.search === s, { timeout: 60000 }, search)
    .catch(() => {});
  assert.equal(await page.evaluate(() => location.search), search, 'the address');
}

// Presses the key n times, each a keydown and a keyup.
export async function press(page, key, n = 1) {
  for (let i = 0; i < n; i++)
    await page.keyboard.press(key);
}

// Presses the button and returns the count files that it downloads, each
// { name, bytes }. A blob is read where the page makes its address: the
// page's policy allows it no fetch.
export async function downloads(page, button, count) {
  await page.evaluate(() => {
    window.saved = [];
    const blobs = new Map(), made = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = made(blob);
      blobs.set(url, blob);
      return url;
    };
    HTMLAnchorElement.prototype.click = function () {
      const name = this.download;
      blobs.get(this.href).arrayBuffer().then((b) => {
        let s = '';
        for (const c of new Uint8Array(b))
          s += String.fromCharCode(c);
        window.saved.push({ name, base64: btoa(s) });
      });
    };
  });
  await page.click(button);
  await page.waitForFunction((n) => window.saved.length === n, {}, count);
  return (await page.evaluate(() => window.saved)).map(({ name, base64 }) => ({ name, bytes: Buffer.from(base64, 'base64') }));
}

// Presses Save picture and returns what it downloads: { name, bytes }.
export const saved = async (page) => (await downloads(page, '#save', 1))[0];

// The class's link, a lesson's view and start: its second, and the link.
export const CLASS_T = 1700000000;
export const CLASS_LINK = `?r=28&az=50&el=20&t=${CLASS_T}&n=2`;
export const PROJECTOR = { width: 1024, height: 768 };

// The class's link opened, its picture checked and the page marked, so
// that a reload would show: the page and the k drawn.
export async function classLink(viewport = PROJECTOR) {
  const page = await open(browser, `${server.origin}/index.html${CLASS_LINK}`, viewport);
  const gen = draws(CLASS_T);
  gen.next();
  gen.next();
  const k = gen.next().value;
  await shows(page, 28, k, 20, 50, 'the class\'s link');
  await page.evaluate(() => { window.sameDocument = true; });
  return { page, k };
}
