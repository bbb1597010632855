// Screenshots of the web build in Chromium (headless) at 1180 x 820, pixel
// ratio 2, touched as a tablet is: the first screen, the splash, the
// classroom, letter a mid-play (a finder dragged) and the notebook (a line drawn).
//   node scripts/web.d/screens.mjs SITE_DIR OUT_DIR
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { startServer } from '../../web/serve.mjs';

const [siteDir, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const W = 1180, H = 820;
const px = (x, y) => [x * W / 480, y * H / 320];
const chromiumPath = (process.env.PATH || '').split(':').map(d => path.join(d, 'chromium')).find(f => fs.existsSync(f));
const { server, port } = await startServer(siteDir, 0);
const userDir = fs.mkdtempSync(path.join(os.tmpdir(), 'cb-screens-'));
const context = await chromium.launchPersistentContext(userDir, {
  executablePath: chromiumPath, headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
  viewport: { width: W, height: H }, deviceScaleFactor: 2, hasTouch: true,
});
const page = context.pages()[0] || await context.newPage();
const cdp = await context.newCDPSession(page);
const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
  type, touchPoints: type === 'touchEnd' ? [] : [{ x: px(x, y)[0], y: px(x, y)[1], id: 1 }] });
const drag = async points => {
  await touch('touchStart', ...points[0]);
  for (const p of points.slice(1)) {
    await page.waitForTimeout(40);
    await touch('touchMove', ...p);
  }
  await page.waitForTimeout(40);
  await touch('touchEnd', 0, 0);
};
const scene = id => page.waitForFunction(want => window.cbScene === want, id, { timeout: 30000 });
const shot = name => page.screenshot({ path: path.join(outDir, name + '.png') });

await page.goto(`http://127.0.0.1:${port}/`);
await page.waitForFunction(() => document.querySelector('#start .play').complete);
await page.waitForTimeout(300);
await shot('web-start');
await page.touchscreen.tap(W / 2, H / 2);
await scene('splash');
await page.waitForTimeout(2000);
await shot('web-splash');
await page.touchscreen.tap(...px(225.6, 192));
await scene('classroom');
await page.waitForTimeout(1500);
await shot('web-classroom');
await page.touchscreen.tap(...px(312, 56));
await scene('scenes.lettersMain');
await page.waitForTimeout(800);
await page.touchscreen.tap(...px(52, 36));
await scene('scenes.letters.a');
await page.waitForTimeout(1500);
await drag([[181, 67], [195, 65], [211, 62], [230, 62], [250, 64]]);
await page.waitForTimeout(400);
await shot('web-letter-a-playing');
await page.touchscreen.tap(...px(38, 52));
await scene('scenes.notebook');
await page.waitForTimeout(1500);
await drag([[200, 80], [240, 120], [280, 100], [320, 160], [300, 220], [260, 250]]);
await page.waitForTimeout(300);
await shot('web-notebook');
await context.close();
server.close();
fs.rmSync(userDir, { recursive: true, force: true });
console.log('web: screenshots in ' + outDir);
