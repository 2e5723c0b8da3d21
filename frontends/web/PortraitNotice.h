// What a phone held upright shows where the browser cannot turn the game to landscape: the picture dimmed
// under the locale's "turn your phone", taking every tap, with the night paused behind it.
#pragma once

#include <string>
#include <string_view>

#include "scenes/PlayerActions.h"
#include "scenes/present/Frame.h"

namespace web {

class PortraitNotice {
 public:
  explicit PortraitNotice(std::string text) : text_(std::move(text)) {}

  // Follows the page's shape: turned upright, a running night is paused; turned back, it resumes (only
  // if the notice paused it).
  void Follow(bool portrait, PlayerActions& actions, const present::Frame& shown);
  // Puts the notice over the frame while the page is upright.
  void AddTo(present::Frame& frame) const;
  bool Shown() const { return shown_; }

 private:
  std::string text_;
  bool shown_ = false;
  bool pausedNight_ = false;
};

}  // namespace web
