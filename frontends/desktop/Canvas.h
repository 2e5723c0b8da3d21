// 2D drawing on the current render target in canvas units (the 1280 x 720 logical picture).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "frontends/desktop/FontCache.h"
#include "frontends/desktop/Raster.h"

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

enum class TextAlign { Left, Center, Right };

class Canvas {
 public:
  Canvas(SDL_Renderer* renderer, FontCache& fonts);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  FontCache& Fonts() { return fonts_; }
  // Canvas units to target pixels (a lower quality draws to a smaller target).
  void SetScale(float scale) { scale_ = scale; }
  float Scale() const { return scale_; }
  // Moves everything drawn afterwards by this many canvas units (screen shake, jitter).
  void SetOffset(float dx, float dy) { offsetX_ = dx, offsetY_ = dy; }

  // Opaque colours draw without blending; only colours with alpha < 1 blend.
  void Fill(const Box& box, engine::Color color);
  void Frame(const Box& box, engine::Color color, float thickness = 2.0f);
  // Wraps at the box's width when `wrap`; centred vertically in the box.
  void Text(const std::string& text, const Box& box, engine::Color color, float size, TextAlign align,
            bool mono = false, bool wrap = true);
  // A code-drawn picture by name; `fill` in [0, 1] shows only its left part.
  void Sprite(const std::string& name, const Box& box, engine::Color color, float fill = 1.0f);
  SDL_Texture* SpriteTexture(const std::string& name);
  SDL_Rect ToPixels(const Box& box) const;

 private:
  SDL_Texture* Upload(const Raster& raster);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  float scale_ = 1.0f;
  float offsetX_ = 0, offsetY_ = 0;
  std::unordered_map<std::string, SDL_Texture*> sprites_;
};

}  // namespace desktop
