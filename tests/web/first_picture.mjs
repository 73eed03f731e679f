// The time to the page's first picture against the first paint of a page of
// one line of text, both from a static server in a process of its own that
// compresses as common hosts do: node first_picture.mjs BROWSER PAGE_DIR
// LOADS [PAGE_DIR...]. Loads alternate, the text page then the page at
// r = 28 in each language of LORENZ_LANGS (en,de,ar unless told: English,
// and German and Arabic asked for by the link), then the other builds of
// the page given, for a comparison within one run, LOADS times each, in
// three ways: cold on a desktop (a new browser context each
// time, so nothing is cached), cold on a phone (Chromium only: 4 x CPU
// throttling and a slow-4G network), and warm (a second visit in the same
// context). Prints, for each way, the medians in milliseconds after
// navigation starts: the text page's first paint, the page's first frame,
// their ratio, each step to the frame (files arrived, the page's own first
// paint, scripts run, runtime ready, window made), and the bytes of every
// file fetched before the frame. With LORENZ_FLOOR_DIR, the floor's page
// (the first picture's work with no runtime) is loaded in each round too,
// and each page's picture is also given against the floor's, in both
// orders: the pages of a round go in the order given, then reversed in the
// next round.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PredefinedNetworkConditions } from 'puppeteer-core';
import { launch } from './support.mjs';

const [browserName, dir, loads, ...others] = process.argv.slice(2);
const FLOOR = process.env.LORENZ_FLOOR_DIR;
const LANGS = (process.env.LORENZ_LANGS || 'en,de,ar').split(',');
const dirs = [dir, ...others, ...(FLOOR ? [FLOOR] : [])];
// Each page loaded in a round: a folder of dirs and the address's query,
// each language for the page, r alone for the others (the floor takes none).
const loaded = [...LANGS.map((lang) => ({ at: 0, search: `?r=28${lang === 'en' ? '' : `&lang=${lang}`}`, name: ` ${lang}` })),
  ...dirs.slice(1).map((d, i) => ({ at: i + 1, search: '?r=28', name: ` ${d}` }))];
const LINE = '<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>line</title><p>lorenz</p></html>';
const PHONE_SCREEN = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const PHONE_CPU = 4;  // times slower than this machine
const DESKTOP_SCREEN = { width: 1280, height: 800 };
const WAIT = 120000;  // ms for one load at most

// The server, a child process, with each page under /0/, /1/...; it ends
// when this process closes its input.
const root = mkdtempSync(path.join(tmpdir(), 'lorenz-pages-'));
dirs.forEach((d, i) => symlinkSync(path.resolve(d), path.join(root, String(i))));
async function startServer() {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const child = spawn(process.execPath, [path.join(here, 'static_server.mjs'), root, JSON.stringify({ '/line.html': LINE })],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const origin = await new Promise((ok, fail) => {
    child.once('exit', (code) => fail(new Error(`the server ended (${code})`)));
    createInterface({ input: child.stdout }).once('line', ok);
  });
  return { origin, close: () => child.stdin.end() };
}

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

const FIRST_FRAME = "performance.getEntriesByName('lorenz-first-frame').length > 0";
const PAINTED = "performance.getEntriesByType('paint').length > 0";

// What the text page's timeline says: its first paint.
const readLine = () => performance.getEntriesByType('paint')[0].startTime;

// What the page's timeline says: the first frame and the steps to it, and
// every file fetched before it with the bytes it took on the wire.
function readPage() {
  const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
  const frame = at('lorenz-first-frame');
  const nav = performance.getEntriesByType('navigation')[0];
  const files = [nav, ...performance.getEntriesByType('resource')]
    .filter((e) => e.startTime <= frame && !e.name.startsWith('data:'))
    .map((e) => [new URL(e.name).pathname.split('/').pop() || 'index.html', e.responseEnd, e.transferSize]);
  const paint = performance.getEntriesByType('paint')[0];
  return {
    frame, files,
    steps: {
      'first paint': paint ? paint.startTime : NaN,
      'scripts run': nav.domContentLoadedEventStart,
      'runtime ready': at('lorenz-runtime'),
      'window made': at('lorenz-window'),
    },
  };
}

const browser = await launch(browserName);
const server = await startServer();

// One visit in a new context, after a first one to warm its cache when asked;
// what read finds in the page once until holds.
async function visit(url, until, read, { phone = false, warm = false } = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(phone ? PHONE_SCREEN : DESKTOP_SCREEN);
    if (phone) {
      await page.emulateCPUThrottling(PHONE_CPU);
      await page.emulateNetworkConditions(PredefinedNetworkConditions['Slow 4G']);
    }
    if (warm) {
      await page.goto(url);
      await page.waitForFunction(until, { timeout: WAIT });
      // A service worker, where the page has one, takes over before the second visit.
      await page.evaluate(async () => {
        if ('serviceWorker' in navigator && await navigator.serviceWorker.getRegistration())
          await navigator.serviceWorker.ready;
      });
      await page.goto('about:blank');
    }
    await page.goto(url);
    await page.waitForFunction(until, { timeout: WAIT });
    return await page.evaluate(read);
  } finally {
    await context.close();
  }
}

// LOADS rounds of loads in one way, the pages in the order given in one
// round and in the reverse order in the next, since in some browsers the
// later pages of a round come later, whichever they are; prints the medians.
async function measure(way, options) {
  const lines = [], pages = loaded.map(() => []);
  for (let i = 0; i < Number(loads); i++) {
    lines.push(await visit(`${server.origin}/line.html`, PAINTED, readLine, options));
    const order = [...pages.keys()];
    if (i % 2)
      order.reverse();
    for (const j of order)
      pages[j].push({ ...await visit(`${server.origin}/${loaded[j].at}/index.html${loaded[j].search}`, FIRST_FRAME, readPage, options),
        reversed: i % 2 === 1 });
  }
  pages.forEach((list, j) => report(way, median(lines), FLOOR ? pages.at(-1) : null, list, loaded.length > 1 ? loaded[j].name : ''));
}

// The median first picture of the loads against the floor's in the same
// rounds: in all of them, then in those in the order given and in the others.
function toFloor(pages, floor) {
  const ratio = (keep) => median(pages.filter(keep).map((p) => p.frame)) / median(floor.filter(keep).map((p) => p.frame));
  return `, to the floor ${ratio(() => true).toFixed(2)} (in the order given ${ratio((p) => !p.reversed).toFixed(2)},` +
    ` reversed ${ratio((p) => p.reversed).toFixed(2)})`;
}

function report(way, line, floor, pages, which) {
  const frame = median(pages.map((p) => p.frame));
  // A step that a page does not mark (the floor has no runtime) comes back as null.
  const steps = Object.keys(pages[0].steps).map((k) => [k, median(pages.map((p) => p.steps[k]))])
    .filter(([, ms]) => Number.isFinite(ms)).map(([k, ms]) => `${k} ${ms.toFixed(0)}`);
  // The files of the median load's kind: by name, arrival and bytes.
  const names = [...new Set(pages.flatMap((p) => p.files.map((f) => f[0])))];
  const files = names.map((n) => {
    const got = pages.map((p) => p.files.find((f) => f[0] === n)).filter(Boolean);
    const often = got.length < pages.length ? ` (in ${got.length} loads)` : '';
    return `${n} ${median(got.map((f) => f[1])).toFixed(0)} ms ${median(got.map((f) => f[2]))} B${often}`;
  });
  const bytes = median(pages.map((p) => p.files.reduce((a, f) => a + f[2], 0)));
  console.log(`${browserName}${which} ${way}: first picture ${frame.toFixed(0)} ms, one-line page's first paint` +
    ` ${line.toFixed(0)} ms, ratio ${(frame / line).toFixed(2)}${floor ? toFloor(pages, floor) : ''};` +
    ` steps (ms): ${steps.join(', ')};` +
    ` ${bytes} bytes before the picture: ${files.join(', ')} (medians of ${loads})`);
}

// LORENZ_WAYS may name fewer of them: desktop, phone, warm.
const ways = (process.env.LORENZ_WAYS || 'desktop,phone,warm').split(',');
try {
  if (ways.includes('desktop'))
    await measure('desktop, cold', {});
  if (ways.includes('phone') && browserName === 'chromium')
    await measure('phone (4 x CPU, slow 4G), cold', { phone: true });
  if (ways.includes('warm'))
    await measure('desktop, warm', { warm: true });
} finally {
  await browser.close();
  server.close();
  rmSync(root, { recursive: true, force: true });
}
