// 2D drawing on a surface in canvas units (the 1280 x 720 logical picture): fills and pictures straight
// into its pixels, text through SDL's software renderer on the same surface.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "frontends/desktop/FontCache.h"
#include "frontends/desktop/PixelBlit.h"
#include "frontends/desktop/PixelBuffer.h"
#include "frontends/desktop/Raster.h"

namespace desktop {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

enum class TextAlign { Left, Center, Right };

class Canvas {
 public:
  // `renderer` is a software renderer that draws on `target`.
  Canvas(SDL_Renderer* renderer, FontCache& fonts, SDL_Surface* target);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  FontCache& Fonts() { return fonts_; }
  // Canvas units to target pixels (a lower quality draws to a smaller target).
  void SetScale(float scale) { scale_ = scale; }
  float Scale() const { return scale_; }
  // Opaque colours draw without blending; only colours with alpha < 1 blend.
  void Fill(const Box& box, engine::Color color);
  void Frame(const Box& box, engine::Color color, float thickness = 2.0f);
  // Wraps at the box's width when `wrap`; centred vertically in the box.
  void Text(const std::string& text, const Box& box, engine::Color color, float size, TextAlign align,
            bool mono = false, bool wrap = true);
  // A code-drawn picture by name; `fill` in [0, 1] shows only its left part.
  void Sprite(const std::string& name, const Box& box, engine::Color color, float fill = 1.0f);
  SDL_Rect ToPixels(const Box& box) const;
  // Runs SDL's queued drawing, so that what the CPU draws next lands on top of it.
  void Flush() { SDL_RenderFlush(renderer_); }

 private:
  const ScaledPicture& Picture(const std::string& name, int width, int height);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  PixelBuffer target_;
  float scale_ = 1.0f;
  std::unordered_map<std::string, Raster> rasters_;
  // Pictures at the sizes they are drawn, most recently used first; dropped beyond a memory budget.
  struct Scaled {
    std::string key;
    ScaledPicture picture;
  };
  std::list<Scaled> scaled_;
  std::size_t scaledBytes_ = 0;
};

}  // namespace desktop
