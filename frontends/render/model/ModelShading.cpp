// The vertex stage skins with a blend of four joints' rows; the fragment stage builds its surface frame
// from screen-space derivatives, so a normal map needs no tangents from the file (Blender leaves them
// out unless asked), and shades with a light Blinn-Phong lobe whose sharpness follows the roughness.
// Colours are the frame's display values, as the office's shapes are: a texture reads as painted.
#include "frontends/render/model/ModelShading.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"
#include "frontends/render/model/GltfReader.h"

namespace render {
namespace {

// Draws a posed model with shader variants built on demand for a light count, a shadow tap count
// and skinned or rigid vertices. Begin picks the variant, makes it current and sends the frame's
// values; the setters then write to that current program, so none of them may run before Begin.
// Draw walks the nodes, switches variant where skinning changes, and sets placement and material
// before each primitive's draw call. The view and lights are kept by pointer between Begin and
// Draw, so they must outlive both.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec2 aUv0;
layout(location = 5) in uvec4 aJoints;
layout(location = 6) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#if SKINNED
uniform vec4 uJoints[JOINTS * 3];  // each joint's matrix as three rows
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 n = aNormal;
#if SKINNED
  vec4 r0 = vec4(0.0), r1 = vec4(0.0), r2 = vec4(0.0);
  for (int k = 0; k < 4; ++k) {
    int j = int(aJoints[k]) * 3;
    float w = aWeights[k];
    r0 += uJoints[j] * w;
    r1 += uJoints[j + 1] * w;
    r2 += uJoints[j + 2] * w;
  }
  p = vec4(dot(r0, p), dot(r1, p), dot(r2, p), 1.0);
  n = vec3(dot(r0.xyz, n), dot(r1.xyz, n), dot(r2.xyz, n));
#endif
  vec4 world = uModel * p;
  vWorld = world.xyz;
  vNormal = uNormalMatrix * n;
  vUv = aUv0;
  gl_Position = uViewProjection * world;
}
)";

// LIGHTS and SHADOW_TAPS are set ahead of this text, and the fog and shadow pieces go before it
// because it calls their functions. Light falls with the square of the remaining range, so at half
// range a quarter is left. Roughness 0.5 gives shininess 2 / 0.0625 - 2 = 30, and roughness 1
// gives 0; the 1e-3 floor caps it at 1998. Shadow dims only the light numbered uShadowLight, down
// to 0.15 at the darkest. In full fog half of the glow remains.
constexpr std::string_view kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec3 uAmbient;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];  // w: range
uniform vec3 uLightColor[LIGHTS];
#endif
uniform vec4 uBaseColor;
uniform vec2 uMetallicRoughness;
uniform vec3 uEmissive;
uniform float uNormalScale;
uniform float uRim;
uniform sampler2D uBaseColorMap;
uniform sampler2D uNormalMap;
uniform sampler2D uMetallicRoughnessMap;
uniform sampler2D uEmissiveMap;
layout(location = 0) out vec4 oColor;

// The monitor's cold light on a figure's edges.
const vec3 kRim = vec3(0.15, 0.2, 0.23);

// The surface's normal with its map: the frame from the derivatives of the position and the UVs.
vec3 SurfaceNormal(vec3 n) {
  vec3 t = texture(uNormalMap, vUv).xyz * 2.0 - 1.0;
  t.xy *= uNormalScale;
  vec3 dp1 = dFdx(vWorld), dp2 = dFdy(vWorld);
  vec2 duv1 = dFdx(vUv), duv2 = dFdy(vUv);
  vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
  vec3 T = dp2perp * duv1.x + dp1perp * duv2.x;
  vec3 B = dp2perp * duv1.y + dp1perp * duv2.y;
  float scale = inversesqrt(max(max(dot(T, T), dot(B, B)), 1e-12));
  // T and B come out along the growth of u and v, but turned half round: in the game's left-handed view
  // the screen's x and y cross to a vector away from the eye, against a face's normal. The map's green
  // runs up the picture, against v.
  return normalize(mat3(-T * scale, B * scale, n) * t);
}

void main() {
  vec4 base = uBaseColor * texture(uBaseColorMap, vUv);
  if (base.a < 0.02) discard;
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uEye - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;  // a double-sided face seen from behind
  n = SurfaceNormal(n);
  vec2 mr = uMetallicRoughness * texture(uMetallicRoughnessMap, vUv).bg;
  float metallic = mr.x, roughness = clamp(mr.y, 0.04, 1.0);
  vec3 diffuse = base.rgb * (1.0 - metallic);
  vec3 specular = mix(vec3(0.04), base.rgb, metallic);
  float shininess = 2.0 / max(roughness * roughness * roughness * roughness, 1e-3) - 2.0;
  float lobe = (shininess + 8.0) / 25.1;
#if SHADOW_TAPS > 0
  float shadow = mix(0.15, 1.0, Visibility(vWorld, n, uLightPosition[uShadowLight].xyz));
#endif
  vec3 color = diffuse * uAmbient * (0.8 + 0.2 * n.y);
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float d = max(length(toLight), 1e-4);
    vec3 l = toLight / d;
    float fall = max(0.0, 1.0 - d / uLightPosition[i].w);
    float k = fall * fall;
#if SHADOW_TAPS > 0
    if (i == uShadowLight) k *= shadow;
#endif
    float lambert = max(0.0, dot(n, l));
    vec3 h = normalize(l + toEye);
    float highlight = lobe * pow(max(0.0, dot(n, h)), shininess) * lambert;
    color += uLightColor[i] * k * (diffuse * (lambert * 0.85 + 0.15) + specular * highlight);
  }
#endif
  float edge = 1.0 - max(0.0, dot(n, toEye));
  color += kRim * uRim * edge * edge * edge;
  vec3 glow = uEmissive * texture(uEmissiveMap, vUv).rgb;
  float fog = FogAmount(vWorld);
  // What shines of itself is seen through the dark further than what is lit.
  oColor = vec4(mix(color, uFogColor, fog) + glow * (1.0 - fog * 0.5), 1.0);
}
)";

// The units a material's maps are read from; the shadow cube keeps SceneLights::kShadowUnit.
enum Unit : int { kBaseColorUnit = 4, kNormalUnit, kMetallicRoughnessUnit, kEmissiveUnit };

// Texture name 0 selects the fallback. The given unit stays active afterwards, which is why
// SetMaterial returns to unit 0 at its end.
void Bind(int unit, GLuint texture, GLuint fallback) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture ? texture : fallback);
}

}  // namespace

// One compiled variant with its uniform locations looked up once. The defines lead each stage's
// source, because the `#if` lines and array sizes after them depend on them.
struct ModelShading::Program {
  Program(int lights, int taps, bool skinned)
      : program({"#define SKINNED " + std::to_string(skinned ? 1 : 0) + "\n#define JOINTS " +
                     std::to_string(GltfReader::kMaxJoints) + "\n",
                 glsl::kPrecision, kVertex},
                {"#define LIGHTS " + std::to_string(lights) + "\n#define SHADOW_TAPS " + std::to_string(taps) + "\n",
                 glsl::kPrecision, glsl::kFog, glsl::kShadow, kFragment}),
        view(program),
        model(program.Uniform("uModel")),
        normalMatrix(program.Uniform("uNormalMatrix")),
        joints(program.Uniform("uJoints")),
        ambient(program.Uniform("uAmbient")),
        lightPosition(program.Uniform("uLightPosition")),
        lightColor(program.Uniform("uLightColor")),
        shadowLight(program.Uniform("uShadowLight")),
        shadowClip(program.Uniform("uShadowClip")),
        baseColor(program.Uniform("uBaseColor")),
        metallicRoughness(program.Uniform("uMetallicRoughness")),
        emissive(program.Uniform("uEmissive")),
        normalScale(program.Uniform("uNormalScale")),
        rim(program.Uniform("uRim")) {
    // The 2D maps need units apart from the shadow cube's: GL refuses to draw when samplers of
    // different types share a unit.
    program.BindSampler("uBaseColorMap", kBaseColorUnit);
    program.BindSampler("uNormalMap", kNormalUnit);
    program.BindSampler("uMetallicRoughnessMap", kMetallicRoughnessUnit);
    program.BindSampler("uEmissiveMap", kEmissiveUnit);
    if (taps > 0) program.BindSampler("uShadow", SceneLights::kShadowUnit);
  }

  // Must stay the first member: members are initialised in declaration order, and the view and all
  // the locations are obtained from the finished program.
  ShaderProgram program;
  ViewUniforms view;
  GLint model, normalMatrix, joints, ambient, lightPosition, lightColor, shadowLight, shadowClip, baseColor,
      metallicRoughness, emissive, normalScale, rim;
};

ModelShading::ModelShading() {
  Gpu setup;  // the two one-texel defaults are made once, not counted against any frame
  // White is 1 in every channel, so a missing map leaves the material's factor unchanged when the
  // shader multiplies the two.
  white_ = GpuModel::Solid(setup, 0xffffffffu);
  // Decodes to about (0.004, 0.004, 1), a normal that points almost straight out of the surface,
  // so an unmapped material keeps its shape.
  flatNormal_ = GpuModel::Solid(setup, 0x8080ffffu);
}

// Defined here because destroying the stored programs needs the complete Program type.
ModelShading::~ModelShading() = default;

// The first request for a combination compiles it, which can cost time in that frame; later ones
// reuse it. Each program lives in its own allocation, so the `current_` pointer stays good when
// more variants are added.
ModelShading::Program& ModelShading::ProgramFor(int lights, int taps, bool skinned) {
  std::unique_ptr<Program>& program = programs_[{lights, taps, skinned}];
  if (!program) program = std::make_unique<Program>(lights, taps, skinned);
  return *program;
}

void ModelShading::Begin(const present::View& view, const glm::mat4& viewProjection, const SceneLights& lights,
                         bool skinned) {
  const int count = std::clamp(lights.count, 0, SceneLights::kMax);
  // Without both a shadowed light and a cube, taps drop to 0, which selects a variant with no
  // shadow lookup.
  const int taps = lights.shadowed >= 0 && lights.shadowCube ? lights.shadowTaps : 0;
  Program& p = ProgramFor(count, taps, skinned);
  current_ = &p;
  // Draw may call Begin again with these, so the pointers must not refer to temporaries.
  view_ = &view;
  viewProjection_ = viewProjection;
  lights_ = &lights;
  skinned_ = skinned;
  p.program.Use();
  p.view.Set(view, viewProjection);
  glUniform3f(p.ambient, lights.ambient.r, lights.ambient.g, lights.ambient.b);
  if (count > 0) {
    glUniform4fv(p.lightPosition, count, lights.positions.data());
    glUniform3fv(p.lightColor, count, lights.colors.data());
  }
  if (taps > 0) {
    glUniform1i(p.shadowLight, lights.shadowed);
    glUniform2f(p.shadowClip, lights.shadowNear, lights.shadowFar);
    glActiveTexture(GL_TEXTURE0 + SceneLights::kShadowUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, lights.shadowCube);
  }
  // Uniform values belong to one program, so the remembered rim has to be sent again to whichever
  // variant was just chosen.
  glUniform1f(p.rim, rim_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
}

void ModelShading::SetPlacement(const glm::mat4& model) {
  glUniformMatrix4fv(current_->model, 1, GL_FALSE, glm::value_ptr(model));
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 halves
  // a normal's x. The shader normalises the length later. The matrix must be invertible, so no
  // axis may have scale 0.
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix3fv(current_->normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
}

void ModelShading::SetJoints(const std::vector<glm::mat4>& joints) {
  // Joints past the limit are dropped, as the shader's array has no room for them.
  const std::size_t count = std::min<std::size_t>(joints.size(), GltfReader::kMaxJoints);
  rows_.resize(count * 12);
  // glm indexes by column first, so the indices are swapped to write rows. The fourth row is left
  // out because it is (0, 0, 0, 1) for a placement, which leaves 12 floats a joint, or 120 vec4s
  // for 40 joints.
  for (std::size_t j = 0; j < count; ++j)
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) rows_[j * 12 + row * 4 + column] = joints[j][column][row];
  if (count > 0) glUniform4fv(current_->joints, static_cast<GLsizei>(count * 3), rows_.data());
}

void ModelShading::SetRim(float amount) {
  rim_ = amount;
  glUniform1f(current_->rim, amount);
}

// The pose must have been solved for this same model, and Begin must have run. When it returns,
// the current program is the one the last drawn node used, not necessarily the one Begin was asked
// for.
void ModelShading::Draw(Gpu& gpu, const Model& model, const GpuModel& gpuModel, const ModelPose& pose,
                        const glm::mat4& placement) {
  for (std::size_t n = 0; n < model.nodes.size(); ++n) {
    const ModelNode& node = model.nodes[n];
    if (node.mesh < 0) continue;
    const bool skinned = node.skin >= 0;
    // A change of variant needs the whole frame state again, since the other program has its own
    // uniforms. Neighbouring nodes of the same kind avoid the switch.
    if (skinned != skinned_) Begin(*view_, viewProjection_, *lights_, skinned);
    if (skinned) {
      pose.Joints(model, node.skin, joints_);
      SetJoints(joints_);
      // The joint matrices already carry vertices into the model's space, so the node's own place
      // is left out; multiplying by it as well would move the mesh twice.
      SetPlacement(placement);
    } else {
      SetPlacement(placement * pose.World(static_cast<int>(n)));
    }
    for (const GpuModel::Primitive& primitive : gpuModel.Mesh(node.mesh)) {
      SetMaterial(model, gpuModel, primitive.material);
      GpuModel::Draw(gpu, primitive);
    }
  }
  glBindVertexArray(0);
}

// Replaces the material's emissive factor on the current program only. SetMaterial writes the same
// uniform, so this counts only when called after it, and a value set before Draw is overwritten at
// the first primitive.
void ModelShading::SetEmissive(const glm::vec3& emissive) {
  glUniform3fv(current_->emissive, 1, glm::value_ptr(emissive));
}

void ModelShading::SetMaterial(const Model& model, const GpuModel& textures, int material) {
  const Program& p = *current_;
  static const ModelMaterial kGrey = [] {
    ModelMaterial grey;
    grey.baseColor = {0.5f, 0.5f, 0.5f, 1.0f};
    grey.metallic = 0.0f;
    grey.roughness = 0.8f;
    return grey;
  }();
  // Index -1 and any index past the list fall back to the plain grey, so a primitive without a
  // material still draws.
  const ModelMaterial& m =
      material >= 0 && material < static_cast<int>(model.materials.size()) ? model.materials[static_cast<std::size_t>(material)] : kGrey;
  glUniform4fv(p.baseColor, 1, glm::value_ptr(m.baseColor));
  glUniform2f(p.metallicRoughness, m.metallic, m.roughness);
  glUniform3fv(p.emissive, 1, glm::value_ptr(m.emissive));
  glUniform1f(p.normalScale, m.normalScale);
  // An image index of -1 becomes texture name 0, which Bind replaces with the default given last.
  Bind(kBaseColorUnit, textures.Image(m.baseColorTexture.image), white_.Name());
  Bind(kNormalUnit, textures.Image(m.normalTexture.image), flatNormal_.Name());
  Bind(kMetallicRoughnessUnit, textures.Image(m.metallicRoughnessTexture.image), white_.Name());
  // An emissive factor without a map shines all over, as glTF has it.
  Bind(kEmissiveUnit, textures.Image(m.emissiveTexture.image), white_.Name());
  // Culling outlives the draw call, so both cases are set each time; otherwise one double-sided
  // material would leave it off for the primitives that follow.
  if (m.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
