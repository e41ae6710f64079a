// The page in the player's language: navigator.languages chooses at first start, a script's
// font comes only when its language is chosen or a label in its script is shown (never in
// the first download): the settings' row, which names each language in its own script,
// fetches the other script's font as it opens, and switches the language. Screenshots go to
// build/web/shots/ for a person to check the shaping.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { GamePage, launch, phone, serve, waitFor, webDir } from './browser.mjs';

const shots = path.join(webDir, 'shots');
let server, browser, game;
const fonts = [];

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = await serve();
  browser = await launch();
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['gu-IN', 'en-US'] });
  });
  page.on('request', (r) => {
    const m = /\/fonts\/([^/?]+)$/.exec(r.url());
    if (m) fonts.push(m[1]);
  });
  game = new GamePage(page);
  game.touch = await page.createCDPSession();
  await page.goto(server.url);
  await game.started();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

const shows = async (text) => (await game.query('ui')).some((l) => l.includes(`text="${text}"`));

test('the first download holds no script font', () => {
  const files = JSON.parse(fs.readFileSync(path.join(webDir, 'files.json'), 'utf8'));
  assert.deepEqual(files.filter((f) => f.name.includes('Noto')), []);
});

test('the browser\'s languages choose Gujarati at first start, and its font is fetched', async () => {
  assert.equal((await game.query('pref manja.language'))[0], 'string "gu"');
  assert.ok(await shows('રમો'), 'Play is not in Gujarati');
  await waitFor('the Gujarati fonts', async () => fonts.includes('NotoSansGujarati-Regular.ttf') &&
      fonts.includes('NotoSansGujarati-Bold.ttf'));
  assert.ok(!fonts.some((f) => f.startsWith('NotoSansDevanagari')), `fetched ${fonts}`);
  await game.screenshot(path.join(shots, 'home_gu.png'));
});

test('the settings, naming Hindi in its own script, fetch the Devanagari font; choosing Hindi changes every caption', async () => {
  // A first start shows the fortune wheel: a spin, then the back key leaves it.
  for (const line of ['click TurnButton', 'until shown Back_Enable max 14', 'key back', 'wait 1',
    'click Setting_Open', 'wait 0.5']) await game.query(line);
  await waitFor('the Devanagari fonts for the language row', async () =>
    fonts.includes('NotoSansDevanagari-Regular.ttf') || fonts.includes('NotoSansDevanagari-Bold.ttf'));
  assert.equal((await game.query('pref manja.language'))[0], 'string "gu"');
  await game.query('wait 0.5');
  await game.screenshot(path.join(shots, 'settings_gu.png'));
  for (const line of ['click Language_hi', 'frames 2']) await game.query(line);
  assert.ok(await shows('सेटिंग्स'), 'the settings title is not in Hindi');
  assert.ok(await shows('दुकान'), 'the Shop button behind the dialog is not in Hindi');
  assert.equal((await game.query('pref manja.language'))[0], 'string "hi"');
  await waitFor('the Devanagari fonts', async () =>
    fonts.includes('NotoSansDevanagari-Regular.ttf') && fonts.includes('NotoSansDevanagari-Bold.ttf'));
  await game.query('wait 0.5');
  await game.screenshot(path.join(shots, 'settings_hi.png'));
});
