// The page as an installed app: its manifest and icons, and starting with
// no network from what the service worker keeps. Run by web_test.mjs in
// each browser with its helpers.
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The manifest names the app, its start and its icons, and every icon loads
// at its stated size, a drawn ball on a transparent square.
export async function checkManifest({ page, url, check, cdp }) {
  const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href);
  check(!!href, `the page links its manifest (${href})`);
  if (!href) return;
  const response = await fetch(href);
  const type = response.headers.get('content-type') || '';
  let manifest = null;
  try {
    manifest = JSON.parse(await response.text());
  } catch (error) {
    check(false, `the manifest is JSON (${error.message})`);
    return;
  }
  check(response.ok && /manifest\+json|json/.test(type), `the manifest is served (${response.status}, ${type})`);
  check(manifest.name === 'Zanbora' && typeof manifest.short_name === 'string',
        `the manifest names the app (${manifest.name}, ${manifest.short_name})`);
  const start = manifest.start_url && new URL(manifest.start_url, href);
  check(start && start.origin === new URL(url).origin && start.pathname === new URL(url).pathname,
        `its start URL is the page (${start})`);
  const icons = Array.isArray(manifest.icons) ? manifest.icons : [];
  for (const size of [192, 512]) {
    const icon = icons.find((entry) => entry.sizes === `${size}x${size}`);
    if (!check(icon && icon.type === 'image/png', `the manifest has a ${size} x ${size} PNG icon`)) continue;
    const iconUrl = new URL(icon.src, href).href;
    const drawn = await page.evaluate(async (source) => {
      const image = new Image();
      image.src = source;
      try {
        await image.decode();
      } catch (error) {
        return { error: String(error) };
      }
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const alpha = (x, y) => context.getImageData(x, y, 1, 1).data[3];
      const middle = context.getImageData(canvas.width / 2, canvas.height * 0.7, 1, 1).data;
      return { width: image.naturalWidth, height: image.naturalHeight, corner: alpha(0, 0),
               middle: Array.from(middle) };
    }, iconUrl);
    check(drawn.width === size && drawn.height === size && drawn.corner === 0 && drawn.middle[3] === 255 &&
          drawn.middle[0] > 200 && drawn.middle[1] < 120,
          `the ${size} icon loads: ${drawn.error || `${drawn.width} x ${drawn.height}, a red ball on a transparent square`}`);
  }
  // One id that stays the app's own should its start ever move, and an icon
  // that a phone may cut to its own shape: opaque to its corners, the ball
  // wholly inside the middle circle of 80 % that every shape keeps.
  check(typeof manifest.id === 'string' && new URL(manifest.id, href).origin === new URL(url).origin,
        `the manifest names the app's id (${manifest.id})`);
  const maskable = icons.find((entry) => /\bmaskable\b/.test(entry.purpose || ''));
  if (check(!!maskable, 'the manifest has a maskable icon')) {
    const drawn = await page.evaluate(async (source) => {
      const image = new Image();
      image.src = source;
      try {
        await image.decode();
      } catch (error) {
        return { error: String(error) };
      }
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const size = canvas.width;
      let transparent = 0, outside = 0, ball = 0;
      for (let y = 0; y < size; y += 1) {
        for (let x = 0; x < size; x += 1) {
          const at = (y * size + x) * 4;
          if (data[at + 3] < 255) transparent += 1;
          const lit = data[at] + data[at + 1] + data[at + 2] > 0;
          if (lit) ball += 1;
          if (lit && Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) > 0.4 * size) outside += 1;
        }
      }
      return { width: image.naturalWidth, height: image.naturalHeight, transparent, outside, ball };
    }, new URL(maskable.src, href).href);
    check(!drawn.error && drawn.width === drawn.height && drawn.width >= 512 && drawn.transparent === 0 &&
          drawn.outside === 0 && drawn.ball > drawn.width * drawn.width * 0.15,
          `the maskable icon is opaque with the ball inside its safe circle (${drawn.error || JSON.stringify(drawn)})`);
  }
  if (cdp) {
    // Installable once the service worker has taken the page over.
    await page.waitForFunction(() => navigator.serviceWorker?.controller?.state === 'activated', { timeout: 20000 })
      .catch(() => {});
    const session = await page.createCDPSession();
    const parsed = await session.send('Page.getAppManifest');
    check(parsed.errors.length === 0 && parsed.url === href,
          `Chromium reads the manifest without errors${parsed.errors.length ? ': ' + parsed.errors.map((e) => e.message).join('; ') : ''}`);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0,
          `Chromium can install the page${installabilityErrors.length ? ' (not: ' + installabilityErrors.map((e) => e.errorId).join(', ') + ')' : ''}`);
    await session.detach();
  }
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// After one visit the page starts with no network; a new build of the site
// replaces every kept file at once, and the next start uses it.
//   site: { dir, reachable } of the test's server, which serves site.dir
//   and refuses every request while site.reachable is false.
export async function checkOffline({ context, url, site, work, check, loadGoldens, waitForScreen, goldens, setOffline }) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  site.bodies = {};
  await page.goto(url, { waitUntil: 'load' });
  const controlled = await page.waitForFunction(() => navigator.serviceWorker?.controller?.state === 'activated',
    { timeout: 20000 }).then(() => true, () => false);
  check(controlled, 'the first visit installs the service worker, which takes over the page');
  const build = /const CACHE = '(zanbora-[0-9a-f]{16})'/.exec(readFileSync(join(site.dir, 'sw.js'), 'utf8'))?.[1];
  const kept = await page.evaluate(async (name) => {
    const cache = await caches.open(name);
    return (await cache.keys()).map((request) => new URL(request.url).pathname).sort();
  }, build);
  const everyFile = ['/', '/fflate.js', '/icon-192.png', '/icon-512.png', '/icon-maskable-512.png', '/manifest.webmanifest',
    '/page.js', '/zanbora.js', '/zanbora.wasm'];
  check(JSON.stringify(await cacheNames(page)) === JSON.stringify([build]) && everyFile.every((file) => kept.includes(file)),
        `the site's files are kept in the cache named by the build, ${build} (${kept.join(' ')})`);
  check(!kept.includes('/index.html'), 'the page is kept once, as /, not again as /index.html');
  const twice = Object.entries(site.bodies).filter(([, count]) => count > 1).map(([path, count]) => `${path} ${count} times`);
  check(twice.length === 0, `a first visit downloads each file once${twice.length ? ' (not: ' + twice.join(', ') + ')' : ''}`);

  // No network at all: the browser offline and the server refusing.
  site.reachable = false;
  await setOffline(page, true);
  await page.reload({ waitUntil: 'load' });
  await loadGoldens(page, goldens);
  check((await waitForScreen(page, ['title0.png', 'title1.png'], 30000)) !== null, 'offline, a reload shows the title screen');
  await page.keyboard.press('Enter');
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null,
        'and reaches the main menu, pixel-identical to the golden');
  // The page by its other name comes from the same kept entry.
  await page.goto(url + 'index.html', { waitUntil: 'load' });
  await loadGoldens(page, goldens);
  check((await waitForScreen(page, ['title0.png', 'title1.png'], 30000)) !== null, 'offline, /index.html starts as well');
  await setOffline(page, false);
  site.reachable = true;

  // The next build: another page and another service worker on the server.
  const next = join(work, 'next-site');
  cpSync(site.dir, next, { recursive: true });
  const nextBuild = 'zanbora-0123456789abcdef';
  writeFileSync(join(next, 'sw.js'), readFileSync(join(next, 'sw.js'), 'utf8').replace(build, nextBuild));
  writeFileSync(join(next, 'index.html'), readFileSync(join(next, 'index.html'), 'utf8')
    .replace('</body>', '<!-- the next build -->\n</body>'));
  const firstDir = site.dir;
  site.dir = next;
  await page.reload({ waitUntil: 'load' });
  const marked = () => page.evaluate(() => document.body.innerHTML.includes('the next build'));
  check(!(await marked()), 'a reload while a new build comes still starts the kept build');
  const replaced = await page.waitForFunction((name) => caches.keys().then((names) => names.length === 1 && names[0] === name),
    { timeout: 20000, polling: 200 }, nextBuild).then(() => true, () => false);
  check(replaced, `the new build's cache replaces the old one once the page has its files (${(await cacheNames(page)).join(' ')})`);
  await pause(200);
  await page.reload({ waitUntil: 'load' });
  check(await marked(), 'the next start uses the new build');
  await loadGoldens(page, goldens);
  check((await waitForScreen(page, ['title0.png', 'title1.png'], 30000)) !== null, 'and shows the title screen');
  site.dir = firstDir;
  check(errors.length === 0, `no script errors while offline or updating${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}
