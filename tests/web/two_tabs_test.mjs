// Two tabs of the site in one browser share one data folder: the second says
// that Zanbora is open in another tab instead of starting, and starts when
// the first lets go (asked by its button, or because the first closed),
// with every save of the first in its folder.
//
//   node two_tabs_test.mjs SITE_DIR
//
// Exits 77 when Chromium cannot start.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node two_tabs_test.mjs SITE_DIR');
  process.exit(2);
}
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) passes += 1;
  else failures += 1;
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  return ok;
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve() {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(siteDir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(normalize(siteDir)) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const crlf = (lines) => lines.map((line) => line + '\r\n').join('');
const database = (name, state) => crlf([name, '4', '35', state, '52,360', 'MMDDYY__________']);

// The page's own state, read through its data folder and its notice.
const running = (page) => page.evaluate(() => window.zanbora.running());
const notice = (page) => page.evaluate(() => {
  const shown = document.getElementById('elsewhere');
  return shown && shown.style.display !== 'none' ? shown.querySelector('p').textContent : '';
});
const canvasHidden = (page) => page.evaluate(() => getComputedStyle(document.getElementById('screen')).visibility === 'hidden');
const dataFile = (page, name) => page.evaluate((name) => {
  try {
    return new TextDecoder('latin1').decode(window.Module.FS.readFile('/data/' + name));
  } catch (error) {
    return null;
  }
}, name);

// The controls that read or write the data folder: which of them may be
// used, and what each says when it may not.
const FOLDER_CONTROLS = ['download', 'upload', 'import', 'import-order', 'export', 'check-button', 'stats-button'];
const folderControls = (page) => page.evaluate((ids) => ids.map((id) => {
  const control = document.getElementById(id);
  const label = document.querySelector(`label[for="${id}"]`);
  return { id, disabled: !!control && control.disabled, reason: (label || control)?.title || '' };
}), FOLDER_CONTROLS);

// Clicks each control of the bar as a person would, whether it is
// disabled or not, and gives the status line after.
async function pressAll(page) {
  for (const id of ['download', 'export', 'check-button', 'stats-button']) {
    await page.$eval('#' + id, (control) => {
      control.disabled = false;  // a click as if it were not disabled: nothing may break
      control.click();
    });
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  return page.$eval('#status', (element) => element.textContent);
}

async function waitFor(page, test, timeoutMs, ...args) {
  return page.waitForFunction(test, { timeout: timeoutMs, polling: 50 }, ...args).then(() => true, () => false);
}

async function openTab(browser, url, errors) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Adds a database through the page's own control and waits for its report.
async function addDatabase(page, folder, name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes, 'latin1');
  await page.evaluate(() => { document.getElementById('status').textContent = ''; });
  const input = await page.$('#upload');
  await input.uploadFile(path);
  await waitFor(page, (name) => document.getElementById('status').textContent.includes(name + ' was added'), 30000, name);
  await page.evaluate(() => window.zanbora.saved());
  return page.$eval('#status', (element) => element.textContent);
}

// Past the title screen: a key given while it shows, or while the first
// start still draws, is read there.
async function toMainMenu(page) {
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.keyboard.press('Enter');
}

async function run() {
  const work = mkdtempSync(join(tmpdir(), 'zanbora-tabs-'));
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  let browser;
  try {
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${join(work, 'profile')}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ executablePath: CHROMIUM, args, headless: true, protocolTimeout: 60000 });
  } catch (error) {
    console.log(`Chromium cannot start here (${error.message.split('\n')[0]}): skipped`);
    server.close();
    rmSync(work, { recursive: true, force: true });
    process.exit(77);
  }

  const errors = [];
  try {
    // -- The first tab starts and saves --
    const first = await openTab(browser, url, errors);
    check(await waitFor(first, () => window.zanbora.running(), 30000), 'the first tab starts the program');
    // What the page asks for runs at the program's main menu, past its title.
    await toMainMenu(first);
    let status = await addDatabase(first, work, 'TX35_4.ZBR', database('Two Step', 'TX'));
    check(/TX35_4\.ZBR was added/.test(status), `the first tab saves a database (“${status}”)`);

    // -- The second tab waits, says why, and starts nothing --
    const second = await openTab(browser, url, errors);
    check(await waitFor(second, () => /Zanbora is open in another tab/.test(document.getElementById('elsewhere')?.textContent || ''), 20000),
          'the second tab says that Zanbora is open in another tab');
    check(await canvasHidden(second), 'in place of its canvas');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    check(!(await running(second)) && (await dataFile(second, 'CONTROL.ZBR')) === null,
          'and neither runs the program nor loads the data folder');

    let controls = await folderControls(second);
    check(controls.every((control) => control.disabled && /open in another tab/.test(control.reason)),
          'the waiting tab offers nothing that reads or writes the folder, and says why' +
          ` (${controls.filter((c) => !c.disabled).map((c) => c.id).join(' ')} ${controls[0].reason})`);
    const reportsOpen = () => second.evaluate(() => document.body.classList.contains('reports-open'));
    check(/open in another tab/.test(await pressAll(second)) && !(await reportsOpen()),
          'even pressed, its Download data, Export, Check and Statistics run nothing and say why');
    await second.evaluate(() => { document.body.classList.remove('reports-open'); });

    // The first keeps working meanwhile.
    status = await addDatabase(first, work, 'CA35_4.ZBR', database('Fantasy', 'CA'));
    check(/CA35_4\.ZBR was added/.test(status), 'the first tab saves again while the second waits');

    // -- Taking over: the first saves, ends and says so; the second starts with its saves --
    await second.click('#elsewhere button');
    check(await waitFor(first, () => /taken over by another tab/.test(document.getElementById('elsewhere')?.textContent || ''), 20000),
          'the first tab ends its program and says that another tab took over');
    check(!(await running(first)), 'its program is over');
    check(await waitFor(second, () => window.zanbora.running(), 30000), 'the second tab starts once the first let go');
    await toMainMenu(second);
    check(!(await canvasHidden(second)) && (await notice(second)) === '', 'and shows its canvas');
    const catalogue = await dataFile(second, 'CONTROL.ZBR');
    check(catalogue === crlf(['CA35_4.ZBR', 'ST45$_5.ZBR', 'TX35_4.ZBR']),
          `the second tab's folder holds both saves of the first (${JSON.stringify(catalogue)})`);
    check((await dataFile(second, 'CA35_4.ZBR')) === database('Fantasy', 'CA'), 'byte for byte');
    status = await addDatabase(second, work, 'NY35_4.ZBR', database('Take Five', 'NY'));
    check(/NY35_4\.ZBR was added/.test(status), 'the second tab saves');
    // The first tab, given away, writes nothing more even when asked.
    check(await first.$eval('#upload', (input) => input.disabled), 'the first tab takes no more files');
    controls = await folderControls(first);
    check(controls.every((control) => control.disabled && /no longer holds the data folder/.test(control.reason)),
          'the tab that was taken over offers nothing that reads or writes its old copy of the folder, and says why' +
          ` (${controls.filter((c) => !c.disabled).map((c) => c.id).join(' ')} ${controls[0].reason})`);
    const firstFiles = await first.evaluate(() => window.Module.FS.readdir('/data').length);
    status = await pressAll(first);
    check(/no longer holds the data folder/.test(status) && !(await first.evaluate(() => document.body.classList.contains('reports-open'))),
          `even pressed, its controls run nothing on the old copy and say why (“${status}”, ${firstFiles} files there)`);

    // -- A third tab waits; closing the second lets it start at once --
    const third = await openTab(browser, url, errors);
    check(await waitFor(third, () => /Zanbora is open in another tab/.test(document.getElementById('elsewhere')?.textContent || ''), 20000),
          'a third tab waits while the second holds the folder');
    await second.close();
    check(await waitFor(third, () => window.zanbora.running(), 30000), 'closing the second tab lets the third start');
    check((await dataFile(third, 'CONTROL.ZBR')) === crlf(['CA35_4.ZBR', 'NY35_4.ZBR', 'ST45$_5.ZBR', 'TX35_4.ZBR']),
          'with the save of the second and those of the first');
    await first.close();
    await third.close();
    check(errors.length === 0, `no script errors in the pages${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
  console.log(`two tabs: ${passes} passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

run().catch((error) => {
  console.log('FAIL: ' + (error.stack || error));
  process.exit(1);
});
