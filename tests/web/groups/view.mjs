// The view in the address: opened with it, refused, following the
// turns; the limits of the angles.
// node groups/view.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { SEED, draws, open, state } from '../support.mjs';
import { TH0, PH0, START, browser, server, shows, started, finished, shown, address, press } from '../page_support.mjs';

const views = [[28, 40, 0], [28, -360, 90], [99.96, 360, 45], [24.74, 30, 10], [150.01, 0, 89]];
for (const [r, az, el] of views) {
  test(`?r=${r}&az=${az}&el=${el} shows that view`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=${r}&az=${az}&el=${el}`);
    await shows(page, r, draws(SEED).next().value, el, az, 'the view of the address');
    await address(page, `?r=${r}&az=${az}&el=${el}${START}`);
    await finished(page);
  });
}
test('the address\'s view without r: the field, then that view', async () => {
  const page = await open(browser, `${server.origin}/index.html?el=0`);
  await page.waitForSelector('#r-field');
  await page.type('#r-field', '28');
  await page.keyboard.press('Enter');
  await shows(page, 28, draws(SEED).next().value, 0, PH0, 'the view after the field');
  await address(page, `?el=0&r=28&az=30${START}`);
  await finished(page);
});
const refused = [['az', '400'], ['az', '-361'], ['az', '1.5'], ['el', '-1'], ['el', '91'], ['el', 'ten'], ['az', ''],
  ['el', '1e1'], ['t', 'abc'], ['t', '-1'], ['t', '2147483648'], ['t', '1.5'], ['n', '10001'], ['n', ''], ['n', '-1']];
for (const [key, value] of refused) {
  test(`${key}=${value} is refused, named, and nothing starts`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28&${key}=${value}`);
    await page.waitForFunction(() => window.lorenzPage.refused !== null);
    const look = await page.evaluate(() => ({ ...window.lorenzPage, text: document.getElementById('ended').innerText,
      focus: document.activeElement.id }));
    assert.ok(look.refused.startsWith(`${key}=${value} is refused`), look.refused);
    assert.ok(look.text.includes(`${key}=${value} is refused`), look.text);
    assert.equal(look.focus, 'again');
    await new Promise((ok) => setTimeout(ok, 300));
    const s = await state(page);
    assert.deepEqual([s.frames, s.status, s.console], [0, null, '']);
    assert.equal(await shown(page, '#screen'), false);
    await finished(page);
  });
}
test('the address follows the view without filling the history', async () => {
  const { page, k } = await started(28);
  const entries = await page.evaluate(() => history.length);
  await press(page, 'ArrowLeft', 3);
  await press(page, 'ArrowUp', 2);
  await shows(page, 28, k, TH0 - 2, PH0 + 3, 'Left x 3, Up x 2');
  await address(page, `?r=28&az=33&el=8${START}`);
  await press(page, 'ArrowRight', 10);
  await address(page, `?r=28&az=23&el=8${START}`);
  assert.equal(await page.evaluate(() => history.length), entries);
  await finished(page);
});
test('a press at an angle\'s limit is marked on its button and said', async () => {
  const { page, k } = await started(28, undefined, { width: 900, height: 400 });
  const marks = () => page.evaluate(() => ({
    off: [...document.querySelectorAll('#buttons [aria-disabled="true"]')].map((b) => b.getAttribute('aria-label')),
    said: document.getElementById('limit').textContent }));
  assert.deepEqual(await marks(), { off: [], said: '' });
  const steps = [
    ['ArrowUp', 10, TH0 - 10, PH0, ['Tilt up'], /^Up: at its limit/],
    ['ArrowLeft', 330, TH0 - 10, 360, ['Turn left', 'Tilt up'], /Left: at its limit/],
    ['ArrowDown', 95, 90, 360, ['Turn left', 'Tilt down'], /Down: at its limit.*Left: at its limit/],
    ['ArrowRight', 720, 90, -360, ['Turn right', 'Tilt down'], /Right: at its limit/],
    ['ArrowUp', 1, 89, -360, ['Turn right'], /^Right: at its limit \(azimuth -360\)$/],
  ];
  for (const [key, n, th, ph, off, said] of steps) {
    await press(page, key, n);
    await shows(page, 28, k, th, ph, `${n} x ${key}`);
    const m = await marks();
    assert.deepEqual(m.off, off, `${n} x ${key}`);
    assert.match(m.said, said);
  }
  await finished(page);
});
