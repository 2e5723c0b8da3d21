// Found by name once per program; a program that does not read one gets -1, which GL ignores.
#include "frontends/render/ViewUniforms.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace render {

glm::mat4 LensProjection(float fieldOfView, float aspect, float nearClip, float farClip) {
  // The angle is clamped before its tangent is taken. Near 0 or 180 degrees the projection's scale
  // would run off to infinity or to zero, so 200 becomes 170 and 0 becomes 5.
  const float fov = glm::radians(std::clamp(fieldOfView, 5.0f, 170.0f));
  nearClip = std::max(0.001f, nearClip);
  // The depth terms divide by far minus near, so far is pushed out if needed: near 0 and far 0
  // become 0.001 and 0.011.
  return glm::perspectiveLH_NO(fov, aspect, nearClip, std::max(nearClip + 0.01f, farClip));
}

glm::mat4 EyeViewProjection(const present::View& view, int width, int height) {
  const engine::Quaternion q = view.rotation.Normalized();
  // The translation, on the right, applies first: the eye moves to the origin, then the turn is
  // undone. The conjugate is the inverse only of a unit quaternion, hence Normalized above.
  const glm::mat4 toView = glm::mat4_cast(glm::conjugate(glm::quat(q.w, q.x, q.y, q.z))) *
                           glm::translate(glm::mat4(1.0f), -glm::vec3(view.eye.x, view.eye.y, view.eye.z));
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
  return LensProjection(view.fieldOfView, aspect, view.nearClip, view.farClip) * toView;
}

ViewUniforms::ViewUniforms(const ShaderProgram& p)
    : viewProjection(p.Uniform("uViewProjection")),
      eye(p.Uniform("uEye")),
      fogColor(p.Uniform("uFogColor")),
      fog(p.Uniform("uFog")) {}

void ViewUniforms::Set(const present::View& view, const glm::mat4& matrix) const {
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
  glUniform3f(eye, view.eye.x, view.eye.y, view.eye.z);
  glUniform3f(fogColor, view.fogColor.r, view.fogColor.g, view.fogColor.b);
  glUniform2f(fog, view.fogStart, view.fogEnd);
}

}  // namespace render
