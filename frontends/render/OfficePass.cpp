// Two programs over the same placement: the lit one for boxes and quads, the screen one for the
// monitor's picture. Culling keeps the boxes' back faces out; quads are seen from both sides.
#include "frontends/render/OfficePass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"

namespace render {
namespace {

constexpr std::string_view kVertex = R"(
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
out vec2 vUv;
flat out int vFlags;
void main() {
  vWorld = WorldPoint();
  vNormal = WorldNormal();
  vColor = iColor;
  vEmission = iEmission.rgb;
  vFlags = Flags();
  vUv = aCorner.xy + 0.5;
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// What the vertex stage hands on, and the fog and view the lit and the screen stage share.
constexpr std::string_view kFragmentShared = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
in vec2 vUv;
flat in int vFlags;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
float FogAmount(vec3 p) {
  return clamp((distance(p, uEye) - uFog.x) / max(0.01, uFog.y - uFog.x), 0.0, 1.0);
}
)";

constexpr std::string_view kLit = R"(
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // w: range
uniform vec3 uLightColor[8];
uniform int uShadowLight;        // the light the shadow cube belongs to; -1: none
uniform vec2 uShadowClip;
uniform int uShadowTaps;
uniform highp samplerCubeShadow uShadow;
layout(location = 0) out vec4 oColor;

const vec3 kTaps[8] = vec3[8](vec3(1, 1, 1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, -1, -1),
                              vec3(-1, 1, 1), vec3(1, -1, 1), vec3(1, 1, -1), vec3(-1, -1, -1));

// The cube's depth of a point at offset d from the bulb: the projection of the face it falls on.
float CubeDepth(vec3 d) {
  float m = max(abs(d.x), max(abs(d.y), abs(d.z)));
  float n = uShadowClip.x, f = uShadowClip.y;
  return ((f + n) / (f - n) - 2.0 * f * n / ((f - n) * m)) * 0.5 + 0.5;
}

float Visibility(vec3 p, vec3 n, vec3 bulb) {
  vec3 d = p + n * 0.02 - bulb;
  float reference = CubeDepth(d);
  if (uShadowTaps <= 1) return texture(uShadow, vec4(d, reference));
  // The taps spread with distance: shadows soften away from what casts them, as a lamp's do.
  float spread = 0.01 + 0.015 * length(d);
  float lit = 0.0;
  for (int i = 0; i < 8; ++i) {
    if (i >= uShadowTaps) break;
    lit += texture(uShadow, vec4(d + kTaps[i] * spread, reference));
  }
  return lit / float(min(uShadowTaps, 8));
}

void main() {
  float fog = FogAmount(vWorld);
  if ((vFlags & 1) != 0) {
    oColor = vec4(mix(vColor.rgb + vEmission, uFogColor, fog * 0.5), 1.0);
    return;
  }
  vec3 n = normalize(vNormal);
  if (dot(n, uEye - vWorld) < 0.0) n = -n;  // a quad seen from behind
  // Ambient is a little stronger from above, so the boxes keep their shape in the dark.
  vec3 light = uAmbient * (0.8 + 0.2 * n.y);
  for (int i = 0; i < 8; ++i) {
    if (i >= uLightCount) break;
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float d = length(toLight);
    float range = uLightPosition[i].w;
    if (d >= range || d < 1e-4) continue;
    float fall = 1.0 - d / range;
    float k = fall * fall * (max(0.0, dot(n, toLight / d)) * 0.85 + 0.15);
    if (i == uShadowLight) k *= mix(0.15, 1.0, Visibility(vWorld, n, uLightPosition[i].xyz));
    light += uLightColor[i] * k;
  }
  oColor = vec4(mix(vColor.rgb * light + vEmission, uFogColor, fog), 1.0);
}
)";

constexpr std::string_view kScreen = R"(
uniform sampler2D uFeed;
uniform int uFeedOn;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 picture = uFeedOn != 0 ? texture(uFeed, vUv).rgb : vColor.rgb;
  oColor = vec4(mix(picture + vEmission, uFogColor, FogAmount(vWorld) * 0.5), 1.0);
}
)";

glm::vec3 Glm(engine::Vec3 v) {
  return {v.x, v.y, v.z};
}

template <typename U>
U Find(const ShaderProgram& p) {
  return {p.Uniform("uViewProjection"), p.Uniform("uEye"),        p.Uniform("uAmbient"),
          p.Uniform("uFogColor"),       p.Uniform("uFog"),        p.Uniform("uLightCount"),
          p.Uniform("uLightPosition"),  p.Uniform("uLightColor"), p.Uniform("uShadowLight"),
          p.Uniform("uShadowClip"),     p.Uniform("uShadowTaps"), p.Uniform("uFeedOn")};
}

}  // namespace

OfficePass::OfficePass()
    : lit_({glsl::kPrecision, glsl::kPlacement, kVertex}, {glsl::kPrecision, kFragmentShared, kLit}),
      screen_({glsl::kPrecision, glsl::kPlacement, kVertex}, {glsl::kPrecision, kFragmentShared, kScreen}) {
  litUniforms_ = Find<Uniforms>(lit_);
  screenUniforms_ = Find<Uniforms>(screen_);
  lit_.BindSampler("uShadow", 2);
  screen_.BindSampler("uFeed", 3);
}

void OfficePass::Prepare(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality) {
  office_.Build(frame);
  const auto& all = office_.All();
  const bool changed = instances_.Fill(gpu, all.data(), all.size() * sizeof(Instance));
  boxes_.Attach(instances_.Name(), 0);
  quads_.Attach(instances_.Name(), office_.Boxes());
  screens_.Attach(instances_.Name(), office_.Boxes() + office_.Quads());
  shadowed_ = shadows_.Update(gpu, office_, boxes_, quads_, quality, changed);
  shadowTaps_ = quality.shadowTaps;
}

void OfficePass::SetView(const ShaderProgram& program, const Uniforms& u, const present::Frame& frame,
                         int width, int height) const {
  const present::View& view = frame.view;
  const engine::Quaternion q = view.rotation.Normalized();
  const glm::mat4 toView = glm::mat4_cast(glm::conjugate(glm::quat(q.w, q.x, q.y, q.z))) *
                           glm::translate(glm::mat4(1.0f), -Glm(view.eye));
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  const float fov = glm::radians(std::clamp(view.fieldOfView, 5.0f, 170.0f));
  const float nearClip = std::max(0.001f, view.nearClip);
  const glm::mat4 projection =
      glm::perspectiveLH_NO(fov, aspect, nearClip, std::max(nearClip + 0.01f, view.farClip));
  program.Use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(projection * toView));
  glUniform3f(u.eye, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(u.fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b);
  glUniform2f(u.fog, view.fogStart, view.fogEnd);
}

void OfficePass::Draw(Gpu& gpu, const present::Frame& frame, int width, int height, GLuint feed) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  SetView(lit_, litUniforms_, frame, width, height);
  const present::View& view = frame.view;
  glUniform3f(litUniforms_.ambient, view.ambient.r, view.ambient.g, view.ambient.b);
  std::array<float, kMaxLights * 4> positions{};
  std::array<float, kMaxLights * 3> colors{};
  int count = 0, shadowLight = -1;
  for (const present::Light& light : frame.lights) {
    if (count == kMaxLights) break;
    if (&light == office_.ShadowLight() && shadowed_) shadowLight = count;
    const auto i = static_cast<std::size_t>(count++);
    positions[i * 4] = light.position.x;
    positions[i * 4 + 1] = light.position.y;
    positions[i * 4 + 2] = light.position.z;
    positions[i * 4 + 3] = light.range;
    colors[i * 3] = light.color.r;
    colors[i * 3 + 1] = light.color.g;
    colors[i * 3 + 2] = light.color.b;
  }
  glUniform1i(litUniforms_.lightCount, count);
  glUniform4fv(litUniforms_.lightPosition, kMaxLights, positions.data());
  glUniform3fv(litUniforms_.lightColor, kMaxLights, colors.data());
  glUniform1i(litUniforms_.shadowLight, shadowLight);
  glUniform2f(litUniforms_.shadowClip, ShadowPass::kNear, shadows_.Far());
  glUniform1i(litUniforms_.shadowTaps, shadowTaps_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_CUBE_MAP, shadows_.Texture());
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  boxes_.Draw(gpu, office_.Boxes());
  glDisable(GL_CULL_FACE);
  quads_.Draw(gpu, office_.Quads());
  if (office_.Screens() > 0) {
    SetView(screen_, screenUniforms_, frame, width, height);
    glUniform1i(screenUniforms_.feedOn, feed != 0);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, feed);
    screens_.Draw(gpu, office_.Screens());
  }
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
