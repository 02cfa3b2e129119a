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

async function toTheMainPanel(page) {
  await page.mouse.click(...AGREE);
  await untilCalled(page, 'CustomizeImg', '3');  // the main panel asks for its picture
  await run(page, 2000);  // its picture's fade-in
}

// name, the page's query, what the player does before the picture, and the
// time from then to the picture (ms; entrances and fades are over).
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
    .map((panel) => [panel, `?panel=${panel}`, () => {}, 2000])
];
const LOCALES = { zh: 'zh-CN', en: 'en-US' };

const suite = withGameSuite();

for (const [name, query, before, settle] of SHOTS) {
  for (const [language, locale] of Object.entries(LOCALES)) {
    test(`${name} in ${language} looks as its reference`, async () => {
      const context = await suite.browser.newContext({ viewport: VIEWPORT, locale });
      try {
        const page = await context.newPage();
        page.errors = [];
        page.on('pageerror', (e) => page.errors.push(e.message));
        await page.clock.install({ time: new Date('2026-12-23T10:00:00') });
        await page.clock.pauseAt(new Date('2026-12-23T10:00:01'));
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
}
