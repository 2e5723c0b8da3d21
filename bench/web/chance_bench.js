// The custom night's chance in the page, as a phone would work it out (the goal in brackets):
//   node bench/web/chance_bench.js PAGE_FOLDER SAVE_FIXTURE
// - with the CPU throttled 4x, the time from opening the custom night screen to its chance on screen,
//   two hundred nights played in slices of the page's frames (< 2 s);
// - the longest frame of the page meanwhile, the screen's opening included (a few ms).
// SAVE_FIXTURE is the browser build's nightdesk_save_fixture.js. Needs puppeteer-core on NODE_PATH.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
process.env.NIGHTDESK_PAGE_DIR = path.resolve(process.argv[2] || 'build/page/page');
const { launch } = require('../../tests/frontends/web/browser/PhonePage.js');

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightdesk-save-'));
  execFileSync(process.execPath, ['--no-experimental-fetch', path.resolve(process.argv[3]), folder, '5', 'won']);
  const save = fs.readFileSync(path.join(folder, 'data.json'));
  fs.rmSync(folder, { recursive: true, force: true });
  const browser = await launch();
  try {
    await browser.plantSave(save);
    const phone = await browser.newPage();
    await phone.waitFor((s) => s.scene === 'BaseMenu' && s.widgets.some((w) => w.text === 'Custom'), 'the menu');
    const session = await phone.page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const before = (await phone.state()).work;
    const began = Date.now();
    await phone.tapText('Custom');
    const shown = (s) => s.widgets.some((w) => /^Chance to survive/.test(w.text || ''));
    const after = await phone.waitFor(shown, 'the chance', 600000);
    const seconds = (Date.now() - began) / 1000;
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const line = after.widgets.find((w) => /^Chance to survive/.test(w.text)).text;
    const frames = after.work.frames - before.frames;
    console.log(`custom night's chance, CPU throttled 4x: "${line}" after ${seconds.toFixed(2)} s ` +
                `(goal < 2 s), ${frames} frames, the longest ${after.work.longestMs.toFixed(1)} ms ` +
                `(before the screen opened: ${before.longestMs.toFixed(1)} ms)`);
    await phone.page.close();
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
