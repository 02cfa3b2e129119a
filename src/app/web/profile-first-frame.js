// Which functions of the program run up to its first frame, for the split of
// its code (SplitCode.cmake): the bundle in BUNDLE_DIR holds the program as
// wasm-split --instrument made it (-sSPLIT_MODULE links it so), which
// records every function it runs. Its page is loaded in headless Chromium as
// a new player sees it in English and in Chinese, and as a returning player
// (consent given) sees it, and the records are merged into PROFILE. In the
// Chinese run the first pictures are held back until the program has drawn
// a few frames without them, as on a slow network or a busy machine: the
// frames that wait for them run code of their own. Each
// record also covers what comes until the deferred code is there: the
// assets fetched after the first frame handed over, and IDLE_FRAMES frames
// after that.
// From the first frame on, the page's clock advances by 1/60 s per frame, so
// that what those frames run does not depend on how busy the machine is.
// Debian's chromium is run directly (no browser driver: this is part of the
// build); the page, served with a recorder put in front of its scripts,
// sends each record back to this script's server.
// node profile-first-frame.js BUNDLE_DIR PROFILE
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync, spawn } = require('child_process');
const { serve } = require('../../../web/serve.js');

const IDLE_FRAMES = 60;
const RECORD_TIMEOUT_MS = 90000;
const LATE_PICTURES_STAGE = 'new-zh';
const FRAMES_WITHOUT_PICTURES = 3;
// The consent's agree button (ppView/onEnter), from the middle of the scene's
// 1920 x 1080 canvas, which is scaled to the screen's height.
const AGREE = [300, 320];

// Run in the page before its scripts. The page's Module object, once set,
// has its first-frame hook (whenever the page sets it) wrapped so that
// idleFrames frames after the later assets are there, the record is taken
// out of the program's memory (__write_profile, the instrumented program's
// export) and posted to /record/STAGE with the page's language. Stage "new-en" then agrees to the
// consent and, once the main panel is there and the store is written, loads
// the page again as stage "returning". In stage lateStage, the page asks
// the server for the first pictures (/release-pictures) once the program
// has run framesWithout animation frames without them.
function recordAfterFirstFrame(idleFrames, agree, lateStage, framesWithout) {
  const stage = new URLSearchParams(location.search).get('record');
  let module;
  if (stage === lateStage) {
    let frames = 0;
    const release = () => fetch('/release-pictures', { method: 'POST' });
    const watch = () => requestAnimationFrame(() => {
      if (module && module.calledRun && ++frames >= framesWithout) return release();
      watch();
    });
    watch();
  }
  const post = (bytes) => fetch('/record/' + stage + '?language=' + encodeURIComponent(navigator.language),
    { method: 'POST', body: bytes });
  const write = () => {
    const room = 1 << 22;
    const at = module._malloc(room);
    const size = module.asm.__write_profile(at, room);
    const memory = Object.values(module.asm).find((e) => e instanceof WebAssembly.Memory);
    const bytes = size > 0 && size <= room ? new Uint8Array(memory.buffer, at, size).slice() : new Uint8Array(0);
    module._free(at);
    return post(bytes);
  };
  const agreeAndReload = () => {
    const canvas = document.getElementById('canvas'), scale = canvas.height / 1080;
    const at = [canvas.width / 2 + agree[0] * scale, canvas.height / 2 + agree[1] * scale];
    const touch = (method) => module.sendMessage('EventSystem', method, '1,' + at[0] + ',' + at[1] + ',0');
    touch('OnWebGLTouchStart');
    setTimeout(() => touch('OnWebGLTouchEnd'), 100);
    const waitForMainPanel = () => {
      if ((window.truckMilestones || {})['main-panel'] === undefined) return setTimeout(waitForMainPanel, 50);
      module.whenPersisted().then(() => { location.search = '?record=returning'; });
    };
    waitForMainPanel();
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
      write().then(() => { if (stage === 'new-en') agreeAndReload(); });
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
      // The page may set its hook later (page.js adds it to the object).
      let shown = value.onFirstFrame;
      const hook = function () {
        firstFrameAt = realNow();
        count();
        if (shown) return shown.apply(this, arguments);
      };
      Object.defineProperty(value, 'onFirstFrame', { configurable: true, enumerable: true, get: () => hook,
        set: (page) => { if (page !== hook) shown = page; } });  // the runtime copies its Module's fields back
    }
  });
}

const RECORDER = `<script>(${recordAfterFirstFrame})(${IDLE_FRAMES}, ${JSON.stringify(AGREE)}, ` +
  `${JSON.stringify(LATE_PICTURES_STAGE)}, ${FRAMES_WITHOUT_PICTURES});</script>`;

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    if (dir && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('chromium is not on PATH (scripts/setup installs it)');
}

// Requests for pictures, answered only once released (while on). The hold
// is on from the page's start, when the only pictures it asks for are the
// first ones; the later ones are asked for after the first frame.
function pictureHold() {
  const waiting = [];
  return {
    on: false,
    holds(pathname) { return this.on && /^\/assets\/.*\.(png|webp)$/.test(pathname); },
    wait(fromFolder) { waiting.push(fromFolder); },
    release() {
      this.on = false;
      waiting.splice(0).forEach((send) => send());
    }
  };
}

// The page with the recorder first in its head, the records taken in, the
// first pictures held while hold is on, and whatever deferred code an
// earlier build left refused (it does not fit this program).
function route(dir, records, hold) {
  return (req, res, fromFolder) => {
    const url = new URL(req.url, 'http://localhost');
    if (hold.holds(url.pathname)) {
      hold.wait(fromFolder);
      return true;
    }
    if (req.method === 'POST' && url.pathname === '/release-pictures') {
      hold.release();
      res.writeHead(204).end();
      return true;
    }
    if (url.pathname === '/' || url.pathname === '/index.html') {
      const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8').replace('<head>', '<head>\n' + RECORDER);
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' }).end(page);
      return true;
    }
    if (url.pathname.endsWith('.deferred.wasm')) {
      res.writeHead(404).end();
      return true;
    }
    if (req.method === 'POST' && url.pathname.startsWith('/record/')) {
      const chunks = [];
      req.on('data', (c) => chunks.push(c));
      req.on('end', () => {
        res.writeHead(204).end();
        records.arrived(url.pathname.slice('/record/'.length), url.searchParams.get('language'), Buffer.concat(chunks));
      });
      return true;
    }
    return false;
  };
}

// One browser run from the page at ?record=FIRST_STAGE until every stage of
// stages has posted its record, in the language given.
async function recordRun(served, language, stages, records) {
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), 'truck-profile-browser-'));
  const browser = spawn(chromiumOnPath(), ['--headless', '--no-sandbox', '--no-first-run', '--disable-extensions',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
    `--user-data-dir=${profileDir}`, `--lang=${language}`, `--accept-lang=${language}`, '--window-size=960,540',
    `${served}?record=${stages[0]}`], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let errors = '';
  browser.stderr.on('data', (d) => { errors = (errors + d).slice(-4000); });
  try {
    for (const stage of stages) {
      const { language: seen, bytes } = await records.waitFor(stage, RECORD_TIMEOUT_MS, () => errors);
      if (!seen.startsWith(language.split('-')[0])) throw new Error(`stage ${stage} ran in ${seen}, not ${language}`);
      if (!bytes.length) throw new Error(`the program wrote no record of its first frame (stage ${stage})`);
    }
  } finally {
    await stop(browser);
    try {
      fs.rmSync(profileDir, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (error) {
      console.warn(`profile-first-frame: ${profileDir} left behind: ${error.message}`);
    }
  }
}

// The browser and every process it started (its own process group): asked
// to end, then ended; its helpers would otherwise go on writing into its
// profile folder.
async function stop(browser) {
  if (browser.exitCode !== null || browser.signalCode !== null) return;
  const exited = new Promise((resolve) => browser.once('exit', resolve));
  const signal = (name) => { try { process.kill(-browser.pid, name); } catch { /* already gone */ } };
  signal('SIGTERM');
  const timer = setTimeout(() => signal('SIGKILL'), 5000);
  await exited;
  clearTimeout(timer);
  signal('SIGKILL');  // what the browser left of its group
}

function recordBook() {
  const got = new Map(), waiting = new Map();
  return {
    arrived(stage, language, bytes) {
      got.set(stage, { language: language || '', bytes });
      if (waiting.has(stage)) waiting.get(stage)();
    },
    waitFor(stage, timeout, stderr) {
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`no record of stage ${stage} in ${timeout / 1000} s; ` +
          `chromium said: ${stderr()}`)), timeout);
        const done = () => { clearTimeout(timer); resolve(got.get(stage)); };
        if (got.has(stage)) done();
        else waiting.set(stage, done);
      });
    },
    all() { return [...got.values()].map((r) => r.bytes); }
  };
}

(async () => {
  const [dir, out] = process.argv.slice(2);
  const records = recordBook();
  const hold = pictureHold();
  const server = await serve(dir, 0, route(dir, records, hold));
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    await recordRun(url, 'en-US', ['new-en', 'returning'], records);
    hold.on = true;
    await recordRun(url, 'zh-CN', [LATE_PICTURES_STAGE], records);
  } finally {
    server.close();
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'truck-profile-'));
  try {
    const files = records.all().map((bytes, i) => {
      const file = path.join(scratch, `${i}.data`);
      fs.writeFileSync(file, bytes);
      return file;
    });
    execFileSync('wasm-split', ['--merge-profiles', ...files, '-o', out], { stdio: 'inherit' });
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})().catch((e) => { console.error(e); process.exit(1); });
