// Level 1 in the browser, reached through the game's panels: two fingers
// hold gas and left at once through the touch bridge and the truck turns;
// and a new player's way through the in-level panels: won, retried, won
// again, on to the next level, lost there, and home.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, serveBundle, openPage, waitForLine, look } = require('./browser.js');
const { startLevelOne, player, onPage, tap, GAS, LEFT } = require('./level.js');

const VIEWPORT = { width: 960, height: 540 };

test('level 1: two fingers hold gas and left at once and the truck drives off to the left', async () => {
  const browser = await launch();
  const served = await serveBundle(process.env.TRUCK_GAME_BUNDLE);
  try {
    const context = await browser.newContext({ viewport: VIEWPORT, hasTouch: true });
    const page = await openPage(context, served.url);
    const start = await startLevelOne(page);
    await page.waitForTimeout(1000);  // the truck settles on its wheels
    const settled = await player(page);
    assert.ok(Math.abs(settled.heading - start.heading) < 2, `standing still: ${start.heading} → ${settled.heading}`);

    const cdp = await context.newCDPSession(page);
    const gas = { ...onPage(page, GAS), id: 1 }, left = { ...onPage(page, LEFT), id: 2 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [gas, left] });
    await waitForLine(page, 'gasBtn 按下');
    await waitForLine(page, 'leftBtn 按下');
    await page.waitForTimeout(2500);
    await look(page, 'web-level-gas-and-left');
    const turned = await player(page);
    const moved = Math.hypot(turned.x - settled.x, turned.z - settled.z);
    assert.ok(moved > 3, `driven ${moved.toFixed(1)} m`);
    assert.ok(turned.heading < settled.heading - 10, `turned left: ${settled.heading} → ${turned.heading}`);

    // The left finger lifts, the gas finger holds on.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [left] });
    await waitForLine(page, 'leftBtn 释放');
    assert.ok(!page.lines.some((l) => l.includes('gasBtn 释放')), 'gas still held');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForLine(page, 'gasBtn 释放');
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    served.close();
  }
});

// The win and lose panels' buttons (assets/UI/WinPanel.json, LostPanel.json)
// at 1920 x 1080, from the top left.
const WIN = { home: [610, 765], next: [960, 765], restart: [1310, 765] };
const LOST = { home: [710, 765], restart: [1160, 765] };

// The placement each panel fires when it opens.
async function panelShown(page, placement, timeout) {
  await page.waitForFunction((p) => Module.host.calls.some((c) => c.method.endsWith('ADShowNative') && c.argument === p),
    placement, { timeout });
  await page.evaluate(() => { Module.host.calls.length = 0; });
  await page.waitForTimeout(1000);  // its fade-in
}

// Taps a panel button that leaves for another scene, and waits for it.
async function leaveBy(page, point, scene) {
  await page.evaluate((s) => { delete (window.truckMilestones || {})['scene loaded: ' + s]; }, scene);
  await tap(page, point, 0);
  await page.waitForFunction((s) => (window.truckMilestones || {})['scene loaded: ' + s], scene, { timeout: 15000 });
}

async function driveToTheWin(page) {
  await page.waitForTimeout(1000);
  await page.keyboard.down('KeyW');
  await panelShown(page, '103', 25000);
  await page.keyboard.up('KeyW');
}

test('a new player wins level 1, retries it, wins again, goes on to level 2, loses it on time and goes home', async () => {
  const browser = await launch();
  const served = await serveBundle(process.env.TRUCK_GAME_BUNDLE);
  try {
    const context = await browser.newContext({ viewport: VIEWPORT });
    const page = await openPage(context, served.url);
    await startLevelOne(page);
    await driveToTheWin(page);
    await look(page, 'web-level-won');
    await leaveBy(page, WIN.restart, 'Gameplay');
    await waitForLine(page, '关卡:1');
    await driveToTheWin(page);
    page.lines = [];
    await leaveBy(page, WIN.next, 'Gameplay');
    await waitForLine(page, '关卡:2');
    await panelShown(page, '104', 45000);  // level 2 runs out of its 30 s
    await look(page, 'web-level-lost');
    await leaveBy(page, LOST.home, 'MainScene');
    await page.waitForFunction(() => Module.host.calls.some((c) => c.method === 'CustomizeImg'), null, { timeout: 10000 });
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    served.close();
  }
});
