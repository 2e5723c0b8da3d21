// The page's save folder: loaded before the game starts, written back once after every save, and once
// more after a write-back that a save came in during.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const source = path.join(__dirname, '..', '..', '..', 'frontends', 'web', 'DataFolderSync.js');
const DataFolderSync = vm.runInThisContext(fs.readFileSync(source, 'utf8') + '\nDataFolderSync;');

// Emscripten's FS as far as the folder uses it: renames and removals are kept, and each syncfs waits
// until the test finishes it.
class FakeFs {
  constructor() {
    this.renames = [];
    this.removals = [];
    this.syncs = [];
  }
  rename(from, to) {
    this.renames.push([from, to]);
  }
  unlink(path) {
    this.removals.push(path);
  }
  syncfs(populate, done) {
    this.syncs.push({ populate, done });
  }
  writeBacks() {
    return this.syncs.filter((sync) => !sync.populate).length;
  }
  // The game's save: the old file to the backup, the new one over it.
  save(folder = '/nightdesk') {
    this.rename(folder + '/data.json', folder + '/data.json.bak');
    this.rename(folder + '/data.json.tmp', folder + '/data.json');
  }
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

function loadedFolder(lines = []) {
  const fakeFs = new FakeFs();
  new DataFolderSync(fakeFs, '/nightdesk', (line) => lines.push(line)).load(() => {});
  fakeFs.syncs.pop().done(null);
  return fakeFs;
}

test('the game starts only once the folder holds what IndexedDB kept', async () => {
  const fakeFs = new FakeFs();
  let started = 0;
  new DataFolderSync(fakeFs, '/nightdesk', () => {}).load(() => ++started);
  await settle();
  assert.strictEqual(started, 0);
  assert.deepStrictEqual(fakeFs.syncs.map((sync) => sync.populate), [true]);
  fakeFs.syncs[0].done(null);
  assert.strictEqual(started, 1);
});

test('a folder IndexedDB cannot give still starts the game, and says why', () => {
  const fakeFs = new FakeFs();
  const lines = [];
  let started = 0;
  new DataFolderSync(fakeFs, '/nightdesk', (line) => lines.push(line)).load(() => ++started);
  fakeFs.syncs[0].done(new Error('no IndexedDB'));
  assert.strictEqual(started, 1);
  assert.match(lines[0], /could not be read from IndexedDB: Error: no IndexedDB/);
});

test('each save is written back once, after all of its renames', async () => {
  const fakeFs = loadedFolder();
  fakeFs.save();
  assert.strictEqual(fakeFs.writeBacks(), 0, 'not in the middle of the save');
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 1);
  fakeFs.syncs.pop().done(null);
  fakeFs.save();
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 1, 'the next save has its own write-back');
});

test('saves made during a write-back are written back once more after it', async () => {
  const fakeFs = loadedFolder();
  fakeFs.save();
  await settle();
  const first = fakeFs.syncs.pop();
  fakeFs.save();
  fakeFs.save();
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 0, 'one write-back at a time');
  first.done(null);
  assert.strictEqual(fakeFs.writeBacks(), 1);
  fakeFs.syncs.pop().done(null);
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 0);
});

test('renames elsewhere and in folders that only begin alike are not saves', async () => {
  const fakeFs = loadedFolder();
  fakeFs.save('/tmp');
  fakeFs.save('/nightdesk-old');
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 0);
});

test('a failed write-back is said, and the next save writes back again', async () => {
  const lines = [];
  const fakeFs = loadedFolder(lines);
  fakeFs.save();
  await settle();
  fakeFs.syncs.pop().done(new Error('quota'));
  assert.match(lines[0], /could not be written to IndexedDB: Error: quota/);
  fakeFs.save();
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 1);
});

test('renames and removals still happen, and a removal in the folder is written back too', async () => {
  const fakeFs = loadedFolder();
  fakeFs.save();
  fakeFs.unlink('/nightdesk/data.json.tmp');
  assert.deepStrictEqual(fakeFs.renames, [
    ['/nightdesk/data.json', '/nightdesk/data.json.bak'],
    ['/nightdesk/data.json.tmp', '/nightdesk/data.json'],
  ]);
  assert.deepStrictEqual(fakeFs.removals, ['/nightdesk/data.json.tmp']);
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 1);
  fakeFs.syncs.pop().done(null);
  fakeFs.unlink('/nightdesk/data.json.bak');
  await settle();
  assert.strictEqual(fakeFs.writeBacks(), 1);
});
