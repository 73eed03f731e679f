// Record: what Play would show (the orbit drawn in time at the chosen
// speed, from the scrubber's point to the orbit's end, at the view as it
// is), or a Sweep (r over its range), as a file: a video, or a smaller GIF
// for software that takes nothing else. With two pictures Play records
// both side by side. Each frame is the program's own for its time step,
// drawn one after another as fast as the machine can, so a recording is
// the same on any machine and takes less time than it plays. The encoders
// load on Record's first use (encoders.js, a file beside the page that the
// worker keeps), from a server, offline and from disk alike.
import { scriptBeside } from './script.js';
import { description } from './description.js';
import { caption } from './caption.js';
import { secondPicture, secondR } from './compare.js';
import { orbit, running, settled, view } from './host.js';
import { drawTo } from './pictures.js';
import { played } from './play.js';
import { beside, download, fileName } from './save.js';
import * as store from './store.js';
import * as sweep from './sweep.js';
import { say } from './words.js';

const FPS = 30;        // the video's frames a second
const GIF_FPS = 15;    // and the GIF's
const GIF_SHRINK = 2;  // the GIF's pixels: each the mean of 2 x 2 of the picture's
const YIELD_MS = 50;   // the longest the page goes without a turn of its own while it records

const $ = (id) => document.getElementById(id);
const canvas = $('screen');
let recording = null;  // the recording under way: { cancelled }

// The encoders, a script beside the page asked for on first use.
const load = scriptBeside('encoders.js', 'lorenzEncoders');

const turn = () => new Promise((go) => setTimeout(go));
// Until the program has drawn what it was sent.
async function drawn() {
  while (running() && !settled())
    await new Promise(requestAnimationFrame);
}

// Play's frames at fps: the orbit's last point drawn for each, from the
// scrubber's point (the orbit's start where it shows the whole) at the
// chosen speed, the last the whole orbit (-1).
export function playFrames(fps, from, points, h, speed) {
  const frames = [];
  for (let i = 0; ; i++) {
    const at = from + Math.round(i * speed / (fps * h));
    if (at >= points - 1) {
      frames.push(-1);
      return frames;
    }
    frames.push(at);
  }
}

const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);

// What a recording shows: its pictures side by side, the count of its
// frames, show(i), which draws frame i in turn and gives the pictures'
// pixels, the first on the left (null once a person has stopped it),
// sample(last), which gives its first or last frame's, its file's name
// with an ending, and end(), which leaves the page as it was.
function playing(fps) {
  const o = orbit(), from = Math.max(0, played()), v = view(), r2 = secondR();
  const frames = playFrames(fps, from, o.x.length, o.h, Number($('play-speed').value));
  let n2;  // the second picture's n, as its pictures say
  const show = async (i) => {
    drawTo(frames[i]);
    await drawn();
    const first = pixels(), other = await secondPicture();
    n2 = other?.n;
    return other ? [first, other.image] : [first];
  };
  return {
    pictures: r2 === null ? 1 : 2,
    count: frames.length,
    show,
    sample: (last) => show(last ? frames.length - 1 : 0),
    name: (ext) => fileName(v, r2, ext, n2),
    end: () => drawTo(played()),
  };
}

// A Sweep's frames, one a step, from its first r to its last, each the
// store's sweep; null where the fields' r are refused. Its name has both
// its ends.
function sweeping() {
  const ends = sweep.asked();
  if (!ends)
    return null;
  const v = view();
  // One end alone, as a sweep of one step.
  const alone = async (at) => {
    store.act('sweep', { from: at, to: at });
    sweep.next();
    await drawn();
    return [pixels()];
  };
  let begun = false;
  return {
    pictures: 1,
    count: sweep.steps(ends),
    async show() {
      if (!begun)
        store.act('sweep', ends);
      else if (!store.get().sweep)
        return null;
      begun = true;
      sweep.next();
      await drawn();
      return [pixels()];
    },
    sample: (last) => alone(last ? ends.to : ends.from),
    name: (ext) => fileName({ ...v, r: ends.from / 100 }, ends.to / 100, ext),
    end: () => store.get().sweep && store.act('stop'),
  };
}

// The pixels as the GIF takes them: each the mean of GIF_SHRINK^2 of the
// picture's, rounded.
function shrunk(image) {
  const w = image.width / GIF_SHRINK, h = image.height / GIF_SHRINK, n = GIF_SHRINK * GIF_SHRINK;
  const out = new Uint8Array(w * h * 4), d = image.data;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      for (let c = 0; c < 4; c++) {
        let sum = 0;
        for (let dy = 0; dy < GIF_SHRINK; dy++) {
          for (let dx = 0; dx < GIF_SHRINK; dx++)
            sum += d[((y * GIF_SHRINK + dy) * image.width + x * GIF_SHRINK + dx) * 4 + c];
        }
        out[(y * w + x) * 4 + c] = Math.round(sum / n);
      }
    }
  }
  return out;
}

function progress(done, count) {
  $('record-done').max = count;
  $('record-done').value = done;
}

function mark(on) {
  $('record').setAttribute('aria-pressed', String(on));
  $('record').textContent = say(on ? 'record-cancel' : 'record');
  $('record-done').hidden = !on;
}

// The words and link that a recording of pictures carries, as the PNG
// does: with two, what each shows.
async function tags(pictures) {
  const other = pictures === 2 ? await secondPicture() : null, words = description();
  return { title: say('saved-title', { caption: caption(view()) }), description: other ? `${words} ${other.words}` : words,
    comment: store.url().href };
}

// Each frame drawn and handed to add(pixels, i) in turn, the page given a
// turn now and then (the progress shown, a cancel heard); whether it
// came to the end.
async function each(subject, add) {
  let rested = performance.now();
  for (let i = 0; i < subject.count; i++) {
    const images = await subject.show(i);
    if (!images || recording.cancelled)
      return false;
    await add(images, i);
    progress(i + 1, subject.count);
    if (performance.now() - rested > YIELD_MS) {
      await turn();
      rested = performance.now();
      if (recording.cancelled)
        return false;
    }
  }
  return true;
}

async function asVideo(subject, kind) {
  const work = document.createElement('canvas');
  const width = canvas.width * subject.pictures, height = canvas.height;
  const file = await (await load()).video(kind, width, height, FPS, await tags(subject.pictures));
  // One picture's pixels as they are, two put side by side first.
  const whole = await each(subject, (images, i) => file.add(images.length === 1 ? images[0].data
    : beside(images, work).getContext('2d').getImageData(0, 0, width, height).data, i));
  if (!whole) {
    await file.cancel();
    return null;
  }
  return [await file.done(), subject.name(kind.ext)];
}

const gifPixels = (images) => {
  const both = beside(images);
  return shrunk(both.getContext('2d').getImageData(0, 0, both.width, both.height));
};

async function asGif(subject) {
  // The palette from the last frame and the first, which between them
  // hold every colour of a Play's frames and of a Sweep's ends.
  const samples = [gifPixels(await subject.sample(true)), gifPixels(await subject.sample(false))];
  const file = (await load()).gif(canvas.width * subject.pictures / GIF_SHRINK, canvas.height / GIF_SHRINK, GIF_FPS,
    samples, store.url().href);
  const whole = await each(subject, (images) => file.add(gifPixels(images)));
  return whole ? [file.done(), subject.name('gif')] : null;
}

// The note's words, the message id with its arguments (none: no words);
// one without arguments follows the page's language.
function note(id, args) {
  const el = $('record-note');
  el.textContent = id ? say(id, args) : '';
  if (id && !args)
    el.dataset.l10nId = id;
  else
    delete el.dataset.l10nId;
}

// Where the browser makes no video: the GIF chosen, the video's option
// kept, unchosen, with the reason, and the note (id) saying why.
function noVideo(id) {
  const video = $('record-as').querySelector('option[value="video"]');
  video.disabled = true;
  video.dataset.l10nId = 'record-video-none';
  video.textContent = say('record-video-none');
  $('record-as').value = 'gif';
  note(id);
}

async function record() {
  if (recording) {
    recording.cancelled = true;
    return;
  }
  const gif = $('record-as').value === 'gif';
  const subject = $('record-of').value === 'sweep' ? sweeping() : playing(gif ? GIF_FPS : FPS);
  if (!subject)
    return;
  const kind = gif ? null : await (await load()).videoKind(canvas.width * subject.pictures, canvas.height);
  if (!gif && !kind) {
    noVideo('record-no-video');
    return;
  }
  recording = { cancelled: false };
  mark(true);
  progress(0, subject.count);
  note(null);
  let made = null;
  try {
    made = gif ? await asGif(subject) : await asVideo(subject, kind);
  } finally {
    subject.end();
    recording = null;
    mark(false);
  }
  note(made ? 'record-made' : 'record-cancelled', made ? { frames: subject.count } : undefined);
  if (made)
    download(...made);
}

export function start() {
  $('record').addEventListener('click', record);
  // Without WebCodecs' encoder it is known at once, without the encoders.
  if (typeof VideoEncoder === 'undefined')
    noVideo('record-no-video-here');
}
