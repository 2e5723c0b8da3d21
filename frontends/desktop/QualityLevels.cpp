// Low draws half the pixels with coarse light and a plain feed; High draws everything at full size.
#include "frontends/desktop/QualityLevels.h"

#include <algorithm>

namespace desktop {

const std::vector<std::string>& QualityLevels::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

QualitySettings QualityLevels::For(int level) {
  QualitySettings q;
  switch (std::clamp(level, 0, Highest())) {
    case 0:
      q.resolutionScale = 0.5f;
      q.office = {1.6f, 4};
      q.feed = {320, 180, false, 0.0f};
      q.glitchStrips = 16;
      break;
    case 1:
      q.resolutionScale = 0.75f;
      q.office = {0.8f, 8};
      q.feed = {480, 270, true, 0.12f};
      q.glitchStrips = 32;
      break;
    default:
      q.resolutionScale = 1.0f;
      q.office = {0.5f, 12};
      q.feed = {640, 360, true, 0.18f};
      q.glitchStrips = 64;
      break;
  }
  return q;
}

}  // namespace desktop
