// r while the program runs: typed, slid or one of the presets, at the same
// view and from the same start. The program is started afresh in the page
// with the new r; one that it refuses is said beside the field, and the
// picture, the view and the start stay as they were. A value chosen is a
// new entry of the history, a drag moves the last one, and Back goes to
// the r before.
import { aim, clock, onShow, record } from './address.js';
import { restart, running, view } from './host.js';
import { refusal, rFrom, rWord, took } from './r.js';
import { decimal } from './words.js';

const $ = (id) => document.getElementById(id);
let sliding = false;  // the slider is being dragged: its steps move one entry of the history

function say(text) {
  $('r-refused').textContent = text;
  $('r-now').setAttribute('aria-invalid', String(Boolean(text)));
}

// Draws r from the field's text; how, 'push' or 'replace', the history's
// entry for it, or none (a sweep's steps). Whether the program took it.
export function draw(text, how) {
  if (!running())
    return false;
  const word = rFrom(text), before = rWord();
  took(word);
  if (restart([word], clock) !== null) {
    took(before);
    aim(null);
    say(refusal(word));
    return false;
  }
  say('');
  $('r-now').value = decimal(view().r);
  if (how)
    record(how);
  return true;
}

// The current preset is marked.
function mark(v) {
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.setAttribute('aria-pressed', String(Number(b.dataset.r) === v.r));
}

// Back or Forward: the r, view and start that the entry keeps.
function returned() {
  const p = new URLSearchParams(location.search), az = Number(p.get('az')), el = Number(p.get('el'));
  const n = Number(p.get('n'));
  if (!p.has('r') || !Number.isInteger(az) || !Number.isInteger(el) || !Number.isInteger(n))
    return;
  aim({ az, el, n });
  draw(p.get('r'), 'replace');
}

export function start() {
  onShow((v) => {
    if (document.activeElement !== $('r-now'))
      $('r-now').value = decimal(v.r);
    if (!sliding)
      $('r-slide').value = String(v.r);
    mark(v);
  });
  $('r-set').addEventListener('submit', (e) => {
    e.preventDefault();
    draw($('r-now').value, 'push');
  });
  // Each step of the slider is drawn at once; a step by key is a value
  // chosen, a drag's first step too, and its later ones move that entry.
  const slide = () => {
    const value = $('r-slide').value;
    if (Number(value) === view().r)
      return;
    $('r-now').value = decimal(value);
    draw(value, sliding ? 'replace' : 'push');
    sliding = true;
  };
  $('r-slide').addEventListener('input', slide);
  $('r-slide').addEventListener('change', () => {
    slide();
    sliding = false;
  });
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.addEventListener('click', () => draw(b.dataset.r, 'push'));
  addEventListener('popstate', returned);
}
