// Six 90-degree views from the bulb into a depth cube; casters flagged as the lamp's own fixture are
// pushed out of view in the vertex stage.
#include "frontends/render/ShadowPass.h"

#include <algorithm>
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontends/render/Glsl.h"
#include "frontends/render/OfficeGlsl.h"

namespace render {
namespace {

// Renders the office's depth, as seen from one lamp, into the six faces of a cube texture. The
// constructor builds a program that writes depth alone; Update takes the lamp, has Resize match
// the cube to the quality's size, then draws the boxes and quads once per face. The stored light
// position, far distance and valid_ describe what the cube holds, so an unchanged scene returns
// early. Both meshes must already be attached to the office's instances when Update runs.
constexpr std::string_view kVertex = R"(
uniform mat4 uViewProjection;
void main() {
  if ((Flags() & 2) != 0) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
    return;
  }
  gl_Position = uViewProjection * vec4(WorldPoint(), 1.0);
}
)";

// Empty because the framebuffer has no colour attachment; GL writes the depth itself after this
// stage.
constexpr std::string_view kFragment = R"(
void main() {}
)";

// The faces in the order GL numbers them, each with the view's forward and up (the cube's convention).
struct Face {
  glm::vec3 forward, up;
};
// The index is also the offset from GL_TEXTURE_CUBE_MAP_POSITIVE_X, so the order must hold. The
// two y faces use a z axis as up, because an up parallel to the view gives lookAt no sideways
// direction.
constexpr std::array<Face, 6> kFaces{{{{1, 0, 0}, {0, -1, 0}},
                                      {{-1, 0, 0}, {0, -1, 0}},
                                      {{0, 1, 0}, {0, 0, 1}},
                                      {{0, -1, 0}, {0, 0, -1}},
                                      {{0, 0, 1}, {0, -1, 0}},
                                      {{0, 0, -1}, {0, -1, 0}}}};

}  // namespace

ShadowPass::ShadowPass()
    : depth_({glsl::kPrecision, glsl::kPlacement, kVertex}, {glsl::kPrecision, kFragment}),
      viewProjection_(depth_.Uniform("uViewProjection")),
      framebuffer_(GlFramebuffer::Make()) {}

void ShadowPass::Resize(Gpu& gpu, int size) {
  if (size == size_) return;
  size_ = size;
  cube_ = GlTexture::Make();
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_.Name());
  for (int i = 0; i < 6; ++i)
    gpu.TexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), GL_DEPTH_COMPONENT24, size, size,
                   GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr, 0);
  // There is only level 0, and the default minifying filter needs mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  // The new storage holds no depth yet, so Update's early return must not be taken.
  valid_ = false;
}

bool ShadowPass::Update(Gpu& gpu, const OfficeInstances& office, const UnitMesh& boxes, const UnitMesh& quads,
                        const RenderQuality& quality, bool officeChanged) {
  const present::Light* lamp = office.ShadowLight();
  if (!lamp || quality.shadowSize <= 0) return false;
  Resize(gpu, quality.shadowSize);
  if (valid_ && !officeChanged && lamp->position == light_ && lamp->range == far_) return true;
  light_ = lamp->position;
  // Keeps the far plane beyond the near one at 0.04: a range of 0.05 becomes 0.08.
  far_ = std::max(lamp->range, kNear * 2);
  const glm::vec3 eye{light_.x, light_.y, light_.z};
  const glm::mat4 projection = glm::perspective(glm::radians(90.0f), 1.0f, kNear, far_);
  depth_.Use();
  // This framebuffer and the viewport below stay set on return, so the next pass must bind its
  // own.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, size_, size_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // Depth is pushed back a little, so no surface shadows itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4.0f);
  for (int i = 0; i < 6; ++i) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                           static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), cube_.Name(), 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Face& face = kFaces[static_cast<std::size_t>(i)];
    const glm::mat4 viewProjection = projection * glm::lookAt(eye, eye + face.forward, face.up);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    boxes.Draw(gpu, office.Boxes());
    quads.Draw(gpu, office.Quads());
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  valid_ = true;
  return true;
}

}  // namespace render
