// The page's own words in the reader's language. Each language has one
// Fluent catalogue (data/i18n/<code>.ftl); English is the source, and a
// message that a catalogue lacks is said in English. The page's head
// chooses the language (language.js, head.js); English's catalogue is in
// the page and the chosen one's comes as a file of its own. The languages
// are the menu's options, which the build writes from the languages'
// table. The program's own texts are never translated.
import { FluentBundle, FluentNumber, FluentResource } from '@fluent/bundle';
import { figure } from './figures.js';
import { WRITTEN } from './program.js';
import { CATALOGUED, KEPT, PSEUDO, SOURCE } from './language.js';

// The languages the page has, { code: { dir, text() } }: the menu's, each
// with its catalogue's text, once start() or speak() has them.
let have = {};
const catalogue = (code) => have[code].text();

const ACCENTED = Object.fromEntries([...'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ']
  .map((c, i) => [c, 'ȧƀƈḓḗƒɠħīĵķŀḿƞǿƥɋřşŧŭṽẇẋẏẑȦƁƇḒḖƑƓĦĪĴĶĿḾȠǾƤɊŘŞŦŬṼẆẊẎẐ'[i]]));
const accent = (text) => text.replace(/[A-Za-z]/g, (c) => ACCENTED[c]);

// The languages the page has: { code: direction }.
const languages = () => Object.fromEntries(Object.entries(have).map(([code, l]) => [code, l.dir]));

// A catalogue's text block, once it is in the page.
const block = (code) => document.getElementById(`l10n-${code}`);

// The page's languages, from the menu, each with its catalogue's text.
function written() {
  const all = {};
  for (const o of document.querySelectorAll('#language option'))
    all[o.value] = { dir: o.dataset.dir, text: () => block(o.value).textContent };
  return all;
}

let lang = SOURCE;
let bundles = [];

// Right to left, each placeable is set apart, so that a number or a Latin
// name keeps its place in the sentence.
function bundle(code, transform) {
  const b = new FluentBundle(code === PSEUDO ? SOURCE : code, {
    useIsolating: languages()[code] === 'rtl',
    transform,
  });
  b.addResource(new FluentResource(catalogue(code === PSEUDO ? SOURCE : code)));
  return b;
}

function use(code) {
  lang = code;
  bundles = code === PSEUDO ? [bundle(PSEUDO, accent)]
    : code === SOURCE ? [bundle(SOURCE)] : [bundle(code), bundle(SOURCE)];
}

// The language a person chose, by the address or the menu, or null, as
// the page's head found it.
export const choice = () => document.documentElement.dataset.chosen ?? null;
const direction = () => languages()[lang] ?? 'ltr';

// A number, or its text, as the language writes it (figures.js): its
// decimal mark, the digits of the number's own text, which is also the
// address's, or digits after the point where given; a small one as a
// power of ten.
export function decimal(x, digits = null) {
  said();
  return figure(x, lang === PSEUDO ? SOURCE : lang, digits);
}

// Arguments as the catalogues take them: whole numbers as numbers, so
// that a language may choose its words by them (plurals), in plain digits;
// other numbers and numeric text with the language's decimal mark.
function given(args) {
  const out = {};
  for (const [k, v] of Object.entries(args ?? {})) {
    if (typeof v === 'number' && Number.isInteger(v))
      out[k] = new FluentNumber(v, { numberingSystem: 'latn', useGrouping: false });
    else if (typeof v === 'number' || /^[+-]?\d*\.\d+$/.test(v))
      out[k] = decimal(v);
    else
      out[k] = v;
  }
  return out;
}

// The language whose words the page says: its head's choice, or English
// where that one's catalogue could not be had.
function pageLanguage() {
  const code = document.documentElement.dataset.lang;
  return code === PSEUDO || block(code) ? code : SOURCE;
}

// The bundles, made the first time a word is said: before start() where
// the program says something as it starts.
function said() {
  if (!bundles.length) {
    have = written();
    use(pageLanguage());
  }
  return bundles;
}

function found(id) {
  for (const b of said()) {
    const m = b.getMessage(id);
    if (m)
      return [b, m];
  }
  throw new Error(`no message ${id}`);
}

// The message id in the page's language, with its arguments.
export function say(id, args) {
  const [b, m] = found(id);
  return b.formatPattern(m.value, given(args));
}

// The facts that the page's words may name: the program's.
function facts() {
  const d = WRITTEN;
  return { rlo: d.rlo, rhi: d.rhi, thmax: Number(d.thmax), phmax: Number(d.phmax),
    ith0: Number(d.ith0), iph0: Number(d.iph0) };
}

// A message's value as the element's text; <code> in it, and only that,
// as code. Its attributes become the element's.
function fill(el) {
  const [b, m] = found(el.dataset.l10nId);
  const args = given(facts());
  if (m.value) {
    const parts = b.formatPattern(m.value, args).split(/<code>(.*?)<\/code>/s);
    el.replaceChildren(...parts.map((p, i) => {
      if (i % 2 === 0)
        return p;
      const code = document.createElement('code');
      code.textContent = p;
      return code;
    }));
  }
  for (const [name, pattern] of Object.entries(m.attributes))
    el.setAttribute(name, b.formatPattern(pattern, args));
}

// Every element that names its message, in the page's language, and
// every number that the page writes in its markup (data-figure): a
// preset's, a field's.
function translate(root) {
  for (const el of root.querySelectorAll('[data-l10n-id]'))
    fill(el);
  for (const el of root.querySelectorAll('[data-figure]'))
    el[el instanceof HTMLInputElement ? 'value' : 'textContent'] = decimal(el.dataset.figure);
}

function apply() {
  const html = document.documentElement;
  html.lang = lang;
  html.dir = direction();
  translate(document);
  document.querySelector('meta[name="description"]').content = say('page-description');
  const menu = document.getElementById('language');
  if (menu)
    menu.value = lang;
}

// Takes the language a person chooses and keeps it for the next visit;
// the page's state shows the page again in it.
function choose(code, chosen) {
  try {
    localStorage.setItem(KEPT, code);
  } catch {
    // not kept: the address alone keeps it
  }
  chosen(code);
}

// The words in one language without a page: catalogues, { code: { dir,
// text } }, the language's and English's.
export function speak(code, catalogues) {
  have = Object.fromEntries(Object.entries(catalogues).map(([c, l]) => [c, { dir: l.dir, text: () => l.text }]));
  use(code);
}

// f() once the catalogue of the page's language is in the page (at once
// for English), or once it could not be had.
export function ready(f) {
  const code = document.documentElement.dataset.lang;
  if (code === PSEUDO || block(code))
    f();
  else
    document.addEventListener(CATALOGUED, f, { once: true });
}

// Before the first picture: the page's words in the language that its
// head chose, or in English where that one's catalogue could not be had;
// the help, which comes after the page's script, once it is there.
// chosen(code): the page shown in the language that a person chooses in
// the menu.
export function start(chosenIn) {
  have = written();
  use(pageLanguage());
  apply();
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', () => translate(document.getElementById('help')));
  const menu = document.getElementById('language');
  menu?.addEventListener('change', () => choose(menu.value, chosenIn));
}
