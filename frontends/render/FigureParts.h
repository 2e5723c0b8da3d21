// The boxes that make an enemy's standing figure in the office, in the figure's own frame.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "frontends/render/EnemyLooks.h"
#include "scenes/present/Frame.h"

namespace render {

struct FigurePart {
  engine::Vec3 center;  // metres; feet at the origin, facing along +z
  engine::Vec3 size;
  engine::Color color;
  bool glows = false;  // eyes: unlit, seen in the dark
};

// Appends the parts of a figure `height` metres tall (before the look's own height factor): legs, body,
// arms, head, glowing eyes, horns, or a framed picture.
void AddFigureParts(const EnemyLook& look, float height, std::vector<FigurePart>& out);

// Where an office figure stands in this frame: a lunge carries it from its place towards `eye`.
present::Placement FigurePlacement(const present::Figure& figure, engine::Vec3 eye);

}  // namespace render
