// make web-serve's server, run as that command runs it (node web/serve.mjs FOLDER PORT): bad
// requests answered and survived, the page compressed as the client asks, revalidation, the
// types the worker and the manifest need, and the one line for a port that cannot be had.
//
// node --test web/test/serve_test.mjs, with DARV_PAGE the built page's folder (build/web/page).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { request } from 'node:http';
import { createServer } from 'node:net';
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

const kPageFolder = process.env.DARV_PAGE || 'build/web/page';
const kServer = fileURLToPath(new URL('../serve.mjs', import.meta.url));

// The server as a process; resolves once it has printed its address.
async function startServer(folder) {
  const child = spawn(process.execPath, [kServer, folder, '0'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const line = await new Promise((resolve, reject) => {
    child.stdout.once('data', resolve);
    child.once('exit', (status) => reject(new Error(`the server stopped with status ${status}`)));
  });
  const port = Number(/127\.0\.0\.1:(\d+)/.exec(line.toString())[1]);
  return { child, port };
}

// The server's exit status and what it printed, for arguments with which it cannot serve.
async function refusal(...args) {
  const child = spawn(process.execPath, [kServer, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stdout = '';
  let stderr = '';
  child.stdout.on('data', (data) => { stdout += data; });
  child.stderr.on('data', (data) => { stderr += data; });
  const [status] = await once(child, 'exit');
  return { status, stdout, stderr };
}

// One request with the path exactly as given (no client rewrites it), the body as sent.
function get(port, path, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const sent = request({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks) }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

function decoded(response) {
  const encoding = response.headers['content-encoding'];
  if (encoding === 'br') return brotliDecompressSync(response.body);
  if (encoding === 'gzip') return gunzipSync(response.body);
  assert.equal(encoding, undefined, 'an encoding the test knows');
  return response.body;
}

let page;

before(async () => {
  page = await startServer(kPageFolder);
});

after(() => {
  page?.child.kill();
});

test('a bad request gets its answer and the server goes on', async () => {
  const cases = [
    ['/%E0%A4%A', 'GET', 400],
    ['/%00index.html', 'GET', 400],
    // Dot segments that the address resolves stay inside the folder; encoded slashes do not.
    ['/../../etc/passwd', 'GET', 404],
    ['/%2e%2e/%2e%2e/etc/passwd', 'GET', 404],
    ['/..%2f..%2fetc%2fpasswd', 'GET', 403],
    ['/no-such-file.js', 'GET', 404],
    ['/', 'POST', 405],
    ['/', 'DELETE', 405],
  ];
  for (const [path, method, status] of cases) {
    assert.equal((await get(page.port, path, {}, method)).status, status, `${method} ${path}`);
  }
  const index = await get(page.port, '/');
  assert.equal(index.status, 200);
  assert.deepEqual(decoded(index), readFileSync(join(kPageFolder, 'index.html')));
});

test('the page goes compressed as the client asks, the same files when decoded', async () => {
  const cases = [
    ['gzip, deflate, br', 'br'],
    ['br', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    ['gzip;q=0.8, br;q=0.5', 'gzip'],
    ['*', 'br'],
    ['*;q=0', undefined],
    ['identity', undefined],
    ['', undefined],
  ];
  for (const file of ['index.html', 'darvolt.js', 'darvolt.wasm', 'service_worker.js',
    'manifest.webmanifest']) {
    const original = readFileSync(join(kPageFolder, file));
    for (const [accept, encoding] of cases) {
      const response = await get(page.port, `/${file}`, { 'Accept-Encoding': accept });
      assert.equal(response.status, 200);
      assert.equal(response.headers['content-encoding'], encoding, `${file} for "${accept}"`);
      assert.equal(response.headers.vary, 'Accept-Encoding');
      assert.equal(Number(response.headers['content-length']), response.body.length);
      assert.ok(decoded(response).equals(original), `${file} for "${accept}" decodes to itself`);
    }
  }
  const wasm = await get(page.port, '/darvolt.wasm', { 'Accept-Encoding': 'br' });
  assert.ok(wasm.body.length < readFileSync(join(kPageFolder, 'darvolt.wasm')).length / 3,
    `the program compressed to ${wasm.body.length} bytes`);
});

test('an unchanged file costs a 304 on revalidation, per encoding', async () => {
  const brotli = await get(page.port, '/darvolt.wasm', { 'Accept-Encoding': 'br' });
  const plain = await get(page.port, '/darvolt.wasm');
  assert.notEqual(brotli.headers.etag, plain.headers.etag);
  const again = await get(page.port, '/darvolt.wasm',
    { 'Accept-Encoding': 'br', 'If-None-Match': brotli.headers.etag });
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  const other = await get(page.port, '/darvolt.wasm', { 'If-None-Match': brotli.headers.etag });
  assert.equal(other.status, 200);
  const head = await get(page.port, '/darvolt.wasm', {}, 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-length'], plain.headers['content-length']);
  assert.equal(head.body.length, 0);
});

test('each file goes with the type and the caching the browser needs', async () => {
  const cases = [
    ['/', /^text\/html/],
    ['/darvolt.js', /^text\/javascript/],
    ['/darvolt.wasm', /^application\/wasm$/],
    // A worker is registered only from a JavaScript type.
    ['/service_worker.js', /^text\/javascript/],
    ['/manifest.webmanifest', /^application\/manifest\+json/],
    ['/icon-192.png', /^image\/png$/],
  ];
  for (const [path, type] of cases) {
    const response = await get(page.port, path, { 'Accept-Encoding': 'gzip' });
    assert.equal(response.status, 200, path);
    assert.match(response.headers['content-type'], type, path);
    // Revalidated on every visit, so that a new build's worker is found.
    assert.equal(response.headers['cache-control'], 'no-cache', path);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', path);
  }
});

test('a precompressed copy older than its file is not sent', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'darv-serve-'));
  const file = join(folder, 'index.html');
  writeFileSync(file, 'the new page');
  writeFileSync(file + '.gz', gzipSync('the old page'));
  const hourAgo = new Date(Date.now() - 3600 * 1000);
  utimesSync(file + '.gz', hourAgo, hourAgo);
  const server = await startServer(folder).catch((error) => {
    rmSync(folder, { recursive: true, force: true });
    throw error;
  });
  try {
    const response = await get(server.port, '/', { 'Accept-Encoding': 'gzip' });
    assert.equal(response.headers['content-encoding'], undefined);
    assert.equal(response.body.toString(), 'the new page');
  } finally {
    server.child.kill();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('a port it cannot have, or no page, is one line and exit status 2', async () => {
  const taken = createServer();
  taken.listen(0, '127.0.0.1');
  await once(taken, 'listening');
  const port = taken.address().port;
  try {
    const cases = [
      [[kPageFolder, String(port)],
        new RegExp(`^darvolt page: port ${port} on 127\\.0\\.0\\.1 is taken`)],
      [[kPageFolder, 'eighty'], /^darvolt page: port "eighty" is not a number from 0 to 65535$/],
      [[kPageFolder, '70000'], /^darvolt page: port "70000" is not a number/],
      [[join(tmpdir(), 'darv-no-such-page'), '0'], /^darvolt page: no page in .*darv-no-such-page/],
    ];
    for (const [args, line] of cases) {
      const { status, stdout, stderr } = await refusal(...args);
      assert.equal(status, 2, `exit status for ${args}`);
      assert.equal(stdout, '');
      const lines = stderr.split('\n').filter(Boolean);
      assert.equal(lines.length, 1, `one line: ${stderr}`);
      assert.match(lines[0], line);
    }
  } finally {
    taken.close();
  }
});
