// What the tests of the page's own modules share: the page's English
// words from its catalogue, the program's facts as the page's build wrote
// them into the page, and the program's own reading of r from the module
// that the build made. LORENZ_WEB_DIR is the page's folder, as ctest
// hands it to the web tests.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { reader } from '../../../web/platform/start.js';
import { ANGLES, take } from '../../../web/page/program.js';
import { speak } from '../../../web/page/words.js';

const DIR = process.env.LORENZ_WEB_DIR;
const catalogue = (code) => readFileSync(new URL(`../../../data/i18n/${code}.ftl`, import.meta.url), 'utf8');

// The program's facts, { thmax, ..., rhi }, from the page's own element.
const html = readFileSync(path.join(DIR, 'index.html'), 'utf8').match(/<html[^>]*>/)[0];
export const FACTS = Object.fromEntries([...html.matchAll(/data-(\w+)="([^"]*)"/g)].map(([, k, v]) => [k, v]));
take(FACTS);
speak('en', { en: { dir: 'ltr', text: catalogue('en') } });

// The r that the program takes from a word, or null: its own atof and
// range, from its module (which the build keeps beside the page).
export const readR = reader(new WebAssembly.Module(readFileSync(path.join(DIR, '..', 'lorenz.wasm'))));

// What link.js reads an address with.
export const READING = { angles: ANGLES, readR };
