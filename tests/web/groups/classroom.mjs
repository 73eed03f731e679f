// The lesson under a class's hands: r changed in place, a wrong value
// refused in the field, the slider by keyboard, Back, the presets on a
// projector, the start view, a long way to the start, a framed page.
// node groups/classroom.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { compare, draws, expected, idle, open, pixels, reach, serve, state } from '../support.mjs';
import { CLASS_LINK, CLASS_T, DIR, PROJECTOR, TOOL, TH0, PH0, browser, classLink, server, shows, finished, words, address,
  press } from '../page_support.mjs';

const T = CLASS_T, LINK = CLASS_LINK, lesson = classLink;

// The page was never loaded again: its scroll, focus and state are kept.
const sameDocument = (page) => page.evaluate(() => window.sameDocument === true);

async function typeR(page, text) {
  await page.$eval('#r-now', (f) => { f.value = ''; });
  await page.focus('#r-now');
  if (text)
    await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

const refused = [
  ['150.02', '150.02'],
  ['-28', '-28'],
  ['abc', 'abc'],
  ['', null],
  [' 150,5 ', '150.5'],
];
for (const [typed, named] of refused) {
  test(`r "${typed}" is refused in the field: the picture, view, start and history stay`, async () => {
    const { page, k } = await lesson();
    const before = await page.evaluate(() => history.length);
    await typeR(page, typed);
    await idle(page);
    const said = named === null ? 'An empty r is refused' : `r = ${named} is refused`;
    assert.equal(await words(page, '#r-refused'), `${said}: r is accepted from 19.99 to 150.01.`);
    assert.equal(await page.$eval('#r-now', (f) => f.getAttribute('aria-invalid')), 'true');
    await shows(page, 28, k, 20, 50, 'the picture kept');
    await address(page, LINK);
    const s = await state(page);
    assert.deepEqual([s.status, await page.evaluate(() => history.length), await sameDocument(page)], [null, before, true]);
    assert.notEqual(await words(page, '#presets'), null, 'the presets are there');
    // The next good value is taken, and the words go.
    await typeR(page, ' 30 ');
    await shows(page, 30, k, 20, 50, 'r = 30, its spaces trimmed');
    await address(page, `?r=30&az=50&el=20&t=${T}&n=2`);
    assert.equal(await words(page, '#r-refused'), null);
    await finished(page);
  });
}

test('the slider by keyboard: three → draw 28.03 exactly, the focus stays, the picture does not turn', async () => {
  const { page, k } = await lesson();
  await page.focus('#r-slide');
  await press(page, 'ArrowRight', 3);
  await shows(page, 28.03, k, 20, 50, 'r = 28.03 at the same view');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'r-slide');
  await address(page, `?r=28.03&az=50&el=20&t=${T}&n=2`);
  assert.equal(await page.evaluate(() => document.getElementById('console').textContent.split('\n')[0]), 'r =  28.030');
  // Home and End go to the ends of the range, which the program takes.
  await press(page, 'End');
  await shows(page, 150.01, k, 20, 50, 'End');
  assert.ok(await sameDocument(page));
  await finished(page);
});

test('Back returns to the r before, at its view; Forward to the next', async () => {
  const { page, k } = await lesson();
  await page.click('#presets [data-r="99.96"]');
  await shows(page, 99.96, k, 20, 50, 'the preset');
  await address(page, `?r=99.96&az=50&el=20&t=${T}&n=2`);
  await page.focus('#screen');
  await press(page, 'ArrowLeft', 2);
  await address(page, `?r=99.96&az=52&el=20&t=${T}&n=2`);
  await page.goBack();
  await shows(page, 28, k, 20, 50, 'Back');
  await address(page, LINK);
  await page.goForward();
  await shows(page, 99.96, k, 20, 52, 'Forward');
  assert.ok(await sameDocument(page));
  await finished(page);
});

test('on a projector every preset is on the screen, the current one marked and each described by its line', async () => {
  const { page, k } = await lesson();
  const presets = await page.$$eval('#presets button', (bs) => bs.map((b) => ({
    r: b.dataset.r, pressed: b.getAttribute('aria-pressed'), bottom: b.getBoundingClientRect().bottom,
    right: b.getBoundingClientRect().right,
    line: document.getElementById(b.getAttribute('aria-describedby')).textContent })));
  assert.deepEqual(presets.map((p) => p.r), ['19.99', '24.74', '28', '99.96', '150']);
  for (const p of presets)
    assert.ok(p.bottom <= PROJECTOR.height && p.right <= PROJECTOR.width, `${p.r} at ${p.bottom}`);
  assert.deepEqual(presets.filter((p) => p.pressed === 'true').map((p) => p.r), ['28']);
  assert.match(presets[2].line, /^Lorenz's own value/);
  assert.equal(await page.evaluate(() => scrollY), 0);
  await page.click('#presets [data-r="150"]');
  await shows(page, 150, k, 20, 50, 'the preset 150');
  assert.deepEqual(await page.$$eval('#presets [aria-pressed="true"]', (bs) => bs.map((b) => b.dataset.r)), ['150']);
  await finished(page);
});

test('Start view turns the picture back to the start view, as its keys would', async () => {
  const { page, k } = await lesson();
  await page.click('#start-view');
  await shows(page, 28, k, TH0, PH0, 'the start view');
  await address(page, `?r=28&az=${PH0}&el=${TH0}&t=${T}&n=2`);
  await finished(page);
});

test('a link that asks for many new orbits says that it is working, then draws the last', async () => {
  const n = 120;
  const page = await open(browser, `${server.origin}/index.html?r=28&t=${T}&n=${n}`, PROJECTOR, (p) =>
    p.evaluateOnNewDocument(() => {
      // What the note said, each time it changed, from the page's first
      // script on.
      window.notes = [];
      new MutationObserver(() => {
        const note = document.getElementById('frame-note');
        if (note && note.textContent !== (window.notes.at(-1) ?? ''))
          window.notes.push(note.textContent);
      }).observe(document, { childList: true, characterData: true, subtree: true });
    }));
  const gen = draws(T);
  for (let i = 0; i < n; i++)
    gen.next();
  await shows(page, 28, gen.next().value, TH0, PH0, `n = ${n}`);
  assert.deepEqual(await page.evaluate(() => window.notes),
    [`Drawing the orbit after ${n} new orbits from the start: this takes a while.`, '']);
  await finished(page);
});

test('framed at the embed code\'s 840 x 720: the link to a tab of its own is inside the frame', async () => {
  const course = await serve(DIR, { '/course.html': `<!DOCTYPE html><title>A course</title><link rel="icon" href="data:,">
<iframe src="${server.origin}/index.html?r=28" width="840" height="720" style="border: 0"></iframe>` });
  try {
    const page = await open(browser, `${course.origin}/course.html`, { width: 1000, height: 900 });
    const inner = await (await page.$('iframe')).contentFrame();
    await inner.waitForFunction(() => window.lorenzPage && window.lorenzPage.idle);
    const link = await inner.$eval('#view-link', (a) => [a.getBoundingClientRect().top, a.getBoundingClientRect().bottom]);
    assert.ok(link[0] >= 0 && link[1] <= 720, JSON.stringify(link));
    await finished(page);
  } finally {
    await course.close();
  }
});

test('the picture in place: a new r keeps the scroll of the page', async () => {
  const { page, k } = await lesson({ width: 900, height: 700 });
  await reach(page, '#presets');
  await page.evaluate(() => document.getElementById('presets').scrollIntoView());
  const y = await page.evaluate(() => scrollY);
  assert.ok(y > 0);
  // Pressed where it is, as a hand presses it, with no scroll of the test's own.
  await page.$eval('#presets [data-r="24.74"]', (b) => b.click());
  await shows(page, 24.74, k, 20, 50, 'the preset 24.74');
  // Kept, but for a pixel that Firefox's scroll anchoring may take as the
  // marked preset's words change weight; a reload would be at 0.
  const now = await page.evaluate(() => scrollY);
  assert.ok(Math.abs(now - y) <= 1 && await sameDocument(page), `scrolled to ${now} from ${y}`);
  assert.equal(compare(expected(TOOL, 24.74, k, 20, 50), await pixels(page)), '');
  await finished(page);
});
