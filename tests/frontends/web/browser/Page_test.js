// The page in a real browser, played with fingers: the menu, a night, the monitor, the lifecycle, the
// save in IndexedDB across reloads, offline play, sound after the first tap, and taps counted once.
// One page plays the night from the menu on; the others start fresh.
'use strict';
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { launch, difference } = require('./PhonePage.js');

// Bits of the frame's screens and the monitor's states (scenes/present/Frame.h).
const kScreen = { Pause: 4, CutScene: 5, Menu: 7, Settings: 8 };
const kMonitor = { Idle: 1, Feed: 2 };
const shows = (state, screen) => ((state.screens >> kScreen[screen]) & 1) === 1;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let browser;
let night;  // the page that plays night 1, from the first test on
test.before(async () => {
  browser = await launch();
});
test.after(() => browser.close());

test('the menu fills the landscape screen one to one, and Play runs the cut scene and then night 1', async () => {
  night = await browser.newPage();
  const menu = await night.waitFor((s) => s.scene === 'BaseMenu' && shows(s, 'Menu'), 'the menu');
  assert.deepStrictEqual(menu.canvas, { width: 1280, height: 720 });
  await night.tapText('Play');
  await night.waitFor((s) => shows(s, 'CutScene'), 'the cut scene');
  await night.tapText('Skip');
  const started = await night.waitFor((s) => s.scene === 'Night1', 'night 1');
  await night.waitFor((s) => s.gameSeconds > started.gameSeconds + 1, "the night's clock running");
  assert.deepStrictEqual(night.errors, []);
});

test('turning to the monitor and picking a camera changes the picture', async () => {
  await night.tapText('Monitor');
  await night.waitFor((s) => s.monitor.state === kMonitor.Idle, 'the monitor');
  const idle = await night.picture();
  await night.tapText('CAM 3');
  await night.waitFor((s) => s.monitor.feed === 3 && s.monitor.state === kMonitor.Feed, 'camera 3');
  const feed = await night.picture();
  const again = await night.picture();
  // The feed's grain moves from frame to frame; a camera's picture differs from the idle screen by far more.
  const changed = difference(idle, feed);
  const grain = difference(feed, again);
  assert.ok(changed > 3 && changed > 4 * grain, `the feed differs from the idle monitor by ${changed}, itself by ${grain}`);
});

// A hidden page runs no frames: the sound and the save must go from the hiding's event alone.
test('hiding the page silences it and saves to IndexedDB at once, and freezes the clock until it comes back', async () => {
  const before = await night.savedAt();
  const lines = night.lines.length;
  await night.waitFor((s) => s.audio.state === 2, 'the night heard');
  await night.setFramesRunning(false);
  await night.setHidden(true);
  const hidden = await night.waitFor((s) => s.hidden, 'the page hidden');
  await night.waitFor((s) => s.audio.state === 1, 'the sound suspended without a frame');
  const end = Date.now() + 5000;
  while ((await night.savedAt()) <= before && Date.now() < end) await sleep(50);
  assert.ok((await night.savedAt()) > before, 'IndexedDB has the new save');
  assert.ok(night.lines.slice(lines).some((line) => line.includes('Saving Json')));
  await night.setFramesRunning(true);
  await sleep(1000);
  assert.strictEqual((await night.state()).gameSeconds, hidden.gameSeconds, 'the clock stood still');
  assert.strictEqual((await night.state()).audio.state, 1, 'the sound stays off while the page is hidden');
  await night.setHidden(false);
  const back = await night.waitFor((s) => !s.hidden && shows(s, 'Pause'), 'the pause screen');
  assert.strictEqual(back.gameSeconds, hidden.gameSeconds, 'the night waits for the player');
});

test('a tap never counts twice: a finger and the mouse each flip a toggle once', async () => {
  const phone = await browser.newPage();
  await phone.tapText('Settings');
  const settings = await phone.waitFor((s) => shows(s, 'Settings'), 'the settings');
  const label = settings.widgets.find((w) => w.text === 'Captions for sounds');
  const toggleOf = (s) => s.widgets.filter((w) => w.kind === 'toggle' && Math.abs(w.y - label.y) < 8)
                              .sort((a, b) => Math.abs(a.x - label.x) - Math.abs(b.x - label.x))[0];
  const toggle = toggleOf(settings);
  assert.strictEqual(toggle.on, false);
  await phone.tap(toggle.x, toggle.y);
  const tapped = await phone.waitFor((s) => s.presses === settings.presses + 1, 'the tap');
  await sleep(300);
  let now = await phone.state();
  assert.strictEqual(now.presses, settings.presses + 1, 'one finger, one press');
  assert.strictEqual(toggleOf(now).on, true, 'flipped once');
  await sleep(1100);  // past the time in which a mouse event would still be the finger's
  await phone.page.mouse.click(toggle.x, toggle.y);
  await phone.waitFor((s) => !toggleOf(s).on, 'the click');
  await sleep(300);
  now = await phone.state();
  assert.strictEqual(now.presses, tapped.presses + 1, 'one click, one press');
  assert.strictEqual(toggleOf(now).on, false, 'flipped back once');
  await phone.page.close();
});

test('sound waits for the first tap, then plays', async () => {
  const phone = await browser.newPage();
  // A phone's browser starts the page's sound suspended until the player touches it.
  await phone.page.evaluate(() => NightDeskAudio.context.suspend());
  await phone.waitFor((s) => s.audio.state === 1, 'the sound suspended');
  await phone.tap(640, 700);
  await phone.waitFor((s) => s.audio.state === 2 && s.audio.voicesStarted > 0, 'the menu heard');
  await phone.page.close();
});

test('a reached night survives a reload, and going offline', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'nightdesk-save-'));
  execFileSync(process.execPath, ['--no-experimental-fetch', process.env.NIGHTDESK_SAVE_FIXTURE, folder, '3']);
  const save = fs.readFileSync(path.join(folder, 'data.json'));
  fs.rmSync(folder, { recursive: true, force: true });
  await browser.plantSave(save);

  const phone = await browser.newPage();
  const nightThree = (s) => s.scene === 'BaseMenu' && s.widgets.some((w) => w.text === 'Night 3');
  await phone.waitFor(nightThree, 'the menu at night 3');
  await phone.tapText('Play');
  await phone.waitFor((s) => s.scene === 'Night3', 'night 3, with no cut scene before it');

  // Every file is kept by now: the game starts with no network, and its own saves kept the night.
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await phone.page.setOfflineMode(true);
  await phone.load();
  await phone.waitFor(nightThree, 'the menu at night 3, offline');
  await phone.page.setOfflineMode(false);
  await phone.page.close();
});
