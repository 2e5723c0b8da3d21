// Reads a glTF 2.0 binary (.glb, images inside) into a Model in game coordinates, through tinygltf:
// every accessor type the format allows, JPEG and PNG images decoded to RGBA.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "frontends/render/model/Model.h"

namespace render {

class GltfReader {
 public:
  // The most joints a skin may have: what the skinning program holds in its uniforms on a phone.
  static constexpr int kMaxJoints = 40;

  // The model, or none with what is wrong in `error` (a file that is not glTF, a broken accessor, an
  // index out of range, a skin of too many joints).
  static std::optional<Model> Read(std::span<const std::uint8_t> glb, std::string& error);
  // The same from a file; `error` says when it cannot be read.
  static std::optional<Model> ReadFile(const std::string& path, std::string& error);
};

}  // namespace render
