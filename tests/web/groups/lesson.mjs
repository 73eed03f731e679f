// A lesson: r changed in place without ending, one orbit from one link, the link
// shared and embedded, the picture printed.
// node groups/lesson.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DESKTOP, PIXELS_JS, SEED, compare, draws, expected, idle, open, serve } from '../support.mjs';
import { BROWSER, DIR, TOOL, TH0, PH0, START, browser, server, shows, started, finished, words, address, press } from '../page_support.mjs';

const changes = [
  ['the field, with a comma', async (page) => {
    await page.$eval('#r-now', (f) => { f.value = ''; });
    await page.type('#r-now', '99,96');
    await page.keyboard.press('Enter');
  }, 99.96],
  ['a preset', (page) => page.click('#presets [data-r="150"]'), 150],
  ['the slider', (page) => page.$eval('#r-slide', (s) => {
    s.value = '24.74';
    s.dispatchEvent(new Event('change'));
  }), 24.74],
];
for (const [how, change, r] of changes) {
  test(`r changed by ${how} while it runs keeps the view and the start`, async () => {
    const { page, gen } = await started(28);
    await press(page, 'ArrowLeft', 3);
    await press(page, 'R');
    const k = gen.next().value;
    await shows(page, 28, k, TH0, PH0 + 3, 'Left x 3, R');
    await address(page, `?r=28&az=33&el=10&t=${SEED}&n=1`);
    await page.evaluate(() => { window.sameDocument = true; });
    await change(page);
    await shows(page, r, k, TH0, PH0 + 3, `r = ${r} at the same view, from the same start`);
    await address(page, `?r=${r}&az=33&el=10&t=${SEED}&n=1`);
    assert.equal(await page.$eval('#r-now', (f) => f.value), String(r));
    assert.equal(await page.evaluate(() => window.sameDocument), true, 'drawn in place');
    await finished(page);
  });
}
test('a link with t and n draws that orbit; R raises n and draws the next', async () => {
  const t = 1765432101, gen = draws(t);
  const page = await open(browser, `${server.origin}/index.html?r=99.96&az=30&el=10&t=${t}&n=2`);
  gen.next();
  gen.next();
  await shows(page, 99.96, gen.next().value, TH0, PH0, 'n = 2');
  await press(page, 'r');
  await shows(page, 99.96, gen.next().value, TH0, PH0, 'R');
  await address(page, `?r=99.96&az=30&el=10&t=${t}&n=3`);
  await finished(page);
});
const shareSheet = (page) => page.evaluateOnNewDocument(() => {
  window.sheets = [];
  navigator.share = async (data) => { window.sheets.push(data); };
});
test('Share opens the share sheet where there is one, with the whole link', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, shareSheet);
  await idle(page);
  await press(page, 'ArrowUp');
  await address(page, `?r=28&az=30&el=9${START}`);
  await page.click('#share');
  await page.waitForFunction(() => window.sheets.length > 0);
  assert.deepEqual(await page.evaluate(() => window.sheets), [{ title: 'lorenz', text: 'r = 28, azimuth 30°, elevation 9°',
    url: `${server.origin}/index.html?r=28&az=30&el=9${START}` }]);
  await finished(page);
});
if (BROWSER === 'chromium') {
  test('Share copies the whole link where there is no share sheet, and says so', async () => {
    const { page } = await started(28);
    await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
      'clipboard-sanitized-write']);
    await page.evaluate(() => { delete Navigator.prototype.share; });
    await page.click('#share');
    await page.waitForFunction(() => document.getElementById('shared').textContent !== '');
    const link = `${server.origin}/index.html?r=28&az=30&el=10${START}`;
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    assert.equal(await words(page, '#shared'), `Link copied: ${link}`);
    await finished(page);
  });
  test('printed: one page, the picture and its caption with the link, no button', async () => {
    const { page } = await started(28);
    await page.emulateMediaType('print');
    const look = await page.evaluate(() => ({
      buttons: [...document.querySelectorAll('button, input')].filter((b) => b.getClientRects().length > 0).length,
      picture: document.getElementById('screen').getClientRects().length > 0,
      caption: document.getElementById('caption').innerText }));
    const link = `${server.origin}/index.html?r=28&az=30&el=10${START}`;
    assert.deepEqual(look, { buttons: 0, picture: true, caption: `r = 28, azimuth 30°, elevation 10°\n${link}` });
    const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
    assert.deepEqual(pdf.match(/\/Count\s*\d+/g), ['/Count 1'], 'the pages');
    await finished(page);
  });
}
test('the embed code, pasted into a page on another origin, draws the view there, full screen allowed', async () => {
  const { page, k } = await started(28);
  await press(page, 'ArrowLeft');
  await shows(page, 28, k, TH0, PH0 + 1, 'Left');
  await page.click('#embed');
  await page.waitForFunction(() => document.getElementById('embed-code').value.includes('az=31'));
  const code = await page.$eval('#embed-code', (t) => t.value);
  assert.match(code, /^<iframe src="[^"]+" title="lorenz: the Lorenz attractor" width="840" height="720" allow="fullscreen"/);
  await finished(page);
  const course = await serve(DIR, { '/course.html': `<!DOCTYPE html><title>A course</title><link rel="icon" href="data:,">
${code}` });
  try {
    const outer = await open(browser, `${course.origin}/course.html`, { width: 1000, height: 900 });
    const inner = await (await outer.$('iframe')).contentFrame();
    await inner.waitForFunction(() => window.lorenzPage && window.lorenzPage.idle && window.lorenzPage.frames > 1);
    const got = Buffer.from(await inner.evaluate(PIXELS_JS), 'base64');
    assert.equal(compare(expected(TOOL, 28, k, TH0, PH0 + 1), got), '', 'the embedded view');
    assert.equal(await inner.evaluate(() => document.fullscreenEnabled), true);
    await finished(outer);
  } finally {
    await course.close();
  }
});
