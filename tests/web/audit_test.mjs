// The page as Lighthouse audits it on a phone (its default profile) in
// Debian's Chromium: accessibility, best practices and search each 100,
// with r in the address and without. node audit_test.mjs: LORENZ_WEB_DIR
// (the page's folder) comes from ctest.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import lighthouse from 'lighthouse';
import { launch, serve } from './support.mjs';

const DIR = process.env.LORENZ_WEB_DIR;
const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

let browser, server;
before(async () => {
  browser = await launch('chromium');
  server = await serve(DIR);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The scores, and the audits short of full marks, of one category.
function scores(lhr) {
  return Object.fromEntries(CATEGORIES.map((id) => {
    const failing = lhr.categories[id].auditRefs.map((a) => lhr.audits[a.id])
      .filter((a) => a.score !== null && a.score < 1).map((a) => a.id);
    return [id, { score: lhr.categories[id].score, failing }];
  }));
}

for (const search of ['?r=28', '']) {
  test(`index.html${search}: ${CATEGORIES.join(', ')} 100`, async () => {
    const page = await browser.newPage();
    const run = await lighthouse(`${server.origin}/index.html${search}`,
      { onlyCategories: CATEGORIES, logLevel: 'error', output: 'json' }, undefined, page);
    const full = Object.fromEntries(CATEGORIES.map((id) => [id, { score: 1, failing: [] }]));
    assert.deepEqual(scores(run.lhr), full);
    await page.close();
  });
}
