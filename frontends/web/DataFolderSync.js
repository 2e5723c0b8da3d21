// The page's save folder: a folder of Emscripten's file system whose files IndexedDB keeps across
// visits. IndexedDB's copy is loaded before the game starts, and the folder is written back after every
// save. A save ends by renaming its whole new file into the folder (the previous one moves to the
// backup), so every rename or removal there asks for one write-back, made once the save in progress has
// finished; one asked for while a write-back runs follows it.
class DataFolderSync {
  // `fs` is Emscripten's FS, with `folder` mounted on IDBFS; `log` takes a line for the console.
  constructor(fs, folder, log) {
    this.fs = fs;
    this.folder = folder.endsWith('/') ? folder : folder + '/';
    this.log = log;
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
      this.changed(to);
    };
    fs.unlink = (path) => {
      unlink.call(fs, path);
      this.changed(path);
    };
  }

  changed(path) {
    if (!path.startsWith(this.folder) || this.wanted) return;
    this.wanted = true;
    // After the rest of the save: its renames all happen before the browser runs anything else.
    if (!this.writing) queueMicrotask(() => this.writeBack());
  }

  writeBack() {
    this.wanted = false;
    this.writing = true;
    this.fs.syncfs(false, (error) => {
      this.writing = false;
      if (error) this.log('Night Desk: the save could not be written to IndexedDB: ' + error);
      if (this.wanted) this.writeBack();
    });
  }
}
