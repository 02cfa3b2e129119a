#!/usr/bin/env node
// Serves a folder on 127.0.0.1 (the web bundle, for play, the browser tests
// and the load benchmark). node serve.js DIR [PORT]; port 0 or none takes a
// free one. Prints the address as "http://127.0.0.1:PORT/" once listening.
// Where the build left FILE.gz beside FILE (the bundle's .wasm, .js, .css and
// .html), a client that accepts gzip gets those bytes, as from a real host.
// Every file carries a tag of its version, and a client that has it gets a
// 304 without the bytes.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png', '.webp': 'image/webp', '.data': 'application/octet-stream'
};

// The request's path below root, or null when the URL cannot be read
// (a bad escape such as "/%", a NUL byte, "//" with no host).
function requestedPath(root, url) {
  let urlPath;
  try {
    urlPath = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (urlPath.includes('\0')) return null;
  return path.join(root, urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath);
}

// True when Accept-Encoding lists gzip (or *) without q=0.
function acceptsGzip(header) {
  return (header || '').split(',').some((part) => {
    const [coding, ...params] = part.trim().toLowerCase().split(';').map((s) => s.trim());
    if (coding !== 'gzip' && coding !== '*') return false;
    const q = params.find((p) => p.startsWith('q='));
    return !q || Number(q.slice(2)) > 0;
  });
}

// The precompressed copy's stat when it is there and not older than the file.
function gzipCopy(file, stat) {
  try {
    const gz = fs.statSync(file + '.gz');
    return gz.isFile() && gz.mtimeMs >= stat.mtimeMs ? gz : null;
  } catch {
    return null;
  }
}

// The tag of the bytes sent: their file's size and time, and which copy.
function entityTag(stat, zipped) {
  return `"${stat.size.toString(36)}-${Math.round(stat.mtimeMs).toString(36)}${zipped ? '-gz' : ''}"`;
}

// True when an If-None-Match header lists the tag (or *).
function matches(header, tag) {
  return (header || '').split(',').some((t) => {
    const given = t.trim();
    return given === '*' || given === tag || given === 'W/' + tag;
  });
}

// route(req, res, fromFolder), when given, sees each request first and
// answers true for one it has taken; fromFolder() answers it from the
// folder after all (at once or later).
function serve(root, port, route) {
  root = path.resolve(root);
  const answer = (req, res) => {
    const file = requestedPath(root, req.url);
    if (file === null) {
      res.writeHead(400, { 'Content-Type': 'text/plain' }).end('bad request');
      return;
    }
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const gz = gzipCopy(file, stat);
      const zipped = gz && acceptsGzip(req.headers['accept-encoding']);
      const sent = zipped ? gz : stat;
      // Revalidated on every use: a rebuilt file is fetched again at once,
      // an unchanged one comes from the browser's cache, as from a real host.
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache', ETag: entityTag(sent, zipped) };
      if (gz) headers.Vary = 'Accept-Encoding';
      if (matches(req.headers['if-none-match'], headers.ETag)) {
        res.writeHead(304, headers).end();
        return;
      }
      if (zipped) headers['Content-Encoding'] = 'gzip';
      headers['Content-Length'] = sent.size;
      res.writeHead(200, headers);
      fs.createReadStream(zipped ? file + '.gz' : file).pipe(res);
    });
  };
  const server = http.createServer((req, res) => {
    if (!route || !route(req, res, () => answer(req, res))) answer(req, res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port || 0, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: serve.js DIR [PORT]');
    process.exit(2);
  }
  serve(dir, Number(port) || 0).then((server) => {
    console.log(`http://127.0.0.1:${server.address().port}/`);
  }, (error) => {
    console.error(`serve.js: ${error.message}`);
    process.exit(1);
  });
}
