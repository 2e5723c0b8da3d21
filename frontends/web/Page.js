// Where the page keeps things, chosen when it starts rather than when it was built: the game's data files
// come in the package beside the page and appear under /game (see CMakeLists.txt); the save folder is
// kept in IndexedDB. The program starts once both are in place.
const kSaveFolder = '/nightdesk';

Module['arguments'] = ['--game-data', '/game', '--data-dir', kSaveFolder];
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdirTree(kSaveFolder);
  FS.mount(IDBFS, {}, kSaveFolder);
  addRunDependency('save folder');
  new DataFolderSync(FS, kSaveFolder, err).load(() => removeRunDependency('save folder'));
});
