// A picture of the page as a person first sees it at r = 28, the orbit fixed
// by the page's clock, in headless Chromium: node picture.mjs PAGE_DIR OUT.png
import { idle, launch, open, serve } from './support.mjs';

const [dir, out] = process.argv.slice(2);
const browser = await launch('chromium');
const server = await serve(dir);
try {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  await page.setViewport({ width: 840, height: 1040 });
  await idle(page);
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  await server.close();
}
