// The keys that end the program: status 0 and no frame after.
// node groups/quit.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { HELP, state } from '../support.mjs';
import { started, finished, press } from '../page_support.mjs';

for (const key of ['Escape', 'q', 'Q']) {
  test(`${key} ends with status 0 and no redraw after`, async () => {
    const { page } = await started(28);
    await press(page, key);
    await page.waitForFunction(() => window.lorenzPage.status !== null);
    const before = await state(page);
    await page.focus('#screen');
    await press(page, 'ArrowLeft', 3);
    await press(page, 'R');
    const s = await state(page);
    assert.equal(s.status, 0);
    assert.equal(s.frames, before.frames);
    assert.ok(s.console.endsWith(`${HELP}lorenz ended (status 0)\n`), s.console);
    assert.equal(await page.evaluate(() => !document.getElementById('again').hidden), true);
    await finished(page);
  });
}
