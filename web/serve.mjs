// Serves the built page on 127.0.0.1 only: node serve.mjs [FOLDER] [PORT]. Port 0 picks a free
// one; the address goes to standard output as the first line. A port that cannot be had is one
// line on standard error and exit status 2.
//
// Each file goes as the client accepts it: NAME.br or NAME.gz, made beside NAME by the build, when
// the client asks for that encoding and the variant is not older than NAME itself. Every answer
// is revalidated (no-cache with an ETag), so a new build is seen on the next visit and an
// unchanged one costs a 304; the page's worker then keeps its own copy for offline starts.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// The encodings made at build time, the server's preference first.
const kEncodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

// The weight (q) that an Accept-Encoding header gives each coding, '*' included.
function encodingWeights(header) {
  const weights = new Map();
  for (const part of (header || '').split(',')) {
    const [coding, ...parameters] = part.trim().toLowerCase().split(';');
    if (!coding) continue;
    let weight = 1;
    for (const parameter of parameters) {
      const [key, value] = parameter.trim().split('=');
      if (key === 'q') weight = Number(value);
    }
    weights.set(coding, Number.isFinite(weight) ? weight : 0);
  }
  return weights;
}

// The encodings the client accepts, best first: highest weight, then the server's order.
function acceptedEncodings(header) {
  const weights = encodingWeights(header);
  const weightOf = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  return kEncodings
    .map((encoding, order) => ({ ...encoding, weight: weightOf(encoding.name), order }))
    .filter((encoding) => encoding.weight > 0)
    .sort((a, b) => b.weight - a.weight || a.order - b.order);
}

// The file a request path names, relative to the folder: null for a path that cannot be
// decoded, undefined for one that leaves the folder.
function requestedFile(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  const segments = path.split('/');
  if (segments.includes('..')) return undefined;
  const file = posix.normalize(path.endsWith('/') ? path + 'index.html' : path);
  return file.startsWith('/') ? file.slice(1) : file;
}

async function fileStatus(path) {
  try {
    const status = await stat(path);
    return status.isFile() ? status : null;
  } catch {
    return null;
  }
}

// The variant to send: the best accepted precompressed one that is up to date, else the file.
async function chooseVariant(path, original, acceptEncoding) {
  const variants = [];
  for (const encoding of kEncodings) {
    const status = await fileStatus(path + encoding.suffix);
    // gzip and brotli copy the original's time, brotli to the whole second.
    if (status && Math.floor(status.mtimeMs / 1000) >= Math.floor(original.mtimeMs / 1000)) {
      variants.push({ path: path + encoding.suffix, status, encoding: encoding.name });
    }
  }
  const chosen = acceptedEncodings(acceptEncoding)
    .map((accepted) => variants.find((variant) => variant.encoding === accepted.name))
    .find(Boolean);
  return { ...(chosen || { path, status: original, encoding: null }), varies: variants.length > 0 };
}

function entityTag(variant) {
  const { size, mtimeMs } = variant.status;
  const tag = `${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}`;
  return `"${variant.encoding ? `${tag}-${variant.encoding}` : tag}"`;
}

async function answer(folder, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = requestedFile(request.url);
  if (file === null) {
    response.writeHead(400).end();
    return;
  }
  if (file === undefined) {
    response.writeHead(403).end();
    return;
  }
  const path = join(folder, file);
  const original = await fileStatus(path);
  if (!original) {
    response.writeHead(404).end();
    return;
  }
  const variant = await chooseVariant(path, original, request.headers['accept-encoding']);
  const headers = {
    'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
    // Always revalidated: the worker and the page must see a new build on the next visit.
    'Cache-Control': 'no-cache',
    ETag: entityTag(variant),
    'X-Content-Type-Options': 'nosniff',
  };
  if (variant.varies) headers.Vary = 'Accept-Encoding';
  if (request.headers['if-none-match'] === headers.ETag) {
    response.writeHead(304, headers).end();
    return;
  }
  if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
  const body = await readFile(variant.path);
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}

// Listens on 127.0.0.1; the promise fails with the listening error (EADDRINUSE for a taken port).
export function servePage(folder, port = 0) {
  const server = createServer((request, response) => {
    answer(folder, request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500);
      response.end();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      resolve(server);
    });
  });
}

// One line for a port that cannot be had.
export function listenFailure(error, port) {
  if (error.code === 'EADDRINUSE') {
    return `darvolt page: port ${port} on 127.0.0.1 is taken; WEB_PORT=N serves on another`;
  }
  if (error.code === 'EACCES') {
    return `darvolt page: port ${port} needs privileges; WEB_PORT=N serves on another`;
  }
  return `darvolt page: cannot listen on port ${port}: ${error.message}`;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web/page';
  const portText = process.argv[3] ?? '8080';
  const port = Number(portText);
  if (!/^\d+$/.test(portText) || port > 65535) {
    console.error(`darvolt page: port "${portText}" is not a number from 0 to 65535`);
    process.exit(2);
  }
  if (!(await fileStatus(join(folder, 'index.html')))) {
    console.error(`darvolt page: no page in ${folder} (make web builds it)`);
    process.exit(2);
  }
  try {
    const server = await servePage(folder, port);
    console.log(`http://127.0.0.1:${server.address().port}/  (Ctrl+C stops)`);
  } catch (error) {
    console.error(listenFailure(error, port));
    process.exit(2);
  }
}
