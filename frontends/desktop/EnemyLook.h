// How each enemy looks, in one table shared by the kill screens, the feeds and the office figures.
#pragma once

#include <string>
#include <string_view>

#include "frontends/desktop/Raster.h"

namespace desktop {

struct EnemyLook {
  std::string name;  // the enemy's class name, or the name that was asked for when unknown
  Rgba skin;
  Rgba eyes;  // glowing: drawn unlit in the dark
  Rgba body;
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

// Finds the look by a word in `who` ("Kill/Varnok", "Face/John", "Dominik", ...); unknown names get a
// figure of their own colour, the same one every time.
EnemyLook LookFor(std::string_view who);

}  // namespace desktop
