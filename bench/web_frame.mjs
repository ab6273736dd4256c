// What a frame costs in the browser against the desktop build, in one run: the first level on a
// fresh save, 540 x 960 pixels, drawn on the CPU in both (SwiftShader in headless Chromium, the
// offscreen SDL driver on Mesa's software renderer). In the page each frame is one fixed step
// plus drawing, waiting for the drawing to finish (?measure). Also prints the first frame's time
// after the page began loading and the size of every file the page downloaded.
// Usage: node bench/web_frame.mjs SITE_DIR TOOLS_DIR DESKTOP_EXECUTABLE
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const [site, tools, desktop] = process.argv.slice(2);
const { chromium } = createRequire(path.join(path.resolve(tools), 'package.json'))('playwright-core');
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const served = new Map();
const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname.replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, name);
  if (name.includes('..') || !TYPES[path.extname(file)] || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  const body = fs.readFileSync(file);
  served.set(name, body.length);
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)], 'Cache-Control': 'no-store' });
  res.end(body);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false,
  args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
try {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5 });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/?measure&fast=1&seed=1`);
  await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 });
  const first = await page.evaluate(() => window.hatchvale.firstFrameMs);
  const read = () => page.evaluate(() => window.hatchvale.state());
  await page.waitForFunction(() => window.hatchvale.state().drawn > 120, null, { timeout: 60000 });
  const a = await read();
  await page.waitForFunction(n => window.hatchvale.state().drawn > n + 600, a.drawn, { timeout: 120000 });
  const b = await read();
  const frames = b.drawn - a.drawn;
  const step = (b.stepMs - a.stepMs) / frames, draw = (b.drawMs - a.drawMs) / frames;
  console.log(`first frame: ${first.toFixed(0)} ms after the page began loading`);
  const total = [...served.values()].reduce((x, y) => x + y, 0);
  console.log('download: ' + [...served].map(([f, n]) => `${f} ${n} bytes`).join(', ') + `; total ${total} bytes (${(total / 1048576).toFixed(2)} MiB)`);
  console.log(`browser: ${(step + draw).toFixed(2)} ms a frame (game ${step.toFixed(2)} ms, drawing ${draw.toFixed(2)} ms) over ${frames} frames`);
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-bench-'));
  const out = execFileSync(desktop, ['--seed', '1', '--seconds', '10', '--window', '540x960', '--data-dir', save],
                           { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  fs.rmSync(save, { recursive: true, force: true });
  const m = out.match(/([\d.]+) ms a frame/);
  console.log(`desktop offscreen: ${m ? m[1] : '?'} ms a frame (${out.trim().split('\n').pop()})`);
  if (m) console.log(`browser / desktop: ${((step + draw) / Number(m[1])).toFixed(2)}`);
} finally {
  await browser.close();
  server.close();
}
