// The picture's keys: the arrows to the limits of both angles, R and r,
// the keys given back to the picture by a click, and a key and a button
// pressed before the controls are wired.
// node groups/keys.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DESKTOP, SEED, draws, open } from '../support.mjs';
import { TH0, PH0, browser, server, shows, started, finished, press } from '../page_support.mjs';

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
test('a key and a button pressed before the controls are wired are not lost', async () => {
  // Both come in the task after the one that drew the first frame, while
  // the page is not yet whole (not idle, though the program waits).
  const early = (page) => page.evaluateOnNewDocument(() => {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...more) => {
      if (name === 'lorenz-first-frame') {
        setTimeout(() => {
          window.whole = window.lorenzPage.idle;
          document.getElementById('screen').dispatchEvent(new KeyboardEvent('keydown',
            { key: 'ArrowRight', bubbles: true, cancelable: true }));
          document.querySelector('#buttons [data-key="82"]').click();
        });
      }
      return mark(name, ...more);
    };
  });
  const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, early);
  const gen = draws(SEED);
  gen.next();
  await shows(page, 28, gen.next().value, TH0, PH0 - 1, 'Right and R, both pressed before the wiring');
  assert.equal(await page.evaluate(() => window.whole), false, 'pressed before the page was whole');
  await finished(page);
});
