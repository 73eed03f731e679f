// The time from a key to the finished frame in the page, in one browser:
// node bench.mjs BROWSER PAGE_DIR PRESSES. Left and Right in turn, each once
// the frame of the one before is drawn; prints the median and the mean in
// milliseconds.
import { idle, launch, open, serve, state } from './support.mjs';

const [browserName, dir, presses] = process.argv.slice(2);
const browser = await launch(browserName);
const server = await serve(dir);
try {
  const page = await open(browser, `${server.origin}/index.html?r=28`);
  await idle(page);
  for (let i = 0; i < Number(presses); i++) {
    await page.keyboard.press(i % 2 ? 'ArrowRight' : 'ArrowLeft');
    await idle(page);
  }
  const t = (await state(page)).keyToFrame.sort((a, b) => a - b);
  const mean = t.reduce((a, b) => a + b, 0) / t.length;
  console.log(`${browserName} ${t[Math.floor(t.length / 2)].toFixed(2)} ${mean.toFixed(2)} ${t.length}`);
} finally {
  await browser.close();
  await server.close();
}
