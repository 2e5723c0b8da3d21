// Small baked models for the tests of the office's and the camera rooms' models: a floor with a light
// map of the night (and, when asked, of the lamp), a camera, spots and a spot area; written as glTF
// binaries by GlbBuilder into a folder of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/frontends/render/model/TinyModels.h"

namespace render_test {

// A floor 4 m square at the origin in glTF coordinates (the game's Z is glTF's negated), its light maps
// solid grey; a camera `FeedCamera` 5 m back on the game's -Z at 2 m, looking along the game's +Z;
// `Spot.Varnok` at the game's (1, 0, 2); `SpotArea` over the middle, 2 m either way along X and 3 m
// along Z. `edit` may change the document before it is written.
inline std::vector<std::uint8_t> BakedRoom(const std::function<void(GlbBuilder&)>& edit = {}) {
  GlbBuilder b;
  const int position = b.Accessor(std::vector<float>{-2, 0, -2, 2, 0, -2, 2, 0, 2, -2, 0, 2}, kFloat, "VEC3");
  const int normal = b.Accessor(std::vector<float>{0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, kFloat, "VEC3");
  const int uv = b.Accessor(std::vector<float>{0, 0, 1, 0, 1, 1, 0, 1}, kFloat, "VEC2");
  const int index = b.Accessor(std::vector<std::uint16_t>{0, 2, 1, 0, 3, 2}, kUnsignedShort, "SCALAR");
  const int base = b.Texture(EncodedImage(4, 4, 0xB0B0B0, false), "image/png");
  const int night = b.Texture(EncodedImage(4, 4, 0x404040, false), "image/png");
  nlohmann::json& j = b.Json();
  j["asset"]["extras"] = {{"lightmaps", {{"night", night}}}, {"lightmapScale", 2.0}};
  j["materials"].push_back({{"name", "Floor"},
                            {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", base}}}, {"metallicFactor", 0.0}}}});
  j["meshes"].push_back({{"name", "StaticFloor"},
                         {"primitives",
                          {{{"attributes", {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv},
                                            {"TEXCOORD_1", uv}}},
                            {"indices", index},
                            {"material", 0}}}}});
  j["cameras"].push_back({{"name", "FeedCamera"},
                          {"type", "perspective"},
                          {"perspective", {{"yfov", 1.0}, {"znear", 0.05}, {"zfar", 40.0}, {"aspectRatio", 1.6}}}});
  b.Node({{"name", "StaticFloor"}, {"mesh", 0}});
  // A glTF camera looks along its -Z, the game's +Z.
  b.Node({{"name", "FeedCamera"}, {"camera", 0}, {"translation", {0, 2, 5}}});
  b.Node({{"name", "Spot.Varnok"}, {"translation", {1, 0, -2}}});
  b.Node({{"name", "SpotArea"}, {"scale", {2, 0.01, 3}}});
  if (edit) edit(b);
  return b.Bytes();
}

// Writes `bytes` as `name` into a fresh folder for the test, and returns the folder.
inline std::string ArtFolder(const std::string& test, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "art" / test;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<std::streamsize>(bytes.size()));
  return dir.string();
}

}  // namespace render_test
