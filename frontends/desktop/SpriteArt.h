// Draws an Image's sprite from its name: enemy faces, kill and scream screens, noise, gradients, patterns.
#pragma once

#include <string_view>

#include "frontends/desktop/EnemyLook.h"
#include "frontends/desktop/Raster.h"

namespace desktop {

class SpriteArt {
 public:
  // "Face/<Who>", "Portrait/<Who>", "Kill/<Who>", "Scream/<Who>", "Win" (dawn through the window),
  // "Static", "Gradient", or any other name (a pattern of its own). The Image's colour tints it.
  static Raster Draw(std::string_view name);

  static void DrawFace(Raster& r, float cx, float cy, float size, const EnemyLook& look, float fury);

 private:
  static Raster KillScreen(const EnemyLook& look);
  static Raster ScreamScreen(const EnemyLook& look);
  static Raster Portrait(const EnemyLook& look);
  static Raster Dawn();
  static Raster FamilyPhoto();
  static Raster Landscape();
  static Raster Pattern(std::string_view name);
};

}  // namespace desktop
