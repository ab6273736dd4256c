// The browser build in a real browser (headless Chromium on the CPU): the page draws the first
// level with its HUD, a finger dragged with real touch events walks the character, and a reload
// brings back the balances and the lands. Usage: node web_test.mjs SITE_DIR TOOLS_DIR [SHOTS_DIR]
// Prints the first frame's time and what the page downloaded; asserts on behaviour, not speed.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serveSite } from './site_server.mjs';

const [site, tools, shots, desktop] = process.argv.slice(2);
if (!site || !tools) { console.error('usage: web_test.mjs SITE_DIR TOOLS_DIR [SHOTS_DIR [DESKTOP_EXECUTABLE]]'); process.exit(2); }
for (const file of ['index.html', 'hatchvale.js', 'hatchvale.wasm', 'hatchvale.data', 'sw.js', 'icon-512.png'])
  if (!fs.existsSync(path.join(site, file))) { console.error(`web test: ${path.join(site, file)} is missing; run make web first`); process.exit(1); }
const { chromium } = createRequire(path.join(path.resolve(tools), 'package.json'))('playwright-core');

const site$ = await serveSite(site);
const { base, served } = site$;

let browser;
const LAUNCH = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: false,  // the new headless mode is asked for by name below
  args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  timeout: 60000,
};
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, hasTouch: true, isMobile: true };
let failures = 0, passes = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  ok ? ++passes : ++failures;
  return ok;
}
const consoleLines = [];

// Colours of the canvas as the compositor shows them: the page decodes its own screenshot.
async function picture(page, name) {
  const canvas = page.locator('#canvas');
  const png = await canvas.screenshot({ timeout: 30000 });
  if (shots) { fs.mkdirSync(shots, { recursive: true }); fs.writeFileSync(path.join(shots, name + '.png'), png); }
  return page.evaluate(async b64 => {
    const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
    const image = await createImageBitmap(blob);
    const c = new OffscreenCanvas(image.width, image.height);
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const { data, width, height } = g.getImageData(0, 0, image.width, image.height);
    let green = 0, water = 0, panel = 0, light = 0, all = 0;
    const colours = new Set();
    for (let y = 0; y < height; y += 2) for (let x = 0; x < width; x += 2) {
      const i = (y * width + x) * 4, r = data[i], gr = data[i + 1], b = data[i + 2];
      ++all;
      colours.add((r >> 4) << 8 | (gr >> 4) << 4 | (b >> 4));
      if (gr > 120 && gr > r + 30 && gr > b + 30) ++green;
      // The sea round the map, darker in red than the sky's clear colour.
      if (r < 100 && b > 150 && b > gr + 40) ++water;
      // The HUD's counters: dark panels with light figures, at the top right.
      if (x > width * 0.6 && y < height * 0.16) {
        if (r < 80 && gr < 80 && b < 90) ++panel;
        if (r > 220 && gr > 220 && b > 220) ++light;
      }
    }
    return { width, height, green: green / all, water: water / all, panel: panel / all, light: light / all, colours: colours.size };
  }, png.toString('base64'));
}

const what = s => JSON.stringify({ level: s.level, landsOpen: s.landsOpen, balances: s.balances });

// Kills the page's renderer without warning, as a phone does to a tab in the background.
async function kill(context, page) {
  const cdp = await context.newCDPSession(page);
  const crashed = new Promise(resolve => page.once('crash', resolve));
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  await page.close().catch(() => {});
}

// Opens a page without the autoplayer, to read what came back.
async function reopen(context, query) {
  const page = await context.newPage();
  page.on('console', m => consoleLines.push(`[${m.type()}] ${m.text()}`));
  await page.goto(base + query, { timeout: 60000 });
  await page.waitForFunction(() => window.hatchvale && window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 });
  // The level builds over its first frames; without the autoplayer nothing changes after that.
  await page.waitForFunction(() => { const s = window.hatchvale.state(); return s && s.lands > 0; }, null, { timeout: 60000 });
  await page.evaluate(() => window.hatchvale.pause(true));
  return page;
}

// The browser's storage seen from a page of the game's origin that runs no game.
async function storage(context, fn, arg) {
  const page = await context.newPage();
  await page.goto(base + 'no-game', { timeout: 60000 });
  const result = await page.evaluate(fn, arg);
  await page.close();
  return result;
}

// The desktop's last statistics row of a run on `dir`: level, lands and balances.
function desktopRun(dir, args) {
  const stats = path.join(dir, 'stats.csv');
  execFileSync(desktop, ['--headless', '--data-dir', dir, '--stats', stats, ...args], { encoding: 'utf8' });
  const rows = fs.readFileSync(stats, 'utf8').trim().split('\n'), columns = rows[0].split(','), last = rows[rows.length - 1].split(',');
  const at = name => Number(last[columns.indexOf(name)]);
  return { level: at('level'), balances: { Crystal: at('Crystal'), Gold: at('Gold'), Stone: at('Stone'), Wood: at('Wood') } };
}
const same = (a, b) => a.level === b.level && JSON.stringify(a.balances) === JSON.stringify(b.balances);
const short = s => JSON.stringify({ level: s.level, balances: s.balances });

// A desktop's store opens in the page with "Open a save file", a file the desktop would set aside
// is refused with the save kept, and "Save to a file" plays on in the desktop build.
async function transfer(context) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-transfer-'));
  try {
    let page = await reopen(context, '?seed=1');
    fs.mkdirSync(path.join(work, 'desktop'));
    const made = desktopRun(path.join(work, 'desktop'), ['--bot', '--seed', '3', '--seconds', '90']);
    const file = fs.readFileSync(path.join(work, 'desktop', 'preferences.sqlite'));
    const reloaded = page.waitForEvent('load', { timeout: 60000 });
    check(await page.evaluate(b64 => Module.hvSave.open(Uint8Array.from(atob(b64), c => c.charCodeAt(0))), file.toString('base64')),
          'the page takes a desktop store from "Open a save file"');
    await reloaded;
    await page.waitForFunction(() => { const s = window.hatchvale && window.hatchvale.firstFrameMs !== null && window.hatchvale.state(); return s && s.lands > 0; }, null, { timeout: 60000 });
    await page.evaluate(() => window.hatchvale.pause(true));
    const opened = await state(page);
    check(same(opened, made), 'the desktop\'s save plays on in the page', `desktop ${short(made)}, page ${short(opened)}`);

    const foreign = path.join(work, 'foreign.sqlite');
    execFileSync('python3', ['-c', 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute("create table notes(t text)"); c.commit()', foreign]);
    const refused = [
      ['not a save at all', Buffer.from('these are not the bytes of a store')],
      ['a store cut short', file.subarray(0, 3000)],
      ["another program's database", fs.readFileSync(foreign)],
    ];
    for (const [name, bytes] of refused) {
      const from = consoleLines.length;
      const taken = await page.evaluate(b64 => Module.hvSave.open(Uint8Array.from(atob(b64), c => c.charCodeAt(0))), bytes.toString('base64'));
      const said = consoleLines.slice(from).filter(l => /cannot be opened as a Hatchvale save.*your game is kept as it was/.test(l));
      const after = await state(page);
      check(!taken && said.length === 1 && same(after, opened), `${name} is refused with one message and the save kept`, said[0] || 'nothing said');
    }
    // Back the other way: the save the page plays on, downloaded, plays on in the desktop build.
    const held = await state(page);
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.evaluate(() => Module._hatchvale_transfer(0))]);
    fs.mkdirSync(path.join(work, 'from-browser'));
    await download.saveAs(path.join(work, 'from-browser', 'preferences.sqlite'));
    const onDesktop = desktopRun(path.join(work, 'from-browser'), ['--seconds', '1']);
    check(same(onDesktop, held), 'a save from "Save to a file" plays on in the desktop build with --data-dir',
          `browser ${short(held)}, desktop ${short(onDesktop)}`);

    await page.close();
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// A run the desktop recorded over two levels, replayed in the page, ends in the same store row
// for row: the simulation is the same on x86-64 and WebAssembly.
async function replayAcross() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-replay-'));
  const context = await browser.newContext(PHONE);
  try {
    const recording = path.join(work, 'run.txt');
    execFileSync(desktop, ['--headless', '--bot', '--seed', '5', '--levels', '2', '--record', recording, '--data-dir', path.join(work, 'desktop')]);
    site$.extra.set('replay.txt', fs.readFileSync(recording));
    const page = await context.newPage();
    page.on('console', m => consoleLines.push(`[${m.type()}] ${m.text()}`));
    await page.goto(base + '?replay=replay.txt&fast=40', { timeout: 60000 });
    await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null && window.hatchvale.state().replayDone, null, { timeout: 400000, polling: 500 });
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.evaluate(() => Module._hatchvale_transfer(0))]);
    await download.saveAs(path.join(work, 'browser.sqlite'));
    sameStores(path.join(work, 'desktop', 'preferences.sqlite'), path.join(work, 'browser.sqlite'),
               'a desktop recording over two levels replays in the page to the same store, row for row', 'on the desktop', 'in the page');
  } finally {
    await context.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// Two store files hold the same rows, in full.
function sameStores(first, second, what, firstName, secondName) {
  const rows = file => JSON.parse(execFileSync('python3', ['-c',
    'import sqlite3,sys,json; print(json.dumps(sqlite3.connect(sys.argv[1]).execute("select key,type,ivalue,fvalue,svalue from prefs order by key").fetchall()))', file], { encoding: 'utf8' }));
  const a = rows(first), b = rows(second);
  const differ = a.map((r, i) => [r, b[i]]).filter(([x, y]) => JSON.stringify(x) !== JSON.stringify(y));
  const level = a.find(r => r[0] === 'CurrentLevelNumber');
  check(a.length > 0 && a.length === b.length && differ.length === 0, what,
        `${a.length} rows ${firstName}, ${b.length} ${secondName}, level ${level ? level[2] : '?'}` +
        (differ.length ? `; first difference ${JSON.stringify(differ[0])}` : ''));
}

// The other way: the autoplayer's run recorded in the page over two levels (on the device's own
// clock, which the recording carries) replays on the desktop to the store the page ended on.
async function recordAcross() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-record-'));
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    page.on('console', m => consoleLines.push(`[${m.type()}] ${m.text()}`));
    await page.goto(base + '?record&bot&seed=5&fast=40', { timeout: 60000 });
    await page.waitForFunction(() => window.hatchvale.firstFrameMs !== null && window.hatchvale.state().level >= 3, null, { timeout: 400000, polling: 500 });
    await page.evaluate(() => window.hatchvale.pause(true));
    // The paused frame's rows are in the store once a frame has been drawn after it.
    const paused = (await state(page)).drawn;
    await page.waitForFunction(n => window.hatchvale.state().drawn > n + 2, paused, { timeout: 60000 });
    const [recording] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.evaluate(() => window.hatchvale.recording())]);
    await recording.saveAs(path.join(work, 'run.txt'));
    const [store] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), page.evaluate(() => Module._hatchvale_transfer(0))]);
    await store.saveAs(path.join(work, 'browser.sqlite'));
    execFileSync(desktop, ['--headless', '--replay', path.join(work, 'run.txt'), '--data-dir', path.join(work, 'desktop')]);
    sameStores(path.join(work, 'browser.sqlite'), path.join(work, 'desktop', 'preferences.sqlite'),
               'a recording made in the page over two levels replays on the desktop to the same store, row for row', 'in the page', 'on the desktop');
  } finally {
    await context.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

// In a profile of its own, as a player's browser keeps one: installable, and after one visit the
// game starts with the network cut.
async function offline() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...LAUNCH, ...PHONE });
  try {
    let page = await open(context, '?seed=1');
    await until(page, async () => {
      if (!navigator.serviceWorker.controller) return false;
      const keys = await caches.keys();
      const cache = keys.find(k => k.startsWith('hatchvale-'));
      return !!cache && (await (await caches.open(cache)).keys()).length >= 7;
    }, null, 60000, 'the worker keeps the build');
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'Chromium finds the page installable',
          installabilityErrors.map(e => e.errorId).join(', ') || 'no errors');
    site$.offline = true;
    await context.setOffline(true);
    const asked = site$.requests;
    await page.reload({ timeout: 60000 });
    let started = true;
    await page.waitForFunction(() => { const s = window.hatchvale && window.hatchvale.firstFrameMs !== null && window.hatchvale.state(); return s && s.lands > 0; },
                               null, { timeout: 60000 }).catch(() => { started = false; });
    check(started && site$.requests === asked, 'after one visit the game starts with the network cut',
          started ? `${(await state(page)).lands} lands` : 'it did not start');
  } finally {
    site$.offline = false;
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// A player who has opened the game once gets the next build served without doing anything: the
// first load after it still plays the kept build while the new one is fetched whole; a later load
// plays the new build, and the old build's files are dropped.
async function updates() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-update-profile-'));
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'hatchvale-web-next-build-'));
  const context = await chromium.launchPersistentContext(profile, { ...LAUNCH, ...PHONE });
  const caches$ = page => page.evaluate(async () => {
    const keys = (await caches.keys()).filter(k => k.startsWith('hatchvale-'));
    return Promise.all(keys.map(async k => ({ name: k, files: (await (await caches.open(k)).keys()).length })));
  });
  try {
    let page = await open(context, '?seed=1');
    await until(page, async () => {
      if (!navigator.serviceWorker.controller) return false;
      const keys = (await caches.keys()).filter(k => k.startsWith('hatchvale-'));
      return keys.length === 1 && (await (await caches.open(keys[0])).keys()).length >= 7;
    }, null, 60000, 'the worker keeps the build');
    const [old] = await caches$(page);
    // The next build: this one with another page and another digest in its worker.
    fs.cpSync(site, next, { recursive: true, filter: f => !/(^|\/)(shots|tools)$/.test(f) });
    for (const f of ['index.html', 'sw.js']) for (const z of ['.br', '.gz']) fs.rmSync(path.join(next, f + z), { force: true });
    fs.writeFileSync(path.join(next, 'index.html'), fs.readFileSync(path.join(site, 'index.html'), 'utf8')
      .replace('<title>Hatchvale</title>', '<title>Hatchvale</title><meta name="hatchvale-build" content="next">'));
    const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    const digest = worker.match(/const BUILD = '([^']+)'/)[1];
    fs.writeFileSync(path.join(next, 'sw.js'), worker.replace(`const BUILD = '${digest}'`, `const BUILD = '${digest}-next'`));
    site$.site = next;
    const isNext = p => p.evaluate(() => !!document.querySelector('meta[name="hatchvale-build"]'));
    const loads = [];
    // Each load waits until the new worker holds its whole build before the next; a few loads at most.
    const holdsNext = async name => {
      const keys = (await caches.keys()).filter(k => k.startsWith('hatchvale-'));
      const registration = await navigator.serviceWorker.getRegistration();
      return keys.length === 1 && keys[0] === name && !!registration && !!registration.active && registration.active.state === 'activated' &&
             !registration.installing && !registration.waiting && (await (await caches.open(name)).keys()).length >= 7;
    };
    for (let load = 1; load <= 3 && !(loads.length && loads[loads.length - 1].next); ++load) {
      await page.reload({ timeout: 60000 });
      await page.waitForFunction(() => window.hatchvale && window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 });
      const plays = await isNext(page);
      loads.push({ next: plays });
      if (plays) break;
      // The next load waits until the new worker has the whole new build and has taken over.
      await until(page, holdsNext, 'hatchvale-' + digest + '-next', 120000, 'the new build is kept whole').catch(() => {});
    }
    const after = await caches$(page);
    check(loads.length >= 2 && !loads[0].next && loads[loads.length - 1].next && after.length === 1 && after[0].name === `hatchvale-${digest}-next` && after[0].files >= 7,
          'a new build served replaces the kept one: the next load plays the kept build, a later one the new build, and the old files go',
          `loads ${loads.map(l => (l.next ? 'new' : 'kept')).join(', ')}; caches before ${old.name}, after ${after.map(c => `${c.name} (${c.files} files)`).join(', ')}`);
    // The new build is the one kept for playing offline.
    site$.offline = true;
    await context.setOffline(true);
    await page.reload({ timeout: 60000 });
    let started = true;
    await page.waitForFunction(() => window.hatchvale && window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 }).catch(() => { started = false; });
    check(started && await isNext(page), 'offline, the game starts on the new build', started ? 'started' : 'it did not start');
  } finally {
    site$.offline = false;
    site$.site = site;
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(next, { recursive: true, force: true });
  }
}

async function saves(context, page, opened) {
  // A copy lands while the game plays on; then the next copy fails part-way and the tab is
  // killed: the earlier copy and the journal since bring back the state at the pause.
  await page.waitForFunction(() => window.hatchvale.saves() > 0 && Module.hvSave.lastSnapshot === 'saved', null, { timeout: 30000 });
  await page.waitForFunction(n => Module.hvSave.entries > n + 10, await page.evaluate(() => Module.hvSave.entries), { timeout: 60000 });
  await page.evaluate(() => { window.hatchvale.pause(true); Module.hvSave.lastSnapshot = ''; Module.hvSave.failNextSnapshot = true; });
  await page.waitForFunction(() => Module.hvSave.lastSnapshot !== '', null, { timeout: 30000 });
  const failedCopy = await page.evaluate(() => Module.hvSave.lastSnapshot);
  const held = await state(page);
  await kill(context, page);
  page = await reopen(context, '?seed=1');
  let back = await state(page);
  check(failedCopy === 'aborted' && held.landsOpen > opened && what(back) === what(held),
        'a copy of the save that fails part-way, then a killed tab, lose nothing', `copy ${failedCopy}; before ${what(held)}, after ${what(back)}`);
  await page.close();

  // Killed while paying: every change of the frames up to two before the kill comes back.
  page = await open(context, '?bot&fast=2&seed=1');
  let last = await state(page), moment = null;
  for (let i = 0; i < 20000 && !moment; ++i) {
    const now = await page.evaluate(() => ({ s: window.hatchvale.state(), recent: Module.hvSave.recent.slice() }));
    const paying = Object.keys(now.s.balances).some(k => now.s.balances[k] < last.balances[k]) && now.s.landsOpen === last.landsOpen;
    if (paying) {
      moment = await page.evaluate(() => ({ s: window.hatchvale.state(), recent: Module.hvSave.recent.slice() }));
      await kill(context, page);
    }
    last = now.s;
  }
  if (check(moment !== null, 'the autoplayer pays for something')) {
    page = await reopen(context, '?seed=1');
    const restored = await page.evaluate(() => Module.hvSave.restoredFrame);
    const due = moment.recent.filter(f => f <= moment.s.drawn - 2);
    const needed = due.length ? due[due.length - 1] : 0;
    back = await state(page);
    check(restored !== null && restored >= needed && back.level === moment.s.level && back.landsOpen >= moment.s.landsOpen,
          'a tab killed mid-payment loses at most its last two frames',
          `killed after frame ${moment.s.drawn} (changes in frames ${moment.recent.join(', ')}), the save came back to frame ${restored}`);

    // A second tab on the same save waits and says why; it plays once the first one is gone.
    const second = await context.newPage();
    second.on('console', m => consoleLines.push(`[${m.type()}] ${m.text()}`));
    await second.goto(base + '?seed=1', { timeout: 60000 });
    await second.waitForFunction(() => document.getElementById('status') && document.getElementById('status').textContent === 'Hatchvale is open in another tab', null, { timeout: 60000 });
    const firstDrawn = (await state(page)).drawn;
    await page.waitForFunction(n => window.hatchvale.state().drawn > n + 30, firstDrawn, { timeout: 60000 });
    const waiting = await second.evaluate(() => ({ started: window.hatchvale.firstFrameMs !== null, state: Module._hatchvale_state ? Module.UTF8ToString(Module._hatchvale_state()) : 'not loaded' }));
    await page.close();
    await second.waitForFunction(() => window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 });
    check(!waiting.started && (waiting.state === 'null' || waiting.state === 'not loaded'), 'a second tab says "Hatchvale is open in another tab" and plays once the first one closes',
          `while the first played: started ${waiting.started}, state ${waiting.state}`);
    page = second;
  }

  // Over quota: saving stops and starts again, each said once.
  const origin = base.replace(/\/$/, '');
  await page.close();
  page = await open(context, '?bot&fast=2&seed=1');
  const said = () => consoleLines.filter(l => /cannot be saved in this browser/.test(l)).length;
  const again = () => consoleLines.filter(l => /being saved in this browser again/.test(l)).length;
  const [saidBefore, againBefore] = [said(), again()];
  const cdp = await context.newCDPSession(page);
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await page.waitForFunction(() => Module.hvSave.failing, null, { timeout: 60000 });
  const entries = await page.evaluate(() => Module.hvSave.seq);
  await page.waitForFunction(n => Module.hvSave.seq > n + 120, entries, { timeout: 120000 });
  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  await page.waitForFunction(() => !Module.hvSave.failing, null, { timeout: 60000 });
  // The recovery's line reaches this side through the console: wait for it, not for a while.
  for (const until = Date.now() + 60000; again() === againBefore && Date.now() < until;) await new Promise(r => setTimeout(r, 20));
  check(said() - saidBefore === 1 && again() - againBefore === 1, 'storage over quota is said once, and its recovery once',
        `${said() - saidBefore} warnings, ${again() - againBefore} recoveries`);
  await page.evaluate(() => window.hatchvale.pause(true));
  await page.waitForFunction(() => Module.hvSave.entries > 0 && !Module.hvSave.failing && Module.hvSave.lastSnapshot === 'saved', null, { timeout: 30000 });
  const good = await state(page);
  await kill(context, page);

  // Damage left in the storage: each is set aside with a line that says what came back.
  const damages = [
    { name: 'a damaged journal entry', says: /change \d+ is not a list of rows.*left out; the save came back as it was before that/, fresh: false,
      damage: () => new Promise((resolve, reject) => {
        const r = indexedDB.open('hatchvale');
        r.onsuccess = () => {
          const db = r.result, tx = db.transaction(['save', 'journal'], 'readwrite'), j = tx.objectStore('journal');
          tx.objectStore('save').get('snapshot').onsuccess = c => j.getAllKeys().onsuccess = e => {
            const top = Math.max(c.target.result ? c.target.result.seq : 0, ...e.target.result);
            j.put({ rows: 'not rows', frame: 1 }, top + 1);
            j.put({ rows: new Uint8Array([0, 0, 0, 0, 0]), frame: 2 }, top + 2);
          };
          tx.oncomplete = () => { db.close(); resolve(); };
          tx.onerror = () => reject(tx.error);
        };
      }) },
    { name: 'a copy shaped like a folder', says: /shaped like a folder.*set aside as "damaged-/, fresh: true,
      damage: () => new Promise((resolve, reject) => {
        const r = indexedDB.open('hatchvale');
        r.onsuccess = () => { const db = r.result, tx = db.transaction(['save', 'journal'], 'readwrite');
          tx.objectStore('save').put({ timestamp: new Date(), mode: 16877 }, 'snapshot'); tx.objectStore('journal').clear();
          tx.oncomplete = () => { db.close(); resolve(); }; tx.onerror = () => reject(tx.error); };
      }) },
  ];
  for (const d of damages) {
    await storage(context, d.damage);
    const from = consoleLines.length;
    page = await reopen(context, '?seed=1');
    const lines = consoleLines.slice(from).filter(l => /hatchvale: /.test(l) && /damaged|set aside|left out/.test(l));
    back = await state(page);
    // Saving goes on: a copy lands after the damage.
    await page.waitForFunction(() => Module.hvSave.lastSnapshot === 'saved', null, { timeout: 30000 });
    const kept = d.fresh ? back.landsOpen < good.landsOpen : what(back) === what(good);
    check(lines.length === 1 && d.says.test(lines[0]) && !/starts fresh/.test(lines[0]) === !d.fresh && kept,
          `${d.name} is set aside, said in one line, and saving goes on`, `${lines.join(' | ') || 'nothing said'}; ${what(back)}`);
    await page.close();
  }
}

async function state(page) { return page.evaluate(() => window.hatchvale.state()); }

// Polls `fn` in the page until it gives true. Unlike waitForFunction, an async `fn` is waited
// for (waitForFunction takes its promise for a true answer at once).
async function until(page, fn, arg, ms, what) {
  for (const end = Date.now() + ms; ;) {
    if (await page.evaluate(fn, arg) === true) return;
    if (Date.now() > end) throw new Error(`timed out waiting until ${what}`);
    await new Promise(r => setTimeout(r, 200));
  }
}

async function open(context, query) {
  const page = await context.newPage();
  page.on('console', m => consoleLines.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', e => consoleLines.push(`[pageerror] ${e.message}`));
  await page.goto(base + query, { timeout: 60000 });
  await page.waitForFunction(() => window.hatchvale && window.hatchvale.firstFrameMs !== null, null, { timeout: 60000 });
  // The level builds over its first frames; wait until its lands stand.
  await page.waitForFunction(() => { const s = window.hatchvale.state(); return s && s.lands > 0 && s.player && s.drawn > 30; }, null, { timeout: 60000 });
  return page;
}

try {
  browser = await chromium.launch(LAUNCH);
  // A phone held upright: 360 x 640 CSS pixels at a ratio of 1.5, so the canvas is 540 x 960.
  const context = await browser.newContext(PHONE);
  let page = await open(context, '?seed=1');
  const first = await page.evaluate(() => window.hatchvale.firstFrameMs);
  console.log(`first frame ${first.toFixed(0)} ms after the page began loading`);
  const start = await state(page);
  // At most the page's size times the pixel ratio; less when slow frames lowered the resolution.
  check(start.width <= 540 && start.width >= 270 && Math.abs(start.width / start.height - 360 / 640) < 0.01,
        'the canvas has the page size times the pixel ratio, or less', `${start.width}x${start.height}`);

  const level = await picture(page, 'web-first-level');
  check(level.green + level.water > 0.08 && level.colours > 40, "the first level is drawn in the level's colours",
        `${(level.green * 100).toFixed(1)}% land green, ${(level.water * 100).toFixed(1)}% sea, ${level.colours} colours`);
  check(level.panel > 0.003 && level.light > 0.0003, 'the HUD counters are drawn at the top right',
        `panel ${(level.panel * 100).toFixed(2)}%, figures ${(level.light * 100).toFixed(3)}%`);

  // A finger down in the lower middle, dragged up and held: the character walks away from the camera.
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  // A fresh profile gets the day's key, announced over the lower middle: thank it away first (a
  // tap there on the map, had it not shown, only skips the camera's tour).
  await touch('touchStart', 180, 477);
  await touch('touchEnd');
  // The tap is handled in the frames after it: wait for a few to be drawn.
  const tapped = (await state(page)).drawn;
  await page.waitForFunction(n => window.hatchvale.state().drawn > n + 5, tapped, { timeout: 60000 });
  const before = (await state(page)).player;
  await touch('touchStart', 180, 450);
  for (let i = 1; i <= 10; ++i) { await touch('touchMove', 180, 450 - i * 8); await page.waitForTimeout(30); }
  for (let i = 0; i < 20; ++i) { await touch('touchMove', 180 + (i % 2), 370); await page.waitForTimeout(50); }
  await picture(page, 'web-joystick');
  const during = (await state(page)).player;
  await touch('touchEnd');
  await page.waitForTimeout(300);
  const walked = Math.hypot(during[0] - before[0], during[2] - before[2]);
  check(walked > 0.5, 'dragging a finger walks the character', `moved ${walked.toFixed(2)} from (${before[0].toFixed(2)}, ${before[2].toFixed(2)})`);
  // The touch was the gesture browsers wait for: the sound context runs and the worklet plays
  // what the mixer rendered.
  let sound;
  try {
    await page.waitForFunction(() => Module.hvAudio.played > 4096, null, { timeout: 30000 });
  } finally {
    sound = await page.evaluate(() => { const a = Module.hvAudio; return { state: a.ctx && a.ctx.state, fed: a.fed, played: a.played }; });
  }
  check(sound.state === 'running' && sound.fed > 0 && sound.played > 0, 'sound starts at the first touch and the mixer feeds the worklet',
        `context ${sound.state}, ${sound.fed} samples fed, ${sound.played} played`);
  const after = (await state(page)).player;
  await page.waitForTimeout(500);
  const still = (await state(page)).player;
  check(Math.hypot(still[0] - after[0], still[2] - after[2]) < 0.05, 'lifting the finger stops the character');
  await page.close();

  // A ratio-3 phone draws at twice its CSS pixels at most.
  const sharp = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const sharpPage = await open(sharp, '?seed=1');
  const capped = await state(sharpPage);
  await sharpPage.close();
  check(capped.width <= 780 && capped.height <= 1688 && capped.width >= 390, 'the drawing resolution is capped at twice the CSS pixels',
        `${capped.width}x${capped.height} for 390x844 CSS pixels at a ratio of 3`);
  // A lowered world keeps the canvas (and the HUD drawn on it) at its full size, and the world,
  // drawn into a multisampled target of its own and stretched, still shows.
  const lowPage = await open(sharp, '?seed=1&worldscale=0.5');
  const low = await state(lowPage);
  const lowPicture = await picture(lowPage, 'web-world-half');
  await sharp.close();
  check(low.worldScale === 0.5 && low.width === capped.width && low.height === capped.height && lowPicture.green > 0.08 &&
        lowPicture.panel > 0.003 && lowPicture.light > 0.0003, 'a world at half resolution is stretched under a HUD at the full canvas size',
        `world at ${low.worldScale} of ${low.width}x${low.height}; ${(lowPicture.green * 100).toFixed(1)}% land green, ` +
        `panel ${(lowPicture.panel * 100).toFixed(2)}%, figures ${(lowPicture.light * 100).toFixed(3)}%`);

  // The autoplayer earns and opens a land, fast; the save then survives a failed copy and a
  // killed tab, a kill mid-payment loses at most two frames, and a second tab waits its turn.
  page = await open(context, '?bot&fast=6&seed=1');
  const opened = (await state(page)).landsOpen;
  await picture(page, 'web-price-tag');
  let opening = false;
  try {
    await page.waitForFunction(n => window.hatchvale.state().landsOpen > n, opened, { timeout: 180000, polling: 50 });
    opening = true;
    await picture(page, 'web-land-opening');
  } catch (e) {
    check(false, 'the autoplayer opens a land within 180 s', (await state(page)) && JSON.stringify(await state(page)));
  }
  if (opening) await saves(context, page, opened);
  if (desktop) await transfer(context);
  if (desktop) await replayAcross();
  if (desktop) await recordAcross();
  await context.close();
  await offline();
  await updates();
  const total = [...served.values()].reduce((a, b) => a + b, 0);
  console.log('downloaded: ' + [...served].map(([f, n]) => `${f} ${(n / 1024).toFixed(0)} KiB`).join(', ') + `; total ${(total / 1048576).toFixed(2)} MiB`);
} catch (e) {
  check(false, 'the browser test ran to its end', e.message.split('\n')[0]);
  for (const c of browser ? browser.contexts() : [])
    for (const p of c.pages())
      console.log(`  open page ${p.url()}: ` + await p.evaluate(() => { const s = document.getElementById('status'); return s ? s.textContent : 'started'; }).catch(x => x.message));
} finally {
  if (failures > 0 && consoleLines.length) console.log('the page said:\n  ' + consoleLines.slice(-30).join('\n  '));
  if (browser) await browser.close().catch(() => {});
  site$.close();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures > 0 ? 1 : 0);
