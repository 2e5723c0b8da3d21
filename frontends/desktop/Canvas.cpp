// The 2D primitives every screen pass shares: fills, frames, text, sprites by name and TV snow.
#include "frontends/desktop/Canvas.h"

#include <algorithm>
#include <cmath>

#include "frontends/desktop/SpriteArt.h"

namespace desktop {
namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}

Canvas::~Canvas() {
  for (auto& [name, texture] : sprites_) SDL_DestroyTexture(texture);
}

SDL_Rect Canvas::ToPixels(const Box& box) const {
  const float x0 = std::floor((box.x + offsetX_) * scale_), y0 = std::floor((box.y + offsetY_) * scale_);
  const float x1 = std::floor((box.x + offsetX_ + box.w) * scale_),
              y1 = std::floor((box.y + offsetY_ + box.h) * scale_);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

void Canvas::Fill(const Box& box, engine::Color color) {
  if (color.a <= 0.003f) return;
  const SDL_Rect r = ToPixels(box);
  SDL_SetRenderDrawBlendMode(renderer_, color.a >= 0.997f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderFillRect(renderer_, &r);
}

void Canvas::Frame(const Box& box, engine::Color color, float t) {
  Fill({box.x, box.y, box.w, t}, color);
  Fill({box.x, box.y + box.h - t, box.w, t}, color);
  Fill({box.x, box.y + t, t, box.h - 2 * t}, color);
  Fill({box.x + box.w - t, box.y + t, t, box.h - 2 * t}, color);
}

void Canvas::Text(const std::string& text, const Box& box, engine::Color color, float size, TextAlign align,
                  bool mono, bool wrap) {
  if (text.empty() || color.a <= 0.003f) return;
  const int pixelSize = std::max(4, static_cast<int>(std::lround(size * scale_)));
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(box.w * scale_)) : 0;
  const FontCache::Line line = fonts_.Get(text, pixelSize, mono, wrapWidth);
  if (!line.texture) return;
  const SDL_Rect area = ToPixels(box);
  SDL_Rect dst{area.x, area.y + (area.h - line.height) / 2, line.width, line.height};
  if (align == TextAlign::Center) dst.x = area.x + (area.w - line.width) / 2;
  if (align == TextAlign::Right) dst.x = area.x + area.w - line.width;
  SDL_SetTextureColorMod(line.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(line.texture, ToByte(color.a));
  SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
}

SDL_Texture* Canvas::Upload(const Raster& raster) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           raster.Width(), raster.Height());
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, raster.Pixels().data(), raster.Width() * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Canvas::SpriteTexture(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  SDL_Texture* texture = Upload(SpriteArt::Draw(name));
  sprites_[name] = texture;
  return texture;
}

void Canvas::Sprite(const std::string& name, const Box& box, engine::Color color, float fill) {
  if (color.a <= 0.003f || fill <= 0) return;
  SDL_Texture* texture = SpriteTexture(name);
  if (!texture) return;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  fill = std::min(fill, 1.0f);
  const SDL_Rect src{0, 0, std::max(1, static_cast<int>(w * fill)), h};
  const SDL_Rect dst = ToPixels({box.x, box.y, box.w * fill, box.h});
  // Sprites with transparent parts (faces, gradients) and faded ones blend; the rest copy opaque.
  const bool opaque = color.a >= 0.997f && name.rfind("Face/", 0) != 0 && name != "Gradient";
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

}  // namespace desktop
