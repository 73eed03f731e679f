// The page opened from disk: its first frame, a key, the plots, and Compare.
// node groups/file.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { PIXELS_JS, SEED, compare, draws, expected, open } from '../support.mjs';
import { DIR, TOOL, TH0, PH0, browser, shows, started, foreign, finished, press } from '../page_support.mjs';
import { chooseTask } from '../rooms.mjs';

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
test('opened from disk: first frame, a key, and the plots\' library from beside the page', async () => {
  const { page, k } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
  await press(page, 'ArrowRight');
  await shows(page, 28, k, TH0, PH0 - 1, 'Right from disk');
  // The plots are drawn once their task is chosen.
  await chooseTask(page, 'time');
  await page.waitForFunction(() => document.querySelector('#map-plot .u-title'));
  assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
  await finished(page);
});
test('opened from disk in a language of its own: its catalogue beside the page', async () => {
  const page = await open(browser, `${pathToFileURL(`${DIR}/index.html`).href}?r=28&lang=ar`);
  await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'the picture from disk, in Arabic');
  assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]), ['ar', 'rtl']);
  assert.deepEqual(foreign(page, 'file://'), [], 'only its own files');
  await finished(page);
});
