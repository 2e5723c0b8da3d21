// Interleaved vertices as the model keeps them; 16-bit indices where the primitive is small enough.
#include "frontends/render/model/GpuModel.h"

#include <algorithm>
#include <cstdint>

namespace render {
namespace {

// Turns a CPU model into GL objects that can be drawn without touching the source lists again. The
// constructor sends the primitives through Upload and shrinks oversized images with Halved before
// making their textures. Both lists keep the model's order, so a node's mesh index and a
// material's image index work here unchanged. Draw needs only the vertex array, because it
// remembers the attribute layout and the index buffer.
GpuModel::Primitive Upload(Gpu& gpu, const ModelPrimitive& in) {
  GpuModel::Primitive out;
  out.vao = GlVertexArray::Make();
  out.vertices = GlBuffer::Make();
  out.indices = GlBuffer::Make();
  out.material = in.material;
  out.skinned = in.skinned;
  out.count = static_cast<GLsizei>(in.indices.size());
  glBindVertexArray(out.vao.Name());
  // The attribute calls below record whichever buffer is bound here, so this bind must come before
  // them.
  glBindBuffer(GL_ARRAY_BUFFER, out.vertices.Name());
  gpu.BufferData(GL_ARRAY_BUFFER, in.vertices.size() * sizeof(ModelVertex), in.vertices.data(), GL_STATIC_DRAW);
  const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  constexpr GLsizei stride = sizeof(ModelVertex);
  const auto floats = [&](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, at(offset));
  };
  floats(GpuModel::kPosition, 3, offsetof(ModelVertex, position));
  floats(GpuModel::kNormal, 3, offsetof(ModelVertex, normal));
  floats(GpuModel::kTangent, 4, offsetof(ModelVertex, tangent));
  floats(GpuModel::kUv0, 2, offsetof(ModelVertex, uv0));
  floats(GpuModel::kUv1, 2, offsetof(ModelVertex, uv1));
  glEnableVertexAttribArray(GpuModel::kJoints);
  glVertexAttribIPointer(GpuModel::kJoints, 4, GL_UNSIGNED_SHORT, stride, at(offsetof(ModelVertex, joints)));
  floats(GpuModel::kWeights, 4, offsetof(ModelVertex, weights));
  // The index buffer's binding is stored in the vertex array, so this must happen while that array
  // is still bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.indices.Name());
  // With 65536 vertices the highest index is 65535, which just fits 16 bits; one vertex more would
  // need 65536, which would wrap to 0.
  if (in.vertices.size() <= 65536) {
    const std::vector<std::uint16_t> small(in.indices.begin(), in.indices.end());
    gpu.BufferData(GL_ELEMENT_ARRAY_BUFFER, small.size() * 2, small.data(), GL_STATIC_DRAW);
  } else {
    out.indexType = GL_UNSIGNED_INT;
    gpu.BufferData(GL_ELEMENT_ARRAY_BUFFER, in.indices.size() * 4, in.indices.data(), GL_STATIC_DRAW);
  }
  // The vertex array is released first, so that later index buffer binds cannot change it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return out;
}

// Half the image each way, each pixel the mean of the four it covers (an odd last row or column is
// dropped).
ModelImage Halved(const ModelImage& in) {
  ModelImage out;
  out.name = in.name;
  // A side never goes below one pixel, so an 8 by 1 strip becomes 4 by 1, 2 by 1 and then 1 by 1.
  out.width = std::max(1, in.width / 2);
  out.height = std::max(1, in.height / 2);
  out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  // The clamp matters when a side is one pixel long: column 1 is then read as column 0 again
  // instead of running past the row.
  const auto at = [&](int x, int y, int c) {
    x = std::min(x, in.width - 1);
    y = std::min(y, in.height - 1);
    return static_cast<int>(in.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)]);
  };
  // Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
  // 11 where 43 / 4 would give 10.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>((at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                       at(2 * x + 1, 2 * y + 1, c) + 2) / 4);
  return out;
}

}  // namespace

GpuModel::GpuModel(Gpu& gpu, const Model& model, int maxSide) {
  for (const ModelMesh& mesh : model.meshes) {
    std::vector<Primitive>& primitives = meshes_.emplace_back();
    for (const ModelPrimitive& p : mesh.primitives) primitives.push_back(Upload(gpu, p));
  }
  for (const ModelImage& original : model.images) {
    ModelImage smaller;
    // The original is used without a copy if it fits. Halved returns a new image before `smaller`
    // is overwritten, so it can read from `smaller` itself. With a limit of 1024, 3000 by 1000
    // goes to 1500 by 500, then 750 by 250. The limit must be at least 1, as Halved stops there.
    const ModelImage* fits = &original;
    while (fits->width > maxSide || fits->height > maxSide) fits = &(smaller = Halved(*fits));
    const ModelImage& image = *fits;
    GlTexture& texture = images_.emplace_back(GlTexture::Make());
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    const std::size_t bytes = image.rgba.size();
    // glTF's first row is the top of the image, where its UV v is 0: uploaded as it stands, GL's t runs
    // down the picture just as v does.
    gpu.TexImage2D(GL_TEXTURE_2D, GL_RGBA8, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.rgba.data(), bytes);
    gpu.GenerateMipmap();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // A 1024 by 1024 image counts 4194304 + 1398101 bytes.
    textureBytes_ += bytes + bytes / 3;  // the mipmaps add a third
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GpuModel::Draw(Gpu& gpu, const Primitive& primitive) {
  glBindVertexArray(primitive.vao.Name());
  gpu.DrawElements(GL_TRIANGLES, primitive.count, primitive.indexType);
}

GlTexture GpuModel::Solid(Gpu& gpu, std::uint32_t rgba) {
  GlTexture texture = GlTexture::Make();
  // Shifting puts red first whatever the machine's byte order: 0x8080ffff becomes 128, 128, 255,
  // 255.
  const std::uint8_t texel[4] = {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  gpu.TexImage2D(GL_TEXTURE_2D, GL_RGBA8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel, sizeof texel);
  // GL's default minifying filter expects mipmaps, and without them this single-level texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

}  // namespace render
