// Serves the built site on 127.0.0.1 with the headers it is meant to run
// under: a strict Content-Security-Policy, exact MIME types (the engine needs
// application/wasm), gzip where the browser takes it, and no caching by the
// browser itself (the service worker keeps the site for offline use).
//   node web/serve.mjs SITE_DIR [PORT]     PORT 0 or none: a free port
// Prints the address as its first line: "http://127.0.0.1:PORT/".
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

export const kContentSecurityPolicy = [
  "default-src 'self'", "script-src 'self' 'wasm-unsafe-eval'", "style-src 'self'", "img-src 'self'",
  "font-src 'self'", "connect-src 'self'", "worker-src 'self'", "manifest-src 'self'", "object-src 'none'",
  "base-uri 'none'", "form-action 'none'", "frame-ancestors 'none'"].join('; ');

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Compressed once per file version, not once per request.
const compressed = new Map();
function gzipOnce(file, modified, body) {
  const key = `${file} ${modified}`;
  if (!compressed.has(key)) compressed.set(key, gzipSync(body, {level: 9}));
  return compressed.get(key);
}

export function serveSite(siteDir, port = 0) {
  const root = resolve(siteDir);
  const server = createServer(async (request, response) => {
    const refuse = (status) => { response.writeHead(status, {'Content-Type': 'text/plain'}); response.end(String(status)); };
    if (request.method !== 'GET' && request.method !== 'HEAD') return refuse(405);
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      return refuse(400);
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(join(root, path));
    if (!file.startsWith(root + sep) || path.includes('\0')) return refuse(404);
    const type = kTypes[extname(file)];
    if (!type) return refuse(404);
    let body;
    let modified;
    try {
      const info = await stat(file);
      if (!info.isFile()) return refuse(404);
      modified = info.mtimeMs;
      body = await readFile(file);
    } catch {
      return refuse(404);
    }
    const headers = {
      'Content-Type': type,
      'Content-Security-Policy': kContentSecurityPolicy,
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cache-Control': 'no-cache',
    };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== 'image/png') {
      body = gzipOnce(file, modified, body);
      headers['Content-Encoding'] = 'gzip';
      headers['Vary'] = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [siteDir, port] = process.argv.slice(2);
  if (!siteDir) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const server = await serveSite(siteDir, Number(port || 0));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
