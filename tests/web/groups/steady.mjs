// Nothing under the picture or its buttons moves: not the page when
// the picture comes, not the controls under a finger beside it.
// node groups/steady.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { DESKTOP, HELD, PROMPT, idle, open, state } from '../support.mjs';
import { BROWSER, DIR, PHONE, SIDEWAYS, browser, server, started, finished, shown, press } from '../page_support.mjs';

const shifts = (page) => page.evaluateOnNewDocument(() => {
  window.shifted = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries())
      window.shifted += e.value;
  }).observe({ type: 'layout-shift', buffered: true });
});
if (BROWSER === 'chromium') {
  const screens = [['phone', PHONE, '?r=28'], ['desktop', { width: 1280, height: 800 }, '?r=28'],
    ['small desktop', DESKTOP, '?r=28'], ['phone, asking for r', PHONE, ''], ['phone in German', PHONE, '?r=28&lang=de'],
    ['desktop in Arabic', { width: 1280, height: 800 }, '?r=28&lang=ar']];
  for (const [name, viewport, search] of screens) {
    test(`${name}: no layout shift when the picture or the prompt comes`, async () => {
      const page = await open(browser, `${server.origin}/index.html${search}`, viewport, shifts);
      if (search)
        await idle(page);
      else
        await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
      await new Promise((ok) => setTimeout(ok, 300));
      assert.equal(await page.evaluate(() => window.shifted), 0);
      await finished(page);
    });
  }
  test('a language\'s catalogue that comes after the rest of the page: painted in it from the first, nothing moves', async () => {
    // The catalogue's answer, sent when the test says.
    const asked = new Promise((ok) => {
      server.answer = (name, answer) => {
        if (name !== '/l10n-de.js')
          return null;
        ok(() => answer.writeHead(200, { 'Content-Type': 'text/javascript' })
          .end(readFileSync(path.join(DIR, 'l10n-de.js'))));
        return HELD;
      };
    });
    // A context of its own, with no worker that has the catalogue already.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    try {
      await page.setViewport(PHONE);
      await shifts(page);
      // The document parsed, its load waiting for the catalogue.
      await page.goto(`${server.origin}/index.html?r=28&lang=de`, { waitUntil: 'domcontentloaded' });
      const send = await asked;
      assert.equal(await page.evaluate(() => performance.getEntriesByType('paint').length), 0, 'no paint before the catalogue');
      send();
      // Polled, since a page not yet painted runs no frame's callbacks.
      await page.waitForFunction(() => window.lorenzPage?.frames > 0, { polling: 50 });
      await idle(page);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, window.shifted]), ['de', 0]);
    } finally {
      server.answer = null;
      await context.close();
    }
  });
  test('sideways: a finger beside the picture moves neither the page nor the controls', async () => {
    const { page } = await started(28, undefined, SIDEWAYS);
    const where = () => page.evaluate(() => ({
      scroll: [scrollX, scrollY, document.documentElement.scrollHeight <= innerHeight],
      boxes: [...document.querySelectorAll('#screen, #buttons button')].map((e) => {
        const r = e.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      }),
      side: (() => {
        const c = document.getElementById('screen').getBoundingClientRect();
        return [c.right, c.height];
      })(),
    }));
    const before = await where();
    assert.deepEqual(before.scroll, [0, 0, true], 'the page fits the window');
    const [x0, h] = before.side;
    for (const y of [0.55, 0.75, 0.95]) {
      await page.touchscreen.touchStart(x0 + 12, h * y);
      await page.touchscreen.touchMove(x0 + 12, h * y - 120);
      await page.touchscreen.touchEnd();
    }
    await idle(page);
    assert.deepEqual(await where(), before);
    assert.equal((await state(page)).frames, 1);
    await finished(page);
  });
}
test('no focus ring before the keyboard is used', async () => {
  const { page } = await started(28, undefined, BROWSER === 'chromium' ? PHONE : DESKTOP);
  const ring = () => page.evaluate(() => [document.activeElement.id, getComputedStyle(document.activeElement).outlineStyle]);
  assert.deepEqual(await ring(), ['screen', 'none']);
  await press(page, 'Shift');
  if (BROWSER === 'chromium')
    assert.deepEqual(await ring(), ['screen', 'solid']);
  await finished(page);
});
test('words wrap between words on a narrow screen', async () => {
  const page = await open(browser, `${server.origin}/index.html`, { width: 280, height: 653 });
  await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
  const split = await page.evaluate(() => {
    const text = document.getElementById('console').firstChild;
    const broken = [];
    for (const m of text.data.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(text, m.index);
      range.setEnd(text, m.index + m[0].length);
      const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
      if (lines.size > 1)
        broken.push(m[0]);
    }
    return broken;
  });
  assert.deepEqual(split, []);
  await finished(page);
});
if (BROWSER === 'chromium') {
  test('without JavaScript: says what the page needs, and nothing that cannot work', async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28`, PHONE, (p) => p.setJavaScriptEnabled(false));
    const look = await page.evaluate(() => ({
      says: document.querySelector('main').innerText.includes('Turn JavaScript on'),
      shown: ['#stage', '#controls', '#terminal', '.for-keys', '.for-touch']
        .filter((s) => document.querySelector(s).getClientRects().length > 0),
      description: document.querySelector('meta[name="description"]').content.length,
    }));
    assert.deepEqual(look, { says: true, shown: [], description: look.description });
    assert.ok(look.description >= 50, 'a meta description');
    await finished(page);
  });
}
