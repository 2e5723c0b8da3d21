// The page in Debian's chromium as a phone held in landscape, driven by puppeteer-core: a 1280 x 720
// touch screen, fingers through the DevTools protocol, and the page's state read back through its test
// hook (Module.pageState, see frontends/web/Page.js). Used by the browser tests.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../../../scripts/page-server.js');

const kPage = process.env.NIGHTDESK_PAGE_DIR;

function findChromium() {
  for (const folder of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      if (fs.existsSync(file)) return file;
    }
  throw new Error('chromium is not on the PATH: run scripts/install-deps.sh');
}

// Headless, WebGL on the software GPU, nothing fetched from anywhere but the page's server, and a
// profile of its own that goes with the browser.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nightdesk-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  const server = await new Promise((resolve) => serve(kPage, 0, (s, address) => resolve({ s, address })));
  return {
    address: server.address,
    newPage: (options) => PhonePage.open(browser, server.address, options),
    plantSave: (bytes) => plantSave(browser, server.address, bytes),
    close: async () => {
      await browser.close();
      server.s.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Puts a save file in the page's IndexedDB as the page itself keeps it (through Emscripten's IDBFS), on
// a visit at which the game does not start, so that no game running can save over it.
async function plantSave(browser, address, bytes) {
  const page = await browser.newPage();
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', (request) => (request.url().endsWith('.wasm') ? request.abort() : request.continue()));
  await page.goto(address + 'nightdesk.html');
  await page.waitForFunction(() => typeof FS !== 'undefined' && typeof IDBFS !== 'undefined');
  await page.evaluate((data) => new Promise((resolve, reject) => {
    // The file system compares what it writes with the program's memory, which never came.
    if (!window.HEAP8) window.HEAP8 = new Int8Array(0);
    FS.mkdirTree('/nightdesk');
    FS.mount(IDBFS, {}, '/nightdesk');
    FS.writeFile('/nightdesk/data.json', new Uint8Array(data));
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }), Array.from(bytes));
  await page.close();
}

class PhonePage {
  // Loaded and drawn, unless `load` is false; `dpr` device pixels to a CSS pixel, as a phone's screen has.
  static async open(browser, address, { load = true, dpr = 1 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: dpr, isMobile: true, hasTouch: true });
    const phone = new PhonePage(page, address);
    if (load) await phone.load();
    return phone;
  }

  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.lines = [];  // the console, the game's log among it
    this.errors = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Opens the page (again) and waits for its first drawn frame.
  async load() {
    await this.page.goto(this.address + 'nightdesk.html');
    await this.waitFor((s) => s.drawn > 0, 'the first frame');
  }

  state() {
    return this.page.evaluate(() => Module.pageState());
  }

  async waitFor(predicate, what, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      let state = null;
      try {
        state = await this.state();
      } catch {}
      if (state && predicate(state)) return state;
      if (Date.now() > end) throw new Error(`waited in vain for ${what}: ${JSON.stringify(state)}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // One finger down and up at a point of the canvas (the viewport is the canvas, one to one).
  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  // The widget showing `text` that takes a press, waited for, then tapped.
  async tapText(text) {
    const state = await this.waitFor((s) => s.widgets.some((w) => w.pressable && w.text === text), `"${text}"`);
    const widget = state.widgets.find((w) => w.pressable && w.text === text);
    await this.tap(widget.x, widget.y);
  }

  // The picture on screen, as the mean colour of each cell of a 32 x 18 grid (0..255 per channel).
  async picture() {
    const shot = await this.page.screenshot({ encoding: 'base64', type: 'png' });
    return this.page.evaluate(async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = 32;
      canvas.height = 18;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, 32, 18);
      return Array.from(context.getImageData(0, 0, 32, 18).data);
    }, shot);
  }

  // The page hidden (another tab, the home screen) or shown again, as the browser tells it.
  setHidden(hidden) {
    return this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // The page's animation frames held back (as a hidden page gets none) or let run again.
  setFramesRunning(running) {
    return this.page.evaluate((r) => {
      if (!r) {
        window.nightDeskHeldFrames = [];
        window.nightDeskRequestFrame = window.requestAnimationFrame;
        window.requestAnimationFrame = (callback) => window.nightDeskHeldFrames.push(callback);
        return;
      }
      window.requestAnimationFrame = window.nightDeskRequestFrame;
      for (const callback of window.nightDeskHeldFrames) window.requestAnimationFrame(callback);
    }, running);
  }

  // When IndexedDB last got the save file (0: it has none), as Emscripten's IDBFS keeps it.
  savedAt() {
    return this.page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/nightdesk');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const names = open.result.objectStoreNames;
        if (!names.contains('FILE_DATA')) return resolve(0);
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/nightdesk/data.json');
        get.onsuccess = () => resolve(get.result ? new Date(get.result.timestamp).getTime() : 0);
        get.onerror = () => reject(get.error);
      };
    }));
  }
}

// The mean difference of two pictures, 0..255.
function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) if (i % 4 !== 3) sum += Math.abs(a[i] - b[i]);
  return sum / (a.length * 0.75);
}

module.exports = { launch, difference };
