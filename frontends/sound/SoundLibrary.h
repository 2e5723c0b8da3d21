// Every sound the player hears, made once and handed over whole: a designed sound from the game's data
// folder when it has one, else the game's own synthesizer's. A long one is made a piece at a time over
// the frames that follow its first cue (the page has no threads), a short one at once, so an effect
// starts on its frame; the treatment of its place is run over it when it is whole.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "frontends/sound/SoundStage.h"
#include "frontends/sound/SoundSynth.h"
#include "frontends/sound/VoiceBackend.h"

namespace sound {

// A sound as one of its places treats it.
struct TreatedKey {
  SoundKey sound;
  Treatment treatment = Treatment::Dry;

  auto operator<=>(const TreatedKey&) const = default;
};

class SoundLibrary {
 public:
  // Sounds that play this long or shorter are made at once.
  static constexpr double kInstantSeconds = 1.0;
  static constexpr std::size_t kPieceSamples = 4096;

  // The synthesizer makes at its own rate; OpenAL resamples to the output's.
  static constexpr int kSynthRate = 22050;

  explicit SoundLibrary(std::string dataFolder);

  // The whole sound, once: the caller keeps it from then on (an OpenAL buffer). None while it is still
  // being made; asking starts it.
  std::optional<Pcm> Take(const TreatedKey& key);
  // Makes pieces of the sounds being made until `milliseconds` have passed (the nearest to its end
  // first, so an effect waits for no minute of music); a negative time makes every one whole now.
  void Work(double milliseconds);
  std::size_t Making() const { return making_.size(); }

 private:
  struct Made {
    SoundSynth::Making making;
    Treatment treatment;
  };
  Pcm Finish(std::vector<std::int16_t> samples, Treatment treatment) const;

  std::string dataFolder_;
  SoundSynth synth_{kSynthRate};
  std::map<TreatedKey, Made> making_;
  std::map<TreatedKey, Pcm> ready_;
};

}  // namespace sound
