// The frame, pass by pass: gather the scene, paint the monitor picture, draw the office into the frame
// texture at the quality's size, the widgets and overlays on top, then post effects onto the output.
#include "frontends/desktop/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MonitorView.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PlayerOptions.h"

namespace desktop {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), fonts_(renderer), canvas_(renderer, fonts_), feed_(canvas_), ui_(canvas_) {}

FrameRenderer::~FrameRenderer() {
  if (frame_) SDL_DestroyTexture(frame_);
}

SDL_Rect FrameRenderer::Letterbox(int outW, int outH) {
  const float scale = std::min(outW / engine::UiRect::kCanvasWidth, outH / engine::UiRect::kCanvasHeight);
  const int w = static_cast<int>(std::lround(engine::UiRect::kCanvasWidth * scale));
  const int h = static_cast<int>(std::lround(engine::UiRect::kCanvasHeight * scale));
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

SDL_Texture* FrameRenderer::FrameTexture(int width, int height) {
  if (frame_ && frameW_ == width && frameH_ == height) return frame_;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  frameW_ = width, frameH_ = height;
  if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
  return frame_;
}

void FrameRenderer::Render(engine::World& world, int outW, int outH, const FrameOptions& options) {
  ++frameNumber_;
  const QualitySettings quality = QualityLevels::For(options.quality);
  const double seconds = engine::ToSeconds(world.RealTime());
  const int width = std::max(16, static_cast<int>(engine::UiRect::kCanvasWidth * quality.resolutionScale));
  const int height = std::max(9, static_cast<int>(engine::UiRect::kCanvasHeight * quality.resolutionScale));
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  SDL_Texture* frame = FrameTexture(width, height);
  engine::Scene* scene = world.scenes().Active();
  EffectState effects;

  SDL_Texture* picture = nullptr;
  if (scene) {
    layout_.Build(*scene, seconds);
    GatherVisuals(*scene, visuals_);
    if (visuals_.monitor.state != MonitorState::None || scene->FindComponent<engine::MonitorView>())
      picture = feed_.Paint(*scene, visuals_.monitor, frameNumber_, quality.feed);
    effects = ReadEffects(*scene);
  } else {
    visuals_ = {};
    layout_ = {};
  }
  if (frame) SDL_SetRenderTarget(renderer_, frame);
  office_.Draw(renderer_, visuals_, width, height, picture, quality.office);
  canvas_.SetScale(static_cast<float>(width) / engine::UiRect::kCanvasWidth);
  canvas_.SetOffset(0, 0);
  ui_.Draw(layout_, input_, frameNumber_, options.reduceFlashing);
  if (options.overlay) options.overlay(canvas_);

  SDL_SetRenderTarget(renderer_, output);
  if (!frame) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const SDL_Rect dest = Letterbox(outW, outH);
  if (dest.w != outW || dest.h != outH) SDL_RenderClear(renderer_);
  PostEffects::Present(renderer_, frame, dest, effects, frameNumber_, seconds, quality.glitchStrips,
                       options.reduceFlashing);
}

}  // namespace desktop
