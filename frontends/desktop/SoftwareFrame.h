// A frame drawn without any display (screenshots, tests, benchmarks), with pixel reads and PNG writing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "frontends/desktop/FrameRenderer.h"

namespace desktop {

class SoftwareFrame {
 public:
  bool Ready() const { return frame_.Ready(); }
  void Render(engine::World& world, const FrameOptions& options = {});
  // The pixel as 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const;
  // Mean absolute channel difference to another frame of the same size, 0..255.
  double Difference(const SoftwareFrame& other) const;
  // The same over a rectangle, reading every `step`-th pixel of every `step`-th row.
  double Difference(const SoftwareFrame& other, int x, int y, int w, int h, int step = 1) const;
  // Mean brightness of a rectangle, 0..255.
  double Brightness(int x, int y, int w, int h) const;
  bool SavePng(const std::string& path) const;
  SDL_Surface* Surface() const { return frame_.Output(); }
  FrameRenderer& Renderer() { return frame_; }

 private:
  FrameRenderer frame_;
};

}  // namespace desktop
