// A static web server for the page's benchmark, in a process of its own so
// that the browser's driver does not slow it: node static_server.mjs ROOT
// [EXTRA_JSON]. Serves the files of ROOT, and nothing above it, on a free
// port of 127.0.0.1, as common static hosts do: gzip for text and
// WebAssembly when the browser takes it, an ETag and Last-Modified with
// every file, 304 to a request whose ETag still holds, and "no-cache", so
// that a second visit asks again about every file it has. EXTRA_JSON maps
// an address to an HTML page of the benchmark's own. Prints its origin.
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const [rootArg, extraArg] = process.argv.slice(2);
const root = path.resolve(rootArg);
const extra = JSON.parse(extraArg || '{}');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
};
const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.json', '.webmanifest', '.svg']);
const GZIP_LEVEL = 6;  // the usual host's level: zlib's default

// A file's bytes as sent, compressed once per version of the file, as a
// host with precompressed or cached files sends them.
const cache = new Map();
function body(file, stat, gzip) {
  const key = `${file} ${stat.mtimeMs} ${stat.size} ${gzip}`;
  if (!cache.has(key)) {
    const raw = readFileSync(file);
    cache.set(key, gzip ? gzipSync(raw, { level: GZIP_LEVEL }) : raw);
  }
  return cache.get(key);
}

function send(req, res, status, headers, bytes) {
  res.writeHead(status, { ...headers, 'Content-Length': bytes.length });
  res.end(req.method === 'HEAD' ? undefined : bytes);
}

const server = createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    send(req, res, 405, {}, Buffer.alloc(0));
    return;
  }
  const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
  if (Object.hasOwn(extra, name)) {
    const bytes = Buffer.from(extra[name]);
    send(req, res, 200, { 'Content-Type': TYPES['.html'], 'Cache-Control': 'no-cache',
      ...(gzip ? { 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' } : {}) },
    gzip ? gzipSync(bytes, { level: GZIP_LEVEL }) : bytes);
    return;
  }
  const file = path.join(root, path.normalize(name.endsWith('/') ? name + 'index.html' : name));
  let stat = null;
  try {
    stat = file.startsWith(root + path.sep) ? statSync(file) : null;
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    send(req, res, 404, {}, Buffer.alloc(0));
    return;
  }
  const ext = path.extname(file);
  const zip = gzip && COMPRESSED.has(ext);
  const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${zip ? '-gz' : ''}"`;
  const headers = { ETag: etag, 'Last-Modified': stat.mtime.toUTCString(), 'Cache-Control': 'no-cache',
    'Content-Type': TYPES[ext] || 'application/octet-stream',
    ...(COMPRESSED.has(ext) ? { Vary: 'Accept-Encoding' } : {}) };
  if (req.headers['if-none-match'] === etag) {
    res.writeHead(304, headers).end();
    return;
  }
  send(req, res, 200, { ...headers, ...(zip ? { 'Content-Encoding': 'gzip' } : {}) }, body(file, stat, zip));
});

server.listen(0, '127.0.0.1', () => console.log(`http://127.0.0.1:${server.address().port}`));
// Ends with its parent: the benchmark closes its standard input.
process.stdin.resume();
process.stdin.on('end', () => process.exit(0));
