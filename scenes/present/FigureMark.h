// Marks an enemy's figure or a prop at a place: in the office (place 0) or in camera feed i.
#pragma once

#include <optional>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"
#include "scenes/present/Placed.h"

namespace present {

class FigureMark : public engine::Component {
 public:
  EnemyKind kind = EnemyKind::None;
  int place = 0;
  // Office figures stand with their feet at the transform's position, `height` metres tall, scaled by
  // the transform (a shrinking x scale narrows them, a falling height sinks them).
  float height = 1.8f;
  // Feed figures stand at `spot` in the feed picture: x from 0 (left) to 1 (right), y from 0 (far) to 1
  // (near); the transform's scale scales them there too.
  engine::Vec2 spot{0.5f, 0.5f};

  // A figure shrunk to nothing or sunk through the floor is out of sight, though its object is active.
  static bool InSight(const Placement& placed) {
    return placed.scale.x > 0.001f && placed.position.y > -1.5f;
  }
  // Where the figure stands now, while its object is in play and it is in sight; none otherwise.
  std::optional<Placement> Sighted() const {
    if (!isActiveAndEnabled()) return std::nullopt;
    const Placement placed = PlacementOf(gameObject().transform());
    if (!InSight(placed)) return std::nullopt;
    return placed;
  }
  // The frame's record of the figure standing at `placed`.
  Figure SeenAt(const Placement& placed) const { return {kind, place, placed, height, spot}; }
};

}  // namespace present
