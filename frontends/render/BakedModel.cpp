// The light maps are read from the asset's extras: {"night": i, "lamp": j, "monitor": k} and a scale.
#include "frontends/render/BakedModel.h"

#include <cmath>

#include "frontends/render/model/GltfReader.h"

namespace render {
namespace {

// Turns a model file into a BakedModel: Load reads it, finds its light maps by these names,
// averages the night's map into an ambient light, lists the static nodes, solves the rest pose and
// uploads the model. A missing model or night map returns null with the reason in `error`. The
// names stand in BakedLight's order, because Lightmap indexes the same array by that enum.
constexpr std::array<const char*, kBakedLights> kLightNames{"night", "lamp", "monitor"};

// Display values to linear light and back, as the light-map program takes them (a gamma of 2).
float Linear(std::uint8_t c) {
  const float v = static_cast<float>(c) / 255.0f;
  return v * v;
}

// Averages in linear light, then scales and takes the root to get a display value. If every lit
// texel is 51, each counts as 0.2 squared, 0.04; a scale of 4 makes 0.16, and the result is 0.4.
engine::Color MeanLight(const ModelImage& map, float scale) {
  double sum[3]{};
  std::size_t lit = 0;
  for (std::size_t i = 0; i + 3 < map.rgba.size(); i += 4) {
    // Texels no surface uses are black: they are left out.
    if (map.rgba[i] + map.rgba[i + 1] + map.rgba[i + 2] < 6) continue;
    for (int c = 0; c < 3; ++c) sum[c] += Linear(map.rgba[i + static_cast<std::size_t>(c)]);
    ++lit;
  }
  // With no lit texel the mean would divide by zero, so the answer is black.
  if (lit == 0) return {0, 0, 0, 1};
  const auto display = [&](double s) {
    return static_cast<float>(std::sqrt(s / static_cast<double>(lit) * scale));
  };
  return {display(sum[0]), display(sum[1]), display(sum[2]), 1};
}

}  // namespace

std::unique_ptr<BakedModel> BakedModel::Load(Gpu& gpu, const std::string& path, std::string& error) {
  std::optional<Model> model = GltfReader::ReadFile(path, error);
  if (!model) return nullptr;
  auto out = std::unique_ptr<BakedModel>(new BakedModel);
  out->model_ = std::move(*model);
  const Model& m = out->model_;
  const nlohmann::json& extras = m.extras;
  const nlohmann::json* maps = extras.is_object() && extras.contains("lightmaps") ? &extras["lightmaps"] : nullptr;
  for (std::size_t i = 0; i < kBakedLights; ++i) {
    if (!maps || !maps->is_object() || !maps->contains(kLightNames[i])) continue;
    const nlohmann::json& index = (*maps)[kLightNames[i]];
    // An index outside the images is dropped and the slot stays -1, so a set slot can index
    // `images` directly.
    if (index.is_number_integer() && index.get<int>() >= 0 && index.get<int>() < static_cast<int>(m.images.size()))
      out->lightmaps_[i] = index.get<int>();
  }
  if (out->lightmaps_[0] < 0) {
    error = path + " names no light map of the night in its asset extras";
    return nullptr;
  }
  if (extras.contains("lightmapScale") && extras["lightmapScale"].is_number() &&
      extras["lightmapScale"].get<float>() > 0.0f)
    out->scale_ = extras["lightmapScale"].get<float>();
  out->nightAmbient_ = MeanLight(m.images[static_cast<std::size_t>(out->lightmaps_[0])], out->scale_);
  for (std::size_t n = 0; n < m.nodes.size(); ++n)
    if (m.nodes[n].mesh >= 0 && m.nodes[n].name.starts_with("Static")) out->static_.push_back(static_cast<int>(n));
  // NodeAtRest reads its placements from this solved pose.
  out->rest_.Rest(m);
  out->rest_.Solve(m);
  out->gpu_ = std::make_unique<GpuModel>(gpu, m);
  return out;
}

std::optional<glm::mat4> BakedModel::NodeAtRest(std::string_view name) const {
  const int node = model_.NodeNamed(name);
  if (node < 0) return std::nullopt;
  return rest_.World(node);
}

}  // namespace render
