// The page's side of PageAudio.h: one AudioContext, each sound an AudioBuffer made once from the game's
// samples, each voice a buffer source through its own gain. Browsers start the context suspended until
// the player first touches the page, so the first tap (or click, or key) resumes it.
mergeInto(LibraryManager.library, {
  $NightDeskAudio: {
    context: null,
    buffers: [],
    voices: null,  // voice number -> { source, gain }, from the opening on
    paused: false,
    started: 0,  // voices started since the page opened

    // Resumes the context on every first-tap kind of event until it runs.
    watchFirstTap: function () {
      const types = ['touchend', 'mousedown', 'keydown'];
      const unlock = () => {
        const context = NightDeskAudio.context;
        if (!context || NightDeskAudio.paused) return;
        context.resume().then(() => {
          if (context.state !== 'running') return;
          for (const type of types) window.removeEventListener(type, unlock, true);
        }, () => {});
      };
      for (const type of types) window.addEventListener(type, unlock, true);
    },

    stop: function (voice) {
      const playing = NightDeskAudio.voices.get(voice);
      if (!playing) return;
      NightDeskAudio.voices.delete(voice);
      playing.source.onended = null;
      try {
        playing.source.stop();
      } catch (e) {}
      playing.gain.disconnect();
    },
  },

  nightdesk_audio_open__deps: ['$NightDeskAudio'],
  nightdesk_audio_open: function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      NightDeskAudio.context = new Context({ latencyHint: 'interactive' });
    } catch (e) {
      return 0;
    }
    NightDeskAudio.voices = new Map();
    NightDeskAudio.watchFirstTap();
    return 1;
  },

  nightdesk_audio_buffer__deps: ['$NightDeskAudio'],
  nightdesk_audio_buffer: function (samples, count, sampleRate) {
    const buffer = NightDeskAudio.context.createBuffer(1, Math.max(1, count), sampleRate);
    const channel = buffer.getChannelData(0);
    const pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    for (let i = 0; i < count; ++i) channel[i] = pcm[i] / 32768;
    NightDeskAudio.buffers.push(buffer);
    return NightDeskAudio.buffers.length - 1;
  },

  nightdesk_audio_start__deps: ['$NightDeskAudio'],
  nightdesk_audio_start: function (voice, buffer, loop, gain) {
    const context = NightDeskAudio.context;
    NightDeskAudio.stop(voice);
    const source = context.createBufferSource();
    source.buffer = NightDeskAudio.buffers[buffer];
    source.loop = !!loop;
    const node = context.createGain();
    node.gain.value = gain;
    source.connect(node).connect(context.destination);
    source.onended = () => {
      const playing = NightDeskAudio.voices.get(voice);
      if (playing && playing.source === source) NightDeskAudio.stop(voice);
    };
    source.start();
    NightDeskAudio.voices.set(voice, { source, gain: node });
    ++NightDeskAudio.started;
  },

  nightdesk_audio_stop__deps: ['$NightDeskAudio'],
  nightdesk_audio_stop: function (voice) {
    NightDeskAudio.stop(voice);
  },

  nightdesk_audio_gain__deps: ['$NightDeskAudio'],
  nightdesk_audio_gain: function (voice, gain) {
    const playing = NightDeskAudio.voices.get(voice);
    if (playing) playing.gain.gain.value = gain;
  },

  // The game's pause holds every voice where it is: the context stops its clock.
  nightdesk_audio_pause__deps: ['$NightDeskAudio'],
  nightdesk_audio_pause: function (paused) {
    NightDeskAudio.paused = !!paused;
    const context = NightDeskAudio.context;
    (paused ? context.suspend() : context.resume()).catch(() => {});
  },

  // For the page's tests: 0 no sound, 1 suspended (no tap yet), 2 running; and the voices started.
  nightdesk_audio_state__deps: ['$NightDeskAudio'],
  nightdesk_audio_state: function () {
    const context = NightDeskAudio.context;
    return !context ? 0 : context.state === 'running' ? 2 : 1;
  },
  nightdesk_audio_voices_started__deps: ['$NightDeskAudio'],
  nightdesk_audio_voices_started: function () {
    return NightDeskAudio.started;
  },
});
