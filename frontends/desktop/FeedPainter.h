// Paints the monitor picture: a camera place with its figures, lost signal, static or the idle screen.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/object/Scene.h"
#include "frontends/desktop/Canvas.h"
#include "frontends/desktop/SceneVisuals.h"

namespace desktop {

struct FeedQuality {
  int width = 640, height = 360;  // of the picture texture
  bool scanLines = true;
  float grain = 0.18f;  // alpha of the moving grain over the picture
};

class FeedPainter {
 public:
  explicit FeedPainter(Canvas& canvas) : canvas_(canvas) {}
  ~FeedPainter();
  FeedPainter(const FeedPainter&) = delete;
  FeedPainter& operator=(const FeedPainter&) = delete;

  // Draws into its own texture and returns it (null if the renderer cannot make one). The renderer's
  // target is the same after the call as before it.
  SDL_Texture* Paint(engine::Scene& scene, const MonitorPicture& picture, std::uint64_t frame,
                     const FeedQuality& quality);

  // Feed units: the picture is drawn as if 1280 x 720, whatever the texture size.
  static constexpr float kWidth = 1280.0f, kHeight = 720.0f;

 private:
  SDL_Texture* Target(int width, int height);
  SDL_Texture* Room(int place, int width, int height);
  void DrawRoom(int place);
  void DrawFigures(engine::Scene& scene, int place);
  void DrawOverlay(const MonitorPicture& picture, std::uint64_t frame, const FeedQuality& quality);
  void DrawIdle(engine::Scene& scene, std::uint64_t frame);
  void DrawLostSignal(const char* title, const MonitorPicture& picture, std::uint64_t frame);

  Canvas& canvas_;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  std::map<int, SDL_Texture*> rooms_;
};

}  // namespace desktop
