// The 2D primitives every screen pass shares: fills, frames, text and pictures by name.
#include "frontends/desktop/Canvas.h"

#include <algorithm>
#include <cmath>

#include "frontends/desktop/SpriteArt.h"

namespace desktop {
namespace {

// Draws boxes, frames, text and named pictures given in canvas units. Fills and pictures go
// straight into the target's pixels, while text is queued in the SDL renderer on the same surface,
// so the pixel writers call Flush first to keep the drawing order. Both paths convert their boxes
// with ToPixels, and nearly transparent colours return before anything is drawn.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Tint ToTint(engine::Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, FontCache& fonts, SDL_Surface* target)
    : renderer_(renderer), fonts_(fonts), target_(PixelBuffer::Of(target)) {}

Canvas::~Canvas() = default;

// Rounds both edges down and takes the width from their difference, so boxes that share an edge
// meet without gap or overlap. At scale 0.5, x 3 and w 5 cover pixels 1 to 3, and a neighbour at x
// 8 starts at pixel 4.
SDL_Rect Canvas::ToPixels(const Box& box) const {
  const float x0 = std::floor(box.x * scale_), y0 = std::floor(box.y * scale_);
  const float x1 = std::floor((box.x + box.w) * scale_), y1 = std::floor((box.y + box.h) * scale_);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

void Canvas::Fill(const Box& box, engine::Color color) {
  if (color.a <= 0.003f) return;
  const SDL_Rect r = ToPixels(box);
  Flush();
  FillRect(target_, r.x, r.y, r.w, r.h, ToTint(color));
}

void Canvas::Frame(const Box& box, engine::Color color, float t) {
  Fill({box.x, box.y, box.w, t}, color);
  Fill({box.x, box.y + box.h - t, box.w, t}, color);
  // The sides run between the top and bottom strips, so a translucent frame does not blend its
  // corners twice.
  Fill({box.x, box.y + t, t, box.h - 2 * t}, color);
  Fill({box.x + box.w - t, box.y + t, t, box.h - 2 * t}, color);
}

void Canvas::Text(const std::string& text, const Box& box, engine::Color color, float size, TextAlign align,
                  bool mono, bool wrap) {
  if (text.empty() || color.a <= 0.003f) return;
  const int pixelSize = std::max(4, static_cast<int>(std::lround(size * scale_)));
  // At least 1, since 0 stands for no wrapping and a very narrow box would otherwise turn it off.
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(box.w * scale_)) : 0;
  const FontCache::Line line = fonts_.Get(text, pixelSize, mono, wrapWidth);
  if (!line.texture) return;
  const SDL_Rect area = ToPixels(box);
  // Centred in its box; text taller than its box starts at the top and runs on below it.
  SDL_Rect dst{area.x, line.height > area.h ? area.y : area.y + (area.h - line.height) / 2, line.width,
               line.height};
  if (align == TextAlign::Center) dst.x = area.x + (area.w - line.width) / 2;
  if (align == TextAlign::Right) dst.x = area.x + area.w - line.width;
  SDL_SetTextureColorMod(line.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(line.texture, ToByte(color.a));
  SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
}

// Caches on two levels: the drawn raster by name, and scaled copies by name and pixel size. A hit
// moves to the front of the list, so the back holds the least recently used copy.
const ScaledPicture& Canvas::Picture(const std::string& name, int width, int height) {
  constexpr std::size_t kBudget = 48u << 20;
  const std::string key = name + "|" + std::to_string(width) + "x" + std::to_string(height);
  for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
    if (it->key != key) continue;
    scaled_.splice(scaled_.begin(), scaled_, it);
    return scaled_.front().picture;
  }
  auto raster = rasters_.find(name);
  if (raster == rasters_.end()) raster = rasters_.emplace(name, SpriteArt::Draw(name)).first;
  scaled_.push_front({key, ScaledPicture::From(raster->second, width, height)});
  scaledBytes_ += scaled_.front().picture.pixels.size() * 4;
  // The newest copy stays even if it exceeds the budget alone, because the returned reference
  // points at it.
  while (scaledBytes_ > kBudget && scaled_.size() > 1) {
    scaledBytes_ -= scaled_.back().picture.pixels.size() * 4;
    scaled_.pop_back();
  }
  return scaled_.front().picture;
}

void Canvas::Sprite(const std::string& name, const Box& box, engine::Color color, float fill) {
  if (color.a <= 0.003f || fill <= 0) return;
  const SDL_Rect r = ToPixels(box);
  if (r.w <= 0 || r.h <= 0) return;
  Flush();
  if (name == "Gradient") {
    FillFade(target_, r.x, r.y, r.w, r.h, ToTint(color));
    return;
  }
  // The picture is scaled to the whole box and then cut, so a partial fill does not squeeze it: a
  // width of 200 with fill 0.25 shows the left 50 columns.
  const ScaledPicture& picture = Picture(name, r.w, r.h);
  BlitPicture(target_, r.x, r.y, picture, static_cast<int>(std::lround(r.w * std::min(fill, 1.0f))),
              ToTint(color));
}

}  // namespace desktop
