// The buttons beyond the keys: End, Full screen, Save picture; two
// fingers on the picture.
// node groups/controls.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DESKTOP, HELP, SEED, compare, decodePng, draws, expected, idle, open, pixels, pngTexts, state } from '../support.mjs';
import { BROWSER, TOOL, TH0, PH0, START, REST, PHONE, SIDEWAYS, browser, server, shows, started, finished, words,
  centre, shown, press, saved } from '../page_support.mjs';

test('Save picture saves the picture as a PNG of its 800 x 600 pixels, named after the view', async () => {
  const { page, k } = await started(28);
  await press(page, 'ArrowLeft', 3);
  await shows(page, 28, k, TH0, PH0 + 3, 'Left x 3');
  const { name, bytes } = await saved(page), png = decodePng(bytes);
  assert.equal(name, `lorenz-r28-az33-el10-t${SEED}-n0.png`);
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
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen',
    'the picture has the keys as soon as × is pressed, before the browser has left full screen');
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
