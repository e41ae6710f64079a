// Thumbs on a phone: in a fresh profile at a phone's pixel ratio, upright and turned, the
// first tap makes the page full screen and reaches a level; then one finger holds Dhil while
// another drags the joystick 50 px in each of 8 directions, with real move sequences (start,
// several moves, end). The knob must sit under the dragging finger every time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import fs from 'node:fs';

import { GamePage, launch, patience, phone, playFromHome, reachableOf, serve, sleep, waitFor, webDir } from './browser.mjs';

const shots = path.join(webDir, 'shots');

// The knob's centre on the page (CSS pixels), as `ui` lists it.
async function knobCentre(g) {
  const knob = (await g.controls()).find((c) => c.name === 'Joystick_Handle');
  assert.ok(knob, 'the joystick\'s knob is not listed');
  return { x: knob.cx, y: knob.cy };
}

// The knob's centre once it is within 3 px of `point`, or where it is when the wait ends: the
// browser hands a touch over with the next frame, which a software GPU at a phone's pixel
// ratio (and a loaded machine) may take a while to draw.
async function knobNear(g, point) {
  let knob;
  const end = Date.now() + 1500 * patience;
  do {
    await sleep(50);
    knob = await knobCentre(g);
  } while (Math.hypot(knob.x - point.x, knob.y - point.y) > 3 && Date.now() < end);
  return knob;
}

// The page is opened at its size and never resized: a resize makes Chromium map its touch
// listeners again, which would hide a page that only works after one.
for (const [turn, viewport] of [
  ['portrait', { ...phone, deviceScaleFactor: 2.625 }],
  ['landscape', { ...phone, width: phone.height, height: phone.width, deviceScaleFactor: 2.625 }],
]) {
  test(`the knob follows a 50 px drag in 8 directions while another finger holds Dhil (${turn}, 412x915 at pixel ratio 2.625)`, async () => {
    const server = await serve();
    const browser = await launch();
    try {
      const game = await GamePage.open(browser, server.url, viewport);
      await playFromHome(game);
      assert.equal(await game.page.evaluate(() => !!document.fullscreenElement), true, 'the first tap did not make the page full screen');
      // The level's banner moves the controls up once it shows.
      await waitFor('the level\'s banner', async () => (await game.query('ad screen')).some((l) => l.includes('banner')), 10000);
      await sleep(300);
      const stick = await game.reachable('Joystick');
      const dhil = await game.reachable('BT_Dhil');
      const wanted = async () => Number((await game.query('prop KiteFly_Slider value'))[0]);
      const hold = { x: dhil.cx, y: dhil.cy, id: 1 };
      const misses = [];
      for (let k = 0; k < 8; k++) {
        const a = (k * Math.PI) / 4;
        const dir = { x: Math.cos(a), y: Math.sin(a) };
        // Room for Dhil to let the string out while the stick is dragged.
        await game.query('slide KiteFly_Slider 600');
        const before = await wanted();
        await game.fingers('touchStart', [hold]);
        const start = { x: stick.cx, y: stick.cy, id: 2 };
        await game.fingers('touchStart', [hold, start]);
        let at = start;
        for (let i = 1; i <= 6; i++) {
          at = { ...start, x: start.x + (dir.x * 50 * i) / 6, y: start.y + (dir.y * 50 * i) / 6 };
          await game.fingers('touchMove', [hold, at]);
          await sleep(40);
        }
        const knob = await knobNear(game, at);
        if (Math.hypot(knob.x - at.x, knob.y - at.y) > 3)
          misses.push(`${k * 45}°: knob at ${knob.x.toFixed(1)},${knob.y.toFixed(1)}, finger at ${at.x.toFixed(1)},${at.y.toFixed(1)}`);
        const held = (await wanted()) > before;
        if (k === 2) await game.screenshot(path.join(shots, `drag_${turn}.png`));
        // The steering finger lifts first while Dhil's stays down, then that one lifts too.
        await game.fingers('touchEnd', [hold]);
        await game.fingers('touchEnd', []);
        const back = await knobNear(game, { x: stick.cx, y: stick.cy });
        if (!held) misses.push(`${k * 45}°: Dhil's finger let no string out (${before} then ${await wanted()})`);
        if (Math.hypot(back.x - stick.cx, back.y - stick.cy) > 3) misses.push(`${k * 45}°: the knob stayed out once let go`);
      }
      assert.deepEqual(misses, []);
    } finally {
      await browser.close();
      server.stop();
    }
  });
}

fs.mkdirSync(shots, { recursive: true });
