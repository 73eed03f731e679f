// The page as a guest: framed in another site's page, and served under
// a strict host's policy.
// node groups/guest.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { DESKTOP, PIXELS_JS, SEED, compare, draws, expected, idle, open, serve } from '../support.mjs';
import { DIR, TOOL, HEADER, TH0, PH0, START, browser, server, shows, finished, blocked, words, shown, press } from '../page_support.mjs';

test('framed on another origin: the page around keeps the keys until the picture is clicked', async () => {
  const course = await serve(DIR, { '/course.html': `<!DOCTYPE html><title>A course</title><link rel="icon" href="data:,">
<p><label>Answer <input id="quiz" autofocus></label></p>
<iframe src="${server.origin}/index.html?r=28" width="840" height="900"></iframe>` });
  try {
    const page = await open(browser, `${course.origin}/course.html`, { width: 1000, height: 1000 });
    const k = draws(SEED).next().value;
    await page.waitForFunction(() => document.activeElement.id === 'quiz');
    const inner = await (await page.$('iframe')).contentFrame();
    await inner.waitForFunction(() => window.lorenzPage && window.lorenzPage.idle);
    await page.keyboard.type('chaos');
    assert.equal(await page.$eval('#quiz', (q) => q.value), 'chaos', 'every letter in the course page\'s field');
    assert.equal(await inner.evaluate(() => window.lorenzPage.frames), 1, 'no key reached the picture');
    const frameAt = await page.$eval('iframe', (f) => [f.getBoundingClientRect().left, f.getBoundingClientRect().top]);
    const [x, y] = await inner.$eval('#screen', (c) => [c.getBoundingClientRect().left + 100, c.getBoundingClientRect().top + 100]);
    await page.mouse.click(frameAt[0] + x, frameAt[1] + y);
    await page.keyboard.press('ArrowLeft');
    await inner.waitForFunction(() => window.lorenzPage.frames === 2 && window.lorenzPage.idle);
    const got = Buffer.from(await inner.evaluate(PIXELS_JS), 'base64');
    assert.equal(compare(expected(TOOL, 28, k, TH0, PH0 + 1), got), '', 'Left after a click on the picture');
    // The frame allows no full screen: the control says so, and the
    // view opens in a tab of its own.
    await inner.click('#full');
    assert.match(await inner.$eval('#frame-note', (e) => e.textContent), /^This frame does not allow full screen/);
    await inner.waitForFunction(() => document.getElementById('view-link').href.includes('az=31'));
    const link = await inner.$eval('#view-link', (a) => [a.href, a.target, a.getClientRects().length > 0]);
    assert.deepEqual(link, [`${server.origin}/index.html?r=28&az=31&el=10${START}`, '_blank', true]);
    await inner.click('#save');
    assert.match(await inner.$eval('#frame-note', (e) => e.textContent), /^If nothing was saved, this frame does not allow downloads/);
    await finished(page);
  } finally {
    await course.close();
  }
});
test('not framed: no link to itself, and no blocked request', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28`, DESKTOP, blocked);
  await idle(page);
  assert.equal(await shown(page, '#framed'), false);
  assert.deepEqual(await page.evaluate(() => window.blocked), []);
  await finished(page);
});

const strict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'";
const withHashes = readFileSync(HEADER, 'utf8').replace(/^Content-Security-Policy: /, '').trim();
test('a strict host that adds the printed hashes: the picture, keys, and nothing blocked', async () => {
  assert.ok(withHashes.startsWith("default-src 'self'; script-src 'self' 'sha256-"), withHashes);
  const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': withHashes });
  try {
    const page = await open(browser, `${host.origin}/index.html?r=28`, DESKTOP, blocked);
    const k = draws(SEED).next().value;
    await shows(page, 28, k, TH0, PH0, 'first frame');
    await press(page, 'ArrowRight');
    await shows(page, 28, k, TH0, PH0 - 1, 'Right');
    assert.deepEqual(await page.evaluate(() => window.blocked), []);
    assert.equal(await shown(page, '#cannot-run'), false);
    await finished(page);
  } finally {
    await host.close();
  }
});
const cannot = [
  ['the strict header alone', strict, /its scripts have not run here.*Content-Security-Policy must allow them/s],
  ['the hashes without WebAssembly', withHashes.replace(" 'wasm-unsafe-eval'", ''),
    /^lorenz cannot start here: the site that serves this page does not allow WebAssembly/],
];
test('WebAssembly blocked: no black box and no buttons that do nothing', async () => {
  const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': cannot[1][1] });
  try {
    const page = await open(browser, `${host.origin}/index.html?r=28`);
    await page.waitForFunction(() => document.getElementById('cannot-run').getClientRects().length > 0);
    assert.deepEqual([await shown(page, '#screen'), await shown(page, '#controls')], [false, false]);
    await page.close();
  } finally {
    await host.close();
  }
});
for (const [name, policy, says] of cannot) {
  test(`${name}: the page says in words that it cannot run`, async () => {
    const host = await serve(DIR, {}, 0, { 'Content-Security-Policy': policy });
    try {
      const page = await open(browser, `${host.origin}/index.html?r=28`, DESKTOP, blocked);
      await page.waitForFunction(() => window.blocked.length > 0);
      await page.waitForFunction(() => document.getElementById('cannot-run').getClientRects().length > 0);
      assert.match(await words(page, '#cannot-run'), says);
      assert.equal(await page.evaluate(() => window.lorenzPage?.frames ?? 0), 0);
      await page.close();
    } finally {
      await host.close();
    }
  });
}
