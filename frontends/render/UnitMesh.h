// The two meshes every office shape is drawn from, a unit cube and a unit quad, each in a vertex array
// that also reads the per-instance placement (OfficeInstances' Instance) from an instance buffer.
#pragma once

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"

namespace render {

class UnitMesh {
 public:
  static UnitMesh Cube();
  static UnitMesh Quad();

  // Reads instances from `buffer`, starting at instance `first`.
  void Attach(GLuint buffer, int first);
  // Draws `count` instances with the bound program.
  void Draw(Gpu& gpu, int count) const;

 private:
  struct Corner {
    float x, y, z, nx, ny, nz;
  };
  UnitMesh(const Corner* corners, int cornerCount, const unsigned short* indices, int indexCount);

  GlVertexArray vao_;
  GlBuffer corners_, indices_;
  GLsizei indexCount_ = 0;
  GLuint attached_ = 0;
  int first_ = -1;
};

}  // namespace render
