// The view's link: the share sheet where the browser has one (a phone,
// the installed app), else copied, and said either way; and the same view
// as a frame for a course page.
import { caption } from './caption.js';
import { view } from './host.js';
import { url as storeUrl } from './store.js';
import { onShow } from './turns.js';
import { say } from './words.js';

const $ = (id) => document.getElementById(id);

async function share() {
  const v = view(), url = storeUrl().href;
  if (navigator.share) {
    try {
      await navigator.share({ title: 'lorenz', text: caption(v), url });
      return;
    } catch (e) {
      if (e.name === 'AbortError')
        return;
    }
  }
  try {
    await navigator.clipboard.writeText(url);
    $('shared').textContent = say('share-copied', { url });
  } catch (e) {
    $('shared').textContent = say('share-copy', { url });
  }
}

// A frame for a course page that shows this view and allows full screen.
const embedCode = (url) => `<iframe src="${url.href.replace(/&/g, '&amp;').replace(/"/g, '&quot;')}" ` +
  `title="${say('embed-title').replace(/&/g, '&amp;').replace(/"/g, '&quot;')}" width="840" height="720" allow="fullscreen" style="border: 0"></iframe>`;

function embedShown(open) {
  $('embed-box').hidden = !open;
  $('embed').setAttribute('aria-expanded', String(open));
}

export function start() {
  onShow((v, url) => { $('embed-code').value = embedCode(url); });
  $('share').addEventListener('click', share);
  $('embed').addEventListener('click', () => embedShown($('embed-box').hidden));
  // Esc closes the box, as it closes a dialog, and goes back to its button.
  $('embed-box').addEventListener('keydown', (e) => {
    if (e.key !== 'Escape')
      return;
    e.preventDefault();
    e.stopPropagation();
    embedShown(false);
    $('embed').focus();
  });
  $('embed-copy').addEventListener('click', async () => {
    $('embed-code').select();
    try {
      await navigator.clipboard.writeText($('embed-code').value);
      $('shared').textContent = say('embed-copied');
    } catch (e) {
      $('shared').textContent = say('embed-selected');
    }
  });
}
