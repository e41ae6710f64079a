// The browser build in headless Chromium on a phone-sized touch screen: the home screen is
// drawn, a tap on Play reaches the gameplay scene, one finger steers while another holds a
// hold button, progress survives a reload and a damaged save, the page turns to landscape,
// and a browser without WebGL 2 gets a clear page. Screenshots go to build/web/shots/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {
  GamePage, launch, pageMessage, phone, playFromHome, reachableOf, serve, sleep, tapUntil, waitFor, webDir,
} from './browser.mjs';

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

test('a tap on Play reaches the gameplay scene; the first tap made the page full screen', async () => {
  const fullscreen = () => game.page.evaluate(() => !!document.fullscreenElement);
  assert.equal(await fullscreen(), false);
  await playFromHome(game);
  assert.equal(await fullscreen(), true);
});

test('one finger steers while another holds Dhil, which lets the string out; a finger on the slider changes the length', async () => {
  // The level's banner takes its band at the bottom and the controls move up clear of it:
  // find them once it shows. (A banner being replaced holds its band, so they stay put.)
  await waitFor('the level\'s banner', async () => (await game.query('ad screen')).some((l) => l.includes('banner')), 10000);
  await sleep(200);
  const stick = await game.reachable('Joystick', 30000);
  const dhil = await game.reachable('BT_Dhil', 30000);
  const slider = await game.reachable('KiteFly_Slider', 30000);
  const prop = async (q) => (await game.query(`prop ${q}`))[0];
  await sleep(500);
  const before = { knob: await prop('Joystick_Handle pos'), roll: await prop('Player_Kite rot'),
    wanted: Number(await prop('KiteFly_Slider value')) };
  // Finger 1 holds Dhil; finger 2 comes down on the joystick and pushes it right.
  const hold = { x: dhil.cx, y: dhil.cy, id: 1 };
  const steer = { x: stick.cx, y: stick.cy, id: 2 };
  await game.fingers('touchStart', [hold]);
  await game.fingers('touchStart', [hold, steer]);
  for (let i = 1; i <= 20; i++) {
    await game.fingers('touchMove', [hold, { ...steer, x: stick.cx + stick.w * 0.4 * Math.min(1, i / 5) }]);
    await sleep(50);
  }
  const during = { knob: await prop('Joystick_Handle pos'), roll: await prop('Player_Kite rot'),
    wanted: Number(await prop('KiteFly_Slider value')) };
  await game.screenshot(path.join(shots, 'gameplay_portrait.png'));
  // Finger 1 lets go of Dhil and slides the string length to its far end while finger 2
  // still steers.
  const far = slider.h > slider.w ? { x: slider.cx, y: slider.y + 2 } : { x: slider.x + slider.w - 2, y: slider.cy };
  const wanted = await prop('KiteFly_Slider value');
  const length = await prop('Distance_TXT text');
  const moved = { ...steer, x: stick.cx + stick.w * 0.4 };
  await game.fingers('touchMove', [moved]);
  await game.fingers('touchStart', [moved, { x: slider.cx, y: slider.cy, id: 3 }]);
  for (let i = 1; i <= 10; i++) {
    const k = i / 10;
    await game.fingers('touchMove', [moved, { x: slider.cx + (far.x - slider.cx) * k, y: slider.cy + (far.y - slider.cy) * k, id: 3 }]);
    await sleep(50);
  }
  await waitFor('the string length to change', async () => (await prop('Distance_TXT text')) !== length, 5000);
  const after = { wanted: await prop('KiteFly_Slider value'), knob: await prop('Joystick_Handle pos') };
  await game.fingers('touchEnd', []);
  assert.ok(during.wanted > before.wanted + 100, `holding Dhil did not let the string out (${before.wanted} then ${during.wanted})`);
  assert.notEqual(during.knob, before.knob, 'the joystick knob did not follow the second finger');
  assert.notEqual(during.roll, before.roll, 'the joystick did not steer the kite');
  assert.notEqual(after.wanted, wanted, 'the slider did not follow its finger');
  assert.notEqual(after.knob, before.knob, 'the steering finger was dropped while the slider moved');
});

test('the page turns to landscape', async () => {
  await game.page.setViewport({ ...phone, width: phone.height, height: phone.width });
  await waitFor('the landscape layout', async () => {
    const c = await game.controls();
    const usable = c.filter((k) => k.hit);
    return usable.length > 0 && usable.every((k) => k.x >= -1 && k.y >= -1 && k.x + k.w <= phone.height + 1 && k.y + k.h <= phone.width + 1);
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

test('a write-back IndexedDB refuses is said, tried again with nothing else written, and unsaid once it works', async () => {
  await game.query('log');  // forget what came before
  // IndexedDB refuses every write, as a full disk would, until told otherwise.
  await game.page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.refuseWrites = true;
    window.refusedPuts = 0;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.refuseWrites) {
        window.refusedPuts++;
        throw new DOMException('the disk is full', 'QuotaExceededError');
      }
      return put.apply(this, args);
    };
  });
  const log = async (text) => (await game.query('log')).some((l) => l.includes(text));
  // The console's answer waits for the write-back, and says it was refused.
  await assert.rejects(game.query('setpref M_TOTAL_COINS int 4321'), /cannot keep it in this browser/);
  await waitFor('the refused write-back to be said', () => log('cannot keep progress in this browser'), 5000);
  // Tried again after a wait, not every frame (a whole write-back each time).
  const refused = () => game.page.evaluate(() => window.refusedPuts);
  const before = await refused();
  await sleep(1500);
  assert.ok((await refused()) - before < 30, `a refused write-back was tried ${(await refused()) - before} times in 1.5 s`);
  await game.page.evaluate(() => { window.refuseWrites = false; });
  await waitFor('the write-back to work again', () => log('keeping progress in this browser works again'), 5000);
  await game.page.reload();
  await game.started();
  assert.equal(await coins(game), 'int 4321');
});

// What the page does when the browser says it is hidden or shown again (a real hidden tab
// gets no frames at all, so this is told to the page as the browser would tell it).
async function setVisible(page, visible) {
  await page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (v ? 'visible' : 'hidden') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}
const soundState = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

test('a hidden page pauses the game and falls silent, and comes back when shown', async () => {
  await game.query('log');  // forget what came before
  await setVisible(game.page, false);
  await waitFor('the sound to stop', async () => (await soundState(game.page)) === 'suspended', 5000);
  assert.ok((await game.query('log')).some((l) => l.includes('CHECK PAUSE')), 'the game was not told');
  await setVisible(game.page, true);
  await waitFor('the sound to resume', async () => (await soundState(game.page)) === 'running', 5000);
  await waitFor('the game to hear of it', async () => (await game.query('log')).some((l) => l.includes('OPEN ADS')), 5000);
});

test('Esc and the phone\'s back gesture are the back key; quitting ends the page kindly', async () => {
  const quitShown = async () => (await game.query('prop Quit_Dialog active'))[0] === '1';
  // Closes test ads until the named control can be reached, then taps it.
  const tapPast = async (name) => {
    const target = await tapUntil(game, name, (shown) => reachableOf(shown, [name]),
        (shown) => reachableOf(shown, ['Test_Ad_Close', 'Test_Ad_Skip']));
    await game.tap(target);
  };
  assert.equal(await game.scene(), 'ZP_Home');
  // The back key only asks to quit from a clear home screen: close the daily reward first.
  const dialogs = ['DailyReward_Close', 'Test_Ad_Close', 'Test_Ad_Skip'];
  await tapUntil(game, 'a clear home screen',
      (shown) => !reachableOf(shown, dialogs) && reachableOf(shown, ['BT_PlayClick']),
      (shown) => reachableOf(shown, dialogs));
  await sleep(600);
  await game.page.keyboard.press('Escape');
  await waitFor('the quit dialog after Esc', quitShown, 5000);
  await tapPast('Quit_No');
  await waitFor('the quit dialog to close', async () => !(await quitShown()), 5000);
  await game.page.evaluate(() => history.back());
  await waitFor('the quit dialog after the back gesture', quitShown, 5000);
  assert.equal(new URL(game.page.url()).pathname, '/', 'the back gesture left the page');
  await tapPast('BT_Quit');
  const text = await waitFor('the page to say the game ended', () => pageMessage(game.page), 5000);
  assert.match(text, /Thanks for playing/);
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

test('links open in a new tab, and sharing uses the share sheet or else the clipboard', async () => {
  // The page's own window.open, share sheet and clipboard, recorded instead of acting: no
  // address outside this machine is ever visited.
  await game.page.evaluateOnNewDocument(() => {
    window.calls = [];
    window.open = (...args) => { window.calls.push(['open', ...args]); return null; };
    const share = (data) => { window.calls.push(['share', data.title, data.text]); return Promise.resolve(); };
    Object.defineProperty(navigator, 'share', { configurable: true, value: share });
    const clipboard = { writeText: (t) => { window.calls.push(['clipboard', t]); return Promise.resolve(); } };
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: clipboard });
  });
  await game.page.reload();
  await game.started();
  const calls = () => game.page.evaluate(() => window.calls.splice(0));
  await game.query('call ShareApp_Rate_MoreGame.BT_RateUS');
  const [open] = await calls();
  assert.equal(open[0], 'open');
  assert.match(open[1], /^https:\/\//);
  assert.equal(open[2], '_blank');
  assert.match(open[3], /noopener/);
  assert.deepEqual((await game.query('requests')).filter((r) => r.startsWith('open')), [`open ${open[1]}`]);

  await game.query('call ShareApp_Rate_MoreGame.BT_shareText_URL');
  const [shared] = await calls();
  assert.equal(shared[0], 'share');
  assert.ok(shared[2].includes('https://'), `the shared text has no address: ${shared[2]}`);

  // Without a share sheet the text goes to the clipboard.
  await game.page.evaluate(() => { delete navigator.share; });
  await game.query('call ShareApp_Rate_MoreGame.BT_shareText_URL');
  const [copied] = await calls();
  assert.deepEqual(copied, ['clipboard', shared[2]]);
  assert.ok((await game.query('log')).some((l) => l.includes('copied to the clipboard')));
});

test('the settings panel offers to install the game only while the browser does', async () => {
  const shown = async () => (await game.controls()).some((c) => c.name === 'BT_Install' && c.hit);
  await tapUntil(game, 'a clear home screen', (c) => reachableOf(c, ['Setting_Open']),
      (c) => reachableOf(c, ['DailyReward_Close', 'Test_Ad_Close', 'Test_Ad_Skip', 'WheelClose']));
  await game.tap(await game.reachable('Setting_Open'));
  await waitFor('the settings panel', async () => (await game.query('prop Setting_Dialog shown'))[0] === '1', 5000);
  await sleep(300);
  // Chromium may have offered already (the page qualifies as an app here): the row says so.
  assert.equal(await shown(), await game.page.evaluate(() => window.manja.install.available()));
  // The browser's offer, as Chromium makes it once the page qualifies as an app (in place of
  // any real one, whose prompt a headless browser would never answer).
  await game.page.evaluate(() => {
    window.prompted = 0;
    const offer = new Event('beforeinstallprompt', { cancelable: true });
    offer.prompt = () => { window.prompted++; return Promise.resolve({ outcome: 'accepted' }); };
    window.dispatchEvent(offer);
  });
  await waitFor('the install row', shown, 5000);
  await game.screenshot(path.join(shots, 'settings_install_portrait.png'));
  await game.tap(await game.reachable('BT_Install'));
  await waitFor('the browser\'s prompt', () => game.page.evaluate(() => window.prompted === 1), 5000);
  assert.ok((await game.query('requests')).includes('install'));
  // One answer per offer: the row goes with it, and stays away with no offer.
  await waitFor('the row to go', async () => !(await shown()), 5000);
  await sleep(300);
  assert.equal(await shown(), false, 'an install row with nothing to install');
  await game.query('click Setting_Close');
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
  const text = await waitFor('the message', () => pageMessage(page), 10000);
  assert.match(text, /WebGL 2/);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).display), 'none');
  await page.screenshot({ path: path.join(shots, 'no_webgl2.png') });
  await page.close();
});
