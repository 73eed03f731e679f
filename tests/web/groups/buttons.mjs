// The buttons beside the picture: each delivers its key, says what it
// does and leaves the focus where it was, from the mouse or the keyboard.
// node groups/buttons.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { TH0, PH0, shows, started, finished, press } from '../page_support.mjs';

test('the buttons deliver the keys, say what they do and leave the focus where it was', async () => {
  const { page, gen, k } = await started(28);
  assert.deepEqual(await page.$$eval('#buttons button', (bs) => bs.map((b) => b.getAttribute('aria-label'))),
    ['Turn left', 'Turn right', 'Tilt up', 'Tilt down', 'New orbit (R)', 'Back to the start view', 'End', 'Full screen',
      'Save picture']);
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
