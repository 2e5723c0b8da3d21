// Found by name once per program; a program that does not read one gets -1, which GL ignores.
#include "frontends/render/ViewUniforms.h"

#include <glm/gtc/type_ptr.hpp>

namespace render {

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
