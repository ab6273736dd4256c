// The browser build against the desktop, in one run, all on this machine's CPU (SwiftShader in
// headless Chromium):
// - the bytes on the wire for a first visit (compressed as `make web-play` serves them) and the
//   first frame's time after the page began loading, unthrottled and on an emulated fast-4G
//   network (9 Mbit/s, 170 ms latency);
// - what a frame of the first level on a fresh save costs, 540 x 960 pixels, one fixed step a
//   frame waiting for its drawing (?measure), split into the game's logic with its store, the
//   save's hand-off to the browser's storage, and drawing, timed by the page's precise timer (the
//   server isolates the page); the same with thirty steps a frame, the first step apart from
//   the rest; the calls from the module into JavaScript a frame, WebGL's among them;
// - against the desktop's step following a step (a headless run's CPU time) and its step between
//   drawn frames (the offscreen driver, the step's own CPU time), and its drawing;
// - with ?bot and a fixed seed at 4x CPU throttling, the lands opened and the game clock against
//   real time, against the desktop bot over the same game time.
// Usage: node bench/web_frame.mjs SITE_DIR TOOLS_DIR DESKTOP_EXECUTABLE [BOT_SECONDS]
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveSite } from '../tests/web/site_server.mjs';

const [site, tools, desktop, botArg] = process.argv.slice(2);
if (!site || !tools || !desktop) { console.error('usage: web_frame.mjs SITE_DIR TOOLS_DIR DESKTOP_EXECUTABLE [BOT_SECONDS]'); process.exit(2); }
const botSeconds = Number(botArg || 120);
const { chromium } = createRequire(path.join(path.resolve(tools), 'package.json'))('playwright-core');
const site$ = await serveSite(site);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: false,
  args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5 };

// A desktop run; `ms` is the CPU time it took (user and system), which a loaded machine
// disturbs far less than the wall clock.
function runDesktop(args) {
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-bench-'));
  const out = execFileSync('bash', ['-c', '"$@" && times', 'run', desktop, ...args, '--data-dir', save],
                           { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  fs.rmSync(save, { recursive: true, force: true });
  const children = out.trim().split('\n').pop().match(/(\d+)m([\d.]+)s (\d+)m([\d.]+)s/);
  const ms = children ? (Number(children[1]) * 60 + Number(children[2]) + Number(children[3]) * 60 + Number(children[4])) * 1000 : NaN;
  return { out, ms };
}

// A first visit in a fresh profile; `network` as Chromium's network conditions.
async function firstVisit(network) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  if (network) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
  }
  site$.served.clear();
  await page.goto(site$.base + '?seed=1');
  await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null, null, { timeout: 120000 });
  const first = await page.evaluate(() => window.hatchvale.firstFrameMs);
  const bytes = [...site$.served].map(([f, n]) => `${f} ${n}`).join(', ');
  const total = [...site$.served.values()].reduce((x, y) => x + y, 0);
  await context.close();
  return { first, bytes, total };
}

try {
  const plain = await firstVisit(null);
  console.log(`over the wire: ${plain.total} bytes (${(plain.total / 1e6).toFixed(2)} MB): ${plain.bytes}`);
  console.log(`first frame, unthrottled: ${plain.first.toFixed(0)} ms after the page began loading`);
  const fast4g = await firstVisit({ latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 });
  console.log(`first frame, fast 4G (9 Mbit/s, 170 ms): ${fast4g.first.toFixed(0)} ms`);

  // The page is cross-origin isolated by its server, so its timer has 5 us steps, not 100 us.
  const one = await measure('?measure&fast=1&seed=1', 600);
  const us = x => (x * 1000).toFixed(1) + ' us';
  console.log(`browser frame (${one.isolated ? 'precise timer' : 'timer coarsened to 100 us'}): logic and store ${us(one.logic)}, ` +
              `page events and size ${us(one.events)}, sound ${us(one.audio)}, hand-off to storage ${us(one.save)}, ` +
              `drawing ${one.draw.toFixed(2)} ms, over ${one.frames} frames at ${one.width}x${one.height}`);
  // Thirty steps a frame: the first follows the drawing as the one step of a played frame does,
  // the others follow a step, with the processor's caches still holding the game.
  const many = await measure('?measure&fast=30&seed=1', 200);
  const later = (many.logic - many.first) / (many.steps / many.frames - 1);
  console.log(`browser, 30 steps a frame: the first ${us(many.first)}, each later one ${us(later)}`);
  const calls = await callsPerFrame('?seed=1&worldscale=1', 300);
  console.log(`browser calls from the game into JavaScript: ${calls.total.toFixed(1)} a frame, of them ${calls.gl.toFixed(1)} WebGL ` +
              `(${calls.steps.toFixed(2)} steps a frame); most: ${calls.top}`);

  const short = runDesktop(['--headless', '--seed', '1', '--frames', '120']);
  // Ten thousand more frames: the start's cost drops out of the difference.
  const long = runDesktop(['--headless', '--seed', '1', '--frames', '10120']);
  const desktopLogic = (long.ms - short.ms) / 10000;
  // Drawn frames: the step's own CPU time between frames as played, over two lengths of run.
  const drawnRun = seconds => {
    const out = runDesktop(['--seed', '1', '--seconds', String(seconds), '--window', '540x960']).out;
    const m = out.match(/(\d+) frames drawn in [\d.]+ s of real time \(([\d.]+) ms a frame, the game's step ([\d.]+) us/);
    return m ? { frames: Number(m[1]), frameMs: Number(m[2]), stepUs: Number(m[3]) } : null;
  };
  const d10 = drawnRun(10), d40 = drawnRun(40);
  const drawnStep = d10 && d40 ? (d40.stepUs * d40.frames - d10.stepUs * d10.frames) / (d40.frames - d10.frames) / 1000 : NaN;
  console.log(`desktop frame: logic and store ${us(desktopLogic)} a step following a step (headless, CPU time), ` +
              `${us(drawnStep)} a step between drawn frames (offscreen, the step's CPU time), drawing and all ${d40 ? d40.frameMs : '?'} ms`);
  console.log(`the game's share, browser / desktop: a played frame's step ${(one.logic / drawnStep).toFixed(2)}, ` +
              `with events, sound and the hand-off ${((one.logic + one.events + one.audio + one.save) / drawnStep).toFixed(2)}; ` +
              `a step following a step ${(later / desktopLogic).toFixed(2)}`);

  // The bot at 4x CPU throttling over real time, against the desktop bot over the same game time.
  if (botSeconds <= 0) process.exitCode = 0;
  else await botRun();
} finally {
  await browser.close();
  site$.close();
}

// A page's frames after the first 120: the logic and store (the steps without the page's
// events and the sound), the first step of a frame, and the rest, in ms a frame.
async function measure(query, frames) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(site$.base + query);
  const read = () => page.evaluate(() => window.hatchvale.state());
  await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null && window.hatchvale.state().drawn > 120, null, { timeout: 60000 });
  const isolated = await page.evaluate(() => self.crossOriginIsolated);
  const a = await read();
  await page.waitForFunction(n => window.hatchvale.state().drawn > n, a.drawn + frames, { timeout: 300000 });
  const b = await read();
  await context.close();
  const n = b.drawn - a.drawn;
  const per = key => (b[key] - a[key]) / n;
  const events = per('eventsMs'), audio = per('audioMs');
  return { isolated, frames: n, steps: b.steps - a.steps, width: b.width, height: b.height, events, audio, save: per('saveMs'),
           draw: per('drawMs'), logic: per('stepMs') - events - audio, first: per('firstStepMs') };
}

// Every call from the module into the page's JavaScript (WebGL's among them), counted by name
// through the module's imports, a frame on average.
async function callsPerFrame(query, frames) {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    const calls = window.hvCalls = new Map();
    const wrap = imports => {
      for (const space of Object.values(imports || {}))
        for (const [name, f] of Object.entries(space))
          if (typeof f === 'function') {
            const label = f.name || name;
            space[name] = function (...args) { calls.set(label, (calls.get(label) || 0) + 1); return f.apply(this, args); };
          }
      return imports;
    };
    const streaming = WebAssembly.instantiateStreaming, plain = WebAssembly.instantiate;
    WebAssembly.instantiateStreaming = (source, imports) => streaming(source, wrap(imports));
    WebAssembly.instantiate = (bytes, imports) => plain(bytes, wrap(imports));
  });
  const page = await context.newPage();
  await page.goto(site$.base + query);
  await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null && window.hatchvale.state().drawn > 120, null, { timeout: 60000 });
  const read = () => page.evaluate(() => ({ s: window.hatchvale.state(), calls: [...window.hvCalls] }));
  const a = await read();
  await page.waitForFunction(n => window.hatchvale.state().drawn > n, a.s.drawn + frames, { timeout: 300000 });
  const b = await read();
  await context.close();
  const n = b.s.drawn - a.s.drawn, before = new Map(a.calls);
  const rows = b.calls.map(([name, count]) => [name, (count - (before.get(name) || 0)) / n]).filter(r => r[1] > 0).sort((x, y) => y[1] - x[1]);
  const sum = list => list.reduce((t, r) => t + r[1], 0);
  return { total: sum(rows), gl: sum(rows.filter(r => /_gl[A-Z]/.test(r[0]))), steps: (b.s.steps - a.s.steps) / n,
           top: rows.slice(0, 8).map(([name, count]) => `${name.replace(/^_emscripten_/, '')} ${count.toFixed(1)}`).join(', ') };
}

async function botRun() {
  const slow = await browser.newContext(phone);
  const botPage = await slow.newPage();
  const cdp = await slow.newCDPSession(botPage);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await botPage.goto(site$.base + '?bot&seed=1');
  await botPage.waitForFunction(() => window.hatchvale.firstFrameMs !== null, null, { timeout: 120000 });
  const startState = await botPage.evaluate(() => window.hatchvale.state());
  const startReal = Date.now();
  await botPage.waitForTimeout(botSeconds * 1000);
  const end = await botPage.evaluate(() => window.hatchvale.state());
  const real = (Date.now() - startReal) / 1000;
  await slow.close();
  const gameSeconds = (end.steps - startState.steps) / 60;
  console.log(`browser bot at 4x throttling: ${real.toFixed(0)} s real, ${gameSeconds.toFixed(1)} s of game ` +
              `(${(gameSeconds / real).toFixed(2)} s a second), level ${end.level}, ${end.landsOpen} lands open, ` +
              `drawing at ${end.width}x${end.height}`);
  const stats = path.join(os.tmpdir(), `hatchvale-bench-stats-${process.pid}.csv`);
  runDesktop(['--headless', '--bot', '--seed', '1', '--seconds', String(Math.max(1, Math.round(end.steps / 60))), '--stats', stats]);
  const rows = fs.readFileSync(stats, 'utf8').trim().split('\n');
  fs.rmSync(stats, { force: true });
  const columns = rows[0].split(','), last = rows[rows.length - 1].split(',');
  const column = name => last[columns.indexOf(name)];
  console.log(`desktop bot over ${(end.steps / 60).toFixed(0)} s of game: level ${column('level')}, ${column('lands_open')} lands open`);
}
