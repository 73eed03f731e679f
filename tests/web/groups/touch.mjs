// Fingers and the mouse: a tap on a button turns once, a tap on the picture
// nothing, a finger or the mouse drawn across the picture turns it.
// node groups/touch.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { idle, state } from '../support.mjs';
import { BROWSER, TH0, PH0, STEP, PHONE, shows, started, finished, centre } from '../page_support.mjs';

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
