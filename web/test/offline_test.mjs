// The page as an installed application: its manifest as Chromium reads it, a start with no
// network after the first visit (the server stopped and the browser offline) in which a game
// plays a move, and a new build that replaces the kept copy on the next visit.
//
// node --test web/test/offline_test.mjs, with DARV_PAGE the built page's folder (build/web/page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { servePage } from '../serve.mjs';
import { launchChromium, screenText, startFirstGame, waitForText } from './chromium.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kComputerSeconds = 60;

// The page is served from a copy, which the last test changes into a new build.
let folder;
let server;
let port;
let browser;
let closeBrowser;
let page;
let address;

async function startServer() {
  server = await servePage(folder, port);
  port = server.address().port;
}

// No network at all: the server gone, its open connections closed.
async function stopServer() {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'darv-page-copy-'));
  cpSync(kPageFolder, folder, { recursive: true, preserveTimestamps: true });
  port = 0;
  await startServer();
  address = `http://127.0.0.1:${port}/?screen-text`;
  ({ browser, close: closeBrowser } = await launchChromium());
  page = await browser.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  await page.setViewport({ width: 1000, height: 700 });
});

after(async () => {
  await closeBrowser?.();
  if (server?.listening) await stopServer();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

async function cacheNames() {
  return page.evaluate(() => caches.keys());
}

async function waitUntil(what, condition, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await condition())) {
    if (Date.now() > deadline) assert.fail(`${what} did not happen in ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The computer's answer: its clock on row 22 and move entry waiting again.
async function waitForAnswer() {
  await waitUntil('the computer\'s answer', async () => {
    const rows = (await screenText(page)).split('\n');
    return /\d\d:\d\d/.test(rows[21] || '') && (rows[9] || '').includes('MOVE');
  }, kComputerSeconds);
}

test('the page installs and then starts with no network', async (t) => {
  await page.goto(address);
  await waitForText(page, 'NOT ON DISKETTE');
  await waitUntil('the worker taking the page',
    () => page.evaluate(() => navigator.serviceWorker.controller !== null));
  assert.equal(await page.$eval('#notice', (line) => line.textContent), '',
    'no notice of a new version on the first visit');

  await t.test('Chromium reads the manifest: DARVOLT, standalone, dark, its icons', async () => {
    const session = await page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.name, 'DARVOLT');
    assert.equal(data.display, 'standalone');
    const [red, green, blue] =
      data.theme_color.match(/[0-9a-f]{2}/gi).map((hex) => parseInt(hex, 16));
    assert.ok(red + green + blue < 3 * 64, `theme colour ${data.theme_color} is dark`);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    // Each icon is a picture of the size the manifest gives it.
    for (const icon of data.icons) {
      const size = await page.evaluate(async (src) => {
        const image = await createImageBitmap(await (await fetch(src)).blob());
        return `${image.width}x${image.height}`;
      }, icon.src);
      assert.equal(size, icon.sizes);
    }
    await session.detach();
  });

  await t.test('the worker keeps the files of this build under its version', async () => {
    const names = await cacheNames();
    assert.equal(names.length, 1);
    assert.match(names[0], /^darvolt-\d+\.\d+-[0-9a-f]{16}$/);
    const kept = await page.evaluate(async (name) => {
      const cache = await caches.open(name);
      return (await cache.keys()).map((request) => new URL(request.url).pathname);
    }, names[0]);
    for (const file of ['/', '/darvolt.js', '/darvolt.wasm', '/manifest.webmanifest']) {
      assert.ok(kept.includes(file), `${file} kept: ${kept}`);
    }
  });

  await t.test('offline, a reload starts the launcher and a game plays a move', async () => {
    await stopServer();
    await page.setOfflineMode(true);
    await page.reload();
    await startFirstGame(page);
    await page.keyboard.type('e2e4');
    await waitForAnswer();
  });
});

test('a new build replaces the kept copy on the next visit', async () => {
  // The next build: another version in the worker, a mark in the page. Their precompressed
  // copies are now older than they are, so the server sends the files themselves.
  const worker = join(folder, 'service_worker.js');
  const [oldName] = await cacheNames();
  const newName = 'darvolt-0.0-next';
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(oldName, newName));
  const index = join(folder, 'index.html');
  writeFileSync(index, readFileSync(index, 'utf8')
    .replace('<head>', '<head>\n<meta name="darv-build" content="next">'));
  const nextBuildShown = () => page.evaluate(
    () => document.querySelector('meta[name="darv-build"]') !== null);

  await startServer();
  await page.setOfflineMode(false);
  await page.reload();
  await waitUntil('the notice of the new version', () => page.evaluate(
    () => document.getElementById('notice').textContent.includes('A new version of the page')));
  await waitUntil('the new worker replacing the old cache',
    async () => JSON.stringify(await cacheNames()) === JSON.stringify([newName]));

  await stopServer();
  await page.setOfflineMode(true);
  await page.reload();
  assert.ok(await nextBuildShown(), 'the new build\'s page, from the new cache');
  // The game of the test before is still in progress: the page offers to continue it first.
  const started = () => page.evaluate(
    () => Boolean(window.DarvPage) && DarvPage.firstPictureMs !== null);
  const asked = () => page.evaluate(() => document.querySelector('#resume[open]') !== null);
  await waitUntil('the program starting', async () => (await started()) || (await asked()));
  if (await asked()) await page.click('#resume button[value="new"]');
  await waitUntil('the program drawing its first picture', started);
});
