// The pictures shown: the program's, and any other that is added beside
// it (Compare's second picture). Input has one way in: the keys, the drag
// and Play post here, and each event goes to every picture, as an action
// for the page's state first. The second picture's own page passes its
// input on to the first, which turns both.
import { drawTo as drawHere, post as postHere } from './host.js';
import { EV_KEY, NEW_ORBIT } from './program.js';
import * as store from './store.js';

const LOWER = 32;  // from a capital letter's code to its small one's
const beside = new Set();  // the other pictures: { post(kind, code), drawTo(last) }
let passOn = null;         // where this page's input goes instead, for a second picture's page

// Another picture beside the program's, which every event reaches too;
// the call returned takes it away again.
export function add(picture) {
  beside.add(picture);
  return () => beside.delete(picture);
}

// This page's input goes to pass(kind, code) instead of its pictures.
export function passTo(pass) {
  passOn = pass;
}

// An event for the pictures, from wherever it came.
export function deliver(kind, code) {
  store.act('input', { newOrbit: kind === EV_KEY && (code === NEW_ORBIT || code === NEW_ORBIT + LOWER) });
  postHere(kind, code);
  for (const p of beside)
    p.post(kind, code);
}

// An event of the person's on this page, for the program.
export function post(kind, code) {
  if (passOn)
    passOn(kind, code);
  else
    deliver(kind, code);
}

// The orbit drawn up to its point last (all of it for -1) in every picture.
export function drawTo(last) {
  drawHere(last);
  for (const p of beside)
    p.drawTo(last);
}
