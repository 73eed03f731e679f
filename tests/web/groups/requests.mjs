// The tests' own watch on the page's requests, which every test ends with:
// a request that the page's own navigation cancels is no failure of the
// page, and one that its document loses while it is the page's still is.
// node groups/requests.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HELD, failures, idle, open } from '../support.mjs';
import { BROWSER, browser, finished, server } from '../page_support.mjs';

test('a request cancelled by leaving its page is no failure; one that the page stops is', async () => {
  const url = `${server.origin}/index.html?r=28`;
  const page = await open(browser, url);
  await idle(page);
  // Images that the server never answers, each with the moment the browser gives it up.
  const givenUp = new Map();
  server.answer = (name, answer) => {
    if (!name.startsWith('/held-'))
      return null;
    answer.on('close', () => givenUp.get(name)?.());
    return HELD;
  };
  // Asks for one, once the browser has sent it: { gone }, its giving up.
  const ask = async (name) => {
    const gone = new Promise((resolve) => givenUp.set(`/${name}`, resolve));
    await Promise.all([page.waitForRequest((r) => r.url().endsWith(name)),
      page.evaluate((n) => { document.body.append(Object.assign(new Image(), { src: n })); }, name)]);
    return { gone };
  };
  try {
    const { gone: stopped } = await ask('held-1.png');
    const failed = new Promise((resolve) => page.on('requestfailed', (r) => r.url().endsWith('held-1.png') && resolve()));
    await page.evaluate(() => window.stop());
    await Promise.all([stopped, failed]);
    // What window.stop() stopped besides is the page's own concern here.
    const held = () => failures(page).filter((e) => e.includes('/held-'));
    assert.deepEqual(held(), [`failed: ${server.origin}/held-1.png`], 'stopped in its own document');
    const { gone: left } = await ask('held-2.png');
    await page.goto(url);
    await left;
    await idle(page);  // a round trip, after which what the browser said of it has come
    assert.deepEqual(held(), [], 'cancelled by leaving, whenever the browser says so');
    // Firefox says so (here, before the next page's own request); Chromium
    // may say nothing of a request of a page that it has left.
    if (BROWSER === 'firefox')
      assert.ok(page.cancelled.some((c) => c.url.endsWith('/held-2.png')), 'Firefox said so');
  } finally {
    server.answer = null;
  }
  await finished(page);
});
