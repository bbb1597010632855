// The web build in a real browser: Debian's Chromium, headless, driven by
// playwright-core, on a server bound to 127.0.0.1. A tablet-sized page
// (1180 x 820 at pixel ratio 2) is tapped with touch events from the first
// screen through the splash into the classroom, a letter and the notebook;
// each screen is compared with the native app's screenshot of the same
// moment. Then a name is typed, the page reloaded and the name found kept,
// and with the server stopped the visited scenes still open (offline).
//   node browser_test.mjs SITE_DIR NATIVE_APP OUT_DIR
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startServer } from '../../web/serve.mjs';

const [siteDir, nativeApp, outDir] = process.argv.slice(2);
if (!siteDir || !nativeApp || !outDir) {
  console.error('usage: node browser_test.mjs SITE_DIR NATIVE_APP OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const W = 1180, H = 820, STAGE_W = 480, STAGE_H = 320;
let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ' (' + detail + ')' : ''}`);
}

function chromiumPath() {
  if (process.env.CB_CHROMIUM) return process.env.CB_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const f = path.join(dir, name);
      if (fs.existsSync(f)) return f;
    }
  }
  throw new Error('no chromium on PATH (scripts/setup-web installs it)');
}

// The native app's screenshots of the same moments, in a window of the same size.
const steps = [
  { name: 'classroom', script: 'wait 2000\ntap 225.6 192\nwait 1500' },
  { name: 'letter-a', script: 'tap 312 56\nwait 1000\ntap 52 36\nwait 3000' },
  { name: 'notebook', script: 'tap 38 52\nwait 1500' },
];
function nativeShots() {
  const docs = fs.mkdtempSync(path.join(os.tmpdir(), 'cb-native-docs-'));
  let script = '';
  for (const s of steps) script += `${s.script}\nshot ${path.join(outDir, 'native-' + s.name + '.png')}\n`;
  const file = path.join(outDir, 'native.txt');
  fs.writeFileSync(file, script);
  execFileSync('xvfb-run', ['-a', nativeApp, '--script', file, '--size', `${W}x${H}`, '--documents', docs],
    { stdio: ['ignore', 'ignore', 'pipe'], timeout: 120000 });
  fs.rmSync(docs, { recursive: true, force: true });
}

const px = (x, y) => [x * W / STAGE_W, y * H / STAGE_H];

async function main() {
  nativeShots();
  // One picture of the classroom fails to arrive (at every density): the
  // scene opens without it, as natively with the file missing.
  const failing = ['images/classroom/horse@4x.png', 'images/classroom/horse@2x.png', 'images/classroom/horse.png'];
  let { server, port } = await startServer(siteDir, 0, { missing: failing.map(f => '/assets/' + f) });
  const url = `http://127.0.0.1:${port}/`;
  const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'cb-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  const context = await chromium.launchPersistentContext(userDir, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width: W, height: H }, deviceScaleFactor: 2, hasTouch: true,
  });
  const errors = [];
  let online = true;
  const page = context.pages()[0] || await context.newPage();
  const lines = [];
  page.on('console', m => {
    lines.push(m.text());
    // The failing picture's 404s are expected; any other is caught below.
    if (m.type() === 'error' && online && !/^Failed to load resource: .* 404/.test(m.text())) errors.push(m.text());
  });
  page.on('response', r => {
    if (r.status() >= 400 && !failing.some(f => r.url().endsWith(f))) errors.push(`HTTP ${r.status()} ${r.url()}`);
  });
  page.on('pageerror', e => errors.push('page error: ' + e.message));

  // Compares the page with a native screenshot, both shrunk to 96 x 64 cells:
  // the mean difference of the cells' colours, 0 to 255.
  const compare = async (shotFile, nativeFile) => page.evaluate(async ([a, b]) => {
    const cells = async src => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 96;
      c.height = 64;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, 96, 64);
      return g.getImageData(0, 0, 96, 64).data;
    };
    const [x, y] = await Promise.all([cells(a), cells(b)]);
    let sum = 0;
    for (let i = 0; i < x.length; i += 4) sum += Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]);
    return sum / (x.length / 4 * 3);
  }, ['data:image/png;base64,' + fs.readFileSync(shotFile).toString('base64'),
    'data:image/png;base64,' + fs.readFileSync(nativeFile).toString('base64')]);
  const shot = async name => {
    const file = path.join(outDir, 'web-' + name + '.png');
    await page.screenshot({ path: file });
    return file;
  };
  const tap = async (x, y) => page.touchscreen.tap(...px(x, y));
  const sceneIs = async (id, timeout = 15000) => {
    try {
      await page.waitForFunction(want => window.cbScene === want, id, { timeout });
      return true;
    } catch {
      return false;
    }
  };
  const start = async () => {
    await page.waitForSelector('#start .play', { timeout: 15000 });
    await page.waitForFunction(() => document.querySelector('#start .play').complete, null, { timeout: 15000 });
    await page.touchscreen.tap(W / 2, H / 2);
    return sceneIs('splash', 30000);
  };
  const journey = async (label, compareShots) => {
    check(await start(), `${label}: the tap starts the splash`);
    await page.waitForTimeout(2000);
    await tap(225.6, 192);
    check(await sceneIs('classroom'), `${label}: the play button leads into the classroom`);
    await page.waitForTimeout(1500);
    if (compareShots) {
      const d = await compare(await shot('classroom'), path.join(outDir, 'native-classroom.png'));
      check(d < 12, `${label}: the classroom looks as natively`, `mean difference ${d.toFixed(1)}`);
    }
    await tap(312, 56);
    check(await sceneIs('scenes.lettersMain'), `${label}: the blackboard opens the letters`);
    await page.waitForTimeout(1000);
    await tap(52, 36);
    check(await sceneIs('scenes.letters.a'), `${label}: letter a opens`);
    await page.waitForTimeout(3000);
    if (compareShots) {
      const d = await compare(await shot('letter-a'), path.join(outDir, 'native-letter-a.png'));
      check(d < 12, `${label}: letter a looks as natively`, `mean difference ${d.toFixed(1)}`);
    }
    await tap(38, 52);
    check(await sceneIs('scenes.notebook'), `${label}: the letter leads to the notebook`);
    await page.waitForTimeout(1500);
    const d = await compare(await shot('notebook' + (compareShots ? '' : '-' + label)), path.join(outDir, 'native-notebook.png'));
    check(d < 12, `${label}: the notebook looks as natively`, `mean difference ${d.toFixed(1)}`);
  };

  // 1. Online, first visit.
  const mouseDowns = () => page.evaluate(() => window.cbMouseDowns || 0);
  await page.goto(url);
  await page.evaluate(() => document.getElementById('canvas').addEventListener('mousedown',
    () => { window.cbMouseDowns = (window.cbMouseDowns || 0) + 1; }));
  await journey('online', true);
  check(lines.filter(l => l.includes('missing or broken picture: images/classroom/horse.png')).length === 1,
    'a picture that fails to arrive is a missing picture (one console line)');
  check(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext.state === 'running'),
    'the first tap started the sound');
  const fetched = await page.evaluate(() => window.cbStats.fetched);
  const files = JSON.parse(fs.readFileSync(path.join(siteDir, 'files.json'))).files;
  const otherDensity = fetched.filter(f => /\.(png|jpg)$/.test(f) && !/@4x\./.test(f) &&
    files[f.replace(/(@2x)?\.(png|jpg)$/, '@4x.$2')] !== undefined);
  check(fetched.length > 0 && otherDensity.length === 0, 'pictures come at one density only (@4x here)',
    `${fetched.length} files, ${otherDensity.slice(0, 3).join(' ')}`);
  check(await mouseDowns() === 0, 'touches reach the app as touches only (no mouse events)');
  check(await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0 && visualViewport.scale === 1),
    'the page neither scrolls nor zooms');

  // 2. A name typed on the name screen is kept across a reload.
  await page.reload();
  check(await start(), 'reload: the tap starts the splash');
  await page.waitForTimeout(2000);
  await tap(225.6, 192);
  await sceneIs('classroom');
  await page.waitForTimeout(1000);
  const tagBefore = path.join(outDir, 'web-classroom-no-name.png');
  await page.screenshot({ path: tagBefore, clip: { x: 360 * W / 480, y: 88 * H / 320, width: 160 * W / 480, height: 26 * H / 320 } });
  await tap(436, 76.8);
  check(await sceneIs('scenes.nameScreen'), 'the name tag opens the name screen');
  await page.waitForTimeout(800);
  const writesBefore = await page.evaluate(() => window.cbStoreWrites || 0);
  await page.keyboard.type('sam', { delay: 120 });
  await page.waitForTimeout(600);
  await tap(18, 302);
  check(await sceneIs('classroom'), 'back from the name screen leads to the classroom');
  let written = true;
  try {
    await page.waitForFunction(w => (window.cbStoreWrites || 0) > w, writesBefore, { timeout: 10000 });
  } catch {
    written = false;
  }
  check(written, 'the typed name is written to the browser\'s storage');
  await page.reload();
  const stored = await page.evaluate(() => new Promise(resolve => {
    const r = indexedDB.open('chalkboard', 1);
    r.onsuccess = () => {
      const get = r.result.transaction('files').objectStore('files').get('appInfo.db3');
      get.onsuccess = () => resolve(get.result ? new TextDecoder('latin1').decode(get.result) : '');
      get.onerror = () => resolve('');
    };
    r.onerror = () => resolve('');
  }));
  check(/sam/i.test(stored), 'the browser keeps the child\'s file with the name in it');
  check(await start(), 'second reload: the tap starts the splash');
  await page.waitForTimeout(2000);
  await tap(225.6, 192);
  await sceneIs('classroom');
  await page.waitForTimeout(1000);
  const tagAfter = path.join(outDir, 'web-classroom-name.png');
  await page.screenshot({ path: tagAfter, clip: { x: 360 * W / 480, y: 88 * H / 320, width: 160 * W / 480, height: 26 * H / 320 } });
  const tagDiff = await compare(tagAfter, tagBefore);
  check(tagDiff > 3, 'after the reload the classroom\'s name tag shows the kept name', `difference ${tagDiff.toFixed(1)}`);
  check(errors.length === 0, 'the console shows no errors', errors.slice(0, 3).join(' | '));

  // 3. Offline: the server stops; the visited scenes still open.
  const sw = await page.evaluate(() => navigator.serviceWorker.ready.then(r => !!r.active));
  check(sw, 'a service worker is active');
  await new Promise(resolve => server.close(resolve));
  server.closeAllConnections?.();
  online = false;
  await page.reload();
  await journey('offline', false);

  // 4. A damaged store: the defaults, one console line, the stored bytes untouched.
  const idb = (op, arg) => page.evaluate(([op, arg]) => new Promise(resolve => {
    const r = indexedDB.open('chalkboard', 1);
    r.onsuccess = () => {
      const tx = r.result.transaction('files', op === 'put' ? 'readwrite' : 'readonly');
      const store = tx.objectStore('files');
      if (op === 'put') {
        store.put(new TextEncoder().encode(arg), 'appInfo.db3');
        tx.oncomplete = () => resolve(true);
      } else {
        const get = store.get('appInfo.db3');
        get.onsuccess = () => resolve(get.result ? new TextDecoder('latin1').decode(get.result) : null);
      }
    };
  }), [op, arg]);
  const damaged = 'this is not a database, and must stay as it is'.repeat(20);
  await idb('put', damaged);
  lines.length = 0;
  await page.reload();
  check(await start(), 'damaged store: the app starts');
  await page.waitForTimeout(2000);
  await tap(225.6, 192);
  check(await sceneIs('classroom'), 'damaged store: the classroom opens');
  await page.waitForTimeout(1000);
  check(lines.filter(l => l.startsWith('store:')).length === 1, 'damaged store: one console line says so',
    lines.filter(l => l.startsWith('store:')).join(' | '));
  check(await idb('get') === damaged, 'damaged store: the stored bytes are left as they were');

  // 5. A lost GPU context comes back as a fresh page, never a black screen.
  const lost = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    const ext = gl && gl.getExtension('WEBGL_lose_context');
    if (!ext) return false;
    ext.loseContext();
    setTimeout(() => ext.restoreContext(), 200);
    return true;
  });
  if (lost) {
    let back = false;
    try {
      await page.waitForSelector('#start .play', { timeout: 15000 });
      back = true;
    } catch { /* checked below */ }
    check(back, 'a lost GPU context brings the first screen back');
  }

  await context.close();
  fs.rmSync(userDir, { recursive: true, force: true });
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch(e => {
  console.error('browser test: ' + (e && e.stack || e));
  process.exit(1);
});
