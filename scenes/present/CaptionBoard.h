// Captions of the sounds that matter, so the night can be played on mute: a few seconds each (a voice
// line's words while they are spoken), newest at the bottom of the screen's caption strip, a sound heard
// again refreshing its caption instead of stacking a copy. The texts are the locale's.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
  // The widest a letter of the captions' font runs on average, as a share of its size: words are
  // broken into lines of at most as many letters as the strip's width holds at that.
  static constexpr float kLetterWidth = 0.6f;

  // `text` in lines of at most `letters` letters (UTF-8 sequences count once), broken between words;
  // a word longer than a line stands on a line of its own.
  static std::vector<std::string_view> Lines(std::string_view text, std::size_t letters);

  explicit CaptionBoard(engine::Localization& terms) : terms_(terms) {}

  // The locale term of a kind of sound's caption; empty for sounds that tell the player nothing the
  // screen does not show already (music, ambience, clicks, stings).
  static std::string_view TermOf(CueKind kind);

  // Reads the frame's starting cues at `now` (seconds of real time) and puts the captions still fresh
  // into it, oldest first, each on its lines of `strip` (kMaxShown lines, the newest the lowest; more
  // lines than that share the strip's height, in smaller letters), none wider than the strip.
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
