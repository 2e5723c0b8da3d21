// Two programs over the same placement: the lit one for boxes and quads, the screen one for the
// monitor's picture. Culling keeps the boxes' back faces out; quads are seen from both sides.
#include "frontends/render/OfficePass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"

namespace render {
namespace {

// LIGHTS and SHADOW_TAPS are defined per program: the lights that shine in this frame and the samples
// per shadowed pixel (0: no shadows at all). A loop of known length without branches, and code left out
// rather than skipped, is what keeps the pixel cheap on a software rasterizer; GPUs like it too.
constexpr std::string_view kLit = R"(
uniform vec3 uAmbient;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];  // w: range
uniform vec3 uLightColor[LIGHTS];
#endif
layout(location = 0) out vec4 oColor;


void main() {
  float fog = FogAmount(vWorld);
  if ((vFlags & 1) != 0) {
    oColor = vec4(mix(vColor.rgb + vEmission, uFogColor, fog * 0.5), 1.0);
    return;
  }
  vec3 n = normalize(vNormal);
  if (dot(n, uEye - vWorld) < 0.0) n = -n;  // a quad seen from behind
#if SHADOW_TAPS > 0
  float shadow = mix(0.15, 1.0, Visibility(vWorld, n, uLightPosition[uShadowLight].xyz));
#endif
  // Ambient is a little stronger from above, so the boxes keep their shape in the dark.
  vec3 light = uAmbient * (0.8 + 0.2 * n.y);
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float d = max(length(toLight), 1e-4);
    // Nothing beyond the light's range is lit.
    float fall = max(0.0, 1.0 - d / uLightPosition[i].w);
    float k = fall * fall * (max(0.0, dot(n, toLight / d)) * 0.85 + 0.15);
#if SHADOW_TAPS > 0
    if (i == uShadowLight) k *= shadow;
#endif
    light += uLightColor[i] * k;
  }
#endif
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

// The shadow samples each quality level asks for, in the order the lit programs are kept.
constexpr std::array<int, OfficePass::kShadowVariants> kTaps{0, 1, 4, 8};

}  // namespace

OfficePass::Uniforms::Uniforms(const ShaderProgram& p)
    : view(p),
      ambient(p.Uniform("uAmbient")),
      lightPosition(p.Uniform("uLightPosition")),
      lightColor(p.Uniform("uLightColor")),
      shadowLight(p.Uniform("uShadowLight")),
      shadowClip(p.Uniform("uShadowClip")),
      feedOn(p.Uniform("uFeedOn")) {}

OfficePass::OfficePass(std::string artFolder, FigureModels& figures)
    : screen_({glsl::kPrecision, glsl::kPlacement, glsl::kOfficeVertex},
              {glsl::kPrecision, glsl::kOfficeFragment, glsl::kFog, kScreen}),
      screenUniforms_(screen_),
      model_(std::move(artFolder)),
      figures_(figures) {
  screen_.BindSampler("uFeed", 3);
}

OfficePass::~OfficePass() = default;

OfficePass::Lit& OfficePass::LitFor(int lights, int taps) {
  // A count no level asks for takes the softest program.
  const auto at = std::find(kTaps.begin(), kTaps.end(), taps);
  const std::size_t shadow =
      at == kTaps.end() ? kTaps.size() - 1 : static_cast<std::size_t>(at - kTaps.begin());
  std::unique_ptr<Lit>& lit = lit_[static_cast<std::size_t>(std::clamp(lights, 0, SceneLights::kMax))][shadow];
  if (!lit) lit = std::make_unique<Lit>(lights, kTaps[shadow]);
  return *lit;
}

OfficePass::Lit::Lit(int lights, int taps)
    : program({glsl::kPrecision, glsl::kPlacement, glsl::kOfficeVertex},
              {"#define LIGHTS " + std::to_string(lights) + "\n#define SHADOW_TAPS " + std::to_string(taps) +
                   "\n",
               glsl::kPrecision, glsl::kOfficeFragment, glsl::kFog, glsl::kShadow, kLit}),
      uniforms(program) {
  if (taps > 0) program.BindSampler("uShadow", SceneLights::kShadowUnit);
}

void OfficePass::Prepare(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality) {
  modelled_ = figures_.Modelled(gpu, frame);
  office_.Build(frame, modelled_);
  const auto& all = office_.All();
  const bool changed = instances_.Fill(gpu, all.data(), all.size() * sizeof(Instance));
  boxes_.Attach(instances_.Name(), 0);
  figureBoxes_.Attach(instances_.Name(), office_.ShapeBoxes());
  quads_.Attach(instances_.Name(), office_.Boxes());
  screens_.Attach(instances_.Name(), office_.Boxes() + office_.Quads());
  shadowTaps_ = shadows_.Update(gpu, office_, boxes_, quads_, quality, changed) ? quality.shadowTaps : 0;
  glows_.Prepare(gpu, frame, modelled_);
  if (!frame.props.empty()) model_.Ready(gpu);
}

void OfficePass::PrepareGlow(Gpu& gpu, const present::Frame& frame, GLuint feed, int width, int height) {
  glowing_ = false;
  if (frame.props.empty() || !model_.Ready(gpu)) return;
  bloom_.Begin(gpu, width, height);
  glowing_ = model_.DrawGlows(gpu, frame, EyeViewProjection(frame.view, width, height), feed);
  if (glowing_) bloom_.Blur(gpu);
}

// The boxes, quads and screens of the frame, with the lit program in use.
void OfficePass::DrawShapes(Gpu& gpu, const present::Frame& frame, const glm::mat4& viewProjection, GLuint feed) {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  boxes_.Draw(gpu, office_.ShapeBoxes());
  glDisable(GL_CULL_FACE);
  quads_.Draw(gpu, office_.Quads());
  if (office_.Screens() > 0) {
    screen_.Use();
    screenUniforms_.view.Set(frame.view, viewProjection);
    glUniform1i(screenUniforms_.feedOn, feed != 0);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, feed);
    screens_.Draw(gpu, office_.Screens());
  }
}

void OfficePass::Draw(Gpu& gpu, const present::Frame& frame, int width, int height, GLuint feed) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  SceneLights lights = SceneLights::Pack(frame.lights, office_.ShadowLight(), frame.view.ambient);
  // A lamp past the lights the stage takes is not drawn, and neither are its shadows.
  if (lights.shadowed >= 0 && shadowTaps_ > 0) {
    lights.shadowTaps = shadowTaps_;
    lights.shadowCube = shadows_.Texture();
    lights.shadowNear = ShadowPass::kNear;
    lights.shadowFar = shadows_.Far();
  }
  const glm::mat4 viewProjection = EyeViewProjection(frame.view, width, height);
  const Lit& lit = LitFor(lights.count, lights.shadowTaps);
  const Uniforms& u = lit.uniforms;
  lit.program.Use();
  u.view.Set(frame.view, viewProjection);
  glUniform3f(u.ambient, frame.view.ambient.r, frame.view.ambient.g, frame.view.ambient.b);
  if (lights.count > 0) {
    glUniform4fv(u.lightPosition, lights.count, lights.positions.data());
    glUniform3fv(u.lightColor, lights.count, lights.colors.data());
  }
  if (lights.shadowTaps > 0) {
    glUniform1i(u.shadowLight, lights.shadowed);
    glUniform2f(u.shadowClip, lights.shadowNear, lights.shadowFar);
    glActiveTexture(GL_TEXTURE0 + SceneLights::kShadowUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, lights.shadowCube);
  }
  // The model draws the office's props; an office without them (a frame made by hand) is its shapes.
  if (!frame.props.empty() && model_.Ready(gpu)) {
    model_.Draw(gpu, frame, viewProjection, lights, feed);
    if (glowing_) bloom_.AddOver(gpu);
    glFrontFace(GL_CW);
  } else {
    DrawShapes(gpu, frame, viewProjection, feed);
  }
  // The tap hints over the room, then the figures: one who stands in front of a device hides its ring.
  glows_.DrawRings(gpu, frame, viewProjection);
  if (office_.FigureBoxes() > 0) {
    lit.program.Use();
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    figureBoxes_.Draw(gpu, office_.FigureBoxes());
    glDisable(GL_CULL_FACE);
  }
  if (modelled_.any()) {
    for (const present::Figure& figure : frame.figures)
      if (figure.place == 0 && Holds(modelled_, figure.kind))
        figures_.Draw(gpu, figure, frame.animationSeconds, FigureModels::Matrix(figure.placement), frame.view,
                      viewProjection, lights);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
  }
  glows_.DrawFigureGlows(gpu, frame, viewProjection);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace render
