// The app's manifest, from its template (web/app/manifest.webmanifest): its
// name and description in each language, from the catalogues as the Fluent
// library reads them (English's where one lacks them), and the lesson's
// presets as its shortcuts, each "R|LINE" from their table:
// node web/build/manifest.mjs TEMPLATE I18N_DIR OUT LANGUAGES PRESET...
// LANGUAGES: the codes of data/languages.txt, comma-separated, English first.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { catalogue, text } from './catalogue.mjs';

const [template, dir, out, languages, ...presets] = process.argv.slice(2);
const manifest = JSON.parse(readFileSync(template, 'utf8'));
const [english, ...others] = languages.split(',');
const read = (code) => existsSync(path.join(dir, `${code}.ftl`)) ? catalogue(dir, code) : null;
const source = read(english);
const say = (c, id) => text(c && c.bundle.hasMessage(id) ? c : source, id);

manifest.translations = Object.fromEntries(others.map((code) => {
  const c = read(code);
  return [code, { name: say(c, 'heading'), description: say(c, 'app-description') }];
}));
manifest.shortcuts = presets.map((preset) => {
  const [r, line] = preset.split('|');
  return {
    name: `r = ${r}: ${line}`,
    short_name: `r = ${r}`,
    url: `index.html?r=${r}`,
    icons: [{ src: 'lorenz-192.png', sizes: '192x192', type: 'image/png' }],
  };
});
writeFileSync(out, JSON.stringify(manifest, null, 2) + '\n');
