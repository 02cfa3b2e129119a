// Browser tests of the program's deferred code (DeferredCode.pre.js): the
// first frame runs without it, it comes after that frame, and the game goes
// on when it is held back or its first fetch fails. Run by CTest in the web
// preset (node --test).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { withGameSuite, openPage } = require('./browser.js');

const suite = withGameSuite();
const DEFERRED = '/truck-game.deferred.wasm';

// The consent's agree button (ppView/onEnter at 1920 x 1080) in the 960 x 540 viewport.
const AGREE = [(960 + 300) / 2, (540 + 320) / 2];

// The times of the first frame, of the deferred code's instantiation and of
// every synchronous load a placeholder made, and when the deferred code was
// first asked for.
const timeline = (page) => page.evaluate((deferred) => {
  const marks = (name) => performance.getEntriesByName('truck:' + name).map((m) => m.startTime);
  const fetches = performance.getEntriesByType('resource').filter((r) => r.name.endsWith(deferred));
  return { firstFrame: window.truckFirstFrameAt, instantiated: marks('deferred code instantiated'),
    synchronous: marks('deferred code loaded synchronously'), asked: fetches.map((r) => r.startTime),
    placeholders: performance.getEntriesByName('truck:deferred code loaded synchronously').map((m) => m.detail) };
}, DEFERRED);

async function withContext(locale, use) {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 }, locale });
  try {
    await use(context);
  } finally {
    await context.close();
  }
}

// Waits for the deferred code, which the first frame must not have asked for
// through a placeholder. (The record the split follows covers the idle frames
// after it too, but on a machine under heavy load they can take a path no
// record took, seen once in a dozen loads at a load average of 60 on 15
// cores; that call then loads the code at once: right, only slower.)
async function noDeferredCodeUntilItCame(page, who) {
  await page.waitForFunction(() => performance.getEntriesByName('truck:deferred code instantiated').length > 0,
    null, { timeout: 10000 });
  const seen = await timeline(page);
  assert.ok(seen.synchronous.every((at) => at > seen.firstFrame),
    `${who}: placeholder ${seen.placeholders} loaded the deferred code at ${seen.synchronous} ms, ` +
    `first frame at ${seen.firstFrame} ms, the deferred code asked for at ${seen.asked} ms`);
  assert.ok(seen.asked.length >= 1 && seen.asked[0] >= seen.firstFrame,
    `${who}: deferred code asked for at ${seen.asked} ms, first frame at ${seen.firstFrame} ms`);
  assert.equal(seen.instantiated.length, 1);
  assert.deepEqual(page.errors, []);
}

test('the first frame runs none of the deferred code, which comes after it, for a new player in either language and for a returning one', async () => {
  for (const locale of ['en-US', 'zh-CN']) {
    await withContext(locale, async (context) => {
      const page = await openPage(context, suite.served.url);
      await noDeferredCodeUntilItCame(page, `${locale}, new player`);
      if (locale !== 'en-US') return;
      await page.mouse.click(...AGREE);
      await page.waitForFunction(() => (window.truckMilestones || {})['main-panel'] !== undefined, null,
        { timeout: 30000 });
      await page.evaluate(() => Module.whenPersisted());
      await page.close();
      await noDeferredCodeUntilItCame(await openPage(context, suite.served.url), `${locale}, returning player`);
    });
  }
});

// The first atlas page held back until the program has run a few frames
// without it (a slow network, a busy machine): those frames and the one
// the page's arrival draws run none of the deferred code either.
test('the first frame runs none of the deferred code when the first atlas page comes after the program has started', async () => {
  await withContext('en-US', async (context) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await context.route((u) => u.pathname.endsWith('/page0.webp'), async (route) => {
      await held;
      await route.continue();
    });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.goto(suite.served.url);
    await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 20000 });
    const waited = await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const next = () => requestAnimationFrame(() => (++frames >= 3 ? resolve(Module.truckPicturesReady) : next()));
      next();
    }));
    assert.equal(waited, false, 'the program ran frames without the first atlas page');
    release();
    await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null,
      { timeout: 20000 });
    await noDeferredCodeUntilItCame(page, 'first atlas page late');
  });
});

// Holds the page's compiling of the deferred code back for good, as a
// download that never ends would (a request held in the network would also
// hold the synchronous one that comes after it).
function holdDeferredCompile(deferred) {
  const compile = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = (source) => Promise.resolve(source).then((response) =>
    (response.url.endsWith(deferred) ? new Promise(() => {}) : compile.call(WebAssembly, response)));
}

// The deferred code held back, or its first fetch failing (a later one goes
// through): either way the consent's agree button leads on to the main panel.
const FIRST_FETCH = [
  { name: 'held back', prepare: (context) => context.addInitScript(holdDeferredCompile, DEFERRED), synchronous: true },
  {
    name: 'failed',
    prepare: (context) => {
      let asked = 0;
      return context.route((u) => u.pathname === DEFERRED,
        (route) => (++asked === 1 ? route.fulfill({ status: 503, body: 'busy' }) : route.continue()));
    },
    synchronous: false
  }
];

for (const { name, prepare, synchronous } of FIRST_FETCH) {
  test(`the game goes on when the first fetch of the deferred code is ${name}`, async () => {
    await withContext('en-US', async (context) => {
      await prepare(context);
      const page = await openPage(context, suite.served.url);
      await page.mouse.click(...AGREE);
      await page.waitForFunction(() => (window.truckMilestones || {})['main-panel'] !== undefined, null,
        { timeout: 30000 });
      const seen = await timeline(page);
      assert.equal(seen.instantiated.length, 1);
      assert.ok(seen.synchronous.every((at) => at >= seen.firstFrame), `synchronous loads at ${seen.synchronous} ms`);
      if (synchronous) assert.equal(seen.synchronous.length, 1, 'the deferred code came without a placeholder asking');
      else assert.ok(page.lines.some((l) => /code truck-game\.deferred\.wasm not loaded: Error: HTTP 503/.test(l)),
        page.lines.join('\n'));
      assert.deepEqual(page.errors, []);
    });
  });
}
