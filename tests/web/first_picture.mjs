// The time to the first picture of the page against the first paint of a
// page of one line of text from the same server, in one browser, each
// loaded cold (a new browser context, so nothing cached): node first_picture.mjs BROWSER
// PAGE_DIR LOADS. Prints the medians in milliseconds after navigation
// starts: the text page's first paint, the page's first frame, and the
// steps to it (lorenz.js arrived, page.js and lorenz.js run, the runtime
// ready, the window made).
import { launch, serve } from './support.mjs';

const [browserName, dir, loads] = process.argv.slice(2);
const server = await serve(dir, { '/line.html': '<!DOCTYPE html><title>line</title><p>lorenz</p>' });

const median = (a) => a.sort((x, y) => x - y)[Math.floor(a.length / 2)];

const browser = await launch(browserName);

// One cold load: what the page's timeline says.
async function load(url, until, read) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(until, { timeout: 60000 });
    return await page.evaluate(read);
  } finally {
    await context.close();
  }
}

const rows = [];
for (let i = 0; i < Number(loads); i++) {
  const line = await load(`${server.origin}/line.html`,
    "performance.getEntriesByType('paint').length > 0",
    () => performance.getEntriesByType('paint')[0].startTime);
  const steps = await load(`${server.origin}/index.html?r=28`,
    "performance.getEntriesByName('lorenz-first-frame').length > 0",
    () => {
      const at = (name) => performance.getEntriesByName(name)[0];
      const js = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/lorenz.js'));
      return [js.responseEnd, performance.timing.domContentLoadedEventStart - performance.timing.navigationStart,
        at('lorenz-runtime').startTime, at('lorenz-window').startTime, at('lorenz-first-frame').startTime];
    });
  rows.push([line, ...steps]);
}
const m = rows[0].map((_, j) => median(rows.map((r) => r[j])));
console.log([browserName, ...m.map((v) => v.toFixed(1))].join(' '));
await browser.close();
await server.close();
