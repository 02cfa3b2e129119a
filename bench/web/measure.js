// The web bundle's size and load time: bytes raw and gzip, and the time from
// navigation to the first drawn frame in headless Chromium, against the time
// an empty page on the same server takes to fetch and instantiate the same
// program bytes. Medians of RUNS fresh browser contexts each.
// node measure.js BUNDLE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, serveBundle } = require('../../tests/e2e/browser.js');

const RUNS = 5;

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

function sizes(dir) {
  // The build's precompressed copies (FILE.gz) are the same bytes again.
  const files = fs.readdirSync(dir, { withFileTypes: true }).filter((e) => e.isFile() && !e.name.endsWith('.gz'));
  const rows = files.map((e) => {
    const bytes = fs.readFileSync(path.join(dir, e.name));
    return { name: e.name, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).filter((d) => d.isDirectory())) {
    const sub = sizes(path.join(dir, e.name));
    rows.push({ name: e.name + '/', raw: sub.reduce((t, r) => t + r.raw, 0), gzip: sub.reduce((t, r) => t + r.gzip, 0) });
  }
  return rows;
}

// Fetches truck-game.js and .wasm and instantiates the program with stub
// imports: what any page must spend before the game can do anything.
const EMPTY_PAGE = `<!doctype html><canvas id="c"></canvas><script>
(async () => {
  if (location.search === '?webgl') document.getElementById('c').getContext('webgl');
  const [js, wasm] = await Promise.all([fetch('truck-game.js').then((r) => r.text()),
    WebAssembly.compileStreaming(fetch('truck-game.wasm'))]);
  const imports = {};
  for (const i of WebAssembly.Module.imports(wasm)) {
    if (i.kind !== 'function') throw new Error('unexpected import ' + i.kind);
    (imports[i.module] = imports[i.module] || {})[i.name] = () => 0;
  }
  await WebAssembly.instantiate(wasm, imports);
  window.instantiatedAt = performance.now();
  window.jsBytes = js.length;
})();
</script>`;

async function timeLoads(browser, url) {
  const game = [], empty = [], emptyWebGL = [];
  for (let i = 0; i < RUNS; i++) {
    for (const [target, list, ready] of [[url, game, 'truckFirstFrameAt'], [url + 'bench-empty.html', empty, 'instantiatedAt'],
      [url + 'bench-empty.html?webgl', emptyWebGL, 'instantiatedAt']]) {
      const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
      await context.route((u) => u.pathname === '/bench-empty.html', (route) => route.fulfill({ contentType: 'text/html', body: EMPTY_PAGE }));
      const page = await context.newPage();
      await page.goto(target);
      await page.waitForFunction((name) => window[name] !== undefined, ready, { timeout: 20000 });
      list.push(await page.evaluate((name) => window[name], ready));
      await context.close();
    }
  }
  return { game: median(game), empty: median(empty), emptyWebGL: median(emptyWebGL) };
}

(async () => {
  const dir = process.argv[2];
  const kb = (n) => (n / 1024).toFixed(1) + ' KB';
  const rows = sizes(dir);
  const total = rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip }), { raw: 0, gzip: 0 });
  console.log('| file | raw | gzip |\n|---|---|---|');
  for (const r of rows) console.log(`| ${r.name} | ${kb(r.raw)} | ${kb(r.gzip)} |`);
  console.log(`| all | ${kb(total.raw)} | ${kb(total.gzip)} |\n`);

  const served = await serveBundle(dir);
  const browser = await launch();
  try {
    const t = await timeLoads(browser, served.url);
    console.log(`| median of ${RUNS}, headless Chromium | ms |\n|---|---|`);
    console.log(`| navigation → first drawn frame | ${t.game.toFixed(0)} |`);
    console.log(`| navigation → same bytes fetched and instantiated (empty page) | ${t.empty.toFixed(0)} |`);
    console.log(`| ratio | ${(t.game / t.empty).toFixed(2)} |`);
    console.log(`| the same, the empty page also creating a WebGL context first | ${t.emptyWebGL.toFixed(0)} |`);
  } finally {
    await browser.close();
    served.close();
  }
})().catch((e) => { console.error(e); process.exit(1); });
