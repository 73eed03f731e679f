// The first picture waits for nothing that it does not use: the files
// fetched before its first frame are the page and, in a language other
// than English, that language's catalogue and no other, and the bytes that
// the picture waits for, as a host sends them (gzip), are within a set
// margin of the floor's (the first picture's work in a module with no
// runtime, build/web/floor/) plus that catalogue's: of the page, those up
// to the end of the script that draws the first picture, which the browser
// runs as soon as it has them, before the rest of the page has come. The
// plotting library, the numbers' worker, an encoder, another language's
// catalogue or the rest of the page's script ahead of the picture fails
// here.
// node groups/first_bytes.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { FIRST_SCRIPT } from '../../../web/platform/block.js';
import { serve } from '../support.mjs';
import { DIR, browser, server } from '../page_support.mjs';

const FLOOR_DIR = path.join(DIR, '../floor');
const GZIP_LEVEL = 6;  // the usual host's level: zlib's default
// What the page carries before its first picture beyond the floor's work:
// the program's module with its waits (Asyncify) and its C library, its
// host and the modules that start it, the Fluent library, the controls and
// style and English's catalogue, 45 kB of gzip today, with room for a few
// more words, not for a library.
const MARGIN = 48000;
// The tab's icon, which the browser asks for when it will, beside the page:
// no picture waits for it.
const ICON = 'lorenz.png';
const FIRST_FRAME = "performance.getEntriesByName('lorenz-first-frame').length > 0";

const gzipped = (bytes) => gzipSync(bytes, { level: GZIP_LEVEL }).length;
const sent = (dir, name) => gzipped(readFileSync(path.join(dir, name)));
// The page's bytes up to the end of its first picture's script.
function pageBefore(dir) {
  const page = readFileSync(path.join(dir, 'index.html'));
  const script = page.indexOf(`<script id="${FIRST_SCRIPT}">`);
  assert.ok(script > 0, `no first picture's script in ${dir}/index.html`);
  const END = '</script>';
  return gzipped(page.subarray(0, page.indexOf(END, script) + END.length));
}

// The names of the files that a cold load of URL fetched before its first
// frame, the page itself first; and where the page's rest ran (the mark
// lorenz-rest), whether it ran after the first frame.
async function fetchedBefore(url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    // The document read whole: every script of it has run.
    await page.waitForFunction(`${FIRST_FRAME} && document.readyState !== 'loading'`);
    const { names, restAfter } = await page.evaluate(() => {
      const frame = performance.getEntriesByName('lorenz-first-frame')[0].startTime;
      const rest = performance.getEntriesByName('lorenz-rest')[0];
      return {
        names: [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
          .filter((e) => e.startTime <= frame && !e.name.startsWith('data:'))
          .map((e) => new URL(e.name).pathname.split('/').pop()),
        restAfter: rest ? rest.startTime > frame : null,
      };
    });
    return { files: names.filter((n) => n !== ICON), restAfter };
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
  assert.deepEqual((await fetchedBefore(`${floor.origin}/index.html`)).files, ['index.html']);
});

// [language asked by the link, the catalogue's file that the picture may wait for]
const CASES = [['', null], ['&lang=de', 'l10n-de.js'], ['&lang=ar', 'l10n-ar.js'], ['&lang=en-XA', null]];
for (const [lang, catalogue] of CASES) {
  test(`?r=28${lang}: before the first picture the page${catalogue ? ` and ${catalogue}` : ''} alone, the page up to its first picture's script within the floor's bytes and ${MARGIN}`, async () => {
    const { files, restAfter } = await fetchedBefore(`${server.origin}/index.html?r=28${lang}`);
    assert.deepEqual(files, ['index.html', ...(catalogue ? [catalogue] : [])]);
    assert.equal(restAfter, true, 'the rest of the page ran before the first frame');
    const bytes = pageBefore(DIR) + (catalogue ? sent(DIR, catalogue) : 0);
    const allowed = sent(FLOOR_DIR, 'index.html') + (catalogue ? sent(DIR, catalogue) : 0) + MARGIN;
    assert.ok(bytes <= allowed, `${bytes} bytes before the first picture, more than ${allowed}`);
  });
}
