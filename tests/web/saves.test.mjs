// What the game told the player is kept survives the tab closing at that very moment: the
// page is closed at random moments just after a console answer, a level's result panel and
// a purchase (24 closes in all), reopened in the same profile, and must hold every one.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { GamePage, launch, patience, phone, serve, sleep, waitFor } from './browser.mjs';

// Console commands answered at once, one after the other in one go (no frame of the page
// runs between them), without waiting for IndexedDB: the test's own view of the game (the
// page's manja.query waits for what a command wrote to be kept). The last one's data lines.
async function now(game, ...lines) {
  const answers = await game.page.evaluate((all) => all.map((l) =>
    Module.ccall('manja_query', 'string', ['string'], [l]).trimEnd().split('\n')), lines);
  answers.forEach((a, i) => {
    if (a[a.length - 1] !== 'ok') throw new Error(`${lines[i]}: ${a[a.length - 1]}`);
  });
  return answers[answers.length - 1].slice(0, -1).map((d) => d.replace(/^= /, ''));
}

// Resolves as soon as the page has drawn a frame after this call (within that frame's
// callback), so the player has seen the state the game is in now.
function drawn(game) {
  return game.page.evaluate(() => new Promise((resolve) => {
    const before = window.manja.framesShown;
    const look = () => (window.manja.framesShown > before ? resolve() : requestAnimationFrame(look));
    requestAnimationFrame(look);
  }));
}

// Closes the tab after `ms`, as a player swiping it away would, and opens the game again.
async function closeAndReopen(browser, url, game, ms) {
  await sleep(ms);
  await game.page.close();
  return GamePage.open(browser, url, phone);
}

test('the tab closed at random moments after answers, level ends and purchases loses nothing', { timeout: 280000 * patience }, async () => {
  const server = await serve();
  const browser = await launch();
  // Reproducible moments: a small generator seeded from the environment, else fixed.
  let seed = Number(process.env.MANJA_SEED || 7);
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const lost = [];
  try {
    let game = await GamePage.open(browser, server.url, phone);
    for (let trial = 0; trial < 24; trial++) {
      // Half the closes come at once, the others within 40 ms.
      const wait = random() < 0.5 ? 0 : Math.floor(random() * 40);
      const kind = ['answer', 'level end', 'purchase'][trial % 3];
      let expect;
      if (kind === 'answer') {
        const coins = 1000 + Math.floor(random() * 90000);
        await game.query(`setpref M_TOTAL_COINS int ${coins}`);
        expect = { M_TOTAL_COINS: `int ${coins}` };
      } else if (kind === 'level end') {
        // A level lost on purpose (the kite steered into a cut), its result panel reached in
        // real time: the loss takes one or two of the stars.
        await game.query('setpref M_LEVEL_NO int 5');
        await game.query('setpref M_TOTAL_STAR int 10');
        await now(game, 'load ZP_Kite_Fly', 'wait 1.2', 'move Player_Kite -3.144 -7.41 33.901',
            'until log Patch Enter max 1', 'wait 3');
        await waitFor('the result panel', async () => (await now(game, 'prop GameOver_Can shown'))[0] === '1', 20000);
        const stars = (await now(game, 'pref M_TOTAL_STAR'))[0];
        assert.notEqual(stars, 'int 10', 'the loss took no star');
        await drawn(game);
        expect = { M_TOTAL_STAR: stars };
      } else {
        // Kite 8 for its 2000 coins, confirmed in the shop.
        await game.query('setpref M_KITE_8_BUY int 0');
        await game.query('setpref M_TOTAL_COINS int 5000');
        await now(game, 'load ZP_Home', 'frames 2');
        for (const dialog of ['DailyReward_Close', 'Wheel_Close']) {
          if ((await now(game, 'count ' + dialog))[0] !== '0' && (await now(game, `prop ${dialog} shown`))[0] === '1')
            await now(game, `click ${dialog}`);
        }
        await now(game, 'click Shop_Open', 'frames 1', 'click Kite_Item_8', 'wait 0.5', 'click Kite_Buy_YES');
        assert.equal((await now(game, 'pref M_KITE_8_BUY'))[0], 'int 1', 'the purchase did not go through');
        await drawn(game);
        expect = { M_KITE_8_BUY: 'int 1', M_TOTAL_COINS: 'int 3000' };
      }
      game = await closeAndReopen(browser, server.url, game, wait);
      for (const [key, value] of Object.entries(expect)) {
        const got = (await game.query(`pref ${key}`))[0];
        if (got !== value) lost.push(`${kind} ${trial} (closed after ${wait} ms): ${key} was ${value}, reopened ${got}`);
      }
    }
    assert.deepEqual(lost, []);
    await game.page.close();
  } finally {
    await browser.close();
    server.stop();
  }
});
