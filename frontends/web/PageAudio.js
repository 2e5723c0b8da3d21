// The page's side of PageAudio.h. The sound plays through Emscripten's OpenAL, which makes one
// AudioContext; here that context is watched: browsers start it suspended until the player first
// touches the page, so every first-tap kind of event (tap, click, key) resumes it until it runs.
// NightDeskAudio.context is that context, for whatever else of the page must suspend or read it.
mergeInto(LibraryManager.library, {
  $NightDeskAudio: {
    context: null,

    watchFirstTap: function () {
      const types = ['touchend', 'mousedown', 'keydown'];
      const unlock = () => {
        const context = NightDeskAudio.context;
        if (!context) return;
        context.resume().then(() => {
          if (context.state !== 'running') return;
          for (const type of types) window.removeEventListener(type, unlock, true);
        }, () => {});
      };
      for (const type of types) window.addEventListener(type, unlock, true);
    },

    // A hidden page runs no frames, so nothing the game does per frame reaches the sound: hiding
    // suspends the context at once, from the event itself, and showing the page resumes it after the
    // page's first frame back (the game's own pause is the player's to keep, voice by voice).
    watchHiding: function () {
      const suspend = () => {
        const context = NightDeskAudio.context;
        if (context) context.suspend().catch(() => {});
      };
      const follow = () => {
        if (document.visibilityState === 'hidden') return suspend();
        requestAnimationFrame(() => {
          const context = NightDeskAudio.context;
          if (context && document.visibilityState !== 'hidden') context.resume().catch(() => {});
        });
      };
      document.addEventListener('visibilitychange', follow);
      window.addEventListener('pagehide', suspend);
      window.addEventListener('pageshow', follow);
    },
  },

  nightdesk_audio_opened__deps: ['$NightDeskAudio', '$AL'],
  nightdesk_audio_opened: function () {
    NightDeskAudio.context = AL.currentCtx ? AL.currentCtx.audioCtx : null;
    NightDeskAudio.watchFirstTap();
    NightDeskAudio.watchHiding();
  },

  // For the page's tests: 0 no sound, 1 suspended (no tap yet), 2 running.
  nightdesk_audio_state__deps: ['$NightDeskAudio'],
  nightdesk_audio_state: function () {
    const context = NightDeskAudio.context;
    return !context ? 0 : context.state === 'running' ? 2 : 1;
  },
});
