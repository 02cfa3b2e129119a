// Which functions of the program run up to its first frame, for the split of
// its code (SplitCode.cmake): the bundle in BUNDLE_DIR holds the program as
// wasm-split --instrument made it (-sSPLIT_MODULE links it so), which
// records every function it runs. Its page is loaded in headless Chromium as
// a new player sees it in English and in Chinese, and as a returning player
// (consent given) sees it, and the records are merged into PROFILE. Each
// record also covers what comes until the deferred code is there: the
// assets fetched after the first frame handed over, and IDLE_FRAMES frames
// after that.
// From the first frame on, the page's clock advances by 1/60 s per frame, so
// that what those frames run does not depend on how busy the machine is.
// node profile-first-frame.js BUNDLE_DIR PROFILE
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, serveBundle } = require('../../../tests/e2e/browser.js');

// Run in the page before its scripts: the page's Module object, once set, has
// its first-frame hook wrapped so that idleFrames frames after the later
// assets are there, the record is written out of the program's
// memory (__write_profile, the instrumented program's export).
function recordAfterFirstFrame(idleFrames) {
  let module;
  const write = () => {
    const room = 1 << 22;
    const at = module._malloc(room);
    const size = module.asm.__write_profile(at, room);
    const memory = Object.values(module.asm).find((e) => e instanceof WebAssembly.Memory);
    window.truckProfile = size > 0 && size <= room ? Array.from(new Uint8Array(memory.buffer, at, size)) : null;
    module._free(at);
  };
  // The pack unpacked, the pictures decoded and the other files (the music,
  // which is decoded as it arrives) fetched: truckLaterAssets is the
  // program's list (WebModule.pre.js).
  const fetched = (url) => performance.getEntriesByName(new URL(url, location.href).href).length > 0;
  const laterAssetsThere = () => performance.getEntriesByName('truck:pack unpacked').length > 0 &&
    Object.keys(module.truckPicturesPending || {}).length === 0 && truckLaterAssets.every((a) => fetched(a[2]));
  const realNow = performance.now.bind(performance);
  let firstFrameAt, frames = 0, framesSinceThere = 0, written = false;
  performance.now = () => (firstFrameAt === undefined ? realNow() : firstFrameAt + frames * 1000 / 60);
  const count = () => requestAnimationFrame(() => {
    frames++;
    if (laterAssetsThere()) framesSinceThere++;
    if (!written && framesSinceThere >= idleFrames) {
      written = true;
      write();
    }
    count();
  });
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value || value.truckRecording) return;
      value.truckRecording = true;
      const shown = value.onFirstFrame;
      value.onFirstFrame = function () {
        firstFrameAt = realNow();
        count();
        if (shown) return shown.apply(this, arguments);
      };
    }
  });
}

// The consent's agree button (ppView/onEnter at 1920 x 1080) in the 960 x 540 viewport.
const AGREE = [(960 + 300) / 2, (540 + 320) / 2];
const IDLE_FRAMES = 60;

async function record(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.truckProfile !== undefined, null, { timeout: 60000 });
  const profile = await page.evaluate(() => window.truckProfile);
  if (!profile) throw new Error('the program wrote no record of its first frame');
  return Buffer.from(profile);
}

async function newContext(browser, locale) {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 }, locale });
  await context.addInitScript(recordAfterFirstFrame, IDLE_FRAMES);
  // Whatever deferred code an earlier build left does not fit this program.
  await context.route((u) => u.pathname.endsWith('.deferred.wasm'), (route) => route.fulfill({ status: 404 }));
  return context;
}

(async () => {
  const [dir, out] = process.argv.slice(2);
  const served = await serveBundle(dir);
  const browser = await launch();
  const records = [];
  try {
    for (const locale of ['en-US', 'zh-CN']) {
      const context = await newContext(browser, locale);
      const page = await context.newPage();
      records.push(await record(page, served.url));
      if (locale === 'en-US') {
        await page.mouse.click(...AGREE);
        await page.waitForFunction(() => (window.truckMilestones || {})['main-panel'] !== undefined, null,
          { timeout: 60000 });
        await page.evaluate(() => Module.whenPersisted());
        records.push(await record(page, served.url));
      }
      await context.close();
    }
  } finally {
    await browser.close();
    served.close();
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'truck-profile-'));
  try {
    const files = records.map((bytes, i) => {
      const file = path.join(scratch, `${i}.data`);
      fs.writeFileSync(file, bytes);
      return file;
    });
    execFileSync('wasm-split', ['--merge-profiles', ...files, '-o', out], { stdio: 'inherit' });
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})().catch((e) => { console.error(e); process.exit(1); });
