// The app: installable and offline over http(s); a page from disk has
// neither, and the second picture of a comparison leaves it to the first.
// The home screen's icon comes with the manifest, after the first
// picture, whose bytes it would otherwise share. The worker answers from
// the release it saved and takes a new one only whole, into a cache of its
// own; the new one waits until the person reloads into it, so this page
// never runs half of each.
import { onFirstFrame } from './host.js';
import { TWIN } from './place.js';
import { say } from './words.js';

const $ = (id) => document.getElementById(id);
let settled = false;

function settleIn() {
  if (settled || TWIN || !/^https?:$/.test(location.protocol))
    return;
  settled = true;
  document.head.append(Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' }),
    Object.assign(document.createElement('link'), { rel: 'apple-touch-icon', href: 'lorenz-192.png' }));
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(watch, () => {});
}

// A first visit (no worker yet) has nothing to announce.
function watch(registration) {
  // Whether a release ran this page when it loaded: the first worker may
  // claim the page before the page hears that it is installed.
  const before = navigator.serviceWorker.controller;
  const ready = (worker) => worker && worker.state === 'installed' && before && worker !== before;
  if (ready(registration.waiting))
    announce(registration.waiting);
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    worker.addEventListener('statechange', () => ready(worker) && announce(worker));
  });
}

// One button reloads into the waiting release, once it has taken over.
function announce(worker) {
  $('update').hidden = false;
  // Written once its status region is shown, so that a screen reader says it.
  requestAnimationFrame(() => { $('update-text').textContent = say('update-ready'); });
  $('update-now').onclick = () => {
    if (navigator.serviceWorker.controller === worker) {
      location.reload();
      return;
    }
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
    worker.postMessage('take over');
  };
}

// After the first picture, or, where the program asks for r first, once
// the page has loaded: rGiven, whether the address gives r.
export function start(rGiven) {
  onFirstFrame(() => setTimeout(settleIn));
  if (rGiven)
    return;
  if (document.readyState === 'complete')
    settleIn();
  else
    addEventListener('load', settleIn);
}
