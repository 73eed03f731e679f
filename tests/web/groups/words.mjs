// The page's words: every number in the language's decimal mark and none
// in e-notation; the sliders' spoken values; the live regions, which speak
// at a sweep's and a play's start and stop and at an r drawn, never at
// each step; the saved PNG's texts in every script; Save data of both
// pictures; Esc on Embed's box.
// node groups/words.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { SEED, draws, expectedOrbit, idle, open, pngTexts, state } from '../support.mjs';
import { TOOL, browser, server, downloads, finished, press, saved } from '../page_support.mjs';

const page = (search) => open(browser, `${server.origin}/index.html${search}`);
const [K0, K1] = (() => { const gen = draws(SEED); return [gen.next().value, gen.next().value]; })();

// The page's own words, text and the attributes that are said, without
// what is not the page's to write: the program's console, the address
// (its link and embed code), the help, which shows what is typed as it
// stands, and the catalogues and scripts.
const PAGE_WORDS = () => {
  const skip = '#console, #caption-link, #embed-code, #help, script, style';
  const out = [];
  const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let n; (n = walk.nextNode());)
    if (!n.parentElement.closest(skip) && n.data.trim())
      out.push([n.parentElement.id || n.parentElement.tagName, n.data]);
  for (const el of document.body.querySelectorAll('*')) {
    if (el.closest(skip))
      continue;
    for (const a of ['aria-label', 'aria-valuetext', 'title'])
      if (el.hasAttribute(a))
        out.push([`${el.id || el.tagName} ${a}`, el.getAttribute(a)]);
    if (el.matches('input[type="text"]'))
      out.push([`${el.id} value`, el.value]);
  }
  return out;
};

// What each number that the page writes says in German, on a page of two
// starts at r = 28.5, once Play has drawn part of the orbit and Listen
// has stepped to a point.
const GERMAN = [
  ['the presets', '#presets [data-r]', 'textContent', ['19,99', '24,74', '28', '99,96', '150']],
  ['the sweep\'s fields', '#sweep-from, #sweep-to', 'value', ['19,99', '150,01']],
  ['the field for r', '#r-now', 'value', ['28,5']],
  ['the slider for r', '#r-slide', 'aria-label', ['r, von 19,99 bis 150,01']],
  ['the play time', '#play-time', 'textContent', [/^t = \d+,\d\d$/]],
  ['the play slider', '#play-at', 'aria-valuetext', [/^t = \d+,\d\d$/]],
  ['the listen slider', '#listen-at', 'aria-valuetext', ['t = 0,01']],
  ['the point heard', '#listen-said', 'textContent', [/^t = 0,01: x = -?\d+,\d\d, y = -?\d+,\d\d, z = \d+,\d\d$/]],
  ['the distance', '#parting-said', 'textContent',
    [/^Die zwei Startpunkte: bei t = 0 liegen die Bahnen \d,\d × 10⁻[⁰¹²³⁴⁵⁶⁷⁸⁹]+ auseinander; .* bei t = \d+,\d\d\.$/]],
  ['the distance plot', '#distance', 'aria-label', [/logarithmisch von 10⁻[¹²³⁴⁵⁶⁷⁸⁹][⁰¹²³⁴⁵⁶⁷⁸⁹]* bis (10|10[²³⁴⁵⁶⁷⁸⁹]), mit einer Linie bei 1$/]],
  ['the series', '#series', 'aria-label', [/: von \d+,\d\d bis \d+,\d\d; /]],
  ['the picture\'s words', '#described', 'textContent', [/^r = 28,5, /]],
];
test('German: every number the page writes has the decimal comma, and none is in e-notation', async () => {
  const p = await page('?r=28.5&starts=2&lang=de');
  await idle(p);
  await p.waitForFunction(() => document.getElementById('parting-said').textContent !== ''
    && document.getElementById('described').textContent !== '');
  await p.click('#play');
  await p.waitForFunction(() => document.getElementById('play-said').textContent.startsWith('Die Wiedergabe'));
  await p.click('#play');
  await p.focus('#listen-at');
  await press(p, 'Home');
  await press(p, 'ArrowRight', 2);
  await p.waitForFunction(() => document.getElementById('listen-said').textContent !== '');
  for (const [what, selector, property, want] of GERMAN) {
    const got = await p.$$eval(selector, (all, prop) => all.map((e) => (prop in e ? e[prop] : e.getAttribute(prop))), property);
    assert.equal(got.length, want.length, what);
    want.forEach((w, i) => (w instanceof RegExp ? assert.match(got[i], w, what) : assert.equal(got[i], w, what)));
  }
  assert.equal(await p.$eval('#play-at', (e) => e.getAttribute('aria-valuetext')), await p.$eval('#play-time', (e) => e.textContent));
  const words = await p.evaluate(PAGE_WORDS);
  assert.ok(words.length > 100, `${words.length} texts`);
  assert.deepEqual(words.filter(([, text]) => /\d\.\d/.test(text)), [], 'no decimal point');
  assert.deepEqual(words.filter(([, text]) => /\de[+-]?\d/i.test(text)), [], 'no e-notation');
  await finished(p);
});

// The sliders' values as a screen reader says them: a time, not an index.
const SLIDERS = [
  ['#play-at', ['Home'], 't = 0.00'],
  ['#play-at', ['Home', 'ArrowRight', 'ArrowRight'], 't = 0.01'],
  ['#listen-at', ['ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight'], 't = 0.02'],
];
for (const [slider, keys, said] of SLIDERS) {
  test(`${slider} after ${keys.join(', ')} says "${said}"`, async () => {
    const p = await page('?r=28');
    await idle(p);
    await p.focus(slider);
    for (const key of keys)
      await press(p, key);
    await p.waitForFunction((s, want) => document.querySelector(s).getAttribute('aria-valuetext') === want, {}, slider, said);
    await finished(p);
  });
}

// Everything that a live region says from now on, as [its id, its text]:
// each change of the text of an element of role status, alert or log, or
// with aria-live unless it is off, to words (emptied, it says nothing).
const LISTEN = () => {
  window.said = [];
  const live = (node) => {
    const el = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    const region = el?.closest('[role="status"], [role="alert"], [role="log"], [aria-live]');
    return region && region.getAttribute('aria-live') !== 'off' ? region : null;
  };
  new MutationObserver((records) => {
    for (const r of records) {
      const region = live(r.target);
      if (region && region.textContent.trim())
        window.said.push([region.id, region.textContent]);
    }
  }).observe(document.body, { subtree: true, childList: true, characterData: true });
};
const heard = async (p) => p.evaluate(() => window.said.splice(0));

test('the live regions speak at a sweep\'s start and stop, a play\'s, and an r drawn, never at a step nor the console', async () => {
  const p = await page('?r=28');
  await idle(p);
  await p.waitForFunction(() => document.getElementById('described').textContent !== '');
  // The Numbers panel says once that its numbers are ready; heard before.
  await p.waitForFunction(() => document.getElementById('numbers-said').textContent !== '');
  await p.evaluate(LISTEN);
  await p.$eval('#sweep-from', (e) => { e.value = '28'; });
  await p.$eval('#sweep-to', (e) => { e.value = '30,5'; });
  await p.click('#sweep');
  await p.waitForFunction(() => location.search.startsWith('?r=30.5&'));
  await idle(p);
  assert.deepEqual(await heard(p), [['sweep-note', 'The sweep runs from r = 28 to r = 30.5.'],
    ['sweep-note', 'The sweep stopped at r = 30.5.']], 'a sweep of 11 steps');
  // The whole orbit in 3 s, not at a lesson's pace.
  await p.select('#play-speed', '50');
  await p.click('#play');
  await p.waitForFunction(() => document.getElementById('play').getAttribute('aria-pressed') === 'false');
  assert.deepEqual(await heard(p), [['play-said', 'Play runs from t = 0.00.'],
    ['play-said', 'The whole orbit is drawn: 150 time units.']], 'a play of the whole orbit');
  await p.click('[data-r="99.96"]');
  await p.waitForFunction(() => location.search.startsWith('?r=99.96&'));
  await idle(p);
  assert.deepEqual(await heard(p), [['r-said', 'r = 99.96 is drawn.']], 'a preset');
  assert.equal(await p.$eval('#console', (e) => e.getAttribute('aria-live')), 'off', 'the console, once the picture is shown');
  await finished(p);
});

// The saved picture's words in scripts beyond Latin-1, each tagged with
// its language.
for (const [lang, script] of [['ar', /\p{Script=Arabic}/u], ['ja', /\p{Script=Katakana}|\p{Script=Han}/u], ['hi', /\p{Script=Devanagari}/u]]) {
  test(`the saved PNG's title and description in ${lang}, as UTF-8 iTXt chunks tagged ${lang}`, async () => {
    const p = await page(`?r=28&lang=${lang}`);
    await idle(p);
    await p.waitForFunction(() => document.getElementById('described').textContent !== '');
    const described = await p.$eval('#described', (e) => e.textContent), caption = await p.$eval('#caption-text', (e) => e.textContent);
    const texts = pngTexts((await saved(p)).bytes, true);
    assert.deepEqual(Object.keys(texts), ['Title', 'Description', 'URL']);
    assert.deepEqual(texts.Description, [described, lang]);
    assert.equal(texts.Title[1], lang);
    assert.ok(texts.Title[0].includes(caption), texts.Title[0]);
    for (const [text] of [texts.Title, texts.Description])
      assert.match(text, script);
    assert.ok(!texts.Description[0].includes('?'), 'no character lost');
    await finished(p);
  });
}

// The CSV's orbit against the program's own doubles.
function sameOrbit(csv, want, what) {
  const rows = csv.trim().split('\n').slice(1);
  assert.equal(rows.length, want.x.length, what);
  rows.forEach((row, i) => {
    const [, x, y, z] = row.split(',').map(Number);
    assert.ok(Object.is(x, want.x[i]) && Object.is(y, want.y[i]) && Object.is(z, want.z[i]), `${what}, point ${i}: ${row}`);
  });
}
const BOTH = [
  ['Compare', '?r=28&r2=99.96', [['28', 0, K0], ['99.96', 0, K0]], `lorenz-r28-r99.96-az30-el10-t${SEED}-n0.png`],
  ['Two starts', '?r=28&starts=2', [['28', 0, K0], ['28', 1, K1]], `lorenz-r28-r28-az30-el10-t${SEED}-n0-n1.png`],
];
for (const [what, search, orbits, png] of BOTH) {
  test(`Save data in ${what} saves both orbits, each named by its r and n; the picture is named by both`, async () => {
    const p = await page(search);
    await idle(p);
    await p.waitForFrame((f) => f.url().includes('twin=1'));
    const files = Object.fromEntries((await downloads(p, '#save-data', 4)).map(({ name, bytes }) => [name, bytes.toString('utf8')]));
    const names = orbits.flatMap(([r, n]) => ['orbit', 'maxima'].map((f) => `lorenz-r${r}-t${SEED}-n${n}-${f}.csv`));
    assert.deepEqual(Object.keys(files).sort(), names.sort());
    for (const [r, n, k] of orbits)
      sameOrbit(files[`lorenz-r${r}-t${SEED}-n${n}-orbit.csv`], expectedOrbit(TOOL, Number(r), k), `r = ${r}, n = ${n}`);
    assert.equal((await saved(p)).name, png);
    await finished(p);
  });
}

test('Esc closes Embed\'s box, back on its button, and the program runs on', async () => {
  const p = await page('?r=28');
  await idle(p);
  await p.click('#embed');
  await p.waitForFunction(() => !document.getElementById('embed-box').hidden);
  await p.focus('#embed-code');
  await press(p, 'Escape');
  await p.waitForFunction(() => document.getElementById('embed-box').hidden);
  assert.deepEqual(await p.evaluate(() => [document.getElementById('embed').getAttribute('aria-expanded'),
    document.activeElement.id]), ['false', 'embed']);
  assert.equal((await state(p)).status, null, 'still running');
  await finished(p);
});
