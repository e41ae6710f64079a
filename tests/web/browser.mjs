// Drives the browser build in Debian's Chromium through puppeteer-core (which downloads no
// browser): starts scripts/web-serve on a free loopback port, opens phone-sized touch pages,
// and asks the running game questions through the page's query hook (one console command,
// as README.md lists them), so nothing here knows where a button is drawn.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const webDir = process.env.MANJA_WEB_DIR || path.join(root, 'build', 'web');
const nodeDir = process.env.MANJA_WEB_NODE || path.join(root, 'build', 'web-node');
const puppeteer = createRequire(path.join(nodeDir, 'package.json'))('puppeteer-core');

export const phone = { width: 412, height: 915, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

// The page's server on a free port (or `port`), serving `dir`; resolves to { url, stop() }.
export function serve({ dir = webDir, port = 0 } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(root, 'scripts', 'web-serve'), '--port', String(port),
      '--dir', dir], { stdio: ['ignore', 'pipe', 'inherit'] });
    // Never outlives this process, even when a test fails before stopping it.
    process.on('exit', () => child.kill());
    let text = '';
    child.stdout.on('data', (d) => {
      text += d;
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(text);
      if (m) resolve({ url: m[0], stop: () => new Promise((done) => { child.once('exit', done); child.kill(); }) });
    });
    child.on('exit', (code) => reject(new Error(`web-serve ended with status ${code}`)));
  });
}

// Headless Chromium drawing WebGL 2 in software, in a profile of its own.
export async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling'];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'manja-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.MANJA_CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: profile, args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// With fewer than four cores the page's software GPU, the game and the other tests' browsers
// share them, and a page can take a minute for what takes it seconds alone: every wait is
// then allowed four times as long. (A wait guards against a hang; speed is the budgets'.)
const cores = os.availableParallelism ? os.availableParallelism() : os.cpus().length;
export const patience = cores < 4 ? 4 : 1;

// Polls `check` until it returns something truthy; fails with `what` after `ms` (times
// `patience`).
export async function waitFor(what, check, ms = 30000) {
  const allowed = ms * patience;
  const end = Date.now() + allowed;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out after ${allowed} ms waiting for ${what}`);
    await sleep(100);
  }
}

export class GamePage {
  constructor(page) {
    this.page = page;
    this.logs = [];
    page.on('console', (m) => this.logs.push(m.text()));
    page.on('pageerror', (e) => this.logs.push(`page error: ${e.message}`));
  }

  static async open(browser, url, viewport = phone) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const g = new GamePage(page);
    g.touch = await page.createCDPSession();
    await page.goto(url);
    await g.started();
    return g;
  }

  // Resolves once the first frame is drawn; throws with the page's own message if it failed.
  async started() {
    const state = await waitFor('the first frame', () => this.page.evaluate(
        () => window.manja && (window.manja.firstFrameMs || window.manja.message) ?
          { frame: window.manja.firstFrameMs, message: window.manja.message } : null));
    if (!state.frame) throw new Error(`the page did not start: ${state.message}`);
    return state.frame;
  }

  // One console command: its "= " data lines; throws on an error answer.
  async query(line) {
    const lines = await this.page.evaluate((l) => window.manja.query(l), line);
    const status = lines[lines.length - 1];
    if (status !== 'ok') throw new Error(`${line}: ${status}`);
    return lines.slice(0, -1).map((d) => d.replace(/^= /, ''));
  }

  async scene() {
    return (await this.query('scene'))[0];
  }

  // The controls on screen, as `ui` lists them, in page (CSS) pixels.
  async controls() {
    const ratio = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return c.width / c.clientWidth;
    });
    return (await this.query('ui')).map((l) => {
      const path = /^(\S+) /.exec(l);
      const kind = / kind=(\w+)/.exec(l);
      const rect = / rect=(-?\d+),(-?\d+),(\d+),(\d+)/.exec(l);
      const hit = / hit=([01])/.exec(l);
      if (!path || !kind || !rect || !hit) throw new Error(`ui line not understood: ${l}`);
      const [x, y, w, h] = rect.slice(1, 5).map((v) => Number(v) / ratio);
      return { path: path[1], name: path[1].split('/').pop(), kind: kind[1], x, y, w, h,
        cx: x + w / 2, cy: y + h / 2, hit: hit[1] === '1' };
    });
  }

  // The named control, once a press at its centre would reach it.
  async reachable(name, ms = 30000) {
    return waitFor(`${name} on screen and reachable`,
        async () => reachableOf(await this.controls(), [name]), ms);
  }

  // Fingers: each point is { x, y, id }; the list is every finger on the glass now.
  async fingers(type, points) {
    await this.touch.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(control) {
    await this.fingers('touchStart', [{ x: control.cx, y: control.cy, id: 1 }]);
    await sleep(80);
    await this.fingers('touchEnd', []);
    await sleep(80);
  }

  // The page as it looks now, with how much it shows: the spread of brightness and how
  // many 16-level colour cells it uses (a blank or black page has few of either).
  async screenshot(file) {
    const png = await this.page.screenshot({ path: file });
    return this.page.evaluate(async (b64) => {
      const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
      const bmp = await createImageBitmap(blob);
      const c = new OffscreenCanvas(bmp.width, bmp.height);
      const ctx = c.getContext('2d');
      ctx.drawImage(bmp, 0, 0);
      const px = ctx.getImageData(0, 0, bmp.width, bmp.height).data;
      const cells = new Set();
      let sum = 0, sq = 0;
      for (let i = 0; i < px.length; i += 4) {
        const l = 0.3 * px[i] + 0.59 * px[i + 1] + 0.11 * px[i + 2];
        sum += l;
        sq += l * l;
        cells.add(((px[i] >> 4) << 8) | ((px[i + 1] >> 4) << 4) | (px[i + 2] >> 4));
      }
      const n = px.length / 4, mean = sum / n;
      return { width: bmp.width, height: bmp.height, spread: Math.sqrt(Math.max(0, sq / n - mean * mean)),
        cells: cells.size };
    }, Buffer.from(png).toString('base64'));
  }
}

// The first control in `shown` named one of `names` that a press at its centre would reach
// (in the order the game lists them), or undefined.
export const reachableOf = (shown, names) => shown.find((c) => names.includes(c.name) && c.hit);

// Taps what `next` picks from the controls on screen (a test ad's close, a dialog's) until
// `done` finds among them what it waits for, and returns that.
export async function tapUntil(game, what, done, next, ms = 30000) {
  return waitFor(what, async () => {
    const shown = await game.controls();
    const found = done(shown);
    if (found) return found;
    const tap = next(shown);
    if (tap) await game.tap(tap);
    return null;
  }, ms);
}

// The page's own message (the game ended, or cannot run here), or null while none shows.
export function pageMessage(page) {
  return page.evaluate(() => {
    const m = document.getElementById('message');
    return m && !m.hidden ? m.innerText : null;
  });
}

// From a fresh home screen to the gameplay scene, as a player would: the first start opens
// the fortune wheel over the home screen, so spin it and close it (and any test ad) until
// Play can be reached, then tap Play.
export async function playFromHome(game) {
  let spun = false;
  const play = await tapUntil(game, 'the Play button to be reachable',
      (shown) => reachableOf(shown, ['BT_PlayClick']), (shown) => {
        const find = (n) => reachableOf(shown, [n]);
        const next = find('Test_Ad_Close') || find('Test_Ad_Skip') || find('Back_Enable') ||
            find('DailyReward_Close') ||
            (!spun && find('TurnButton'));
        if (next && next.name === 'TurnButton') spun = true;
        return next;
      }, 60000);
  await game.tap(play);
  // The first tap of a page also takes it full screen, and a window that changes its shape
  // between a press and its release can move Play from under the finger, or the next tap,
  // aimed where Play was, land on the Shop: close the shop and tap again, as a player
  // would, until the level loads.
  await waitFor('the gameplay scene', async () => {
    const scene = await game.scene();
    if (scene === 'ZP_Kite_Fly') return true;
    if (scene === 'ZP_Home') {
      const again = reachableOf(await game.controls(), ['BT_PlayClick', 'Shop_Close']);
      if (again) await game.tap(again);
    }
    return false;
  }, 60000);
}

// Display frames the page gets over `ms` (requestAnimationFrame runs once per frame the
// main thread has time for, so a slow game frame shows as fewer of them).
export async function framesPerSecond(page, ms = 5000) {
  return page.evaluate((span) => new Promise((resolve) => {
    let n = 0;
    const start = performance.now();
    const tick = (t) => {
      n++;
      if (t - start < span) requestAnimationFrame(tick);
      else resolve((n - 1) * 1000 / (t - start));
    };
    requestAnimationFrame(tick);
  }), ms);
}
