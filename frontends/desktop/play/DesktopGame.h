// The game in a window: SDL2 events in, world advanced at the chosen frame rate, frames and sound out.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace desktop {

struct DesktopOptions {
  std::string scene;       // empty: the menu, or the first night without one
  std::uint64_t seed = 0;  // 0: a fresh seed every start
  std::string dataDir;
  bool fullScreen = false;
  bool captions = false;
  bool reduceFlashing = false;
  bool mute = false;
  std::optional<int> quality;  // overrides the saved quality level
};

class DesktopGame {
 public:
  // Returns the process exit code. Without a display it says so in one line and returns 1.
  static int Run(const DesktopOptions& options);
};

}  // namespace desktop
