// Low draws a quarter of the pixels without shadows; High draws everything at full size, softly shadowed.
#include "frontends/render/RenderQuality.h"

namespace render {

RenderQuality RenderQuality::For(int level) {
  if (level <= 0) return {0.5f, 0, 1, 320, 180, false, 0.0f, 16};
  if (level == 1) return {0.75f, 256, 4, 480, 270, true, 0.12f, 32};
  return {1.0f, 512, 8, 640, 360, true, 0.18f, 64};
}

const std::vector<std::string>& RenderQuality::Names() {
  static const std::vector<std::string> names{"Low", "Medium", "High"};
  return names;
}

}  // namespace render
