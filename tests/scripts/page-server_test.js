// The page's server: files of its folder only, gzipped where the browser takes it, each sent once, and
// no request that can end it or hold back the others.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { serve, resolve, makeGzipCache } = require('../../scripts/page-server.js');

function get(address, urlPath, headers = {}, method = 'GET') {
  return new Promise((done, fail) => {
    const url = address + urlPath.replace(/^\//, '');
    const request = http.request(url, { headers, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', fail);
    request.end();
  });
}

// The response's head and its first chunk of body; the rest is left unread and the request dropped.
function firstChunk(address, urlPath, headers = {}) {
  return new Promise((done, fail) => {
    const request = http.get(address + urlPath.replace(/^\//, ''), { headers }, (response) => {
      response.once('data', (chunk) => {
        done({ status: response.statusCode, headers: response.headers, chunk });
        request.destroy();
      });
    });
    request.on('error', fail);
  });
}

// A served scratch folder inside a scratch folder of its own, so that files "outside" are ours too.
async function servedFolder(t) {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'nightdesk-page-'));
  const folder = path.join(top, 'page');
  fs.mkdirSync(folder);
  const { server, address } = await new Promise((done) => serve(folder, 0, (s, a) => done({ server: s, address: a })));
  t.after(() => {
    server.close();
    fs.rmSync(top, { recursive: true, force: true });
  });
  return { top, folder, address, file: (name) => path.join(folder, name) };
}

test('only files inside the folder are named, however the path is written', () => {
  const root = path.resolve('/srv/page');
  const inside = (name) => path.join(root, name);
  for (const [urlPath, file] of [
    ['/nightdesk.js', inside('nightdesk.js')],
    ['/icons/../nightdesk.js?v=2', inside('nightdesk.js')],
    ['/../secret', inside('secret')],  // the way up ends at the folder
    ['/%2e%2e/secret', inside('secret')],
    ['/..%2fsecret', inside('secret')],
    ['/a/../../secret', inside('secret')],
    ['/nightdesk.js%00.png', null],
    ['/%zz', null],
  ])
    assert.strictEqual(resolve(root, urlPath), file, urlPath);
});

test('the page is served gzipped to a browser that takes it, and not sent again while it holds it', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightdesk-page-'));
  fs.writeFileSync(path.join(folder, 'nightdesk.html'), '<!doctype html>'.repeat(50));
  fs.writeFileSync(path.join(path.dirname(folder), 'outside.txt'), 'no');
  const { server, address } = await new Promise((done) => serve(folder, 0, (s, a) => done({ server: s, address: a })));
  t.after(() => {
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  const page = await get(address, '/', { 'accept-encoding': 'gzip' });
  assert.strictEqual(page.status, 200);
  assert.strictEqual(page.headers['content-encoding'], 'gzip');
  assert.strictEqual(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.strictEqual(zlib.gunzipSync(page.body).toString(), '<!doctype html>'.repeat(50));
  const again = await get(address, '/nightdesk.html', { 'if-none-match': page.headers.etag });
  assert.strictEqual(again.status, 304);
  assert.strictEqual(again.body.length, 0);
  assert.strictEqual((await get(address, '/nightdesk.html')).headers['content-encoding'], undefined);
  assert.strictEqual((await get(address, '/../outside.txt')).status, 404);
  assert.strictEqual((await get(address, '/missing.js')).status, 404);
});

test('a link is followed only where it stays inside the folder', async (t) => {
  const { top, folder, address, file } = await servedFolder(t);
  fs.writeFileSync(file('nightdesk.js'), 'page');
  fs.writeFileSync(path.join(top, 'secret.txt'), 'no');
  fs.mkdirSync(path.join(top, 'elsewhere'));
  fs.writeFileSync(path.join(top, 'elsewhere', 'a.js'), 'no');
  fs.symlinkSync(file('nightdesk.js'), file('same.js'));
  fs.symlinkSync(path.join(top, 'secret.txt'), file('secret.txt'));
  fs.symlinkSync('/etc/passwd', file('passwd'));
  fs.symlinkSync(path.join(top, 'elsewhere'), file('elsewhere'));
  fs.symlinkSync(folder, file('loop'));
  for (const [urlPath, status, body] of [
    ['/same.js', 200, 'page'],
    ['/loop/nightdesk.js', 200, 'page'],
    ['/secret.txt', 404],
    ['/passwd', 404],
    ['/elsewhere/a.js', 404],
    ['/loop/../../secret.txt', 404],
  ]) {
    const got = await get(address, urlPath);
    assert.strictEqual(got.status, status, urlPath);
    if (body) assert.strictEqual(got.body.toString(), body, urlPath);
  }
});

test('what is not a regular file is not served, and nothing waits for a FIFO', async (t) => {
  const { address, file } = await servedFolder(t);
  execFileSync('mkfifo', [file('pipe.js')]);
  fs.mkdirSync(file('folder.js'));
  for (const urlPath of ['/pipe.js', '/folder.js', '/missing.js'])
    assert.strictEqual((await get(address, urlPath)).status, 404, urlPath);
});

test('a file removed while it is sent is sent whole, and then no longer found', async (t) => {
  const { address, file } = await servedFolder(t);
  const bytes = Buffer.alloc(8 * 1024 * 1024, 7);
  fs.writeFileSync(file('nightdesk.data'), bytes);
  const whole = await new Promise((done, fail) => {
    http.get(address + 'nightdesk.data', (response) => {
      const chunks = [];
      response.once('data', () => fs.rmSync(file('nightdesk.data')));
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done(Buffer.concat(chunks)));
    }).on('error', fail);
  });
  assert.ok(whole.equals(bytes));
  assert.strictEqual((await get(address, '/nightdesk.data')).status, 404);
});

test('a file past 2 GiB is streamed, gzipped or not, while the others are still served', async (t) => {
  const { address, file } = await servedFolder(t);
  const size = 2 ** 31 + 1;
  fs.closeSync(fs.openSync(file('huge.data'), 'w'));
  fs.truncateSync(file('huge.data'), size);
  fs.writeFileSync(file('nightdesk.js'), 'page');
  const plain = await firstChunk(address, '/huge.data');
  assert.strictEqual(plain.status, 200);
  assert.strictEqual(Number(plain.headers['content-length']), size);
  const gzipped = await firstChunk(address, '/huge.data', { 'accept-encoding': 'gzip' });
  assert.strictEqual(gzipped.headers['content-encoding'], 'gzip');
  const head = await get(address, '/huge.data', {}, 'HEAD');
  assert.strictEqual(Number(head.headers['content-length']), size);
  assert.strictEqual(head.body.length, 0);
  assert.strictEqual((await get(address, '/nightdesk.js')).body.toString(), 'page');
});

test('the kept gzip is bounded: the least recently used goes first', () => {
  const cache = makeGzipCache(10);
  cache.put('a', '"1"', Buffer.alloc(4));
  cache.put('b', '"1"', Buffer.alloc(4));
  assert.ok(cache.get('a', '"1"'));  // now the most recently used
  cache.put('c', '"1"', Buffer.alloc(4));
  assert.strictEqual(cache.get('b', '"1"'), null);
  assert.ok(cache.get('a', '"1"'));
  assert.ok(cache.get('c', '"1"'));
  assert.strictEqual(cache.get('c', '"2"'), null);  // a file rebuilt since is compressed again
  assert.strictEqual(cache.bytes(), 4);
});
