// Draws one whole frame of the active scene: office, monitor picture, widgets, overlays, post effects.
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
#include "frontends/desktop/UiInput.h"
#include "frontends/desktop/UiLayout.h"
#include "frontends/desktop/UiPainter.h"

namespace desktop {

struct FrameOptions {
  int quality = 2;
  bool reduceFlashing = false;
  // Drawn over the widgets, in canvas units (captions, help).
  std::function<void(Canvas&)> overlay;
};

class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Reads the scene, then draws to the renderer's current output, letterboxed into `outW` x `outH`.
  void Render(engine::World& world, int outW, int outH, const FrameOptions& options);

  // Where the 1280 x 720 canvas sits in an output of that size (bars around it keep the shape).
  static SDL_Rect Letterbox(int outW, int outH);

  // What the last frame showed: taps are judged against what the player saw.
  const UiLayout& Layout() const { return layout_; }
  UiInput& Input() { return input_; }
  const SceneVisuals& Visuals() const { return visuals_; }
  std::size_t LastPolygonCount() const { return office_.LastPolygonCount(); }
  Canvas& GetCanvas() { return canvas_; }

 private:
  SDL_Texture* FrameTexture(int width, int height);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  Canvas canvas_;
  FeedPainter feed_;
  OfficeRenderer office_;
  UiPainter ui_;
  UiLayout layout_;
  UiInput input_;
  SceneVisuals visuals_;
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  std::uint64_t frameNumber_ = 0;
};

}  // namespace desktop
