// A linked GLSL ES 3.00 program: its vertex and fragment stages built from source parts, its uniforms
// found by name once.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>

namespace render {

class ShaderProgram {
 public:
  // Each stage is the version line, then the parts in order. Throws std::runtime_error with the
  // driver's log when a stage does not compile or the program does not link.
  ShaderProgram(std::initializer_list<std::string_view> vertex,
                std::initializer_list<std::string_view> fragment);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  // -1 when the program has no such active uniform (GL then ignores what is set there).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  // Points a sampler uniform at a texture unit; done once, after linking.
  void BindSampler(const char* name, int unit) const;

 private:
  GLuint program_ = 0;
};

}  // namespace render
