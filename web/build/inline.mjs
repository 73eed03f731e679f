// Writes the page OUT: the document HTML with its style sheet, its two
// scripts (its modules joined: the first picture's and the rest's) and the
// program's module (as base64) written into it, so that a first visit asks
// for one file before the picture rather than several (on a phone's network each costs a round trip). Each
// inline part is allowed by its hash in the page's own
// Content-Security-Policy, and the header that a strict host may send is
// written to HEADER with the same hashes. The program's facts (view limits,
// start view), the lesson's presets, the languages' menu and English's
// catalogue are written into the HTML, and each other language's catalogue
// into a file of its own beside it, l10n-CODE.js, which the page's head
// asks for where it is the page's language (web/page/head.js):
// node web/build/inline.mjs html=FILE css=FILE head=FILE script=FILE
//   rest=FILE wasm=FILE out=FILE header=FILE i18n=DIR fact=NAME=VALUE...
//   preset=R|LINE... language=CODE|DIR|NAME...
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { parse, serialize } from '@fluent/syntax';
import { CATALOGUED, SOURCE } from '../page/language.js';
import { FIRST_SCRIPT, MODULE_BLOCK } from '../platform/block.js';

const arg = { fact: [], preset: [], language: [] };
for (const a of process.argv.slice(2)) {
  const at = a.indexOf('='), key = a.slice(0, at), value = a.slice(at + 1);
  if (Array.isArray(arg[key]))
    arg[key].push(value);
  else
    arg[key] = value;
}
let page = readFileSync(arg.html, 'utf8');
// The style sheet without its comments, which are for its readers: the
// first picture's bytes carry its rules alone.
const css = readFileSync(arg.css, 'utf8').replace(/\/\*[\s\S]*?\*\//g, '').replace(/\n\s*\n/g, '\n');

function put(tag, text) {
  if (!page.includes(tag))
    throw new Error(`${arg.html} has no ${tag}`);
  page = page.replaceAll(tag, () => text);
}

// Text that would end the element it is written into early, or put the
// HTML parser in another state within a script.
function checkPart(name, text) {
  const lower = text.toLowerCase();
  for (const bad of ['</style', '</script', '<!--']) {
    if (lower.includes(bad))
      throw new Error(`${name} holds ${bad}: it cannot be written into the page`);
  }
}

// The CSP source that allows an inline part whose text is TEXT.
const hashSource = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

// The page's own messages of a catalogue, as text that its script reads:
// its comments are for translators, and the desktops' and the installer's
// messages are not the page's.
function pageMessages(code) {
  const file = path.join(arg.i18n, `${code}.ftl`);
  const resource = parse(readFileSync(file, 'utf8'), { withSpans: false });
  const junk = resource.body.find((e) => e.type === 'Junk');
  if (junk)
    throw new Error(`${file}: does not parse: ${junk.content}`);
  resource.body = resource.body.filter((e) => (e.type === 'Message' || e.type === 'Term')
    && !/^(desktop|metainfo|installer)-/.test(e.id.name));
  for (const e of resource.body)
    e.comment = null;
  return serialize(resource);
}

// The program's limits of r and the view, its start view and the length of
// a typed r that it keeps, for the page's help and controls and for its
// script, which checks the address's view before the program runs.
for (const fact of arg.fact) {
  const at = fact.indexOf('=');
  put(`@LORENZ_${fact.slice(0, at)}@`, fact.slice(at + 1));
}

// The lesson's presets, each a button and its line, from their table.
put('@LORENZ_PRESETS@', arg.preset.map((preset) => {
  const [r, line] = preset.split('|'), id = r.replaceAll('.', '-');
  return `<li><button type="button" data-r="${r}" data-figure="${r}" aria-pressed="false" aria-describedby="preset-${r}">${r}</button>
  <span id="preset-${r}" data-l10n-id="preset-${id}">${line}</span></li>`;
}).join('\n  '));

// The languages' menu, from their table: each option the language's code,
// its direction and its name in itself; English's catalogue, as text that
// the page's script reads (text of the page, not of its script, which stays
// in ASCII alone); and each other language's, as a script that puts the
// same text into the page and says so, since a page opened from disk may
// run a script beside it but not fetch a file.
const languages = arg.language.map((l) => l.split('|'));
put('@LORENZ_LANGUAGES@', languages.map(([code, dir, name]) =>
  `<option value="${code}" lang="${code}" data-dir="${dir}">${name}</option>`).join(''));
const englishText = pageMessages(SOURCE);
checkPart(`${SOURCE}.ftl`, englishText);
put('@LORENZ_CATALOGUES@', `<script type="text/x-fluent" id="l10n-${SOURCE}">\n${englishText}</script>\n`);
for (const [code] of languages.filter(([code]) => code !== SOURCE)) {
  writeFileSync(path.join(path.dirname(arg.out), `l10n-${code}.js`), `'use strict';
document.head.append(Object.assign(document.createElement('script'),
  { type: 'text/x-fluent', id: 'l10n-${code}', text: ${JSON.stringify(pageMessages(code))} }));
document.dispatchEvent(new Event('${CATALOGUED}'));
`);
}

// The program's module goes into the page as base64, in a data block ahead
// of the first picture's script, which reads it (platform/start.js), since
// a page opened from disk may run scripts but not fetch files; in a block
// rather than in the script, the script has less to parse. The rest of
// the page's script comes right after the first one's.
const js = readFileSync(arg.script, 'utf8'), restJs = readFileSync(arg.rest, 'utf8');
checkPart('page.css', css);
put('<link rel="stylesheet" href="page.css">', `<style>\n${css}</style>`);
const styleHash = hashSource(`\n${css}`);
checkPart('page.js', js);
checkPart('rest.js', restJs);
put('<script src="page.js"></script>', `<script type="application/octet-stream" id="${MODULE_BLOCK}">${
  readFileSync(arg.wasm).toString('base64')}</script>\n<script id="${FIRST_SCRIPT}">\n${js}</script>`);
put('<script src="rest.js"></script>', `<script>\n${restJs}</script>`);
const headJs = readFileSync(arg.head, 'utf8')
  .replace('@LORENZ_LANGUAGE_CODES@', () => languages.map(([code]) => code).join(','));
checkPart('head.js', headJs);
put('<script src="head.js"></script>', `<script>\n${headJs}</script>`);
const scriptHashes = [headJs, js, restJs].map((text) => hashSource(`\n${text}`)).join(' ');

// What the page uses and nothing more: its inline parts, its own scripts
// (a language's catalogue), WebAssembly, its own icons, manifest and
// worker, the numbers' worker from a Blob (numbers.js), and itself in a
// frame (a comparison).
// Requests to its own site are allowed too: the page makes none, but the
// tools that check a site make theirs in the page (Lighthouse's robots.txt).
put('@CONTENT_SECURITY_POLICY@', `default-src 'none'; script-src 'self' ${scriptHashes} 'wasm-unsafe-eval'; style-src ${styleHash}; img-src 'self'; manifest-src 'self'; worker-src 'self' blob:; frame-src 'self'; connect-src 'self'; base-uri 'none'; form-action 'none'`);
writeFileSync(arg.out, page);

// A strict host's header, with what the page needs added to it.
writeFileSync(arg.header, `Content-Security-Policy: default-src 'self'; script-src 'self' ${scriptHashes} 'wasm-unsafe-eval'; style-src 'self' ${styleHash}; worker-src 'self' blob:\n`);
