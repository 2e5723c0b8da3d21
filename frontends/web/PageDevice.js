// The page's side of PageDevice.h: listeners and calls on the browser's window, document and navigator.
mergeInto(LibraryManager.library, {
  nightdesk_device_watch_page: function (changed, user) {
    const tell = (hidden) => {{{ makeDynCall('vii', 'changed') }}}(user, hidden ? 1 : 0);
    document.addEventListener('visibilitychange', () => tell(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => tell(true));
    window.addEventListener('pageshow', () => tell(document.visibilityState === 'hidden'));
  },

  nightdesk_device_watch_first_tap: function () {
    const types = ['touchend', 'mousedown', 'keydown'];
    const first = (event) => {
      for (const type of types) window.removeEventListener(type, first, true);
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      // A mouse on a desktop keeps its window; a finger on a phone or tablet gets the whole screen.
      if (event.type !== 'touchend') return;
      const root = document.documentElement;
      if (!root.requestFullscreen || document.fullscreenElement) return;
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    };
    for (const type of types) window.addEventListener(type, first, true);
  },

  nightdesk_device_vibrate: function (milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  nightdesk_device_first_frame: function () {
    performance.mark('nightdesk-first-frame');
    const status = document.getElementById('status');
    if (status) status.remove();
  },
});
