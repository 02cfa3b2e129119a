// What the browser tests share: Debian's chromium through playwright-core,
// the bundles served on 127.0.0.1, the page's log lines, and pixels of what
// the page shows.
'use strict';
const fs = require('fs');
const path = require('path');
const test = require('node:test');
const { serve } = require('../../web/serve.js');

const tools = process.env.TRUCK_TOOLS || path.join(__dirname, '../../.cache/e2e-tools');
const { chromium } = require(path.join(tools, 'node_modules/playwright-core'));

// Flags that give headless Chromium WebGL on SwiftShader and sound without a gesture.
const CHROMIUM_ARGS = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required'];

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium is not on PATH (scripts/setup installs it)');
}

function launch() {
  return chromium.launch({ executablePath: chromiumOnPath(), headless: true, args: CHROMIUM_ARGS });
}

// Serves a bundle folder, and pages given as { '/PATH': html } beside it
// (served as the bundle is, not through the browser driver's interception,
// which would make them slower than the bundle's own page); resolves to
// { url, close }.
async function serveBundle(dir, pages = {}) {
  if (!fs.existsSync(path.join(dir, 'truck-game.wasm'))) throw new Error(`no bundle in ${dir}`);
  const server = await serve(dir, 0, (req, res) => {
    if (!Object.hasOwn(pages, req.url)) return false;
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' }).end(pages[req.url]);
    return true;
  });
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// A page whose console lines and errors are kept in page.lines / page.errors.
async function openPage(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.errors = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null,
    { timeout: 20000 });
  return page;
}

// Waits until a console line contains text; the line.
async function waitForLine(page, text, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = page.lines.find((l) => l.includes(text));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no console line with "${text}"; lines:\n${page.lines.join('\n')}`);
    await page.waitForTimeout(50);
  }
}

// The pixels of a PNG (base64), decoded by the page itself: the source of a
// function for page.evaluate, which takes no functions from this side.
const PIXELS_IN_PAGE = `(async (b64) => {
  const img = new Image();
  img.src = 'data:image/png;base64,' + b64;
  await img.decode();
  const c = document.createElement('canvas');
  c.width = img.width;
  c.height = img.height;
  const ctx = c.getContext('2d');
  ctx.drawImage(img, 0, 0);
  return ctx.getImageData(0, 0, c.width, c.height);
})`;

// Takes a screenshot (saved under TRUCK_SCREENSHOTS as name.png) and returns
// the colour at each point and the number of nearly white pixels in each
// region ([left, top, right, bottom]), all as fractions of the viewport from
// the top left, and the number of distinct colours on a coarse grid.
async function look(page, name, { points = [], regions = [] } = {}) {
  const png = await page.screenshot();
  const dir = process.env.TRUCK_SCREENSHOTS;
  if (dir) {
    fs.mkdirSync(dir, { recursive: true });
    fs.writeFileSync(path.join(dir, `${name}.png`), png);
  }
  return page.evaluate(async ({ b64, points, regions, decode }) => {
    const c = await eval(decode)(b64);
    const { data } = c;
    const at = (x, y) => {
      const i = (Math.floor(y) * c.width + Math.floor(x)) * 4;
      return [data[i], data[i + 1], data[i + 2]];
    };
    const colours = new Set();
    for (let y = 0; y < c.height; y += 8) for (let x = 0; x < c.width; x += 8) colours.add(at(x, y).join(','));
    const white = ([l, t, r, b]) => {
      let n = 0;
      for (let y = Math.floor(t * c.height); y < b * c.height; y++)
        for (let x = Math.floor(l * c.width); x < r * c.width; x++) n += at(x, y).every((v) => v > 200) ? 1 : 0;
      return n;
    };
    return { colours: colours.size, samples: points.map(([fx, fy]) => at(fx * c.width, fy * c.height)),
      white: regions.map(white) };
  }, { b64: png.toString('base64'), points, regions, decode: PIXELS_IN_PAGE });
}

// Compares a screenshot (PNG bytes) with the reference picture file, as the
// desktop's screenshot tests do: a pixel differs when a channel is off by
// more than channelTolerance, and at most differingShare of the pixels may.
// TRUCK_UPDATE_REFERENCES=1 (re)writes the reference instead. Resolves to
// { passed, verdict }; on a failure the screenshot is kept beside the others
// as NAME-actual.png.
async function compareWithReference(page, png, file, { channelTolerance = 40, differingShare = 0.005 } = {}) {
  if (process.env.TRUCK_UPDATE_REFERENCES === '1') {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, png);
    return { passed: true, verdict: 'written' };
  }
  const keep = () => {
    const dir = process.env.TRUCK_SCREENSHOTS;
    if (!dir) return '';
    fs.mkdirSync(dir, { recursive: true });
    const actual = path.join(dir, path.basename(file, '.png') + '-actual.png');
    fs.writeFileSync(actual, png);
    return `; see ${actual}`;
  };
  if (!fs.existsSync(file)) return { passed: false, verdict: `no reference ${file} (TRUCK_UPDATE_REFERENCES=1 writes it)${keep()}` };
  const counted = await page.evaluate(async ({ actual, expected, channelTolerance, decode }) => {
    const pixels = eval(decode);
    const [a, e] = [await pixels(actual), await pixels(expected)];
    if (a.width !== e.width || a.height !== e.height) return { size: `${e.width}x${e.height} against ${a.width}x${a.height}` };
    let differing = 0;
    for (let i = 0; i < a.data.length; i += 4) {
      const worst = Math.max(Math.abs(a.data[i] - e.data[i]), Math.abs(a.data[i + 1] - e.data[i + 1]),
        Math.abs(a.data[i + 2] - e.data[i + 2]));
      if (worst > channelTolerance) differing++;
    }
    return { differing, share: differing / (a.width * a.height) };
  }, { actual: png.toString('base64'), expected: fs.readFileSync(file).toString('base64'), channelTolerance,
    decode: PIXELS_IN_PAGE });
  if (counted.size) return { passed: false, verdict: `reference is ${counted.size}${keep()}` };
  const verdict = `${counted.differing} pixels differ (${(counted.share * 100).toFixed(2)}%, allowed ${differingShare * 100}%)`;
  return counted.share <= differingShare ? { passed: true, verdict } : { passed: false, verdict: verdict + keep() };
}

// One browser and the game's bundle for a whole test file (node:test),
// opened before its first test and closed after its last.
function withGameSuite() {
  const suite = {};
  test.before(async () => {
    suite.browser = await launch();
    suite.served = await serveBundle(process.env.TRUCK_GAME_BUNDLE);
  });
  test.after(async () => {
    await suite.browser.close();
    suite.served.close();
  });
  return suite;
}

module.exports = { launch, serveBundle, openPage, waitForLine, look, compareWithReference, withGameSuite };
