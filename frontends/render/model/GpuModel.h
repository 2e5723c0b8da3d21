// A model's meshes and images on the GPU, uploaded once when it is made: a vertex array per primitive
// (the attribute locations below, which every model program reads) and a mipmapped texture per image.
// It knows how much texture memory it holds.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/model/Model.h"

namespace render {

class GpuModel {
 public:
  // Where a model program finds each vertex attribute.
  enum Location : GLuint { kPosition, kNormal, kTangent, kUv0, kUv1, kJoints, kWeights };

  // Images with a side longer than `maxSide` are halved until they fit.
  GpuModel(Gpu& gpu, const Model& model, int maxSide = 1 << 16);

  struct Primitive {
    GlVertexArray vao;
    GlBuffer vertices, indices;
    GLsizei count = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    int material = -1;
    bool skinned = false;
  };
  // The primitives of mesh `mesh`, in the file's order.
  const std::vector<Primitive>& Mesh(int mesh) const { return meshes_[static_cast<std::size_t>(mesh)]; }
  // The texture of image `image`; 0 for -1.
  GLuint Image(int image) const { return image < 0 ? 0 : images_[static_cast<std::size_t>(image)].Name(); }
  // Bytes of texture memory its images take, mipmaps included.
  std::size_t TextureBytes() const { return textureBytes_; }

  static void Draw(Gpu& gpu, const Primitive& primitive);

  // A one-texel texture of `rgba` (0xRRGGBBAA): what a material without a map of its own reads.
  static GlTexture Solid(Gpu& gpu, std::uint32_t rgba);

 private:
  std::vector<std::vector<Primitive>> meshes_;
  std::vector<GlTexture> images_;
  std::size_t textureBytes_ = 0;
};

}  // namespace render
