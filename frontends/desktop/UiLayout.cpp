// Lays out the widget rectangles through their parents and sorts them by layer, parents below children.
#include "frontends/desktop/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/fx/Jitter.h"

namespace desktop {

engine::Vec2 JitterOffset(float amplitude, float frequency, double seconds, std::uintptr_t salt) {
  // Canvas units per metre of shake: a jitter of 2 cm moves a widget by about 12 pixels.
  constexpr float kUnitsPerMetre = 600.0f;
  const double step = std::floor(seconds * std::max(0.1f, frequency));
  auto noise = [&](std::uint64_t k) {
    std::uint64_t h =
        (static_cast<std::uint64_t>(step) + 1) * 0x9E3779B97F4A7C15ull ^ (salt + k) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    return static_cast<float>(h % 2001) / 1000.0f - 1.0f;
  };
  return {noise(1) * amplitude * kUnitsPerMetre, noise(2) * amplitude * kUnitsPerMetre};
}

void UiLayout::Build(engine::Scene& scene, double seconds) {
  nodes_.clear();
  std::unordered_map<const engine::GameObject*, std::size_t> index;
  int order = 0;
  scene.ForEachObject([&](engine::GameObject& object) {
    ++order;
    if (!object.activeInHierarchy()) return;
    const engine::UiRect* rect = object.GetComponent<engine::UiRect>();
    if (!rect || !rect->enabled()) return;
    // The nearest ancestor with a rect is the frame; objects are made after their parents.
    Box parent{0, 0, engine::UiRect::kCanvasWidth, engine::UiRect::kCanvasHeight};
    int parentLayer = rect->layer;
    for (const engine::GameObject* up = object.parent(); up; up = up->parent()) {
      if (auto it = index.find(up); it != index.end()) {
        parent = nodes_[it->second].box;
        parentLayer = std::max(parentLayer, nodes_[it->second].layer);
        break;
      }
    }
    const float w = rect->size.x > 0 ? rect->size.x : parent.w;
    const float h = rect->size.y > 0 ? rect->size.y : parent.h;
    Box box{parent.x + rect->anchor.x * parent.w + rect->position.x - rect->pivot.x * w,
            parent.y + rect->anchor.y * parent.h + rect->position.y - rect->pivot.y * h, w, h};
    if (const engine::Jitter* jitter = object.GetComponent<engine::Jitter>(); jitter && jitter->enabled()) {
      const engine::Vec2 d = JitterOffset(jitter->amplitude, jitter->frequency, seconds,
                                          reinterpret_cast<std::uintptr_t>(&object));
      box.x += d.x;
      box.y += d.y;
    }
    index[&object] = nodes_.size();
    nodes_.push_back({&object, rect, box, std::max(rect->layer, parentLayer), order});
  });
  std::stable_sort(nodes_.begin(), nodes_.end(), [](const UiNode& a, const UiNode& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
}

}  // namespace desktop
