// Software rendering onto a plain surface, with pixel reads for checks and PNG writing.
#include "frontends/desktop/SoftwareFrame.h"

#include <SDL_image.h>

#include <cstdlib>

namespace desktop {

SoftwareFrame::SoftwareFrame(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return;
  frame_ = std::make_unique<FrameRenderer>(renderer_);
}

SoftwareFrame::~SoftwareFrame() {
  frame_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareFrame::Render(engine::World& world, const FrameOptions& options) {
  if (!Ready()) return;
  frame_->Render(world, surface_->w, surface_->h, options);
  SDL_RenderPresent(renderer_);
}

std::uint32_t SoftwareFrame::Pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  const auto* row =
      static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
}

double SoftwareFrame::Difference(const SoftwareFrame& other) const {
  if (!surface_ || !other.surface_ || surface_->w != other.surface_->w || surface_->h != other.surface_->h)
    return 255;
  double sum = 0;
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) {
      const std::uint32_t a = Pixel(x, y), b = other.Pixel(x, y);
      for (int shift = 0; shift < 24; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    }
  return sum / (3.0 * surface_->w * surface_->h);
}

double SoftwareFrame::Brightness(int x, int y, int w, int h) const {
  double sum = 0;
  int count = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const std::uint32_t p = Pixel(i, j);
      sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
      ++count;
    }
  return count ? sum / (3.0 * count) : 0;
}

bool SoftwareFrame::SavePng(const std::string& path) const {
  return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace desktop
