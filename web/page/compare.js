// Compare: the second picture at r2, from the same view and start, each
// picture with the r it shows above it, the second's events held back
// until its first frame. Its place is kept from the start, but it loads
// only once the first picture is shown, so that the two do not share the
// machine on the way to the first. Every key, button and drag of either
// picture turns both.
import { onShow, viewUrl } from './address.js';
import { pointed } from './comma.js';
import { onFirstFrame, post as postHere, view } from './host.js';
import { SITE, TWIN } from './place.js';

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
let twin = null, twinReady = false, twinUrl = null;
const twinWaiting = [];

function toTwin(kind, code) {
  if (!twin)
    return;
  if (twinReady)
    twin.contentWindow.postMessage(['post', kind, code], SITE);
  else
    twinWaiting.push([kind, code]);
}

// An event for the program, and for the picture beside it; the second
// picture of a comparison hands its own to the first, which turns both.
export function post(kind, code) {
  if (TWIN) {
    parent.postMessage(['input', kind, code], SITE);
    return;
  }
  postHere(kind, code);
  toTwin(kind, code);
}

function heard(e) {
  if ((SITE !== '*' && e.origin !== SITE) || !Array.isArray(e.data))
    return;
  const [what, kind, code] = e.data;
  if (twin && e.source === twin.contentWindow && what === 'ready') {
    twinReady = true;
    for (const [k, c] of twinWaiting.splice(0))
      toTwin(k, c);
  } else if (twin && e.source === twin.contentWindow && what === 'input') {
    post(kind, code);
  } else if (TWIN && e.source === parent && what === 'post') {
    postHere(kind, code);
  }
}

function compareWith(r2) {
  const url = viewUrl(view());
  if (r2 === null)
    url.searchParams.delete('r2');
  else
    url.searchParams.set('r2', pointed(r2));
  location.replace(url);
}

// The second picture's place, kept from the start where the address asks
// for one, for the view and start that it asks for.
export function place(asked) {
  if (!params.has('r2') || TWIN)
    return;
  const r2 = pointed(params.get('r2')), url = new URL(location.href);
  url.search = new URLSearchParams({ r: r2, az: asked.az, el: asked.el, t: asked.t, n: asked.n, twin: 1 });
  twinUrl = url.href;
  twin = Object.assign(document.createElement('iframe'), { id: 'twin',
    title: `The orbit at r = ${r2}, turned with the one beside it` });
  $('twin-r').textContent = `r = ${r2}`;
  $('twin-r').after(twin);
  document.documentElement.classList.add('compare');
}

export function start() {
  addEventListener('message', heard);
  onShow((v) => { $('picture-r').textContent = `r = ${v.r}`; });
  $('compare-set').addEventListener('submit', (e) => {
    e.preventDefault();
    compareWith($('r2-now').value);
  });
  $('compare-off').addEventListener('click', () => compareWith(null));
  onFirstFrame(() => {
    if (TWIN)
      parent.postMessage(['ready'], SITE);
    if (twinUrl)
      twin.src = twinUrl;
  });
}
