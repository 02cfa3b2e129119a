// Level 1 in the browser, reached through the game's panels: two fingers
// hold gas and left at once through the touch bridge and the truck turns.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, serveBundle, openPage, waitForLine, look } = require('./browser.js');
const { startLevelOne, player, onPage, GAS, LEFT } = require('./level.js');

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
