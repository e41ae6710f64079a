#!/usr/bin/env node
// Measures the browser build against its budgets, on the real page served by
// scripts/web-serve in Debian's headless Chromium (software WebGL 2):
//   manja.wasm <= 1.5 MB gzipped          the whole first download <= 2.5 MB gzipped (the
//                                          page, its script, wasm, fonts, icons, manifest and
//                                          service worker: all a first visit fetches; a
//                                          language's font fetched when chosen is not in it)
//   first frame <= 1 s after the page starts loading (median of the loads)
//   60 fps on a 412x915 phone viewport     the wasm heap <= 64 MB
// Usage (after the web build, e.g. by ./manja test): node bench/web_budgets.mjs [--loads N]
// Prints one line per figure with its budget, and exits 1 when one is missed (the time budgets
// are judged on machines of 4 cores or more; below that they are printed as "slow").
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { GamePage, framesPerSecond, launch, phone, playFromHome, serve, sleep, webDir } from
  '../tests/web/browser.mjs';

const loadsArg = process.argv.indexOf('--loads');
const loads = loadsArg > 0 ? Number(process.argv[loadsArg + 1]) : 5;
const MB = 1e6;
const results = [];
// The time budgets are a phone's. The page here runs on a software GPU sharing the machine's
// cores with the browser and the game: below 4 cores a missed time budget says more of the
// machine than of the page, so there it is printed as such and does not fail the run. Sizes
// and the heap are judged everywhere.
const cores = os.availableParallelism ? os.availableParallelism() : os.cpus().length;
const judgesTime = cores >= 4;
function report(name, value, unit, budget, better = 'lower', timed = false) {
  const ok = better === 'lower' ? value <= budget : value >= budget;
  const counted = ok || !timed || judgesTime;
  // A time budget missed on a machine too small to judge it is said, and fails nothing.
  results.push(ok || !counted);
  const mark = ok ? 'ok  ' : counted ? 'MISS' : 'slow';
  console.log(`${mark} ${name}: ${value.toFixed(unit === 'MB' ? 2 : 1)} ${unit}` +
              ` (budget ${better === 'lower' ? '<=' : '>='} ${budget} ${unit})` +
              (counted ? '' : ` not judged: ${cores} cores, under the 4 the time budgets assume`));
}

// Sizes as the server sends them (gzip level 9).
const gz = (f) => zlib.gzipSync(fs.readFileSync(path.join(webDir, f)), { level: 9 }).length;
const listed = JSON.parse(fs.readFileSync(path.join(webDir, 'files.json'), 'utf8')).map((f) => f.name);
const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.webmanifest'), 'utf8'));
const download = ['index.html', 'files.json', 'manja.js', ...listed, 'manifest.webmanifest',
  ...manifest.icons.map((i) => i.src), 'sw.js'];
for (const f of download)
  console.log(`     ${f}: ${(fs.statSync(path.join(webDir, f)).size / MB).toFixed(2)} MB, ` +
              `${(gz(f) / MB).toFixed(2)} MB gzipped`);
const fonts = download.filter((f) => f.startsWith('fonts/'));
console.log(`     the fonts: ${(fonts.reduce((n, f) => n + gz(f), 0) / MB).toFixed(2)} MB gzipped ` +
            `(${fonts.length} files)`);
report('manja.wasm gzipped', gz('manja.wasm') / MB, 'MB', 1.5);
report('whole first download gzipped', download.reduce((n, f) => n + gz(f), 0) / MB, 'MB', 2.5);

const server = await serve();
const browser = await launch();
try {
  // Each load a first start: the origin's storage (the saves) is cleared before it.
  const firsts = [];
  const origin = new URL(server.url).origin;
  for (let i = 0; i < loads; i++) {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: 'all' });
    await page.setViewport(phone);
    const g = new GamePage(page);
    await page.goto(server.url);
    firsts.push(await g.started());
    await page.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`     first frames (ms): ${firsts.map((v) => v.toFixed(0)).join(', ')}`);
  report('first frame after the page starts (median)', firsts[Math.floor(firsts.length / 2)], 'ms', 1000,
         'lower', true);

  const game = await GamePage.open(browser, server.url);
  const cdp = await game.page.createCDPSession();
  await cdp.send('Performance.enable');
  // The main thread's busy time per display frame while `fps` is measured.
  const measure = async (name) => {
    const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
        .find((m) => m.name === 'TaskDuration').value;
    const t0 = await busy();
    const fps = await framesPerSecond(game.page);
    const perFrame = (await busy() - t0) * 1000 / (fps * 5);
    console.log(`     ${name}: main thread busy ${perFrame.toFixed(1)} ms a frame`);
    return fps;
  };
  await sleep(1000);
  report('home screen at 412x915', await measure('home screen'), 'fps', 58, 'higher', true);
  await playFromHome(game);
  await sleep(2000);
  report('gameplay at 412x915', await measure('gameplay'), 'fps', 58, 'higher', true);
  // For comparison, not a budget: the same screen at a phone's pixel ratio (2.625).
  await game.page.setViewport({ ...phone, deviceScaleFactor: 2.625 });
  await sleep(1000);
  console.log(`     gameplay at 412x915 and pixel ratio 2.625 (1082x2402 pixels): ` +
              `${(await measure('gameplay, pixel ratio 2.625')).toFixed(1)} fps`);
  const heap = await game.page.evaluate(() => Module.HEAP8.length);
  report('wasm heap after reaching gameplay', heap / MB, 'MB', 64);
} finally {
  await browser.close();
  server.stop();
}
process.exit(results.every(Boolean) ? 0 : 1);
