// An r that the program refuses, from the address, and Start again after it.
// node groups/refusals.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PROMPT, REFUSAL, SEED, draws, open, state } from '../support.mjs';
import { TH0, PH0, browser, server, shows, finished, shown, address } from '../page_support.mjs';

for (const r of ['10', '150.02', 'abc', '']) {
  test(`r = "${r}" from the address is refused`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=${r}`);
    await page.waitForFunction(() => window.lorenzPage.status !== null);
    const s = await state(page);
    assert.equal(s.console, `${REFUSAL}\nlorenz ended (status 1)\n`);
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
