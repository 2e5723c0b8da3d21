// The maps hold linear light in sRGB (as the art scripts bake them), and the base colours are display
// values: both are taken to linear light, multiplied, and the product back to display values, so the
// room looks as it did where it was baked. A gamma of 2 stands in for sRGB's curve: a square and a square
// root cost a software rasterizer far less per pixel than powers do, and differ from it by a few levels. The screen program is the same stages with SCREEN defined.
#include "frontends/render/LightmapShading.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"

namespace render {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv0;
layout(location = 4) in vec2 aUv1;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vWorld;
out vec2 vUv;
out vec2 vLightUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv0;
  vLightUv = aUv1;
  gl_Position = uViewProjection * world;
}
)";

constexpr std::string_view kFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec2 vLightUv;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform sampler2D uBaseColorMap;
layout(location = 0) out vec4 oColor;
#if SCREEN
uniform vec3 uTint;
void main() {
  // A picture drawn into a texture has its first row at the bottom; the screen's v runs down from the top.
  vec3 picture = uTint * uBaseColor.rgb * texture(uBaseColorMap, vec2(vUv.x, 1.0 - vUv.y)).rgb;
  oColor = vec4(mix(picture, uFogColor, FogAmount(vWorld) * 0.5), 1.0);
}
#else
uniform vec3 uWeights;  // each map's weight, times the maps' scale
uniform sampler2D uNight;
uniform sampler2D uLamp;
uniform sampler2D uMonitor;
vec3 Linear(vec3 c) {
  return c * c;
}
void main() {
  // A source that is off costs no read: the test is the same for every pixel, so nothing diverges.
  vec3 light = Linear(texture(uNight, vLightUv).rgb) * uWeights.x;
  if (uWeights.y > 0.0) light += Linear(texture(uLamp, vLightUv).rgb) * uWeights.y;
  if (uWeights.z > 0.0) light += Linear(texture(uMonitor, vLightUv).rgb) * uWeights.z;
  vec3 base = Linear((uBaseColor * texture(uBaseColorMap, vUv)).rgb);
  vec3 color = sqrt(base * light) + uEmissive;
  oColor = vec4(mix(color, uFogColor, FogAmount(vWorld)), 1.0);
}
#endif
)";

// Units past the ones the lamp's shadow and the models' materials take.
enum Unit : int { kBaseUnit = 8, kNightUnit, kLampUnit, kMonitorUnit };

}  // namespace

LightmapShading::Program::Program(bool screen)
    : program({glsl::kPrecision, kVertex},
              {std::string("#define SCREEN ") + (screen ? "1" : "0") + "\n", glsl::kPrecision, glsl::kFog, kFragment}),
      view(program),
      model(program.Uniform("uModel")),
      baseColor(program.Uniform("uBaseColor")),
      emissive(program.Uniform("uEmissive")),
      weights(program.Uniform("uWeights")),
      tint(program.Uniform("uTint")) {
  program.BindSampler("uBaseColorMap", kBaseUnit);
  if (screen) return;
  program.BindSampler("uNight", kNightUnit);
  program.BindSampler("uLamp", kLampUnit);
  program.BindSampler("uMonitor", kMonitorUnit);
}

LightmapShading::LightmapShading() : lit_(false), screen_(true) {
  Gpu setup;  // the one-texel default is made once, not counted against any frame
  white_ = GpuModel::Solid(setup, 0xffffffffu);
}

void LightmapShading::Begin(const Program& p, const present::View& view, const glm::mat4& viewProjection) const {
  p.program.Use();
  p.view.Set(view, viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
}

void LightmapShading::SetMaterial(const Program& p, const BakedModel& baked, int material) const {
  const Model& model = baked.model();
  static const ModelMaterial kPlain{};
  const ModelMaterial& m = material >= 0 && material < static_cast<int>(model.materials.size())
                               ? model.materials[static_cast<std::size_t>(material)]
                               : kPlain;
  glUniform4fv(p.baseColor, 1, glm::value_ptr(m.baseColor));
  glUniform3fv(p.emissive, 1, glm::value_ptr(m.emissive));
  const GLuint texture = baked.gpu().Image(m.baseColorTexture.image);
  glActiveTexture(GL_TEXTURE0 + kBaseUnit);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white_.Name());
  if (m.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
}

void LightmapShading::DrawStatic(Gpu& gpu, const BakedModel& baked, const glm::mat4& placement,
                                 const Weights& weights, const present::View& view, const glm::mat4& viewProjection) {
  Begin(lit_, view, viewProjection);
  // A source the model has no map of lends the night's, with no weight.
  std::array<float, kBakedLights> w{};
  for (int light = 0; light < kBakedLights; ++light) {
    const int image = baked.Lightmap(static_cast<BakedLight>(light));
    w[static_cast<std::size_t>(light)] = image >= 0 ? weights[static_cast<std::size_t>(light)] * baked.LightmapScale() : 0.0f;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + kNightUnit + light));
    glBindTexture(GL_TEXTURE_2D, baked.gpu().Image(image >= 0 ? image : baked.Lightmap(BakedLight::Night)));
  }
  glUniform3f(lit_.weights, w[0], w[1], w[2]);
  for (const int node : baked.StaticNodes()) {
    const glm::mat4 model = placement * baked.rest().World(node);
    glUniformMatrix4fv(lit_.model, 1, GL_FALSE, glm::value_ptr(model));
    for (const GpuModel::Primitive& primitive : baked.gpu().Mesh(baked.model().nodes[static_cast<std::size_t>(node)].mesh)) {
      SetMaterial(lit_, baked, primitive.material);
      GpuModel::Draw(gpu, primitive);
    }
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void LightmapShading::DrawScreen(Gpu& gpu, const BakedModel& baked, int node, const glm::mat4& placement,
                                 GLuint picture, const glm::vec3& tint, const present::View& view,
                                 const glm::mat4& viewProjection) {
  const ModelNode& n = baked.model().nodes[static_cast<std::size_t>(node)];
  if (n.mesh < 0) return;
  Begin(screen_, view, viewProjection);
  glUniformMatrix4fv(screen_.model, 1, GL_FALSE, glm::value_ptr(placement));
  glUniform3fv(screen_.tint, 1, glm::value_ptr(tint));
  for (const GpuModel::Primitive& primitive : baked.gpu().Mesh(n.mesh)) {
    SetMaterial(screen_, baked, primitive.material);
    if (picture) {
      const glm::vec4 white(1.0f);
      glUniform4fv(screen_.baseColor, 1, glm::value_ptr(white));
      glActiveTexture(GL_TEXTURE0 + kBaseUnit);
      glBindTexture(GL_TEXTURE_2D, picture);
    }
    GpuModel::Draw(gpu, primitive);
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
