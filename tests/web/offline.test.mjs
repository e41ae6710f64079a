// The page as an installed app: its manifest parses with the game's icons, the service
// worker installs and keeps every file of the build, a start with the server gone plays, and
// a new build served is picked up whole at the next start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { GamePage, launch, patience, phone, playFromHome, serve, sleep, waitFor, webDir } from './browser.mjs';

// The build's page files in a folder of the test's own (a second build is made from it).
function copyBuild(to) {
  fs.mkdirSync(to, { recursive: true });
  for (const f of ['index.html', 'files.json', 'manja.js', 'manja.wasm', 'manifest.webmanifest', 'sw.js'])
    fs.copyFileSync(path.join(webDir, f), path.join(to, f));
  fs.cpSync(path.join(webDir, 'fonts'), path.join(to, 'fonts'), { recursive: true });
  fs.cpSync(path.join(webDir, 'icons'), path.join(to, 'icons'), { recursive: true });
}

const builds = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('manja-')));
const workerBuild = (dir) => /const BUILD = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];

// Another build of the same page: one file changed, its listed sum and the build's name with it.
function newBuild(dir) {
  const page = path.join(dir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>', '<meta name="manja-test-build" content="2">\n<title>'));
  const sum = crypto.createHash('sha256').update(fs.readFileSync(page)).digest('hex');
  const sw = path.join(dir, 'sw.js');
  const text = fs.readFileSync(sw, 'utf8')
    .replace(/("name":"index\.html","sha256":")[0-9a-f]+/, `$1${sum}`)
    .replace(/const BUILD = '[0-9a-f]+'/, `const BUILD = '${sum.slice(0, 16)}'`);
  fs.writeFileSync(sw, text);
  return sum.slice(0, 16);
}

test('the manifest parses, the worker keeps the build, a start without the server plays, and a new build takes over whole', { timeout: 280000 * patience }, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'manja-offline-'));
  copyBuild(dir);
  let server = await serve({ dir });
  const port = Number(new URL(server.url).port);
  const browser = await launch();
  try {
    let game = await GamePage.open(browser, server.url, phone);
    // The manifest as Chromium reads it: no errors, the game's icons, full screen, any way up.
    const cdp = await game.page.createCDPSession();
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.match(url, /manifest\.webmanifest$/);
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Manja');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'any');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    const icons = await game.page.evaluate((list) => Promise.all(list.map((i) => new Promise((resolve) => {
      const img = new Image();
      img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
      img.onerror = () => resolve('unreadable');
      img.src = i.src;
    }))), manifest.icons);
    assert.deepEqual(icons, manifest.icons.map((i) => i.sizes));

    // The worker installs and keeps this build's files.
    await waitFor('the worker to be active', () => game.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.active && reg.active.state === 'activated');
    }), 60000);
    const first = workerBuild(dir);
    assert.deepEqual(await builds(game.page), [`manja-${first}`]);
    const kept = await game.page.evaluate(async (name) => (await (await caches.open(name)).keys()).length, `manja-${first}`);
    assert.ok(kept >= 9, `only ${kept} files kept`);

    // No server: the next start comes from the worker and plays.
    await game.page.close();
    await server.stop();
    game = await GamePage.open(browser, `http://127.0.0.1:${port}/`, phone);
    await playFromHome(game);
    await game.page.screenshot({ path: path.join(webDir, 'shots', 'offline_gameplay.png') });

    // A new build on the server: it downloads while this one plays, and the next start is
    // wholly the new one (its page, its worker, only its cache).
    const second = newBuild(dir);
    server = await serve({ dir, port });
    await game.page.close();
    game = await GamePage.open(browser, server.url, phone);
    assert.equal(await game.page.evaluate(() => !!document.querySelector('meta[name=manja-test-build]')), false,
      'the new page showed before its worker had taken over');
    await waitFor('the new build to be ready', () => game.page.evaluate(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.waiting);
    }), 60000);
    // A reload, which keeps the old build's page as the worker's client until the new
    // document is in: the page itself hands over to the new build before it loads anything.
    await game.page.reload();
    // (The page may start again on its own meanwhile: a look during that sees nothing.)
    const isNew = () => game.page.evaluate(() => !!document.querySelector('meta[name=manja-test-build]'))
      .catch(() => false);
    await waitFor('the next start to be the new build', isNew, 20000);
    await game.started();
    await waitFor('the old build\'s files to go', async () => {
      const b = await builds(game.page);
      return b.length === 1 && b[0] === `manja-${second}`;
    }, 10000);
    await game.page.close();
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
