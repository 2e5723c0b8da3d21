// A figure or prop that stands at a place: in the office (place 0) or in a camera feed (place i).
#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace engine {

class FigureView : public Component {
 public:
  // `who` picks the look: an enemy's class name ("Varnok", "Dominik", "John", "FatBrutan", ...) draws
  // that enemy; "Picture" a plain framed picture; any other name a silhouette of its own colour.
  std::string who;
  int place = 0;
  // Office figures stand with their feet at the transform's position, `height` metres tall, scaled
  // by the transform (a shrinking x scale narrows them, a falling height sinks them).
  float height = 1.8f;
  // Feed figures stand at `spot` in the feed picture: x from 0 (left) to 1 (right), y from 0 (far)
  // to 1 (near); the transform's local scale scales them there too.
  Vec2 spot{0.5f, 0.5f};
};

}  // namespace engine
