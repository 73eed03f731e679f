// The picture as a PNG of the canvas's own pixels, named after the view
// and saying in words what it shows, with its link. A frame may block
// downloads without a word to the page, so a framed page says where
// else to save it.
import { seed, viewUrl } from './address.js';
import { caption } from './caption.js';
import { description } from './description.js';
import { view } from './host.js';
import { FRAMED } from './place.js';
import { withText } from './png.js';
import { offerTab } from './screen.js';

const LINK_KEPT = 60000;  // ms that the saved picture's address stays good for its download

const canvas = document.getElementById('screen');

function save() {
  const v = view(), link = viewUrl(v).href;
  if (FRAMED)
    offerTab('If nothing was saved, this frame does not allow downloads');
  canvas.toBlob(async (blob) => {
    const png = withText(new Uint8Array(await blob.arrayBuffer()),
      { Title: `lorenz: ${caption(v)}`, Description: description(), URL: link });
    const a = document.createElement('a'), s = seed();
    a.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
    a.download = `lorenz-r${v.r}-az${v.az}-el${v.el}-t${s.t}-n${s.n}.png`;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), LINK_KEPT);
  }, 'image/png');
}

export function start() {
  document.getElementById('save').addEventListener('click', save);
}
