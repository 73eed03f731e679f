// One state of the page, whatever is done while a sweep runs: each action
// stops the sweep and takes effect, and the picture is then exact for the
// r and start that the address names, the field and the words agree, and
// no sweep frame follows; Back and Forward across One picture, Compare and
// Two starts; links with each parameter wrong, refused in words.
// node groups/sweeps.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PIXELS_JS, compare, draws, expected, idle, open, state } from '../support.mjs';
import { CLASS_LINK, CLASS_T, TOOL, browser, classLink, finished, press, server, shows, words } from '../page_support.mjs';

const T = CLASS_T;
// The orbit's k after n new orbits from the class's start.
const k = (n) => [...Array(n)].reduce((gen) => { gen.next(); return gen; }, draws(T)).next().value;
const TYPING = 120;  // ms between keys: a person's speed

// The sweep's r, once it has drawn a few steps.
async function sweeping(page) {
  await page.click('#sweep');
  await page.waitForFunction(() => Number(document.getElementById('r-now').value) >= 21);
}

// The r, view and start that the address names: { r, az, el, n, search }.
async function named(page) {
  await page.waitForFunction(() => /[?&]t=/.test(location.search) && document.getElementById('described').textContent);
  const search = await page.evaluate(() => location.search), p = new URLSearchParams(search);
  return { r: Number(p.get('r')), az: Number(p.get('az')), el: Number(p.get('el')), n: Number(p.get('n')), search };
}

// The sweep has stopped and nothing more comes of it: three animation
// frames later, no frame more, the same r in the field.
async function stopped(page) {
  assert.equal(await page.$eval('#sweep', (b) => b.getAttribute('aria-pressed')), 'false', 'the sweep stopped');
  const before = await page.evaluate(() => [window.lorenzPage.frames, document.getElementById('r-now').value]);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(done)))));
  assert.deepEqual(await page.evaluate(() => [window.lorenzPage.frames, document.getElementById('r-now').value]), before,
    'no sweep frame after it');
}

// The picture, the field, the words and the address agree, once the
// view stands still: what the address names.
async function agree(page, what, want = {}) {
  await idle(page);
  await stopped(page);
  // The address follows the view once it stands still.
  await page.waitForFunction((w) => Object.entries(w).every(([key, value]) =>
    new URLSearchParams(location.search).get(key) === String(value)), { timeout: 5000 }, want).catch(() => {});
  const at = await named(page);
  for (const [key, value] of Object.entries(want))
    assert.equal(at[key], value, `${what}: ${key} in ${at.search}`);
  await shows(page, at.r, k(at.n), at.el, at.az, `${what}: the picture for ${at.search}`);
  assert.equal(await page.$eval('#r-now', (f) => f.value), String(at.r), `${what}: the field`);
  assert.ok((await words(page, '#described') ?? await page.$eval('#described', (e) => e.textContent))
    .startsWith(`r = ${at.r}, seen from azimuth ${at.az}° and elevation ${at.el}°.`), `${what}: the words`);
  return at;
}

// The second picture, once its address is r, n and it has drawn: exact
// for them at the view.
async function second(page, r, n, at, what) {
  const twin = await page.waitForFrame((f) => {
    const p = new URL(f.url()).searchParams;
    return p.has('twin') && p.get('r') === String(r) && p.get('n') === String(n);
  }, { timeout: 30000 });
  await twin.waitForFunction((s) => window.lorenzPage && window.lorenzPage.idle && location.search.includes(s),
    { timeout: 30000 }, `az=${at.az}&el=${at.el}&`);
  const got = Buffer.from(await twin.evaluate(PIXELS_JS), 'base64');
  assert.equal(compare(expected(TOOL, r, k(n), at.el, at.az), got), '', `${what}: the second picture`);
}

// A person's way to another r: into the field, all of it chosen, the new
// r typed over it.
const typeR = async (page, text) => {
  await page.click('#r-now');
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.type('#r-now', text, { delay: TYPING });
};

// An action during a sweep, and what the address then names of it.
const DURING = [
  ['a preset', (page) => page.click('#presets [data-r="99.96"]'), { r: 99.96, n: 2 }],
  ['r typed at a person\'s speed, then Enter', async (page) => {
    await typeR(page, '99.96');
    assert.equal(await page.$eval('#r-now', (f) => f.value), '99.96', 'the field as typed');
    await page.keyboard.press('Enter');
  }, { r: 99.96, n: 2 }],
  ['the slider', async (page) => {
    await page.focus('#r-slide');
    await page.keyboard.press('Home');
  }, { r: 19.99, n: 2 }],
  ['Two starts', async (page) => {
    await page.click('#two-starts');
  }, { n: 2 }, async (page, at) => {
    assert.match(at.search, /^\?r=[\d.]+&starts=2&/);
    assert.deepEqual([await words(page, '#picture-r'), await words(page, '#twin-r')],
      [`r = ${at.r}, the link's start`, `r = ${at.r}, the next start`]);
    await second(page, at.r, 3, at, 'Two starts');
  }],
  ['Compare', async (page) => {
    await page.$eval('#r2-now', (f) => { f.value = '99.96'; });
    await page.click('#compare-set [type="submit"]');
  }, { n: 2 }, async (page, at) => {
    assert.match(at.search, /^\?r=[\d.]+&r2=99\.96&/);
    await second(page, 99.96, 2, at, 'Compare');
  }],
  ['R', async (page) => {
    await page.focus('#screen');
    await press(page, 'R');
  }, { n: 3, az: 50, el: 20 }],
  ['a turn', async (page) => {
    await page.focus('#screen');
    await press(page, 'ArrowLeft');
  }, { n: 2, az: 51, el: 20 }],
];

for (const [what, action, want, more] of DURING) {
  test(`${what} during a sweep stops it and takes effect: the picture, field, words and address agree`, async () => {
    const { page } = await classLink();
    await sweeping(page);
    await action(page);
    const at = await agree(page, what, want);
    assert.notEqual(at.r, 28, 'an r of the sweep\'s, or the one chosen');
    await more?.(page, at);
    await finished(page);
  });
}

test('Back during a sweep: the entry before, at its view and start, and the sweep stopped', async () => {
  const { page } = await classLink();
  await page.click('#presets [data-r="24.74"]');
  await agree(page, 'the preset', { r: 24.74 });
  await sweeping(page);
  await page.goBack();
  const at = await agree(page, 'Back', { r: 28, n: 2, az: 50, el: 20 });
  assert.equal(at.search, CLASS_LINK);
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'not reloaded');
  await finished(page);
});

test('Back and Forward across One picture, Compare and Two starts', async () => {
  const { page } = await classLink();
  await page.$eval('#r2-now', (f) => { f.value = '99.96'; });
  await page.click('#compare-set [type="submit"]');
  await page.click('#two-starts');
  const view = { az: 50, el: 20 };
  const ONE = CLASS_LINK, COMPARE = `?r=28&r2=99.96&az=50&el=20&t=${T}&n=2`, STARTS = `?r=28&starts=2&az=50&el=20&t=${T}&n=2`;
  await page.waitForFunction((s) => location.search === s, {}, STARTS);
  await second(page, 28, 3, view, 'Two starts');
  for (const [step, search, twin] of [['back', COMPARE, [99.96, 2]], ['back', ONE, null], ['forward', COMPARE, [99.96, 2]],
    ['forward', STARTS, [28, 3]]]) {
    await (step === 'back' ? page.goBack() : page.goForward());
    await page.waitForFunction((s) => location.search === s, {}, search);
    await shows(page, 28, k(2), 20, 50, `${step} to ${search}`);
    if (twin)
      await second(page, ...twin, view, `${step} to ${search}`);
    else
      await page.waitForFunction(() => !document.getElementById('twin'));
    assert.equal(await page.$eval('#compare-note', (e) => e.textContent), '', 'nothing refused');
  }
  assert.equal(await page.evaluate(() => window.sameDocument), true, 'not reloaded');
  await finished(page);
});

// Each parameter of a link wrong in turn: the link's one parser refuses
// it in words, and nothing starts; r is the program's own to refuse, r2
// the second picture's, which leaves the first.
const WRONG = [
  ['az', '400', 'az=400 is refused: the azimuth is a whole number of degrees from -360 to 360.'],
  ['el', '9.5', 'el=9.5 is refused: the elevation is a whole number of degrees from 0 to 90.'],
  ['t', 'x', 't=x is refused: the start is a whole number of seconds from 0 to 2147483647.'],
  ['n', '10001', 'n=10001 is refused: the number of new orbits is a whole number from 0 to 10000.'],
  ['starts', '3', 'starts=3 is refused: only starts=2 is shown, the next start beside the picture.'],
];
const wrongLink = (key, value) => {
  const p = new URLSearchParams(CLASS_LINK);
  p.set(key, value);
  return `${server.origin}/index.html?${p}`;
};
for (const [key, value, said] of WRONG) {
  test(`the class's link with ${key}=${value} is refused in words, and nothing starts`, async () => {
    const page = await open(browser, wrongLink(key, value));
    await page.waitForFunction(() => window.lorenzPage.refused !== null);
    const s = await state(page);
    assert.deepEqual([s.refused, s.frames], [said, 0]);
    await finished(page);
  });
}

test('a link with r2 wrong: refused in words for the second picture, the first shown, the address without it', async () => {
  const page = await open(browser, `${server.origin}/index.html${CLASS_LINK.replace('&az', '&r2=150,02&az')}`);
  await shows(page, 28, k(2), 20, 50, 'the first picture');
  assert.equal(await words(page, '#compare-note'),
    'r = 150,02 is refused for the second picture: r is accepted from 19.99 to 150.01.');
  await page.waitForFunction((s) => location.search === s, {}, CLASS_LINK);
  await finished(page);
});

test('a link with r wrong: the program refuses it, as it refuses it at its prompt', async () => {
  const page = await open(browser, wrongLink('r', '150.02'));
  await page.waitForFunction(() => window.lorenzPage.status !== null);
  assert.deepEqual([(await state(page)).status, (await state(page)).frames], [1, 0]);
  await finished(page);
});
