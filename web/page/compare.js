// Compare: the second picture at r2, from the same view and start, each
// picture with the r it shows above it. It is this same page in a frame,
// its own run of the program, its events held back until its first frame;
// it is one of the pictures (pictures.js), so every key, button and drag
// of either picture turns both. The second picture is part of the page's
// state: Compare, Two starts and One picture are actions on it, and this
// is its view, which makes, replaces and removes the frame within the
// page. An r that the program would refuse is said in words, and the first
// picture goes on as it was. Where the address asks for a second picture
// its place is kept from the start, but it loads only once the first
// picture is shown, so that the two do not share the machine on the way
// to the first. Its second mode, Two starts, is the same r from the next
// start that the program would take (n + 1): the two played together, and
// how they part (parting.js). twin.js is the second picture's side.
import { news } from './happening.js';
import { onFirstFrame, onFrame, orbit } from './host.js';
import { fieldWord } from './link.js';
import { show as showParting } from './parting.js';
import * as pictures from './pictures.js';
import { SITE } from './place.js';
import { readR, refusal } from './r.js';
import * as store from './store.js';
import { onShow, onStill } from './turns.js';
import { decimal, say } from './words.js';

const SECOND = 'second';  // which picture a refused r was for

const $ = (id) => document.getElementById(id);
const root = document.documentElement;
let twin = null, twinReady = false;
let twinWord = null;        // the second picture's r, as its address gives it
let twinR = null;           // and as its program takes it
let starts = false;         // the second picture is the same r from the next start
let partedFrom = null;      // the first orbit's first x when the two were last compared
let leave = null;           // takes the second picture away from the pictures
const twinWaiting = [];     // messages for the second picture before its first frame
const pictureWanted = [];   // what waits for the second picture's pixels
const dataWanted = [];      // what waits for its orbit, r and n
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

// The second picture's pixels as they are once it has taken every event
// sent to it so far, what it shows in words and its start's n: { image,
// words, n }, or null where there is none.
export const secondPicture = () => asked(pictureWanted, 'picture');

// The second picture's orbit, its r and its start's n, once it has taken
// every event sent to it so far: { orbit, r, n }, or null.
export const secondData = () => asked(dataWanted, 'data');

function asked(wanted, what) {
  if (!twin)
    return Promise.resolve(null);
  return new Promise((answer) => {
    wanted.push(answer);
    toTwin([what]);
  });
}

// What the second picture sends: its first frame, an event of its own
// for both pictures, its pixels, its orbit.
const HEARD = {
  ready() {
    twinReady = true;
    for (const message of twinWaiting.splice(0))
      toTwin(message);
  },
  input: (kind, code) => pictures.post(kind, code),
  picture(image, words, n) {
    pictureWanted.shift()?.({ image, words, n });
  },
  data(o, r, n) {
    dataWanted.shift()?.({ orbit: o, r, n });
  },
  orbit(o) {
    if (!starts)
      return;
    showParting({ ...orbit() }, o);
    setPartner(o);
  },
};

function heard(e) {
  if ((SITE !== '*' && e.origin !== SITE) || !twin || e.source !== twin.contentWindow || !Array.isArray(e.data))
    return;
  const [what, ...rest] = e.data;
  if (Object.hasOwn(HEARD, what))
    HEARD[what](...rest);
}

function removeTwin() {
  if (!twin)
    return;
  leave();
  twin.remove();
  twin = null;
  twinReady = false;
  twinWord = null;
  twinR = null;
  twinWaiting.length = 0;
  for (const answer of [...pictureWanted.splice(0), ...dataWanted.splice(0)])
    answer(null);
  starts = false;
  partedFrom = null;
  showParting(null);
  if (partnerOrbit)
    setPartner(null);
}

// The second picture at r, its address's word for it, from the view and
// start at: { az, el, t, n, lang }, next for the next start.
function makeTwin(word, r, at) {
  removeTwin();
  const url = new URL(location.href);
  url.search = store.url({ r: word, second: null, az: at.az, el: at.el, t: at.t, n: at.n + (at.next ? 1 : 0),
    lang: at.lang, twin: true }).search;
  const frame = Object.assign(document.createElement('iframe'), { id: 'twin',
    title: say('twin-title', { r }) });
  twin = frame;
  twinWord = word;
  twinR = r;
  leave = pictures.add({ post: (kind, code) => toTwin(['post', kind, code]), drawTo: (last) => toTwin(['draw', last]) });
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
  const word = store.r();
  note('');
  makeTwin(word, readR(word), { ...at, next: true });
}

function onePicture() {
  if (!twin)
    return;
  removeTwin();
  root.classList.remove('compare');
  second.tell(null);
}

function note(words) {
  $('compare-note').textContent = words;
}

// The words for a refused r2, the value named as it was given.
const refused = (text) => (text.trim() ? refusal(text.trim(), SECOND) : refusal('', SECOND));

// The view and start shown now: { az, el, t, n, lang }.
const now = () => store.get();

// Shows the state's second picture from the view and start at; afresh,
// where Back or Forward has taken the first picture to its entry's r.
function show(s, at, afresh = false) {
  note('');
  if (s === null) {
    onePicture();
  } else if (s.next) {
    twoStarts(at);
  } else {
    if (afresh || s.word !== twinWord || starts)
      makeTwin(s.word, s.r, at);
    $('r2-now').value = decimal(s.r);
  }
}

// Compare with the field's text: an r that the program refuses is said,
// and the pictures stay as they were.
function compareWith(text) {
  const word = fieldWord(text), r = readR(word);
  if (r === null) {
    store.act('none');
    note(refused(text));
    return;
  }
  store.act('second', { second: { word, r } });
}

// The second picture's place, kept from the start where the address asks
// for one, for the view and start that it asks for; a refused r2 stays in
// the field, to be put right.
export function place(asked) {
  show(asked.second, asked);
  if (asked.refusedSecond === undefined)
    return;
  note(refused(asked.refusedSecond));
  $('r2-now').value = asked.refusedSecond;
}

export function start() {
  addEventListener('message', heard);
  store.onChange((what, how) => {
    if (what === 'second')
      show(store.get().second, now(), how === 'returned');
  });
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
  $('two-starts').addEventListener('click', () => store.act('second', { second: { next: true } }));
  $('compare-set').addEventListener('submit', (e) => {
    e.preventDefault();
    compareWith($('r2-now').value);
  });
  $('compare-off').addEventListener('click', () => {
    store.act('second', { second: null });
    $('compare-set').querySelector('[type="submit"]').focus();
  });
}
