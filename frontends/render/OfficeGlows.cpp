// Rims, eye glows and rings from the frame's office figures and tap boxes, sized in canvas pixels where
// a look on a phone needs them to be (a rim a few pixels wide however far its figure stands).
#include "frontends/render/OfficeGlows.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace render {
namespace {

using engine::Vec3;

// A figure's rim: the cold light of the monitor on its edges, this many canvas pixels wide.
constexpr engine::Color kRimColor{0.15f, 0.2f, 0.23f, 1};
constexpr float kRimPixels = 2.5f;
constexpr float kNoScale = 1e-3f;  // a part scaled flatter than this gets no wider rim for it
// Distances from the eye are taken to this step, so a shaking view leaves the rims as they were (and
// nothing new goes to the GPU).
constexpr float kDistanceStep = 0.1f;
// An eye's glow spreads this many times the eye's size, and is drawn this much nearer the eye than the
// eye itself, so the face it is on never cuts it.
constexpr float kGlowSpread = 5.0f;
constexpr float kGlowLift = 0.03f;
// A ring: a calm cold white, unlike any enemy's eyes; its quad is this much larger than the box it
// rings (the ring runs at 0.8 of the quad, just outside the box's sides).
constexpr engine::Color kRingColor{0.75f, 0.88f, 1.0f, 1};
constexpr float kRingSpan = 1.3f;
constexpr double kBreathSeconds = 3.2;

// Canvas pixels per metre across the view, one metre from the eye.
float Focal(const present::View& view) {
  const float fov = std::clamp(view.fieldOfView, 5.0f, 170.0f) * engine::kDegToRad;
  return (present::kCanvasHeight * 0.5f) / std::tan(fov * 0.5f);
}

// The size of a canvas pixel at `point`, seen from the eye.
float PixelAt(const present::View& view, Vec3 point) {
  const float distance = std::ceil(Vec3::Distance(point, view.eye) / kDistanceStep) * kDistanceStep;
  return distance / Focal(view);
}

Vec3 Apart(Vec3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// An instance's emission as the glow program reads it: x, how many metres nearer the eye it is drawn.
engine::Color Lift(float metres) {
  return {metres, 0, 0, 0};
}

// A quad at `center` facing the eye, `width` x `height` across the view, drawn `lift` metres nearer.
Instance Facing(const present::View& view, Vec3 center, float width, float height, engine::Color color,
                float lift = 0) {
  const Vec3 size{width, height, 0};
  return {center, view.rotation.Normalized(), Vec3::One(), Vec3::Zero(), size, color, Lift(lift)};
}

}  // namespace

float OfficeGlows::Breath(double seconds, bool reduceFlashing) {
  if (reduceFlashing) return 0.8f;
  const double phase = std::fmod(seconds, kBreathSeconds) / kBreathSeconds;
  return static_cast<float>(0.55 + 0.45 * (0.5 - 0.5 * std::cos(phase * 2.0 * engine::kPi)));
}

void OfficeGlows::AddFigure(const present::Figure& figure, const present::View& view) {
  const EnemyLook& look = LookOf(figure.kind);
  const present::Placement placed = FigurePlacement(figure, view.eye);
  parts_.clear();
  AddFigureParts(look, figure.height, parts_);
  for (const FigurePart& part : parts_) {
    const Vec3 center = placed.position + placed.rotation * Vec3::Scale(part.center, placed.scale);
    const float pixel = PixelAt(view, center);
    if (part.glows) {
      const Vec3 size = Apart(Vec3::Scale(part.size, placed.scale));
      const float spread = kGlowSpread * std::max(size.x, size.y);
      // Never narrower than a few pixels: a far eye still catches the light.
      const float across = std::max(spread, 6.0f * pixel);
      eyeGlows_.push_back(Facing(view, center, across, across, part.color, kGlowLift));
      continue;
    }
    // A picture hangs flat on its wall: nothing behind it for a rim to stand out against.
    if (look.frame) continue;
    // Grown by the rim's width on every side, in the part's own (scaled) units.
    const float rim = 2.0f * kRimPixels * pixel;
    const Vec3 scale = Apart(placed.scale);
    const Vec3 grown = part.size + Vec3{rim / std::max(scale.x, kNoScale), rim / std::max(scale.y, kNoScale),
                                        rim / std::max(scale.z, kNoScale)};
    all_.push_back({placed.position, placed.rotation, placed.scale, part.center, grown, kRimColor, Lift(0)});
  }
}

OfficeGlows::Ring OfficeGlows::RingOf(const present::TapBox& box, const present::View& view) {
  const present::Placement& p = box.placement;
  const Vec3 center = p.position + p.rotation * Vec3::Scale(box.center, p.scale);
  const Vec3 half = Apart(Vec3::Scale(box.size, p.scale)) * 0.5f;
  const engine::Quaternion eye = view.rotation.Normalized();
  // The box's half extent across the view and up it: the sum of its three half sides, each as seen.
  const auto extent = [&](Vec3 axis) {
    return std::fabs(Vec3::Dot(axis, p.rotation * Vec3::Right())) * half.x +
           std::fabs(Vec3::Dot(axis, p.rotation * Vec3::Up())) * half.y +
           std::fabs(Vec3::Dot(axis, p.rotation * Vec3::Forward())) * half.z;
  };
  return {center, 2.0f * kRingSpan * extent(eye * Vec3::Right()),
          2.0f * kRingSpan * extent(eye * Vec3::Up())};
}

void OfficeGlows::AddRing(const present::TapBox& box, const present::View& view) {
  const Ring ring = RingOf(box, view);
  rings_.push_back(Facing(view, ring.center, ring.width, ring.height, kRingColor));
}

present::Rect OfficeGlows::RingBounds(const present::TapBox& box, const present::View& view) {
  const Ring ring = RingOf(box, view);
  // The ring faces the eye, so all of it lies at its center's depth; the canvas projects as the tap ray.
  const Vec3 local = view.rotation.Normalized().Inverse() * (ring.center - view.eye);
  if (local.z <= view.nearClip) return {};
  const float scale = Focal(view) / local.z;
  const float x = present::kCanvasWidth * 0.5f + local.x * scale;
  const float y = present::kCanvasHeight * 0.5f - local.y * scale;
  const float w = ring.width * scale * kRingLine + 2 * kRingGlowPixels;
  const float h = ring.height * scale * kRingLine + 2 * kRingGlowPixels;
  return {x - w / 2, y - h / 2, w, h};
}

void OfficeGlows::Build(const present::Frame& frame, const KindSet& modelled) {
  all_.clear();
  eyeGlows_.clear();
  rings_.clear();
  if (frame.view.present) {
    for (const present::Figure& figure : frame.figures)
      if (figure.place == 0 && !Holds(modelled, figure.kind)) AddFigure(figure, frame.view);
    for (const present::TapBox& box : frame.taps)
      if (box.hinted) AddRing(box, frame.view);
  }
  rims_ = static_cast<int>(all_.size());
  eyes_ = static_cast<int>(eyeGlows_.size());
  all_.insert(all_.end(), eyeGlows_.begin(), eyeGlows_.end());
  all_.insert(all_.end(), rings_.begin(), rings_.end());
}

}  // namespace render
