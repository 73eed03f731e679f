// Writes numbers.js, the script beside the page that the Numbers panel
// comes in: its modules (web/numbers/panel.js and what it imports), joined
// and made small by esbuild, with the numbers' worker (web/numbers/worker.js,
// the numbers' module in it as base64) written into them as text, which
// the panel runs as a worker from a Blob's address: a page opened from disk
// may do that, where a worker from a file may not. The worker's text is
// also written alone to WORKER_OUT, outside the page, for its tests.
// node web/build/numbers.mjs PANEL WORKER WASM OUT WORKER_OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { buildSync, transformSync } from 'esbuild';

const [panel, worker, wasm, out, workerOut] = process.argv.slice(2);
const SMALL = { minify: true, legalComments: 'none', charset: 'ascii' };
const workerText = `'use strict';${transformSync(readFileSync(worker, 'utf8'), SMALL).code
  .replace('@LORENZ_NUMBERS_WASM@', () => readFileSync(wasm).toString('base64'))}`;
const [joined] = buildSync({ entryPoints: [panel], bundle: true, format: 'iife', globalName: 'lorenzNumbers',
  write: false, ...SMALL }).outputFiles;
const text = joined.text.replace(/(["'`])@LORENZ_NUMBERS_WORKER@\1/, () => JSON.stringify(workerText));
if (text === joined.text)
  throw new Error(`${panel} has no place for the worker`);
writeFileSync(out, `'use strict';\n${text}`);
writeFileSync(workerOut, workerText);
