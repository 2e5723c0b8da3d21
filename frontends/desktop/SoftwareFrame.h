// A frame drawn without any display: SDL's software renderer on a 1280 x 720 surface (screenshots,
// tests, benchmarks).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "frontends/desktop/FrameRenderer.h"

namespace desktop {

class SoftwareFrame {
 public:
  SoftwareFrame(int width = 1280, int height = 720);
  ~SoftwareFrame();
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;

  bool Ready() const { return renderer_ != nullptr; }
  void Render(engine::World& world, const FrameOptions& options = {});
  // The pixel as 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const;
  // Mean absolute channel difference to another frame of the same size, 0..255.
  double Difference(const SoftwareFrame& other) const;
  // Mean brightness of a rectangle, 0..255.
  double Brightness(int x, int y, int w, int h) const;
  bool SavePng(const std::string& path) const;
  SDL_Surface* Surface() const { return surface_; }
  FrameRenderer& Renderer() { return *frame_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace desktop
