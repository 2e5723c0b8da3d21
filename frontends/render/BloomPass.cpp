// A separable blur of nine texels in five bilinear reads each way, then one additive triangle over the
// room.
#include "frontends/render/BloomPass.h"

#include <algorithm>

#include "frontends/render/Glsl.h"

namespace render {
namespace {

// Makes a glow from whatever is drawn between Begin and Blur. Begin binds and clears a small
// target, Blur smooths it by way of a second one, and AddOver adds the result to the target bound
// by then, so they must run in that order. The blur's weights add up to 1, so it spreads light
// without changing the overall level.
constexpr std::string_view kBlur = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uStep;  // one texel along the blur's direction
layout(location = 0) out vec4 oColor;
void main() {
  // Gaussian weights of nine texels, pairs read between texels in one bilinear fetch.
  vec3 c = texture(uPicture, vUv).rgb * 0.2270270;
  c += texture(uPicture, vUv + uStep * 1.3846154).rgb * 0.3162162;
  c += texture(uPicture, vUv - uStep * 1.3846154).rgb * 0.3162162;
  c += texture(uPicture, vUv + uStep * 3.2307692).rgb * 0.0702703;
  c += texture(uPicture, vUv - uStep * 3.2307692).rgb * 0.0702703;
  oColor = vec4(c, 1.0);
}
)";

constexpr std::string_view kAdd = R"(
in vec2 vUv;
uniform sampler2D uPicture;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";

}  // namespace

BloomPass::BloomPass()
    : blur_({glsl::kPrecision, glsl::kFullScreenVertex}, {glsl::kPrecision, kBlur}),
      add_({glsl::kPrecision, glsl::kFullScreenVertex}, {glsl::kPrecision, kAdd}),
      step_(blur_.Uniform("uStep")),
      empty_(GlVertexArray::Make()) {
  blur_.BindSampler("uPicture", 0);
  add_.BindSampler("uPicture", 0);
}

void BloomPass::Begin(Gpu& gpu, int width, int height) {
  // A room 1920 wide gives 240; one under 8 wide would give 0, so the size is held to at least 1.
  width_ = std::max(1, width / kDivisor);
  height_ = std::max(1, height / kDivisor);
  sources_.Resize(gpu, width_, height_, false);
  across_.Resize(gpu, width_, height_, false);
  sources_.Bind();
  // A scissor box left on would confine the clear to its own area.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Relies on Blur for the program, texture unit and vertex array. `from` must not be `into`'s own
// texture, since reading a texture while drawing to it is undefined.
void BloomPass::Pass(Gpu& gpu, const RenderTexture& into, GLuint from, float dx, float dy) const {
  into.Bind();
  glUniform2f(step_, dx, dy);
  glBindTexture(GL_TEXTURE_2D, from);
  gpu.DrawArrays(GL_TRIANGLES, 0, 3);
}

void BloomPass::Blur(Gpu& gpu) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  blur_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(empty_.Name());
  // Twice over, for a glow that spreads wide and soft.
  for (int i = 0; i < 2; ++i) {
    // Across into the second target, then down back into the first, so AddOver finds the finished
    // glow in `sources_`.
    Pass(gpu, across_, sources_.Texture(), 1.0f / static_cast<float>(width_), 0);
    Pass(gpu, sources_, across_.Texture(), 0, 1.0f / static_cast<float>(height_));
  }
  glBindVertexArray(0);
}

void BloomPass::AddOver(Gpu& gpu) const {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Source and target are summed, so black parts of the glow leave the room's colour as it was.
  glBlendFunc(GL_ONE, GL_ONE);
  add_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sources_.Texture());
  glBindVertexArray(empty_.Name());
  gpu.DrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace render
