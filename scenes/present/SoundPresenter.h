// Presents what is heard: a cue for each sound that starts, stops, changes volume or moves this frame (what
// it is, its group, loop, length and variant, from the clip cues; where it is heard from, from the sound
// marks), the mixer groups' volumes and the pause.
// Under the kill and win screens only their own sounds are heard: the world's stop, and its loops come
// back when the screen goes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"
#include "scenes/present/ClipCues.h"
#include "scenes/present/Frame.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class GameObject;
class Scene;
class World;
}  // namespace engine

namespace present {

class SoundMark;

class SoundPresenter {
 public:
  explicit SoundPresenter(engine::World& world) : world_(world) {}

  // Finds the scene's sources and mixer (once per scene). What the scene left playing stops in the
  // next frame: a source number is never given twice, so the old scene's stops mix with nothing new.
  void Bind(engine::Scene& scene);
  // Without a scene: everything that played stops.
  void Unbind();
  void Present(Frame& frame);

 private:
  struct Source {
    const engine::AudioSource* source = nullptr;
    std::uint32_t id = 0;
    AudioGroup ownGroup = AudioGroup::Sounds;  // for a clip no table knows
    const engine::AudioClip* clip = nullptr;   // the clip `cue` was looked up for
    ClipCue cue;
    std::uint64_t playCount = ~0ull;
    bool heard = false;  // the frontends play it
    bool cut = false;    // a sound that plays once, silenced by a screen: it stays silent to its end
    float volume = 0.0f;
    const SoundMark* mark = nullptr;  // where it is heard from; none: on the screen
    Hearing hearing;                  // where the frontends hear it
  };

  void Follow(Frame& frame, Source& s, bool hushed);
  // Where the source is heard from now: its mark's place, or the room of the walker's figure that shows.
  Hearing HearingOf(const Frame& frame, const Source& s) const;
  Hearing HeardAtPlace(const Frame& frame, int place) const;
  void ReadVolumes(Frame& frame);

  engine::World& world_;
  std::vector<Source> sources_;
  std::vector<std::uint32_t> silenced_;
  std::vector<engine::Vec3> rooms_;  // where each camera's room lies, by place
  engine::Vec3 monitor_{};           // the monitor's speaker
  const engine::AudioMixer* mixer_ = nullptr;
  std::uint64_t mixerChanges_ = ~0ull;
  std::array<float, 2> groups_{1.0f, 1.0f};
  std::uint32_t nextId_ = 1;
};

}  // namespace present
