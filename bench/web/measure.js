// The web bundle's size (each file with when a new player's page fetched
// it: before the first frame, after it, or not up to the main panel) and
// start, side by side with what any page must spend: an empty page on the same server that fetches the same program and
// compiles and instantiates it. Every page load is a fresh browser context
// ("cold": nothing cached, the browser's storage empty) or a second tab of
// that context once the first is closed ("warm": the files in the browser's
// cache, revalidated; a second load in the same tab would also time the
// first page's unloading), the pages interleaved, RUNS loads each; figures
// are medians. After its cold load the game's page is agreed to (the
// consent), so its warm load is a returning player's, timed up to the main
// panel that takes taps. Then level 1, reached through the game's panels
// RUNS times, each in a fresh context: its load, from the frame in which
// "LoadScene" asks for "Gameplay" to the level's first drawn frame (the
// engine's scene milestones); and on the last, with the gas held, its draw
// calls and frame times over LEVEL_FRAMES frames. Ends with the budgets, and
// exits 1 when one is exceeded.
// node measure.js BUNDLE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, serveBundle, openPage } = require('../../tests/e2e/browser.js');
const { startLevelOne } = require('../../tests/e2e/level.js');

const RUNS = 5;
const KB = 1024, MB = 1024 * 1024;
const LEVEL_FRAMES = 120;
const BUDGETS = { firstFrameRatio: 1.5, bundleGzip: 1.0 * MB, firstDownloadGzip: 0.5 * MB, levelDrawCalls: 150,
  levelLoadMs: 300 };

function median(values) {
  const s = values.filter((v) => v !== undefined).sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : undefined;
}

const gzipSize = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;

// Every file of the bundle by its URL path, raw and gzip level 9.
function bundleFiles(dir, prefix = '') {
  const files = new Map();
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) {
      for (const [name, f] of bundleFiles(full, prefix + e.name + '/')) files.set(name, f);
    } else if (!e.name.endsWith('.gz')) {  // precompressed copies the server may send instead
      const bytes = fs.readFileSync(full);
      files.set(prefix + e.name, { raw: bytes.length, gzip: gzipSize(bytes) });
    }
  }
  return files;
}

// Fetches truck-game.js and .wasm and instantiates the program with stub
// imports (the placeholders of its deferred code among them): what any page
// must spend before the game can do anything. The deferred code comes after
// the game's first frame, so it is not part of it. The second page also
// makes a WebGL context first, as any game that draws must (on a canvas of
// the size the game's page gives its own): a floor for comparison, not a
// budget.
const emptyPage = (withContext) => `<!doctype html><canvas id="c"></canvas><script>
(async () => {
  const requests = [fetch('truck-game.js').then((r) => r.text()), WebAssembly.compileStreaming(fetch('truck-game.wasm'))];
  if (${withContext}) {
    const canvas = document.getElementById('c'), ratio = Math.min(window.devicePixelRatio || 1, 2);
    canvas.width = Math.round(innerWidth * ratio);
    canvas.height = Math.round(innerHeight * ratio);
    canvas.getContext('webgl', { alpha: false, antialias: false });
  }
  const [js, wasm] = await Promise.all(requests);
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
const EMPTY_PAGES = { '/bench-empty.html': emptyPage(false), '/bench-empty-gl.html': emptyPage(true) };

const mainPanelReady = (page) => page.waitForFunction(() => (window.truckMilestones || {})['main-panel'] !== undefined,
  null, { timeout: 20000 });

// The consent's agree button (ppView/onEnter at 1920 x 1080) in the 960 x 540 viewport.
async function agree(page) {
  await page.mouse.click((960 + 300) / 2, (540 + 320) / 2);
  await mainPanelReady(page);
}

// One load of the game page or the empty page; the times from navigation,
// and for the game the files fetched before its first frame (and, for a
// returning player, the main panel).
async function load(page, url, game, returning) {
  await page.goto(url);
  if (!game) {
    await page.waitForFunction(() => window.instantiatedAt !== undefined, null, { timeout: 20000 });
    return { ready: await page.evaluate(() => window.instantiatedAt) };
  }
  await page.waitForFunction(() => window.truckFirstFrameAt !== undefined, null, { timeout: 20000 });
  if (returning) await mainPanelReady(page);
  return page.evaluate(() => {
    const firstFrame = window.truckFirstFrameAt;
    const marks = {};
    for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('truck:')) marks[m.name.slice(6)] = m.startTime;
    const wasm = performance.getEntriesByType('resource').find((r) => r.name.endsWith('/truck-game.wasm'));
    if (wasm) marks['wasm downloaded'] = wasm.responseEnd;
    // The first atlas page comes through the page's decoding worker, which hands over its timings.
    const fetched = performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'),
      (window.truckBoot || {}).pictureFetches || [])
      .filter((r) => r.responseEnd <= firstFrame)
      .map((r) => ({ path: new URL(r.name).pathname.slice(1) || 'index.html', transfer: r.encodedBodySize }));
    return { ready: firstFrame, mainPanel: (window.truckMilestones || {})['main-panel'], marks, fetched };
  });
}

// The files fetched after the first frame, up to now.
const fetchedAfterFirstFrame = (page) => page.evaluate(() => performance.getEntriesByType('resource')
  .filter((r) => r.responseEnd > window.truckFirstFrameAt).map((r) => new URL(r.name).pathname.slice(1)));

async function timeLoads(browser, url) {
  const results = { cold: { game: [], empty: [], emptyGl: [] }, warm: { game: [], empty: [], emptyGl: [] } };
  for (let i = 0; i < RUNS; i++) {
    for (const [kind, target] of [['game', url], ['empty', url + 'bench-empty.html'],
      ['emptyGl', url + 'bench-empty-gl.html']]) {
      const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
      const page = await context.newPage();
      const game = kind === 'game';
      results.cold[kind].push(await load(page, target, game, false));
      if (game) {
        await agree(page);
        results.cold.game[results.cold.game.length - 1].later = await fetchedAfterFirstFrame(page);
      }
      await page.close();
      results.warm[kind].push(await load(await context.newPage(), target, game, true));
      await context.close();
    }
  }
  return results;
}

// Level 1's load: ms from the request of "Gameplay" to its scene built and
// started, and to its first drawn frame.
async function levelLoad(page) {
  const m = await page.evaluate(() => window.truckMilestones || {});
  const requested = m['scene requested: Gameplay'];
  return { loaded: m['scene loaded: Gameplay'] - requested, drawn: m['scene drawn: Gameplay'] - requested };
}

// Level 1 entered RUNS times, its loads; on the last, driving on the gas:
// per animation frame, the time since the one before, the game's own work in
// it (update and draw, from the page's truckFrameCost) and its draw calls;
// medians and the slowest.
async function measureLevel(browser, url) {
  const loads = [];
  for (let i = 1; i < RUNS; i++) {
    const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
    try {
      const page = await openPage(context, url);
      await startLevelOne(page);
      loads.push(await levelLoad(page));
    } finally {
      await context.close();
    }
  }
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    const page = await openPage(context, url);
    await startLevelOne(page);
    loads.push(await levelLoad(page));
    await page.keyboard.down('KeyW');
    await page.waitForTimeout(1000);
    const frames = await page.evaluate((n) => new Promise((resolve) => {
      const out = { interval: [], work: [], drawCalls: [] };
      let last;
      const step = (t) => {
        if (last !== undefined) {
          out.interval.push(t - last);
          out.work.push(Module.truckFrameCost.workMs);
          out.drawCalls.push(Module.truckFrameCost.drawCalls);
        }
        last = t;
        if (out.interval.length < n) requestAnimationFrame(step);
        else resolve(out);
      };
      requestAnimationFrame(step);
    }), LEVEL_FRAMES);
    await page.keyboard.up('KeyW');
    const summary = {};
    for (const [name, values] of Object.entries(frames)) summary[name] = { median: median(values), max: Math.max(...values) };
    for (const name of ['loaded', 'drawn']) {
      const values = loads.map((l) => l[name]);
      summary[name] = { median: median(values), max: Math.max(...values) };
    }
    return summary;
  } finally {
    await context.close();
  }
}

function summarise(loads) {
  const marks = {};
  for (const l of loads.game) for (const [name, at] of Object.entries(l.marks)) (marks[name] = marks[name] || []).push(at);
  return {
    game: median(loads.game.map((l) => l.ready)),
    mainPanel: median(loads.game.map((l) => l.mainPanel)),
    empty: median(loads.empty.map((l) => l.ready)),
    emptyGl: median(loads.emptyGl.map((l) => l.ready)),
    marks: Object.entries(marks).map(([name, at]) => [name, median(at)]).sort((a, b) => a[1] - b[1]),
    fetched: loads.game[0].fetched,
    later: loads.game[0].later
  };
}

(async () => {
  const dir = process.argv[2];
  const kb = (n) => (n / KB).toFixed(1) + ' KB';
  const files = bundleFiles(dir);
  const total = [...files.values()].reduce((t, f) => ({ raw: t.raw + f.raw, gzip: t.gzip + f.gzip }), { raw: 0, gzip: 0 });

  const served = await serveBundle(dir, EMPTY_PAGES);
  const browser = await launch();
  let cold, warm, level;
  try {
    const t = await timeLoads(browser, served.url);
    cold = summarise(t.cold);
    warm = summarise(t.warm);
    level = await measureLevel(browser, served.url);
  } finally {
    await browser.close();
    served.close();
  }

  // Each file of the bundle with when a new player's page fetched it.
  const fetchedBefore = new Set(cold.fetched.map((f) => f.path));
  const fetchedLater = new Set(cold.later);
  const when = (name) => (fetchedBefore.has(name) ? 'before the first frame'
    : fetchedLater.has(name) ? 'after the first frame' : 'not by a new player up to the main panel');
  console.log('| file | fetched | raw | gzip |\n|---|---|---|---|');
  for (const [name, f] of files) console.log(`| ${name} | ${when(name)} | ${kb(f.raw)} | ${kb(f.gzip)} |`);
  console.log(`| all | | ${kb(total.raw)} | ${kb(total.gzip)} |\n`);

  const ms = (v) => (v === undefined ? 'not reported' : v.toFixed(0));
  const ratio = (a, b) => (a === undefined ? '–' : (a / b).toFixed(2));
  console.log(`| median of ${RUNS}, headless Chromium, ms from navigation | cold | warm |\n|---|---|---|`);
  console.log(`| game: first frame drawn | ${ms(cold.game)} | ${ms(warm.game)} |`);
  console.log(`| game, returning player (consent stored): main panel ready to tap | – | ${ms(warm.mainPanel)} |`);
  console.log(`| empty page: same program fetched, compiled and instantiated | ${ms(cold.empty)} | ${ms(warm.empty)} |`);
  console.log(`| ratio, first frame / empty page | ${ratio(cold.game, cold.empty)} | ${ratio(warm.game, warm.empty)} |`);
  console.log(`| empty page that makes a WebGL context first (for comparison) | ${ms(cold.emptyGl)} | ${ms(warm.emptyGl)} |`);
  console.log(`| ratio, first frame / that page | ${ratio(cold.game, cold.emptyGl)} | ${ratio(warm.game, warm.emptyGl)} |`);
  console.log(`| ratio, main panel / empty page | – | ${ratio(warm.mainPanel, warm.empty)} |\n`);

  console.log('| game, cold: step done (median ms from navigation) | ms |\n|---|---|');
  for (const [name, at] of cold.marks) console.log(`| ${name} | ${ms(at)} |`);
  console.log();

  // What came before the first frame: as sent (the response's encoded body,
  // gzip when the server compressed it) and as gzip level 9 of the file.
  let firstDownload = 0, firstTransfer = 0;
  console.log('| fetched before the first frame | as sent | gzip |\n|---|---|---|');
  for (const f of cold.fetched) {
    const file = files.get(f.path);
    const gzip = file ? file.gzip : f.transfer;
    firstDownload += gzip;
    firstTransfer += f.transfer;
    console.log(`| ${f.path} | ${kb(f.transfer)} | ${kb(gzip)} |`);
  }
  console.log(`| all | ${kb(firstTransfer)} | ${kb(firstDownload)} |\n`);

  console.log(`| level 1 on the gas, ${LEVEL_FRAMES} frames, headless Chromium | median | slowest |\n|---|---|---|`);
  console.log(`| frame time (animation frame to animation frame), ms | ${level.interval.median.toFixed(1)} | ${level.interval.max.toFixed(1)} |`);
  console.log(`| the game's work in a frame (update and draw), ms | ${level.work.median.toFixed(1)} | ${level.work.max.toFixed(1)} |`);
  console.log(`| draw calls | ${level.drawCalls.median} | ${level.drawCalls.max} |\n`);

  console.log(`| level 1 entered ${RUNS} times, ms from the frame asking for "Gameplay" | median | slowest |\n|---|---|---|`);
  console.log(`| the level built and started | ${ms(level.loaded.median)} | ${ms(level.loaded.max)} |`);
  console.log(`| the level's first frame drawn | ${ms(level.drawn.median)} | ${ms(level.drawn.max)} |\n`);

  const checks = [
    ['first frame ≤ 1.5 × the empty page (cold)', cold.game / cold.empty, BUDGETS.firstFrameRatio, (v) => v.toFixed(2)],
    ['whole bundle, gzip', total.gzip, BUDGETS.bundleGzip, kb],
    ['first download (before the first frame), gzip', firstDownload, BUDGETS.firstDownloadGzip, kb],
    ['draw calls in a level frame (slowest of level 1)', level.drawCalls.max, BUDGETS.levelDrawCalls, String],
    ['level 1 loaded: "Gameplay" asked for → first frame drawn, median ms', level.drawn.median, BUDGETS.levelLoadMs,
      (v) => v.toFixed(0)]
  ];
  console.log('| budget | measured | limit | |\n|---|---|---|---|');
  let failed = false;
  for (const [what, value, limit, show] of checks) {
    const ok = value <= limit;
    failed = failed || !ok;
    console.log(`| ${what} | ${show(value)} | ${show(limit)} | ${ok ? 'ok' : 'EXCEEDED'} |`);
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); process.exit(1); });
