// What the page's tests and its benchmark share: a static server on
// 127.0.0.1, Debian's browsers started headless, the page opened with its
// clock fixed, its state, and the frame it should show.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { inflateSync } from 'node:zlib';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const W = 800, H = 600;
// The program's title, key help, prompt and refusal, as the build reads them
// from its header (tests/CMakeLists.txt); unset for the benchmark, which
// needs none.
const { LORENZ_TITLE, LORENZ_HELP_ROTATE, LORENZ_HELP_REDRAW, LORENZ_PROMPT, LORENZ_REFUSAL } = process.env;
export const TITLE = LORENZ_TITLE;
export const HELP = LORENZ_HELP_ROTATE && `${LORENZ_HELP_ROTATE}\n${LORENZ_HELP_REDRAW}\n`;
export const PROMPT = LORENZ_PROMPT;
export const REFUSAL = LORENZ_REFUSAL;
export const SEED = 1765000000;  // the second the page's clock is fixed at

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json' };

// The page with the clock fixed before its own scripts run, for a browser
// that cannot run a script ahead of the page's (plain WebDriver).
export const clockedPage = (root, ms) => readFileSync(path.join(root, 'index.html'), 'utf8')
  .replace('<head>', `<head>\n<script>Date.now = () => ${ms};</script>`);

// Serves the files of root, and nothing above it, on a free port of
// 127.0.0.1, and pages of the tests' own: extra maps an address to its HTML.
// Setting answer on what it returns puts another server in its place, as a
// login portal or a filter does: answer(name) gives [status, headers, body],
// or null where the file is served, or HELD where the request is never
// answered, as over a network that hangs; it is handed the answer too, to
// see the browser give up (its close). headers go with every answer of its
// own (a host's policy, say). close ends every connection too, as a server
// that has gone away.
export const HELD = Symbol('held');
export async function serve(root, extra = {}, port = 0, headers = {}) {
  const site = { answer: null };
  const server = createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const other = site.answer?.(name, res);
    if (other === HELD)
      return;
    if (other) {
      res.writeHead(other[0], other[1]).end(other[2]);
      return;
    }
    for (const [header, value] of Object.entries(headers))
      res.setHeader(header, value);
    if (req.method === 'GET' && Object.hasOwn(extra, name)) {
      res.writeHead(200, { 'Content-Type': TYPES['.html'] }).end(extra[name]);
      return;
    }
    const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    if (req.method !== 'GET' || !file.startsWith(root + path.sep) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(res);
  });
  await new Promise((ok) => server.listen(port, '127.0.0.1', ok));
  return Object.assign(site, {
    origin: `http://127.0.0.1:${server.address().port}`,
    port: server.address().port,
    close: () => new Promise((ok) => {
      server.close(ok);
      server.closeAllConnections();
    }),
  });
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The files that the page's worker keeps, as its sw.js names them, each
// with the SHA-256 it expects of its bytes: { name: sum }.
export function workerFiles(sw) {
  const list = sw.match(/^const FILES = \{\n((?: {2}'[^']+': '[0-9a-f]{64}',\n)*)\};$/m);
  assert.ok(list, 'sw.js lists its files');
  return Object.fromEntries([...list[1].matchAll(/'([^']+)': '([0-9a-f]{64})'/g)].map((m) => [m[1], m[2]]));
}

// The sw.js of a release of the files in dir, made from dir's own sw.js as
// the build makes it (web/build/worker.cmake): each file's SHA-256, and a
// version made from them all. The install dialog's screenshots are not kept.
export const kept = (f) => f !== 'sw.js' && !f.startsWith('screenshot-');
export function workerFor(dir) {
  const names = readdirSync(dir).filter(kept).sort();
  const sums = names.map((f) => [f, sha256(readFileSync(path.join(dir, f)))]);
  const version = sha256(sums.map(([f, sum]) => `${f} ${sum}\n`).join('')).slice(0, 16);
  const list = sums.map(([f, sum]) => `  '${f}': '${sum}',\n`).join('');
  return readFileSync(path.join(dir, 'sw.js'), 'utf8')
    .replace(/^const VERSION = '\w+'/m, () => `const VERSION = '${version}'`)
    .replace(/^const FILES = \{\n[^]*?^\};$/m, () => `const FILES = {\n${list}};`);
}

// The version that a sw.js names.
export const workerVersion = (sw) => sw.match(/^const VERSION = '(\w+)'/m)[1];

// Debian's chromium or firefox-esr, headless, in a profile of its own and
// with nothing fetched in the background.
// prefs: Firefox's preferences besides; scrollbars: Chromium's shown, as a
// desktop has them (puppeteer hides them; Firefox shows its own);
// languages: the browser's languages, as its settings list them.
export async function launch(browser, prefs = {}, { scrollbars = false, languages = null } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'lorenz-web-'));
  const options = browser === 'firefox'
    ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', userDataDir: profile,
        extraPrefsFirefox: { 'app.update.enabled': false, 'network.captive-portal-service.enabled': false,
          ...(languages ? { 'intl.accept_languages': languages } : {}), ...prefs } }
    : { executablePath: '/usr/bin/chromium', userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
          '--disable-sync', '--no-first-run', '--disable-quic', ...(languages ? [`--accept-lang=${languages}`] : [])],
        ignoreDefaultArgs: scrollbars ? ['--hide-scrollbars'] : [] };
  const b = await puppeteer.launch({ headless: true, ...options });
  const close = b.close.bind(b);
  b.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return b;
}

export const DESKTOP = { width: 900, height: 700 };

// What each engine says of a request that it cancelled itself, and what
// Firefox says of one that its service worker was answering.
const ABORTED = new Set(['net::ERR_ABORTED', 'NS_BINDING_ABORTED']);
const WORKER_LOST = /^Failed to load \u2018(.+)\u2019\. A ServiceWorker intercepted the request and encountered an unexpected error\.$/;

// Records the page's errors and its failed requests. Each request keeps
// the document that was the page's when it was asked, counted by their
// loads: a new document's starts counting once its own has loaded, so
// what the old one still asked for while it was being left is the old
// one's.
function record(page) {
  const asked = new Map();
  page.documents = 0;
  page.errors = [];
  page.cancelled = [];
  page.on('domcontentloaded', () => { page.documents++; });
  page.on('request', (r) => asked.set(r, { url: r.url(), document: page.documents, finished: false }));
  page.on('requestfinished', (r) => {
    if (asked.has(r))
      asked.get(r).finished = true;
  });
  page.on('requestfailed', (r) => {
    if (ABORTED.has(r.failure()?.errorText) && asked.has(r))
      page.cancelled.push(asked.get(r));
    else
      page.errors.push(`failed: ${r.url().slice(0, 100)}`);
  });
  page.on('pageerror', (e) => {
    const text = String(e.message || e), lost = text.match(WORKER_LOST);
    const of = lost ? [...asked.values()].filter((one) => one.url === lost[1] && !one.finished) : [];
    if (of.length)
      page.cancelled.push({ url: lost[1], text, document: Math.max(...of.map((one) => one.document)) });
    else
      page.errors.push(text);
  });
}

// The page's failures so far: its errors and failed requests. A request
// cancelled after its document has been left was cancelled by the leaving,
// which an engine may report before or after the next document comes: no
// failure of the page. One of the document that is still the page's is.
export const failures = (page) => [...page.errors, ...page.cancelled
  .filter((c) => c.document >= page.documents).map((c) => c.text ?? `failed: ${c.url.slice(0, 100)}`)];

// The page shows one task's controls at a time, each task a panel named by
// its tab: a control of another task is reached as a person reaches it,
// its task's tab tapped first.
const HIDDEN_TASK_JS = (selector) => {
  const task = document.querySelector(selector)?.closest('.task'), tabs = document.getElementById('tabs');
  return task && !task.classList.contains('chosen') && tabs?.getClientRects().length ? task.id : null;
};
export async function reach(page, selector) {
  const task = typeof selector === 'string' ? await page.evaluate(HIDDEN_TASK_JS, selector) : null;
  if (!task)
    return;
  // The focus stays where the test had it: the tab is tapped to show, and
  // the test's next step is its own.
  const focused = await page.evaluateHandle(() => document.activeElement);
  await page.ownClick(`[aria-controls="${task}"]`);
  await page.waitForFunction((id) => document.getElementById(id).classList.contains('chosen'), {}, task);
  await focused.evaluate((e) => e.focus({ preventScroll: true }));
  await focused.dispose();
}
const REACHING = ['click', 'focus', 'type', 'select', 'tap', 'hover'];

// Opens the page at url with the clock at SEED in a window of the given
// size (puppeteer's viewport), and records every address it asks for, its
// errors, its failed requests and any dialog, which it dismisses; setup
// runs on the page before it loads.
export async function open(browser, url, viewport = DESKTOP, setup = async () => {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.ownClick = page.click.bind(page);
  for (const name of REACHING) {
    const own = page[name].bind(page);
    page[name] = async (selector, ...rest) => {
      await reach(page, selector);
      return own(selector, ...rest);
    };
  }
  page.requests = [];
  page.on('request', (r) => page.requests.push(r.url()));
  record(page);
  page.on('response', (r) => r.status() >= 400 && page.errors.push(`${r.status()}: ${r.url().slice(0, 100)}`));
  page.on('dialog', (d) => {
    page.errors.push(`a dialog opened: ${d.message()}`);
    d.dismiss();
  });
  await page.evaluateOnNewDocument((ms) => { Date.now = () => ms; }, SEED * 1000 + 250);
  await setup(page);
  await page.goto(url);
  return page;
}

// Expressions for the page, shared by puppeteer and plain WebDriver: the
// page's state, and the canvas's pixels as base64 RGB bytes, rows from the top.
export const STATE_JS = `({ ...window.lorenzPage, console: document.getElementById('console').textContent,
  title: document.title })`;
export const PIXELS_JS = `(() => {
  const c = document.getElementById('screen');
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let s = '';
  for (let i = 0; i < d.length; i += 4)
    s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
  return btoa(s);
})()`;

export const state = (page) => page.evaluate(STATE_JS);

// Waits until the program waits for an event with none left over: every
// key has been handled and every redraw drawn.
export const SETTLED_JS = 'window.lorenzPage.idle || window.lorenzPage.status !== null';
export async function idle(page) {
  await page.waitForFunction(SETTLED_JS, { timeout: 60000 });
}

export const pixels = async (page) => Buffer.from(await page.evaluate(PIXELS_JS), 'base64');

// The draws of the page's C library, seeded with s: srand(s) sets the
// state to s - 1; each rand multiplies, adds one and keeps the top bits.
// The program's k is the top 15 bits of rand's 31.
export function* draws(s) {
  let st = BigInt(s) - 1n;
  const MASK = (1n << 64n) - 1n;
  for (;;) {
    st = (st * 6364136223846793005n + 1n) & MASK;
    yield Number(st >> 33n) >> 16;
  }
}

// The frames of this process, removed as it ends.
let frames;
function frameDir() {
  if (!frames) {
    frames = mkdtempSync(path.join(tmpdir(), 'lorenz-frames-'));
    process.on('exit', () => rmSync(frames, { recursive: true, force: true }));
  }
  return frames;
}
let framesMade = 0;

// The frame that the page should show, rendered in memory by the native
// build of the program's own code, the orbit up to its point last when
// given: the PPM file it wrote.
export function expected(tool, r, k, th, ph, last = -1) {
  const file = path.join(frameDir(), `want-${framesMade++}.ppm`);
  execFileSync(tool, [String(r), String(k), String(th), String(ph), file, String(last)]);
  return file;
}

// The orbit that the page should keep, worked out by the native build of
// the program's own code: { x, y, z }, each NPTS doubles.
export function expectedOrbit(tool, r, k) {
  const file = path.join(frameDir(), `orbit-${framesMade++}.bin`);
  execFileSync(tool, ['orbit', String(r), String(k), file]);
  const all = new Float64Array(new Uint8Array(readFileSync(file)).buffer);
  rmSync(file);
  const n = all.length / 3;
  return { x: all.subarray(0, n), y: all.subarray(n, 2 * n), z: all.subarray(2 * n) };
}

// Empty when the page's pixels (RGB bytes, rows from the top) equal want,
// the expected frame's file (which it removes) or other pixels; else the
// first differences: the tests' one comparator, the tool picture
// (LORENZ_PICTURE).
export function compare(want, got) {
  for (const rgb of typeof want === 'string' ? [got] : [want, got])
    if (rgb.length !== W * H * 3)
      return `size ${rgb.length} bytes, expected ${W * H * 3}`;
  const ppm = (name, rgb) => {
    const file = path.join(frameDir(), name);
    writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${W} ${H}\n255\n`), rgb]));
    return file;
  };
  const wantFile = typeof want === 'string' ? want : ppm('want.ppm', want);
  const gotFile = ppm('got.ppm', got);
  try {
    execFileSync(process.env.LORENZ_PICTURE, ['compare', wantFile, gotFile, '0']);
    return '';
  } catch (e) {
    if (e.status === 1)
      return e.stdout.toString();
    throw e;
  } finally {
    rmSync(gotFile, { force: true });
    rmSync(wantFile, { force: true });
  }
}

// The iTXt chunks of a PNG, { keyword: text }, in their order; with
// tags, { keyword: [text, language tag] }.
export function pngTexts(png, tags = false) {
  const texts = {};
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'iTXt') {
      const data = png.subarray(at + 8, at + 8 + length), end = data.indexOf(0);
      const keyword = data.toString('latin1', 0, end), langEnd = data.indexOf(0, end + 3);
      assert.deepEqual([...data.subarray(end + 1, end + 3)], [0, 0], 'uncompressed');
      const lang = data.toString('latin1', end + 3, langEnd), textAt = data.indexOf(0, langEnd + 1) + 1;
      const text = new TextDecoder('utf-8', { fatal: true }).decode(data.subarray(textAt));
      texts[keyword] = tags ? [text, lang] : text;
    }
    at += 12 + length;
  }
  return texts;
}

// The RGB bytes of a PNG of 8-bit RGB or RGBA, not interlaced, as the
// browsers' canvases write it: { width, height, rgb }.
export function decodePng(png) {
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), kind = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || ![2, 6].includes(body[9]))
        throw new Error(`a PNG of depth ${body[8]}, colour type ${body[9]}, interlace ${body[12]}`);
      channels = body[9] === 6 ? 4 : 3;
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let above = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = above[i], c = i >= channels ? above[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      line[i] += [0, a, b, (a + b) >> 1, paeth][filter];
    }
    for (let x = 0; x < width; x++)
      line.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    above = line;
  }
  return { width, height, rgb };
}
