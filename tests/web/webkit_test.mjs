// The page in WebKit (Safari's engine) through plain WebDriver: the first
// frames, frames after keys, a refusal and Esc, every frame pixel for pixel
// against the memory rendering. WebDriver runs no script before the page's
// own, so the page comes as the tests' /clocked.html, its clock set first.
// node webkit_test.mjs: LORENZ_WEB_DIR, LORENZ_EXPECTED_FRAME and
// LORENZ_MINIBROWSER (WebKitGTK's MiniBrowser) come from ctest.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { HELP, PIXELS_JS, REFUSAL, SEED, SETTLED_JS, STATE_JS, TITLE, clockedPage, compare, draws, expected, serve } from './support.mjs';
import { webkit } from './webdriver.mjs';

const DIR = process.env.LORENZ_WEB_DIR;
const TOOL = process.env.LORENZ_EXPECTED_FRAME;
const TH0 = 10, PH0 = 30;  // the start view
const LEFT = '\uE012', UP = '\uE013', RIGHT = '\uE014', DOWN = '\uE015', ESCAPE = '\uE00C';

let browser, server;
before(async () => {
  server = await serve(DIR, { '/clocked.html': clockedPage(DIR, SEED * 1000 + 250) });
  browser = await webkit(process.env.LORENZ_MINIBROWSER);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const state = () => browser.run(STATE_JS);

async function shows(r, k, th, ph, what) {
  await browser.until(SETTLED_JS);
  const got = Buffer.from(await browser.run(PIXELS_JS), 'base64');
  assert.equal(compare(expected(TOOL, r, k, th, ph), got), '', what);
}

async function started(r, given = r) {
  await browser.go(`${server.origin}/clocked.html?r=${given}`);
  await browser.until('window.lorenzPage && window.lorenzPage.frames > 0');
  const gen = draws(SEED);
  const k = gen.next().value;
  await shows(r, k, TH0, PH0, `first frame at r = ${r}`);
  const s = await state();
  assert.equal(s.console, `r = ${r.toFixed(3).padStart(7)}\n${HELP}`);
  assert.equal(s.title, TITLE);
  return { gen, k };
}

for (const r of [28, 99.96])
  test(`first frame at r = ${r}`, () => started(r));

test('a decimal comma in the address draws r = 99.96', () => started(99.96, '99,96'));

test('a link with t and n draws that orbit', async () => {
  const t = 1765432101, gen = draws(t);
  await browser.go(`${server.origin}/clocked.html?r=99.96&az=30&el=10&t=${t}&n=2`);
  await browser.until('window.lorenzPage && window.lorenzPage.frames > 0');
  gen.next();
  gen.next();
  await shows(99.96, gen.next().value, TH0, PH0, 't and n');
});

test('arrow keys and R', async () => {
  const { gen, k } = await started(28);
  await browser.keys(LEFT.repeat(3) + UP.repeat(2));
  await shows(28, k, TH0 - 2, PH0 + 3, 'Left x 3, Up x 2');
  await browser.keys(RIGHT + DOWN.repeat(5));
  await shows(28, k, TH0 + 3, PH0 + 2, 'Right, Down x 5');
  await browser.keys('R');
  await shows(28, gen.next().value, TH0 + 3, PH0 + 2, 'R');
});

test('a refused r ends with status 1', async () => {
  await browser.go(`${server.origin}/clocked.html?r=10`);
  await browser.until('window.lorenzPage && window.lorenzPage.status !== null');
  const s = await state();
  assert.equal(s.console, `${REFUSAL}\nlorenz ended (status 1)\n`);
  assert.equal(s.status, 1);
  assert.equal(s.frames, 0);
});

test('Esc ends with status 0 and no redraw after', async () => {
  await started(28);
  await browser.keys(ESCAPE);
  await browser.until('window.lorenzPage.status !== null');
  const s = await state();
  assert.equal(s.status, 0);
  assert.ok(s.console.endsWith(`${HELP}lorenz ended (status 0)\n`), s.console);
  await browser.keys(LEFT);
  assert.equal((await state()).frames, s.frames);
});

test('the view in the address, and a refused one', async () => {
  await browser.go(`${server.origin}/clocked.html?r=28&az=-40&el=0`);
  await browser.until('window.lorenzPage && window.lorenzPage.frames > 0');
  await shows(28, draws(SEED).next().value, 0, -40, 'az=-40, el=0');
  await browser.go(`${server.origin}/clocked.html?r=28&el=95`);
  await browser.until('window.lorenzPage && window.lorenzPage.refused !== null');
  const s = await state();
  assert.ok(s.refused.startsWith('el=95 is refused'), s.refused);
  assert.equal(s.frames, 0);
});
