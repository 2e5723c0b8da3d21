// What the page's tests read of the frame on screen (through Module.pageState): its number, the screens
// that are up, the monitor, and every widget that says something or can be pressed, with its kind, text,
// middle and state, so a test taps what a player would.
#pragma once

#include <nlohmann/json.hpp>

#include "scenes/present/Frame.h"

namespace web {

class FrameState {
 public:
  static nlohmann::json Of(const present::Frame& frame);
};

}  // namespace web
