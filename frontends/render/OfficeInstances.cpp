// Three passes over the frame's shapes keep boxes, quads and screens each in one run of instances.
#include "frontends/render/OfficeInstances.h"

#include <algorithm>
#include <cmath>

#include "frontends/render/EnemyLooks.h"

namespace render {
namespace {

using present::ShapeKind;
using present::ShapeRole;

// Parts this close to the lamp's bulb are its own stem and socket: their shadows would black out half
// the room.
constexpr float kFixtureReach = 0.06f;

bool IsScreen(const present::Shape& shape) {
  return shape.role == ShapeRole::MonitorScreen;
}

}  // namespace

// Starts from the unlit bit and adds kNoShadow for a box that reaches within kFixtureReach of the
// bulb. The sum travels in the emission's alpha, which the vertex stage rounds back to an int.
float OfficeInstances::Flags(const present::Placement& placement, engine::Vec3 center, engine::Vec3 size,
                             bool unlit, bool mayShadow) const {
  float flags = unlit ? kUnlit : 0.0f;
  if (!mayShadow || !shadowLight_) return flags;
  // The distance from the bulb to the box, in the box's own (scaled) frame.
  const engine::Vec3 local = placement.rotation.Conjugate() * (shadowLight_->position - placement.position);
  const engine::Vec3 c = engine::Vec3::Scale(center, placement.scale);
  const engine::Vec3 half = engine::Vec3::Scale(size, placement.scale) * 0.5f;
  // Per axis, how far the bulb lies beyond the box's side, 0 when within it; fabs keeps a mirrored
  // (negative) scale from giving a negative half size. With a half width of 0.1 and the bulb 0.15
  // from the center along x only, the gap is 0.05, under 0.06, so the box is flagged.
  const engine::Vec3 outside{std::max(0.0f, std::fabs(local.x - c.x) - std::fabs(half.x)),
                             std::max(0.0f, std::fabs(local.y - c.y) - std::fabs(half.y)),
                             std::max(0.0f, std::fabs(local.z - c.z) - std::fabs(half.z))};
  return outside.Length() < kFixtureReach ? flags + kNoShadow : flags;
}

void OfficeInstances::AddShape(const present::Shape& shape) {
  engine::Color emission = shape.emission;
  // A lamp shade skips the distance test, so it never gets kNoShadow however near the bulb it is.
  emission.a = Flags(shape.placement, shape.center, shape.size, shape.unlit || IsScreen(shape),
                     shape.role != ShapeRole::LampShade);
  all_.push_back({shape.placement.position, shape.placement.rotation, shape.placement.scale, shape.center,
                  shape.size, shape.color, emission});
}

void OfficeInstances::AddFigure(const present::Figure& figure, engine::Vec3 eye) {
  const present::Placement placement = FigurePlacement(figure, eye);
  parts_.clear();
  AddFigureParts(LookOf(figure.kind), figure.height, parts_);
  for (const FigurePart& part : parts_) {
    const float flags = Flags(placement, part.center, part.size, part.glows, true);
    all_.push_back({placement.position,
                    placement.rotation,
                    placement.scale,
                    part.center,
                    part.size,
                    part.color,
                    {0, 0, 0, flags}});
  }
}

void OfficeInstances::Build(const present::Frame& frame, const KindSet& modelled) {
  all_.clear();
  // Flags() reads this pointer for each instance, so it is set before the first AddShape. It
  // points into the frame's own lights; clearing it keeps a frame without a lamp from using the
  // last frame's.
  shadowLight_ = nullptr;
  for (const present::Light& light : frame.lights)
    if (light.kind == present::LightKind::Lamp) {
      shadowLight_ = &light;
      break;
    }
  for (const present::Shape& shape : frame.shapes)
    if (shape.kind == ShapeKind::Box && !IsScreen(shape)) AddShape(shape);
  // The counts are running sizes, so the order of the passes matters: 40 shape boxes, 6 figure
  // parts and 10 quads give shapeBoxes_ 40, boxes_ 46, quads_ 10, and screens start at 56.
  shapeBoxes_ = static_cast<int>(all_.size());
  for (const present::Figure& figure : frame.figures)
    if (figure.place == 0 && !Holds(modelled, figure.kind)) AddFigure(figure, frame.view.eye);
  boxes_ = static_cast<int>(all_.size());
  for (const present::Shape& shape : frame.shapes)
    if (shape.kind == ShapeKind::Quad && !IsScreen(shape)) AddShape(shape);
  quads_ = static_cast<int>(all_.size()) - boxes_;
  // Screens are taken whatever their kind, box or quad, which is why both passes above leave them
  // out.
  for (const present::Shape& shape : frame.shapes)
    if (IsScreen(shape)) AddShape(shape);
}

}  // namespace render
