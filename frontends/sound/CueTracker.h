// Turns the sound cues of each frame into voice starts, stops, gains and moves for a backend: it keeps what
// plays and where, follows the groups' volumes, the listener and the pause, and retries a start whose
// sound is not ready yet.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frontends/sound/VoiceBackend.h"
#include "scenes/present/Frame.h"

namespace sound {

class CueTracker {
 public:
  // Once per presented frame, in order.
  void Apply(const present::Frame& frame, VoiceBackend& backend);
  // Starts the voices whose sounds were not ready at their frame, if they are now.
  void StartWaiting(VoiceBackend& backend);
  // Stops every voice (the window closes, the sound device goes).
  void StopAll(VoiceBackend& backend);
  std::size_t Playing() const { return voices_.size(); }

 private:
  struct Voice {
    std::uint32_t source = 0;
    VoiceSound sound;
    present::AudioGroup group = present::AudioGroup::Sounds;
    float volume = 1.0f;
    present::Hearing hearing;
    bool started = false;  // the backend plays it (else it waits for its sound)
  };

  Voice* Find(std::uint32_t source);
  // `language`: the player's, in which a voice line is spoken.
  void Follow(const present::Cue& cue, std::string_view language, VoiceBackend& backend);
  float Gain(const Voice& voice) const;

  std::vector<Voice> voices_;
  std::array<float, 2> groups_{1.0f, 1.0f};
  present::View view_;
  bool listened_ = false;
  bool paused_ = false;
};

}  // namespace sound
