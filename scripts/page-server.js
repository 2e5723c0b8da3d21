// Serves the browser build's page folder on 127.0.0.1 only, gzipped where the browser takes it, as a
// static host would: `node scripts/page-server.js FOLDER [PORT]` prints the page's address once it
// listens (port 0 picks a free one). Only files inside the folder are served, and only GET and HEAD.
//
// Every read is asynchronous and streamed, so one large file never holds back another client, and a
// file that fails to read (removed by a rebuild as it is served, too large for one buffer) ends only its
// own response. A link is followed only when it stays inside the folder.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { pipeline } = require('node:stream');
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
// The page's own files are a few dozen megabytes at most: their gzip is kept, up to these bounds, and
// anything larger is compressed as it is sent.
const kCachedFileBytes = 32 * 1024 * 1024;
const kCacheBytes = 128 * 1024 * 1024;

// The file under `root` that a request's path names, or null for anything outside it. This is the path
// as written; where it leads on disk is checked as the file is opened.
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

// The open regular file that `file` leads to inside the folder, with its stat, or null. The link-free
// path is opened without following a link and without waiting (a FIFO), and what was opened is what is
// stat'ed and read: a file swapped or removed after this still reads as the one checked.
async function openInside(root, file) {
  let handle = null;
  try {
    const realRoot = await fs.promises.realpath(root);
    const real = await fs.promises.realpath(file);
    if (!real.startsWith(realRoot + path.sep)) return null;
    const { O_RDONLY, O_NOFOLLOW, O_NONBLOCK } = fs.constants;
    handle = await fs.promises.open(real, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    const stat = await handle.stat();
    if (stat.isFile()) return { handle, stat };
  } catch {}
  if (handle) await handle.close().catch(() => {});
  return null;
}

// A file's version as the browser is told it: a rebuild changes its size or its time.
function tagOf(stat) {
  return `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
}

// The gzip of files up to kCachedFileBytes, by path, while they keep their tag; the least recently used
// go first once the whole passes `limit` bytes.
function makeGzipCache(limit = kCacheBytes) {
  const kept = new Map();
  let bytes = 0;
  const drop = (file) => {
    bytes -= kept.get(file).gzip.length;
    kept.delete(file);
  };
  return {
    get(file, tag) {
      const entry = kept.get(file);
      if (!entry) return null;
      drop(file);
      if (entry.tag !== tag) return null;
      kept.set(file, entry);
      bytes += entry.gzip.length;
      return entry.gzip;
    },
    put(file, tag, gzip) {
      if (kept.has(file)) drop(file);
      kept.set(file, { tag, gzip });
      bytes += gzip.length;
      for (const oldest of kept.keys()) {
        if (bytes <= limit) break;
        drop(oldest);
      }
    },
    bytes: () => bytes,
  };
}

// Read and compressed off the main thread: other clients are served meanwhile.
async function gzipOf(handle) {
  const body = await handle.readFile();
  return new Promise((done, fail) => zlib.gzip(body, (error, gzip) => (error ? fail(error) : done(gzip))));
}

async function answer(root, cache, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const urlPath = request.url === '/' ? '/nightdesk.html' : request.url;
  const file = resolve(root, urlPath);
  const opened = file && (await openInside(root, file));
  if (!opened) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  const { handle, stat } = opened;
  try {
    const extension = path.extname(file);
    const tag = tagOf(stat);
    // What the browser (or the service worker filling its cache) holds already is not sent again.
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' }).end();
      return;
    }
    const gzip = !kStored.has(extension) && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const headers = {
      'Content-Type': kTypes[extension] || 'application/octet-stream',
      // The service worker keeps the files for offline play; the server always gives the latest build.
      'Cache-Control': 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    let body = null;
    if (gzip && stat.size <= kCachedFileBytes) {
      body = cache.get(file, tag);
      if (!body) {
        body = await gzipOf(handle);
        cache.put(file, tag, body);
      }
    }
    if (body || !gzip) headers['Content-Length'] = body ? body.length : stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
    } else if (body) {
      response.end(body);
    } else if (stat.size === 0) {
      response.end();
    } else {
      // Read as it is sent; a read that fails ends this response only.
      const source = handle.createReadStream({ start: 0, end: stat.size - 1, autoClose: false });
      const streams = gzip ? [source, zlib.createGzip()] : [source];
      await new Promise((done) => pipeline(...streams, response, () => done()));
    }
  } finally {
    await handle.close().catch(() => {});
  }
}

function serve(root, port, ready) {
  root = path.resolve(root);
  const cache = makeGzipCache();
  const server = http.createServer((request, response) => {
    answer(root, cache, request, response).catch(() => {
      // Whatever failed, the server goes on: this response ends, as a failure if nothing was sent.
      if (!response.headersSent) {
        response.writeHead(500, { 'Content-Type': 'text/plain' }).end('cannot be read\n');
      } else {
        response.destroy();
      }
    });
  });
  server.listen(port, '127.0.0.1', () => ready(server, `http://127.0.0.1:${server.address().port}/`));
  return server;
}

module.exports = { serve, resolve, makeGzipCache };

if (require.main === module) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !/^\d+$/.test(port) || Number(port) > 65535) {
    console.error('usage: node scripts/page-server.js FOLDER [PORT]');
    process.exit(2);
  }
  serve(folder, Number(port), (server, address) => console.log(`Night Desk is served at ${address}`));
}
