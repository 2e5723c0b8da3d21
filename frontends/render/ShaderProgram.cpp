// Compiles both stages, links them and throws with the log on failure: a shader fault is found at start.
#include "frontends/render/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace render {
namespace {

// Turns lists of source pieces into one linked program, or throws with the driver's log. Each
// stage starts with this version line, which GLSL ES requires ahead of everything else, so callers
// leave it out of their pieces. The pieces follow in the order given, so a #define must precede
// the text that tests it.
constexpr std::string_view kVersion = "#version 300 es\n";

std::string Log(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // A length of 0 means no log; one byte keeps the buffer non-empty.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  return log;
}

GLuint Compile(GLenum stage, std::initializer_list<std::string_view> parts) {
  std::vector<const GLchar*> sources{kVersion.data()};
  std::vector<GLint> lengths{static_cast<GLint>(kVersion.size())};
  for (std::string_view part : parts) {
    sources.push_back(part.data());
    // Explicit lengths are needed because a string_view need not end in a null.
    lengths.push_back(static_cast<GLint>(part.size()));
  }
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), lengths.data());
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = Log(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader: " + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::initializer_list<std::string_view> vertex,
                             std::initializer_list<std::string_view> fragment) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
  GLuint fs = 0;
  try {
    fs = Compile(GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    // Nothing else owns the vertex shader yet, so it is released here before the error goes on.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion and go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = Log(program_, true);
    // A constructor that throws gets no destructor call, so the program is deleted by hand, after
    // its log is read.
    glDeleteProgram(program_);
    throw std::runtime_error("shader program: " + log);
  }
}

ShaderProgram::~ShaderProgram() {
  glDeleteProgram(program_);
}

void ShaderProgram::BindSampler(const char* name, int unit) const {
  // glUniform1i writes to the program in use, so this call leaves this program current.
  Use();
  glUniform1i(Uniform(name), unit);
}

}  // namespace render
