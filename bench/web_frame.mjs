// The browser build against the desktop, in one run, all on this machine's CPU (SwiftShader in
// headless Chromium):
// - the bytes on the wire for a first visit (compressed as `make web-play` serves them) and the
//   first frame's time after the page began loading, unthrottled and on an emulated fast-4G
//   network (9 Mbit/s, 170 ms latency);
// - what a frame of the first level on a fresh save costs, 540 x 960 pixels, one fixed step a
//   frame waiting for its drawing (?measure), split into the game's logic with its store, the
//   save's hand-off to the browser's storage, and drawing; against the same frames of the
//   desktop's logic (a headless run timed by the wall clock) and drawing (the offscreen driver);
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

  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(site$.base + '?measure&fast=1&seed=1');
  const read = () => page.evaluate(() => window.hatchvale.state());
  await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null && window.hatchvale.state().drawn > 120, null, { timeout: 60000 });
  const a = await read();
  await page.waitForFunction(n => window.hatchvale.state().drawn > n + 600, a.drawn, { timeout: 120000 });
  const b = await read();
  await context.close();
  const frames = b.drawn - a.drawn;
  const per = key => (b[key] - a[key]) / frames;
  const events = per('eventsMs'), audio = per('audioMs'), save = per('saveMs'), draw = per('drawMs');
  const logic = per('stepMs') - events - audio;
  const us = x => (x * 1000).toFixed(1) + ' us';
  console.log(`browser frame: logic and store ${us(logic)}, page events and size ${us(events)}, sound ${us(audio)}, ` +
              `hand-off to storage ${us(save)}, drawing ${draw.toFixed(2)} ms, over ${frames} frames at ${b.width}x${b.height}`);
  const short = runDesktop(['--headless', '--seed', '1', '--frames', '120']);
  // Ten thousand more frames: the start's cost drops out of the difference.
  const long = runDesktop(['--headless', '--seed', '1', '--frames', '10120']);
  const desktopLogic = (long.ms - short.ms) / 10000;
  const drawn = runDesktop(['--seed', '1', '--seconds', '10', '--window', '540x960']);
  const m = drawn.out.match(/([\d.]+) ms a frame/);
  console.log(`desktop frame: logic and store ${(desktopLogic * 1000).toFixed(1)} us (headless, CPU time), drawing and all ${m ? m[1] : '?'} ms (offscreen)`);
  console.log(`the game's share, browser / desktop: logic and store ${(logic / desktopLogic).toFixed(2)}, ` +
              `with events, sound and the hand-off ${((logic + events + audio + save) / desktopLogic).toFixed(2)}`);

  // The bot at 4x CPU throttling over real time, against the desktop bot over the same game time.
  if (botSeconds <= 0) process.exitCode = 0;
  else await botRun();
} finally {
  await browser.close();
  site$.close();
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
