// The app: its folder, installable, the saved release first whatever the
// network answers, and a new release only whole, when the person takes it.
// node groups/app.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createHash } from 'node:crypto';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { SEED, decodePng, draws, open, kept, serve, workerFiles, workerFor, workerVersion } from '../support.mjs';
import { BROWSER, DIR, TH0, PH0, browser, shows, started, finished } from '../page_support.mjs';
import { chooseTask } from '../rooms.mjs';

// Each language's catalogue but English's, a file of its own beside the page.
const CATALOGUES = readFileSync(new URL('../../../data/languages.txt', import.meta.url), 'utf8').split('\n')
  .filter((l) => l && !l.startsWith('#')).map((l) => l.split(/ +/)[0]).filter((c) => c !== 'en')
  .map((c) => `l10n-${c}.js`);

test('the page\'s folder holds the page alone, and its worker keeps all of it but the screenshots, each file with its SHA-256', () => {
  const files = readdirSync(DIR).sort();
  assert.deepEqual(files, ['encoders.js', 'index.html', ...CATALOGUES, 'lorenz-192.png', 'lorenz-512.png', 'lorenz-maskable-512.png',
    'lorenz.png', 'manifest.webmanifest', 'numbers.js', 'screenshot-narrow.png', 'screenshot-wide.png', 'sw.js', 'uplot.js'].sort());
  const sw = readFileSync(path.join(DIR, 'sw.js'), 'utf8');
  const saved = workerFiles(sw);
  assert.deepEqual(Object.keys(saved), files.filter(kept));
  for (const [name, sum] of Object.entries(saved))
    assert.equal(sum, createHash('sha256').update(readFileSync(path.join(DIR, name))).digest('hex'), name);
  assert.equal(workerFor(DIR), sw, 'the tests make a release\'s worker as the build does');
});
test('the page is one file with its style and scripts, and names one small icon: the home screen\'s come later', () => {
  const html = readFileSync(path.join(DIR, 'index.html'), 'utf8');
  assert.deepEqual(html.match(/<script[^>]* src=|<link[^>]* rel="(stylesheet|preload)"/g), null);
  assert.deepEqual([...html.matchAll(/<link [^>]*>/g)].map((m) => m[0]).filter((l) => /icon/.test(l)),
    ['<link rel="icon" type="image/png" sizes="32x32" href="lorenz.png">']);
  const png = decodePng(readFileSync(path.join(DIR, 'lorenz.png')));
  assert.equal(`${png.width}x${png.height}`, '32x32');
});
if (BROWSER === 'chromium') {
  test('installable: no installability error, the manifest read with its icons', async () => {
    const { page } = await started(28);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    assert.ok(manifest.url.endsWith('/manifest.webmanifest'), manifest.url);
    const m = JSON.parse(manifest.data);
    assert.deepEqual(m.icons.map((i) => [i.sizes, i.purpose]), [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]);
    for (const icon of m.icons) {
      const png = decodePng(readFileSync(path.join(DIR, icon.src)));
      assert.equal(`${png.width}x${png.height}`, icon.sizes, icon.src);
    }
    assert.equal(await page.$eval('link[rel="apple-touch-icon"]', (l) => l.getAttribute('href')), 'lorenz-192.png');
    // The install dialog's pictures, wide and narrow, and the presets
    // as shortcuts.
    assert.deepEqual(m.screenshots.map((s) => s.form_factor), ['wide', 'narrow']);
    assert.deepEqual(m.shortcuts.map((s) => s.url), ['19.99', '24.74', '28', '99.96', '150'].map((r) => `index.html?r=${r}`));
    for (const image of [...m.screenshots, ...m.shortcuts.flatMap((s) => s.icons)]) {
      const png = decodePng(readFileSync(path.join(DIR, image.src)));
      assert.equal(`${png.width}x${png.height}`, image.sizes, image.src);
    }
    await finished(page);
  });
}

const k = draws(SEED).next().value;
const HTML = { 'Content-Type': 'text/html' };
// What a school's network answers in place of the server: [what, answer(portal)],
// portal being another origin that answers with the release's own bytes,
// readable from this one, so that only the redirect gives it away.
const OUTAGES = [
  ['a server answering 503', () => [503, { 'Content-Type': 'text/plain' }, 'Service unavailable']],
  ['a Wi-Fi login page answering 200', () => [200, HTML, '<!DOCTYPE html><title>Log in</title><form>Wi-Fi</form>']],
  ['a filter\'s 403 block page', () => [403, HTML, '<!DOCTYPE html><title>Blocked</title><p>Blocked by policy</p>']],
  ['a redirect to another origin', (name, portal) => [302, { Location: portal.origin + name }, '']],
];
const MARK = '<span id="lorenz-release" hidden>2</span>\n</body>';  // what the next release adds: words, which the page's policy lets in
const running = (page) => page.evaluate(() => Number(document.getElementById('lorenz-release')?.textContent) || undefined);

// A copy of the page on a port of its own, visited once, the worker in
// charge of it; and a portal on another origin that serves the copy's
// files to any origin. Runs body, then ends them.
async function visited(body) {
  const dir = mkdtempSync(path.join(tmpdir(), 'lorenz-page-'));
  cpSync(DIR, dir, { recursive: true });
  const site = await serve(dir), portal = await serve(dir);
  portal.answer = (name) => [200, { 'Access-Control-Allow-Origin': '*' }, readFileSync(path.join(dir, name))];
  try {
    const page = await open(browser, `${site.origin}/index.html?r=28`);
    await shows(page, 28, k, TH0, PH0, 'first visit');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await body({ dir, site, portal, page, first: await page.evaluate(() => caches.keys()) });
  } finally {
    await site.close();
    await portal.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// Writes the next release into dir: index.html with MARK, and its
// worker. Returns its version and the index.html it replaced.
function release(dir) {
  const html = path.join(dir, 'index.html'), old = readFileSync(html);
  writeFileSync(html, old.toString().replace('</body>', MARK));
  const sw = workerFor(dir);
  writeFileSync(path.join(dir, 'sw.js'), sw);
  return { version: workerVersion(sw), old };
}

// Reloads and checks that the page running is the release asked for,
// drawn pixel-exact.
async function runs(page, next, what) {
  await page.reload();
  await shows(page, 28, k, TH0, PH0, what);
  assert.equal(await running(page), next ? 2 : undefined, `${what}: which release`);
}

// Asks the browser to check sw.js now, and waits for what became of the
// worker it found: 'installed' (taken, waiting) or 'redundant' (refused).
const checked = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const found = new Promise((ok) => registration.addEventListener('updatefound', () => ok(registration.installing)));
  await registration.update();
  const worker = registration.installing || await found;
  while (!['installed', 'redundant'].includes(worker.state))
    await new Promise((ok) => worker.addEventListener('statechange', ok, { once: true }));
  return worker.state;
});

const announced = (page) => page.$eval('#update', (e) => !e.hidden);

test('after one visit, the saved app draws whatever the network answers, and with no network, in any language', async () => {
  await visited(async ({ site, portal, page, first }) => {
    for (const [what, answer] of OUTAGES) {
      site.answer = (name) => answer(name, portal);
      await runs(page, false, what);
    }
    await site.close();
    await runs(page, false, 'no server');
    // The plots' library, loaded after the picture, is the release's too.
    await chooseTask(page, 'time');
    await page.waitForFunction(() => document.querySelector('#map-plot .u-title'));
    // A language never asked for online: its catalogue is the release's too.
    await page.goto(`${site.origin}/index.html?r=28&lang=de`);
    await shows(page, 28, k, TH0, PH0, 'in German with no server');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de', 'German\'s catalogue, saved');
    assert.deepEqual(await page.evaluate(() => caches.keys()), first, 'the saved release alone');
    assert.equal(await announced(page), false);
    page.errors = page.errors.filter((e) => !e.startsWith('failed: '));
    await finished(page);
  });
});

test('a new release is never taken from answers that are not its files, nor half-published', async () => {
  await visited(async ({ dir, site, portal, page, first }) => {
    const { old } = release(dir);
    const cases = [...OUTAGES.map(([what, answer]) => [what, (name) => answer(name, portal)]),
      ['the new worker beside the old index.html', (name) => name === '/index.html' && [200, HTML, old]]];
    for (const [what, answer] of cases) {
      site.answer = (name) => name !== '/sw.js' && answer(name);
      await runs(page, false, `the saved release, with ${what}`);
      assert.equal(await checked(page), 'redundant', `the new release refused, with ${what}`);
      assert.deepEqual(await page.evaluate(() => caches.keys()), first, what);
      assert.equal(await announced(page), false, what);
    }
    site.answer = null;
    assert.equal(await checked(page), 'installed', 'the same release, whole, is taken');
    await finished(page);
  });
});

test('a new release, whole, is announced, one button reloads into it, and it runs whole, offline too', async () => {
  await visited(async ({ dir, site, page, first }) => {
    const { version } = release(dir);
    await runs(page, false, 'the saved release while the new one arrives');
    await page.waitForFunction(() => document.getElementById('update-text').textContent === 'A new version is ready.',
      { timeout: 60000 });
    assert.equal(await running(page), undefined, 'announced, not yet running');
    // Each release in a cache of its own, whole.
    const marked = await page.evaluate(async () => Object.fromEntries(await Promise.all((await caches.keys())
      .map(async (key) => [key, await (await (await caches.open(key)).match('index.html')).text()]))));
    assert.deepEqual(Object.keys(marked).sort(), [...first, `lorenz-${version}`].sort());
    for (const [key, html] of Object.entries(marked))
      assert.equal(html.includes(MARK), key === `lorenz-${version}`, key);

    await Promise.all([page.waitForNavigation(), page.click('#update-now')]);
    await shows(page, 28, k, TH0, PH0, 'the new release');
    assert.equal(await running(page), 2, 'the new release runs');
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`lorenz-${version}`], 'its cache alone');
    assert.equal(await announced(page), false);
    await site.close();
    await runs(page, true, 'the new release, offline');
    page.errors = page.errors.filter((e) => !e.startsWith('failed: '));
    await finished(page);
  });
});

test('opened from disk, the page stays as it is: no worker, no manifest', async () => {
  const { page } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
  await page.evaluate(() => new Promise((ok) => setTimeout(ok)));  // after the first frame's own timer
  assert.deepEqual(page.requests.filter((u) => /\/(sw\.js|manifest\.webmanifest)$/.test(u)), []);
  assert.equal(await page.$('link[rel="manifest"]'), null);
  assert.equal(await announced(page), false);
  await finished(page);
});
