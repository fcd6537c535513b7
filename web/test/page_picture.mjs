// The README's pictures of the page: node web/test/page_picture.mjs FILE [phone], with DARV_PAGE
// the built page's folder. Plays from the launcher into DARV1 and one move, then takes the
// picture, in a desktop's window or on a phone held upright (390 x 844, touch).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { servePage } from '../serve.mjs';

const output = process.argv[2] || 'docs/browser.png';
const viewport = process.argv[3] === 'phone'
  ? { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true }
  : { width: 960, height: 640 };
const server = await servePage(process.env.DARV_PAGE || 'build/web/page');
const profile = mkdtempSync(join(tmpdir(), 'darv-chromium-'));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args,
});
try {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`http://127.0.0.1:${server.address().port}/?screen-text`);
  const waitFor = (text) => page.waitForFunction(
    (wanted) => (window.DarvPage?.screenText || '').includes(wanted), { timeout: 20000 }, text);
  const steps = [['press', 'Space', 'FOR COLOR'], ['type', '1', 'TEST LINE'],
    ['press', 'Enter', 'CURRENT DISPLAY'], ['press', 'Space', 'Player vs.'],
    ['type', '1', 'start new game'], ['press', 'Space', 'LEVEL of play'],
    ['type', '2', 'WHITE pieces'], ['type', 'Y', 'INP->KBD']];
  await waitFor('NOT ON DISKETTE');
  for (const [how, key, next] of steps) {
    await (how === 'press' ? page.keyboard.press(key) : page.keyboard.type(key));
    await waitFor(next);
  }
  await page.keyboard.type('e2e4');
  await new Promise((resolve) => setTimeout(resolve, 3000));
  await page.screenshot({ path: output });
  console.log(output);
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
