// The page in headless Chromium, played as a person plays it: the launcher's screens, a game of
// DARV1 started from it, a typed move answered by the computer, a saved game that survives a
// reload, a screenshot downloaded, Ctrl+R kept for the game, and the canvas equal, pixel for pixel after scaling, to the
// headless backend's picture of the same moment; then, on a touch screen, a game started by taps
// and the strip of touch keys, and a move entered by two taps.
//
// node --test web/test/page_test.mjs, with DARVSCRIPT naming the darvscript program and
// DARV_PAGE the built page's folder (build/web/page); CHROMIUM names the browser when it is not
// `chromium` on the search path.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePage } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';
import { headlessPicture } from './headless_picture.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kViewport = { width: 1000, height: 700 };
const kComputerSeconds = 60;

let server;
let browser;
let closeBrowser;
let page;
let downloads;
let address;

before(async () => {
  server = await servePage(kPageFolder);
  address = `http://127.0.0.1:${server.address().port}/?screen-text`;
  downloads = mkdtempSync(join(tmpdir(), 'darv-downloads-'));
  ({ browser, close: closeBrowser } = await launchChromium());
  page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.setViewport(kViewport);
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
});

after(async () => {
  await closeBrowser?.();
  server?.close();
  if (downloads) rmSync(downloads, { recursive: true, force: true });
});

async function screenText() {
  return page.evaluate(() => (window.DarvPage && DarvPage.screenText) || '');
}

async function waitForText(text, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const screen = await screenText();
    if (screen.includes(text)) return screen;
    if (Date.now() > deadline) assert.fail(`no "${text}" on the screen:\n${screen}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Where the page's canvas shows the picture (at the standard position, the whole canvas) and
// how many of its pixels differ from the PNG scaled by the same nearest-neighbour rule.
// With a region ({ width, height } from the top left, in the PNG's pixels) only that part of
// the picture is compared.
async function pictureMismatches(png, region = null) {
  return page.evaluate(async (base64, region) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const source = new OffscreenCanvas(image.width, image.height).getContext('2d');
    source.drawImage(image, 0, 0);
    const from = source.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('screen');
    const width = canvas.width;
    const height = canvas.height;
    const shown = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const factor = Math.min(Math.floor(width / 320), Math.floor(height / 240));
    const pictureWidth = 320 * factor;
    const pictureHeight = 240 * factor;
    const left = Math.floor((width - pictureWidth) / 2);
    const top = Math.floor((height - pictureHeight) / 2);
    let mismatches = 0;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const inside = x >= left && x < left + pictureWidth && y >= top && y < top + pictureHeight;
        let expected = [0, 0, 0];
        if (inside) {
          const column = Math.floor(((2 * (x - left) + 1) * image.width) / (2 * pictureWidth));
          const row = Math.floor(((2 * (y - top) + 1) * image.height) / (2 * pictureHeight));
          if (region && (column >= region.width || row >= region.height)) continue;
          const at = (row * image.width + column) * 4;
          expected = [from[at], from[at + 1], from[at + 2]];
        }
        const at = (y * width + x) * 4;
        if (shown[at] !== expected[0] || shown[at + 1] !== expected[1] ||
            shown[at + 2] !== expected[2]) {
          ++mismatches;
        }
      }
    }
    return { mismatches, factor };
  }, png.toString('base64'), region);
}

async function expectPicture(png, region = null, tries = 20) {
  // The canvas is drawn at most once a refresh after the text: give it that long.
  let result;
  for (let tried = 0; tried < tries; ++tried) {
    result = await pictureMismatches(png, region);
    if (result.mismatches === 0) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.ok(result.factor >= 1, 'the picture is scaled by a whole factor');
  assert.equal(result.mismatches, 0, 'canvas pixels that differ from the headless picture');
}

// The board's own pixels on the canvas: the picture left of the legend column.
async function boardPixels() {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const factor = Math.min(Math.floor(canvas.width / 320), Math.floor(canvas.height / 240));
    const left = Math.floor((canvas.width - 320 * factor) / 2);
    const top = Math.floor((canvas.height - 240 * factor) / 2);
    const board = canvas.getContext('2d').getImageData(left, top, 240 * factor, 240 * factor);
    return Array.from(board.data.filter((_, i) => i % 4 === 0 || i % 4 === 1));
  });
}

function sameTopRanks(before, now) {
  // The top quarter of the board: Black's two home ranks.
  const quarter = Math.floor(before.length / 4);
  return before.slice(0, quarter).every((value, i) => value === now[i]);
}

// A tap (a touch of the screen) on a pixel of the 320 x 200 picture, wherever the canvas shows it.
async function tapPicture(x, y) {
  const at = await page.evaluate((x, y) => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const factor = Math.min(Math.floor(canvas.width / 320), Math.floor(canvas.height / 240));
    const left = Math.floor((canvas.width - 320 * factor) / 2);
    const top = Math.floor((canvas.height - 240 * factor) / 2);
    const canvasX = left + (x + 0.5) * factor;
    const canvasY = top + (y + 0.5) * factor * 1.2;
    return { x: box.left + canvasX * box.width / canvas.width,
      y: box.top + canvasY * box.height / canvas.height };
  }, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

// The middle of a text cell (row and column from 1) and of a board square ("E2").
const cell = (row, column) => [(column - 1) * 8 + 4, (row - 1) * 8 + 4];
const square = (name) => [(name.charCodeAt(0) - 65) * 30 + 15, (56 - name.charCodeAt(1)) * 24 + 12];

test('the page plays: launcher, DARV1, a move answered, a save that survives a reload', async (t) => {
  const loadStarted = Date.now();
  await page.goto(address);

  await t.test('the launcher starts with its notice, as the headless backend shows it', async () => {
    await waitForText("NOT ON DISKETTE");
    const firstPictureMs = await page.evaluate(() => DarvPage.firstPictureMs);
    const pageBytes = readdirSync(kPageFolder).filter((name) => !/\.(gz|br)$/.test(name))
      .reduce((sum, name) => sum + statSync(join(kPageFolder, name)).size, 0);
    console.log(`page: ${(pageBytes / 1024).toFixed(0)} KiB; first picture ` +
      `${firstPictureMs.toFixed(0)} ms after navigation (${Date.now() - loadStarted} ms here)`);
    await expectPicture(headlessPicture('darvolt', ['wait']));
  });

  await t.test('keys pick a colour display and start DARV1', async () => {
    await page.keyboard.press('Space');
    await waitForText('FOR COLOR TV/MONITOR');
    await expectPicture(headlessPicture('darvolt', ['wait', 'key SPACE', 'wait']));
    await page.keyboard.type('1');
    await waitForText('TEST LINE');
    await page.keyboard.press('Enter');
    await waitForText('CURRENT DISPLAY CHARACTERISTICS');
    await page.keyboard.press('Space');
    await waitForText('Player vs. Computer');
    await page.keyboard.type('1');
    await waitForText('to start new game');
    await page.keyboard.press('Space');
    await waitForText('LEVEL of play');
    await page.keyboard.type('1');
    await waitForText('WHITE pieces');
    await page.keyboard.type('Y');
    await waitForText('INP->KBD');
    await expectPicture(headlessPicture('darv1',
      ['wait', 'key SPACE', 'wait', 'type 1', 'wait', 'type Y', 'wait']));
  });

  let boardAfterAnswer;
  await t.test('a typed move is answered by the computer', async () => {
    const opening = await boardPixels();
    await page.keyboard.type('e2e4');
    const deadline = Date.now() + kComputerSeconds * 1000;
    for (;;) {
      boardAfterAnswer = await boardPixels();
      if (!sameTopRanks(opening, boardAfterAnswer)) break;
      if (Date.now() > deadline) assert.fail('the computer did not answer');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await waitForText('MOVE');
    boardAfterAnswer = await boardPixels();
  });

  await t.test('the canvas is not redrawn and the page stays quiet while it waits', async () => {
    const before = await page.metrics();
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const now = await page.metrics();
    const busy = (now.TaskDuration - before.TaskDuration) / (now.Timestamp - before.Timestamp);
    console.log(`idle main thread: ${(busy * 100).toFixed(1)}% busy`);
    assert.ok(busy < 0.05, `the waiting page keeps the browser ${(busy * 100).toFixed(1)}% busy`);
  });

  await t.test('a screenshot downloads as the 320 x 200 picture', async () => {
    await page.click('[data-download="screenshot"]');
    const deadline = Date.now() + 10000;
    let pictures = [];
    while (pictures.length === 0 && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      pictures = readdirSync(downloads).filter((name) => /^darvolt-\d{8}-\d{6}\.png$/.test(name));
    }
    assert.equal(pictures.length, 1, `downloads: ${readdirSync(downloads)}`);
    const png = readFileSync(join(downloads, pictures[0]));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [320, 200]);
  });

  await t.test('a saved game survives a reload', async () => {
    await page.keyboard.press('F9');
    await waitForText('Press any key when ready');
    await page.keyboard.press('Space');
    await waitForText('Enter name <A> to <Z>');
    await page.keyboard.type('A');
    await waitForText('Continue game or <Q>');

    await page.reload();
    // The game in progress is offered first; a new start goes to the launcher.
    await page.waitForSelector('#resume[open]');
    await page.click('#resume button[value="new"]');
    // The display settings came back from the browser's storage, and so does the game.
    await waitForText('CURRENT DISPLAY CHARACTERISTICS');
    await page.keyboard.press('Space');
    await waitForText('Player vs. Computer');
    await page.keyboard.type('1');
    await waitForText('to start new game');
    await page.keyboard.type('C');
    await waitForText('GAME(S) AVAILABLE');
    await page.keyboard.type('A');
    await waitForText('INP->KBD');
    let board = await boardPixels();
    for (let tries = 0; tries < 20 && board.some((v, i) => v !== boardAfterAnswer[i]); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      board = await boardPixels();
    }
    assert.ok(board.every((v, i) => v === boardAfterAnswer[i]), 'the board as it was saved');
  });

  await t.test('Ctrl+R reaches the game, which starts again, and the page stays', async () => {
    // A move in the continued game, so that leaving it makes a record.
    await page.keyboard.type('d2d4');
    // Answered: the computer's clock on row 22 (shown from its turn on) and move entry waiting
    // again, whichever piece it moved. The panel is cleared before the computer's turn begins.
    const deadline = Date.now() + kComputerSeconds * 1000;
    for (;;) {
      const rows = (await screenText()).split('\n');
      if (/\d\d:\d\d/.test(rows[21] || '') && (rows[9] || '').includes('MOVE')) break;
      if (Date.now() > deadline) assert.fail(`the computer did not answer:\n${rows.join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await page.keyboard.down('Control');
    await page.keyboard.press('r');
    await page.keyboard.up('Control');
    await waitForText('to start new game');
  });

  await t.test('the game left by the restart downloads as its record', async () => {
    await page.click('[data-download="pgn"]');
    const deadline = Date.now() + 10000;
    while (!readdirSync(downloads).includes('DARVOLT.PGN') && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const record = readFileSync(join(downloads, 'DARVOLT.PGN'), 'latin1');
    assert.match(record, /\[Event /);
    assert.match(record, /\bd4\b/);
  });
});

test('on a touch screen the page plays by taps and its touch keys', async () => {
  await page.goto(address + '&touch');
  assert.equal(await page.$eval('#touchkeys', (strip) => strip.hidden), false,
    'the strip of touch keys is shown');
  // The display settings are kept from the game before; a tap is the space bar they ask for.
  await waitForText('CURRENT DISPLAY CHARACTERISTICS');
  await tapPicture(160, 100);
  await waitForText('Player vs. Computer');
  await tapPicture(...cell(3, 10));  // <1>
  await waitForText('to start new game');
  await tapPicture(160, 100);
  await waitForText('LEVEL of play');
  await page.tap('#touchkeys [data-key="1"]');
  await waitForText('WHITE pieces');
  await tapPicture(...cell(2, 29));  // the Y of <Y/N>
  await waitForText('INP->KBD');
  // Two taps enter the move; the board then shows it answered as the typed move is.
  await tapPicture(...square('E2'));
  await waitForText('E 2');
  await tapPicture(...square('E4'));
  const typed = headlessPicture('darv1',
    ['wait', 'key SPACE', 'wait', 'type 1', 'wait', 'type Y', 'wait', 'type e2e4', 'wait']);
  await expectPicture(typed, { width: 240, height: 192 }, kComputerSeconds * 20);
});
