// The desktops' and the installer's texts in every language, read from the
// catalogues by the Fluent library, as the page reads them, and written as
// CMake's variables into cmake/texts.cmake: the Linux and Windows builds
// take them from there, with no node, no npm and no reading of Fluent.
// The web tests check that the file is what the catalogues give.
// node web/build/texts.mjs I18N_DIR OUT
import { readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { catalogue, text } from './catalogue.mjs';

// The messages that those builds take: the menu entry's, the software
// centre's and the installer's own, and what the manifest and the software
// centre share with the page.
const TAKEN = /^((desktop|metainfo|installer|preset|app)-|heading$)/;

// The variables that a pattern's parts name, in selectors and variants too.
function variables(part, names = new Set()) {
  if (Array.isArray(part))
    part.forEach((p) => variables(p, names));
  else if (part && typeof part === 'object') {
    if (part.type === 'var')
      names.add(part.name);
    for (const key of ['selector', 'variants', 'value', 'positional', 'named'])
      variables(part[key], names);
  }
  return names;
}

// As a CMake quoted argument: a ;-list stays a list, as the texts' lists
// of keywords are.
const cmake = (s) => '"' + s.replace(/[\\"$]/g, (c) => '\\' + c).replace(/\n/g, '\\n') + '"';

// Each message's text, its variables left as @NAME@ for the build that
// knows what they stand for (the installer's script); a selector on such a
// variable takes its default variant.
function texts(code) {
  const read = catalogue(dir, code), out = new Map();
  for (const { id, value } of read.entries) {
    if (TAKEN.test(id) && value !== null)
      out.set(id, text(read, id, Object.fromEntries([...variables(value)].map((v) => [v, `@${v}@`]))));
  }
  return out;
}

const [dir, outFile] = process.argv.slice(2);
if (!dir || !outFile)
  throw new Error('usage: node web/build/texts.mjs I18N_DIR OUT');
const lines = ['# Made by web/build/texts.mjs from data/i18n/ (scripts/texts.sh); not to be',
  '# edited. LORENZ_TEXT_<code>_IDS lists the ids of a language\'s messages',
  '# that the desktops and the installer take, LORENZ_TEXT_<code>_<id> holds',
  '# each one\'s text, its variables as @NAME@.'];
for (const file of readdirSync(dir).filter((f) => f.endsWith('.ftl')).sort()) {
  const code = path.basename(file, '.ftl');
  const found = texts(code);
  lines.push(`set(LORENZ_TEXT_${code}_IDS ${cmake([...found.keys()].join(';'))})`);
  for (const [id, value] of found)
    lines.push(`set(LORENZ_TEXT_${code}_${id} ${cmake(value)})`);
}
writeFileSync(outFile, lines.join('\n') + '\n');
