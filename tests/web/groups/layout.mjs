// The picture on every screen: whole, 4:3, as large as fits, no sideways
// scrolling, sharp where it can be, every button in the window and large
// enough for a finger, and the help for touch or keys as the screen has.
// node groups/layout.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { SCREENS, started, finished } from '../page_support.mjs';

for (const [name, viewport, full] of SCREENS) {
  test(`${name}: the whole picture in its 4:3 shape, no sideways scrolling`, async () => {
    const { page } = await started(28, undefined, viewport);
    const look = await page.evaluate(() => {
      const c = document.getElementById('screen').getBoundingClientRect();
      return { ...JSON.parse(JSON.stringify(c)), vw: window.innerWidth, vh: window.innerHeight,
        scrollWidth: document.documentElement.scrollWidth, dpr: devicePixelRatio,
        rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
        touchHelp: getComputedStyle(document.querySelector('#help .for-touch')).display !== 'none',
        buttons: [...document.querySelectorAll('#buttons button')].map((b) => b.getBoundingClientRect())
          .map((b) => [b.width, b.height]),
        outside: [...document.querySelectorAll('#buttons button')].filter((b) => {
          const r = b.getBoundingClientRect();
          return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
        }).map((b) => b.textContent) };
    });
    assert.deepEqual(look.outside, [], 'every control in the window with the picture');
    assert.ok(Math.abs(look.width / look.height - 4 / 3) <= 0.01 * 4 / 3, `${look.width} x ${look.height}`);
    assert.ok(look.left >= 0 && look.right <= look.vw && look.height <= look.vh, JSON.stringify(look));
    assert.ok(look.scrollWidth <= look.vw, `the page is ${look.scrollWidth} px wide in ${look.vw}`);
    if (full)
      assert.deepEqual([look.width, look.height], [800, 600]);
    else
      assert.ok(look.width >= Math.min(look.vw - 20, look.vh * 4 / 3 - 1), `as large as fits: ${look.width}`);
    const scale = look.width * look.dpr / 800;
    assert.equal(look.rendering, Number.isInteger(scale) ? 'pixelated' : 'auto', `${scale} device px a pixel`);
    assert.equal(look.touchHelp, Boolean(viewport.hasTouch), 'the help speaks of touch on a touch screen');
    for (const [w, h] of look.buttons)
      assert.ok(w >= 44 && h >= 44, `a button of ${w} x ${h}`);
    await finished(page);
  });
}
