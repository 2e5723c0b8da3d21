// The uniforms every office program reads the player's eye from: its view and projection, where it
// stands, and the fog.
#pragma once

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>

#include "frontends/render/ShaderProgram.h"
#include "scenes/present/Frame.h"

namespace render {

// The perspective of a lens (left-handed, looking along +Z): `fieldOfView` vertical, in degrees, kept to
// what a lens can be, and clip planes kept apart.
glm::mat4 LensProjection(float fieldOfView, float aspect, float nearClip, float farClip);
// The view and projection of `view`'s eye for a target `width` x `height`.
glm::mat4 EyeViewProjection(const present::View& view, int width, int height);

struct ViewUniforms {
  explicit ViewUniforms(const ShaderProgram& program);
  // Sets them on the program in use.
  void Set(const present::View& view, const glm::mat4& viewProjection) const;

  GLint viewProjection, eye, fogColor, fog;
};

}  // namespace render
