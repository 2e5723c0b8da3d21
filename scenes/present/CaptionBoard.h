// Captions of the sounds that matter, so the night can be played on mute: a few seconds each (a voice
// line's words while they are spoken), newest at the bottom of the screen's caption strip, a sound heard
// again refreshing its caption instead of stacking a copy. The texts are the locale's.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "scenes/present/CueKind.h"
#include "scenes/present/Frame.h"

namespace engine {
class Localization;
}

namespace present {

class CaptionBoard {
 public:
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kFadeSeconds = 0.5;  // the last part of the showing, fading out
  static constexpr std::size_t kMaxShown = 3;
  // How much of a line's height its letters take.
  static constexpr float kLetterShare = 0.7f;

  explicit CaptionBoard(engine::Localization& terms) : terms_(terms) {}

  // The locale term of a kind of sound's caption; empty for sounds that tell the player nothing the
  // screen does not show already (music, ambience, clicks, stings).
  static std::string_view TermOf(CueKind kind);

  // Reads the frame's starting cues at `now` (seconds of real time) and puts the captions still fresh
  // into it, oldest first, each on its line of `strip` (kMaxShown lines, the newest the lowest).
  void Present(Frame& frame, double now, const Rect& strip);
  void Clear() { count_ = 0; }

 private:
  void Heard(std::string_view term, double now, double seconds);

  struct Shown {
    std::string text;
    double until = 0;
  };
  engine::Localization& terms_;
  std::array<Shown, kMaxShown> shown_{};
  std::size_t count_ = 0;
};

}  // namespace present
