// The page on a phone, in headless Chromium with touch and a phone's screen: the picture fills
// the width held upright and the height held sideways, with the touch keys below or beside it;
// a tap on the margin is the key a screen asks for; a game is played by taps and ended, and the
// line under the picture says how to start again. On a desktop, the picture keeps whole factors
// where they fit, its border shows as far as the shift moves it, and the page leaves the browser
// the keys the programs do not read.
//
// node --test web/test/phone_test.mjs, with DARV_PAGE the built page's folder (build/web/page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { servePage } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kComputerSeconds = 60;
const kUpright = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kSideways = { ...kUpright, width: 844, height: 390, isLandscape: true };
const kPhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
  '(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';

let server;
let browser;
let closeBrowser;
let address;

before(async () => {
  server = await servePage(kPageFolder);
  address = `http://127.0.0.1:${server.address().port}/?screen-text`;
  ({ browser, close: closeBrowser } = await launchChromium());
});

after(async () => {
  await closeBrowser?.();
  server?.close();
});

// A page of its own, with empty storage: the launcher starts with its missing-file notice.
async function openPage(viewport, userAgent = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  if (userAgent) await page.setUserAgent(userAgent);
  await page.setViewport(viewport);
  await page.goto(address);
  await waitForText(page, "NOT ON DISKETTE");
  return page;
}

async function waitForText(page, text, seconds = 20) {
  await page.waitForFunction((wanted) => (window.DarvPage?.screenText || '').includes(wanted),
    { timeout: seconds * 1000, polling: 50 }, text);
}

// Where things are, in CSS pixels, and the canvas' own size.
async function layout(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const element = document.getElementById(id);
      if (!element || element.hidden) return null;
      const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
      return { left, top, right, bottom, width, height };
    };
    const canvas = document.getElementById('screen');
    const buttons = Array.from(document.querySelectorAll('#touchkeys button'),
      (button) => button.getBoundingClientRect());
    return {
      viewport: { width: innerWidth, height: innerHeight },
      scrollHeight: document.documentElement.scrollHeight,
      picture: box('screen'), stage: box('stage'), strip: box('touchkeys'), bar: box('bar'),
      ended: box('ended'),
      endedText: document.getElementById('ended').textContent,
      canvas: { width: canvas.width, height: canvas.height, ratio: devicePixelRatio,
        rendering: getComputedStyle(canvas).imageRendering },
      keysInView: buttons.every((key) => key.top >= 0 && key.bottom <= innerHeight &&
        key.left >= 0 && key.right <= innerWidth && key.width >= 36 && key.height >= 32),
    };
  });
}

// A board square is 30 of the 320 picture pixels wide.
const squareWidth = (picture) => (picture.width * 30) / 320;

// A tap on a pixel of the 320 x 200 picture (the canvas holds just the picture here).
async function tapPicture(page, x, y) {
  const { picture } = await layout(page);
  await page.touchscreen.tap(picture.left + ((x + 0.5) * picture.width) / 320,
    picture.top + ((y + 0.5) * picture.height) / 200);
}

// A tap on the black below the picture, above the touch keys.
async function tapMargin(page) {
  const { picture, strip } = await layout(page);
  await page.touchscreen.tap(picture.left + picture.width / 2, (picture.bottom + strip.top) / 2);
}

const tapKey = (page, key) => page.tap(`#touchkeys [data-key="${key}"]`);
const cell = (row, column) => [(column - 1) * 8 + 4, (row - 1) * 8 + 4];
const square = (name) => [(name.charCodeAt(0) - 65) * 30 + 15, (56 - name.charCodeAt(1)) * 24 + 12];

test('a phone held upright: the whole width, keys below, a game by taps to its end', async (t) => {
  const page = await openPage(kUpright, kPhoneAgent);

  await t.test('the picture spans the width, with the touch keys below it in view', async () => {
    const shown = await layout(page);
    console.log(`390 x 844: picture ${shown.picture.width} x ${shown.picture.height} CSS px, ` +
      `a square ${squareWidth(shown.picture).toFixed(1)} px wide`);
    assert.ok(shown.picture.width / shown.viewport.width >= 0.99, 'the picture spans the width');
    assert.ok(Math.abs(shown.picture.width * 3 - shown.picture.height * 4) < 2, '4:3');
    assert.ok(squareWidth(shown.picture) >= 36, 'a square a finger can hit');
    assert.equal(shown.canvas.rendering, 'auto', 'scaled smoothly');
    assert.ok(shown.strip.top >= shown.picture.bottom, 'the keys below the picture');
    assert.ok(shown.bar.bottom <= shown.viewport.height, 'the bar in view');
    assert.ok(shown.keysInView, 'every touch key in view and big enough');
    assert.ok(shown.scrollHeight <= shown.viewport.height, 'nothing to scroll');
    assert.equal(await page.title(), 'DARVOLT');
  });

  await t.test('taps on the margin are the keys the screens ask for', async () => {
    await tapMargin(page);  // "PRESS ANY KEY TO CONTINUE"
    await waitForText(page, 'FOR COLOR TV/MONITOR');
    await tapKey(page, '1');
    await waitForText(page, 'TEST LINE');
    await tapMargin(page);  // "PRESS <ENTER>"
    await waitForText(page, 'CURRENT DISPLAY CHARACTERISTICS');
    await tapMargin(page);  // "PRESS <SPACE BAR> to START GAME"
    await waitForText(page, 'Player vs. Computer');
  });

  await t.test('DARV1 starts by taps and a move is entered by two', async () => {
    await tapPicture(page, ...cell(3, 10));  // <1>
    await waitForText(page, 'to start new game');
    await tapMargin(page);
    await waitForText(page, 'LEVEL of play');
    await tapKey(page, '1');
    await waitForText(page, 'WHITE pieces');
    await tapPicture(page, ...cell(2, 29));  // the Y of <Y/N>
    await waitForText(page, 'INP->KBD');
    assert.equal(await page.title(), 'DARV1', 'the page is named after the running program');
    await tapPicture(page, ...square('E2'));
    await waitForText(page, 'E 2');
    await tapPicture(page, ...square('E4'));
    // Answered: the computer's clock on row 22 and move entry waiting again.
    await page.waitForFunction(() => {
      const rows = (DarvPage.screenText || '').split('\n');
      return /\d\d:\d\d/.test(rows[21] || '') && (rows[9] || '').includes('MOVE');
    }, { timeout: kComputerSeconds * 1000, polling: 100 });
  });

  await t.test('after Ctrl+E a line under the picture says a tap starts again', async () => {
    assert.equal((await layout(page)).ended, null, 'no end line while the game runs');
    await page.tap('#touchkeys [data-key="e"][data-modifiers="c"]');
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10000 });
    const shown = await layout(page);
    assert.equal(shown.endedText, 'The game has ended. Press a key or tap to start again.');
    assert.ok(shown.ended.top >= shown.picture.bottom - 1, 'under the picture');
    assert.ok(shown.ended.bottom <= shown.stage.bottom, 'in view');
    await tapPicture(page, 160, 100);
    await waitForText(page, 'CURRENT DISPLAY CHARACTERISTICS');
    assert.equal((await layout(page)).ended, null, 'the line goes with the new start');
    assert.equal(await page.title(), 'DARVOLT');
  });

  await page.browserContext().close();
});

test('a phone held sideways: the whole height, keys beside', async () => {
  const page = await openPage(kSideways, kPhoneAgent);
  const shown = await layout(page);
  console.log(`844 x 390: picture ${shown.picture.width} x ${shown.picture.height} CSS px, ` +
    `a square ${squareWidth(shown.picture).toFixed(1)} px wide`);
  assert.ok(shown.picture.height / shown.viewport.height >= 0.99, 'the picture spans the height');
  assert.ok(Math.abs(shown.picture.width * 3 - shown.picture.height * 4) < 2, '4:3');
  assert.ok(shown.strip.left >= shown.picture.right, 'the keys beside the picture');
  assert.ok(shown.bar.left >= shown.picture.right && shown.bar.bottom <= shown.viewport.height,
    'the bar beside it, in view');
  assert.ok(shown.keysInView, 'every touch key in view and big enough');
  await page.browserContext().close();
});

test('on a desktop: whole factors where they fit, smooth below factor 2', async () => {
  const cases = [
    // 1000 x 700 leaves room for factor 2 (640 x 480), one canvas pixel per screen pixel.
    { viewport: { width: 1000, height: 700 }, whole: true },
    { viewport: { width: 1000, height: 700, deviceScaleFactor: 2 }, whole: true },
    // Below factor 2 the picture fills the width or the height.
    { viewport: { width: 480, height: 500 }, whole: false },
    { viewport: { width: 900, height: 360 }, whole: false },
  ];
  for (const { viewport, whole } of cases) {
    const page = await openPage(viewport);
    const { picture, stage, canvas } = await layout(page);
    const what = `${viewport.width} x ${viewport.height} at ${canvas.ratio}`;
    assert.equal(canvas.width % 320, 0, `${what}: a whole factor in the canvas`);
    if (whole) {
      assert.ok(canvas.width / 320 >= 2, `${what}: factor 2 or more`);
      assert.equal(picture.width * canvas.ratio, canvas.width, `${what}: one to one`);
      assert.equal(canvas.rendering, 'pixelated', what);
    } else {
      const fills = Math.max(picture.width / stage.width, picture.height / stage.height);
      assert.ok(fills >= 0.99, `${what}: the picture fills the stage (${fills})`);
      assert.equal(canvas.rendering, 'auto', `${what}: scaled smoothly`);
    }
    await page.browserContext().close();
  }
});

test('the border beside the picture shows as far as the shift moves it', async () => {
  const page = await openPage({ width: 1000, height: 700 });
  const unitsWide = async () => {
    const { canvas } = await layout(page);
    return (canvas.width * 240) / canvas.height;
  };
  // A click on a pixel of the picture, which starts 2 x shift units into the canvas.
  const clickPicture = async (x, y, shift) => {
    const { picture } = await layout(page);
    const wide = 320 + 2 * shift;
    await page.mouse.click(picture.left + ((2 * shift + x + 0.5) * picture.width) / wide,
      picture.top + ((y + 0.5) * picture.height) / 200);
  };
  await page.keyboard.press('Space');
  await waitForText(page, 'FOR COLOR TV/MONITOR');
  await page.keyboard.type('1');
  await waitForText(page, 'TEST LINE');
  assert.equal(await unitsWide(), 320, 'no border at the standard position');
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => DarvPage.shiftPixels === 8, { timeout: 5000 });
  assert.equal(await unitsWide(), 336, 'eight units of border either side');
  // The click on the right arrow's label, where the moved picture shows it, moves it again.
  await clickPicture(...cell(2, 18), 8);
  await page.waitForFunction(() => DarvPage.shiftPixels === 16, { timeout: 5000 });
  assert.equal(await unitsWide(), 352);
  // A click on the margin left of the picture is the Enter the screen asks for.
  const { stage } = await layout(page);
  await page.mouse.click(stage.left + 2, stage.top + stage.height / 2);
  await waitForText(page, 'CURRENT DISPLAY CHARACTERISTICS');
  assert.match(await page.evaluate(() => DarvPage.screenText), /Horizontal Shift Value = ?2\b/);
  await page.browserContext().close();
});

test('the page takes the keys the programs read and leaves the browser its own', async () => {
  const page = await openPage({ width: 1000, height: 700 });
  // Each key as dispatched on the canvas: whether the page kept it from the browser.
  const press = (key, modifiers = {}) => page.evaluate((key, modifiers) => {
    const event = new KeyboardEvent('keydown',
      { key, bubbles: true, cancelable: true, ...modifiers });
    document.getElementById('screen').dispatchEvent(event);
    return event.defaultPrevented;
  }, key, modifiers);
  const ctrl = { ctrlKey: true };
  const browsers = [['l', ctrl], ['f', ctrl], ['t', ctrl], ['+', ctrl], ['-', ctrl], ['=', ctrl],
    ['0', ctrl], ['F5', ctrl], ['ArrowLeft', { altKey: true }], ['f', { altKey: true }],
    ['Tab', {}], ['Tab', { shiftKey: true }], ['PageDown', {}], ['r', { metaKey: true }]];
  for (const [key, modifiers] of browsers) {
    assert.equal(await press(key, modifiers), false, `${key} ${JSON.stringify(modifiers)}`);
  }
  // None of them reached the program: its first screen still waits for a key.
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.match(await page.evaluate(() => DarvPage.screenText), /PRESS ANY KEY/);
  const programs = [['Escape', {}], ['Enter', {}], [' ', {}], ['y', {}], ['Y', { shiftKey: true }],
    ['7', {}], ['ArrowLeft', {}], ['F1', {}], ['F10', { shiftKey: true }], ['Backspace', {}],
    ['r', ctrl], ['e', ctrl], ['s', ctrl], ['m', { altKey: true }]];
  for (const [key, modifiers] of programs) {
    assert.equal(await press(key, modifiers), true, `${key} ${JSON.stringify(modifiers)}`);
  }
  await page.browserContext().close();
});
