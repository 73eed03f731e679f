// The page's head, before its body: what the style sheet knows before the
// first paint (scripts run, so the console and buttons mean something;
// whether the address gives r, so the picture's place is kept from the
// start; whether the help is for touch; whether this is a comparison's
// second picture), and the page's language. Its catalogue, where it is not
// English, which the page carries, is a file of its own (l10n-CODE.js),
// asked for now, beside the rest of the page, and the first paint waits for
// it, so that the words are the language's from the start; the other
// languages' catalogues are never fetched.
import { CATALOGUED, PSEUDO, SOURCE, pick } from './language.js';

const LANGUAGES = '@LORENZ_LANGUAGE_CODES@'.split(',');  // the build writes them in
const root = document.documentElement;
const search = location.search;
root.classList.add('js');
if (/(^|[?&])r=/.test(search))
  root.classList.add('given');
if (matchMedia('(pointer: coarse)').matches)
  root.classList.add('touch');
if (/(^|[?&])twin=/.test(search) && window.self !== window.top)
  root.classList.add('twin');

const { lang, chosen } = pick(new URLSearchParams(search).get('lang'), LANGUAGES);
root.dataset.lang = lang;
if (chosen)
  root.dataset.chosen = chosen;
if (lang !== SOURCE && lang !== PSEUDO) {
  const file = document.createElement('script');
  file.src = `l10n-${lang}.js`;
  file.setAttribute('blocking', 'render');
  // Not there (a copy of the page without it): the page in English.
  file.onerror = () => document.dispatchEvent(new Event(CATALOGUED));
  document.head.append(file);
}
