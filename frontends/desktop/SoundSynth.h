// Makes every sound of the game by code: a clip's name picks the recipe, its length the duration.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace desktop {

// What a clip sounds like, guessed from words in its name ("Hum", "Bark", "Voice/voice 3", ...).
enum class SoundKind {
  Hum,
  Bark,
  Call,
  Door,
  Steps,
  Knock,
  Click,
  Glitch,
  Scream,
  Sting,
  Breath,
  WinMusic,
  Ambience,
  MenuTrack,
  Voice,
  Spawn,
  Tone
};

// Whether a kind belongs to the music group of the mixer (the rest are effects).
bool IsMusic(SoundKind kind);
SoundKind ClassifySound(std::string_view clipName);

struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;  // mono
};

class SoundSynth {
 public:
  explicit SoundSynth(int sampleRate = 22050) : sampleRate_(sampleRate) {}

  // `seconds` <= 0 takes the kind's natural length. The same name gives the same sound every time.
  Pcm Make(std::string_view clipName, double seconds) const;
  static double NaturalLength(SoundKind kind);

 private:
  int sampleRate_;
};

}  // namespace desktop
