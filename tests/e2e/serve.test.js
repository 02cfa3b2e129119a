// The folder server (web/serve.js): bad URLs are the client's error and the
// server goes on; the bundle's precompressed files go to clients that take
// gzip, the plain ones to the rest. Run by CTest in the web preset.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('../../web/serve.js');

const BUNDLE = process.env.TRUCK_GAME_BUNDLE;

// One request with the path sent as written; resolves to { status, headers, body }.
function get(server, urlPath, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.address().port, path: urlPath, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

async function withServer(dir, use) {
  const server = await serve(dir, 0);
  try {
    await use(server);
  } finally {
    server.close();
  }
}

test('a URL that cannot be read is a 400, and the server keeps serving', async () => {
  await withServer(BUNDLE, async (server) => {
    for (const bad of ['/%', '/%E4%B8', '/index.html%00', '//']) {
      assert.equal((await get(server, bad)).status, 400, bad);
      assert.equal((await get(server, '/')).status, 200, `after ${bad}`);
    }
    assert.equal((await get(server, '/..%2f..%2fetc/passwd')).status, 403);
    assert.equal((await get(server, '/no-such-file')).status, 404);
  });
});

test('the page and the program go gzip-compressed to clients that take it', async () => {
  await withServer(BUNDLE, async (server) => {
    for (const name of ['index.html', 'page.js', 'page.css', 'host.js', 'truck-game.js', 'truck-game.wasm']) {
      const plain = fs.readFileSync(path.join(BUNDLE, name));
      const zipped = await get(server, '/' + name, { 'Accept-Encoding': 'gzip, deflate, br' });
      assert.equal(zipped.headers['content-encoding'], 'gzip', name);
      assert.equal(zipped.headers.vary, 'Accept-Encoding', name);
      assert.equal(Number(zipped.headers['content-length']), zipped.body.length, name);
      assert.ok(zipped.body.length < plain.length, `${name}: ${zipped.body.length} of ${plain.length} bytes`);
      assert.ok(zlib.gunzipSync(zipped.body).equals(plain), name);
      for (const accept of [undefined, 'identity', 'gzip;q=0, br']) {
        const raw = await get(server, '/' + name, accept ? { 'Accept-Encoding': accept } : {});
        assert.equal(raw.headers['content-encoding'], undefined, `${name} for ${accept}`);
        assert.ok(raw.body.equals(plain), `${name} for ${accept}`);
      }
    }
    const text = await get(server, '/privacy.txt', { 'Accept-Encoding': 'gzip' });
    assert.equal(text.headers['content-encoding'], undefined);
    assert.equal(text.headers['content-type'], 'text/plain; charset=utf-8');
  });
});

test('a compressed copy older than its file is not sent', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
  try {
    fs.writeFileSync(path.join(dir, 'a.js'), 'new();');
    fs.writeFileSync(path.join(dir, 'a.js.gz'), zlib.gzipSync('old();'));
    const past = new Date(Date.now() - 60000);
    fs.utimesSync(path.join(dir, 'a.js.gz'), past, past);
    await withServer(dir, async (server) => {
      const got = await get(server, '/a.js', { 'Accept-Encoding': 'gzip' });
      assert.equal(got.headers['content-encoding'], undefined);
      assert.equal(got.body.toString(), 'new();');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a client holding the current version gets a 304; a changed file comes again with a new tag', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-test-'));
  try {
    const file = path.join(dir, 'a.js');
    fs.writeFileSync(file, 'one();');
    fs.writeFileSync(file + '.gz', zlib.gzipSync('one();'));
    await withServer(dir, async (server) => {
      const plain = await get(server, '/a.js');
      const zipped = await get(server, '/a.js', { 'Accept-Encoding': 'gzip' });
      assert.equal(plain.headers['cache-control'], 'no-cache');
      assert.ok(plain.headers.etag, 'a tag');
      assert.notEqual(zipped.headers.etag, plain.headers.etag, 'each copy its own tag');
      for (const [held, accept] of [[plain.headers.etag, undefined], [zipped.headers.etag, 'gzip'],
        [`"x", W/${plain.headers.etag}`, undefined], ['*', 'gzip']]) {
        const again = await get(server, '/a.js', { 'If-None-Match': held, ...(accept ? { 'Accept-Encoding': accept } : {}) });
        assert.equal(again.status, 304, held);
        assert.equal(again.body.length, 0, held);
      }
      assert.equal((await get(server, '/a.js', { 'If-None-Match': zipped.headers.etag })).status, 200,
        'the compressed copy\'s tag does not stand for the plain bytes');

      fs.writeFileSync(file, 'two(); two();');
      const changed = await get(server, '/a.js', { 'If-None-Match': plain.headers.etag });
      assert.equal(changed.status, 200);
      assert.equal(changed.body.toString(), 'two(); two();');
      assert.notEqual(changed.headers.etag, plain.headers.etag);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
