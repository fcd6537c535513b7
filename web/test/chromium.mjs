// Headless Chromium for the page's tests and benchmark, with a profile of its own: close() ends
// the browser and removes the profile.
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

// CHROMIUM names the browser when it is not `chromium` on the search path.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const path = join(folder, name);
      try {
        if (statSync(path).isFile()) return path;
      } catch {}
    }
  }
  throw new Error('no chromium on the search path (set CHROMIUM)');
}

export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'darv-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
    ignoreDefaultArgs: ['--enable-automation'] });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The rows of the emulated screen, which the page publishes with ?screen-text.
export async function screenText(page) {
  return page.evaluate(() => (window.DarvPage && DarvPage.screenText) || '');
}

export async function waitForText(page, text, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const screen = await screenText(page);
    if (screen.includes(text)) return screen;
    if (Date.now() > deadline) throw new Error(`no "${text}" on the screen:\n${screen}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// From the launcher's first start (no DARVOLT.PRF) to DARV1's move prompt: a colour display at
// the standard position, a new game at level 1 with White.
export async function startFirstGame(page) {
  const steps = [['Space', 'FOR COLOR TV/MONITOR'], ['1', 'TEST LINE'],
    ['Enter', 'CURRENT DISPLAY CHARACTERISTICS'], ['Space', 'Player vs. Computer'],
    ['1', 'to start new game'], ['Space', 'LEVEL of play'], ['1', 'WHITE pieces'],
    ['Y', 'INP->KBD']];
  await waitForText(page, 'NOT ON DISKETTE');
  for (const [key, next] of steps) {
    await page.keyboard.press(key);
    await waitForText(page, next);
  }
}
