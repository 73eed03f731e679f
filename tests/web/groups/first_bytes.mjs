// The first picture waits for nothing that it does not use: the files
// fetched before its first frame are the page and, in a language other
// than English, that language's catalogue and no other, and their bytes, as
// a host sends them (gzip), within a set margin of the floor's (the first
// picture's work in a module with no runtime, build/web/floor/) plus that
// catalogue's. The plotting library, the numbers' worker, an encoder or
// another language's catalogue ahead of the picture fails here.
// node groups/first_bytes.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { serve } from '../support.mjs';
import { DIR, browser, server } from '../page_support.mjs';

const FLOOR_DIR = path.join(DIR, '../floor');
const GZIP_LEVEL = 6;  // the usual host's level: zlib's default
// What the page carries before its first picture beyond the floor's work:
// its host and modules, the program's module with its waits (Asyncify),
// its controls, help and style and English's catalogue (the plots' and
// the trail's code, style and words among them, not their library), 57 kB
// of gzip today, with room for a few more words, not for a library.
const MARGIN = 60000;
// The tab's icon, which the browser asks for when it will, beside the page:
// no picture waits for it.
const ICON = 'lorenz.png';
const FIRST_FRAME = "performance.getEntriesByName('lorenz-first-frame').length > 0";

const sent = (dir, name) => gzipSync(readFileSync(path.join(dir, name)), { level: GZIP_LEVEL }).length;

// The names of the files that a cold load of URL fetched before its first
// frame, the page itself first.
async function fetchedBefore(url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(FIRST_FRAME);
    return await page.evaluate(() => {
      const frame = performance.getEntriesByName('lorenz-first-frame')[0].startTime;
      return [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .filter((e) => e.startTime <= frame && !e.name.startsWith('data:'))
        .map((e) => new URL(e.name).pathname.split('/').pop());
    }).then((names) => names.filter((n) => n !== ICON));
  } finally {
    await context.close();
  }
}

let floor;
before(async () => {
  floor = await serve(FLOOR_DIR);
});
after(async () => {
  await floor?.close();
});

test('the floor fetches its page alone before its picture', async () => {
  assert.deepEqual(await fetchedBefore(`${floor.origin}/index.html`), ['index.html']);
});

// [language asked by the link, the catalogue's file that the picture may wait for]
const CASES = [['', null], ['&lang=de', 'l10n-de.js'], ['&lang=ar', 'l10n-ar.js'], ['&lang=en-XA', null]];
for (const [lang, catalogue] of CASES) {
  test(`?r=28${lang}: before the first picture the page${catalogue ? ` and ${catalogue}` : ''} alone, within the floor's bytes and ${MARGIN}`, async () => {
    const files = await fetchedBefore(`${server.origin}/index.html?r=28${lang}`);
    assert.deepEqual(files, ['index.html', ...(catalogue ? [catalogue] : [])]);
    const bytes = files.reduce((sum, name) => sum + sent(DIR, name), 0);
    const allowed = sent(FLOOR_DIR, 'index.html') + (catalogue ? sent(DIR, catalogue) : 0) + MARGIN;
    assert.ok(bytes <= allowed, `${bytes} bytes before the first picture, more than ${allowed}`);
  });
}
