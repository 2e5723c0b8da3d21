// The analog glitch bends where each pixel reads the scene; the digital glitch's blocks are quads that
// read the picture from somewhere else, through the same bending.
#include "frontends/render/PostPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/Hash.h"
#include "frontends/render/Glsl.h"

namespace render {
namespace {

// Draws the finished scene texture through the glitch effects in a single call. Draw rebuilds the
// vertex list each frame, the whole picture first and AddBlocks' displaced pieces after it,
// uploads it and sets the uniforms from the frame's effects. The random choices hash a frame
// number taken from the animation clock, so the same moment gives the same glitch. Positions are
// already in clip space, and `aKeep` scales each colour channel.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aKeep;
out vec2 vUv;
out vec3 vKeep;
void main() {
  vUv = aUv;
  vKeep = aKeep;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

constexpr std::string_view kFragment = R"(
in vec2 vUv;
in vec3 vKeep;
uniform sampler2D uScene;
uniform float uTime;
uniform uint uFrame;
uniform float uJitter, uJump, uShake, uDrift, uFade, uBands;
uniform vec2 uOffset;
layout(location = 0) out vec4 oColor;
void main() {
  float down = 1.0 - vUv.y;  // bands count from the top, as the picture is read
  uint band = uint(floor(down * uBands));
  float dx = (Random(uFrame, 7u, 0u) - 0.5) * uShake * 0.2;
  // Scan-line jitter moves only some bands, more of them the stronger it is.
  if (uJitter > 0.0 && Random(uFrame, band, 1u) < uJitter) dx += (Random(uFrame, band, 2u) - 0.5) * uJitter * 0.15;
  // The vertical jump rolls the picture upwards, faster and further the stronger it is.
  float jump = uJump > 0.001 ? fract(uTime * (1.0 + 10.0 * uJump)) * uJump : 0.0;
  // A shifted band wraps round, as a picture whose line sync slipped does.
  vec2 at = vec2(fract(vUv.x - dx), 1.0 - fract(down + jump)) + uOffset;
  vec3 c = texture(uScene, at).rgb;
  if (uDrift > 0.0) c.r = texture(uScene, vec2(at.x - uDrift, at.y)).r;
  oColor = vec4(c * vKeep * (1.0 - uFade), 1.0);
}
)";

// From 0 to 0.99999, never 1, and the same for the same pair.
float Rand(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t h = engine::MixHash(a, b + 0x632BE59BD9B4E019ull);
  return static_cast<float>(h % 100000) / 100000.0f;
}

// Strengths up to this count as off. The shader's test of uJump repeats the number as a literal.
constexpr float kOn = 0.001f;

}  // namespace

PostPass::PostPass()
    : program_({glsl::kPrecision, kVertex}, {glsl::kPrecision, glsl::kHash, kFragment}),
      time_(program_.Uniform("uTime")),
      frame_(program_.Uniform("uFrame")),
      jitter_(program_.Uniform("uJitter")),
      jump_(program_.Uniform("uJump")),
      shake_(program_.Uniform("uShake")),
      drift_(program_.Uniform("uDrift")),
      fade_(program_.Uniform("uFade")),
      offset_(program_.Uniform("uOffset")),
      bands_(program_.Uniform("uBands")),
      vao_(GlVertexArray::Make()) {
  program_.BindSampler("uScene", 0);
  glBindVertexArray(vao_.Name());
  // The vertex array records the buffer bound now, and Draw binds only the array, so the buffer
  // must keep its name when refilled.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // Reads three floats starting at r, so g and b must follow it in Vertex.
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
}

// A fade of 0.003 darkens full white by less than 1/255. The camera shake has no threshold: any
// offset counts.
bool PostPass::Needed(const present::Effects& e) {
  return e.fade > 0.003f || e.digital > kOn || e.scanLineJitter > kOn || e.verticalJump > kOn ||
         e.horizontalShake > kOn || e.colorDrift > kOn || e.shake.x != 0 || e.shake.y != 0;
}

void PostPass::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       float r, float g, float b) {
  const Vertex corners[4] = {{x0, y0, u0, v0, r, g, b},
                             {x1, y0, u1, v0, r, g, b},
                             {x1, y1, u1, v1, r, g, b},
                             {x0, y1, u0, v1, r, g, b}};
  // Two triangles sharing the diagonal from corner 0 to corner 2. Blocks pass their top edge first
  // and so wind opposite to the full picture, which means face culling must be off for this pass.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
}

void PostPass::AddBlocks(float intensity, std::uint64_t frame, bool reduceFlashing) {
  // Blocks of the picture copied out of place; they hold for two frames so the eye catches them.
  intensity = std::clamp(intensity, 0.0f, 1.0f);
  // Intensity 0.5 gives 18 blocks; below 1/36 there are none.
  const int blocks = static_cast<int>(intensity * 36);
  const std::uint64_t f = frame / 2;
  for (int i = 0; i < blocks; ++i) {
    // Five numbers per block, so no two blocks share a draw.
    const auto k = static_cast<std::uint64_t>(i) * 5;
    const float w = 0.05f + 0.3f * Rand(f, k + 2) * intensity, h = 0.01f + 0.08f * Rand(f, k + 3);
    // The ranges shrink by the block's size, keeping source and target inside the picture: a block
    // 0.2 wide starts at 0.8 at most. Only x changes between them, so blocks slide sideways.
    const float sx = Rand(f, k) * (1 - w), sy = Rand(f, k + 1) * (1 - h), dx = Rand(f, k + 4) * (1 - w);
    // Some blocks lose colour channels: a flash of pure colour, unless flashes are reduced.
    const bool tinted = !reduceFlashing && i % 3 == 0;
    // Blocks 0 and 6 lose red, 3 and 9 green; blue stays.
    const float r = tinted && i % 2 == 0 ? 0.0f : 1.0f, g = tinted && i % 2 == 1 ? 0.0f : 1.0f;
    // Canvas rows run down, the picture's texture coordinates up.
    AddQuad(dx * 2 - 1, 1 - sy * 2, (dx + w) * 2 - 1, 1 - (sy + h) * 2, sx, 1 - sy, sx + w, 1 - sy - h, r, g,
            1);
  }
}

void PostPass::Draw(Gpu& gpu, GLuint scene, const present::Frame& frame, const RenderQuality& quality) {
  const present::Effects& e = frame.effects;
  // Wrapped each hour to keep the float sent to the shader fine enough for smooth motion.
  const double seconds = std::fmod(frame.animationSeconds, 3600.0);
  // Counts sixtieths of a second on the clock, not drawn frames, so the glitch keeps its pace at
  // any frame rate.
  const auto frameNumber = static_cast<std::uint64_t>(frame.animationSeconds * 60.0);
  vertices_.clear();
  AddQuad(-1, -1, 1, 1, 0, 0, 1, 1, 1, 1, 1);
  if (e.digital > kOn) AddBlocks(e.digital, frameNumber, e.reduceFlashing);
  buffer_.Fill(gpu, vertices_.data(), vertices_.size() * sizeof(Vertex));
  // At full strength the red channel swings between 0.006 and 0.03 of the picture's width.
  const float drift =
      e.reduceFlashing || e.colorDrift <= kOn
          ? 0.0f
          : e.colorDrift * 0.03f * (0.6f + 0.4f * static_cast<float>(std::sin(seconds * 40.0)));
  program_.Use();
  glUniform1f(time_, static_cast<float>(seconds));
  glUniform1ui(frame_, static_cast<GLuint>(frameNumber));
  glUniform1f(jitter_, e.scanLineJitter);
  glUniform1f(jump_, e.verticalJump);
  glUniform1f(shake_, e.horizontalShake);
  glUniform1f(drift_, drift);
  glUniform1f(fade_, std::clamp(e.fade, 0.0f, 1.0f));
  glUniform1f(bands_, static_cast<float>(std::max(1, quality.glitchBands)));
  // The reading point moves against the shake, so the picture moves with it; y keeps its sign
  // because canvas rows run down.
  glUniform2f(offset_, -e.shake.x / present::kCanvasWidth, e.shake.y / present::kCanvasHeight);
  // Without blending or depth, later quads simply replace earlier ones, which puts the blocks over
  // the picture.
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene);
  glBindVertexArray(vao_.Name());
  gpu.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
}

}  // namespace render
