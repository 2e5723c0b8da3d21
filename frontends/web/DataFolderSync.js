// The page's save folder: a folder of Emscripten's file system whose files IndexedDB keeps across
// visits. IndexedDB's copy is loaded before the game starts, and what a save changed in the folder is
// written back at once. A save ends by renaming its whole new file into the folder (the previous one
// moves to the backup), so every rename or removal there marks its paths, and once the save in progress
// has finished (still inside the event that asked for it, the page's hiding among them) one write-back
// puts what is there now of each marked path into IndexedDB, or takes out what is gone. That write is
// one transaction, opened before anything else happens: a page frozen as it hides has its save on its
// way already, where a whole-folder sync would first have waited to read what IndexedDB holds. Paths
// marked while a write-back runs follow in the next one.
class DataFolderSync {
  // `fs` is Emscripten's FS, with `folder` mounted on `idbfs` (Emscripten's IDBFS, whose own functions
  // open its database and make its entries); `log` takes a line for the console.
  constructor(fs, folder, log, idbfs) {
    this.fs = fs;
    this.mountpoint = folder.replace(/\/+$/, '');
    this.folder = this.mountpoint + '/';
    this.log = log;
    this.idbfs = idbfs;
    this.marked = new Set();
    this.writing = false;
    this.wanted = false;
  }

  // Fills the folder from IndexedDB and starts watching it. `ready` runs either way: without IndexedDB
  // (a private window, say) the game still plays, and its saves last as long as the page.
  load(ready) {
    this.fs.syncfs(true, (error) => {
      if (error) this.log('Night Desk: the save could not be read from IndexedDB: ' + error);
      this.watch();
      ready();
    });
  }

  // Emscripten's file system reports no renames outside its debug builds, so the folder wraps the two
  // calls a save ends with.
  watch() {
    const fs = this.fs;
    const rename = fs.rename;
    const unlink = fs.unlink;
    fs.rename = (from, to) => {
      rename.call(fs, from, to);
      this.changed(from);
      this.changed(to);
    };
    fs.unlink = (path) => {
      unlink.call(fs, path);
      this.changed(path);
    };
  }

  changed(path) {
    if (!path.startsWith(this.folder)) return;
    this.marked.add(path);
    if (this.wanted) return;
    this.wanted = true;
    // After the rest of the save: its renames all happen before the browser runs anything else.
    if (!this.writing) queueMicrotask(() => this.writeBack());
  }

  writeBack() {
    this.wanted = false;
    this.writing = true;
    const paths = [...this.marked].sort();
    this.marked.clear();
    this.write(paths, (error) => {
      this.writing = false;
      if (error) {
        this.log('Night Desk: the save could not be written to IndexedDB: ' + error);
        // Written again with the next change.
        for (const path of paths) this.marked.add(path);
      }
      if (this.wanted) this.writeBack();
    });
  }

  // One transaction: each path's file as the folder holds it now, or its removal.
  write(paths, done) {
    const idbfs = this.idbfs;
    idbfs.getDB(this.mountpoint, (error, db) => {
      if (error) return done(error);
      let transaction;
      try {
        transaction = db.transaction([idbfs.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return done(e);
      }
      let failed = null;
      transaction.oncomplete = () => done(failed);
      transaction.onabort = () => done(failed || transaction.error || new Error('the write was aborted'));
      const store = transaction.objectStore(idbfs.DB_STORE_NAME);
      try {
        for (const path of paths) {
          if (!this.fs.analyzePath(path).exists) {
            store.delete(path);
            continue;
          }
          idbfs.loadLocalEntry(path, (error, entry) => {
            if (error) throw error;
            store.put(entry, path);
          });
        }
      } catch (e) {
        failed = e;
        transaction.abort();
      }
    });
  }
}
