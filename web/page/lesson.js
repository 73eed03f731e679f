// r while the program runs: typed, slid or one of the presets, at the same
// view and from the same start; the program starts again from the
// address, as a link would start it.
import { onShow, viewUrl } from './address.js';
import { pointed } from './comma.js';
import { view } from './host.js';

const $ = (id) => document.getElementById(id);

function setR(text) {
  const url = viewUrl(view());
  url.searchParams.set('r', pointed(text));
  location.replace(url);
}

export function start() {
  onShow((v) => {
    if (document.activeElement !== $('r-now'))
      $('r-now').value = String(v.r);
    $('r-slide').value = String(v.r);
  });
  $('r-set').addEventListener('submit', (e) => {
    e.preventDefault();
    setR($('r-now').value);
  });
  $('r-slide').addEventListener('input', () => { $('r-now').value = $('r-slide').value; });
  $('r-slide').addEventListener('change', () => setR($('r-slide').value));
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.addEventListener('click', () => setR(b.dataset.r));
}
