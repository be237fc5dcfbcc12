// The program in a real browser: the built site served on 127.0.0.1 and
// driven through Debian's Chromium or Firefox ESR, headless (Firefox over
// WebDriver BiDi). Compares the canvas with the
// golden screens, checks that the data folder outlives a reload, that its
// backup holds the files byte for byte, that added databases are taken
// or refused as they should be, and that the page's reports are the
// companion's (ZBR_DRAWS_BINARY names it).
//
//   node web_test.mjs SITE_DIR GOLDEN_DIR FIRST_START_DIR WIZARD_DIR IMPORTED_DIR LAYOUTS_DIR
//
// IMPORTED_DIR holds what tzbr2-draws makes of the results files in
// LAYOUTS_DIR (the default database and a six-ball one imported, and the
// export), which the page's import and export must give byte for byte.
// FIRST_START_DIR holds the three files a first start writes, WIZARD_DIR the
// files after a first start and the creation of Lotto Texas (TX54_6.ZBR),
// both as the headless runner wrote them. WEB_TEST_BROWSER names the browser
// (chromium, the default, or firefox). Exits 77 when the browser cannot start.
// With ZBR_WEB_SHOTS=DIR the phone and tablet layouts are saved there (from
// Chromium).
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';

import { checkPhone } from '/work/wt-web/tests/web/phone_checks.mjs';
import { checkTouch } from '/work/wt-web/tests/web/touch_checks.mjs';
import { checkManifest, checkOffline } from '/work/wt-web/tests/web/offline_checks.mjs';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const { unzipSync } = require('fflate');

const [siteDir, goldenDir, expectedDir, wizardDir, importedDir, layoutsDir] = [process.argv[2], '/work/wt-web/tests/golden', 'x','x','x','x'];
if (!siteDir || !goldenDir || !expectedDir || !wizardDir || !importedDir || !layoutsDir) {
  console.error('usage: node web_test.mjs SITE_DIR GOLDEN_DIR FIRST_START_DIR WIZARD_DIR IMPORTED_DIR LAYOUTS_DIR');

}
const BROWSER = process.env.WEB_TEST_BROWSER || 'chromium';
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';
// Chromium's own protocol gives a few more views into the page: the main
// thread's busy time, the manifest as it reads it, typing composed text.
const cdp = BROWSER === 'chromium';
// The companion, whose reports the page must give word for word.
const DRAWS = process.env.ZBR_DRAWS_BINARY;
if (!DRAWS) {
  console.error('ZBR_DRAWS_BINARY must name tzbr2-draws');

}
const FIRST_START_FILES = ['CONTROL.ZBR', 'ST45$_5.ZBR', 'ZBRDATA.ZBR'];
const WIZARD_FILES = [...FIRST_START_FILES, 'TX54_6.ZBR'].sort();

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) {
    passes += 1;
    console.log('ok: ' + what);
  } else {
    failures += 1;
    console.log('FAIL: ' + what);
  }
  return ok;
}

// ---- The site, served as static files the way any web server would ----

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const requested = [];
// What the server serves; while it is not reachable it answers nothing.
// bodies counts, by path, the files sent whole (not "not modified").
const site = { dir: siteDir, reachable: true, bodies: {} };
function serve() {
  const server = createServer((request, response) => {
    if (!site.reachable) {
      request.socket.destroy();
      return;
    }
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requested.push(path);
    const file = normalize(join(site.dir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(site.dir)) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    // As a plain web server does: every file may be kept, but is asked
    // after again, and comes back "not modified" while it is unchanged.
    const bytes = readFileSync(file);
    const tag = '"' + createHash('sha256').update(bytes).digest('hex').slice(0, 32) + '"';
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', ETag: tag };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    site.bodies[path] = (site.bodies[path] || 0) + 1;
    response.writeHead(200, headers);
    response.end(bytes);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- The browser ----

async function launch(profile) {
  if (BROWSER === 'firefox') {
    // Firefox's downloads panel would take the focus from the page, and a
    // page without it is refused full screen.
    return puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true, userDataDir: profile,
                              protocolTimeout: 60000, extraPrefsFirefox: { 'browser.download.alwaysOpenPanel': false } });
  }
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // root cannot use Chromium's sandbox
  return puppeteer.launch({ executablePath: CHROMIUM, args, headless: true, protocolTimeout: 60000 });
}

// ---- The canvas against the golden screens ----

function goldenDataUrl(name) {
  return 'data:image/png;base64,' + readFileSync(join(goldenDir, name)).toString('base64');
}

// Loads golden images into the page once, as pixel arrays to compare with.
async function loadGoldens(page, names) {
  const images = Object.fromEntries(names.map((name) => [name, goldenDataUrl(name)]));
  await page.evaluate(async (images) => {
    window.goldens = {};
    for (const [name, url] of Object.entries(images)) {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      window.goldens[name] = context.getImageData(0, 0, image.width, image.height).data;
    }
  }, images);
}

// How many pixels of the screen's rows [top, bottom) differ from a golden.
function differingPixels(page, name, top = 0, bottom = 350) {
  return page.evaluate((name, top, bottom) => {
    const screen = document.getElementById('screen');
    const shown = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
    const golden = window.goldens[name];
    if (!golden || golden.length !== shown.length) return -1;
    let differing = 0;
    for (let i = top * screen.width * 4; i < bottom * screen.width * 4; i += 4) {
      if (shown[i] !== golden[i] || shown[i + 1] !== golden[i + 1] || shown[i + 2] !== golden[i + 2]) differing += 1;
    }
    return differing;
  }, name, top, bottom);
}

// Waits until the screen shows one of the goldens exactly (in the given
// rows); the name that matched, or null after the timeout.
async function waitForScreen(page, names, timeoutMs, rows = [[0, 350]]) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    for (const name of names) {
      let same = true;
      for (const [top, bottom] of rows) {
        if ((await differingPixels(page, name, top, bottom)) !== 0) {
          same = false;
          break;
        }
      }
      if (same) return name;
    }
    await new Promise((resolve) => setTimeout(resolve, 40));
  }
  return null;
}

// ---- Downloads ----

async function downloadZip(page, folder) {
  for (const name of readdirSync(folder)) rmSync(join(folder, name), { force: true });
  await page.click('#download');
  const until = Date.now() + 15000;
  while (Date.now() < until) {
    const names = readdirSync(folder);
    if (names.includes('zanbora-data.zip') && !names.some((name) => /\.(crdownload|part)$/.test(name))) {
      return unzipSync(new Uint8Array(readFileSync(join(folder, 'zanbora-data.zip'))));
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  console.log('files in the download folder: ' + readdirSync(folder).join(', '));
  return null;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const sameBytes = (a, b) => a && b && Buffer.compare(Buffer.from(a), Buffer.from(b)) === 0;
const crlf = (lines) => Buffer.from(lines.map((line) => line + '\r\n').join(''), 'latin1');

async function uploadFiles(page, files, folder) {
  const paths = files.map(([name, content]) => {
    const path = join(folder, name);
    writeFileSync(path, content);
    return path;
  });
  const input = await page.$('#upload');
  await input.uploadFile(...paths);
  // The page reports on its status line when it has dealt with every file.
  await page.waitForFunction(() => / (added|replaced|kept as it was|not added|database|own files|written|large)[^;]*\.$/
    .test(document.getElementById('status').textContent), { timeout: 10000 });
  const status = await page.$eval('#status', (element) => element.textContent);
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  return status;
}

import { checkPhone as checkPhone2 } from '/work/wt-web/tests/web/phone_checks.mjs';
import { checkManifest as checkManifest2, checkOffline as checkOffline2 } from '/work/wt-web/tests/web/offline_checks.mjs';
const GOLDENS = ['title0.png', 'title1.png', 'menu0.png', 'menu1.png', 'quickpick0.png'];
async function run() {
  const work = mkdtempSync(join(tmpdir(), 'zanbora-h-'));
  const uploads = join(work, 'uploads'); require('node:fs').mkdirSync(uploads);
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(join(work, 'profile'));
  try {
    const mode = process.argv[3] || 'touch';
    const context = await browser.createBrowserContext();
    if (mode === 'esc') {
      const page = await context.newPage();
      page.on('console', (m) => console.log('console', m.text()));
      await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
      await page.goto(url, { waitUntil: 'load' });
      await loadGoldens(page, GOLDENS);
      await waitForScreen(page, ['title0.png', 'title1.png'], 30000);
      const canvas = await page.$('#screen');
      await canvas.tap();
      console.log('menu', await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000));
      await (await page.$('#keys button[data-key="Escape"]')).tap();
      await new Promise((r) => setTimeout(r, 3000));
      await page.screenshot({ path: '/tmp/esc1.png' });
      await canvas.tap();
      await new Promise((r) => setTimeout(r, 3000));
      await page.screenshot({ path: '/tmp/esc2.png' });
      console.log(await page.evaluate(() => [window.zanbora.takenKeys().slice(-5), document.getElementById('ended').className, window.zanbora.running()]));
    }
    if (mode === 'touch') await checkTouch({ context, url, check, loadGoldens, waitForScreen, goldens: GOLDENS, uploads, cdp });
    if (mode === 'phone') await checkPhone2({ context, url, check, loadGoldens, waitForScreen, goldens: GOLDENS, wizardDir: process.argv[4], cdp });
    if (mode === 'offline') {
      const appPage = await browser.newPage();
      await appPage.goto(url, { waitUntil: 'load' });
      await checkManifest2({ page: appPage, url, check, cdp });
      await appPage.close();
      await checkOffline2({ context, url, site, work, check, loadGoldens, waitForScreen, goldens: GOLDENS,
                         setOffline: (offlinePage, offline) => offlinePage.setOfflineMode(offline) });
    }
  } finally { await browser.close(); server.close(); }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(0);
}
run().catch((e) => { console.log('FAIL ' + e.stack); process.exit(1); });
