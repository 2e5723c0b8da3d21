// Every sound the player hears, made once and handed over whole: a designed sound from the game's data
// folder when it has one, else the game's own synthesizer's. A long one is made a piece at a time over
// the frames that follow its first cue (the page has no threads), a short one at once, so an effect
// starts on its frame; the treatment of its place is run over it when it is whole.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "frontends/sound/SoundSheets.h"
#include "frontends/sound/SoundStage.h"
#include "frontends/sound/SoundSynth.h"
#include "frontends/sound/VoiceBackend.h"

namespace sound {

// A sound as one of its places treats it.
struct TreatedKey {
  SoundKey sound;
  Treatment treatment = Treatment::Dry;

  bool operator==(const TreatedKey&) const = default;
  bool operator<(const TreatedKey& o) const { return std::tie(sound, treatment) < std::tie(o.sound, o.treatment); }
};

class SoundLibrary {
 public:
  // Sounds that play this long or shorter are made at once.
  static constexpr double kInstantSeconds = 1.0;
  static constexpr std::size_t kPieceSamples = 4096;

  // The synthesizer makes at its own rate; OpenAL resamples to the output's.
  static constexpr int kSynthRate = 22050;

  explicit SoundLibrary(const std::string& dataFolder);

  // The designed sound a sound of this kind, variant and language plays (its name in the sheets), or
  // empty where the game's synthesizer makes it (the music).
  static std::string DesignedName(const SoundKey& sound);

  // The whole sound, once: the caller keeps it from then on (an OpenAL buffer). None while it is still
  // being made; asking starts it.
  std::optional<Pcm> Take(const TreatedKey& key);
  // Makes pieces of the sounds being made until `milliseconds` have passed (the nearest to its end
  // first, so an effect waits for no minute of music); a negative time makes every one whole now.
  void Work(double milliseconds);
  std::size_t Making() const { return making_.size(); }

 private:
  // A sound being made: synthesized, or decoded from its sheet.
  struct Made {
    std::variant<SoundSynth::Making, SoundSheets::Decoding> making;
    int sampleRate;
    Treatment treatment;

    std::size_t Left() const;
    bool Continue(std::size_t count);
    Pcm Take();
  };
  Made Begin(const TreatedKey& key) const;
  static Pcm Finish(Pcm pcm, Treatment treatment);

  SoundSheets sheets_;
  SoundSynth synth_{kSynthRate};
  std::map<TreatedKey, Made> making_;
  std::map<TreatedKey, Pcm> ready_;
};

}  // namespace sound
