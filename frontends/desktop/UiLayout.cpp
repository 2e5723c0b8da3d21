// Lays out the widget rectangles through their parents and sorts them by layer, parents below children.
#include "frontends/desktop/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "frontends/desktop/JitterMotion.h"

namespace desktop {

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
    // Canvas units per metre of shake: a jitter of 2 cm moves a widget by about 12 pixels.
    constexpr float kUnitsPerMetre = 600.0f;
    const engine::Vec3 shake = JitterOf(object, seconds, false);
    box.x += shake.x * kUnitsPerMetre;
    box.y += shake.y * kUnitsPerMetre;
    index[&object] = nodes_.size();
    nodes_.push_back({&object, rect, box, std::max(rect->layer, parentLayer), order});
  });
  std::stable_sort(nodes_.begin(), nodes_.end(), [](const UiNode& a, const UiNode& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
}

}  // namespace desktop
