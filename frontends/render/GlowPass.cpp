// One program for the three kinds of glow, told apart by a uniform: rims are flat and solid, seen from
// inside their boxes; eyes and rings add light (and rings a soft shade beside their line) over what is
// drawn.
#include "frontends/render/GlowPass.h"

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"

namespace render {
namespace {

// A ring is drawn twice: its light, then its line's depth alone.
enum Shape : GLint { kRim = 0, kEye = 1, kRing = 2, kRingLine = 3 };

// uShape is a Shape. Premultiplied: eyes leave alpha at 0 and only add; a ring's alpha shades what is
// under its glow, so its line reads on the lamp's bright desk as well as in the dark.
constexpr std::string_view kFragment = R"(
uniform int uShape;
uniform float uBreath;
layout(location = 0) out vec4 oColor;
void main() {
  float fog = FogAmount(vWorld) * 0.5;
  if (uShape == 0) {
    oColor = vec4(mix(vColor.rgb, uFogColor, fog), 1.0);
    return;
  }
  float d = length(vUv * 2.0 - 1.0);
  if (uShape == 1) {
    // A soft bloom in the eye's own colour round a pinpoint of caught light.
    float bloom = 0.7 * pow(max(0.0, 1.0 - d), 2.0);
    float glint = smoothstep(0.16, 0.05, d);
    oColor = vec4((vColor.rgb * bloom + vec3(0.85, 0.9, 1.0) * glint) * (1.0 - fog), 0.0);
    return;
  }
  // The ring's line is as wide on screen wherever it runs, however the quad is stretched; where it has
  // faded out it leaves the picture alone (OfficeGlows::kRingLine and kRingGlowPixels say where).
  float pixels = abs(d - 0.8) / max(fwidth(d), 1e-5);
  float line = exp(-pixels * pixels / 4.0);
  float glow = exp(-pixels * pixels / 80.0);
  if (uShape == 3 ? line < 0.3 : glow < 0.02) discard;
  oColor = vec4(vColor.rgb * (0.75 * line + 0.2 * glow) * uBreath, 0.35 * glow * uBreath);
}
)";

}  // namespace

GlowPass::GlowPass()
    : program_({glsl::kPrecision, "#define LIFTED\n", glsl::kPlacement, glsl::kOfficeVertex},
               {glsl::kPrecision, glsl::kOfficeFragment, glsl::kFog, kFragment}),
      view_(program_),
      shape_(program_.Uniform("uShape")),
      breath_(program_.Uniform("uBreath")) {}

void GlowPass::Prepare(Gpu& gpu, const present::Frame& frame, const KindSet& modelled) {
  glows_.Build(frame, modelled);
  const auto& all = glows_.All();
  instances_.Fill(gpu, all.data(), all.size() * sizeof(Instance));
  rims_.Attach(instances_.Name(), 0);
  eyes_.Attach(instances_.Name(), glows_.Rims());
  rings_.Attach(instances_.Name(), glows_.Rims() + glows_.Eyes());
}

void GlowPass::Use(const present::Frame& frame, const glm::mat4& viewProjection, GLint shape) const {
  program_.Use();
  view_.Set(frame.view, viewProjection);
  glUniform1f(breath_, OfficeGlows::Breath(frame.animationSeconds, frame.effects.reduceFlashing));
  glUniform1i(shape_, shape);
}

void GlowPass::DrawRings(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection) {
  if (glows_.Rings() == 0) return;
  Use(frame, viewProjection, kRing);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  rings_.Draw(gpu, glows_.Rings());
  glDisable(GL_BLEND);
  // The line's depth: a figure behind the device then keeps its line in front, one in front hides it.
  glUniform1i(shape_, kRingLine);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  rings_.Draw(gpu, glows_.Rings());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LESS);
}

void GlowPass::DrawFigureGlows(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection) {
  if (glows_.Rims() + glows_.Eyes() == 0) return;
  Use(frame, viewProjection, kRim);
  if (glows_.Rims() > 0) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    rims_.Draw(gpu, glows_.Rims());
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
  }
  if (glows_.Eyes() > 0) {
    glUniform1i(shape_, kEye);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    eyes_.Draw(gpu, glows_.Eyes());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

}  // namespace render
