// Low draws the room at half the lines (at most 540) without shadows; High at full size up to 1080 lines,
// softly shadowed.
#include "frontends/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace render {

RenderQuality RenderQuality::For(int level) {
  if (level <= 0) return {0.5f, 540, 0, 1, 320, 180, false, 0.0f, 16, 256};
  if (level == 1) return {0.75f, 720, 256, 4, 480, 270, true, 0.12f, 32};
  return {1.0f, 1080, 512, 8, 640, 360, true, 0.18f, 64};
}

RenderQuality::Size RenderQuality::SceneSize(int width, int height) const {
  width = std::max(1, width);
  height = std::max(1, height);
  const double lines = std::min({static_cast<double>(height) * sceneScale, static_cast<double>(sceneLines),
                                 static_cast<double>(height)});
  const double scale = std::max(1.0, lines) / height;
  return {std::max(1, static_cast<int>(std::lround(width * scale))),
          std::max(1, static_cast<int>(std::lround(height * scale)))};
}

const std::vector<std::string>& RenderQuality::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

}  // namespace render
