// The picture's keys: the arrows to the limits of both angles, R and r,
// and the keys given back to the picture by a click.
// node groups/keys.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { TH0, PH0, shows, started, finished, press } from '../page_support.mjs';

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
