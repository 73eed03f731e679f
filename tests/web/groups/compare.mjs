// Compare: two pictures, each exact for its r and labelled with it, turned
// together; side by side wherever each can be half its size; a refused
// second r said in words; made, replaced and removed in the page, with
// Back; printed, in full screen and saved as both.
// node groups/compare.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { HELP, PIXELS_JS, SEED, W, H, compare, decodePng, draws, expected, launch, open, pixels, pngTexts,
  state } from '../support.mjs';
import { BROWSER, DIR, TOOL, TH0, PH0, START, PHONE, SIDEWAYS, browser, server, shows, finished, words, shown,
  address, press, saved } from '../page_support.mjs';

const K = draws(SEED).next().value;  // the first orbit's draw, the same in both pictures
const RANGE = 'r is accepted from 19.99 to 150.01';  // the program's range, as the page writes it
const DESK = { width: 1920, height: 1080 };

// Desktop windows as they are, scrollbars and all: Chromium's own shown.
let desktop;
before(async () => {
  desktop = await launch(BROWSER, {}, { scrollbars: true });
});
after(async () => {
  await desktop?.close();
});

const page2 = (base, r2) => `${base}?r=28&r2=${encodeURIComponent(r2)}`;
const http = () => `${server.origin}/index.html`;

// The second picture's frame, once its address is r and it has drawn.
async function second(page, r) {
  const twin = await page.waitForFrame((f) => f.url().includes('twin=1') && new URL(f.url()).searchParams.get('r') === r,
    { timeout: 30000 });
  await twin.waitForFunction(() => window.lorenzPage && window.lorenzPage.frames > 0, { timeout: 30000 });
  return twin;
}

// Both pictures show the frames of their r at the view th, ph: the second
// once its own address has followed it.
async function both(page, twin, r2, k, th, ph, what) {
  await shows(page, 28, k, th, ph, what);
  await twin.waitForFunction((s) => location.search.includes(s) && window.lorenzPage.idle, { timeout: 30000 },
    `az=${ph}&el=${th}&`);
  const got = Buffer.from(await twin.evaluate(PIXELS_JS), 'base64');
  assert.equal(compare(expected(TOOL, r2, k, th, ph), got), '', `${what}: the second picture`);
}

const boxes = (page) => page.evaluate(() => ['screen', 'twin', 'picture-r', 'twin-r'].map((id) => {
  const b = document.getElementById(id).getBoundingClientRect();
  return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width };
}));

// Each picture has its r just above it, within its width.
function labelled(label, picture, what) {
  assert.ok(label.bottom <= picture.top && picture.top - label.bottom < 10 && label.left >= picture.left
    && label.right <= picture.right, `${what}: ${JSON.stringify([label, picture])}`);
}

// One picture: no second one, no label, the first exact at the view th, ph.
async function alone(page, k, th, ph, what) {
  assert.equal(await page.$('#twin'), null, `${what}: no second picture`);
  assert.equal(await shown(page, '.picture-r'), false, `${what}: no label`);
  await shows(page, 28, k, th, ph, what);
}

test('Compare: two pictures side by side, each exact for its r, turned together by keys, a button and a drag', async () => {
  const page = await open(browser, page2(http(), '99.96'), DESK);
  const twin = await second(page, '99.96');
  await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
  const [one, two] = await boxes(page);
  assert.ok(one.top === two.top && two.left >= one.right && one.width === 800 && two.width === 800, JSON.stringify([one, two]));
  await press(page, 'ArrowLeft', 2);
  await both(page, twin, 99.96, K, TH0, PH0 + 2, 'Left x 2');
  await page.click('[aria-label="Tilt up"]');
  await both(page, twin, 99.96, K, TH0 - 1, PH0 + 2, 'Tilt up');
  // A drag over the second picture turns both too.
  const [x, y] = [two.left + 400, two.top + 300];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x - 20, y, { steps: 4 });
  await page.mouse.up();
  await both(page, twin, 99.96, K, TH0 - 1, PH0 + 7, 'a drag over the second picture');
  await address(page, `?r=28&r2=99.96&az=37&el=9${START}`);
  await finished(page);
});
// Two pictures of 400 px or more fit beside the scrollbar.
for (const [width, height] of [[1366, 768], [1280, 800], [1024, 768]]) {
  test(`Compare in a window of ${width} x ${height} with its scrollbar: side by side, each at least half size, exact and labelled`, async () => {
    const page = await open(desktop, page2(http(), '99.96'), { width, height });
    const twin = await second(page, '99.96');
    await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
    const bar = await page.evaluate(() => innerWidth - document.documentElement.clientWidth);
    assert.ok(bar > 0, `a scrollbar of ${bar} px`);
    const [one, two, label1, label2] = await boxes(page);
    assert.ok(one.top === two.top && two.left >= one.right && one.width >= 400 && two.width === one.width
      && two.right <= width - bar, JSON.stringify([one, two]));
    labelled(label1, one, 'the first picture');
    labelled(label2, two, 'the second picture');
    assert.deepEqual([await words(page, '#picture-r'), await words(page, '#twin-r')], ['r = 28', 'r = 99.96']);
    await finished(page);
  });
}
if (BROWSER === 'chromium') {
  test('Compare on a phone held upright: one picture above the other', async () => {
    const page = await open(browser, page2(http(), '99.96'), PHONE);
    const twin = await second(page, '99.96');
    await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
    const [one, two, label1, label2] = await boxes(page);
    assert.ok(two.top >= one.bottom && one.width >= 380 && two.width === one.width, JSON.stringify([one, two]));
    labelled(label2, two, 'the second picture, below the first');
    await finished(page);
  });
  test('Compare on a phone held sideways: both pictures and every button in the window', async () => {
    const page = await open(browser, page2(http(), '99.96'), SIDEWAYS);
    const twin = await second(page, '99.96');
    await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
    const outside = await page.evaluate(() => [...document.querySelectorAll('#screen, #twin, #buttons button')]
      .filter((e) => {
        const r = e.getBoundingClientRect();
        return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight;
      }).map((e) => e.id || e.textContent));
    assert.deepEqual(outside, []);
    await finished(page);
  });
}

// The second r as the program takes it, the page's word and the
// program's own: what it draws, or its refusal of the same text as r.
const SECONDS = [['30abc', 30], ['1e2', 100], ['0x1.4p4', 20], [' 150.01 ', 150.01],
  ['abc', null], ['150.02', null], ['19.98', null], ['inf', null]];
for (const [text, r2] of SECONDS) {
  test(`r2 = "${text}" in the address: ${r2 === null ? 'refused in words, one picture' : `r = ${r2} beside r = 28, both labelled`}`, async () => {
    const page = await open(browser, page2(http(), text), DESK);
    if (r2 === null) {
      await alone(page, K, TH0, PH0, 'the first picture');
      assert.equal(await words(page, '#compare-note'), `r = ${text.trim()} is refused for the second picture: ${RANGE}.`);
      assert.equal((await state(page)).status, null, 'the first goes on');
      const program = await open(browser, `${http()}?r=${encodeURIComponent(text)}`);
      await program.waitForFunction(() => window.lorenzPage.status !== null);
      assert.deepEqual([(await state(program)).status, (await state(program)).frames], [1, 0], 'the program refuses it');
      await finished(program);
    } else {
      const twin = await second(page, text.trim());
      await both(page, twin, r2, K, TH0, PH0, 'first frames');
      assert.equal((await state(twin)).console, `r = ${r2.toFixed(3).padStart(7)}\n${HELP}`, 'the program takes it');
      const [one, two, label1, label2] = await boxes(page);
      labelled(label1, one, 'the first picture');
      labelled(label2, two, 'the second picture');
      assert.deepEqual([await words(page, '#picture-r'), await words(page, '#twin-r')], ['r = 28', `r = ${r2}`]);
      assert.equal(await page.$eval('#twin', (f) => f.title), `The orbit at r = ${r2}, turned with the one beside it`);
      assert.equal(await page.$eval('#r2-now', (f) => f.value), String(r2));
    }
    await finished(page);
  });
}

// Types into the field and presses Compare, then gives the keys back to
// the picture.
async function compareWith(page, text) {
  await page.$eval('#r2-now', (f) => { f.value = ''; });
  await page.type('#r2-now', text);
  await page.click('#compare-set [type="submit"]');
  await page.focus('#screen');
}

// A page that has not been reloaded since this was called.
const mark = (page) => page.evaluate(() => { window.notReloaded = true; });
const notReloaded = (page) => page.evaluate(() => window.notReloaded === true);

test('Compare in place, from the field: at the view and start shown, the address following; Back and Forward to each entry\'s view; One picture', async () => {
  const page = await open(browser, `${http()}?r=28`, DESK);
  const gen = draws(SEED);
  gen.next();
  await press(page, 'ArrowLeft', 2);
  await press(page, 'R');
  const k = gen.next().value;
  await alone(page, k, TH0, PH0 + 2, 'Left x 2, R');
  await address(page, `?r=28&az=32&el=10&t=${SEED}&n=1`);
  await mark(page);
  await compareWith(page, ' 99,96 ');
  let twin = await second(page, '99.96');
  await both(page, twin, 99.96, k, TH0, PH0 + 2, 'Compare with " 99,96 "');
  await address(page, `?r=28&r2=99.96&az=32&el=10&t=${SEED}&n=1`);
  assert.equal(await page.$eval('#r2-now', (f) => f.value), '99.96', 'the field keeps the r shown');
  await press(page, 'ArrowUp');
  await both(page, twin, 99.96, k, TH0 - 1, PH0 + 2, 'Up');
  // Another r replaces the second picture, at the view shown.
  await compareWith(page, '150');
  twin = await second(page, '150');
  await both(page, twin, 150, k, TH0 - 1, PH0 + 2, 'Compare with 150');
  await address(page, `?r=28&r2=150&az=32&el=9&t=${SEED}&n=1`);
  await page.goBack();
  twin = await second(page, '99.96');
  await both(page, twin, 99.96, k, TH0 - 1, PH0 + 2, 'Back to 99.96');
  await address(page, `?r=28&r2=99.96&az=32&el=9&t=${SEED}&n=1`);
  await page.goBack();
  await page.waitForFunction(() => !document.getElementById('twin'));
  await alone(page, k, TH0, PH0 + 2, 'Back to one picture, at the view that its entry keeps');
  await address(page, `?r=28&az=32&el=10&t=${SEED}&n=1`);
  await page.goForward();
  twin = await second(page, '99.96');
  await both(page, twin, 99.96, k, TH0 - 1, PH0 + 2, 'Forward to 99.96');
  await page.click('#compare-off');
  await alone(page, k, TH0 - 1, PH0 + 2, 'One picture');
  await address(page, `?r=28&az=32&el=9&t=${SEED}&n=1`);
  assert.equal(await notReloaded(page), true, 'never reloaded');
  await finished(page);
});
test('Compare with a refused r, or none, in the field: said in words; the pictures, their view and start go on', async () => {
  const page = await open(browser, `${http()}?r=28`, DESK);
  await press(page, 'ArrowLeft');
  await alone(page, K, TH0, PH0 + 1, 'Left');
  await address(page, `?r=28&az=31&el=10${START}`);
  await mark(page);
  for (const [text, said] of [['abc', 'r = abc is refused'], ['200', 'r = 200 is refused'], [' 150,02 ', 'r = 150,02 is refused'],
    ['', 'No r is given']]) {
    await compareWith(page, text);
    assert.equal(await words(page, '#compare-note'), `${said} for the second picture: ${RANGE}.`, `"${text}"`);
    await alone(page, K, TH0, PH0 + 1, `"${text}" refused`);
    await address(page, `?r=28&az=31&el=10${START}`);
  }
  await press(page, 'ArrowLeft');
  await alone(page, K, TH0, PH0 + 2, 'Left after them');
  // Beside a second picture, a refused r leaves it as it is.
  await compareWith(page, '99.96');
  const twin = await second(page, '99.96');
  await compareWith(page, 'abc');
  assert.equal(await words(page, '#compare-note'), `r = abc is refused for the second picture: ${RANGE}.`);
  await both(page, twin, 99.96, K, TH0, PH0 + 2, 'the second picture kept');
  await address(page, `?r=28&r2=99.96&az=32&el=10${START}`);
  assert.deepEqual([await notReloaded(page), (await state(page)).status], [true, null], 'nothing reloaded or ended');
  await finished(page);
});

if (BROWSER === 'chromium') {
  test('Compare printed: one page, both pictures side by side, the caption naming both r', async () => {
    const page = await open(browser, page2(http(), '99.96'), DESK);
    const twin = await second(page, '99.96');
    await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
    await page.emulateMediaType('print');
    const [one, two] = await boxes(page);
    assert.ok(one.top === two.top && two.left >= one.right && one.width > 0 && two.width === one.width, JSON.stringify([one, two]));
    const link = `${http()}?r=28&r2=99.96&az=30&el=10${START}`;
    assert.equal(await words(page, '#caption'), `r = 28 and r = 99.96, azimuth 30°, elevation 10°\n${link}`);
    const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
    assert.deepEqual(pdf.match(/\/Count\s*\d+/g), ['/Count 1'], 'the pages');
    await finished(page);
  });
}
test('Compare in full screen: both pictures as large as fit in the screen, the caption naming both r', async () => {
  const page = await open(browser, page2(http(), '99.96'), DESK);
  const twin = await second(page, '99.96');
  await both(page, twin, 99.96, K, TH0, PH0, 'first frames');
  await page.click('#full');
  await page.waitForFunction(() => Boolean(document.fullscreenElement || document.getElementById('stage').classList.contains('full')));
  assert.equal(await words(page, '#caption-text'), 'r = 28 and r = 99.96, azimuth 30°, elevation 10°');
  const [one, two] = await boxes(page);
  const [vw, vh] = await page.evaluate(() => [innerWidth, innerHeight]);
  assert.ok(one.top === two.top && two.left >= one.right && one.left >= 0 && two.right <= vw && one.bottom <= vh
    && two.width === one.width && one.width >= Math.min(vw / 2 - 8, vh * 4 / 3 - 1), JSON.stringify([one, two, vw, vh]));
  await press(page, 'ArrowLeft');
  await both(page, twin, 99.96, K, TH0, PH0 + 1, 'Left in full screen');
  await finished(page);
});

// The left or right 800 x 600 of a 1600 x 600 picture's RGB bytes.
const half = (rgb, which) => Buffer.concat(Array.from({ length: H },
  (_, y) => rgb.subarray((y * 2 * W + which * W) * 3, (y * 2 * W + (which + 1) * W) * 3)));

for (const [where, base] of [['over http', http], ['from disk', () => pathToFileURL(`${DIR}/index.html`).href]]) {
  test(`Save picture in Compare, ${where}: one PNG of both pictures side by side, named and described with both r`, async () => {
    const page = await open(browser, page2(base(), '99.96'), DESK);
    const twin = await second(page, '99.96');
    await press(page, 'ArrowLeft', 3);
    await both(page, twin, 99.96, K, TH0, PH0 + 3, 'Left x 3');
    await address(page, `?r=28&r2=99.96&az=33&el=10${START}`);
    const { name, bytes } = await saved(page), png = decodePng(bytes);
    assert.equal(name, `lorenz-r28-r99.96-az33-el10-t${SEED}-n0.png`);
    assert.deepEqual([png.width, png.height], [2 * W, H]);
    assert.equal(compare(expected(TOOL, 28, K, TH0, PH0 + 3), half(png.rgb, 0)), '', 'the left half');
    assert.equal(compare(await pixels(page), half(png.rgb, 0)), '', 'the left half against the canvas');
    assert.equal(compare(expected(TOOL, 99.96, K, TH0, PH0 + 3), half(png.rgb, 1)), '', 'the right half');
    const texts = pngTexts(bytes);
    assert.deepEqual(Object.keys(texts), ['Title', 'Description', 'URL']);
    assert.equal(texts.Title, 'lorenz: r = 28 and r = 99.96, azimuth 33°, elevation 10°');
    assert.match(texts.Description,
      /^r = 28, seen from azimuth 33° and elevation 10°\. The orbit never repeats[^]* r = 99\.96, seen from azimuth 33° and elevation 10°\. The orbit closes/);
    assert.equal(texts.URL, `${base()}?r=28&r2=99.96&az=33&el=10${START}`);
    await finished(page);
  });
}
