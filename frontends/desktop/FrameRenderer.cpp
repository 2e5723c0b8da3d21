// The frame, pass by pass: gather the scene, paint the monitor picture, rasterize the office into the
// frame at the quality's size, draw widgets and overlays on it, then compose it with post effects.
#include "frontends/desktop/FrameRenderer.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "frontends/desktop/UiPainter.h"

namespace desktop {

// Renders one frame of the world into output_, which has a fixed size, by way of frame_, whose
// size follows the quality setting. Render gathers layout and visuals from the active scene,
// paints the monitor picture, draws the office with that picture, puts widgets and the overlay on
// top and composes the result into output_. Each step uses what the earlier ones left, so their
// order matters.
FrameRenderer::FrameRenderer() {
  output_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(engine::UiRect::kCanvasWidth),
                                           static_cast<int>(engine::UiRect::kCanvasHeight), 32,
                                           SDL_PIXELFORMAT_ARGB8888);
}

FrameRenderer::~FrameRenderer() {
  // Canvas and fonts depend on the renderer, and the renderer on frame_, so they go in this order.
  canvas_.reset();
  fonts_.reset();
  if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
  if (frame_) SDL_FreeSurface(frame_);
  if (output_) SDL_FreeSurface(output_);
}

bool FrameRenderer::Resize(int width, int height) {
  // Rebuilding also throws away the cached text, so it happens only when the size changes.
  if (frame_ && frame_->w == width && frame_->h == height) return frameRenderer_ != nullptr;
  canvas_.reset();
  fonts_.reset();
  if (frameRenderer_) SDL_DestroyRenderer(frameRenderer_);
  if (frame_) SDL_FreeSurface(frame_);
  frameRenderer_ = nullptr;
  frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame_) return false;
  frameRenderer_ = SDL_CreateSoftwareRenderer(frame_);
  if (!frameRenderer_) return false;
  fonts_ = std::make_unique<FontCache>(frameRenderer_);
  canvas_ = std::make_unique<Canvas>(frameRenderer_, *fonts_, frame_);
  canvas_->SetScale(static_cast<float>(width) / engine::UiRect::kCanvasWidth);
  return true;
}

void FrameRenderer::Render(engine::World& world, const FrameOptions& options) {
  // Counts every call, even one that returns early; blinking, grain and post effects take their
  // timing from it.
  ++frameNumber_;
  const QualitySettings quality = QualityLevels::For(options.quality);
  // The minimum of 16 x 9 keeps a very small scale from asking for an empty surface.
  const int width = std::max(16, static_cast<int>(engine::UiRect::kCanvasWidth * quality.resolutionScale));
  const int height = std::max(9, static_cast<int>(engine::UiRect::kCanvasHeight * quality.resolutionScale));
  if (!output_ || !Resize(width, height)) return;
  const double seconds = engine::ToSeconds(world.RealTime());
  engine::Scene* scene = world.scenes().Active();

  EffectState effects;
  PixelBuffer picture;
  if (scene) {
    layout_.Build(*scene, seconds);
    GatherVisuals(*scene, visuals_, seconds);
    // With no monitor to show, the picture stays a default buffer and the painting is saved.
    if (visuals_.monitor.state != MonitorState::None)
      picture = feed_.Paint(*scene, visuals_.monitor, frameNumber_, quality.feed, options.reduceFlashing);
    effects = ReadEffects(*scene);
  } else {
    // Cleared so that the last scene's visuals and widgets are not drawn again when no scene is
    // active.
    visuals_ = {};
    layout_ = {};
  }
  office_.Draw(PixelBuffer::Of(frame_), visuals_, picture, quality.office);
  // Drawn after the office on the same surface, so widgets cover it; the overlay then covers the
  // widgets.
  UiPainter(*canvas_).Draw(layout_, options.shown, frameNumber_, options.reduceFlashing);
  if (options.overlay) options.overlay(*canvas_);
  // Widgets and overlay may still be queued; Compose reads the pixels of frame_ and would miss
  // them without this flush.
  SDL_RenderFlush(frameRenderer_);
  PostEffects::Compose(PixelBuffer::Of(frame_), PixelBuffer::Of(output_), effects, frameNumber_, seconds,
                       quality.glitchStrips, options.reduceFlashing);
}

}  // namespace desktop
