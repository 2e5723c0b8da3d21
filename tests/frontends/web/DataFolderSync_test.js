// The page's save folder: loaded before the game starts, and what each save changed written to
// IndexedDB in one transaction opened before the event that saved has ended; once more after a
// write-back that a save came in during.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const source = path.join(__dirname, '..', '..', '..', 'frontends', 'web', 'DataFolderSync.js');
const DataFolderSync = vm.runInThisContext(fs.readFileSync(source, 'utf8') + '\nDataFolderSync;');

// Emscripten's FS as far as the folder uses it: its files by path, renames and removals kept, and the
// load's syncfs waiting until the test finishes it.
class FakeFs {
  constructor(files = {}) {
    this.files = new Map(Object.entries(files));
    this.renames = [];
    this.removals = [];
    this.syncs = [];
  }
  rename(from, to) {
    this.renames.push([from, to]);
    this.files.set(to, this.files.get(from));
    this.files.delete(from);
  }
  unlink(path) {
    this.removals.push(path);
    this.files.delete(path);
  }
  analyzePath(path) {
    return { exists: this.files.has(path) };
  }
  syncfs(populate, done) {
    this.syncs.push({ populate, done });
  }
  // The game's save: the new file beside the old one, the old one to the backup, the new one over it.
  save(text, folder = '/nightdesk') {
    this.files.set(folder + '/data.json.tmp', text);
    if (this.files.has(folder + '/data.json')) this.rename(folder + '/data.json', folder + '/data.json.bak');
    this.rename(folder + '/data.json.tmp', folder + '/data.json');
  }
}

// IDBFS's database, as far as the folder uses it: every transaction kept with what it was asked to do,
// each finished by the test (or aborted by the folder).
class FakeIdbfs {
  constructor(fakeFs) {
    this.fs = fakeFs;
    this.DB_STORE_NAME = 'FILE_DATA';
    this.transactions = [];
    this.opened = [];  // the mount points asked for
    this.unavailable = null;
  }
  getDB(name, callback) {
    this.opened.push(name);
    if (this.unavailable) return callback(this.unavailable);
    callback(null, {
      transaction: (stores, mode) => {
        const transaction = {
          stores,
          mode,
          puts: [],
          deletes: [],
          aborted: false,
          objectStore: () => ({
            put: (entry, key) => transaction.puts.push([key, entry.contents]),
            delete: (key) => transaction.deletes.push(key),
          }),
          abort: () => {
            transaction.aborted = true;
            transaction.onabort();
          },
          finish: (error) => {
            if (!error) return transaction.oncomplete();
            transaction.error = error;
            transaction.onabort();
          },
        };
        this.transactions.push(transaction);
        return transaction;
      },
    });
  }
  loadLocalEntry(path, callback) {
    callback(null, { timestamp: new Date(0), mode: 0o100644, contents: this.fs.files.get(path) });
  }
  last() {
    return this.transactions[this.transactions.length - 1];
  }
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

function loadedFolder(lines = [], files = {}) {
  const fakeFs = new FakeFs(files);
  const idbfs = new FakeIdbfs(fakeFs);
  new DataFolderSync(fakeFs, '/nightdesk', (line) => lines.push(line), idbfs).load(() => {});
  fakeFs.syncs.pop().done(null);
  return { fakeFs, idbfs };
}

test('the game starts only once the folder holds what IndexedDB kept', async () => {
  const fakeFs = new FakeFs();
  let started = 0;
  new DataFolderSync(fakeFs, '/nightdesk', () => {}, new FakeIdbfs(fakeFs)).load(() => ++started);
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
  new DataFolderSync(fakeFs, '/nightdesk', (line) => lines.push(line), new FakeIdbfs(fakeFs)).load(() => ++started);
  fakeFs.syncs[0].done(new Error('no IndexedDB'));
  assert.strictEqual(started, 1);
  assert.match(lines[0], /could not be read from IndexedDB: Error: no IndexedDB/);
});

test('a save is on its way to IndexedDB before the event that saved has ended, in one transaction', () => {
  const { fakeFs, idbfs } = loadedFolder([], { '/nightdesk/data.json': 'night 2' });
  // A page frozen as it hides runs no further task; a microtask of the hiding's own still runs.
  let openedInTheEvent = false;
  fakeFs.save('night 3');
  queueMicrotask(() => (openedInTheEvent = idbfs.transactions.length === 1));
  return Promise.resolve().then(() => {
    assert.ok(openedInTheEvent, 'the write began in the same task as the save');
    const write = idbfs.last();
    assert.deepStrictEqual(idbfs.opened, ['/nightdesk']);
    assert.strictEqual(write.mode, 'readwrite');
    assert.deepStrictEqual(write.stores, ['FILE_DATA']);
    assert.deepStrictEqual(write.puts, [['/nightdesk/data.json', 'night 3'], ['/nightdesk/data.json.bak', 'night 2']]);
    assert.deepStrictEqual(write.deletes, ['/nightdesk/data.json.tmp']);
    assert.strictEqual(fakeFs.syncs.length, 0, 'no whole-folder sync, which would read IndexedDB first');
  });
});

test('each save is written back once, after all of its renames', async () => {
  const { fakeFs, idbfs } = loadedFolder();
  fakeFs.save('1');
  assert.strictEqual(idbfs.transactions.length, 0, 'not in the middle of the save');
  await settle();
  assert.strictEqual(idbfs.transactions.length, 1);
  idbfs.last().finish();
  fakeFs.save('2');
  await settle();
  assert.strictEqual(idbfs.transactions.length, 2, 'the next save has its own write-back');
});

test('saves made during a write-back are written back once more after it', async () => {
  const { fakeFs, idbfs } = loadedFolder();
  fakeFs.save('1');
  await settle();
  const first = idbfs.last();
  fakeFs.save('2');
  fakeFs.save('3');
  await settle();
  assert.strictEqual(idbfs.transactions.length, 1, 'one write-back at a time');
  first.finish();
  assert.strictEqual(idbfs.transactions.length, 2);
  assert.deepStrictEqual(idbfs.last().puts, [['/nightdesk/data.json', '3'], ['/nightdesk/data.json.bak', '2']]);
  idbfs.last().finish();
  await settle();
  assert.strictEqual(idbfs.transactions.length, 2);
});

test('renames elsewhere and in folders that only begin alike are not saves', async () => {
  const { fakeFs, idbfs } = loadedFolder();
  fakeFs.save('x', '/tmp');
  fakeFs.save('x', '/nightdesk-old');
  await settle();
  assert.strictEqual(idbfs.transactions.length, 0);
});

test('a failed write-back is said, and the next save writes its paths again', async () => {
  const lines = [];
  const { fakeFs, idbfs } = loadedFolder(lines);
  fakeFs.save('1');
  await settle();
  idbfs.last().finish(new Error('quota'));
  assert.match(lines[0], /could not be written to IndexedDB: Error: quota/);
  fakeFs.unlink('/nightdesk/other');
  await settle();
  assert.deepStrictEqual(idbfs.last().puts.map(([key]) => key), ['/nightdesk/data.json']);
  assert.deepStrictEqual(idbfs.last().deletes, ['/nightdesk/data.json.tmp', '/nightdesk/other']);
});

test('without IndexedDB a save is said not to be kept, and the game goes on', async () => {
  const lines = [];
  const { fakeFs, idbfs } = loadedFolder(lines);
  idbfs.unavailable = new Error('no IndexedDB');
  fakeFs.save('1');
  await settle();
  assert.match(lines[0], /could not be written to IndexedDB: Error: no IndexedDB/);
  assert.strictEqual(fakeFs.files.get('/nightdesk/data.json'), '1');
});

test('renames and removals still happen, and a removal in the folder is written back too', async () => {
  const { fakeFs, idbfs } = loadedFolder();
  fakeFs.save('1');
  fakeFs.save('2');
  fakeFs.unlink('/nightdesk/data.json.bak');
  assert.deepStrictEqual(fakeFs.renames, [
    ['/nightdesk/data.json.tmp', '/nightdesk/data.json'],
    ['/nightdesk/data.json', '/nightdesk/data.json.bak'],
    ['/nightdesk/data.json.tmp', '/nightdesk/data.json'],
  ]);
  assert.deepStrictEqual(fakeFs.removals, ['/nightdesk/data.json.bak']);
  await settle();
  assert.strictEqual(idbfs.transactions.length, 1);
  assert.deepStrictEqual(idbfs.last().deletes, ['/nightdesk/data.json.bak', '/nightdesk/data.json.tmp']);
});
