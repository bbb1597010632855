// The web build's loading and frame figures in Debian's Chromium (headless,
// 1180 x 820 at pixel ratio 2, a fresh profile each run, no service worker so
// every file comes over the network):
//   - bytes transferred and time from navigation to the first splash frame,
//   - the longest a scene switch waited on its files,
//   - the app's own work per frame in the browser, by scene,
//   - the bytes of one picture density and of the whole asset tree,
// with the network throttled by CDP to 50 Mbit/s and 40 ms latency, and not.
// Modes: "scene" (files by scene, as built) and "preload" (every file of
// every density fetched first, as before).
//   node bench/web/web_bench.mjs SITE_DIR [RUNS] [preload|scene]
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startServer } from '../../web/serve.mjs';

const [siteDir, runsArg, only] = process.argv.slice(2);
const runs = Number(runsArg || 3);
const W = 1180, H = 820;
const px = (x, y) => [x * W / 480, y * H / 320];
const chromiumPath = () => {
  for (const dir of (process.env.PATH || '').split(':')) {
    const f = path.join(dir, 'chromium');
    if (fs.existsSync(f)) return f;
  }
  throw new Error('no chromium on PATH');
};
const median = a => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
const pct = (a, p) => { const s = [...a].sort((x, y) => x - y); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

const { server, port } = await startServer(siteDir, 0);
const url = `http://127.0.0.1:${port}/`;

// The walk after the splash: [stage x, y, scene it leads to].
const walk = [[225.6, 192, 'classroom'], [312, 56, 'scenes.lettersMain'], [52, 36, 'scenes.letters.a'],
  [38, 52, 'scenes.notebook'], [462, 17, 'scenes.letters.a'], [18, 302, 'scenes.lettersMain'],
  [18, 302, 'classroom'], [230.4, 218.88, 'scenes.numbersMain'], [18, 302, 'classroom'],
  [436, 76.8, 'scenes.nameScreen'], [18, 302, 'classroom'], [430, 217.6, 'scenes.musicroom']];

async function once(mode, throttled) {
  const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'cb-bench-'));
  const context = await chromium.launchPersistentContext(userDir, {
    executablePath: chromiumPath(), headless: true, serviceWorkers: 'block',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    viewport: { width: W, height: H }, deviceScaleFactor: 2, hasTouch: true,
  });
  const page = context.pages()[0] || await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttled) {
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
      downloadThroughput: 50e6 / 8, uploadThroughput: 50e6 / 8 });
  }
  let bytes = 0, bytesAtFirstFrame = null;
  cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; });
  // The tap comes as soon as the first screen is there; the app starts when it is ready.
  await page.goto(url + (mode === 'preload' ? '?preload=all' : ''), { waitUntil: 'commit' });
  await page.waitForSelector('#start');
  await page.touchscreen.tap(W / 2, H / 2);
  await page.waitForFunction(() => window.cbFirstFrameAt, null, { timeout: 300000, polling: 20 });
  bytesAtFirstFrame = bytes;
  const firstFrameMs = await page.evaluate(() => window.cbFirstFrameAt);
  await page.waitForTimeout(2500);
  const waits = [];
  for (const [x, y, scene] of walk) {
    const asked = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(...px(x, y));
    try {
      await page.waitForFunction(id => window.cbScene === id, scene, { timeout: 60000, polling: 10 });
    } catch (e) {
      throw new Error(`the tap at ${x}, ${y} led to ${await page.evaluate(() => window.cbScene)}, not ${scene}`);
    }
    const shown = await page.evaluate(() => window.cbScenes[window.cbScenes.length - 1][1]);
    waits.push([scene, shown - asked]);
    await page.waitForTimeout(2000);
  }
  const stats = await page.evaluate(() => window.cbStats);
  await context.close();
  fs.rmSync(userDir, { recursive: true, force: true });
  return { firstFrameMs, bytesAtFirstFrame, totalBytes: bytes, waits, stats };
}

const mb = b => (b / 1e6).toFixed(2) + ' MB';
for (const throttled of [true, false]) {
  for (const mode of ['preload', 'scene']) {
    if (only && only !== mode) continue;
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await once(mode, throttled));
    const first = results.map(r => r.firstFrameMs);
    const worstWait = results.map(r => Math.max(...r.waits.map(w => w[1])));
    const worstScene = results[0].waits.reduce((a, b) => (b[1] > a[1] ? b : a));
    // The time a switch waited on its files alone (the page's own count).
    const fileWaits = results.map(r => Math.max(0, ...Object.values(r.stats.sceneWaits)));
    const fileWaitScene = Object.entries(results[0].stats.sceneWaits).reduce((a, b) => (b[1] > a[1] ? b : a), ['-', 0]);
    console.log(`${throttled ? '50 Mbit/s, 40 ms' : 'unthrottled'} | ${mode} | first splash frame ${median(first).toFixed(0)} ms ` +
      `(${Math.min(...first).toFixed(0)}-${Math.max(...first).toFixed(0)}) after ${mb(median(results.map(r => r.bytesAtFirstFrame)))} | ` +
      `worst switch (tap to scene shown) ${median(worstWait).toFixed(0)} ms (run 1: ${worstScene[0]}) | ` +
      `worst wait on files ${median(fileWaits).toFixed(0)} ms (run 1: ${fileWaitScene[0]}) | ` +
      `walk total ${mb(median(results.map(r => r.totalBytes)))} | files fetched on open ${results[0].stats.syncFiles}`);
    if (mode === 'scene' && !throttled) {
      for (const [scene, list] of Object.entries(results[0].stats.frameWork)) {
        if (list.length < 20) continue;
        console.log(`  frame work ${scene}: median ${median(list).toFixed(2)} ms, 95% ${pct(list, 0.95).toFixed(2)} ms, ` +
          `worst (the switch) ${Math.max(...list).toFixed(0)} ms over ${list.length} frames`);
      }
    }
  }
}
// The bytes of one density: every file the device's density needs, against the whole tree.
const files = JSON.parse(fs.readFileSync(path.join(siteDir, 'files.json'))).files;
let all = 0;
const density = { 1: 0, 2: 0, 4: 0 };
for (const [f, size] of Object.entries(files)) {
  if (f.startsWith('icons/')) continue;
  all += size;
  const m = f.match(/@(\d)x\.(png|jpg)$/);
  const isPicture = /\.(png|jpg)$/.test(f);
  for (const s of [1, 2, 4]) {
    if (m) { if (Number(m[1]) === s) density[s] += size; }
    else if (!isPicture || s === 1) density[s] += size;
    else if (files[f.replace(/\.(png|jpg)$/, `@${s}x.$1`)] === undefined) density[s] += size;
  }
}
console.log(`assets: all densities ${mb(all)}; one density: @1x ${mb(density[1])}, @2x ${mb(density[2])}, @4x ${mb(density[4])}`);
const wasm = fs.statSync(path.join(siteDir, 'chalkboard.wasm')).size;
console.log(`chalkboard.wasm ${mb(wasm)}`);
server.close();
