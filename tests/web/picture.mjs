// Pictures of the page as a person first sees it at r = 28, the orbit fixed
// by the page's clock, in headless Chromium: on a desktop, on a phone held
// upright (emulated: 390 x 844 CSS px, three device pixels to one, touch),
// and installed on a phone held sideways, where the app has the whole
// screen; the two pictures of Compare at r = 28 and 99.96; and Two starts
// at r = 28, played to t = 10, where the two have parted:
// node picture.mjs PAGE_DIR DESKTOP.png PHONE.png APP.png COMPARE.png STARTS.png
import { idle, launch, open, serve } from './support.mjs';

const [dir, desktop, phone, app, both, starts] = process.argv.slice(2);
const PARTED = 2000;  // the point played to in the picture of Two starts: t = 10
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SCREENS = [[desktop, { width: 840, height: 1040 }], [phone, PHONE], [app, { ...PHONE, width: 844, height: 390 }]];
const browser = await launch('chromium');
const server = await serve(dir);
try {
  for (const [out, viewport] of SCREENS) {
    const page = await open(browser, `${server.origin}/index.html?r=28`, viewport);
    await idle(page);
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({ path: out });
    await page.close();
  }
  for (const [out, search, at] of [[both, '?r=28&r2=99.96', -1], [starts, '?r=28&starts=2', PARTED]]) {
    const page = await open(browser, `${server.origin}/index.html${search}`, { width: 1640, height: 1000 });
    await idle(page);
    const twin = await (await page.$('#twin')).contentFrame();
    await twin.waitForFunction(() => window.lorenzPage && window.lorenzPage.frames > 0 && window.lorenzPage.idle);
    if (at >= 0) {
      await page.$eval('#play-at', (s, v) => {
        s.value = String(v);
        s.dispatchEvent(new Event('input', { bubbles: true }));
      }, at);
      await idle(page);
      await twin.waitForFunction(() => window.lorenzPage.idle);
    }
    await page.evaluate(() => document.activeElement.blur());
    await (await page.$('#stage')).screenshot({ path: out });
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
