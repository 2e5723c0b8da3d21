// Cube faces wound clockwise seen from outside (the office's view space is left-handed); the quad's
// front is its -z side, as the scenes build their screens.
#include "frontends/render/UnitMesh.h"

#include <array>
#include <cstddef>

#include "frontends/render/OfficeInstances.h"

namespace render {

// Builds a vertex array for a unit cube or quad and draws many instances of it in one call. The
// constructor uploads corners and indices and sets attributes 0 and 1, position and normal; Attach
// adds attributes 2 to 8, read once per instance. Attach has to precede Draw, which takes its
// instances from the buffer attached last. The index buffer is bound while the vertex array is,
// because the array records that binding, and the array is unbound afterwards so that later index
// buffer bindings do not change it.
UnitMesh::UnitMesh(const Corner* corners, int cornerCount, const unsigned short* indices, int indexCount)
    : vao_(GlVertexArray::Make()),
      corners_(GlBuffer::Make()),
      indices_(GlBuffer::Make()),
      indexCount_(indexCount) {
  glBindVertexArray(vao_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, corners_.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Corner) * cornerCount), corners,
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<const void*>(12));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short) * indexCount), indices,
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

UnitMesh UnitMesh::Cube() {
  // Four corners per face, not eight in all, because a corner shared by three faces would need
  // three normals.
  std::array<Corner, 24> corners{};
  std::array<unsigned short, 36> indices{};
  for (int face = 0; face < 6; ++face) {
    // Faces go in pairs along x, y and z, positive side first: face 3 has axis 1 and sign -1, so
    // it looks along -y.
    const int axis = face / 2;
    const float sign = face % 2 ? -1.0f : 1.0f;
    float n[3] = {0, 0, 0}, u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    n[axis] = sign;
    // u x v = n: the next two axes in turn, swapped on the negative side.
    u[sign > 0 ? (axis + 1) % 3 : (axis + 2) % 3] = 1;
    v[sign > 0 ? (axis + 2) % 3 : (axis + 1) % 3] = 1;
    constexpr float kSteps[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
      Corner& c = corners[static_cast<std::size_t>(face * 4 + k)];
      float p[3];
      // Half the normal plus half a step along u and v: the first corner of face 0 is (0.5, -0.5,
      // -0.5).
      for (int i = 0; i < 3; ++i) p[i] = 0.5f * (n[i] + kSteps[k][0] * u[i] + kSteps[k][1] * v[i]);
      c = {p[0], p[1], p[2], n[0], n[1], n[2]};
    }
    // Moves the quad's indices to this face's corners: face 2 starts at 8 and gives 8, 9, 10, 8,
    // 10, 11.
    const auto base = static_cast<unsigned short>(face * 4);
    const std::array<unsigned short, 6> quad{0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k) indices[static_cast<std::size_t>(face * 6 + k)] = base + quad[k];
  }
  return UnitMesh(corners.data(), 24, indices.data(), 36);
}

UnitMesh UnitMesh::Quad() {
  const std::array<Corner, 4> corners{{{-0.5f, -0.5f, 0, 0, 0, -1},
                                       {0.5f, -0.5f, 0, 0, 0, -1},
                                       {0.5f, 0.5f, 0, 0, 0, -1},
                                       {-0.5f, 0.5f, 0, 0, 0, -1}}};
  const std::array<unsigned short, 6> indices{0, 1, 2, 0, 2, 3};
  return UnitMesh(corners.data(), 4, indices.data(), 6);
}

void UnitMesh::Attach(GLuint buffer, int first) {
  // Compares the buffer's name and the start, not the contents: new data in the same buffer needs
  // no new pointers. first_ starts at -1, so the first call with a real start gets through.
  if (buffer == attached_ && first == first_) return;
  attached_ = buffer;
  first_ = first;
  glBindVertexArray(vao_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  // ES 3.0 has no draw call with a base instance, so the start is built into each attribute's
  // offset.
  const std::size_t base = sizeof(Instance) * static_cast<std::size_t>(first);
  struct Field {
    GLint components;
    std::size_t offset;
  };
  // The order sets the shader locations, position at 2 through emission at 8, so it must match the
  // vertex shaders' inputs.
  const std::array<Field, 7> fields{{{3, offsetof(Instance, position)},
                                     {4, offsetof(Instance, rotation)},
                                     {3, offsetof(Instance, scale)},
                                     {3, offsetof(Instance, center)},
                                     {3, offsetof(Instance, size)},
                                     {4, offsetof(Instance, color)},
                                     {4, offsetof(Instance, emission)}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto location = static_cast<GLuint>(2 + i);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, fields[i].components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + fields[i].offset));
    // A divisor of 1 moves the attribute on once per instance; with 0 it would change at each
    // corner.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
}

void UnitMesh::Draw(Gpu& gpu, int count) const {
  glBindVertexArray(vao_.Name());
  gpu.DrawElementsInstanced(GL_TRIANGLES, indexCount_, count);
  glBindVertexArray(0);
}

}  // namespace render
