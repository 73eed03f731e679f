// The picture as a PNG of the canvas's own pixels, named after the view
// and saying in words what it shows, with its link; in a comparison both
// pictures side by side in one PNG, the first on the left, each with its
// own pixels. A frame may block downloads without a word to the page, so
// a framed page says where else to save it.
import { caption } from './caption.js';
import { secondPicture, secondR } from './compare.js';
import { description } from './description.js';
import { view } from './host.js';
import { FRAMED } from './place.js';
import { withText } from './png.js';
import { offerTab } from './screen.js';
import { get, url } from './store.js';
import { say } from './words.js';

const LINK_KEPT = 60000;  // ms that the saved picture's address stays good for its download

const canvas = document.getElementById('screen');

// The pictures side by side on a canvas of their own, or onto.
export function beside(images, both = document.createElement('canvas')) {
  both.width = images.reduce((w, image) => w + image.width, 0);
  both.height = Math.max(...images.map((image) => image.height));
  const ctx = both.getContext('2d');
  let x = 0;
  for (const image of images) {
    ctx.putImageData(image, x, 0);
    x += image.width;
  }
  return both;
}

// A file's name after the view v, r2 the second picture's r or null, and
// the start: as the PNG is named, with its ending ext; n2, the second
// picture's n where it is its own (the next start's).
export function fileName(v, r2, ext, n2 = get().n) {
  const s = get();
  return `lorenz-r${v.r}${r2 !== null ? `-r${r2}` : ''}-az${v.az}-el${v.el}-t${s.t}-n${s.n}${n2 !== s.n ? `-n${n2}` : ''}.${ext}`;
}

// A file of the page's made: blob downloaded as name.
export function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), LINK_KEPT);
}

async function save() {
  // What the first picture shows now, and the second once it has taken
  // every event sent to it until now.
  const v = view(), link = url().href, title = say('saved-title', { caption: caption(v) }), r2 = secondR(), words = description();
  const first = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  if (FRAMED)
    offerTab('no-download');
  const other = await secondPicture();
  const picture = other ? beside([first, other.image]) : canvas;
  picture.toBlob(async (blob) => {
    const png = withText(new Uint8Array(await blob.arrayBuffer()),
      { Title: title, Description: other ? `${words} ${other.words}` : words, URL: link }, document.documentElement.lang);
    download(new Blob([png], { type: 'image/png' }), fileName(v, other ? r2 : null, 'png', other?.n));
  }, 'image/png');
}

export function start() {
  document.getElementById('save').addEventListener('click', save);
}
