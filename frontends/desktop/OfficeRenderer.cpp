// The office pass: shapes into faces, faces into lit cells, cells through the draw list to the screen.
#include "frontends/desktop/OfficeRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/ViewCamera.h"

namespace desktop {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The light, fog and eye of one frame, filled in by Draw and handed down to AddFace, which calls
// Shade at each grid corner. `lights` points into the caller's SceneVisuals, so a Lighting must
// not outlive that Draw call.
struct OfficeRenderer::Lighting {
  const std::vector<LightInstance>* lights;
  Color ambient;
  Color fog;
  float fogStart, fogEnd;
  Vec3 eye;

  // Light reaching a point with normal n, times the surface colour, plus glow, then fog.
  Color Shade(Vec3 p, Vec3 n, const ShapeInstance& s) const {
    const float distance = Vec3::Distance(p, eye);
    // Fog is 0 up to fogStart and 1 from fogEnd on: with 5 and 25, a point 10 away gets 0.25. The
    // 0.01 floor keeps the division defined when both distances are equal.
    const float fogT = std::clamp((distance - fogStart) / std::max(0.01f, fogEnd - fogStart), 0.0f, 1.0f);
    if (s.unlit) {
      const Color c{s.color.r + s.emission.r, s.color.g + s.emission.g, s.color.b + s.emission.b, 1};
      // Unlit shapes take half the fog, so even beyond fogEnd they keep half of their own colour.
      return Color::Lerp(c, fog, fogT * 0.5f);
    }
    // Ambient is a little stronger from above, so the boxes keep their shape in the dark.
    const float sky = 0.8f + 0.2f * n.y;
    // A face looking straight up gets the whole ambient, a wall 0.8 of it and a face looking down
    // 0.6.
    float r = ambient.r * sky, g = ambient.g * sky, b = ambient.b * sky;
    for (const LightInstance& light : *lights) {
      const Vec3 toLight = light.position - p;
      const float d = toLight.Length();
      // The lower bound protects the division by d below; a light sitting on the point itself adds
      // nothing.
      if (d >= light.range || d < 1e-4f) continue;
      const float fall = 1.0f - d / light.range;
      // The 0.15 share reaches faces turned away from the light too, so they don't drop to bare
      // ambient.
      const float lambert = std::max(0.0f, Vec3::Dot(n, toLight / d)) * 0.85f + 0.15f;
      // Squaring brings the light smoothly to zero at its range, so the cut-off above leaves no
      // edge. Halfway out, a face turned straight to the light gets 0.25.
      const float k = fall * fall * lambert;
      r += light.color.r * k;
      g += light.color.g * k;
      b += light.color.b * k;
    }
    const Color lit{s.color.r * r + s.emission.r, s.color.g * g + s.emission.g, s.color.b * b + s.emission.b,
                    1};
    return Color::Lerp(lit, fog, fogT);
  }
};

void OfficeRenderer::Draw(PixelBuffer target, const SceneVisuals& visuals, const PixelBuffer& monitorPicture,
                          const OfficeQuality& quality) {
  if (!target.Valid()) return;
  const engine::ViewCamera fallback;
  const engine::ViewCamera& camera = visuals.camera ? *visuals.camera : fallback;
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  SpanRasterizer raster(target);
  raster.Clear(Rgb(byte(camera.background.r), byte(camera.background.g), byte(camera.background.b)));
  // Emptied before the camera check, so a scene without a camera reports zero polygons instead of
  // the last frame's count.
  list_.Clear();
  if (!visuals.camera) return;
  const ViewProjector view(visuals.eye, visuals.eyeRotation, camera.fieldOfView,
                           static_cast<float>(target.width), static_cast<float>(target.height),
                           camera.nearClip, camera.farClip);
  const Lighting lighting{&visuals.lights, camera.ambient, camera.fogColor,
                          camera.fogStart, camera.fogEnd,  visuals.eye};
  // Shapes only queue their cells here; painter's order needs the whole list before the first one
  // is drawn.
  for (const ShapeInstance& shape : visuals.shapes) AddShape(view, shape, lighting, quality);
  // The monitor picture is entry 0, the index AddFace gives textured cells; the others carry -1.
  const std::array<PixelBuffer, 1> pictures{monitorPicture};
  list_.Draw(raster, pictures);
}

void OfficeRenderer::AddShape(const ViewProjector& view, const ShapeInstance& shape, const Lighting& lighting,
                              const OfficeQuality& quality) {
  const Vec3 half = Vec3::Scale(shape.size, shape.scale) * 0.5f;
  // The shape's own centre offset is scaled first and then rotated, so it turns with the shape.
  const Vec3 center = shape.position + shape.rotation * Vec3::Scale(shape.center, shape.scale);
  const Vec3 ax = shape.rotation * Vec3{half.x, 0, 0};
  const Vec3 ay = shape.rotation * Vec3{0, half.y, 0};
  const Vec3 az = shape.rotation * Vec3{0, 0, half.z};
  if (shape.kind == engine::MeshShape::Kind::Quad) {
    // Seen from either side; the normal turns to the eye. Texture coordinates follow the front (-z side).
    Vec3 normal = (shape.rotation * Vec3{0, 0, -1});
    if (Vec3::Dot(normal, view.Eye() - center) < 0) normal = -normal;
    AddFace(view, center, ax, ay, normal, shape, lighting, quality);
    return;
  }
  // Each entry holds the offset from the box centre to a face, then that face's two half edges.
  // The offset doubles as the outward direction, and u cross v points the same way in all six.
  const std::array<std::array<Vec3, 3>, 6> faces{
      {{az, ax, ay}, {-az, -ax, ay}, {ax, -az, ay}, {-ax, az, ay}, {ay, ax, -az}, {-ay, ax, az}}};
  for (const auto& [offset, u, v] : faces) {
    const Vec3 faceCenter = center + offset;
    const Vec3 normal = offset.Normalized();
    // A face is flat, so its centre decides for all of it. An eye inside the box sees none of the
    // faces.
    if (Vec3::Dot(normal, view.Eye() - faceCenter) <= 0) continue;  // facing away
    AddFace(view, faceCenter, u, v, normal, shape, lighting, quality);
  }
}

void OfficeRenderer::AddFace(const ViewProjector& view, Vec3 center, Vec3 u, Vec3 v, Vec3 normal,
                             const ShapeInstance& shape, const Lighting& lighting,
                             const OfficeQuality& quality) {
  const float cell = std::max(0.05f, quality.cellSize);
  const bool textured = shape.showsMonitor;
  // u is half an edge, hence the doubling: a side of 3.2 with cells of 0.5 gives 7 cells. maxCells
  // must be at least 1 for the clamp to be valid. The monitor stays one cell because no light
  // varies across it.
  const int nu =
      textured ? 1 : std::clamp(static_cast<int>(std::ceil(u.Length() * 2 / cell)), 1, quality.maxCells);
  const int nv =
      textured ? 1 : std::clamp(static_cast<int>(std::ceil(v.Length() * 2 / cell)), 1, quality.maxCells);
  // Neighbouring cells share corners, so each corner is shaded once, and nu by nv cells need one
  // more corner each way. Every entry is overwritten below, so nothing is left from the previous
  // face.
  grid_.resize(static_cast<std::size_t>((nu + 1) * (nv + 1)));
  const Vec3 origin = center - u - v;
  for (int j = 0; j <= nv; ++j) {
    for (int i = 0; i <= nu; ++i) {
      const float fu = static_cast<float>(i) / nu, fv = static_cast<float>(j) / nv;
      const Vec3 p = origin + u * (2 * fu) + v * (2 * fv);
      ViewVertex& out = grid_[static_cast<std::size_t>(j * (nu + 1) + i)];
      out.view = view.ToView(p);
      out.color = textured ? Color{1, 1, 1, 1} : lighting.Shade(p, normal, shape);
      // Row 0 of the grid is the face's -v edge, while the texture's v runs the other way, so it
      // is flipped.
      out.uv = {fu, 1.0f - fv};
    }
  }
  // A quad's u axis is its local +x; seen from the back the picture would mirror, which a monitor never is.
  std::array<ViewVertex, 4> quad;
  for (int j = 0; j < nv; ++j) {
    for (int i = 0; i < nu; ++i) {
      const auto at = [&](int di, int dj) {
        return grid_[static_cast<std::size_t>((j + dj) * (nu + 1) + i + di)];
      };
      // The corners go round the cell; taken row by row they would cross into a bow tie.
      quad = {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
      // The middle of the diagonal stands for the whole cell, and its distance from the view
      // origin is the cell's sorting key.
      const Vec3 mid = (quad[0].view + quad[2].view) * 0.5f;
      list_.Add(view, quad, textured ? 0 : -1, mid.Length());
    }
  }
}

}  // namespace desktop
