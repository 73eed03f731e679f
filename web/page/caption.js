// r and the view in a few words: the caption that the picture has in full
// screen and on paper, with the view's link, which a tap folds away so
// that it never has to hide the picture; the same words name a saved
// picture and go with a share. In a comparison they name both r, the
// first picture's first.
import { onSecond, secondShown } from './compare.js';
import { view } from './host.js';
import { url } from './store.js';
import { onShow } from './turns.js';
import { say } from './words.js';

const $ = (id) => document.getElementById(id);

export const caption = (v) => {
  const { r2, starts } = secondShown();
  return say(starts ? 'caption-starts' : r2 === null ? 'caption' : 'caption-compare', { r: v.r, r2, az: v.az, el: v.el });
};

function show(v, url) {
  $('caption-text').textContent = caption(v);
  $('caption-link').textContent = url.href;
}

export function start() {
  onShow(show);
  onSecond(() => show(view(), url()));
  $('fold').addEventListener('click', () => {
    const folded = $('caption').classList.toggle('folded');
    $('fold').setAttribute('aria-pressed', String(folded));
  });
}
