// The page's server: files of its folder only, gzipped where the browser takes it, and each sent once.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { serve, resolve } = require('../../scripts/page-server.js');

function get(address, urlPath, headers = {}) {
  return new Promise((done, fail) => {
    const request = http.get(address + urlPath.replace(/^\//, ''), { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', fail);
  });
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
