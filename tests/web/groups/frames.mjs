// The first frames, at the ends of r's range and between them: 800 x 600
// and sharp, the picture focused, and no file but the page's own.
// node groups/frames.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { server, started, foreign, finished } from '../page_support.mjs';

for (const r of [19.99, 28, 99.96, 150.01, 24.74, 145]) {
  test(`first frame at r = ${r}`, async () => {
    const { page } = await started(r);
    const look = await page.evaluate(() => {
      const c = document.getElementById('screen'), box = c.getBoundingClientRect();
      return { w: box.width, h: box.height, cw: c.width, ch: c.height, rendering: getComputedStyle(c).imageRendering,
        focused: document.activeElement === c };
    });
    assert.deepEqual(look, { w: 800, h: 600, cw: 800, ch: 600, rendering: 'pixelated', focused: true });
    assert.deepEqual(foreign(page, server.origin + '/'), [], 'only its own files');
    await finished(page);
  });
}
