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

// Where eye `eye` of a look sits: up to three in a row, four and more in rows of two.
struct EyeSpot {
  int row = 0;
  float across = 0;  // its place along the row, from -0.5 to 0.5; 0 for an eye alone in its row
};
EyeSpot EyeSpotOf(const EnemyLook& look, int eye);

}  // namespace render
