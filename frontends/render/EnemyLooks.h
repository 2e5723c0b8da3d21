// How each enemy looks, by kind: one table behind the kill screens, the feeds and the office figures.
#pragma once

#include "engine/math/Color.h"
#include "scenes/present/EnemyKind.h"

namespace render {

struct EnemyLook {
  engine::Color skin;
  engine::Color eyes;  // glowing: drawn unlit in the dark
  engine::Color body;
  float width = 1.0f;   // of the body, relative to a man
  float height = 1.0f;  // relative to a man
  int eyeCount = 2;
  float eyeSize = 0.12f;  // relative to the head
  float mouthWidth = 0.4f;
  float mouthOpen = 0.1f;
  bool horns = false;
  bool hood = false;
  bool squareHead = false;
  bool frame = false;       // a picture on the wall rather than a standing figure
  bool hollowEyes = false;  // black holes with a pinpoint of light instead of eyes
};

// None draws a grey stranger; Picture a plain framed picture with no one in it.
const EnemyLook& LookOf(present::EnemyKind kind);

}  // namespace render
