// Where the page keeps things, chosen when it starts rather than when it was built: the game's data files
// and the font come in the package beside the page and appear under /game and /fonts (see
// CMakeLists.txt); the save folder is kept in IndexedDB. The program starts once both are in place, told
// the browser's language too.
const kSaveFolder = '/nightdesk';

// The player's language, until they choose one in the settings.
Module['arguments'] = ['--game-data', '/game', '--font', '/fonts/DejaVuSans.ttf', '--data-dir', kSaveFolder,
                       '--language', (typeof navigator !== 'undefined' && navigator.language) || ''];
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdirTree(kSaveFolder);
  FS.mount(IDBFS, {}, kSaveFolder);
  addRunDependency('save folder');
  new DataFolderSync(FS, kSaveFolder, err, IDBFS).load(() => removeRunDependency('save folder'));
});

// What the page shows and has done, for its tests: the scene, frames presented and drawn, presses, the
// clocks, the monitor, the canvas.
Module['pageState'] = () => JSON.parse(UTF8ToString(Module['_nightdesk_page_state']()));

// After the first visit the game starts with no network: the service worker keeps every file.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => err('Night Desk: no offline play: ' + error));
  });
}
