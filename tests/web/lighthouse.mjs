// Lighthouse's performance score of the page on a phone (its default
// profile: simulated slow 4G and 4 x CPU) in Debian's Chromium, RUNS times
// for each address, with its first and largest paint, blocking time and
// layout shift: node lighthouse.mjs PAGE_DIR RUNS [SEARCH...] (?r=28 unless told).
import lighthouse from 'lighthouse';
import { launch, serve } from './support.mjs';

const [dir, runs, ...asked] = process.argv.slice(2);
const searches = asked.length ? asked : ['?r=28'];
const AUDITS = { 'first-contentful-paint': 'first paint', 'largest-contentful-paint': 'largest paint',
  'total-blocking-time': 'blocking', 'cumulative-layout-shift': 'layout shift' };

const browser = await launch('chromium');
const server = await serve(dir);
try {
  for (const search of searches) {
    const scores = [], details = [];
    for (let i = 0; i < Number(runs); i++) {
      const page = await browser.newPage();
      const { lhr } = await lighthouse(`${server.origin}/index.html${search}`,
        { onlyCategories: ['performance'], logLevel: 'error', output: 'json' }, undefined, page);
      await page.close();
      scores.push(Math.round(lhr.categories.performance.score * 100));
      details.push(Object.entries(AUDITS).map(([id, name]) => `${name} ${lhr.audits[id].displayValue}`).join(', '));
    }
    console.log(`lighthouse index.html${search}: performance ${scores.join(', ')} (${details.join('; ')})`);
  }
} finally {
  await browser.close();
  await server.close();
}
