// A framebuffer of its own to draw a frame into without a window, and the read-back of what was drawn.
#pragma once

#include "frontends/render/GlObject.h"
#include "frontends/render/Renderer.h"
#include "frontends/render/headless/Picture.h"

namespace render {

class OffscreenTarget {
 public:
  // Needs a current GL ES 3 context.
  explicit OffscreenTarget(int width = 1280, int height = 720);

  Target Of() const { return {framebuffer_.Name(), width_, height_}; }
  // Waits for the frame and reads it back, top row first.
  Picture Read() const;

 private:
  int width_, height_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_, depth_;
};

}  // namespace render
