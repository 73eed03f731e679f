// The field for r, as the program's standard input: the prompt, the echo,
// blank lines skipped, a long line, and its refusals.
// node groups/entry.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HELP, PROMPT, REFUSAL, TITLE, SEED, draws, open, state } from '../support.mjs';
import { TH0, PH0, START, browser, server, shows, finished, shown, address } from '../page_support.mjs';

test('the field: prompt, echo, key help, first frame', async () => {
  const page = await open(browser, server.origin + '/index.html');
  await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
  assert.equal(await shown(page, '#screen'), false);
  assert.equal(await page.$eval('h1', (h) => h.textContent), 'lorenz: the Lorenz attractor');
  // A screen reader hears the console's changes: lines, not letters.
  await page.evaluate(() => {
    window.consoleChanges = 0;
    new MutationObserver((m) => { window.consoleChanges += m.length; })
      .observe(document.getElementById('console'), { childList: true, characterData: true, subtree: true });
  });
  await page.type('#r-field', '28');
  await page.keyboard.press('Enter');
  await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame from the field');
  const s = await state(page);
  assert.equal(s.console, `${PROMPT}28\nr =  28.000\n${HELP}`);
  assert.equal(s.title, TITLE);
  const changes = await page.evaluate(() => window.consoleChanges);
  assert.ok(changes >= 1 && changes <= 4, `${changes} changes for 4 lines`);
  await address(page, `?r=28&az=30&el=10${START}`);
  await finished(page);
});
test('blank lines are skipped and the value on a later line is taken', async () => {
  const page = await open(browser, server.origin + '/index.html');
  await page.waitForSelector('#r-field');
  for (const line of ['', '   ', ' 99.96 '])
    await page.type('#r-field', line), await page.keyboard.press('Enter');
  await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'first frame after blank lines');
  assert.equal((await state(page)).console, `${PROMPT}\n   \n 99.96 \nr =  99.960\n${HELP}`);
  await address(page, `?r=99.96&az=30&el=10${START}`);
  await finished(page);
});
test('a long line wraps in the console and its first 15 characters are r', async () => {
  const page = await open(browser, server.origin + '/index.html');
  await page.waitForSelector('#r-field');
  const line = ' '.repeat(1500) + '28' + 'x'.repeat(1500);
  await page.$eval('#r-field', (f, v) => { f.value = v; }, line);
  await page.keyboard.press('Enter');
  await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame after a long line');
  const look = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(look[0] <= look[1], `the page is ${look[0]} px wide in a window of ${look[1]}`);
  await address(page, `?r=28${'x'.repeat(13)}&az=30&el=10${START}`);
  await finished(page);
});
test('the field refuses as the address does', async () => {
  const page = await open(browser, server.origin + '/index.html');
  await page.type('#r-field', '150.02');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.lorenzPage.status !== null);
  const s = await state(page);
  assert.equal(s.console, `${PROMPT}150.02\n${REFUSAL}\nlorenz ended (status 1)\n`);
  assert.equal(await shown(page, '#screen'), false);
  await finished(page);
});
