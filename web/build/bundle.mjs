// Joins the page's modules into its two scripts: FIRST, the first picture
// (page/first.js and what it imports), and REST, the rest of the page
// (page/main.js), which the page reads and runs after the first frame. A
// module of the first script that the rest imports too is not copied into
// the rest, which would give it a second state: the first script keeps its
// modules' namespaces in a global, and the rest reads them from it, each
// import a live view of the first script's module. Both scripts made small,
// in ASCII alone, which the browser reads sooner (BENCHMARKS.md):
// node web/build/bundle.mjs first=FILE rest=FILE first-out=FILE rest-out=FILE
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const arg = Object.fromEntries(process.argv.slice(2).map((a) => [a.slice(0, a.indexOf('=')), a.slice(a.indexOf('=') + 1)]));
const GLOBAL = 'lorenzFirst';
// The page's libraries are this folder's npm packages.
const OPTIONS = { bundle: true, format: 'iife', minify: true, legalComments: 'none', charset: 'ascii',
  banner: { js: "'use strict';" }, logLevel: 'warning', absWorkingDir: process.cwd(),
  nodePaths: [fileURLToPath(new URL('node_modules', import.meta.url))] };

// The first script's modules, by their path from the project's folder.
const first = await build({ ...OPTIONS, entryPoints: [arg.first], write: false, metafile: true });
const modules = new Set(Object.keys(first.metafile.inputs));

// The rest, each import of a first script's module read from the global;
// those it reads, by their path.
const read = new Set();
const fromFirst = {
  name: 'from-first',
  setup(b) {
    b.onResolve({ filter: /^\.\.?\// }, (a) => {
      const module = path.relative(process.cwd(), path.resolve(a.resolveDir, a.path));
      if (!modules.has(module))
        return undefined;
      read.add(module);
      return { path: module, namespace: GLOBAL };
    });
    b.onLoad({ filter: /.*/, namespace: GLOBAL }, (a) => ({
      contents: `module.exports = globalThis.${GLOBAL}[${JSON.stringify(a.path)}];`, loader: 'js',
    }));
  },
};
await build({ ...OPTIONS, entryPoints: [arg.rest], outfile: arg['rest-out'], plugins: [fromFirst] });

// The first script, with the namespaces of the modules that the rest reads.
const shared = [...read].sort();
await build({
  ...OPTIONS, outfile: arg['first-out'],
  stdin: {
    resolveDir: process.cwd(), sourcefile: 'first-script.js',
    contents: `import ${JSON.stringify(`./${arg.first}`)};
${shared.map((m, i) => `import * as m${i} from ${JSON.stringify(`./${m}`)};`).join('\n')}
globalThis.${GLOBAL} = { ${shared.map((m, i) => `${JSON.stringify(m)}: m${i}`).join(', ')} };`,
  },
});
