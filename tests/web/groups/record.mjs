// Record: Play, a Sweep and Two starts as a video and as a GIF, decoded by Debian's
// ffprobe and ffmpeg: the frames' count and rate, the first and last
// frames against the program's own frames (within what the codec loses),
// the file's name and the link in its metadata; a cancel leaves no file;
// the encoders load on first use, from disk too.
// node groups/record.mjs, with the environment that page_support.mjs names.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { SEED, draws, expected, idle, open } from '../support.mjs';
import { DIR, PH0, TH0, TOOL, browser, downloads, finished, server, shows, started } from '../page_support.mjs';

const W = 800, H = 600;
const FPS = 30, GIF_FPS = 15, SHRINK = 2;
// dB: what a video may lose of a frame's brightness. Its colour is kept
// for each 2 x 2 pixels (4:2:0, as players take it), which the orbit's
// one-pixel lines lose more of.
const MIN_PSNR = 40;
const LARGEST_GIF_ERROR = 16;  // the palette's largest distance from a frame's colour, as RGB (13.4 at r = 28)
const GIF_ROUNDING = 8;       // more that a pixel may be off, its colour looked up at 5 or 6 bits a channel
const SPAN = 400;           // points of the orbit in 2 time units
const LAST = 29999;         // the orbit's last point

const dir = mkdtempSync(path.join(tmpdir(), 'lorenz-record-'));
process.on('exit', () => rmSync(dir, { recursive: true, force: true }));

// An expected frame's RGB bytes, drawn up to point last (-1: all).
function want(r, k, last = -1) {
  const file = expected(TOOL, r, k, TH0, PH0, last), ppm = readFileSync(file);
  rmSync(file);
  return ppm.subarray(ppm.length - W * H * 3);
}

// ffprobe's word on a file's video: its frames counted, rate, size, tags.
function probe(file) {
  const out = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-count_frames', '-show_streams', '-show_format',
    '-of', 'json', file], { encoding: 'utf8' }));
  const v = out.streams.find((s) => s.codec_type === 'video');
  const tags = Object.fromEntries(Object.entries({ ...out.format.tags, ...v.tags }).map(([k, t]) => [k.toLowerCase(), t]));
  return { frames: Number(v.nb_read_frames), rate: v.r_frame_rate, width: v.width, height: v.height,
    codec: v.codec_name, space: v.color_space, range: v.color_range, duration: Number(out.format.duration), tags };
}

// Every frame of a file decoded, width x height each: as RGB, or a
// video's brightness alone, its samples as they are.
function decoded(file, width, height, luma = false) {
  const raw = execFileSync('ffmpeg', ['-v', 'error', '-i', file,
    ...(luma ? ['-vf', 'extractplanes=y'] : []), '-f', 'rawvideo', '-pix_fmt', luma ? 'gray' : 'rgb24', '-'], { maxBuffer: 1 << 30 });
  const size = width * height * (luma ? 1 : 3);
  return Array.from({ length: raw.length / size }, (_, i) => raw.subarray(i * size, (i + 1) * size));
}

// The PSNR of a video's brightness y against an RGB frame's, as BT.709
// weighs the colours in full range (as the files say).
function psnr(rgb, y) {
  let sum = 0;
  for (let i = 0; i < y.length; i++)
    sum += (0.2126 * rgb[3 * i] + 0.7152 * rgb[3 * i + 1] + 0.0722 * rgb[3 * i + 2] - y[i]) ** 2;
  return sum === 0 ? Infinity : 10 * Math.log10(255 * 255 * y.length / sum);
}

// Pictures side by side, each RGB width x H.
function besideRgb(pictures) {
  const width = W * pictures.length, out = Buffer.alloc(width * H * 3);
  pictures.forEach((p, n) => {
    for (let y = 0; y < H; y++)
      p.copy(out, (y * width + n * W) * 3, y * W * 3, (y + 1) * W * 3);
  });
  return out;
}

// The GIF's pixels as the page makes them: each the rounded mean of 2 x 2.
function shrunk(rgb, width) {
  const w = width / SHRINK, h = H / SHRINK, out = Buffer.alloc(w * h * 3);
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0;
        for (let dy = 0; dy < SHRINK; dy++)
          for (let dx = 0; dx < SHRINK; dx++)
            sum += rgb[((y * SHRINK + dy) * width + x * SHRINK + dx) * 3 + c];
        out[(y * w + x) * 3 + c] = Math.round(sum / (SHRINK * SHRINK));
      }
  return out;
}

// A GIF's global palette, [[r, g, b]...], and its comment.
function gifParts(gif) {
  const packed = gif[10], size = 2 ** ((packed & 7) + 1);
  assert.ok(packed & 0x80, 'the GIF has one palette for all its frames');
  const palette = Array.from({ length: size }, (_, i) => [...gif.subarray(13 + 3 * i, 16 + 3 * i)]);
  const at = gif.lastIndexOf(Buffer.from([0x21, 0xfe]));
  let comment = '';
  for (let i = at + 2; gif[i] !== 0; i += gif[i] + 1)
    comment += gif.toString('latin1', i + 1, i + 1 + gif[i]);
  return { palette, comment };
}

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
// The largest distance from a pixel of rgb to its nearest colour of the
// palette, and from each pixel of rgb to got's.
function gifErrors(palette, rgb, got) {
  let nearest = 0, off = 0;
  const seen = new Map();
  for (let i = 0; i < rgb.length; i += 3) {
    const c = [rgb[i], rgb[i + 1], rgb[i + 2]], key = c.join();
    if (!seen.has(key))
      seen.set(key, Math.min(...palette.map((p) => distance(p, c))));
    nearest = Math.max(nearest, seen.get(key));
    off = Math.max(off, distance(c, [got[i], got[i + 1], got[i + 2]]));
  }
  return { nearest, off };
}

// Sets the page's controls for a recording: what, as what (unless left as
// it is), and Play's speed and scrubber, or the sweep's ends.
async function choose(page, { of, as, speed = '1', from = null, sweep = null }) {
  await page.select('#record-of', of);
  if (as)
    await page.select('#record-as', as);
  await page.select('#play-speed', speed);
  if (from !== null)
    await page.$eval('#play-at', (e, at) => { e.value = String(at); e.dispatchEvent(new Event('input')); }, from);
  if (sweep) {
    await page.$eval('#sweep-from', (e, v) => { e.value = v; }, sweep[0]);
    await page.$eval('#sweep-to', (e, v) => { e.value = v; }, sweep[1]);
  }
  await idle(page);
}

// Records, and returns the file saved: { name, file, bytes, link }.
async function recorded(page) {
  const link = await page.evaluate(() => location.href);
  const [{ name, bytes }] = await downloads(page, '#record', 1);
  const file = path.join(dir, name);
  writeFileSync(file, bytes);
  return { name, file, bytes, link };
}

const NAME = (r, ext) => new RegExp(`^lorenz-${r}-az${PH0}-el${TH0}-t${SEED}-n0\\.${ext}$`);

// Play's frames for 2 time units at one a second, and a Sweep of five
// steps, each of one picture at 800 x 600: the first and last frames.
const VIDEOS = [
  ['Play', { of: 'play', as: 'video', from: LAST - SPAN }, 'r28', 2 * FPS + 1,
    (k) => [want(28, k, LAST - SPAN), want(28, k)]],
  ['a Sweep', { of: 'sweep', as: 'video', sweep: ['20', '21'] }, 'r20-r21', 5, (k) => [want(20, k), want(21, k)]],
];
for (const [what, controls, r, frames, ends] of VIDEOS) {
  test(`${what} recorded as a video`, async () => {
    const { page, k } = await started(28);
    assert.equal(await page.evaluate(() => typeof window.lorenzEncoders), 'undefined', 'no encoder before Record');
    assert.deepEqual(page.requests.filter((u) => u.endsWith('/encoders.js')), [], 'not asked for before Record');
    await choose(page, controls);
    const got = await recorded(page);
    assert.match(got.name, NAME(r, 'webm'), 'named as the PNG is, WebM where VP9 is encoded');
    const p = probe(got.file);
    assert.deepEqual([p.frames, p.rate, p.width, p.height], [frames, `${FPS}/1`, W, H], 'frames, rate and size');
    assert.equal(p.codec, got.name.endsWith('.mp4') ? 'h264' : 'vp9');
    assert.deepEqual([p.space, p.range], ['bt709', 'pc'], 'its colours said: BT.709 in full range');
    assert.equal(p.tags.comment ?? p.tags['movie/comment'], got.link, 'the link in its metadata');
    const all = decoded(got.file, W, H, true), [first, last] = ends(k);
    const dB = [psnr(first, all[0]), psnr(last, all.at(-1))];
    assert.ok(dB[0] >= MIN_PSNR, `the first frame: ${dB[0].toFixed(1)} dB`);
    assert.ok(dB[1] >= MIN_PSNR, `the last frame: ${dB[1].toFixed(1)} dB`);
    await finished(page);
  });
}

// The left or right W x H of a picture twice as wide, with c bytes a pixel.
const half = (bytes, which, c) => Buffer.concat(Array.from({ length: H },
  (_, y) => bytes.subarray((y * 2 * W + which * W) * c, (y * 2 * W + (which + 1) * W) * c)));

test('Two starts recorded: both pictures side by side, 1600 x 600 as a video and 800 x 300 as a GIF, named by both starts', async () => {
  const page = await open(browser, `${server.origin}/index.html?r=28&starts=2`);
  const gen = draws(SEED), k = gen.next().value, k2 = gen.next().value;
  await shows(page, 28, k, TH0, PH0, 'the first start');
  const twin = await page.waitForFrame((f) => f.url().includes('twin=1'));
  await twin.waitForFunction(() => window.lorenzPage && window.lorenzPage.frames > 0 && window.lorenzPage.idle);
  await choose(page, { of: 'play', as: 'video', from: LAST - SPAN });
  const [{ name: png }] = await downloads(page, '#save', 1);
  const name = `lorenz-r28-r28-az${PH0}-el${TH0}-t${SEED}-n0-n1`;
  assert.equal(png, `${name}.png`, 'the picture named by both starts');
  const got = await recorded(page), p = probe(got.file);
  assert.equal(got.name, `${name}.webm`, 'named as the PNG is');
  assert.deepEqual([p.frames, p.rate, p.width, p.height], [2 * FPS + 1, `${FPS}/1`, 2 * W, H], 'frames, rate and size');
  assert.equal(p.tags['movie/title'], `lorenz: ${await page.$eval('#caption-text', (e) => e.textContent)}`);
  assert.match(p.tags['movie/description'], /^r = 28, seen from azimuth 30° [^]*\. r = 28, seen from azimuth 30° [^]*\.$/, 'what each shows');
  assert.equal(p.tags['movie/comment'], got.link, 'the link');
  const all = decoded(got.file, 2 * W, H, true);
  const ends = [[all[0], [want(28, k, LAST - SPAN), want(28, k2, LAST - SPAN)]], [all.at(-1), [want(28, k), want(28, k2)]]];
  for (const [[frame, pictures], when] of ends.map((e, i) => [e, i ? 'last' : 'first'])) {
    pictures.forEach((rgb, side) => {
      const dB = psnr(rgb, half(frame, side, 1));
      assert.ok(dB >= MIN_PSNR, `the ${when} frame's ${side ? 'next' : 'first'} start: ${dB.toFixed(1)} dB`);
    });
  }
  await choose(page, { of: 'play', as: 'gif', from: LAST - SPAN });
  const gif = await recorded(page), q = probe(gif.file);
  assert.equal(gif.name, `${name}.gif`);
  assert.deepEqual([q.frames, q.width, q.height], [2 * GIF_FPS + 1, W, H / SHRINK], 'frames and size');
  const { palette } = gifParts(gif.bytes), last = decoded(gif.file, W, H / SHRINK).at(-1);
  const { nearest, off } = gifErrors(palette, shrunk(besideRgb([want(28, k), want(28, k2)]), 2 * W), last);
  assert.ok(nearest <= LARGEST_GIF_ERROR && off <= nearest + GIF_ROUNDING, `the palette's largest error ${nearest.toFixed(1)}, a pixel ${off.toFixed(1)} off`);
  await finished(page);
});

test('Play recorded as a GIF: 400 x 300 at 15 frames a second, one palette from the frames', async () => {
  const { page, k } = await started(28);
  await choose(page, { of: 'play', as: 'gif', from: LAST - SPAN });
  const got = await recorded(page);
  assert.match(got.name, NAME('r28', 'gif'), 'named as the PNG is');
  const p = probe(got.file), frames = 2 * GIF_FPS + 1;
  assert.deepEqual([p.frames, p.width, p.height], [frames, W / SHRINK, H / SHRINK], 'frames and size');
  // Its delays are whole hundredths of a second, which keep to 15 a second.
  assert.ok(Math.abs(p.duration - frames / GIF_FPS) <= 0.01, `${p.duration} s for ${frames} frames`);
  const { palette, comment } = gifParts(got.bytes);
  assert.equal(comment, got.link, 'the link in its comment');
  const all = decoded(got.file, W / SHRINK, H / SHRINK);
  const ends = [[all[0], want(28, k, LAST - SPAN)], [all.at(-1), want(28, k)]];
  for (const [frame, rgb] of ends) {
    const { nearest, off } = gifErrors(palette, shrunk(rgb, W), frame);
    assert.ok(nearest <= LARGEST_GIF_ERROR, `the palette's largest error: ${nearest.toFixed(1)}`);
    assert.ok(off <= nearest + GIF_ROUNDING, `a pixel ${off.toFixed(1)} off its colour, the palette's error ${nearest.toFixed(1)}`);
  }
  await finished(page);
});

// Browsers that make no video: without WebCodecs' encoder, said as soon
// as the page has started; with one that takes none of the codecs, said
// when Record is first pressed for a video. Either way the GIF is chosen,
// the video's option kept with the reason, and Record makes the GIF.
const NO_VIDEO = [
  ['without a video encoder', () => { delete window.VideoEncoder; }, false,
    'This browser cannot make a video, so Record makes a GIF.'],
  ['with an encoder that takes no codec', () => {
    if (window.VideoEncoder)
      VideoEncoder.isConfigSupported = async (config) => ({ supported: false, config });
  }, true, 'This browser cannot make a video here, so the GIF is chosen: press Record again.'],
];
for (const [what, remove, pressed, words] of NO_VIDEO) {
  test(`a browser ${what}: the page says so and offers the GIF`, async () => {
    const page = await open(browser, `${server.origin}/index.html?r=28`, undefined, (p) => p.evaluateOnNewDocument(remove));
    await shows(page, 28, draws(SEED).next().value, TH0, PH0, 'the first picture, the page whole');
    await choose(page, { of: 'play', as: pressed ? 'video' : undefined, from: LAST - SPAN });
    if (pressed) {
      await page.click('#record');
      await page.waitForFunction(() => document.getElementById('record-note').textContent !== '');
    }
    const shown = () => page.evaluate(() => {
      const as = document.getElementById('record-as'), video = as.querySelector('[value="video"]');
      return [as.value, video.disabled, video.textContent, document.getElementById('record-note').textContent];
    });
    await page.waitForFunction(() => document.querySelector('#record-as [value="video"]').disabled);
    assert.deepEqual(await shown(), ['gif', true, 'as a video (this browser cannot make one)', words]);
    assert.equal(await page.evaluate(() => typeof window.lorenzEncoders), pressed ? 'object' : 'undefined',
      'the encoders loaded only once Record was pressed');
    const got = await recorded(page);
    assert.match(got.name, NAME('r28', 'gif'), 'a GIF made');
    assert.equal(probe(got.file).frames, 2 * GIF_FPS + 1);
    await finished(page);
  });
}

test('a recording cancelled leaves no file and the picture as it was', async () => {
  const { page, k } = await started(28);
  await choose(page, { of: 'play', as: 'video' });
  assert.deepEqual(await downloads(page, '#record', 0), []);
  await page.waitForFunction(() => document.getElementById('record-done').value > 0);
  await page.click('#record');
  await page.waitForFunction(() => document.getElementById('record').getAttribute('aria-pressed') === 'false');
  assert.equal(await page.$eval('#record-note', (e) => e.textContent), 'Recording cancelled: no file was made.');
  assert.equal(await page.$eval('#record-done', (e) => e.hidden), true, 'the progress bar gone');
  await shows(page, 28, k, TH0, PH0, 'the whole orbit again');
  assert.deepEqual(await page.evaluate(() => window.saved), [], 'no file');
  await finished(page);
});

test('opened from disk: the encoders come from beside the page on Record, and Play is recorded', async () => {
  const { page } = await started(28, pathToFileURL(`${DIR}/index.html`).href);
  assert.equal(await page.evaluate(() => typeof window.lorenzEncoders), 'undefined', 'no encoder before Record');
  await choose(page, { of: 'play', as: 'gif', from: LAST - SPAN });
  const got = await recorded(page);
  assert.match(got.name, NAME('r28', 'gif'), 'named as the PNG is');
  assert.equal(probe(got.file).frames, 2 * GIF_FPS + 1);
  await finished(page);
});
