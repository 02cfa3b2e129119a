// Browser tests of how the game's page starts and takes the host's messages:
// what the first frame waits for, what comes after it, and a message the
// program's memory cannot hold. Run by CTest in the web preset (node --test).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { withGameSuite, openPage, waitForLine } = require('./browser.js');

const suite = withGameSuite();

async function withGame(use) {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    await use(await openPage(context, suite.served.url));
  } finally {
    await context.close();
  }
}

test('the first atlas page comes before the first frame; the music, the second page and the pack after it', async () => {
  await withGame(async (page) => {
    await page.waitForFunction(() => performance.getEntriesByType('mark').some((m) => m.name === 'truck:pack unpacked') &&
      Object.keys(Module.truckPicturesPending).length === 0 &&
      performance.getEntriesByType('resource').some((r) => r.name.endsWith('/BGM2.ogg') && r.responseEnd > 0),
    null, { timeout: 10000 });
    const seen = await page.evaluate(async () => {
      // The first atlas page is fetched by the page's decoding worker, which
      // hands over its timings.
      const fetches = performance.getEntriesByType('resource').concat(truckBoot.pictureFetches);
      const at = (end) => fetches.find((r) => r.name.endsWith(end));
      const mark = (step) => performance.getEntriesByType('mark').find((m) => m.name === 'truck:' + step).startTime;
      return { first: window.truckFirstFrameAt, atlas: at('/page0.webp').responseEnd, music: at('/BGM2.ogg').startTime,
        atlasFetches: fetches.filter((r) => r.name.endsWith('/page0.webp')).length,
        byWorker: truckBoot.pictureFetches.map((r) => new URL(r.name).pathname),
        early: { program: at('/truck-game.wasm').startTime, context: mark('context created'),
          pictures: mark('first pictures asked') },
        scriptRun: mark('script run'),
        secondPage: at('/page1.webp').startTime, pack: at('/later.pack').startTime,
        pictures: Object.keys(Module.truckPictures).sort(),
        databases: (await indexedDB.databases()).map((d) => d.name) };
    });
    assert.ok(seen.atlas <= seen.first, `atlas at ${seen.atlas} ms, first frame at ${seen.first} ms`);
    // The page asks for the program, hands its worker the first page and
    // makes the context before the program's script has run; the script
    // takes the worker's picture. (When the worker's own fetch starts is up
    // to the browser: on a busy machine, after the program's instantiation.)
    for (const [what, at] of Object.entries(seen.early)) {
      assert.ok(at < seen.scriptRun, `${what} at ${at} ms, the program's script ran at ${seen.scriptRun} ms`);
    }
    assert.equal(seen.atlasFetches, 1);
    assert.deepEqual(seen.byWorker, ['/assets/UI/Sprites/Atlas/page0.webp']);
    for (const later of ['music', 'secondPage', 'pack']) {
      assert.ok(seen[later] >= seen.first, `${later} asked for at ${seen[later]} ms, first frame at ${seen.first} ms`);
    }
    assert.deepEqual(seen.pictures, ['UI/Sprites/Atlas/page0', 'UI/Sprites/Atlas/page1']);
    // The game's data folder is the page's only database (downloads are not cached in one).
    assert.deepEqual(seen.databases, ['/data']);
    assert.ok(!page.lines.some((l) => /not loaded|cannot be decoded|no asset/.test(l)), page.lines.join('\n'));
    assert.deepEqual(page.errors, []);
  });
});

// The consent's agree button (ppView/onEnter at 1920 x 1080) in the 960 x 540 viewport.
const AGREE = [(960 + 300) / 2, (540 + 320) / 2];

test('a page that cannot start the decoding worker decodes the first atlas page itself', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    await context.addInitScript(() => {
      window.Worker = function () { throw new Error('workers are not allowed here'); };
    });
    const page = await openPage(context, suite.served.url);
    const seen = await page.evaluate(() => ({
      fetched: performance.getEntriesByType('resource').filter((r) => r.name.endsWith('/page0.webp')).length,
      fromWorker: truckBoot.pictureFetches.length, first: window.truckFirstFrameAt,
      picture: !!Module.truckPictures['UI/Sprites/Atlas/page0'] }));
    assert.deepEqual(seen, { fetched: 1, fromWorker: 0, first: seen.first, picture: true });
    assert.ok(seen.first > 0);
    assert.ok(!page.lines.some((l) => /not loaded|cannot be decoded/.test(l)), page.lines.join('\n'));
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('the hop to the main panel waits for the pack of scenes and panels; a pack or atlas page that fails is fetched again', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    let asked = 0;
    let released = 0;
    let pageAsked = 0;
    await context.route((u) => u.pathname.endsWith('/page1.webp'), (route) =>
      (++pageAsked === 1 ? route.fulfill({ status: 503, body: 'busy' }) : route.continue()));
    // The first answer fails; the second comes long after the start bar is
    // done (it takes about 5 s from the consent).
    await context.route((u) => u.pathname.endsWith('/later.pack'), async (route) => {
      if (++asked === 1) return route.fulfill({ status: 503, body: 'busy' });
      await new Promise((resolve) => setTimeout(resolve, 8000));
      released = Date.now();
      return route.continue();
    });
    const page = await openPage(context, suite.served.url);
    await page.mouse.click(...AGREE);
    await page.waitForFunction(() => (window.truckMilestones || {})['main-panel'] !== undefined, null, { timeout: 30000 });
    const reached = Date.now();
    assert.equal(asked, 2);
    assert.ok(released > 0 && reached >= released, 'the main panel came before its pack');
    assert.ok(page.lines.some((l) => /pack assets\/later\.pack not loaded: Error: HTTP 503/.test(l)), page.lines.join('\n'));
    assert.ok(page.lines.some((l) => /picture assets\/UI\/Sprites\/Atlas\/page1\.webp not loaded: Error: HTTP 503/.test(l)));
    assert.equal(pageAsked, 2);
    assert.deepEqual(await page.evaluate(() => [Object.keys(Module.truckPictures).sort(), Module.truckPicturesPending]),
      [['UI/Sprites/Atlas/page0', 'UI/Sprites/Atlas/page1'], {}]);
    assert.ok(!page.lines.some((l) => /cannot be decoded/.test(l)), page.lines.join('\n'));
    assert.ok(!page.lines.some((l) => /no asset/.test(l)), page.lines.join('\n'));
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test('a message over the size limit or that the program cannot make room for is dropped with an error, and the next one arrives', async () => {
  await withGame(async (page) => {
    // As a browser that refuses to grow the program's memory does: no room
    // for anything over half a megabyte.
    await page.evaluate(() => {
      const malloc = window._malloc;
      window._malloc = (size) => (size > 1 << 19 ? 0 : malloc(size));
      Module.sendMessage('ClientIdeMessage', 'callFail', 'x'.repeat(2 << 20));
      Module.sendMessage('ClientIdeMessage', 'callFail', 'x'.repeat(3 << 18));
      Module.sendMessage('ClientIdeMessage', 'callFail', 'after the large ones');
    });
    await waitForLine(page, 'err：after the large ones');
    const dropped = page.lines.filter((l) => l.includes('dropped'));
    assert.equal(dropped.length, 2);
    assert.match(dropped[0], /ClientIdeMessage\.callFail dropped: its 2097152 characters are over the limit of 1 MiB/);
    assert.match(dropped[1], /ClientIdeMessage\.callFail dropped: no memory for its 786432 characters/);
    assert.ok(!page.lines.some((l) => l.includes('err：xxx')));
    assert.deepEqual(page.errors, []);
  });
});

test('?start=menu opens the template menus on a new save file, and their play button leads on to the car selection', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    const page = await openPage(context, suite.served.url + '?start=menu');
    await waitForLine(page, 'New Game Creation Successful');
    await page.waitForTimeout(3000);  // the splash stays 2 s
    // The main menu's play button, bottom centre (at half of 1920 x 1080).
    await page.mouse.click(450, 462);
    await waitForLine(page, 'Car Lock Value :False');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});
