// The page in the reader's language: the browser's first that the page
// has, a link's lang= or the menu's choice, which is kept; the language's
// decimal mark in the page's words while the address keeps a point;
// right to left mirrored around a picture that stays the program's; no
// word that is not the catalogue's; every language laid out without a
// cut or overlap on a narrow phone and at 200 % zoom.
// node groups/languages.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { SEED, draws, idle, launch, open } from '../support.mjs';
import { BROWSER, PH0, START, TH0, browser, finished, server, shows } from '../page_support.mjs';

const I18N = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../../data/i18n');
const LANGUAGES = readFileSync(path.join(I18N, '../languages.txt'), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#')).map((l) => l.split(/ +/)[0]);

// A message of a catalogue, as the page says it.
function message(code, id) {
  const b = new FluentBundle(code, { useIsolating: false });
  b.addResource(new FluentResource(readFileSync(path.join(I18N, `${code}.ftl`), 'utf8')));
  return b.formatPattern(b.getMessage(id).value);
}

const K = draws(SEED).next().value;

// The boxes of the controls and their labels that take room on the page:
// those outside the window's width, those whose words are cut, and the
// pairs that overlap (one inside the other aside).
const LAYOUT_JS = () => {
  const controls = [...document.querySelectorAll('main button, main input, main select, main textarea, main label, main a')]
    .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden'
      && !e.closest('.unseen') && e.getBoundingClientRect().width > 0);
  const name = (e) => e.id || e.dataset.r || e.getAttribute('for') || e.textContent.trim().slice(0, 20);
  const box = (e) => e.getBoundingClientRect();
  const outside = controls.filter((e) => box(e).left < -0.5 || box(e).right > innerWidth + 0.5).map(name);
  const cut = controls.filter((e) => e.tagName === 'BUTTON' && (e.scrollWidth > e.clientWidth + 1
    || e.scrollHeight > e.clientHeight + 1)).map(name);
  const overlaps = [];
  controls.forEach((a, i) => controls.slice(i + 1).forEach((b) => {
    if (a.contains(b) || b.contains(a))
      return;
    const p = box(a), q = box(b);
    const w = Math.min(p.right, q.right) - Math.max(p.left, q.left);
    const h = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
    if (w > 1 && h > 1)
      overlaps.push(`${name(a)} / ${name(b)}`);
  }));
  return { outside, cut, overlaps, wide: document.documentElement.scrollWidth - innerWidth };
};

test('a browser set to German: German words, 28,5 in them, r=28.5 in the address', async () => {
  const german = await launch(BROWSER, {}, { languages: 'de-DE,de' });
  try {
    const page = await open(german, `${server.origin}/index.html?r=28.5`);
    await shows(page, 28.5, K, TH0, PH0, 'the picture at r = 28.5');
    const look = await page.evaluate(() => ({ lang: document.documentElement.lang, dir: document.documentElement.dir,
      caption: document.getElementById('caption-text').textContent, draw: document.querySelector('#r-set button').textContent,
      field: document.getElementById('r-now').value, menu: document.getElementById('language').value }));
    assert.ok(look.caption.startsWith('r = 28,5, '), look.caption);
    assert.deepEqual({ ...look, caption: undefined },
      { lang: 'de', dir: 'ltr', caption: undefined, draw: message('de', 'draw'), field: '28,5', menu: 'de' });
    await page.waitForFunction(() => location.search.includes('&t='));
    assert.equal(await page.evaluate(() => location.search), `?r=28.5&az=${PH0}&el=${TH0}${START}`,
      'a point in the address, and no lang: the browser chose it');
    // A German comma in the field is drawn and kept with a comma there.
    await page.$eval('#r-now', (f) => { f.value = '28,75'; });
    await page.click('#r-set button');
    await shows(page, 28.75, K, TH0, PH0, 'r = 28,75 from the field');
    assert.equal(await page.$eval('#r-now', (f) => f.value), '28,75');
    await page.waitForFunction(() => location.search.startsWith('?r=28.75&'));
    await finished(page);
  } finally {
    await german.close();
  }
});

test('?lang=ar: right to left, the controls mirrored, none overlapping, the picture exact', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&lang=ar`, { width: 1280, height: 800 });
  await shows(page, 28, K, TH0, PH0, 'the picture at r = 28, as the program draws it');
  const look = await page.evaluate(() => {
    const stage = document.getElementById('screen').getBoundingClientRect();
    const side = document.getElementById('side').getBoundingClientRect();
    const left = document.querySelector('[data-limit="left"]').getBoundingClientRect();
    const right = document.querySelector('[data-limit="right"]').getBoundingClientRect();
    return { lang: document.documentElement.lang, dir: document.documentElement.dir, besideLeft: side.right <= stage.left,
      mirrored: right.right <= left.left, console: getComputedStyle(document.getElementById('console')).direction };
  });
  assert.deepEqual(look, { lang: 'ar', dir: 'rtl', besideLeft: true, mirrored: true, console: 'ltr' });
  assert.deepEqual(await page.evaluate(LAYOUT_JS), { outside: [], cut: [], overlaps: [], wide: 0 });
  await page.waitForFunction(() => location.search.includes('&t='));
  assert.equal(await page.evaluate(() => location.search), `?r=28&lang=ar&az=${PH0}&el=${TH0}${START}`,
    'a link chosen in Arabic stays in Arabic');
  await finished(page);
});

test('the menu\'s language: the page in it at once, and after a reload without lang', async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await open(context, `${server.origin}/index.html?r=28`);
    await idle(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    await Promise.all([page.waitForNavigation(), page.select('#language', 'fr')]);
    await idle(page);
    const said = () => page.evaluate(() => [document.documentElement.lang, document.querySelector('#r-set button').textContent]);
    assert.deepEqual(await said(), ['fr', message('fr', 'draw')]);
    assert.match(await page.evaluate(() => location.search), /[?&]lang=fr(&|$)/);
    await page.goto(`${server.origin}/index.html?r=28`);
    await idle(page);
    assert.deepEqual(await said(), ['fr', message('fr', 'draw')], 'kept for the next visit');
    await page.waitForFunction(() => location.search.includes('&t='));
    assert.match(await page.evaluate(() => location.search), /[?&]lang=fr(&|$)/, 'a chosen language goes with the link');
    await finished(page);
  } finally {
    await context.close();
  }
});

// Text that is not the page's own: the program's (its console and title),
// the languages' names, addresses and the presets' r.
const UNMARKED_JS = () => {
  const skip = (e) => e.closest('#console, #language, #caption-link, #cannot-run, #presets button, title, script, style, code');
  const found = [];
  const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n = walk.nextNode(); n; n = walk.nextNode())
    if (!skip(n.parentElement))
      found.push(...(n.textContent.match(/[A-Za-z]{2,}/g) ?? []).map((w) => `${n.parentElement.id || n.parentElement.tagName}: ${w}`));
  for (const e of document.querySelectorAll('[aria-label], [title], [placeholder]'))
    for (const a of ['aria-label', 'title', 'placeholder'])
      found.push(...((!skip(e) && e.getAttribute(a)?.match(/[A-Za-z]{2,}/g)) || []).map((w) => `${e.id}[${a}]: ${w}`));
  return found;
};

test('the pseudo-language: every word the page writes is marked', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&lang=en-XA`);
  await idle(page);
  // What comes later: a play (the whole orbit in a few seconds), a
  // comparison's words, a refusal.
  await page.select('#play-speed', '50');
  await page.click('#play');
  await page.waitForFunction(() => document.getElementById('play-said').textContent !== '', { timeout: 10000 });
  await page.$eval('#r2-now', (f) => { f.value = '200'; });
  await page.click('#compare-set [type="submit"]');
  await page.waitForFunction(() => document.getElementById('compare-note').textContent !== '');
  await page.waitForFunction(() => document.getElementById('described').textContent !== '');
  assert.deepEqual(await page.evaluate(UNMARKED_JS), []);
  assert.match(await page.evaluate(() => document.getElementById('described').textContent), /^ř = 28, /);
  await finished(page);
});

// 320 CSS px is a desktop at 400 %; 640 x 400 at twice the pixels is
// 1280 x 800 at 200 %.
const ZOOMS = [['320 px wide', { width: 320, height: 640 }], ['200 %', { width: 640, height: 400, deviceScaleFactor: 2 }]];

for (const [zoom, viewport] of ZOOMS) {
  test(`${zoom}: every language without a word or control cut or overlapping`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28`, viewport);
    const bad = {};
    for (const code of LANGUAGES) {
      await page.goto(`${server.origin}/index.html?r=28&lang=${code}`);
      await idle(page);
      await page.evaluate(() => document.fonts.ready);
      const look = await page.evaluate(LAYOUT_JS);
      if (look.outside.length || look.cut.length || look.overlaps.length || look.wide > 0)
        bad[code] = look;
    }
    assert.deepEqual(bad, {});
    await finished(page);
  });
}
