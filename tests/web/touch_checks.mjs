// A finger on the page, at a phone's and a tablet's size, upright and
// turned: what a tap on the picture chooses, what no gesture may do, full
// screen with the keys, the panels and the bar's controls under a finger.
// Run by web_test.mjs in each browser with its helpers.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { SHAPES } from './phone_checks.mjs';

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const UP = 256 + 72, DOWN = 256 + 80, ENTER = 13;
// The main menu's rows, centred at x 320 on these rows of the screen.
const MENU_ROWS = [80, 115, 150, 185, 220, 255];

const takenKeys = (page) => page.evaluate(() => window.zanbora.takenKeys());
async function takenSince(page, before, settleMs = 500) {
  await pause(settleMs);
  return (await takenKeys(page)).slice(before);
}

// Where a point of the 640 x 350 screen is on the page.
async function onPage(page, x, y) {
  const shown = await page.$eval('#screen', (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: shown.left + (x * shown.width) / 640, y: shown.top + (y * shown.height) / 350 };
}

async function tapScreen(page, x, y) {
  const at = await onPage(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

async function tapElement(page, selector) {
  const element = await page.$(selector);
  if (!element) throw new Error(`the page has no ${selector}`);
  await element.tap();
}

// Every control the page shows at this moment that is smaller than 44 x 44.
const smallControls = (page) => page.evaluate(() => {
  const small = [];
  for (const element of document.querySelectorAll('button, select, input, label[for], [role=button]')) {
    const style = getComputedStyle(element);
    const r = element.getBoundingClientRect();
    if (style.display === 'none' || style.visibility === 'hidden' || r.width === 0 || r.height === 0) continue;
    if (element.id === 'letters') continue;  // the hidden field of the system keyboard
    if (r.width < 44 || r.height < 44) {
      small.push(`${element.id || element.textContent.trim() || element.tagName} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
    }
  }
  return small;
});

const box = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const overlap = (a, b) => Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) *
  Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));

// What a person may see of an element: its middle is the topmost thing
// there, and it lies on the screen.
const reachable = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  const x = r.left + r.width / 2, y = r.top + r.height / 2;
  return r.width > 0 && x >= 0 && y >= 0 && x <= window.innerWidth && y <= window.innerHeight &&
    element.contains(document.elementFromPoint(x, y));
});

export async function checkTouch({ context, url, check, loadGoldens, waitForScreen, goldens, uploads, cdp }) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('dialog', (dialog) => dialog.dismiss());
  await page.setViewport(SHAPES[0][1]);
  await page.goto(url, { waitUntil: 'load' });
  await loadGoldens(page, goldens);
  await waitForScreen(page, ['title0.png', 'title1.png'], 30000);
  await tapScreen(page, 320, 175);
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null, 'touch: a tap reaches the main menu');
  const menu = () => waitForScreen(page, ['menu0.png', 'menu1.png'], 5000);
  const session = cdp ? await page.createCDPSession() : null;
  let before, taken;
  // A part that cannot go on (a control missing) fails alone.
  const part = (what, steps) => steps().catch((error) => check(false, `${what}: ${error.message.split('\n')[0]}`));

  for (const [name, viewport] of SHAPES) {
    await page.setViewport(viewport);
    await pause(250);

    // -- A tap on a row moves the highlight there; a tap on the highlighted row chooses it --
    await part('A tap on a row moves the highlight there; a tap on the highlighted row chooses it', async () => {
      before = (await takenKeys(page)).length;
      await tapScreen(page, 320, MENU_ROWS[3]);
      taken = await takenSince(page, before);
      const moved = (await menu()) === null;
      check(JSON.stringify(taken) === JSON.stringify([DOWN, DOWN, DOWN]) && moved,
            `${name}: a tap on "Create A Lottery Database File" moves the highlight there and opens nothing (${taken.join(' ')})`);
      before = (await takenKeys(page)).length;
      await tapScreen(page, 320, MENU_ROWS[0]);
      taken = await takenSince(page, before);
      check(JSON.stringify(taken) === JSON.stringify([UP, UP, UP]) && (await menu()) !== null,
            `${name}: a tap on Quick Pick brings the highlight back, the shortest way (${taken.join(' ')})`);
      before = (await takenKeys(page)).length;
      await tapScreen(page, 320, MENU_ROWS[0]);
      taken = await takenSince(page, before);
      const picked = await waitForScreen(page, ['quickpick0.png'], 20000, [[0, 185], [275, 350]]);
      check(JSON.stringify(taken) === JSON.stringify([ENTER]) && picked !== null,
            `${name}: a tap on the highlighted row chooses it: the quick pick (${taken.join(' ')})`);
      await page.keyboard.press('Escape');
      check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null, `${name}: back in the main menu`);

    });
    // -- Two fingers are never a tap, and nothing zooms the page --
    await part('Two fingers are never a tap, and nothing zooms the page', async () => {
      if (session) {
        // Two fingers from `from` to `to` apart, about a middle point.
        const pinch = async (middle, from, to) => {
          const points = (spread) => [{ x: middle.x - spread / 2, y: middle.y, id: 1 }, { x: middle.x + spread / 2, y: middle.y, id: 2 }];
          await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
          for (let step = 1; step <= 8; step += 1) {
            await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + ((to - from) * step) / 8) });
            await pause(16);
          }
          await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
          await pause(300);
        };
        before = (await takenKeys(page)).length;
        await pinch(await onPage(page, 320, 300), 80, 20);
        taken = await takenSince(page, before);
        check(taken.length === 0, `${name}: a pinch on the picture gives the program no key (${taken.join(' ')})`);
        for (const target of ['#bar', viewport.height > viewport.width ? '#turn-hint' : '#keys']) {
          const at = await box(page, target);
          await pinch({ x: at.left + at.width / 2, y: at.top + Math.min(at.height / 2, 20) }, 20, Math.min(at.width - 10, 300));
          const scale = await page.evaluate(() => window.visualViewport.scale);
          check(Math.abs(scale - 1) < 0.01, `${name}: a pinch on ${target} does not zoom the page (${scale.toFixed(2)} x)`);
        }
      }

    });
    // -- Keys for help and for the "+" of the games of today --
    await part('Keys for help and for the "+" of the games of today', async () => {
      before = (await takenKeys(page)).length;
      await tapElement(page, '#keys button[data-key="+"]');
      await tapElement(page, '#keys button[data-key="?"]');
      taken = await takenSince(page, before, 1500);
      check(JSON.stringify(taken) === JSON.stringify([43, 63]) && (await menu()) === null,
            `${name}: the keys "+" and "?" give their characters, and "?" opens help (${taken.join(' ')})`);
      await page.keyboard.press('Escape');
      await pause(1500);
      check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null, `${name}: Esc leaves help for the main menu`);

    });
    // -- The bar's controls under a finger --
    await part("The bar's controls under a finger", async () => {
      const small = await smallControls(page);
      check(small.length === 0, `${name}: every control of the page is at least 44 x 44${small.length ? ' (not: ' + small.join(', ') + ')' : ''}`);

    });
    // -- The reports beside or under the picture, never over it --
    await part('The reports beside or under the picture, never over it', async () => {
      for (const [button, section] of [['#check-button', 'check'], ['#stats-button', 'stats']]) {
        await tapElement(page, button);
        await pause(400);
        const screen = await box(page, '#screen');
        const panel = await box(page, '#reports');
        const covered = overlap(screen, panel);
        check(covered < 1 && screen.width > 100,
              `${name}: the ${section} panel leaves the picture whole (${covered.toFixed(0)} px² covered, ` +
              `picture ${screen.width.toFixed(0)} x ${screen.height.toFixed(0)})`);
        const small = await smallControls(page);
        check(small.length === 0, `${name}: and each of its controls is at least 44 x 44${small.length ? ' (not: ' + small.join(', ') + ')' : ''}`);
      }
      await tapElement(page, '#reports-close');
      await pause(200);

    });
    // -- Full screen takes the keys along, with a way out --
    await part('Full screen takes the keys along, with a way out', async () => {
      const before1 = await box(page, '#screen');
      await tapElement(page, '#fullscreen');
      const full = await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 }).then(() => true, () => false);
      await pause(300);
      const inFull = await page.evaluate(() => {
        const full = document.fullscreenElement;
        const leave = document.getElementById('fullscreen');
        return { keys: !!full && full.contains(document.getElementById('keys')),
                 leave: !!full && full.contains(leave) && /leave/i.test(leave.textContent) };
    });
    const keysReachable = await reachable(page, '#keys button[data-key="Enter"]');
    const leaveReachable = await reachable(page, '#fullscreen');
    const after1 = await box(page, '#screen');
    check(full && inFull.keys && keysReachable && after1.width >= before1.width - 0.5,
          `${name}: full screen shows the picture with the keys on the screen (${after1.width.toFixed(0)} px wide)`);
    check(inFull.leave && leaveReachable, `${name}: and a button on the screen to leave it`);
    if (full) {
      await tapElement(page, '#fullscreen');
      const left = await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 }).then(() => true, () => false);
      check(left, `${name}: which leaves full screen`);
    }
    });
    await page.setViewport(viewport);
    await pause(200);
  }
  await page.setViewport(SHAPES[0][1]);
  await pause(200);

  // -- The database picker: a tap on a cell moves the box there, a second chooses it --
  await part('The database picker', async () => {
    const second = join(uploads, 'TX35_4.ZBR');
    writeFileSync(second, ['Two Step', '4', '35', 'TX', '52,360', 'MMDDYY__________'].map((line) => line + '\r\n').join(''));
    await (await page.$('#upload')).uploadFile(second);
    await page.waitForFunction(() => /TX35_4\.ZBR was added/.test(document.getElementById('status').textContent), { timeout: 10000 });
    const choose = async (cell, keys, what) => {
      await tapScreen(page, 320, MENU_ROWS[2]);
      await tapScreen(page, 320, MENU_ROWS[2]);
      await pause(2500);
      before = (await takenKeys(page)).length;
      await tapScreen(page, ...cell);
      taken = await takenSince(page, before);
      check(JSON.stringify(taken) === JSON.stringify(keys), `touch: in the picker a tap on ${what} moves the box there (${taken.join(' ')})`);
      before = (await takenKeys(page)).length;
      await tapScreen(page, ...cell);
      taken = await takenSince(page, before, 2500);
      check(JSON.stringify(taken) === JSON.stringify([ENTER]), `touch: and a second tap chooses it (${taken.join(' ')})`);
    };
    // The catalogue's second database stands under the first, in the left column.
    await choose([182, 150], [DOWN], 'the second database');
    check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000, [[0, 300]])) !== null &&
          (await menu()) === null, 'touch: the main menu comes back with the second database current');
    await tapScreen(page, 320, MENU_ROWS[2]);
    await tapScreen(page, 320, MENU_ROWS[2]);
    await pause(2500);
    before = (await takenKeys(page)).length;
    await tapScreen(page, 182, 100);
    taken = await takenSince(page, before, 2500);
    check(JSON.stringify(taken) === JSON.stringify([ENTER]),
          `touch: in the picker a tap on the cell under the box chooses it at once (${taken.join(' ')})`);
    check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null,
          'touch: and the first is current again: the main menu as it was');
  });

  // -- The status line opens whole on a tap --
  await part('The status line opens whole on a tap', async () => {
    for (const [name, viewport] of [SHAPES[0], SHAPES[1]]) {
      await page.setViewport(viewport);
      const files = ['A-RATHER-LONG-NAME-OF-A-FILE.PNG', 'ANOTHER-LONG-NAME-OF-A-FILE.TXT'].map((file) => join(uploads, file));
      for (const file of files) writeFileSync(file, 'not a database\n');
      await (await page.$('#upload')).uploadFile(...files);
      await page.waitForFunction(() => /FILE\.TXT[^;]*\.$/.test(document.getElementById('status').textContent),
        { timeout: 10000 }).catch(() => {});
      const text = await page.$eval('#status', (element) => element.textContent);
      await tapElement(page, '#status');
      await pause(200);
      const whole = await page.$eval('#status', (element) => {
        const r = element.getBoundingClientRect();
        return element.scrollWidth <= element.clientWidth + 1 && element.scrollHeight <= element.clientHeight + 1 &&
          r.top >= 0 && r.bottom <= window.innerHeight + 0.5 && r.left >= 0 && r.right <= window.innerWidth + 0.5;
      });
      check(whole, `${name}: a tap on the status line shows all of “${text}”`);
      await tapElement(page, '#status');
    }
  });
  await page.setViewport(SHAPES[0][1]);
  await pause(200);

  // -- The refused rows: Close and the summary stay, nothing reaches the picture --
  await part('The refused rows: Close and the summary stay, nothing reaches the picture', async () => {
    const rows = ['Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5'];
    for (let day = 1; day <= 40; day += 1) rows.push(`2024-01-${String((day % 28) + 1).padStart(2, '0')},-${day},2,3,4,5`);
    writeFileSync(join(uploads, 'many-refused.csv'), rows.join('\n') + '\n');
    const importRefused = async () => {
      await page.evaluate(() => { document.getElementById('status').textContent = ''; });
      await (await page.$('#import')).uploadFile(join(uploads, 'many-refused.csv'));
      await page.waitForFunction(() => document.getElementById('drawings-report').classList.contains('shown'), { timeout: 15000 });
      await pause(200);
    };
    await importRefused();
    const list = await box(page, '#drawings-lines');
    const firstRow = await box(page, '#drawings-lines li');
    await page.mouse.move(list.left + list.width / 2, list.top + list.height - 5);
    await page.mouse.wheel({ deltaY: 600 });
    await pause(300);
    const scrolledRow = await box(page, '#drawings-lines li');
    check(scrolledRow.top < firstRow.top - 20, 'touch: the list of refused rows scrolls');
    check((await reachable(page, '#drawings-close')) && (await reachable(page, '#drawings-summary')),
          'touch: scrolled, the list keeps its summary and Close in sight');
    before = (await takenKeys(page)).length;
    await tapElement(page, '#drawings-summary');
    await tapElement(page, '#drawings-close');
    taken = await takenSince(page, before);
    const closed = await page.$eval('#drawings-report', (element) => !element.classList.contains('shown'));
    check(closed && taken.length === 0, `touch: taps on the list and its Close reach nothing beneath (${taken.join(' ')})`);
    await importRefused();
    const reset = await page.$eval('#drawings-lines', (element) => element.scrollTop === 0);
    check(reset && (await reachable(page, '#drawings-close')) && (await reachable(page, '#drawings-summary')),
          'touch: the next import shows the list from its top, summary and Close in sight');
    await tapElement(page, '#drawings-close');

  });
  // -- The ticket field offers "+" and takes the separators a number pad has --
  await part('The ticket field offers "+" and takes the separators a number pad has', async () => {
    await tapElement(page, '#check-button');
    await pause(300);
    const inputMode = await page.$eval('#check-ticket', (field) => field.inputMode);
    const report = async (ticket) => {
      await page.$eval('#check-ticket', (field, ticket) => { field.value = ticket; }, ticket);
      await page.$eval('#check-form', (form) => form.requestSubmit());
      await pause(200);
      return page.$eval('#check-report', (element) => ({ text: element.textContent, refused: element.classList.contains('problem') }));
    };
    const spaced = await report('5 12 20 33 41');
    for (const ticket of ['5*12*20*33*41', '5#12#20#33#41', '5,12,20,33,41']) {
      const padded = await report(ticket);
      check(['tel', 'text'].includes(inputMode) && !/^the ticket: /.test(padded.text) && padded.text === spaced.text,
            `touch: the ticket field asks for a pad with "+" (${inputMode}) and "${ticket}" is read as "5 12 20 33 41"` +
            (padded.text === spaced.text ? '' : ` (“${padded.text}”, not “${spaced.text}”)`));
    }
    await tapElement(page, '#reports-close');

  });
  check(errors.length === 0, `touch: no script errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}
