// The page on a phone and a tablet: no keyboard, touch only, the keys on the
// screen. Run by web_test.mjs in each browser with its helpers.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const EXTENDED = 256;
// What the program must get for each key on the screen: the codes a
// physical key gives (a character, or 256 plus the scan code).
const SCREEN_KEY_CODES = {
  ArrowUp: EXTENDED + 72, ArrowDown: EXTENDED + 80, ArrowLeft: EXTENDED + 75, ArrowRight: EXTENDED + 77,
  Delete: EXTENDED + 83, Enter: 13, Escape: 27, Backspace: 8, y: 121, n: 110, '?': 63, '+': 43,
  ...Object.fromEntries([...'0123456789'].map((digit) => [digit, digit.charCodeAt(0)])),
};

export const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// Phone and tablet, each upright and turned.
export const SHAPES = [
  ['phone-portrait', PHONE],
  ['phone-landscape', { ...PHONE, width: 844, height: 390 }],
  ['tablet-portrait', { width: 768, height: 1024, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
  ['tablet-landscape', { width: 1024, height: 768, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
];

async function tapKey(page, key) {
  const button = await page.$(key === 'letters' ? '#letters-key' : `#keys button[data-key="${key}"]`);
  if (!button) throw new Error(`no key ${key} on the screen`);
  await button.tap();
  await pause(60);
}

async function tapKeys(page, keys) {
  for (const key of keys) await tapKey(page, key);
}

const takenKeys = (page) => page.evaluate(() => window.zanbora.takenKeys());

// The codes the program took after the `before` first ones.
async function takenSince(page, before, settleMs = 400) {
  await pause(settleMs);
  return (await takenKeys(page)).slice(before);
}

// Where the picture and the keys are, and whether anything can scroll.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const root = document.scrollingElement || document.documentElement;
    const keys = document.getElementById('keys');
    const hint = document.getElementById('turn-hint');
    return {
      screen: box(document.getElementById('screen')),
      stage: box(document.getElementById('stage')),
      keys: box(keys),
      keysShown: getComputedStyle(keys).display !== 'none',
      buttons: Array.from(keys.querySelectorAll('button')).map((button) => ({ key: button.dataset.key || button.id, ...box(button) })),
      hintShown: getComputedStyle(hint).display !== 'none' && hint.getBoundingClientRect().height > 0,
      scrolls: root.scrollHeight > window.innerHeight + 0.5 || root.scrollWidth > window.innerWidth + 0.5,
      touchAction: getComputedStyle(document.documentElement).touchAction,
      viewport: { width: window.innerWidth, height: window.innerHeight },
    };
  });
}

// Checks one shape's layout; the page must already show the keys.
export async function checkLayout(page, name, check) {
  const at = await layout(page);
  const { screen, keys, stage, viewport } = at;
  const near = (a, b) => Math.abs(a - b) < 1.5;
  const small = at.buttons.filter((button) => button.width < 44 || button.height < 44);
  const outside = at.buttons.filter((button) => button.left < -0.5 || button.top < -0.5 ||
    button.right > viewport.width + 0.5 || button.bottom > viewport.height + 0.5);
  check(at.keysShown && at.buttons.length === 23 && small.length === 0 && outside.length === 0,
        `${name}: the 23 keys are shown, each at least 44 x 44 and on the screen` +
        (small.length + outside.length ? ` (not: ${[...small, ...outside].map((button) => button.key).join(' ')})` : ''));
  check(!at.scrolls && /^(none|pan-x pan-y)$/.test(at.touchAction),
        `${name}: nothing scrolls, and neither a double tap nor a pinch zooms (touch-action ${at.touchAction})`);
  check(near(screen.width / screen.height, 4 / 3) || Math.abs(screen.width / screen.height - 4 / 3) < 0.01,
        `${name}: the picture is 4:3 (${screen.width.toFixed(0)} x ${screen.height.toFixed(0)})`);
  if (viewport.height >= viewport.width) {
    check(near(screen.left, 0) && near(screen.width, viewport.width) && keys.top >= screen.bottom - 0.5,
          `${name}: the picture spans the width and the keys are below it`);
    check(at.hintShown, `${name}: a hint says that turning the screen gives a larger picture`);
  } else {
    const fits = near(screen.height, viewport.height) || near(screen.width, stage.width);
    check(keys.left >= screen.right - 0.5 && fits,
          `${name}: the keys stand beside the picture, which is as large as fits ` +
          `(${screen.width.toFixed(0)} x ${screen.height.toFixed(0)} in ${stage.width.toFixed(0)} x ${stage.height.toFixed(0)})`);
    check(!at.hintShown, `${name}: no hint to turn the screen`);
  }
}

// Types text as a phone's keyboard does: no key events, only the field's
// text changing. Where the browser offers it (Chromium), a word is composed
// letter by letter and corrected before it is committed with the space that
// Android's keyboards put after a corrected word; elsewhere the keys are
// typed into the field.
async function typeLetters(page, words, session) {
  if (!session) {
    await page.keyboard.type(words.join(' '), { delay: 30 });
    return;
  }
  for (const word of words) {
    // A slip of the finger on the last letter, put right by the suggestion.
    const slipped = word.slice(0, -1) + (word.endsWith('a') ? 'e' : 'a');
    for (let length = 1; length <= word.length; length += 1) {
      const text = length === word.length ? slipped : word.slice(0, length);
      await session.send('Input.imeSetComposition', { text, selectionStart: length, selectionEnd: length });
      await pause(20);
    }
    await session.send('Input.imeSetComposition', { text: word, selectionStart: word.length, selectionEnd: word.length });
    await session.send('Input.insertText', { text: word + ' ' });
    await pause(20);
  }
}

// The whole program on a phone with the keys on the screen only: the
// title, the main menu, every key's code, the create wizard with its name
// typed through the letters key, a quick pick, a held arrow, and leaving.
// With shotsDir, each shape's layout is also saved there as NAME.png.
export async function checkPhone({ context, url, check, loadGoldens, waitForScreen, goldens, wizardDir, cdp, shotsDir }) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(PHONE);
  await page.goto(url, { waitUntil: 'load' });
  await loadGoldens(page, goldens);
  check((await waitForScreen(page, ['title0.png', 'title1.png'], 30000)) !== null, 'phone: the title screen');

  const canvas = await page.$('#screen');
  await canvas.tap();
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null,
        'phone: a tap on the picture is Enter: the main menu, pixel-identical to the golden');
  const shown = await page.evaluate(() => getComputedStyle(document.getElementById('keys')).display !== 'none');
  check(shown, 'phone: the keys are on the screen');

  for (const [name, viewport] of SHAPES) {
    await page.setViewport(viewport);
    await pause(150);
    await checkLayout(page, name, check);
    if (shotsDir) {
      await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
      await pause(150);
      await page.screenshot({ path: join(shotsDir, `${name}.png`) });
    }
  }
  await page.setViewport(PHONE);

  // Keys the main menu does not use, then up and down again: the menu is
  // as it was, and each key gave the program its physical key's code.
  let before = (await takenKeys(page)).length;
  const idle = ['ArrowLeft', 'ArrowRight', 'Delete', 'ArrowUp', 'ArrowDown'];
  await tapKeys(page, idle);
  let taken = await takenSince(page, before);
  check(JSON.stringify(taken) === JSON.stringify(idle.map((key) => SCREEN_KEY_CODES[key])),
        `phone: the arrows and Del give the codes of their physical keys (${taken.join(' ')})`);
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 5000)) !== null, 'phone: and the menu is as it was');

  // The create wizard. In the name field the digits and Y and N are typed
  // and taken back with Backspace before the name comes through the system
  // keyboard.
  await tapKeys(page, ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']);
  await pause(1500);
  const typed = [...'0123456789yn'];
  before = (await takenKeys(page)).length;
  await tapKeys(page, typed);
  await tapKeys(page, typed.map(() => 'Backspace'));
  taken = await takenSince(page, before);
  check(JSON.stringify(taken) === JSON.stringify([...typed, ...typed.map(() => 'Backspace')].map((key) => SCREEN_KEY_CODES[key])),
        `phone: the digits, Y, N and Backspace give their physical keys' codes (${taken.join(' ')})`);

  await tapKey(page, 'letters');
  const focused = await page.evaluate(() => document.activeElement?.id);
  check(focused === 'letters', `phone: the letters key opens the system keyboard (focus on #${focused})`);
  await typeLetters(page, ['Lotto', 'Texas'], cdp ? await page.createCDPSession() : null);
  const lettersTaken = await takenSince(page, before);
  const name = [];
  for (const code of lettersTaken.slice(typed.length * 2)) {
    if (code === 8) name.pop();
    else name.push(String.fromCharCode(code));
  }
  check(name.join('') === 'Lotto Texas', `phone: the system keyboard's text reaches the program as "${name.join('')}"`);
  await tapKey(page, 'Enter');
  await pause(700);
  // The highest number: 5, 5 on the screen, the system keyboard's
  // Backspace (its field holds no letter then), and 4.
  const answers = [['6'], ['n'], ['5', '5', 'system Backspace', '4'], 'TX', ['y'], ['n']];
  for (const answer of answers) {
    if (typeof answer === 'string') {
      const open = await page.evaluate(() => document.activeElement?.id === 'letters');
      check(open, 'phone: the system keyboard stays open while the keys on the screen are tapped');
      await typeLetters(page, [answer], cdp ? await page.createCDPSession() : null);
    } else {
      for (const key of answer) {
        if (key === 'system Backspace') await page.keyboard.press('Backspace');
        else await tapKey(page, key);
      }
    }
    await tapKey(page, 'Enter');
    await pause(700);
  }
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null, 'phone: the create wizard ends in the main menu');
  await page.evaluate(() => window.zanbora.saved());
  const files = await page.evaluate(() => Object.fromEntries(['CONTROL.ZBR', 'TX54_6.ZBR', 'ZBRDATA.ZBR'].map((file) => {
    try {
      return [file, Array.from(window.Module.FS.readFile('/data/' + file))];
    } catch (error) {
      return [file, null];
    }
  })));
  for (const [file, bytes] of Object.entries(files)) {
    check(bytes && Buffer.compare(Buffer.from(bytes), readFileSync(join(wizardDir, file))) === 0,
          `phone: ${file} is byte-exact to what the headless runner writes for the same keys`);
  }

  // A quick pick and back; a held arrow repeats and stops when let go.
  const fixedRows = [[0, 185], [275, 350]];
  await tapKey(page, 'Enter');
  check((await waitForScreen(page, ['quickpick0.png'], 20000, fixedRows)) !== null, 'phone: Enter makes a quick pick');
  await tapKey(page, 'Escape');
  check((await waitForScreen(page, ['menu0.png', 'menu1.png'], 20000)) !== null, 'phone: Esc goes back to the main menu');
  before = (await takenKeys(page)).length;
  const down = await page.$('#keys button[data-key="ArrowDown"]');
  const handle = await down.touchStart();
  await pause(1300);
  await (handle?.end ? handle.end() : down.touchEnd());
  const held = await takenSince(page, before, 300);
  const later = await takenSince(page, before, 600);
  check(held.length >= 6 && held.every((code) => code === SCREEN_KEY_CODES.ArrowDown) && later.length === held.length,
        `phone: a held arrow repeats (${held.length} times in 1.3 s) and stops when let go`);

  await tapKey(page, 'Escape');
  await pause(1500);
  await canvas.tap();
  check(await page.waitForSelector('#ended.shown', { timeout: 20000 }).then(() => true, () => false),
        'phone: Esc and a tap leave the program');
  check(errors.length === 0, `phone: no script errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  return page;
}
