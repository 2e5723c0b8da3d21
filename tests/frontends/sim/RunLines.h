// The lines of a headless run at one frame rate or step, from the same empty save folder every time.
#pragma once

#include <string>
#include <vector>

#include "frontends/sim/HeadlessRun.h"
#include "tests/scenes/NightWorld.h"

inline std::vector<std::string> Lines(RunOptions options, double fps, double step) {
  options.fps = fps;
  options.step = step;
  options.dataDir = NightWorld::DataDir().string();
  return HeadlessRun::Run(options).lines;
}
