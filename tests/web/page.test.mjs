// The browser build in headless Chromium on a phone-sized touch screen: the home screen is
// drawn, a tap on Play reaches the gameplay scene, one finger steers while another holds a
// hold button, progress survives a reload and a damaged save, the page turns to landscape,
// and a browser without WebGL 2 gets a clear page. Screenshots go to build/web/shots/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { GamePage, launch, phone, playFromHome, serve, sleep, waitFor, webDir } from './browser.mjs';

const shots = path.join(webDir, 'shots');
let server, browser, game;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await serve();
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

// A drawn frame, not a blank or single-colour page.
function assertDrawn(look, what) {
  assert.ok(look.spread > 20, `${what} looks flat or empty (brightness spread ${look.spread})`);
  assert.ok(look.cells > 60, `${what} uses only ${look.cells} colour cells`);
}

async function coins(g) {
  return (await g.query('pref M_TOTAL_COINS'))[0];
}

let freshCoins;

test('the home screen is drawn on a phone in portrait', async () => {
  game = await GamePage.open(browser, server.url);
  assert.equal(await game.scene(), 'ZP_Home');
  freshCoins = await coins(game);
  await sleep(1000);
  const look = await game.screenshot(path.join(shots, 'home_portrait.png'));
  assert.equal(look.width, phone.width);
  assert.equal(look.height, phone.height);
  assertDrawn(look, 'the home screen');
  assert.ok((await game.controls()).some((c) => c.name === 'BT_PlayClick'), 'no Play button listed');
});

test('a tap on Play reaches the gameplay scene', async () => {
  await playFromHome(game);
});

test('one finger steers while another holds a hold button, and the string length changes', async () => {
  const stick = await game.reachable('Joystick', 30000);
  const dhil = await game.reachable('BT_Dhil', 30000);
  const length = async () => (await game.query('prop Distance_TXT text'))[0];
  const roll = async () => (await game.query('prop Player_Kite rot'))[0];
  await sleep(500);
  const before = { length: await length(), roll: await roll() };
  const hold = { x: dhil.cx, y: dhil.cy, id: 1 };
  await game.fingers('touchStart', [hold]);
  const steer = { x: stick.cx, y: stick.cy, id: 2 };
  await game.fingers('touchStart', [hold, steer]);
  for (let i = 1; i <= 20; i++) {
    await game.fingers('touchMove', [hold, { ...steer, x: stick.cx + stick.w * 0.4 * Math.min(1, i / 5) }]);
    await sleep(60);
  }
  const during = { length: await length(), roll: await roll() };
  await game.fingers('touchEnd', []);
  await game.screenshot(path.join(shots, 'gameplay_portrait.png'));
  assert.notEqual(during.length, before.length, 'holding the hold button left the length as it was');
  assert.notEqual(during.roll, before.roll, 'the joystick did not steer the kite');
});

test('the page turns to landscape', async () => {
  await game.page.setViewport({ ...phone, width: phone.height, height: phone.width });
  await waitFor('the landscape layout', async () => {
    const c = await game.controls();
    return c.length > 0 && c.every((k) => k.x + k.w <= phone.height + 1 && k.y + k.h <= phone.width + 1);
  });
  await sleep(500);
  const look = await game.screenshot(path.join(shots, 'gameplay_landscape.png'));
  assert.equal(look.width, phone.height);
  assertDrawn(look, 'the landscape frame');
  await game.page.setViewport(phone);
});

test('coins are kept across a reload', async () => {
  const had = await coins(game);
  assert.notEqual(had, freshCoins, 'the wheel\'s prize should have changed the coins');
  // Whatever the last frames wrote is in IndexedDB once the write-back in flight ends.
  await game.page.reload();
  await game.started();
  assert.equal(await coins(game), had);
});

test('a damaged save is set aside and the game starts fresh', async () => {
  await game.page.evaluate(() => new Promise((resolve, reject) => {
    Module.FS.writeFile('/save/prefs.db', 'this is no database, just a damaged file');
    Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
  }));
  await game.page.reload();
  await game.started();
  assert.equal(await coins(game), freshCoins);
  const names = await game.page.evaluate(() => Module.FS.readdir('/save'));
  assert.ok(names.some((n) => n.startsWith('prefs.db.corrupt-')), `nothing set aside: ${names}`);
});

test('a browser without WebGL 2 gets a page that says so', async () => {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
    };
  });
  await page.goto(server.url);
  const text = await waitFor('the message', () => page.evaluate(() => {
    const m = document.getElementById('message');
    return m && !m.hidden ? m.innerText : null;
  }), 10000);
  assert.match(text, /WebGL 2/);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).display), 'none');
  await page.screenshot({ path: path.join(shots, 'no_webgl2.png') });
  await page.close();
});
