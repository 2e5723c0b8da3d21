// The page's costs in Debian's chromium, as a phone would meet them (goals in brackets):
//   node bench/web/page_bench.js PAGE_FOLDER [--dpr N] [--whole-night]
// - time from navigation to the first drawn frame on 127.0.0.1, first visit (in a browser whose GPU
//   process is up) and with the service worker's files (< 1.5 s);
// - bytes the first visit transfers, gzipped as the server sends them (< 3 MB);
// - frames drawn per second in night 1, in the office and at the monitor, on a screen of N device pixels
//   to the CSS pixel (--dpr, 1 when not given; a phone has 2 to 4);
// - main-thread time per frame in night 1 with the CPU throttled 4x (< 8 ms), and the share of frames
//   over that;
// - with --whole-night, the page's memory after a whole night (about nine minutes of real time).
// Needs puppeteer-core on NODE_PATH (scripts/install-deps.sh --browser-tests puts it in build/npm).
'use strict';
const path = require('node:path');
process.env.NIGHTDESK_PAGE_DIR = path.resolve(process.argv[2] || 'build/page/page');
const { launch } = require('../../tests/frontends/web/browser/PhonePage.js');

const wholeNight = process.argv.includes('--whole-night');
const dprAt = process.argv.indexOf('--dpr');
const dpr = dprAt > 0 ? Number(process.argv[dprAt + 1]) : 1;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function firstFrameMs(phone) {
  return phone.page.evaluate(() => performance.getEntriesByName('nightdesk-first-frame')[0].startTime);
}

// A browser that has drawn with WebGL before, as a phone's has: its GPU process is up.
async function warmUp(browser) {
  const blank = await browser.newPage({ load: false });
  await blank.page.evaluate(() => document.createElement('canvas').getContext('webgl2').finish());
  await blank.page.close();
}

// Bytes on the wire for everything the page loads until its first frame.
async function firstVisit(browser) {
  const phone = await browser.newPage({ load: false, dpr });
  const session = await phone.page.createCDPSession();
  await session.send('Network.enable');
  let bytes = 0;
  session.on('Network.loadingFinished', (event) => (bytes += event.encodedDataLength));
  await phone.load();
  const ms = await firstFrameMs(phone);
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  return { phone, ms, bytes };
}

async function frameCost(phone, seconds) {
  const before = (await phone.state()).work;
  const cameras = ['CAM 1', 'CAM 3', 'CAM 5', 'CAM 2'];
  for (let i = 0; i * 5 < seconds; ++i) {
    // Turn to the monitor and flip through the cameras, as a player does, then back to the office.
    await phone.tapText(i % 2 ? 'Back' : 'Monitor').catch(() => {});
    if (i % 2 === 0) await phone.tapText(cameras[(i / 2) % cameras.length]).catch(() => {});
    await sleep(5000);
  }
  const after = (await phone.state()).work;
  const frames = after.frames - before.frames;
  return {
    frames,
    meanMs: (after.ms - before.ms) / frames,
    drawMs: (after.drawMs - before.drawMs) / frames,
    overBudget: (after.overBudget - before.overBudget) / frames,
  };
}

// Frames drawn per second of the wall clock over `seconds`, in the office or at the monitor's camera 3.
async function framesPerSecond(phone, atMonitor, seconds) {
  if (atMonitor) {
    await phone.tapText('Monitor');
    await phone.tapText('CAM 3');
  }
  await sleep(1000);
  const before = await phone.state();
  const began = Date.now();
  await sleep(seconds * 1000);
  const after = await phone.state();
  const fps = ((after.drawn - before.drawn) * 1000) / (Date.now() - began);
  if (atMonitor) await phone.tapText('Back');
  return fps;
}

async function main() {
  const browser = await launch();
  await warmUp(browser);
  const first = await firstVisit(browser);
  console.log(`first drawn frame, first visit: ${first.ms.toFixed(0)} ms; transferred: ${(first.bytes / 1e6).toFixed(3)} MB`);
  await first.phone.load();
  console.log(`first drawn frame, from the service worker's files: ${(await firstFrameMs(first.phone)).toFixed(0)} ms`);

  const phone = first.phone;
  await phone.tapText('Play');
  await phone.waitFor((s) => (s.screens >> 5) & 1, 'the cut scene');
  await phone.tapText('Skip');
  await phone.waitFor((s) => s.scene === 'Night1', 'night 1');
  const canvas = (await phone.state()).canvas;
  const office = await framesPerSecond(phone, false, 5);
  const monitor = await framesPerSecond(phone, true, 5);
  console.log(`night 1 on a ${canvas.width} x ${canvas.height} canvas (device pixel ratio ${dpr}): ` +
              `${office.toFixed(1)} frames a second in the office, ${monitor.toFixed(1)} at the monitor`);
  const session = await phone.page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const cost = await frameCost(phone, 30);
  await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  // Drawing is WebGL calls, which here wait for Chromium's software GPU (SwiftShader) now and then.
  console.log(`night 1, CPU throttled 4x: ${cost.meanMs.toFixed(2)} ms of main thread per frame ` +
              `(${cost.drawMs.toFixed(2)} ms of it drawing) over ${cost.frames} frames, ` +
              `${(cost.overBudget * 100).toFixed(1)} % of them over 8 ms`);

  if (wholeNight) {
    const end = Date.now() + 540000;
    while (Date.now() < end) {
      const s = await phone.state();
      if (s.screens & 2) break;  // won
      if (s.screens & 1) await phone.tapText('Continue').catch(() => phone.tapText('Retry night').catch(() => {}));
      await sleep(2000);
    }
    await session.send('Performance.enable');
    const metrics = await session.send('Performance.getMetrics');
    const js = (metrics.metrics.find((m) => m.name === 'JSHeapUsedSize') || {}).value || 0;
    const s = await phone.state();
    const outcome = s.screens & 2 ? 'won' : 'not won, continued after each kill';
    console.log(`after a whole night (${s.scene}, ${outcome}, ${s.realSeconds.toFixed(0)} s): WebAssembly memory ` +
                `${(s.memoryBytes / 1048576).toFixed(1)} MiB, JavaScript heap ${(js / 1048576).toFixed(1)} MiB`);
  }
  await browser.close();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
