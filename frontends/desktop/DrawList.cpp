// Frustum clipping (Sutherland-Hodgman), projection and back-to-front submission of office polygons.
#include "frontends/desktop/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace desktop {
namespace {

using engine::Vec3;

// Collects convex polygons, clips them in view space, projects what is left and later draws it
// from far to near. Add passes each polygon through five planes, swapping between two reused
// buffers, and appends the result to one shared vertex array. Draw sorts indices by depth and
// hands each polygon's slice of that array to the rasterizer. The list keeps its contents after
// Draw, so Clear has to come before the next picture's polygons.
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
    // The edge crosses the plane, so the signs differ and the divisor cannot be zero. With da 3
    // and db -1 the new vertex lies at t 0.75.
    if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
  }
}

}  // namespace

void DrawList::Clear() {
  polygons_.clear();
  vertices_.clear();
}

void DrawList::Add(const ViewProjector& view, std::span<const ViewVertex> polygon, int picture, float depth) {
  if (polygon.size() < 3) return;
  // Quick rejection: entirely behind the eye or beyond the far plane.
  bool anyFront = false, anyNear = false;
  for (const ViewVertex& v : polygon) {
    anyFront |= v.view.z > view.NearClip();
    anyNear |= v.view.z < view.FarClip();
  }
  // The far plane only rejects whole polygons; one that crosses it is kept uncut.
  if (!anyFront || !anyNear) return;
  clipA_.assign(polygon.begin(), polygon.end());
  // The side planes get a guard band, so no edge of the picture shows a seam; the near plane is exact.
  const float gx = view.TanHalfX() * 1.05f, gy = view.TanHalfY() * 1.05f;
  const float nearZ = view.NearClip();
  // Cutting at the near plane before projecting keeps points at or behind the eye out of Project.
  ClipAgainst(clipA_, clipB_, [nearZ](Vec3 p) { return p.z - nearZ; });
  if (clipB_.size() < 3) return;
  // Keeps x up to z * gx: at depth 2 with gx 1.05, that is x up to 2.1.
  ClipAgainst(clipB_, clipA_, [gx](Vec3 p) { return p.z * gx - p.x; });
  if (clipA_.size() < 3) return;
  ClipAgainst(clipA_, clipB_, [gx](Vec3 p) { return p.z * gx + p.x; });
  if (clipB_.size() < 3) return;
  ClipAgainst(clipB_, clipA_, [gy](Vec3 p) { return p.z * gy - p.y; });
  if (clipA_.size() < 3) return;
  ClipAgainst(clipA_, clipB_, [gy](Vec3 p) { return p.z * gy + p.y; });
  if (clipB_.size() < 3) return;

  // Records where the vertices will start, so it must come before they are appended. An index
  // stays valid when the array grows.
  Polygon poly{depth, picture, static_cast<std::uint32_t>(vertices_.size()),
               static_cast<std::uint32_t>(clipB_.size())};
  for (const ViewVertex& v : clipB_) {
    const engine::Vec2 p = view.Project(v.view);
    auto channel = [](float c) { return std::clamp(c, 0.0f, 1.0f) * 255.0f; };
    vertices_.push_back(
        {p.x, p.y, channel(v.color.r), channel(v.color.g), channel(v.color.b), v.uv.x, v.uv.y});
  }
  polygons_.push_back(poly);
}

void DrawList::Draw(SpanRasterizer& raster, std::span<const PixelBuffer> pictures) {
  order_.resize(polygons_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  // Equal depths keep the order they were added in: depths 5, 9, 5 draw as 1, 0, 2.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return polygons_[a].depth > polygons_[b].depth; });
  for (std::uint32_t index : order_) {
    const Polygon& poly = polygons_[index];
    const std::span<const RasterVertex> points(vertices_.data() + poly.first, poly.count);
    // An index outside the given pictures, or an invalid picture, falls back to the vertex
    // colours.
    if (poly.picture >= 0 && poly.picture < static_cast<int>(pictures.size()) &&
        pictures[poly.picture].Valid()) {
      raster.FillPicture(points, pictures[poly.picture]);
    } else {
      raster.Fill(points);
    }
  }
}

}  // namespace desktop
