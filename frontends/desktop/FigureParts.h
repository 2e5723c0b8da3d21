// The boxes that make an enemy's standing figure in the office, in the figure's own frame.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "frontends/desktop/EnemyLook.h"

namespace desktop {

struct FigurePart {
  engine::Vec3 center;  // metres; feet at the origin, facing along +z
  engine::Vec3 size;
  engine::Color color;
  bool glows = false;  // eyes: unlit, seen in the dark
};

// A figure `height` metres tall (before the look's own height factor).
std::vector<FigurePart> BuildFigure(const EnemyLook& look, float height);

}  // namespace desktop
