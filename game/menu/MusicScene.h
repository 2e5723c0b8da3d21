// Plays the scene's music tracks in order, with a pause between them, starting again after the last.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

class MusicScene : public engine::Component {
 public:
  // The pause between two tracks, in seconds.
  float delayMusic = 0;
  engine::AudioSource* MusicSource = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> MusicClips;

  void Start() override;

 private:
  engine::Routine PlayMusic();
};
