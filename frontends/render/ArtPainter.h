// The code-drawn pictures of the game as 2D shapes in the picture's own pixels: each enemy's face in
// calm, killing and screaming moods, the family photo, the landscape, the dawn and the patterns.
#pragma once

#include <cstdint>

#include "frontends/render/Batch2D.h"
#include "frontends/render/EnemyLooks.h"
#include "scenes/present/Art.h"

namespace render {

// Where an enemy's face goes in a picture painted without it, for a still of its model to take its place:
// the face's centre and its height, in the picture's pixels, and how furious it is (0 calm, 1 killing).
struct FaceShot {
  bool wanted = false;
  float x = 0, y = 0, size = 0;
  float fury = 0;
  bool whole = false;  // the whole figure, head to feet, `size` tall and centred on (x, y)
};

// A painted picture's size and the grain laid over it afterwards.
struct ArtSheet {
  int width = 0, height = 0;
  std::uint32_t grainSeed = 0;
  float grain = 0;
  bool opaque = true;  // false: a face alone, on nothing
  bool nightVision = false;  // graded as a feed is: its brightness alone, in the night vision's green
  FaceShot face{};     // where the face was left out, when it was
};

class ArtPainter {
 public:
  // Begins `batch` at the picture's size and paints it. Plain, Gradient and Static need no picture.
  // Given `over`, an enemy's picture leaves its face out (the sheet says where it goes) and paints what
  // lies over the face (a vignette, drips) into `over`, begun at the same size.
  static ArtSheet Paint(Batch2D& batch, const present::Art& art, Batch2D* over = nullptr);
  static bool HasPicture(present::ArtKind kind);

  static void DrawFace(Batch2D& batch, float cx, float cy, float size, const EnemyLook& look, float fury);

 private:
  static ArtSheet KillScreen(Batch2D& batch, present::EnemyKind kind, Batch2D* over);
  static ArtSheet ScreamScreen(Batch2D& batch, present::EnemyKind kind, Batch2D* over);
  static ArtSheet Portrait(Batch2D& batch, present::EnemyKind kind, Batch2D* over);
  static ArtSheet FaceAlone(Batch2D& batch, present::EnemyKind kind, Batch2D* over);
  static ArtSheet OnFeed(Batch2D& batch, present::EnemyKind kind, Batch2D* over);
  // The face at (cx, cy), `size` tall: painted into `batch`, or, with `over`, left out and told in `sheet`
  // (`over` begun at the sheet's size); what follows the face is then painted into the batch returned.
  static Batch2D& Face(Batch2D& batch, Batch2D* over, ArtSheet& sheet, float cx, float cy, float size,
                       present::EnemyKind kind, float fury);
  static ArtSheet FamilyPhoto(Batch2D& batch);
  static ArtSheet Landscape(Batch2D& batch);
  static ArtSheet Dawn(Batch2D& batch);
  static ArtSheet Pattern(Batch2D& batch, std::uint32_t seed);
};

}  // namespace render
