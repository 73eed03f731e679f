// The page in each room a class uses: on a projector, a Chromebook, a phone
// upright and sideways (phones in Chromium, which emulates touch), every
// task's controls on the screen with the whole picture once its tab is
// tapped, none over another; the phone turned mid-Play; the page zoomed
// to 400 %; every language's buttons whole words on their lines; the
// chosen mark no focus ring; the page on paper.
// node groups/rooms.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { idle, open } from '../support.mjs';
import { BROWSER, PHONE, SIDEWAYS, browser, server, finished, press } from '../page_support.mjs';
import { ROOMS, ZOOMED, chooseTask } from '../rooms.mjs';

const inPage = (viewport) => BROWSER === 'chromium' || !viewport.hasTouch;
const openAt = async (viewport, search = '?r=28') => {
  const page = await open(browser, `${server.origin}/index.html${search}`, viewport);
  await idle(page);
  return page;
};
const taskNames = (page) => page.$$eval('#tabs [role="tab"]', (ts) => ts.map((t) => t.id.replace(/^tab-/, '')));

// The boxes on the screen: the picture's, the tabs', and those of the
// chosen task's controls that take up room, each with what it is.
const BOXES_JS = `(() => {
  const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
  const panel = document.querySelector('.task.chosen');
  const controls = [...panel.querySelectorAll('button, input, select, textarea, [tabindex="0"]')].filter((e) => e.getClientRects().length)
    .map((e) => ({ what: e.id || e.dataset.r || e.textContent.trim(), ...box(e) }));
  // The window less its scrollbar, where it has one (Firefox's).
  return { vw: document.documentElement.clientWidth, vh: innerHeight, scrollWidth: document.documentElement.scrollWidth,
    picture: box(document.getElementById('screen')), tabs: box(document.getElementById('tabs')), panel: box(panel), controls };
})()`;
const inside = (b, vw, vh) => b.left >= 0 && b.top >= 0 && b.right <= vw + 0.5 && b.bottom <= vh + 0.5;
const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;

function assertRoom(look, what) {
  assert.ok(inside(look.picture, look.vw, look.vh), `${what}: the whole picture ${JSON.stringify(look.picture)}`);
  assert.ok(look.scrollWidth <= look.vw, `${what}: the page is ${look.scrollWidth} px wide in ${look.vw}`);
  assert.ok(look.controls.length > 0, `${what}: the task has controls`);
  for (const c of look.controls) {
    assert.ok(inside(c, look.vw, look.vh), `${what}: ${c.what} at ${JSON.stringify(c)} in ${look.vw} x ${look.vh}`);
    assert.ok(apart(c, look.picture), `${what}: ${c.what} over the picture`);
  }
  assert.ok(apart(look.tabs, look.picture) && apart(look.panel, look.picture), `${what}: the tasks beside the picture`);
  for (const [i, a] of look.controls.entries())
    for (const b of look.controls.slice(i + 1))
      assert.ok(apart(a, b), `${what}: ${a.what} over ${b.what}`);
}

for (const [name, viewport] of ROOMS.filter(([, v]) => v !== ZOOMED && inPage(v))) {
  test(`${name}: each task's controls with the whole picture after one tap on its tab, none over another`, async () => {
    const page = await openAt(viewport);
    const tasks = await taskNames(page);
    assert.ok(tasks.length >= 7, tasks.join(' '));
    for (const task of tasks) {
      await chooseTask(page, task);
      assertRoom(await page.evaluate(BOXES_JS), `${name}, ${task}`);
    }
    await finished(page);
  });
}

if (BROWSER === 'chromium') {
  test('a phone turned mid-Play, and back: the task kept, Pause on the screen', async () => {
    const page = await openAt(PHONE);
    await chooseTask(page, 'time');
    await page.select('#play-speed', '1');
    await page.click('#play');
    await page.waitForFunction(() => document.getElementById('play').getAttribute('aria-pressed') === 'true');
    for (const viewport of [SIDEWAYS, PHONE]) {
      await page.setViewport(viewport);
      await page.waitForFunction((w) => innerWidth === w, {}, viewport.width);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const look = await page.evaluate(BOXES_JS);
      const pause = look.controls.find((c) => c.what === 'play');
      assert.deepEqual(await page.$eval('#tab-time', (t) => t.getAttribute('aria-selected')), 'true');
      assert.equal(await page.$eval('#play', (b) => b.getAttribute('aria-pressed')), 'true', 'still playing');
      assert.ok(pause && inside(pause, look.vw, look.vh), `${viewport.width} x ${viewport.height}: Pause at ${JSON.stringify(pause)}`);
      assertRoom(look, `turned to ${viewport.width} x ${viewport.height}`);
    }
    await finished(page);
  });
}

test('at 400 %: one column, the picture as wide as the screen, no sideways scroll, each control reached by Tab on the screen', async () => {
  let page = await openAt(ZOOMED);
  const look = await page.evaluate(BOXES_JS);
  assert.ok(Math.abs(look.picture.right - look.picture.left - look.vw) <= 1, `the picture ${JSON.stringify(look.picture)} in ${look.vw}`);
  for (const [n, task] of (await taskNames(page)).entries()) {
    // Tab past the page's end leaves the document without the focus
    // (headless Firefox gives it back to no click): the next task in the
    // page afresh.
    if (!(await page.evaluate(() => document.hasFocus()))) {
      await finished(page);
      page = await openAt(ZOOMED);
    }
    await chooseTask(page, task);
    await page.focus(`#tab-${task}`);
    // Tab from the task's tab through its panel, and for the first task on
    // to the page's end (what follows the panel is the same for every
    // task); the picture (taller than the zoomed window, 240 px in 200) is
    // left out.
    const seen = [], inTask = [];
    for (let i = 0; i < 40; i++) {
      await press(page, 'Tab');
      const at = await page.evaluate(() => {
        const e = document.activeElement, r = e.getBoundingClientRect();
        return { what: e.id || e.textContent.trim(), left: r.left, top: r.top, right: r.right, bottom: r.bottom,
          vw: document.documentElement.clientWidth, vh: innerHeight, scrollWidth: document.documentElement.scrollWidth,
          body: e === document.body, inTask: Boolean(e.closest('.task.chosen')) };
      });
      if (at.body || seen.includes(at.what) || (n > 0 && !at.inTask && inTask.some(Boolean)))
        break;
      seen.push(at.what);
      inTask.push(at.inTask);
      assert.ok(at.scrollWidth <= at.vw, `${task}, ${at.what}: the page is ${at.scrollWidth} px wide`);
      if (at.what !== 'screen')
        assert.ok(inside(at, at.vw, at.vh), `${task}: ${at.what} at ${JSON.stringify(at)}`);
    }
    assert.ok(inTask.some(Boolean), `${task}: Tab went through ${seen.join(', ')}`);
  }
  await finished(page);
});

const chosenTab = (page) => page.evaluate(() => [document.querySelector('[role="tab"][aria-selected="true"]').id,
  document.activeElement.id, document.querySelector('.task.chosen').id, document.querySelectorAll('[role="tab"][tabindex="0"]').length]);
for (const [lang, next] of [['en', 'ArrowRight'], ['ar', 'ArrowLeft']]) {
  test(`the tabs by keyboard (${lang}): ${next} and Down to the next, Up back, End and Home; one tab in Tab's way`, async () => {
    const page = await openAt(ROOMS[0][1], `?r=28&lang=${lang}`);
    const tasks = await taskNames(page);
    await page.focus('#tab-view');
    const steps = [[next, 1], ['ArrowDown', 2], ['ArrowUp', 1], ['End', tasks.length - 1], [next, 0], ['End', tasks.length - 1],
      ['Home', 0]];
    for (const [key, at] of steps) {
      await press(page, key);
      assert.deepEqual(await chosenTab(page), [`tab-${tasks[at]}`, `tab-${tasks[at]}`, `task-${tasks[at]}`, 1], key);
    }
    await finished(page);
  });
}

// Each word of every visible button's text on one line: the count of the
// lines its text's rects fall on.
const BROKEN_JS = `(() => {
  const broken = [];
  for (const b of document.querySelectorAll('button')) {
    if (!b.getClientRects().length)
      continue;
    const walker = document.createTreeWalker(b, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      for (const m of text.data.matchAll(/\\S+/g)) {
        const range = document.createRange();
        range.setStart(text, m.index);
        range.setEnd(text, m.index + m[0].length);
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.bottom)));
        if (lines.size > 1)
          broken.push(m[0]);
      }
    }
  }
  return broken;
})()`;
test('every language: no word of a button broken across lines, on a projector and at 400 %', async () => {
  const probe = await openAt(ZOOMED);
  const codes = await probe.$$eval('#language option', (os) => os.map((o) => o.value));
  await probe.close();
  assert.ok(codes.length >= 13, codes.join(' '));
  for (const viewport of [ZOOMED, ROOMS[0][1]]) {
    for (const code of codes) {
      const page = await openAt(viewport, `?r=28&lang=${code}`);
      // Each task's tab pressed in the page and its buttons read at once:
      // the layout is made again as the rects are asked for.
      const broken = await page.evaluate(`[...document.querySelectorAll('#tabs [role="tab"]')].map((tab) => {
        tab.click();
        return [tab.id, ${BROKEN_JS}];
      })`);
      for (const [task, words] of broken)
        assert.deepEqual(words, [], `${code}, ${viewport.width} px, ${task}`);
      await finished(page);
    }
  }
});

test('the chosen mark is no ring: a chosen tab and preset filled, the keyboard\'s ring an outline, the picture\'s as wide', async () => {
  const page = await openAt(ROOMS[0][1]);
  await chooseTask(page, 'r');
  const look = (selector) => page.$eval(selector, (e) => {
    const s = getComputedStyle(e);
    return { back: s.backgroundColor, line: s.textDecorationLine, outline: s.outlineStyle, width: parseFloat(s.outlineWidth) };
  });
  await page.focus('#presets [data-r="24.74"]');
  await press(page, 'Shift');
  const chosen = await look('#presets [data-r="28"]'), focused = await look('#presets [data-r="24.74"]');
  assert.equal(chosen.outline, 'none', 'the chosen preset has no ring');
  assert.notEqual(chosen.back, focused.back, 'the chosen preset filled');
  assert.equal(chosen.line, 'underline');
  assert.equal(focused.line, 'none');
  assert.deepEqual(await look('#tab-r'), { ...chosen, width: (await look('#tab-r')).width }, 'the chosen tab as the chosen preset');
  // Headless Firefox shows no ring for a focus given by a script (described.mjs).
  if (BROWSER !== 'chromium')
    return finished(page);
  assert.ok(focused.outline === 'solid' && focused.width >= 3, JSON.stringify(focused));
  await page.focus('#screen');
  await press(page, 'Shift');
  const picture = await look('#screen');
  assert.ok(picture.outline === 'solid' && picture.width >= focused.width, `the picture's ring ${JSON.stringify(picture)}`);
  await finished(page);
});

// Chromium's: puppeteer emulates print media over CDP alone.
for (const scheme of BROWSER === 'chromium' ? ['light', 'dark'] : []) {
  test(`on paper (${scheme}): a white page, no controls, the picture's description under its caption`, async () => {
    const page = await openAt(ROOMS[0][1]);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.waitForFunction(() => document.getElementById('described').textContent !== '');
    await page.emulateMediaType('print');
    const paper = await page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, width: r.width, height: r.height };
      };
      return { back: [getComputedStyle(document.documentElement).backgroundColor, getComputedStyle(document.body).backgroundColor],
        side: document.getElementById('side').getClientRects().length, described: document.getElementById('described').innerText,
        describedBox: box('described'), caption: box('caption'), picture: box('screen') };
    });
    assert.ok(paper.back.every((c) => ['rgb(255, 255, 255)', 'rgba(0, 0, 0, 0)'].includes(c)) &&
      paper.back.includes('rgb(255, 255, 255)'), paper.back.join(' '));
    assert.equal(paper.side, 0, 'no controls on paper');
    assert.match(paper.described, /^\S.{20,}/s);
    assert.ok(paper.describedBox.width > paper.picture.width / 2 && paper.describedBox.height > 10, JSON.stringify(paper.describedBox));
    assert.ok(paper.describedBox.top >= paper.caption.bottom - 0.5 && paper.caption.top >= paper.picture.bottom - 0.5,
      'the picture, its caption, its description');
    await finished(page);
  });
}
