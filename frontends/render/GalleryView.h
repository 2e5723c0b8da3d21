// The extras gallery's figure, live: the page's enemy drawn from its model in the page's picture box,
// turning slowly in a warm light and playing its Idle, over the portrait's own backdrop. The turn and
// the moment of the Idle come from the frame (`Frame::pageTurn`, the animation clock), so the same frame
// draws the same picture. A kind without a model keeps its painted portrait.
//
// Every model the gallery can show is read the first time the gallery is up, so turning its pages
// uploads nothing.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <optional>

#include "frontends/render/Batch2D.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/RenderTexture.h"
#include "scenes/present/Frame.h"

namespace render {

class GalleryView {
 public:
  GalleryView(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, FigureModels& models);

  // Draws the figure of the gallery page the frame shows, if any, into a picture as many pixels as its
  // box covers of a `width` x `height` target. Call it before binding the target.
  void Prepare(Gpu& gpu, const present::Frame& frame, int width, int height);
  // The picture that `widget` shows in place of its own this frame: the live figure, or 0.
  GLuint PictureOf(const present::Frame& frame, const present::Widget& widget) const;

  // The figure's placement in its view: on the origin, turned `degrees` about its height.
  static glm::mat4 Turned(float degrees);

 private:
  // Where a kind's figure stands in its view: the middle it turns about, the radius it sweeps and the
  // heights it spans.
  struct Framing {
    glm::vec3 centre{0.0f};
    float radius = 0, low = 0, high = 0;
  };
  static bool IsPicture(const present::Frame& frame, const present::Widget& widget);
  const Framing& FramingOf(Gpu& gpu, const present::Figure& figure);

  FigureModels& models_;
  Batch2D back_, over_;
  std::array<std::optional<Framing>, present::kEnemyKindCount> framings_{};
  RenderTexture picture_;
  bool drawn_ = false;
};

}  // namespace render
