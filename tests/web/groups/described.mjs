// What a screen reader says of the picture, and the page's contrast and
// focus rings in light and dark.
// node groups/described.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readFileSync } from 'node:fs';
import { DESKTOP, PROMPT, idle, launch, open } from '../support.mjs';
import { BROWSER, browser, server, started, finished, words, press } from '../page_support.mjs';

const gallery = [
  [19.99, /^The orbit settles into the fixed point near \(7\.1, 7\.1, 19\.0\) and stays there\.$/],
  [24.74, /^The orbit never repeats in its 30000 stored steps: it is chaotic and switches wings \d+ times/],
  [28, /^The orbit never repeats in its 30000 stored steps: it is chaotic and switches wings \d+ times/],
  [99.96, /^The orbit closes into a periodic cycle that goes once round one wing and twice round the other/],
  [150, /^The orbit closes into a periodic cycle that goes twice round each wing/],
];
const description = (page) => page.$eval('#screen', (c) => document.getElementById(c.getAttribute('aria-describedby')).textContent);
for (const [r, says] of gallery) {
  test(`r = ${r}: the picture's description says what its orbit does`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=${r}`);
    await idle(page);
    await page.waitForFunction(() => document.getElementById('described').textContent !== '');
    const text = await description(page);
    const view = `r = ${r}, seen from azimuth 30° and elevation 10°. `;
    assert.ok(text.startsWith(view), text);
    assert.match(text.slice(view.length), says);
    await finished(page);
  });
}
test('a turn is said once the view stands still, and the description follows it; the ended status is words', async () => {
  const { page } = await started(28);
  await page.waitForFunction(() => document.getElementById('described').textContent !== '');
  assert.equal(await page.$eval('#turned', (e) => [e.textContent, e.getAttribute('role')].join()), ',status');
  await press(page, 'ArrowLeft', 3);
  await page.waitForFunction(() => document.getElementById('turned').textContent !== '');
  assert.equal(await page.$eval('#turned', (e) => e.textContent), 'Turned to azimuth 33°, elevation 10°.');
  assert.match(await description(page), /^r = 28, seen from azimuth 33° and elevation 10°\. The orbit never repeats/);
  await page.click('[aria-label="End"]');
  await page.waitForFunction(() => window.lorenzPage.status !== null);
  const statuses = await page.$$eval('[role="status"]', (all) => all.filter((s) => s.querySelector('button, a, input'))
    .map((s) => s.id));
  assert.deepEqual(statuses, [], 'no control inside a status');
  assert.equal(await words(page, '#ended-text'), 'lorenz ended.');
  await finished(page);
});

// The contrast of a colour against another, as WCAG reckons it.
const contrast = (a, b) => {
  const lum = (c) => {
    const [r, g, bl] = c.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const s = Number(v) / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};
const AXE = readFileSync(new URL('../node_modules/axe-core/axe.min.js', import.meta.url), 'utf8');
const axe = async (page) => {
  await page.evaluate(AXE);
  return page.evaluate(async () => (await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }))
    .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
};
// Every control's ring as the keyboard reaches it with Tab: its width,
// and its contrast with the page. Chromium's: headless Firefox, driven
// over BiDi, shows no ring on some controls reached by Tab after a
// click, whatever their style.
const rings = async (page) => {
  if (BROWSER !== 'chromium')
    return;
  // The tabs not chosen are reached by the arrow keys from the chosen one (rooms.mjs), not by Tab.
  const controls = await page.$$eval('button, input, select, textarea, a', (all) => all
    .filter((e) => e.getClientRects().length > 0 && !(e.getAttribute('role') === 'tab' && e.tabIndex < 0))
    .map((e) => e.id || e.textContent.trim()));
  const seen = new Map();
  for (let i = 0; i < controls.length + 3; i++) {
    await page.keyboard.press('Tab');
    const look = await page.evaluate(() => {
      const e = document.activeElement, s = getComputedStyle(e);
      return e.matches('button, input, select, textarea, a') && { id: e.id || e.textContent.trim(), width: parseFloat(s.outlineWidth),
        style: s.outlineStyle, colour: s.outlineColor, page: getComputedStyle(document.body).backgroundColor };
    });
    if (look && !seen.has(look.id))  // the first round only: focus coming back from the browser's own is no Tab
      seen.set(look.id, look);
  }
  assert.deepEqual([...seen.keys()].sort(), [...controls].sort(), 'Tab reaches every control');
  for (const l of seen.values()) {
    assert.ok(l.style !== 'none' && l.width >= 2, `${l.id}: a ring of ${l.width} px, ${l.style}`);
    assert.ok(contrast(l.colour, l.page) >= 3, `${l.id}: ${l.colour} on ${l.page}`);
  }
};
for (const scheme of ['light', 'dark']) {
  test(`${scheme}: the page in its scheme, no accessibility violation, a clear ring on every control`, async () => {
    // Chromium emulates the scheme for a page; Firefox takes it from a
    // preference of its own (0 dark, 1 light), so it gets a browser of
    // its own.
    const firefox = BROWSER === 'firefox'
      ? await launch('firefox', { 'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1 }) : null;
    const emulate = (p) => (firefox ? null : p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]));
    try {
      for (const search of ['?r=28', '']) {
        const page = await open(firefox || browser, `${server.origin}/index.html${search}`, DESKTOP, emulate);
        if (search)
          await idle(page);
        else
          await page.waitForFunction((p) => document.getElementById('console').textContent === p, {}, PROMPT);
        const back = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
        assert.equal(contrast(back, 'rgb(0, 0, 0)') < 2, scheme === 'dark', `the page's ${back} around the black picture`);
        assert.deepEqual(await axe(page), [], `index.html${search}`);
        await rings(page);
        if (search) {
          await page.click('[aria-label="End"]');
          await page.waitForFunction(() => window.lorenzPage.status !== null);
          assert.deepEqual(await axe(page), [], 'ended');
          await rings(page);
        }
        await finished(page);
      }
    } finally {
      await firefox?.close();
    }
  });
}
