// A number from a comma keypad or in the digits of another script, in the field or the address.
// node groups/comma.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HELP, SEED, draws, open, state } from '../support.mjs';
import { TH0, PH0, START, browser, server, shows, finished, words, address } from '../page_support.mjs';

// A decimal comma, and the digits of other scripts as phones in those
// languages type them, with their decimal marks.
const cases = [['the field', '', '99,96', 99.96], ['the field', '', ' 99,96 ', 99.96], ['the address', '?r=99,96', '', 99.96],
  ['the address', '?r=%2099%2C96%20', '', 99.96], ['the field', '', '٢٨', 28], ['the address', '?r=٢٨', '', 28],
  ['the field', '', '２８', 28], ['the address', '?r=２８', '', 28], ['the field', '', '۲۸٫۵', 28.5],
  ['the address', '?r=۲۸٫۵', '', 28.5], ['the address', '?r=२८.५', '', 28.5], ['the field', '', '٢٨,٥', 28.5]];
for (const [where, search, typed, r] of cases) {
  test(`"${typed || decodeURIComponent(search.slice(3))}" in ${where} draws r = ${r}`, async () => {
    const page = await open(browser, `${server.origin}/index.html${search}`);
    if (typed) {
      await page.waitForSelector('#r-field');
      await page.type('#r-field', typed);
      await page.keyboard.press('Enter');
    }
    await shows(page, r, draws(SEED).next().value, TH0, PH0, 'first frame');
    assert.ok((await state(page)).console.endsWith(`r = ${r.toFixed(3).padStart(7)}\n${HELP}`));
    assert.equal(await page.$eval('#read-as', (e) => e.textContent), '', 'nothing to add to the echo');
    await address(page, `?r=${r}&az=30&el=10${START}`);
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

test('"۲۸٫۵" in the field for r draws r = 28.5 and the address has it with a point', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'first frame');
  await page.$eval('#r-now', (e) => { e.value = ''; });
  await page.type('#r-now', '۲۸٫۵');
  await page.keyboard.press('Enter');
  await address(page, `?r=28.5&az=30&el=10${START}`);
  await shows(page, 28.5, draws(SEED).next().value, TH0, PH0, 'r = 28.5');
  assert.equal(await page.$eval('#r-now', (e) => e.value), '28.5');
  await finished(page);
});
