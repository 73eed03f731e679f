// Compare: two pictures, each exact for its r and labelled with it, turned
// together; side by side wherever each can be half its size.
// node groups/compare.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PIXELS_JS, SEED, compare, draws, expected, launch, open } from '../support.mjs';
import { BROWSER, TOOL, TH0, PH0, START, PHONE, SIDEWAYS, browser, server, shows, finished, words, address,
  press } from '../page_support.mjs';

const K = draws(SEED).next().value;  // the first orbit's draw, the same in both pictures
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
