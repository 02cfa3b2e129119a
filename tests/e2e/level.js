// A first start on the game page through the game's own panels to level 1
// (consent, main panel, car shop, level panel), and where the vehicle is:
// shared by the level's browser test and bench/web.
'use strict';
const { waitForLine } = require('./browser.js');

// Reference-layout (1920 x 1080) points, from the top left.
const AGREE = [960 + 300, 540 + 320];  // ppView/onEnter
const PLAY = [960 - 290 + 200, 1080 - 56 - 60];  // MainPanel/playOneBtn, right of its label
const SHOP_PLAY = [960, 1080 - 56 - 80];  // ShopPanel/Form/PlayBtn
const LEVEL_ONE = [960 - 540, 540 - 60];  // LevelPanel/.../levelButtons0
// The level's driving buttons (assets/scenes/Gameplay.json).
const GAS = [1920 - 60 - 100, 1080 - 60 - 130];
const LEFT = [60 + 95, 1080 - 60 - 95];

// A reference point in the page's pixels.
function onPage(page, [x, y]) {
  const { width, height } = page.viewportSize();
  return { x: (x / 1920) * width, y: (y / 1080) * height };
}

async function tap(page, point, settle = 900) {
  const { x, y } = onPage(page, point);
  await page.mouse.click(x, y);
  await page.waitForTimeout(settle);
}

// The vehicle's position on the ground and heading (degrees clockwise from
// the level's forward), asked of the level scene; undefined outside it.
async function player(page) {
  page.lines = page.lines.filter((l) => !l.includes('GameScene: player at'));
  await page.evaluate(() => Module.sendMessage('GameController', 'ReportPlayer', ''));
  try {
    const line = await waitForLine(page, 'GameScene: player at', 500);
    const [, x, z, heading] = /player at \(([-\d.]+), ([-\d.]+)\) heading ([-\d.]+)/.exec(line).map(Number);
    return { x, z, heading };
  } catch {
    return undefined;
  }
}

async function startLevelOne(page) {
  await page.waitForTimeout(300);
  await tap(page, AGREE);
  await page.waitForFunction(() => Module.host.calls.some((c) => c.method === 'CustomizeImg' && c.argument === '3'),
    null, { timeout: 15000 });
  await page.waitForTimeout(1500);  // the main panel's fade-in
  await tap(page, PLAY);
  await tap(page, SHOP_PLAY);
  await tap(page, LEVEL_ONE, 0);
  for (const end = Date.now() + 30000; Date.now() < end;) {
    const at = await player(page);
    if (at) return at;
    await page.waitForTimeout(500);
  }
  throw new Error(`level 1 did not start; lines:\n${page.lines.slice(-40).join('\n')}`);
}

module.exports = { startLevelOne, player, onPage, tap, GAS, LEFT };
