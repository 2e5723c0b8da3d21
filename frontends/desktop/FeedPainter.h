// Paints the monitor picture: a camera place with its figures, lost signal, static or the idle screen.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/object/Scene.h"
#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/PixelBuffer.h"
#include "frontends/desktop/SceneVisuals.h"

namespace desktop {

struct FeedQuality {
  int width = 640, height = 360;  // of the picture texture
  bool scanLines = true;
  float grain = 0.18f;  // alpha of the moving grain over the picture
};

class FeedPainter {
 public:
  FeedPainter();
  ~FeedPainter();
  FeedPainter(const FeedPainter&) = delete;
  FeedPainter& operator=(const FeedPainter&) = delete;

  // Draws the picture into its own buffer and returns it (invalid if no surface could be made).
  // `reduceFlashing` tones the static down.
  PixelBuffer Paint(engine::Scene& scene, const MonitorPicture& picture, std::uint64_t frame,
                    const FeedQuality& quality, bool reduceFlashing);

  // Feed units: the picture is drawn as if 1280 x 720, whatever the buffer size.
  static constexpr float kWidth = 1280.0f, kHeight = 720.0f;

 private:
  bool Resize(int width, int height);
  SDL_Surface* Room(int place);
  void DrawRoom(int place);
  void DrawFigures(engine::Scene& scene, int place);
  void DrawOverlay(const MonitorPicture& picture, std::uint64_t frame);
  void DrawIdle(engine::Scene& scene, std::uint64_t frame);
  void DrawLostSignal(const char* title, const MonitorPicture& picture);

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<Canvas> canvas_;
  std::map<int, SDL_Surface*> rooms_;
};

}  // namespace desktop
