// r and the view in a few words: the caption that the picture has in full
// screen and on paper, with the view's link, which a tap folds away so
// that it never has to hide the picture; the same words name a saved
// picture and go with a share.
import { onShow } from './address.js';

const $ = (id) => document.getElementById(id);

export const caption = (v) => `r = ${v.r}, azimuth ${v.az}°, elevation ${v.el}°`;

export function start() {
  onShow((v, url) => {
    $('caption-text').textContent = caption(v);
    $('caption-link').textContent = url.href;
  });
  $('fold').addEventListener('click', () => {
    const folded = $('caption').classList.toggle('folded');
    $('fold').setAttribute('aria-pressed', String(folded));
  });
}
