// Every panel of the menus and levels, and the consent, drawn in headless
// Chromium in both languages and compared with the reference pictures in
// tests/reference (PANEL-LANG-web.png). Texts are the browser's fonts here,
// so these references are apart from the desktop's. The page's clock is
// Playwright's: once the page has drawn its first frame, time moves only in
// steps of a frame, so the entrances and the primary buttons' pulse are at
// the same point in every picture.
// TRUCK_UPDATE_REFERENCES=1 rewrites the references. Run by CTest in the web preset.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');
const { withGameSuite, compareWithReference } = require('./browser.js');

const VIEWPORT = { width: 960, height: 540 };
const REFERENCES = path.join(__dirname, '../reference');
// On a loaded machine a pulse or an entrance can still land a frame apart
// (about 1.2 % of the pixels of the main panel): the desktop's references,
// drawn on a fixed clock, are the strict ones (0.2 %).
const TOLERANCE = { channelTolerance: 40, differingShare: 0.03 };
// Reference-layout (1920 x 1080) points in the viewport.
const at = (x, y) => [x * VIEWPORT.width / 1920, y * VIEWPORT.height / 1080];
const AGREE = at(960 + 300, 540 + 320);  // ppView/onEnter
const READ_HERE = at(960 + 270, 540 + 175);  // ppView/show
const PLAY = at(960 - 290 + 200, 1080 - 56 - 60);  // MainPanel/playOneBtn
const QUICK_START = at(960 + 300, 1080 - 66 - 75);  // MainPanel/playTwoBtn
const SPIN_FOR_COINS = at(960 + 380, 540 + 90 - 20);  // TurnPanel/coinDrawBtn
const START_RAIN = at(960, 540 + 76 + 306 * 0.88);  // FDYPanel/openBtn, its window scaled
const SECOND_GUN = at(960 - 525, 540 + 310);  // GunShopPanel/GetGun1

// Stored data of a player (prefs.json), as the desktop's test writes it.
const RETURNING_PLAYER = {
  'Agree to the privacy policy': { type: 'string', value: 'Agreed' },
  FirstTestValue: { type: 'int', value: 1 },
  TestCoins: { type: 'int', value: 1250 },
  TestBrawns: { type: 'int', value: 8 },
};
// Day 4 of the sign-in cycle: days 1 and 2 signed, day 3 missed (each
// sign-in stores the days after it as unsigned).
const MAKE_UP_DAY = {
  ...RETURNING_PLAYER,
  checkDay: { type: 'string', value: '2026-12-20' },
  checkDayCount: { type: 'int', value: 2 },
  ...Object.fromEntries([2, 2, 1, 1, 1, 1, 1].map((state, day) => [`CheckInRecord${day}`, { type: 'int', value: state }])),
};

// Writes prefs.json into the page's data folder before the game starts: an
// entry of the database the program restores /data from, as web/page.js
// describes it (an entry per path with its time, mode and contents).
async function storeData(page, url, prefs) {
  await page.goto(url + 'privacy.txt');  // any page of the game's origin
  await page.evaluate((text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/data', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      const regularFile = 0o100644;
      transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: regularFile,
        contents: new TextEncoder().encode(text) }, '/data/prefs.json');
      transaction.oncomplete = () => { db.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), JSON.stringify(prefs));
}

// Frames of the page's game time.
const FRAME_MS = 1000 / 60;
async function run(page, ms) {
  for (let t = 0; t < ms; t += FRAME_MS) await page.clock.runFor(FRAME_MS);
}

// Runs frames until the game has called the host's method (with that argument, if one is given).
async function untilCalled(page, method, argument) {
  const called = () => page.evaluate(([m, a]) => Module.host.calls.some((c) => c.method === m &&
    (a === null || c.argument === a)), [method, argument === undefined ? null : argument]);
  for (let i = 0; i < 60 * 20 && !(await called()); i++) await run(page, FRAME_MS);
  assert.ok(await called(), `no host call ${method} ${argument}`);
}

// A tap once the panel is in (about 1 s into the page's game time).
function clickAfterASecond(point) {
  return async (page) => {
    await run(page, 700);
    await page.mouse.click(...point);
  };
}

async function toTheMainPanel(page) {
  await page.mouse.click(...AGREE);
  await untilCalled(page, 'CustomizeImg', '3');  // the main panel asks for its picture
  await run(page, 2000);  // its picture's fade-in
}

// name, the page's query, what the player does before the picture, the
// time from then to the picture (ms; entrances and fades are over), and the
// player's stored data (none: a first start).
const SHOTS = [
  ['Consent', '', () => {}, 2000],
  ['PrivacyText', '', async (page) => {
    await page.mouse.click(...READ_HERE);
    await untilCalled(page, 'YinSiZhengCeVal');
    await page.waitForTimeout(500);  // the host fetches the text in real time
  }, 2000],
  ['HealthAdvice', '', async (page) => {
    await page.mouse.click(...AGREE);
    await untilCalled(page, 'onEnterGame');
  }, 800],  // it gives way to the start bar after 1.5 s
  ['MainPanel', '', toTheMainPanel, 2000],
  ['LoadPanel', '', async (page) => {
    await toTheMainPanel(page);
    await page.mouse.click(...QUICK_START);
  }, 2000],
  ['ShopPanel', '', async (page) => {
    await toTheMainPanel(page);
    await page.mouse.click(...PLAY);
  }, 2000],
  ...['StartPanel', 'LevelPanel', 'UnlockPanel', 'GetCoinsPanel', 'BrawnPanel', 'SettingPanel', 'ExitPanel',
    'LogoutPanel', 'MsgPanel', 'TipsPanel', 'SidebarPanel', 'GamePanel', 'PausePanel', 'WinPanel', 'LostPanel']
    .map((panel) => [panel, `?panel=${panel}`, () => {}, 2000]),
  // The reward panels over the screen they open from.
  ['SignPanel', '?panel=MainPanel,SignPanel', () => {}, 2000],
  ['SignPanelMakeUp', '?panel=MainPanel,SignPanel', () => {}, 2000, MAKE_UP_DAY],
  ['TurnPanel', '?panel=MainPanel,TurnPanel', () => {}, 2000, RETURNING_PLAYER],
  // The wheel mid-spin is the desktop's only: a frame apart turns it by more than this tolerance.
  ['TurnPanelPrize', '?panel=MainPanel,TurnPanel', clickAfterASecond(SPIN_FOR_COINS), 5500, RETURNING_PLAYER],
  ...['DrawPanel', 'GirdPanel', 'PackPanel', 'FreeSpinPanel', 'FDPanel', 'FDYPanel', 'GunShopPanel']
    .map((panel) => [panel, `?panel=MainPanel,${panel}`, () => {}, 2000, RETURNING_PLAYER]),
  ['GunShopPanelOffer', '?panel=MainPanel,GunShopPanel', clickAfterASecond(SECOND_GUN), 1500, RETURNING_PLAYER],
  ['FDYPanelRain', '?panel=MainPanel,FDYPanel', clickAfterASecond(START_RAIN), 3000, RETURNING_PLAYER],
  ...['SkinShopPanel', 'UnlockSkinShopPanel']
    .map((panel) => [panel, `?panel=ShopPanel,${panel}`, () => {}, 2000, RETURNING_PLAYER]),
];
const LOCALES = { zh: 'zh-CN', en: 'en-US' };

// TRUCK_SHARD=K/N takes every Nth picture from the Kth, so CTest runs the
// pictures in N browsers side by side.
const [shard, shards] = (process.env.TRUCK_SHARD || '0/1').split('/').map(Number);
const cases = SHOTS.flatMap((shot) => Object.entries(LOCALES).map((entry) => ({ shot, entry })))
  .filter((_, index) => index % shards === shard);

const suite = withGameSuite();

for (const { shot: [name, query, before, settle, storedData], entry: [language, locale] } of cases) {
  test(`${name} in ${language} looks as its reference`, async () => {
    const context = await suite.browser.newContext({ viewport: VIEWPORT, locale });
    try {
      const page = await context.newPage();
      page.errors = [];
      page.on('pageerror', (e) => page.errors.push(e.message));
      await page.clock.install({ time: new Date('2026-12-23T10:00:00') });
      await page.clock.pauseAt(new Date('2026-12-23T10:00:01'));
      if (storedData) await storeData(page, suite.served.url, storedData);
      await page.goto(suite.served.url + query);
      const loaded = () => page.evaluate(() => document.getElementById('loading').classList.contains('done'));
      for (let i = 0; i < 60 * 20 && !(await loaded()); i++) {
        await run(page, FRAME_MS);
        if (!(await loaded())) await page.waitForTimeout(20);  // the download and compilation go on in real time
      }
      assert.ok(await loaded(), 'the page never drew its first frame');
      await run(page, 300);
      await before(page);
      await run(page, settle);
      // The reference host's placement labels and toasts are the page's, not the game's,
      // and come and go with host answers that arrive in real time.
      await page.addStyleTag({ content: '.host-label, .host-toast { display: none }' });
      const file = path.join(REFERENCES, `${name}-${language}-web.png`);
      const result = await compareWithReference(page, await page.screenshot(), file, TOLERANCE);
      assert.ok(result.passed, `${name} in ${language}: ${result.verdict}`);
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
}
