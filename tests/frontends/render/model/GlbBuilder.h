// Builds small glTF binaries in code for the model tests: a JSON document written by hand beside one
// buffer, with accessors of whatever component type a case needs, so each test shows the bytes a file
// may hold rather than trusting an exporter.
#pragma once

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace render_test {

class GlbBuilder {
 public:
  GlbBuilder() {
    json_["asset"] = {{"version", "2.0"}};
    json_["scene"] = 0;
    json_["scenes"] = nlohmann::json::array({{{"nodes", nlohmann::json::array()}}});
  }

  nlohmann::json& Json() { return json_; }

  // An accessor over `values` written as `componentType` (5120 byte .. 5126 float), `type` "SCALAR",
  // "VEC2", ..., "MAT4"; integers are stored as given (normalized ones already scaled by the caller).
  template <typename T>
  int Accessor(const std::vector<T>& values, int componentType, const std::string& type, bool normalized = false,
               int stride = 0) {
    const int components = Components(type);
    const int size = ComponentSize(componentType);
    const std::size_t count = values.size() / static_cast<std::size_t>(components);
    const int elementStride = stride > 0 ? stride : components * size;
    Align(4);
    const std::size_t offset = bin_.size();
    bin_.resize(offset + count * static_cast<std::size_t>(elementStride), 0xEE);
    for (std::size_t i = 0; i < count; ++i)
      for (int c = 0; c < components; ++c)
        Put(bin_.data() + offset + i * elementStride + c * size, componentType,
            static_cast<double>(values[i * components + c]));
    nlohmann::json view = {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", count * elementStride}};
    if (stride > 0) view["byteStride"] = stride;
    json_["bufferViews"].push_back(view);
    nlohmann::json accessor = {{"bufferView", json_["bufferViews"].size() - 1},
                               {"componentType", componentType},
                               {"count", count},
                               {"type", type}};
    if (normalized) accessor["normalized"] = true;
    if (type == "VEC3" && componentType == 5126 && count > 0) {
      // POSITION accessors need their bounds.
      std::vector<double> lo(3, 1e30), hi(3, -1e30);
      for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c) {
          lo[c] = std::min(lo[c], static_cast<double>(values[i * 3 + c]));
          hi[c] = std::max(hi[c], static_cast<double>(values[i * 3 + c]));
        }
      accessor["min"] = lo;
      accessor["max"] = hi;
    }
    json_["accessors"].push_back(accessor);
    return static_cast<int>(json_["accessors"].size()) - 1;
  }

  // An image from encoded bytes (PNG or JPEG), its texture, and the texture's index.
  int Texture(const std::vector<std::uint8_t>& encoded, const std::string& mime) {
    Align(4);
    const std::size_t offset = bin_.size();
    bin_.insert(bin_.end(), encoded.begin(), encoded.end());
    json_["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", encoded.size()}});
    json_["images"].push_back({{"bufferView", json_["bufferViews"].size() - 1}, {"mimeType", mime}});
    json_["textures"].push_back({{"source", json_["images"].size() - 1}});
    return static_cast<int>(json_["textures"].size()) - 1;
  }

  int Node(const nlohmann::json& node, bool root = true) {
    json_["nodes"].push_back(node);
    const int index = static_cast<int>(json_["nodes"].size()) - 1;
    if (root) json_["scenes"][0]["nodes"].push_back(index);
    return index;
  }

  std::vector<std::uint8_t> Bytes() {
    Align(4);
    // A file with no binary data has no buffer and no chunk for it.
    if (!bin_.empty()) json_["buffers"] = nlohmann::json::array({{{"byteLength", bin_.size()}}});
    std::string text = json_.dump();
    while (text.size() % 4) text.push_back(' ');
    std::vector<std::uint8_t> out;
    const auto word = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    word(0x46546C67);  // "glTF"
    word(2);
    word(static_cast<std::uint32_t>(12 + 8 + text.size() + (bin_.empty() ? 0 : 8 + bin_.size())));
    word(static_cast<std::uint32_t>(text.size()));
    word(0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    if (bin_.empty()) return out;
    word(static_cast<std::uint32_t>(bin_.size()));
    word(0x004E4942);  // "BIN"
    out.insert(out.end(), bin_.begin(), bin_.end());
    return out;
  }

 private:
  static int Components(const std::string& type) {
    if (type == "SCALAR") return 1;
    if (type == "VEC2") return 2;
    if (type == "VEC3") return 3;
    if (type == "VEC4") return 4;
    return 16;  // MAT4
  }
  static int ComponentSize(int type) { return type == 5126 || type == 5125 ? 4 : type >= 5122 ? 2 : 1; }
  static void Put(std::uint8_t* at, int type, double v) {
    switch (type) {
      case 5120: {
        const auto x = static_cast<std::int8_t>(v);
        std::memcpy(at, &x, 1);
        break;
      }
      case 5121:
        *at = static_cast<std::uint8_t>(v);
        break;
      case 5122: {
        const auto x = static_cast<std::int16_t>(v);
        std::memcpy(at, &x, 2);
        break;
      }
      case 5123: {
        const auto x = static_cast<std::uint16_t>(v);
        std::memcpy(at, &x, 2);
        break;
      }
      case 5125: {
        const auto x = static_cast<std::uint32_t>(v);
        std::memcpy(at, &x, 4);
        break;
      }
      default: {
        const auto x = static_cast<float>(v);
        std::memcpy(at, &x, 4);
      }
    }
  }
  void Align(std::size_t n) {
    while (bin_.size() % n) bin_.push_back(0);
  }

  nlohmann::json json_;
  std::vector<std::uint8_t> bin_;
};

}  // namespace render_test
