// The page's speed as a phone sees it, measured in headless Chromium and printed (a benchmark:
// a missed goal is reported, not failed):
//   - the bytes a first visit costs, compressed as Chromium asks for them, the worker's copies
//     included (goal: at most 250 kB, of 1000 bytes);
//   - the time from navigation to the first picture with the processor four times slower, on a
//     first visit and on a later one that the worker serves (goal: within 1 s);
//   - how busy the main thread is while DARV1 waits at the move prompt (goal: under 1 %).
//
// node web/test/speed_bench.mjs, with DARV_PAGE the built page's folder (build/web/page).
import { servePage } from '../serve.mjs';
import { launchChromium, startFirstGame } from './chromium.mjs';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kGoalBytes = 250 * 1000;
const kGoalFirstPictureMs = 1000;
const kGoalBusy = 0.01;
const kSlowdown = 4;
const kRuns = 5;
const kIdleSeconds = 10;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const goal = (met) => (met ? 'goal met' : 'GOAL MISSED');

// Every byte the server writes, headers included, and each answer's size.
function countBytes(server) {
  const sockets = new Set();
  const answers = [];
  server.on('connection', (socket) => sockets.add(socket));
  server.on('request', (request, response) => {
    const socket = request.socket;
    const before = socket.bytesWritten;
    response.on('finish', () => {
      const path = new URL(request.url, 'http://localhost').pathname;
      answers.push({ path, status: response.statusCode, bytes: socket.bytesWritten - before });
    });
  });
  return {
    total: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    answers,
  };
}

async function firstPictureMs(page) {
  await page.waitForFunction(() => window.DarvPage && DarvPage.firstPictureMs !== null,
    { timeout: 30000, polling: 20 });
  return page.evaluate(() => DarvPage.firstPictureMs);
}

// A new profile's first visit, until the worker has kept the page's files.
async function firstVisit(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.waitForNetworkIdle({ idleTime: 500 });
  return { context, page };
}

async function measureBytes(browser, address, counter) {
  const { context } = await firstVisit(browser, address);
  await context.close();
  const byPath = new Map();
  for (const { path, status, bytes } of counter.answers) {
    const entry = byPath.get(path) || { bytes: 0, statuses: [] };
    entry.bytes += bytes;
    entry.statuses.push(status);
    byPath.set(path, entry);
  }
  return { total: counter.total(), byPath };
}

async function measureFirstPicture(browser, address) {
  const first = [];
  const later = [];
  for (let run = 0; run < kRuns; ++run) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulateCPUThrottling(kSlowdown);
    await page.goto(address);
    first.push(await firstPictureMs(page));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.waitForNetworkIdle({ idleTime: 300 });
    await page.reload();
    later.push(await firstPictureMs(page));
    await context.close();
  }
  return { first: median(first), later: median(later) };
}

// The share of the time the renderer's main thread spends on tasks while the page waits.
async function busyFraction(page) {
  const before = await page.metrics();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const now = await page.metrics();
  return (now.TaskDuration - before.TaskDuration) / (now.Timestamp - before.Timestamp);
}

async function measureIdle(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(address + '?screen-text');
  await startFirstGame(page);
  const plain = await busyFraction(page);
  await page.emulateCPUThrottling(kSlowdown);
  const slow = await busyFraction(page);
  await context.close();
  return { plain, slow };
}

const server = await servePage(kPageFolder);
const counter = countBytes(server);
const address = `http://127.0.0.1:${server.address().port}/`;
const { browser, close } = await launchChromium();
try {
  const bytes = await measureBytes(browser, address, counter);
  const picture = await measureFirstPicture(browser, address);
  const idle = await measureIdle(browser, address);

  const kB = (value) => `${(value / 1000).toFixed(1)} kB`;
  const files = [...bytes.byPath].map(([path, { bytes: sent, statuses }]) =>
    `${path} ${kB(sent)} (${statuses.join(', ')})`);
  console.log('The page\'s speed (benchmark; Chromium, this machine):');
  console.log(`  first visit: ${kB(bytes.total)} sent, compressed, the worker's copies included ` +
    `[${goal(bytes.total <= kGoalBytes)}: at most ${kB(kGoalBytes)}]`);
  console.log(`    ${files.join('; ')}`);
  console.log(`  first picture, processor ${kSlowdown}x slower (median of ${kRuns}): ` +
    `${picture.first.toFixed(0)} ms on a first visit, ` +
    `${picture.later.toFixed(0)} ms from the worker ` +
    `[${goal(Math.max(picture.first, picture.later) <= kGoalFirstPictureMs)}: within ` +
    `${kGoalFirstPictureMs} ms]`);
  console.log(`  main thread at DARV1's move prompt over ${kIdleSeconds} s: ` +
    `${(idle.plain * 100).toFixed(2)} % busy, ${(idle.slow * 100).toFixed(2)} % with the ` +
    `processor ${kSlowdown}x slower [${goal(Math.max(idle.plain, idle.slow) < kGoalBusy)}: under ` +
    `${kGoalBusy * 100} %]`);
} finally {
  await close();
  server.close();
}
