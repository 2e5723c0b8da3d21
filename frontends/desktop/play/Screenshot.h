// `nightdesk screenshot`: builds a scene, plays timed actions, draws one frame without a display, saves a
// PNG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct ScreenshotOptions {
  std::string scene;
  std::string out;
  std::string actions;  // the action list of `nightdesk run`
  std::uint64_t seed = 1;
  std::string dataDir;
  int quality = 2;
  bool reduceFlashing = false;
};

class Screenshot {
 public:
  // 0 on success; otherwise a line on stderr says what went wrong.
  static int Take(const ScreenshotOptions& options);
  // Seconds a script lasts, trailing waits included ("monitor, wait 2" lasts 2 s).
  static double ScriptLength(const std::string& actions);
};

}  // namespace desktop
