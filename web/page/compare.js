// Compare: the second picture at r2, from the same view and start, each
// picture with the r it shows above it. It is this same page in a frame,
// its own run of the program, its events held back until its first frame;
// every key, button and drag of either picture turns both. Compare and
// One picture make, replace and remove it within the page, the address
// following with an entry of its own, so that Back shows what was shown
// before; an r that the program would refuse is said in words, and the
// first picture goes on as it was. Where the address asks for a second
// picture its place is kept from the start, but it loads only once the
// first picture is shown, so that the two do not share the machine on the
// way to the first. Its second mode, Two starts, is the same r from the
// next start that the program would take (n + 1): the two played
// together, and how they part (parting.js).
import { onShow, onStill, seed, viewUrl } from './address.js';
import { pointed } from './comma.js';
import { description } from './description.js';
import { news } from './happening.js';
import { drawTo as drawHere, onFirstFrame, onFrame, orbit, post as postHere, view } from './host.js';
import { show as showParting } from './parting.js';
import { SITE, TWIN } from './place.js';
import { refusal, rWord } from './r.js';
import { takenR } from './taken.js';
import { choice, decimal, say } from './words.js';

const SECOND = 'second';  // which picture a refused r was for

const $ = (id) => document.getElementById(id);
const root = document.documentElement, canvas = $('screen');
let twin = null, twinReady = false;
let twinWord = null;        // the second picture's r, as its address gives it
let twinR = null;           // and as its program takes it
let starts = false;         // the second picture is the same r from the next start
let partedFrom = null;      // the first orbit's first x when the two were last compared
const twinWaiting = [];     // messages for the second picture before its first frame
const pictureWanted = [];   // what waits for the second picture's pixels
const second = news(), partnered = news();

// The r of the second picture, or null where there is one picture; and
// when it changes: (r or null).
export const secondR = () => twinR;
// The next start's orbit beside the first, { x, y, z, h }, or null; and
// when it comes or goes.
let partnerOrbit = null;
export const partner = () => partnerOrbit;
export const onPartner = partnered.listen;
function setPartner(o) {
  partnerOrbit = o;
  partnered.tell(o);
}
export const onSecond = second.listen;
// What the caption says of the second picture.
export const secondShown = () => ({ r2: twinR, starts });

// The orbit drawn up to its point last (all of it for -1) in both pictures.
export function drawTo(last) {
  drawHere(last);
  if (twin)
    toTwin(['draw', last]);
}

// An orbit of the program's, copied out of its memory to be sent.
const copied = (o) => ({ x: o.x.slice(), y: o.y.slice(), z: o.z.slice(), h: o.h });

// The two starts' orbits compared again once the first has a new one.
let drawn = false;  // the first picture has an orbit
function compareOrbits() {
  if (!drawn || !twin || !starts || partedFrom === orbit().x[0])
    return;
  partedFrom = orbit().x[0];
  toTwin(['orbit']);
}

function toTwin(message) {
  if (twinReady)
    twin.contentWindow.postMessage(message, SITE);
  else
    twinWaiting.push(message);
}

// An event for the program, and for the picture beside it; the second
// picture of a comparison hands its own to the first, which turns both.
export function post(kind, code) {
  if (TWIN) {
    parent.postMessage(['input', kind, code], SITE);
    return;
  }
  postHere(kind, code);
  if (twin)
    toTwin(['post', kind, code]);
}

// The second picture's pixels as they are once it has taken every event
// sent to it so far, and what it shows in words: { image, words }, or
// null where there is none.
export function secondPicture() {
  if (!twin)
    return Promise.resolve(null);
  return new Promise((answer) => {
    pictureWanted.push(answer);
    toTwin(['picture']);
  });
}

// The second picture's side: its own pixels and words, for the first.
function sendPicture() {
  const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  parent.postMessage(['picture', image, description()], SITE);
}

function heard(e) {
  if ((SITE !== '*' && e.origin !== SITE) || !Array.isArray(e.data))
    return;
  const [what, ...rest] = e.data;
  if (twin && e.source === twin.contentWindow) {
    if (what === 'ready') {
      twinReady = true;
      for (const message of twinWaiting.splice(0))
        toTwin(message);
    } else if (what === 'input') {
      post(...rest);
    } else if (what === 'picture' && pictureWanted.length) {
      pictureWanted.shift()({ image: rest[0], words: rest[1] });
    } else if (what === 'orbit' && starts) {
      showParting({ ...orbit() }, rest[0]);
      setPartner(rest[0]);
    }
  } else if (TWIN && e.source === parent) {
    if (what === 'post')
      postHere(...rest);
    else if (what === 'picture')
      sendPicture();
    else if (what === 'draw')
      drawHere(rest[0]);
    else if (what === 'orbit')
      parent.postMessage(['orbit', copied(orbit())], SITE);
  }
}

function removeTwin() {
  if (!twin)
    return;
  twin.remove();
  twin = null;
  twinReady = false;
  twinWord = null;
  twinR = null;
  twinWaiting.length = 0;
  for (const answer of pictureWanted.splice(0))
    answer(null);
  starts = false;
  partedFrom = null;
  showParting(null);
  if (partnerOrbit)
    setPartner(null);
}

// The second picture at r, its address's word for it, from the view and
// start at: { az, el, t, n }.
function makeTwin(word, r, at) {
  removeTwin();
  const url = new URL(location.href);
  url.search = new URLSearchParams({ r: word, az: at.az, el: at.el, t: at.t, n: at.n + (at.next ? 1 : 0), twin: 1,
    ...(choice() ? { lang: choice() } : {}) });
  const frame = Object.assign(document.createElement('iframe'), { id: 'twin',
    title: say('twin-title', { r }) });
  twin = frame;
  twinWord = word;
  twinR = r;
  $('twin-r').textContent = say(at.next ? 'twin-r-next' : 'picture-r', { r });
  $('twin-r').after(frame);
  root.classList.add('compare');
  starts = Boolean(at.next);
  onFirstFrame(() => {
    if (twin === frame)
      frame.src = url.href;
  });
  second.tell(r);
  if (starts)
    compareOrbits();
}

// Two starts: the same r from the next start, at the view and start at.
function twoStarts(at) {
  const word = rWord(), r = takenR(word);
  note('');
  makeTwin(word, r, { ...at, next: true });
}

function onePicture() {
  if (!twin)
    return;
  removeTwin();
  root.classList.remove('compare');
  second.tell(null);
}

// r2 as the address keeps it: the field's text trimmed, a decimal comma
// a point.
const addressWord = (text) => pointed(text.trim());

function note(words) {
  $('compare-note').textContent = words;
}

// The words for a refused r2, the value named as it was given.
const refused = (text) => (text.trim() ? refusal(text.trim(), SECOND) : refusal('', SECOND));

// The second picture at r, its address's word for it, from the view and
// start at, unless it is shown already; the field keeps its r.
function compared(word, r, at) {
  note('');
  if (word !== twinWord || starts)
    makeTwin(word, r, at);
  $('r2-now').value = decimal(r);
}

// Shows what an address asks for, r2 or none, from the view and start at;
// a refused r2 stays in the field, to be put right.
function follow(params, at) {
  if (params.get('starts') === '2') {
    twoStarts(at);
    return;
  }
  if (!params.has('r2')) {
    onePicture();
    note('');
    return;
  }
  const text = params.get('r2'), word = addressWord(text), r = takenR(word);
  if (r !== null) {
    compared(word, r, at);
    return;
  }
  onePicture();
  note(refused(text));
  $('r2-now').value = text;
}

// The view and start shown now: { az, el, t, n }.
function now() {
  const v = view(), s = seed();
  return { az: v.az, el: v.el, t: s.t, n: s.n };
}

// The view's address with r2, or two starts, after r, or with neither.
function addressWith(word, two = false) {
  const url = viewUrl(view());
  const list = [...url.searchParams].filter(([key]) => key !== 'r2' && key !== 'starts');
  if (word !== null || two)
    list.splice(list.findIndex(([key]) => key === 'r') + 1, 0, two ? ['starts', '2'] : ['r2', word]);
  url.search = new URLSearchParams(list);
  return url;
}

function go(word, two = false) {
  const url = addressWith(word, two);
  if (url.href === location.href)
    return;
  try {
    history.pushState(null, '', url);
  } catch (e) {
    // a page from disk may not change its address; the pictures change all the same
  }
}

// Compare with the field's text, or One picture (null).
function compareWith(text) {
  if (text === null) {
    onePicture();
    note('');
    go(null);
    return;
  }
  const word = addressWord(text), r = takenR(word);
  if (r === null) {
    note(refused(text));
    return;
  }
  compared(word, r, now());
  go(word);
}

// Back and Forward: the pictures that the address names, from its view
// and start, where the first picture has gone back to (lesson.js): a
// second picture is made afresh there.
function returned() {
  const params = new URLSearchParams(location.search);
  twinWord = null;
  follow(params, now());
  try {
    history.replaceState(history.state, '', addressWith(params.get('r2'), params.get('starts') === '2'));
  } catch (e) {
    // as above
  }
}

// The second picture's place, kept from the start where the address asks
// for one, for the view and start that it asks for.
export function place(asked) {
  if (!TWIN)
    follow(new URLSearchParams(location.search), asked);
}

export function start() {
  addEventListener('message', heard);
  if (TWIN) {
    onFirstFrame(() => parent.postMessage(['ready'], SITE));
    return;
  }
  onShow((v) => { $('picture-r').textContent = say(starts ? 'picture-r-link' : 'picture-r', { r: v.r }); });
  // The two starts follow a new r once its view stands still, and are
  // compared again for each new orbit.
  onStill((v) => {
    if (starts && v.r !== twinR)
      twoStarts(now());
  });
  onFirstFrame(() => {
    drawn = true;
    compareOrbits();
  });
  onFrame(compareOrbits);
  $('two-starts').addEventListener('click', () => {
    twoStarts(now());
    go(null, true);
  });
  addEventListener('popstate', returned);
  $('compare-set').addEventListener('submit', (e) => {
    e.preventDefault();
    compareWith($('r2-now').value);
  });
  $('compare-off').addEventListener('click', () => {
    compareWith(null);
    $('compare-set').querySelector('[type="submit"]').focus();
  });
}
