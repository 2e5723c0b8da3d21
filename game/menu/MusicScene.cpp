// Plays the scene's music tracks in order, with a pause between them, starting again after the last.
#include "game/menu/MusicScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/Log.h"

void MusicScene::Start() {
  if (!MusicSource || MusicClips.empty()) {
    log().Info("MusicScene: no music source or no tracks; nothing plays");
    return;
  }
  StartCoroutine(PlayMusic());
}

engine::Routine MusicScene::PlayMusic() {
  std::size_t i = 0;
  for (;;) {
    MusicSource->SetClip(MusicClips[i]);
    MusicSource->Play();
    // A frame at least between tracks, so that tracks that cannot play never spin in one frame.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[this] { return !MusicSource->isPlaying(); }};
    ++i;
    if (i > MusicClips.size() - 1) i = 0;
    co_await engine::WaitForSeconds{delayMusic};
  }
}
