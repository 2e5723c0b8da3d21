// Lights past the first kMax are dropped, and the shadow with them if it was theirs.
#include "frontends/render/SceneLights.h"

#include <algorithm>

namespace render {

SceneLights SceneLights::Pack(const std::vector<present::Light>& all, const present::Light* shadowed,
                              engine::Color ambient) {
  SceneLights out;
  out.ambient = ambient;
  for (const present::Light& light : all) {
    if (out.count == kMax) break;
    if (&light == shadowed) out.shadowed = out.count;
    const auto i = static_cast<std::size_t>(out.count++);
    out.positions[i * 4] = light.position.x;
    out.positions[i * 4 + 1] = light.position.y;
    out.positions[i * 4 + 2] = light.position.z;
    out.positions[i * 4 + 3] = std::max(light.range, 1e-3f);
    out.colors[i * 3] = light.color.r;
    out.colors[i * 3 + 1] = light.color.g;
    out.colors[i * 3 + 2] = light.color.b;
  }
  return out;
}

}  // namespace render
