// The bloom of what shines in the dark office: the lit lamp's bulb and shade and the monitor's screen
// are drawn again, alone, into a picture an eighth of the room's size, blurred there, and added over the
// room, so their light spills past their edges as a camera (and an eye used to the dark) sees it.
#pragma once

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/RenderTexture.h"
#include "frontends/render/ShaderProgram.h"

namespace render {

class BloomPass {
 public:
  BloomPass();

  // Binds the sources' picture for a room of `width` x `height`, cleared: what is drawn until Blur is
  // what shines.
  void Begin(Gpu& gpu, int width, int height);
  // Blurs the sources' picture.
  void Blur(Gpu& gpu);
  // Adds the blurred glow over the bound target's viewport. Leaves blending off.
  void AddOver(Gpu& gpu) const;

  // The sources' picture is this many times smaller than the room, each way.
  static constexpr int kDivisor = 8;

 private:
  void Pass(Gpu& gpu, const RenderTexture& into, GLuint from, float dx, float dy) const;

  RenderTexture sources_, across_;
  ShaderProgram blur_, add_;
  GLint step_;
  GlVertexArray empty_;
  int width_ = 0, height_ = 0;
};

}  // namespace render
