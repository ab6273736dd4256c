// The page's files over HTTP on 127.0.0.1, as `make web-play` serves them: a file with a
// compressed copy beside it (FILE.br, FILE.gz) is sent as that copy with its Content-Encoding when
// the browser accepts it. Counts the bytes each file put on the wire. `offline` makes every
// request fail, as with the network cut.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// The page is cross-origin isolated (it loads nothing from elsewhere), which gives it the
// browser's precise timer: 5 us steps instead of 100 us, fine enough to time a single frame.
export const ISOLATED = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

export async function serveSite(site) {
  const served = new Map();  // file -> bytes sent, last time it was asked for
  // Files a test serves beside the page (a recording), by name.
  // `site` may be pointed at another build while the server runs, as a new build is served.
  const state = { offline: false, served, requests: 0, extra: new Map(), site };
  const server = http.createServer((req, res) => {
    if (state.offline) { req.socket.destroy(); return; }
    ++state.requests;
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    // A page of the game's origin that runs no game, for looking into its storage.
    if (name === 'no-game') { res.writeHead(200, { 'Content-Type': 'text/html', ...ISOLATED }); res.end('<!doctype html><title>-</title>'); return; }
    if (state.extra.has(name)) { res.writeHead(200, { 'Content-Type': 'text/plain', ...ISOLATED }); res.end(state.extra.get(name)); return; }
    const file = path.join(state.site, name);
    if (name.includes('..') || !TYPES[path.extname(file)] || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    const accepted = String(req.headers['accept-encoding'] || '').split(',').map(e => e.split(';')[0].trim());
    const headers = { 'Content-Type': TYPES[path.extname(file)], 'Cache-Control': 'no-cache', ...ISOLATED };
    let body = null;
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']])
      if (!body && accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        body = fs.readFileSync(file + suffix);
        headers['Content-Encoding'] = encoding;
        headers['Vary'] = 'Accept-Encoding';
      }
    body = body || fs.readFileSync(file);
    served.set(name, body.length);
    res.writeHead(200, headers);
    res.end(body);
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  state.base = `http://127.0.0.1:${server.address().port}/`;
  state.close = () => { server.closeAllConnections?.(); server.close(); };
  return state;
}
