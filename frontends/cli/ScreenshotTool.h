// `nightdesk screenshot`: builds a scene, plays timed actions, draws one frame with the renderer in a
// headless GL context (no display, no window) and saves it as PNG.
#pragma once

#include "frontends/cli/WindowOptions.h"

class ScreenshotTool {
 public:
  // 0 on success; otherwise a line on stderr says what went wrong.
  static int Take(const ScreenshotOptions& options);
};
