// r while the program runs: typed, slid or one of the presets, at the same
// view and from the same start, each an action for the page's state. The
// program is started afresh in the page with the new r; one that it
// refuses is said beside the field, and the picture, the view and the
// start stay as they were. A value chosen is a new entry of the history, a
// drag moves the last one, and Back goes to the r before.
import { restart, running, view } from './host.js';
import { fieldWord } from './link.js';
import { refusal } from './r.js';
import * as store from './store.js';
import { aim, onShow } from './turns.js';
import { decimal } from './words.js';

const $ = (id) => document.getElementById(id);
let sliding = false;  // the slider is being dragged: its steps move one entry of the history

function say(text) {
  $('r-refused').textContent = text;
  $('r-now').setAttribute('aria-invalid', String(Boolean(text)));
}

// The program started afresh on r, as the address keeps it: whether it
// took it. The store hands every new r here.
export function draw(word) {
  if (!running())
    return false;
  if (restart([word], store.clock) !== null) {
    aim(null);
    say(refusal(word));
    return false;
  }
  say('');
  $('r-now').value = decimal(view().r);
  return true;
}

const chose = (text, how) => store.act('r', { word: fieldWord(text), how });

// The current preset is marked.
function mark(v) {
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.setAttribute('aria-pressed', String(Number(b.dataset.r) === v.r));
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
    chose($('r-now').value, 'push');
  });
  // Taking the field to type another r stops a sweep, which would write
  // over it.
  for (const begin of ['pointerdown', 'keydown', 'input']) {
    $('r-now').addEventListener(begin, (e) => {
      if (e.key !== 'Tab' && e.key !== 'Shift')
        store.act('none');
    });
  }
  // Each step of the slider is drawn at once; a step by key is a value
  // chosen, a drag's first step too, and its later ones move that entry.
  const slide = () => {
    const value = $('r-slide').value;
    if (Number(value) === view().r)
      return;
    $('r-now').value = decimal(value);
    chose(value, sliding ? 'replace' : 'push');
    sliding = true;
  };
  $('r-slide').addEventListener('input', slide);
  $('r-slide').addEventListener('change', () => {
    slide();
    sliding = false;
  });
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.addEventListener('click', () => chose(b.dataset.r, 'push'));
}
