// Browser tests of the web build: the game's bundle with the reference host,
// and the probe bundle (tests/e2e/probe) for pixels, taps, fingers and the
// store. Run by CTest in the web preset (node --test).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { launch, serveBundle, openPage, waitForLine, look } = require('./browser.js');

const VIEWPORT = { width: 960, height: 540 };

// Every host method the game calls, with an argument (the desktop's
// development host is tested against the same file).
const DOCS = path.join(__dirname, '../../docs');
const HOST_METHODS = Object.entries(JSON.parse(fs.readFileSync(path.join(DOCS, 'host-methods.json'), 'utf8')));

// The probe's layout (tests/e2e/probe/ProbeScene.h), as fractions of the
// viewport from the top left.
const BUTTON_CENTRE = [0.5, 1 - (0.05 + 0.28) / 2];
const BLOCKS = [  // centre, colour
  [[0.175, 1 - 0.775], [230, 56, 54]], [[0.5, 1 - 0.775], [66, 161, 71]], [[0.825, 1 - 0.775], [31, 135, 230]]];
const TEXT_PANELS = [[0.05, 1 - 0.55, 0.475, 1 - 0.35], [0.525, 1 - 0.55, 0.95, 1 - 0.35]];  // English, Chinese

function near(actual, expected, what, tolerance = 3) {
  assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance), `${what}: ${actual} is not ${expected}`);
}

// Two keys, each pressed once the one before has reached the probe: by the
// time the second is seen, every event queued before the first has been
// handled and has logged what it caused.
async function probeCaughtUp(page) {
  for (const [code, name] of [['KeyQ', 'Q'], ['KeyZ', 'Z']]) {
    page.lines = page.lines.filter((l) => !l.includes(`probe: key ${name}`));
    await page.keyboard.press(code);
    await waitForLine(page, `probe: key ${name}`);
  }
}

// A message through the game's receiver and its log line back: whatever
// the page was asked to do before has run its course in the game.
async function gameCaughtUp(page, marker) {
  await page.evaluate((text) => Module.sendMessage('ClientIdeMessage', 'callFail', text), marker);
  await waitForLine(page, `err：${marker}`);
}

// The first scene's backdrop, landscape: sky from top to bottom, the orange
// title plate with white letters (the game's canvas, or the page's loading
// screen made to look the same).
async function looksLikeTheFirstScene(page, name) {
  const seen = await look(page, name, { points: [[0.01, 0.01], [0.01, 0.99], [0.72, 0.38]],
    regions: [[0.42, 0.3, 0.72, 0.48]] });
  near(seen.samples[0], [79, 195, 255], `${name}: sky at the top`, 12);
  near(seen.samples[1], [228, 251, 255], `${name}: sky at the bottom`, 12);
  near(seen.samples[2], [255, 188, 71], `${name}: title plate`, 12);
  assert.ok(seen.white[0] > 1000, `${name}: title letters, ${seen.white[0]} white pixels`);
}

// A first start's consent over the dimmed backdrop: the cream form, the
// green agree button and the white title on its ribbon.
async function looksLikeTheConsent(page, name) {
  const seen = await look(page, name, { points: [[0.01, 0.01], [0.5, 0.5], [0.6, 0.84]],
    regions: [[0.38, 0.1, 0.62, 0.18]] });
  near(seen.samples[0], [30, 67, 94], `${name}: dimmed backdrop`, 12);
  near(seen.samples[1], [255, 246, 229], `${name}: form`, 12);
  near(seen.samples[2], [76, 198, 51], `${name}: agree button`, 12);
  assert.ok(seen.white[0] > 1000, `${name}: title letters, ${seen.white[0]} white pixels`);
}

// The page as it stands before the program runs (the program never arrives).
async function openLoadingScreen(context, url) {
  const page = await context.newPage();
  await page.route('**/truck-game.js', (route) => route.abort());
  await page.goto(url);
  await page.locator('#loading').waitFor();
  return page;
}

test('docs/host-protocol.md names exactly the methods of docs/host-methods.json', () => {
  const doc = fs.readFileSync(path.join(DOCS, 'host-protocol.md'), 'utf8');
  const outbound = doc.split('\n## Outbound')[1].split('\n## ')[0];
  const named = new Set();
  for (const line of outbound.split('\n')) {
    const firstCell = /^\| ([^|]+) \|/.exec(line);
    if (firstCell) for (const [, name] of firstCell[1].matchAll(/`([A-Za-z_]+)`/g)) named.add(name);
  }
  assert.deepEqual([...named].sort(), HOST_METHODS.map(([m]) => m).sort());
});

let browser;
test.before(async () => { browser = await launch(); });
test.after(async () => { await browser.close(); });

async function withBundle(envName, use) {
  const served = await serveBundle(process.env[envName]);
  const context = await browser.newContext({ viewport: VIEWPORT, hasTouch: true });
  try {
    await use(context, served.url);
  } finally {
    await context.close();
    served.close();
  }
}

test('the probe page: the colour blocks and both texts are drawn', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    const seen = await look(page, 'web-probe', { points: [[0.01, 0.01], ...BLOCKS.map(([at]) => at)],
      regions: TEXT_PANELS });
    near(seen.samples[0], [0, 0, 0], 'background');
    BLOCKS.forEach(([, colour], i) => near(seen.samples[i + 1], colour, `block ${i}`));
    // Glyph ink on both panels, the browser's fonts for Latin and Chinese alike.
    for (const [i, white] of seen.white.entries()) {
      assert.ok(white > 800 && white < 20000, `text panel ${i}: ${white} white pixels`);
    }
  });
});

test('the probe page: a click and a touch tap reach the button, the count survives a reload that brings the program late', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await waitForLine(page, 'probe: stored clicks 0');
    const x = BUTTON_CENTRE[0] * VIEWPORT.width, y = BUTTON_CENTRE[1] * VIEWPORT.height;

    await page.mouse.click(x, y);
    await waitForLine(page, 'probe: clicked 1');
    await page.touchscreen.tap(x, y);
    await waitForLine(page, 'probe: clicked 2');
    // A tap beside the button reaches nothing.
    await page.mouse.click(x, VIEWPORT.height * 0.5);
    await probeCaughtUp(page);
    assert.ok(!page.lines.some((l) => l.includes('probe: clicked 3')));

    await page.evaluate(() => Module.whenPersisted());
    page.lines.length = 0;
    // The program arrives late this time, so the stored files are read
    // before it exists (they were lost when restored that early).
    await page.route('**/*.wasm', async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await route.continue();
    });
    await page.reload();
    await waitForLine(page, 'probe: stored clicks 2', 20000);
    assert.deepEqual(page.errors, []);
  });
});

test('the probe page: every finger of a multi-touch reaches the engine', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    const cdp = await context.newCDPSession(page);
    const points = [{ x: 100, y: 300, id: 1 }, { x: 700, y: 300, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    await waitForLine(page, 'probe: fingers 2');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForLine(page, 'probe: fingers 0');
  });
});

test('the probe page: two fingers hold the two multi-touch buttons at once through the touch bridge', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    const cdp = await context.newCDPSession(page);
    const [red, , blue] = BLOCKS;
    const at = ([x, y], id) => ({ x: x * VIEWPORT.width, y: y * VIEWPORT.height, id });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(red[0], 1), at(blue[0], 2)] });
    await waitForLine(page, 'probe: buttons held 2');
    assert.ok(page.lines.some((l) => l.includes('probe: pressed Red')));
    assert.ok(page.lines.some((l) => l.includes('probe: pressed Blue')));
    assert.ok(page.lines.some((l) => /Touch start: id=\d+, x=[\d.]+, y=[\d.]+/.test(l)), 'the bridge logs each start');
    // Held, both are drawn at half their brightness.
    await page.waitForTimeout(200);
    const held = await look(page, 'web-probe-two-buttons-held', { points: [red[0], blue[0]] });
    near(held.samples[0], red[1].map((c) => c / 2), 'red held', 6);
    near(held.samples[1], blue[1].map((c) => c / 2), 'blue held', 6);

    // The blue finger slides along its button, then the red one lifts (the
    // points a touchEnd lists are the ones that lift) and the blue holds on.
    const blueFurther = at([blue[0][0] + 0.02, blue[0][1]], 2);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(red[0], 1), blueFurther] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [at(red[0], 1)] });
    await waitForLine(page, 'probe: released Red');
    await waitForLine(page, 'probe: buttons held 1');
    assert.ok(!page.lines.some((l) => l.includes('probe: released Blue')), 'blue still held');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForLine(page, 'probe: buttons held 0');
    await waitForLine(page, 'probe: released Blue');
    assert.deepEqual(page.errors, []);
  });
});

test('the probe page: a touch text that is not four numbers is logged and dropped', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await page.evaluate(() => Module.sendMessage('EventSystem', 'OnWebGLTouchStart', '3,120'));
    await waitForLine(page, 'Invalid touch data format: 3,120 (length: 2)');
    await page.evaluate(() => Module.sendMessage('EventSystem', 'OnWebGLTouchStart', '3,NaN,1,2'));
    await waitForLine(page, 'Error parsing touch data: x "NaN" is not a finite number');
    await probeCaughtUp(page);
    assert.ok(!page.lines.some((l) => l.includes('probe: fingers 1')), 'no finger came of them');
  });
});

test('the probe page: keys reach the engine by their names', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    for (const [code, name] of [['KeyW', 'W'], ['ArrowUp', 'UpArrow'], ['ShiftLeft', 'LeftShift'], ['Digit3', '3']]) {
      await page.keyboard.press(code);
      await waitForLine(page, `probe: key ${name}`);
    }
  });
});

test('the probe page: an address the engine opens comes up in a new tab without a way back to the game', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const opened = 'http://127.0.0.1:9/rate-us';  // the probe's kOpenedPage, answered here
    await context.route(opened, (route) => route.fulfill({ status: 200, contentType: 'text/html', body: '<p>rated</p>' }));
    const page = await openPage(context, url);
    const [tab] = await Promise.all([context.waitForEvent('page', { timeout: 5000 }), page.keyboard.press('KeyO')]);
    await tab.waitForLoadState();
    assert.equal(tab.url(), opened);
    assert.equal(await tab.evaluate(() => window.opener), null);
    await waitForLine(page, `UrlOpener: opening "${opened}"`);
  });
});

test('the probe page: the screen follows the size of the window', async () => {
  await withBundle('TRUCK_PROBE_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await page.setViewportSize({ width: 640, height: 800 });
    await waitForLine(page, 'probe: screen 640x800');
    const size = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
    assert.deepEqual(size, [640, 800]);
  });
});

test('the game page: the host hears onReady first, and its answers reach the receiver', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await looksLikeTheConsent(page, 'web-game');
    const calls = await page.evaluate(() => Module.host.calls.map((c) => c.method));
    assert.equal(calls[0], 'onReady');

    await page.evaluate(() => Module.sendMessage('ClientIdeMessage', 'callFail', 'from the page'));
    await waitForLine(page, 'err：from the page');
    assert.deepEqual(page.errors, []);
  });
});

// Reference-layout (1920 x 1080) points as fractions of the viewport.
const AGREE = [(960 + 300) / 1920, (540 + 320) / 1080];  // ppView/onEnter
const PLAY = [(960 - 290 + 200) / 1920, (1080 - 56 - 60) / 1080];  // MainPanel/playOneBtn, right of its label

async function waitForCall(page, method, argument, timeout = 15000) {
  await page.waitForFunction(([m, a]) => Module.host.calls.some((c) => c.method === m && c.argument === a),
    [method, argument], { timeout });
}

test('the game page: a first start goes through the consent, the health advice and the start bar to the main panel, a later one skips the consent', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await page.setViewportSize(VIEWPORT);
    await page.waitForTimeout(300);
    const consent = await look(page, 'web-consent', { points: [AGREE] });
    assert.ok(consent.samples[0][1] > 150 && consent.samples[0][2] < 120, `agree button is green: ${consent.samples[0]}`);
    assert.equal(await page.evaluate(() => Module.host.calls.some((c) => c.method === 'onEnterGame')), false);
    await page.mouse.click(AGREE[0] * VIEWPORT.width, AGREE[1] * VIEWPORT.height);
    await waitForCall(page, 'onEnterGame', '');
    await waitForCall(page, 'CustomizeImg', '3');  // the main panel asks for its picture
    await page.waitForTimeout(1500);  // its fade-in and the start panel's fade-out
    const main = await look(page, 'web-main-panel', { points: [PLAY] });
    const [r, g, b] = main.samples[0];
    assert.ok(r > 200 && g > 100 && g < 200 && b < 100, `play button is orange: ${main.samples[0]}`);
    assert.deepEqual(page.errors, []);

    await page.reload();
    await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null, { timeout: 20000 });
    await page.waitForFunction(() => Module.host.calls.some((c) => c.method === 'onEnterGame'), null, { timeout: 5000 });
    await waitForCall(page, 'CustomizeImg', '3');
  });
});

test('the game page: a two-finger tap on the consent agrees once, by the finger that came first', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await looksLikeTheConsent(page, 'web-consent-two-fingers');
    const cdp = await context.newCDPSession(page);
    const agree = { x: AGREE[0] * VIEWPORT.width, y: AGREE[1] * VIEWPORT.height, id: 1 };
    const beside = { x: 0.2 * VIEWPORT.width, y: 0.5 * VIEWPORT.height, id: 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [agree, beside] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForCall(page, 'onEnterGame', '');
    await gameCaughtUp(page, 'after the tap');
    const entered = await page.evaluate(() => Module.host.calls.filter((c) => c.method === 'onEnterGame').length);
    assert.equal(entered, 1);
    assert.deepEqual(page.errors, []);
  });
});

test('the reference host offers every method the game calls, and F1 lists the calls', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    const missing = await page.evaluate((methods) => methods.filter(([m]) => typeof Module.host[m] !== 'function')
      .map(([m]) => m), HOST_METHODS);
    assert.deepEqual(missing, []);
    await page.evaluate((methods) => methods.forEach(([m, a]) => Module.host[m](a)), HOST_METHODS);
    await page.keyboard.press('F1');
    assert.match(await page.locator('.host-calls').innerText(), /PauseSound _false_0_0/);
    // The methods that answer after a fetch have answered, and the game has
    // handled a message sent after all of them.
    await page.getByRole('heading', { name: 'Privacy policy' }).waitFor();
    await waitForLine(page, 'callImgArr');
    await gameCaughtUp(page, 'after every method');
    assert.deepEqual(page.errors, []);
  });
});

test('the reference host: a rewarded video counts down, and closing it early fails it', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await page.evaluate(() => Module.host.TestADShowVideo('Coins'));
    const complete = page.getByRole('button', { name: 'Complete' });
    assert.equal(await complete.isDisabled(), true);
    await page.getByRole('button', { name: 'Close early' }).click();
    await waitForLine(page, 'err：closed early');
    assert.equal(await page.locator('.host-modal').count(), 0);
  });
});

test('the reference host: channel configuration from channels/<name>.json', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url + '?channel=oppo');
    const sent = await page.evaluate(() => new Promise((resolve) => {
      const send = Module.sendMessage;
      Module.sendMessage = (object, method, payload) => { send(object, method, payload); resolve([object, method, payload]); };
      Module.host.onChannelInfo('');
    }));
    assert.equal(sent[0], 'ClientIdeMessage');
    assert.equal(sent[1], 'callChannel');
    assert.equal(JSON.parse(sent[2]).channelName, 'oppo');
  });
});

test('the page loads behind the first scene\'s look and title, in the player\'s language', async () => {
  for (const [locale, title, label] of [['en-US', 'Truck Go!', 'Loading…'], ['zh-CN', '卡车大冒险', '加载中…']]) {
    const served = await serveBundle(process.env.TRUCK_GAME_BUNDLE);
    const context = await browser.newContext({ viewport: VIEWPORT, locale });
    try {
      const loading = await openLoadingScreen(context, served.url);
      assert.equal(await loading.title(), title);
      assert.equal(await loading.locator('#loading-title').innerText(), title);
      assert.equal(await loading.locator('#loading-label').innerText(), label);
      await looksLikeTheFirstScene(loading, `web-loading-${locale}`);
      const game = await openPage(context, served.url);
      assert.equal(await game.title(), title);
    } finally {
      await context.close();
      served.close();
    }
  }
});

test('upright, the page and then the game ask to turn the phone, and the call list fits the width', async () => {
  const served = await serveBundle(process.env.TRUCK_GAME_BUNDLE);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true });
  try {
    const loading = await openLoadingScreen(context, served.url);
    assert.equal(await loading.locator('#turn-phone').innerText(), 'Turn your phone sideways');
    assert.equal(await loading.locator('#loading-plate').isVisible(), false);

    // The game's prompt: the sky where the title plate would be, the truck
    // above the message.
    const page = await openPage(context, served.url);
    const seen = await look(page, 'web-turn-phone', { points: [[0.5, 0.3]], regions: [[0.3, 0.38, 0.7, 0.47]] });
    near(seen.samples[0], [122, 212, 255], 'sky above the truck', 12);
    assert.ok(seen.white[0] > 1500, `the truck: ${seen.white[0]} white pixels`);

    await page.evaluate(() => Module.host.ADShowTost('A toast long enough to run past the width of any phone held upright'));
    await page.keyboard.press('F1');
    const list = await page.locator('.host-calls').evaluate((e) => ({
      right: e.getBoundingClientRect().right, scroll: e.scrollWidth, client: e.clientWidth }));
    assert.ok(list.right <= 390 && list.scroll <= list.client, JSON.stringify(list));
  } finally {
    await context.close();
    served.close();
  }
});

test('the game page: a native ad sent as data is drawn with its picture fetched from the page\'s server', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const page = await openPage(context, url);
    await page.setViewportSize(VIEWPORT);
    const ad = (id, creativeType) => JSON.stringify({
      code: 200,
      adList: [{ adId: id, title: 'Monster Truck Rally', source: 'Sample advertiser', clickBtnTxt: 'Play now',
        creativeType: creativeType, imgUrlList: [new URL('ad-sample-truck.png', url).href] }]
    });
    const send = (json) => page.evaluate((j) => Module.sendMessage('ClientIdeMessage', 'callNaviteData', j), json);
    await send(ad('e2e-texts', 5));
    await waitForCall(page, 'reportAdShow', 'e2e-texts');
    await page.waitForTimeout(200);
    const texts = await look(page, 'web-native-ad-texts');
    await send(ad('e2e-picture', 2));
    await waitForCall(page, 'reportAdShow', 'e2e-picture');
    await waitForLine(page, '图片加载完成256x160');
    await page.waitForTimeout(200);
    const picture = await look(page, 'web-native-ad-picture');
    assert.ok(picture.colours > texts.colours + 5, `the picture adds colours: ${texts.colours} -> ${picture.colours}`);

    // A video ad: the host's picture is the cover until the play button over
    // it plays the game's clip (its sky fills the cover's top left corner).
    page.lines = page.lines.filter((l) => !l.includes('图片加载完成'));
    await send(ad('e2e-video', 6));
    await waitForCall(page, 'reportAdShow', 'e2e-video');
    await waitForLine(page, '图片加载完成256x160');
    await page.waitForTimeout(200);
    const COVER_CORNER = [0.34, 0.32], PLAY_BUTTON = [0.5, 0.465];
    const poster = await look(page, 'web-native-ad-video-poster', { points: [COVER_CORNER] });
    assert.ok(poster.samples[0][0] > 200, `the cover's corner before playing: ${poster.samples[0]}`);
    await page.mouse.click(VIEWPORT.width * PLAY_BUTTON[0], VIEWPORT.height * PLAY_BUTTON[1]);
    await page.waitForTimeout(300);
    const playing = await look(page, 'web-native-ad-video-playing', { points: [COVER_CORNER] });
    near(playing.samples[0], [143, 211, 255], 'the clip\'s sky on the cover', 12);
    assert.deepEqual(page.errors, []);
  });
});

test('the game page: a native ad\'s picture that cannot be had is reported, a refused status or one past the download cap', async () => {
  await withBundle('TRUCK_GAME_BUNDLE', async (context, url) => {
    const LIMIT = 4 << 20;  // HttpLimits::maxBytes
    await context.route((u) => u.pathname === '/too-large.png', (route) => route.fulfill({
      contentType: 'image/png', body: Buffer.alloc(LIMIT + 1) }));
    // The same from a server that does not say its length beforehand (chunked):
    // the body is counted as it comes.
    const chunked = http.createServer((request, response) => {
      response.writeHead(200, { 'content-type': 'image/png', 'access-control-allow-origin': '*' });
      for (let sent = 0; sent <= LIMIT; sent += 1 << 16) response.write(Buffer.alloc(1 << 16));
      response.end();
    });
    await new Promise((resolve) => chunked.listen(0, '127.0.0.1', resolve));
    const unsaid = `http://127.0.0.1:${chunked.address().port}/too-large-unsaid.png`;
    try {
      const page = await openPage(context, url);
      await page.setViewportSize(VIEWPORT);
      const send = (id, picture) => page.evaluate((j) => Module.sendMessage('ClientIdeMessage', 'callNaviteData', j),
        JSON.stringify({ code: 200, adList: [{ adId: id, title: 'Monster Truck Rally', source: 'Sample advertiser',
          clickBtnTxt: 'Play now', creativeType: 2, imgUrlList: [new URL(picture, url).href] }] }));
      await send('e2e-missing', 'no-such-picture.png');
      await waitForLine(page, 'HTTP status 404', 15000);
      await send('e2e-too-large', 'too-large.png');
      await waitForLine(page, `download larger than ${LIMIT} bytes-----------------`, 15000);
      page.lines = page.lines.filter((l) => !l.includes('download larger than'));
      await send('e2e-too-large-unsaid', unsaid);
      await waitForLine(page, `download larger than ${LIMIT} bytes-----------------`, 15000);
      assert.ok(!page.lines.some((l) => l.includes('图片加载完成')), 'no picture was drawn');
    } finally {
      chunked.close();  // an open server would keep the test run alive
    }
  });
});
