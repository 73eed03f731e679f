// Writes numbers.js, the script beside the page that carries the numbers'
// worker (web/numbers/worker.js, made small, the numbers' module in it as
// base64) as text: the page runs it as a worker from a Blob's address,
// which a page opened from disk may do, where a worker from a file may not.
// node web/build/numbers.mjs WORKER WASM OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { transformSync } from 'esbuild';

const [worker, wasm, out] = process.argv.slice(2);
const { code } = transformSync(readFileSync(worker, 'utf8'), { minify: true, legalComments: 'none', charset: 'ascii' });
const text = `'use strict';${code.replace('@LORENZ_NUMBERS_WASM@', () => readFileSync(wasm).toString('base64'))}`;
writeFileSync(out, `'use strict';\nwindow.lorenzNumbers = ${JSON.stringify(text)};\n`);
