// Draws one whole frame of the active scene on the CPU: office, monitor picture, widgets, overlays and
// post effects, into a 1280 x 720 picture that a window shows or a screenshot saves.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/FeedPainter.h"
#include "frontends/desktop/FontCache.h"
#include "frontends/desktop/OfficeRenderer.h"
#include "frontends/desktop/PostEffects.h"
#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/SceneVisuals.h"
#include "frontends/desktop/UiLayout.h"
#include "scenes/present/Frame.h"

namespace desktop {

struct FrameOptions {
  int quality = 2;
  bool reduceFlashing = false;
  // Drawn over the widgets, in canvas units (captions, help).
  std::function<void(Canvas&)> overlay;
  // The frame model of the same moment: the open dropdown list and the keyboard's focus come from it.
  const present::Frame* shown = nullptr;
};

// Everything is drawn by SDL's software renderer and our own span rasterizer into memory, so the same
// frame comes out with or without a display; a window only uploads and shows the result.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  bool Ready() const { return output_ != nullptr; }
  void Render(engine::World& world, const FrameOptions& options);
  // The finished picture, 1280 x 720.
  SDL_Surface* Output() const { return output_; }

  const UiLayout& Layout() const { return layout_; }
  const SceneVisuals& Visuals() const { return visuals_; }
  std::size_t LastPolygonCount() const { return office_.LastPolygonCount(); }

 private:
  bool Resize(int width, int height);

  SDL_Surface* frame_ = nullptr;  // at the quality's resolution
  SDL_Renderer* frameRenderer_ = nullptr;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<Canvas> canvas_;
  SDL_Surface* output_ = nullptr;
  FeedPainter feed_;
  OfficeRenderer office_;
  UiLayout layout_;
  SceneVisuals visuals_;
  std::uint64_t frameNumber_ = 0;
};

}  // namespace desktop
