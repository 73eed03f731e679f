// The second picture's side of the two pictures' messages: this page in
// a frame of the first (place.js's TWIN), its input passed on to the
// first, which sends back what both are to take; its pixels, words and
// orbit sent to the first when asked. compare.js holds the first's side.
import { description } from './description.js';
import { drawTo, onFirstFrame, orbit, view } from './host.js';
import * as pictures from './pictures.js';
import { SITE } from './place.js';
import { get } from './store.js';

const canvas = document.getElementById('screen');

// An orbit of the program's, copied out of its memory to be sent.
const copied = (o) => ({ x: o.x.slice(), y: o.y.slice(), z: o.z.slice(), h: o.h });

const tell = (message) => parent.postMessage(message, SITE);

function sendPicture() {
  const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  tell(['picture', image, description(), get().n]);
}

// What the first picture's page sends: an event for the program, the
// orbit drawn to a point, or a request for the pixels, the orbit, or the
// orbit with its r and n for Save data.
const HEARD = {
  post: (kind, code) => pictures.deliver(kind, code),
  draw: (last) => drawTo(last),
  picture: sendPicture,
  orbit: () => tell(['orbit', copied(orbit())]),
  data: () => tell(['data', copied(orbit()), view().r, get().n]),
};

function heard(e) {
  if ((SITE !== '*' && e.origin !== SITE) || e.source !== parent || !Array.isArray(e.data))
    return;
  const [what, ...rest] = e.data;
  if (Object.hasOwn(HEARD, what))
    HEARD[what](...rest);
}

export function start() {
  pictures.passTo((kind, code) => tell(['input', kind, code]));
  addEventListener('message', heard);
  onFirstFrame(() => tell(['ready']));
}
