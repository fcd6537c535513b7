// The page's announcements for a screen reader, in headless Chromium: DARV1 started by keys,
// then what the live region says at the move prompt, after a move and the computer's reply,
// after a refused move and an invalid key; Alt+R, Alt+S and Alt+P; the names of the page's
// controls.
//
// node --test web/test/announcer_test.mjs, with DARV_PAGE the built page's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { servePage } from '../serve.mjs';
import { launchChromium, startFirstGame, waitForText } from './chromium.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kComputerSeconds = 60;

let server;
let closeBrowser;
let page;

before(async () => {
  server = await servePage(kPageFolder);
  let browser;
  ({ browser, close: closeBrowser } = await launchChromium());
  page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.setViewport({ width: 1000, height: 700 });
  // No ?screen-text: the announcer reads the screen on every visit.
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
});

after(async () => {
  await closeBrowser?.();
  server?.close();
});

// Every announcement so far, in order: the region keeps the last few, so they are gathered as
// they come.
async function gatherAnnouncements() {
  await page.evaluate(() => {
    window.heard = [];
    const region = document.getElementById('announcements');
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const line of change.addedNodes) window.heard.push(line.textContent);
      }
    }).observe(region, { childList: true });
  });
}

async function heard() {
  return page.evaluate(() => window.heard);
}

async function waitToHear(sentence, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const sentences = await heard();
    if (sentences.some((said) => said.includes(sentence))) return sentences;
    if (Date.now() > deadline) assert.fail(`"${sentence}" was not said; heard:\n${sentences.join('\n')}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

async function lastHeard() {
  return (await heard()).at(-1);
}

test('a game of DARV1 followed by its announcements', async (t) => {
  await gatherAnnouncements();
  await startFirstGame(page);

  await t.test('the questions and the move prompt are said', async () => {
    const sentences = await waitToHear('Enter your move.');
    assert.ok(sentences.includes('Enter the level of play: 1, beginner, to 4, advanced.'),
      sentences.join('\n'));
    assert.ok(sentences.includes('Do you want the white pieces? Y or N.'), sentences.join('\n'));
    const region = await page.$eval('#announcements', (node) =>
      ({ live: node.getAttribute('aria-live'), text: node.textContent }));
    assert.equal(region.live, 'polite');
    assert.ok(region.text.includes('Enter your move.'));
  });

  await t.test('a typed move and the prompt after the computer\'s reply', async () => {
    const count = (await heard()).length;
    await page.keyboard.type('e2e4');
    await waitToHear('Player: pawn from e2 to e4.');
    await waitToHear('Computer: ', kComputerSeconds);
    const deadline = Date.now() + kComputerSeconds * 1000;
    while (!(await heard()).slice(count).some((said) => said.includes('Enter your move.'))) {
      if (Date.now() > deadline) assert.fail('the prompt did not come back');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const reply = (await heard()).slice(count).find((said) => said.includes('Computer: '));
    assert.match(reply, /Computer: (pawn|knight) from [a-h][78] to [a-h][3-6]\./);
  });

  await t.test('a refused move is said with what to do', async () => {
    await page.keyboard.type('a1a5');
    await waitToHear('Illegal move. Press any key.');
    await page.keyboard.press('Space');
    await waitForText(page, 'ENTER');
    await page.keyboard.type('z');
    await waitToHear('Invalid key. Enter it again.');
  });

  await t.test('Alt+R says the last announcement again, Alt+S reads the screen, Alt+P the position', async () => {
    const count = (await heard()).length;
    const last = await lastHeard();
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyR');
    await page.keyboard.up('Alt');
    await waitToHear(last);
    assert.equal((await heard()).length, count + 1);
    assert.equal(await lastHeard(), last);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyS');
    await page.keyboard.up('Alt');
    await waitToHear('INP->KBD');
    assert.match(await lastHeard(), /1-SND 2-KEY 3-SLF 4-MOD 5-PRT\.$/);
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyP');
    await page.keyboard.up('Alt');
    await waitToHear('White: king e1, queen d1, rooks a1 h1, bishops c1 f1, knights b1 g1, ' +
      'pawns a2 b2 c2 d2 e4 f2 g2 h2; Black: king e8, queen d8,');
    // None reached the game: its screen still waits for the move after the invalid key.
    await waitForText(page, 'RE-ENTER');
  });
});

test('the picture and every button have a name', async () => {
  const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children || []) walk(child);
  };
  walk(snapshot);
  const picture = nodes.find((node) => node.role === 'img' || node.role === 'image');
  assert.ok(picture && /DARVOLT/.test(picture.name), 'the canvas has no text alternative');
  const buttons = await page.$$eval('button', (all) => all.map((button) =>
    button.getAttribute('aria-label') || button.textContent.trim()));
  assert.ok(buttons.length > 30);
  assert.deepEqual(buttons.filter((name) => !name), []);
  // The download buttons are reached with Tab, after the picture.
  await page.focus('#screen');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Printer log');
  const hint = await page.$eval('#keyhint', (node) => node.textContent);
  assert.match(hint, /Alt\+R.*repeat.*Alt\+S.*read the screen/);
});
