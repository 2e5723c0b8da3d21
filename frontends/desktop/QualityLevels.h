// The graphics quality levels offered to the settings, and what each one draws.
#pragma once

#include <string>
#include <vector>

#include "frontends/desktop/FeedPainter.h"
#include "frontends/desktop/OfficeRenderer.h"

namespace desktop {

struct QualitySettings {
  float resolutionScale = 1.0f;  // of the 1280 x 720 picture
  OfficeQuality office;
  FeedQuality feed;
  int glitchStrips = 48;  // horizontal bands the analog glitch shifts
};

class QualityLevels {
 public:
  // "Low", "Medium", "High", in that order (the level index is what the settings store).
  static const std::vector<std::string>& Names();
  static QualitySettings For(int level);
  static int Highest() { return static_cast<int>(Names().size()) - 1; }
};

}  // namespace desktop
