// Compare: two pictures, each exact for its r, turned together.
// node groups/compare.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PIXELS_JS, SEED, compare, draws, expected, open } from '../support.mjs';
import { BROWSER, TOOL, TH0, PH0, START, PHONE, browser, server, shows, finished, address, press } from '../page_support.mjs';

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
