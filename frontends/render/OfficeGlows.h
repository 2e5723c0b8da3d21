// What shines over the office's lit shapes, as instances of the unit cube and quad: a rim round each
// figure (its parts a little larger, seen from inside), a glow round each of its shining eyes, and a ring
// round each tap box the player is shown as tappable; glows and rings face the eye.
#pragma once

#include <vector>

#include "frontends/render/FigureParts.h"
#include "frontends/render/KindSet.h"
#include "frontends/render/OfficeInstances.h"
#include "scenes/present/Frame.h"

namespace render {

class OfficeGlows {
 public:
  // The frame's glows; figures of `modelled` kinds light their own rims and eyes.
  void Build(const present::Frame& frame, const KindSet& modelled = {});

  // Rims, then eyes, then rings, in one run.
  const std::vector<Instance>& All() const { return all_; }
  int Rims() const { return rims_; }
  int Eyes() const { return eyes_; }
  int Rings() const { return static_cast<int>(all_.size()) - rims_ - eyes_; }

  // How bright the rings are at `seconds` of the animation clock: they breathe slowly, or hold still for
  // a player who asked for fewer flashes.
  static float Breath(double seconds, bool reduceFlashing);
  // The ring's line runs at this share of its quad's half sizes, and its glow fades out this many canvas
  // pixels beyond it (the glow pass draws it so).
  static constexpr float kRingLine = 0.8f;
  static constexpr float kRingGlowPixels = 18.0f;
  // Where the ring round `box` shows on the canvas, its glow included; empty when the box is behind the
  // eye.
  static present::Rect RingBounds(const present::TapBox& box, const present::View& view);

 private:
  struct Ring {
    engine::Vec3 center;
    float width, height;  // across the view and up it, in metres
  };
  static Ring RingOf(const present::TapBox& box, const present::View& view);

  void AddFigure(const present::Figure& figure, const present::View& view);
  void AddRing(const present::TapBox& box, const present::View& view);

  std::vector<Instance> all_, eyeGlows_, rings_;
  std::vector<FigurePart> parts_;
  int rims_ = 0, eyes_ = 0;
};

}  // namespace render
