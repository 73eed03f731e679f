// The rooms a class uses the page in, shared by their tests and their
// pictures: each screen, and the task whose controls its picture shows.
// node rooms.mjs PAGE_DIR OUT_DIR writes OUT_DIR/room-NAME.png for each, in
// headless Chromium, at r = 28 as a person first sees it.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// A desktop's 1280 x 800 zoomed to 400 %: 320 x 200 CSS px.
export const ZOOMED = { width: 320, height: 200, deviceScaleFactor: 4 };
export const ROOMS = [
  ['projector', { width: 1024, height: 768 }, 'r'],
  ['chromebook', { width: 1366, height: 768 }, 'time'],
  ['phone-upright', PHONE, 'r'],
  ['phone-sideways', { ...PHONE, width: 844, height: 390 }, 'time'],
  ['zoom-400', ZOOMED, 'r'],
];

// The task's tab tapped, as a person does, and its panel shown.
export async function chooseTask(page, task) {
  await page.click(`#tab-${task}`);
  await page.waitForFunction((t) => document.getElementById(`task-${t}`).classList.contains('chosen'), {}, task);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { idle, launch, open, serve } = await import('./support.mjs');
  const [dir, out] = process.argv.slice(2);
  const browser = await launch('chromium');
  const server = await serve(dir);
  try {
    for (const [name, viewport, task] of ROOMS) {
      const page = await open(browser, `${server.origin}/index.html?r=28`, viewport);
      await idle(page);
      await chooseTask(page, task);
      await page.evaluate(() => document.activeElement.blur());
      // The zoomed page whole, as it reflows into one column.
      await page.screenshot({ path: path.join(out, `room-${name}.png`), fullPage: viewport === ZOOMED });
      await page.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
}
