// Paints into a scratch texture with the 2D batch, then lays the picture's grain over it on the way into
// its own texture.
#include "frontends/render/ArtLibrary.h"

#include "frontends/render/ArtPainter.h"
#include "frontends/render/Glsl.h"

namespace render {
namespace {

// Grain on the colour, not on the coverage: a face alone keeps its clean edge.
constexpr std::string_view kGrain = R"(
in vec2 vUv;
uniform sampler2D uArt;
uniform float uAmount;
uniform uint uSeed;
uniform bool uNightVision;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 c = texture(uArt, vUv);
  vec3 straight = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
  if (uNightVision) straight = NightVision(straight);
  float n = (Random(ivec2(gl_FragCoord.xy), uSeed) - 0.5) * uAmount;
  oColor = vec4(clamp(straight + n, 0.0, 1.0) * c.a, c.a);
}
)";

}  // namespace

// The uniform locations are read from grain_, so it must stay declared before them in the class:
// members are initialised in declaration order.
ArtLibrary::ArtLibrary(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs,
                       FigureStills* stills)
    : batch_(program, font, glyphs),
      over_(program, font, glyphs),
      stills_(stills),
      grain_({glsl::kPrecision, glsl::kFullScreenVertex}, {glsl::kPrecision, glsl::kHash, glsl::kNightVision, kGrain}),
      amount_(grain_.Uniform("uAmount")),
      seed_(grain_.Uniform("uSeed")),
      nightVision_(grain_.Uniform("uNightVision")),
      empty_(GlVertexArray::Make()) {
  // Unit 0 is the one Paint binds the scratch texture to.
  grain_.BindSampler("uArt", 0);
}

// Builds the picture in scratch_ in up to three layers, batch_, the model's still and over_, then
// copies it through the grain shader into its own texture.
void ArtLibrary::Paint(Gpu& gpu, const present::Art& art, RenderTexture& into) {
  const bool modelled = stills_ && stills_->Shows(gpu, art);
  // This only records shapes. Given over_, the painter leaves the face out and puts what lies
  // above it there.
  const ArtSheet sheet = ArtPainter::Paint(batch_, art, modelled ? &over_ : nullptr);
  scratch_.Resize(gpu, sheet.width, sheet.height, true);
  scratch_.Bind();
  // A picture that is not opaque starts fully transparent, so its uncovered parts stay clear.
  glClearColor(0, 0, 0, sheet.opaque ? 1.0f : 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  batch_.Flush(gpu, 0);
  // The painter asks for a face only when it was given over_, so stills_ is not null here. A
  // picture without a face, such as the landscape, skips over_ too.
  if (sheet.face.wanted) {
    stills_->Draw(gpu, art, sheet.face, sheet.width, sheet.height);
    over_.Flush(gpu, 0);
  }
  into.Resize(gpu, sheet.width, sheet.height, false);
  into.Bind();
  // The shader's output is already premultiplied and must replace the target's pixels, not mix
  // with them.
  glDisable(GL_BLEND);
  grain_.Use();
  glUniform1f(amount_, sheet.grain);
  glUniform1ui(seed_, sheet.grainSeed);
  glUniform1i(nightVision_, sheet.nightVision ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scratch_.Texture());
  // The pass reads no vertex attributes, but a core profile still needs a vertex array bound to
  // draw.
  glBindVertexArray(empty_.Name());
  gpu.DrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  ++gpu.Stats().artBaked;
}

const ArtLibrary::Entry* ArtLibrary::Find(const present::Art& art) const {
  for (const auto& entry : entries_)
    if (entry->art == art) return entry.get();
  return nullptr;
}

GLuint ArtLibrary::Texture(Gpu& gpu, const present::Art& art) {
  if (!ArtPainter::HasPicture(art.kind)) return 0;
  if (const Entry* entry = Find(art)) return entry->texture.Texture();
  // Each entry is its own allocation, so pointers from Find survive the growth of the list.
  entries_.push_back(std::make_unique<Entry>(Entry{art, {}}));
  Paint(gpu, art, entries_.back()->texture);
  return entries_.back()->texture.Texture();
}

// Paints at most one picture a call, so repeated calls can spread the work; false means nothing is
// left to paint.
bool ArtLibrary::PaintOneOf(Gpu& gpu, const std::vector<present::Art>& arts) {
  for (const present::Art& art : arts)
    if (ArtPainter::HasPicture(art.kind) && !Find(art)) {
      Texture(gpu, art);
      return true;
    }
  return false;
}

}  // namespace render
