// What a camera sees, drawn in grey for the night-vision grade: each place's room in one-point
// perspective, always the same for the same place, and the figures standing in it.
#pragma once

#include <span>

#include "frontends/render/Batch2D.h"
#include "scenes/present/Frame.h"

namespace render {

class FeedScenery {
 public:
  // Feed units: the picture is drawn as if 1280 x 720, whatever its texture's size.
  static constexpr float kWidth = 1280.0f, kHeight = 720.0f;

  static void DrawRoom(Batch2D& batch, int place);
  // The figures of `place` among `figures`, in the frame's order.
  static void DrawFigures(Batch2D& batch, int place, std::span<const present::Figure> figures);

  // Where a figure's silhouette stands in the picture: its feet at (x, footY), `size` feed units tall, and
  // where a framed picture hangs (its top).
  struct Stance {
    float x, footY, size, wallY;
  };
  // A figure as a dark shape whose eyes catch the light, standing as `stance` says.
  static void DrawSilhouette(Batch2D& batch, const present::Figure& figure, const Stance& stance);

 private:
  static void DrawFigure(Batch2D& batch, int place, const present::Figure& figure);
};

}  // namespace render
