// The small models the model tests load: a two-joint skinned column with animations of each kind of
// sampler, and a textured quad; built as glTF binaries by GlbBuilder.
#pragma once

#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "frontends/render/headless/Picture.h"
#include "tests/frontends/render/model/GlbBuilder.h"

namespace render_test {

// The share of a picture's rectangle whose pixels are more red than anything else, and brighter in red
// than `floor`: where the column's red texture shows.
inline double RedShare(const render::Picture& p, int x0, int y0, int x1, int y1, int floor = 40) {
  int red = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++all) {
      const std::uint32_t c = p.Pixel(x, y);
      const int r = static_cast<int>(c >> 16 & 255), g = static_cast<int>(c >> 8 & 255), b = static_cast<int>(c & 255);
      if (r > floor && r > 2 * g && r > 2 * b) ++red;
    }
  return static_cast<double>(red) / all;
}

constexpr int kByte = 5120, kUnsignedByte = 5121, kShort = 5122, kUnsignedShort = 5123, kUnsignedInt = 5125,
              kFloat = 5126;

// A solid image of `width` x `height` in one colour, encoded as PNG or JPEG.
inline std::vector<std::uint8_t> EncodedImage(int width, int height, std::uint32_t rgb, bool jpeg) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(static_cast<std::uint8_t>(rgb >> 16));
    pixels.push_back(static_cast<std::uint8_t>(rgb >> 8));
    pixels.push_back(static_cast<std::uint8_t>(rgb));
  }
  std::vector<std::uint8_t> out;
  const auto write = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  if (jpeg)
    stbi_write_jpg_to_func(write, &out, width, height, 3, pixels.data(), 95);
  else
    stbi_write_png_to_func(write, &out, width, height, 3, pixels.data(), width * 3);
  return out;
}

// A column 2 m tall, 0.4 m wide and 0.2 m deep (glTF z from -0.1 to +0.1), its feet on the origin: the
// lower joint "Root" at the origin carries its bottom, "Head" at 1 m its top, and the middle ring is
// shared half and half. A box, so it can be seen from any side in a picture. Its material is a PNG
// (`jpeg`: a JPEG) in `rgb`, with a faint emission. Animations:
//  - "Bend": Head turns 90 degrees about glTF +Z over 1 s (linear), Root stays;
//  - "Hop": Root steps up 0.5 m at 0.5 s (step);
//  - "Sway": Root's translation along glTF +Z on a cubic spline from 0 to 1 over 2 s, tangents 0;
//  - "Lean": Root's rotation as normalized 16-bit integers, 0 to 90 degrees about glTF +X over 1 s.
//  `edit` may change the document before it is written (a broken file for a test of refusals).
inline std::vector<std::uint8_t> TwoJointColumn(std::uint32_t rgb = 0xC03020, bool jpeg = false,
                                                const std::function<void(GlbBuilder&)>& edit = {}) {
  GlbBuilder b;
  std::vector<float> positions, normals, uvs;
  std::vector<std::uint8_t> joints;
  std::vector<std::uint8_t> weights;  // normalized bytes
  const float ys[3] = {0.0f, 1.0f, 2.0f};
  // Four sides, each a strip of two quads from the bottom ring to the top one.
  struct Side {
    float nx, nz;
  };
  const Side sides[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  std::vector<std::uint16_t> indices;
  for (const Side& s : sides) {
    const auto base = static_cast<std::uint16_t>(positions.size() / 3);
    // Its left and right edges as seen from outside, so the quads run counter-clockwise there (glTF is
    // right-handed, Y up: a viewer's right is up x outward).
    const float rx = s.nz, rz = -s.nx;
    const float cx = s.nx * 0.2f, cz = s.nz * 0.1f, half = std::fabs(rx) * 0.2f + std::fabs(rz) * 0.1f;
    for (int ring = 0; ring < 3; ++ring)
      for (int edge = 0; edge < 2; ++edge) {
        const float side = edge ? half : -half;
        positions.insert(positions.end(), {cx + rx * side, ys[ring], cz + rz * side});
        normals.insert(normals.end(), {s.nx, 0, s.nz});
        uvs.insert(uvs.end(), {static_cast<float>(edge), ys[ring] / 2});
        const std::uint8_t j0 = ring == 2 ? 1 : 0;
        joints.insert(joints.end(), {j0, 1, 0, 0});
        const std::uint8_t w0 = ring == 1 ? 128 : 255, w1 = ring == 1 ? 127 : 0;
        weights.insert(weights.end(), {w0, w1, 0, 0});
      }
    for (int ring = 0; ring < 2; ++ring) {
      const auto r = static_cast<std::uint16_t>(base + ring * 2);
      indices.insert(indices.end(), {r, static_cast<std::uint16_t>(r + 1), static_cast<std::uint16_t>(r + 3), r,
                                     static_cast<std::uint16_t>(r + 3), static_cast<std::uint16_t>(r + 2)});
    }
  }
  const int position = b.Accessor(positions, kFloat, "VEC3");
  const int normal = b.Accessor(normals, kFloat, "VEC3");
  const int uv = b.Accessor(uvs, kFloat, "VEC2");
  const int joint = b.Accessor(joints, kUnsignedByte, "VEC4");
  const int weight = b.Accessor(weights, kUnsignedByte, "VEC4", true);
  const int index = b.Accessor(indices, kUnsignedShort, "SCALAR");
  const int texture = b.Texture(EncodedImage(4, 4, rgb, jpeg), jpeg ? "image/jpeg" : "image/png");
  nlohmann::json& j = b.Json();
  j["materials"].push_back({{"name", "Skin"},
                            {"pbrMetallicRoughness",
                             {{"baseColorTexture", {{"index", texture}}}, {"metallicFactor", 0.0}, {"roughnessFactor", 0.6}}},
                            {"emissiveFactor", {0.05, 0.05, 0.05}}});
  j["meshes"].push_back(
      {{"name", "Column"},
       {"primitives",
        {{{"attributes", {{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", uv}, {"JOINTS_0", joint},
                          {"WEIGHTS_0", weight}}},
          {"indices", index},
          {"material", 0}}}}});
  // Nodes: 0 Root, 1 Head (child), 2 the mesh.
  b.Node({{"name", "Root"}, {"children", {1}}});
  b.Node({{"name", "Head"}, {"translation", {0, 1, 0}}}, false);
  b.Node({{"name", "Body"}, {"mesh", 0}, {"skin", 0}});
  const int binds = b.Accessor(std::vector<float>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,  //
                                                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1},
                               kFloat, "MAT4");
  j["skins"].push_back({{"name", "Rig"}, {"joints", {0, 1}}, {"inverseBindMatrices", binds}});
  const float s = std::sqrt(0.5f);
  const int t01 = b.Accessor(std::vector<float>{0, 1}, kFloat, "SCALAR");
  const int bend = b.Accessor(std::vector<float>{0, 0, 0, 1, 0, 0, s, s}, kFloat, "VEC4");
  j["animations"].push_back({{"name", "Bend"},
                             {"samplers", {{{"input", t01}, {"output", bend}, {"interpolation", "LINEAR"}}}},
                             {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}}}}});
  const int hopTimes = b.Accessor(std::vector<float>{0, 0.5f}, kFloat, "SCALAR");
  const int hop = b.Accessor(std::vector<float>{0, 0, 0, 0, 0.5f, 0}, kFloat, "VEC3");
  j["animations"].push_back({{"name", "Hop"},
                             {"samplers", {{{"input", hopTimes}, {"output", hop}, {"interpolation", "STEP"}}}},
                             {"channels", {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}});
  const int swayTimes = b.Accessor(std::vector<float>{0, 2}, kFloat, "SCALAR");
  // in-tangent, value, out-tangent per key.
  const int sway = b.Accessor(std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, kFloat, "VEC3");
  j["animations"].push_back({{"name", "Sway"},
                             {"samplers", {{{"input", swayTimes}, {"output", sway}, {"interpolation", "CUBICSPLINE"}}}},
                             {"channels", {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}});
  const auto q = [](float v) { return static_cast<std::int16_t>(std::lround(v * 32767.0f)); };
  const int lean = b.Accessor(std::vector<std::int16_t>{0, 0, 0, q(1), q(s), 0, 0, q(s)}, kShort, "VEC4", true);
  j["animations"].push_back({{"name", "Lean"},
                             {"samplers", {{{"input", t01}, {"output", lean}}}},
                             {"channels", {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "rotation"}}}}}}});
  if (edit) edit(b);
  return b.Bytes();
}

}  // namespace render_test
