// A number from a comma keypad, in the field or the address.
// node groups/comma.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HELP, SEED, draws, open, state } from '../support.mjs';
import { TH0, PH0, START, browser, server, shows, finished, words, address } from '../page_support.mjs';

const cases = [['the field', '', '99,96'], ['the field', '', ' 99,96 '], ['the address', '?r=99,96', ''],
  ['the address', '?r=%2099%2C96%20', '']];
for (const [where, search, typed] of cases) {
  test(`"${typed || decodeURIComponent(search.slice(3))}" in ${where} draws r = 99.96`, async () => {
    const page = await open(browser, `${server.origin}/index.html${search}`);
    if (typed) {
      await page.waitForSelector('#r-field');
      await page.type('#r-field', typed);
      await page.keyboard.press('Enter');
    }
    await shows(page, 99.96, draws(SEED).next().value, TH0, PH0, 'first frame');
    assert.ok((await state(page)).console.endsWith(`r =  99.960\n${HELP}`));
    assert.equal(await page.$eval('#read-as', (e) => e.textContent), '', 'nothing to add to the echo');
    await address(page, `?r=99.96&az=30&el=10${START}`);
    await finished(page);
  });
}
for (const [where, search, typed] of [['the address', '?r=28abc', ''], ['the field', '', '28abc']]) {
  test(`"28abc" in ${where} draws r = 28 and says so beside the echo`, async () => {
    const page = await open(browser, `${server.origin}/index.html${search}`);
    if (typed) {
      await page.type('#r-field', typed);
      await page.keyboard.press('Enter');
    }
    await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame');
    assert.equal(await words(page, '#read-as'), '“28abc” read as 28');
    await finished(page);
  });
}
