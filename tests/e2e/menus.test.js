// The template menus in the browser (?start=menu), on a new save file: the
// splash, coins from the main menu's reward video, a truck bought with them
// in the car selection, level 1 chosen in the level selection and driven.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { withGameSuite, openPage, waitForLine, look } = require('./browser.js');
const { player, tap } = require('./level.js');

const suite = withGameSuite();

// Reference-layout (1920 x 1080) points, from the top left
// (tools/menus/make_menu_scenes.py).
const SHOW_REWARD = [250, 590];  // MainMenu: MenuCanvas/ShowReward
const COINS_2000 = [960, 700];  // rewardPanel/CoinsPurchase2000
const CLOSE_REWARD = [1450, 260];  // rewardPanel/CloseReward
const MENU_PLAY = [900, 925];  // MenuCanvas/PlayBtn
const NEXT_CAR = [960, 520];  // CarsCanvas/NextBtn
const BUY_OR_GO = [960, 935];  // CarsCanvas/buyButton, then PlayBtn in its place
const LEVEL_ONE = [150, 430];  // LevelsCanvas/LevelsPanel/1

// The save file as the page stored it in IndexedDB (the data folder /data).
function savedGame(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/data/SavedGame.json');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
      };
    };
  }));
}

async function waitForSave(page, check, what) {
  let saved;
  for (const end = Date.now() + 5000; Date.now() < end; await page.waitForTimeout(200)) {
    saved = await savedGame(page);
    if (saved && check(saved)) return saved;
  }
  throw new Error(`the stored save file never showed ${what}: ${JSON.stringify(saved)}`);
}

const sceneLoaded = (page, name) => page.waitForFunction((n) => (window.truckMilestones || {})['scene loaded: ' + n],
  name, { timeout: 15000 });

test('?start=menu: coins from a video buy a truck in the car selection, and level 1 from the level selection drives', async () => {
  const context = await suite.browser.newContext({ viewport: { width: 960, height: 540 } });
  try {
    const page = await openPage(context, suite.served.url + '?start=menu&ads=auto-ok');
    await waitForLine(page, 'New Game Creation Successful');
    await sceneLoaded(page, 'MainMenu');
    await page.waitForTimeout(500);

    await tap(page, SHOW_REWARD);
    await tap(page, COINS_2000);
    await page.waitForFunction(() => Module.host.calls.some((c) => c.method === 'ADShowTost' &&
      c.argument === 'Rewards Have Been Distributed'), null, { timeout: 5000 });
    // The host's toast says so over the play button, and taps go through it.
    const underToast = await page.evaluate(() => {
      const toast = document.querySelector('.host-toast');
      if (!toast) return 'no toast';
      const r = toast.getBoundingClientRect();
      return document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2).id;
    });
    assert.equal(underToast, 'canvas');
    await waitForSave(page, (s) => s.Coins === 2000, '2000 coins');
    await tap(page, CLOSE_REWARD);

    await tap(page, MENU_PLAY);
    await sceneLoaded(page, 'PlayerSelection');
    await waitForLine(page, 'Car Lock Value :False');
    await page.waitForTimeout(500);
    await look(page, 'web-menus-car-selection');
    page.lines = [];
    await tap(page, NEXT_CAR);
    await waitForLine(page, 'Car Data : False');  // the second truck, 1500 coins, locked
    page.lines = [];
    await tap(page, BUY_OR_GO);
    await waitForLine(page, 'Car Data : True');
    const bought = await waitForSave(page, (s) => s.Coins === 500, 'the price taken');
    assert.deepEqual(bought.Cars.slice(0, 2).map((c) => c.unlocked), [true, true]);
    await look(page, 'web-menus-truck-bought');

    await tap(page, BUY_OR_GO);  // now the play button
    await sceneLoaded(page, 'LevelSelection');
    await page.waitForTimeout(500);
    await tap(page, LEVEL_ONE);
    await sceneLoaded(page, 'Gameplay');
    let start;
    for (const end = Date.now() + 10000; !start && Date.now() < end;) start = await player(page);
    assert.ok(start, 'the level reports its truck');
    await page.waitForTimeout(1000);  // the truck settles on its wheels
    const settled = await player(page);
    await page.keyboard.down('KeyW');
    await page.waitForTimeout(2000);
    const driven = await player(page);
    await page.keyboard.up('KeyW');
    await look(page, 'web-menus-level-driving');
    const moved = Math.hypot(driven.x - settled.x, driven.z - settled.z);
    assert.ok(moved > 3, `driven ${moved.toFixed(1)} m on the gas key`);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});
