// Frustum clipping (Sutherland-Hodgman), projection and back-to-front submission of office polygons.
#include "frontends/desktop/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace desktop {
namespace {

using engine::Vec3;

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
  return {Vec3::Lerp(a.view, b.view, t), engine::Color::LerpUnclamped(a.color, b.color, t),
          engine::Vec2::Lerp(a.uv, b.uv, t)};
}

// Keeps the part of the polygon where plane(v) >= 0.
template <class Plane>
void ClipAgainst(const std::vector<ViewVertex>& in, std::vector<ViewVertex>& out, Plane plane) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ViewVertex& a = in[i];
    const ViewVertex& b = in[(i + 1) % n];
    const float da = plane(a.view), db = plane(b.view);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
}

}  // namespace

void DrawList::Clear() {
  polygons_.clear();
  vertices_.clear();
}

void DrawList::Add(const ViewProjector& view, std::span<const ViewVertex> polygon, int texture, float depth) {
  if (polygon.size() < 3) return;
  // Quick rejection: entirely behind the eye or beyond the far plane.
  bool anyFront = false, anyNear = false;
  for (const ViewVertex& v : polygon) {
    anyFront |= v.view.z > view.NearClip();
    anyNear |= v.view.z < view.FarClip();
  }
  if (!anyFront || !anyNear) return;
  clipA_.assign(polygon.begin(), polygon.end());
  // The side planes get a guard band, so no edge of the picture shows a seam; the near plane is exact.
  const float gx = view.TanHalfX() * 1.05f, gy = view.TanHalfY() * 1.05f;
  const float nearZ = view.NearClip();
  ClipAgainst(clipA_, clipB_, [nearZ](Vec3 p) { return p.z - nearZ; });
  if (clipB_.size() < 3) return;
  ClipAgainst(clipB_, clipA_, [gx](Vec3 p) { return p.z * gx - p.x; });
  if (clipA_.size() < 3) return;
  ClipAgainst(clipA_, clipB_, [gx](Vec3 p) { return p.z * gx + p.x; });
  if (clipB_.size() < 3) return;
  ClipAgainst(clipB_, clipA_, [gy](Vec3 p) { return p.z * gy - p.y; });
  if (clipA_.size() < 3) return;
  ClipAgainst(clipA_, clipB_, [gy](Vec3 p) { return p.z * gy + p.y; });
  if (clipB_.size() < 3) return;

  Polygon poly{depth, texture, static_cast<std::uint32_t>(vertices_.size()),
               static_cast<std::uint32_t>(clipB_.size())};
  for (const ViewVertex& v : clipB_) {
    const engine::Vec2 p = view.Project(v.view);
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
    vertices_.push_back(out);
  }
  polygons_.push_back(poly);
}

void DrawList::Submit(SDL_Renderer* renderer, std::span<SDL_Texture* const> textures) {
  order_.resize(polygons_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return polygons_[a].depth > polygons_[b].depth; });
  auto flush = [&](int texture) {
    if (runIndices_.empty()) return;
    SDL_Texture* tex =
        texture >= 0 && texture < static_cast<int>(textures.size()) ? textures[texture] : nullptr;
    SDL_RenderGeometry(renderer, tex, runVertices_.data(), static_cast<int>(runVertices_.size()),
                       runIndices_.data(), static_cast<int>(runIndices_.size()));
    runVertices_.clear();
    runIndices_.clear();
  };
  int runTexture = -2;
  for (std::uint32_t index : order_) {
    const Polygon& poly = polygons_[index];
    if (poly.texture != runTexture) {
      flush(runTexture);
      runTexture = poly.texture;
    }
    const int base = static_cast<int>(runVertices_.size());
    runVertices_.insert(runVertices_.end(), vertices_.begin() + poly.first,
                        vertices_.begin() + poly.first + poly.count);
    for (std::uint32_t k = 1; k + 1 < poly.count; ++k) {
      runIndices_.push_back(base);
      runIndices_.push_back(base + static_cast<int>(k));
      runIndices_.push_back(base + static_cast<int>(k) + 1);
    }
  }
  flush(runTexture);
}

}  // namespace desktop
