// Serves the browser build's page folder on 127.0.0.1 only, gzipped where the browser takes it, as a
// static host would: `node scripts/page-server.js FOLDER [PORT]` prints the page's address once it
// listens (port 0 picks a free one). Only files inside the folder are served, and only GET and HEAD.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// Already compressed, or too small to gain.
const kStored = new Set(['.png']);

// The file under `root` that a request's path names, or null for anything outside it.
function resolve(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// Each file's bytes, and its gzip, kept until the file changes.
function makeCache() {
  const kept = new Map();
  return (file, stat) => {
    const old = kept.get(file);
    if (old && old.mtimeMs === stat.mtimeMs && old.size === stat.size) return old;
    const body = fs.readFileSync(file);
    const entry = {
      mtimeMs: stat.mtimeMs,
      size: stat.size,
      body,
      gzip: zlib.gzipSync(body, { level: 9 }),
      tag: '"' + crypto.createHash('sha256').update(body).digest('hex').slice(0, 16) + '"',
    };
    kept.set(file, entry);
    return entry;
  };
}

function serve(root, port, ready) {
  root = path.resolve(root);
  const cache = makeCache();
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const urlPath = request.url === '/' ? '/nightdesk.html' : request.url;
    const file = resolve(root, urlPath);
    let stat = null;
    try {
      stat = file && fs.statSync(file);
    } catch {}
    if (!stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const extension = path.extname(file);
    const entry = cache(file, stat);
    // What the browser (or the service worker filling its cache) holds already is not sent again.
    if (request.headers['if-none-match'] === entry.tag) {
      response.writeHead(304, { ETag: entry.tag, 'Cache-Control': 'no-cache' }).end();
      return;
    }
    const gzip = !kStored.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.gzip : entry.body;
    const headers = {
      'Content-Type': kTypes[extension] || 'application/octet-stream',
      'Content-Length': body.length,
      // The service worker keeps the files for offline play; the server always gives the latest build.
      'Cache-Control': 'no-cache',
      ETag: entry.tag,
      Vary: 'Accept-Encoding',
    };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.listen(port, '127.0.0.1', () => ready(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

module.exports = { serve, resolve };

if (require.main === module) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !/^\d+$/.test(port) || Number(port) > 65535) {
    console.error('usage: node scripts/page-server.js FOLDER [PORT]');
    process.exit(2);
  }
  serve(folder, Number(port), (server, address) => console.log(`Night Desk is served at ${address}`));
}
