// The code-drawn pictures of the game as 2D shapes in the picture's own pixels: each enemy's face in
// calm, killing and screaming moods, the family photo, the landscape, the dawn and the patterns.
#pragma once

#include <cstdint>

#include "frontends/render/Batch2D.h"
#include "frontends/render/EnemyLooks.h"
#include "scenes/present/Art.h"

namespace render {

// A painted picture's size and the grain laid over it afterwards.
struct ArtSheet {
  int width = 0, height = 0;
  std::uint32_t grainSeed = 0;
  float grain = 0;
  bool opaque = true;  // false: a face alone, on nothing
};

class ArtPainter {
 public:
  // Begins `batch` at the picture's size and paints it. Plain, Gradient and Static need no picture.
  static ArtSheet Paint(Batch2D& batch, const present::Art& art);
  static bool HasPicture(present::ArtKind kind);

  static void DrawFace(Batch2D& batch, float cx, float cy, float size, const EnemyLook& look, float fury);

 private:
  static ArtSheet KillScreen(Batch2D& batch, present::EnemyKind kind);
  static ArtSheet ScreamScreen(Batch2D& batch, present::EnemyKind kind);
  static ArtSheet Portrait(Batch2D& batch, present::EnemyKind kind);
  static ArtSheet FaceAlone(Batch2D& batch, present::EnemyKind kind);
  static ArtSheet FamilyPhoto(Batch2D& batch);
  static ArtSheet Landscape(Batch2D& batch);
  static ArtSheet Dawn(Batch2D& batch);
  static ArtSheet Pattern(Batch2D& batch, std::uint32_t seed);
};

}  // namespace render
