// A game in the page survives a reload: the page asks whether to continue it, Yes takes it up
// in DARV1 on the same board (the picture as the headless backend draws the same moves), and
// the unfinished game stands in DARVOLT.PGN exactly once, however often the page is left.
//
// node --test web/test/resume_test.mjs, with DARVSCRIPT naming the darvscript program and
// DARV_PAGE the built page's folder (build/web/page); CHROMIUM names the browser when it is not
// `chromium` on the search path.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { servePage } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';
import { headlessPicture } from './headless_picture.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kComputerSeconds = 60;

let server;
let browser;
let closeBrowser;
let page;
let address;

before(async () => {
  server = await servePage(kPageFolder);
  address = `http://127.0.0.1:${server.address().port}/?screen-text`;
  ({ browser, close: closeBrowser } = await launchChromium());
  page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.setViewport({ width: 1000, height: 700 });
});

after(async () => {
  await closeBrowser?.();
  server?.close();
});

async function screenText() {
  return page.evaluate(() => (window.DarvPage && DarvPage.screenText) || '');
}

async function waitFor(condition, what, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const screen = await screenText();
    if (condition(screen)) return screen;
    if (Date.now() > deadline) assert.fail(`${what}; the screen:\n${screen}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const waitForText = (text, seconds) =>
  waitFor((screen) => screen.includes(text), `no "${text}" on the screen`, seconds);

// The person's move prompt after the computer has answered the move: the game kept with the
// person to move, and move entry waiting.
async function waitForAnswer(move) {
  await page.waitForFunction((move) => {
    try {
      const snapshot = FS.readFile('/disk/DARVOLT.RSM', { encoding: 'utf8' });
      const plies = snapshot.split('\nply ').slice(1).map((ply) => ply.slice(0, 4));
      return snapshot.includes('\nturn HumanTurn\n') && plies.at(-2) === move;
    } catch {
      return false;
    }
  }, { timeout: kComputerSeconds * 1000 }, move);
  return waitForText('INP->KBD');
}

// The question the page asks on opening, outside the game's screen, or null when there is none.
async function question() {
  await page.waitForFunction(() => document.readyState === 'complete');
  return page.evaluate(() => {
    const dialog = document.getElementById('resume');
    return dialog && dialog.open ? dialog.textContent : null;
  });
}

// Waits until the page's snapshot of the game in progress holds the text.
async function waitForSnapshot(text) {
  await page.waitForFunction((wanted) => {
    try {
      return FS.readFile('/disk/DARVOLT.RSM', { encoding: 'utf8' }).includes(wanted);
    } catch {
      return false;
    }
  }, { timeout: 20000 }, text);
}

async function answer(value) {
  await page.waitForSelector('#resume[open]');
  await page.click(`#resume button[value="${value}"]`);
}

async function recordFile() {
  return page.evaluate(() => {
    try {
      return FS.readFile('/disk/DARVOLT.PGN', { encoding: 'utf8' });
    } catch {
      return '';
    }
  });
}

const games = (record) => (record.match(/\[Event /g) || []).length;

// What the page's button downloads, as bytes: the page's save is watched instead, so that no
// download waits for the browser's permission.
async function offered(what) {
  await page.evaluate(() => {
    window.offered = null;
    DarvPage.save = (blob, name) => {
      blob.arrayBuffer().then((bytes) => {
        window.offered = { name, bytes: Array.from(new Uint8Array(bytes)) };
      });
    };
  });
  await page.click(`[data-download="${what}"]`);
  await page.waitForFunction(() => window.offered !== null, { timeout: 10000 });
  return page.evaluate(() => window.offered);
}

// The picture the page shows, as its screenshot button offers it: the program's 320 x 200
// frame, which the canvas presents.
async function pagePicture() {
  return Buffer.from((await offered('screenshot')).bytes);
}

// How many pixels of two pictures differ within the region (from the top left).
async function mismatches(first, second, region) {
  return page.evaluate(async (a, b, region) => {
    const pixels = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    let count = 0;
    for (let y = 0; y < region.height; ++y) {
      for (let x = 0; x < region.width; ++x) {
        for (let c = 0; c < 3; ++c) {
          if (one.data[(y * one.width + x) * 4 + c] !== two.data[(y * two.width + x) * 4 + c]) {
            ++count;
            break;
          }
        }
      }
    }
    return count;
  }, first.toString('base64'), second.toString('base64'), region);
}

// The board and the message panel, without the clocks, which count real seconds in the page.
const kBoardAndPanel = { width: 320, height: 160 };

test('a reload in the middle of a game continues it on the same board', async (t) => {
  await page.goto(address);
  await t.test('a new visit asks nothing', async () => {
    await waitForText('NOT ON DISKETTE');
    assert.equal(await question(), null);
  });

  const moves = ['e2e4', 'd2d4'];
  let beforeReload;
  await t.test('DARV1 started from the launcher, two moves answered', async () => {
    for (const [key, next] of [['Space', 'FOR COLOR'], ['1', 'TEST LINE'],
      ['Enter', 'CURRENT DISPLAY'], ['Space', 'Player vs.'], ['1', 'start new game'],
      ['Space', 'LEVEL of play'], ['1', 'WHITE pieces'], ['Y', 'INP->KBD']]) {
      await (key.length > 1 ? page.keyboard.press(key) : page.keyboard.type(key));
      await waitForText(next);
    }
    for (const move of moves) {
      await page.keyboard.type(move);
      await waitForAnswer(move);
    }
    beforeReload = await pagePicture();
  });

  await t.test('the reload asks, outside the game screen, and Yes goes on at the prompt', async () => {
    await page.reload();
    await page.waitForSelector('#resume[open]');
    assert.match(await question(), /Continue the game in progress\?\s*Yes\s*New game/);
    assert.equal(await screenText(), '', 'the program waits for the answer');
    await answer('yes');
    await waitForText('INP->KBD');
    const resumed = await pagePicture();
    // The computer's replies come from random numbers seeded by the time of day in the page,
    // so the headless backend cannot play the same game; the two-player test compares with it.
    assert.equal(await mismatches(resumed, beforeReload, kBoardAndPanel), 0,
      'the picture as before the reload');
  });

  await t.test('the unfinished game stands in DARVOLT.PGN once, after every reload', async () => {
    const record = await recordFile();
    assert.equal(games(record), 1, record);
    assert.match(record, /\[Result "\*"\]/);
    assert.match(record, /1\. e4 .* 2\. d4 /s);
    await page.reload();
    await answer('yes');
    await waitForText('INP->KBD');
    assert.equal(await recordFile(), record, 'not written again');
    await page.keyboard.type('g1f3');
    await waitForAnswer('g1f3');
    await page.reload();
    await page.waitForSelector('#resume[open]');
    const longer = await recordFile();
    assert.equal(games(longer), 1, longer);
    assert.match(longer, /3\. Nf3 /);
    await answer('yes');
    await waitForText('INP->KBD');
  });

  await t.test('Game record offers the game so far', async () => {
    await page.keyboard.type('b1c3');
    await waitForAnswer('b1c3');
    const file = await offered('pgn');
    assert.equal(file.name, 'DARVOLT.PGN');
    const record = Buffer.from(file.bytes).toString('latin1');
    assert.match(record, /4\. Nc3\s/, record);
    // In place of the game as it was last written, which the file itself still has.
    assert.equal(games(record), 1, record);
    assert.doesNotMatch(await recordFile(), /4\. Nc3\s/);
  });

  await t.test('the game left with Ctrl+E stands in the record once, as far as it went', async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('e');
    await page.keyboard.up('Control');
    await waitFor((screen) => !screen.includes('MOVE'), 'the program did not end');
    const record = await recordFile();
    assert.equal(games(record), 1, record);
    assert.match(record, /4\. Nc3\s/);
    await page.reload();
    await waitForText('CURRENT DISPLAY');
    assert.equal(await question(), null, 'no game in progress');
    assert.equal(await recordFile(), record);
  });
});

test('DARV2 continues after a reload as the headless backend plays the same moves', async (t) => {
  await page.goto(address);
  await waitForText('CURRENT DISPLAY');
  for (const [key, next] of [['Space', 'Player vs.'], ['2', 'start new game'],
    ['Space', 'INP->KBD']]) {
    await (key.length > 1 ? page.keyboard.press(key) : page.keyboard.type(key));
    await waitForText(next);
  }
  const moves = ['e2e4', 'e7e5', 'g1f3'];
  for (const move of moves) {
    await page.keyboard.type(move);
    await waitForSnapshot(`\nply ${move} `);
  }

  await t.test('Yes continues on the same board', async () => {
    await page.reload();
    await answer('yes');
    await waitForText('INP->KBD');
    const headless = headlessPicture('darv2', ['wait', 'key SPACE', 'wait',
      ...moves.flatMap((move) => [`type ${move}`, 'wait'])]);
    assert.equal(await mismatches(await pagePicture(), headless, kBoardAndPanel), 0,
      'the picture of the same moves on the headless backend');
    await page.keyboard.type('b8c6');
    await waitForSnapshot('\nply b8c6 ');
  });

  await t.test('New game forgets the game in progress and keeps its record', async () => {
    await page.reload();
    await page.waitForSelector('#resume[open]');
    await answer('new');
    await waitForText('CURRENT DISPLAY');
    const record = await recordFile();
    assert.equal(games(record), 2, record);
    assert.match(record, /\[Event "DARV2"\][^]*2\. Nf3 [^]*2\.\.\. Nc6 [^]*\*\n\n$/);
    await page.reload();
    await waitForText('CURRENT DISPLAY');
    assert.equal(await question(), null);
    assert.equal(await recordFile(), record);
  });
});
