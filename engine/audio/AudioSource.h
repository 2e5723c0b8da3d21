// A sound player: a clip, a volume, and a playing state that follows the clip's length in real time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/object/Component.h"

namespace engine {

// A headless world plays no sound, but isPlaying is always right: a clip plays for its length of
// unscaled real time (the game's time scale does not slow sound), stands still while the platform's
// audio is paused, and ends then unless it loops. A frontend plays what it sees playing.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<AudioClip> initialClip) : clip(std::move(initialClip)) {}
  ~AudioSource() override;

  // From the start of the clip (again, if it was playing). Nothing without a clip, or while the
  // source is disabled or its object inactive.
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const;
  // Another clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> newClip);
  // Clamped to 0..1.
  void SetVolume(float v);
  // How many times Play has started the clip: frontends start the sound when this changes.
  std::uint64_t PlayCount() const { return playCount_; }

  // A source that plays on awake starts each time it is enabled (ambience and music placed by scene data).
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  // The mixer group whose volume applies ("Music", "Sounds", ...); frontends use it.
  std::string outputGroup;

 private:
  void ScheduleEnd();
  void CancelEnd();
  void OnEnd();
  void OnAudioPause(bool paused);
  void Listen();

  bool playing_ = false;
  // Real time left of the clip; kept while the platform's audio is paused.
  Duration remaining_{};
  Duration startedAt_{};
  EventId endEvent_ = kNoEvent;
  // The end's turn among events due with it, kept while the sound is paused: a pause moves the end, and
  // must not reorder it.
  std::optional<std::uint64_t> endTurn_;
  int pauseListener_ = 0;
  std::uint64_t playCount_ = 0;
};

}  // namespace engine
