// Frames of the frame model built by hand, as the presenters fill them for the night and the menu: an
// office with a desk, a monitor, the lamp, the generator and two doors; the HUD's buttons; kill screens.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "scenes/present/Frame.h"

namespace render_test {

using engine::Color;
using engine::Quaternion;
using engine::Vec3;
using present::Frame;

// Eye positions are in a room with y up and z forward: the floor's top lies at 0, the back wall at
// z -1.55 and the front wall at 3.55.
inline constexpr Vec3 kArmchairEye{0, 1.3f, -0.75f};
inline constexpr Vec3 kMonitorEye{0.07f, 1.17f, 0.72f};
// The bulb hangs 0.05 under the shade's lower edge (1.16 - 0.07 = 1.09). Both the lamp's light and
// the shadow test's distances are taken from this point.
inline constexpr Vec3 kLampBulb{0.6f, 1.04f, 0.98f};

// Where a world point lands on the canvas, if in front of the eye: the inverse of the ray through a
// canvas point that taps follow.
inline std::optional<engine::Vec2> OnCanvas(const present::View& view, Vec3 world) {
  // Undoing the view's turn leaves z as the depth along the line of sight.
  const Vec3 p = view.rotation.Normalized().Inverse() * (world - view.eye);
  // This must come before the divisions by p.z: a point behind the eye would otherwise land
  // mirrored on the canvas.
  if (p.z <= view.nearClip) return std::nullopt;
  // The field of view is vertical and in degrees, so the focal length comes out in canvas pixels:
  // 60 degrees on a canvas 720 high gives 360 / tan(30) = about 624.
  const float focal = present::kCanvasHeight * 0.5f / std::tan(view.fieldOfView * engine::kDegToRad * 0.5f);
  // With that focal length, a point 1 right, 1 up and 4 ahead lands 156 right of the middle and
  // 156 above it, since canvas y grows downwards. Nothing is clamped, so the result can lie off
  // the canvas.
  return engine::Vec2{present::kCanvasWidth * 0.5f + p.x / p.z * focal,
                      present::kCanvasHeight * 0.5f - p.y / p.z * focal};
}

// The position is the box's centre. The reference points into f.shapes, so finish with it before
// adding another shape, which may move the storage; Button, PictureWidget and the figure helpers
// carry the same condition.
inline present::Shape& Box(Frame& f, Vec3 position, Vec3 size, Color color) {
  present::Shape& s = f.shapes.emplace_back();
  s.placement.position = position;
  s.size = size;
  s.color = color;
  return s;
}

// The text must come from AddText of the same frame that holds the widget.
inline present::Widget& Button(Frame& f, std::string_view text, present::Rect rect) {
  present::Widget& w = f.widgets.emplace_back();
  w.kind = present::WidgetKind::Button;
  w.rect = rect;
  w.text = f.AddText(text);
  return w;
}

// Without a rect the picture covers the whole canvas and, as it blocks taps, keeps them from the
// office behind. Kill and Menu add theirs before their buttons.
inline present::Widget& PictureWidget(Frame& f, present::Art art, present::Rect rect = {0, 0, 1280, 720}) {
  present::Widget& w = f.widgets.emplace_back();
  w.rect = rect;
  w.hasImage = true;
  w.art = art;
  w.blocksTaps = true;
  return w;
}

// The office from the armchair, the lamp off, no monitor picture chosen.
inline Frame Office() {
  Frame f;
  f.view.present = true;
  f.view.eye = kArmchairEye;
  f.view.rotation = Quaternion::FromEuler({9, 0, 0});
  f.view.ambient = {0.24f, 0.25f, 0.32f, 1};
  f.view.fogStart = 3.5f;
  f.view.fogEnd = 14.0f;
  const Color wall{0.34f, 0.36f, 0.33f, 1}, wood{0.46f, 0.33f, 0.2f, 1};
  Box(f, {0, -0.05f, 1}, {4.6f, 0.1f, 5}, {0.3f, 0.26f, 0.22f, 1});
  Box(f, {0, 3.05f, 1}, {4.6f, 0.1f, 5}, {0.2f, 0.2f, 0.2f, 1});
  Box(f, {0, 1.5f, 3.55f}, {4.6f, 3, 0.1f}, wall);
  Box(f, {0, 1.5f, -1.55f}, {4.6f, 3, 0.1f}, wall);
  // Each side wall is three pieces round a doorway: z -1.5 to 2.3, z 3.3 to 3.6, and a lintel from
  // y 2.1 to 3.0 over the gap between them.
  for (float x : {-2.3f, 2.3f}) {
    Box(f, {x, 1.5f, 0.4f}, {0.1f, 3, 3.8f}, wall);
    Box(f, {x, 1.5f, 3.45f}, {0.1f, 3, 0.3f}, wall);
    Box(f, {x, 2.55f, 2.8f}, {0.1f, 0.9f, 1.0f}, wall);
    // The door fills the gap up to y 2.1. At 0.99 of the wall's x its inner face reaches 2.247,
    // just proud of the wall's at 2.25.
    Box(f, {x * 0.99f, 1.05f, 2.8f}, {0.06f, 2.1f, 1.0f}, {0.42f, 0.3f, 0.2f, 1}).role =
        present::ShapeRole::Door;
  }
  Box(f, {0, 0.75f, 1.2f}, {1.5f, 0.06f, 0.8f}, wood);
  Box(f, {0, 0.4f, 0.84f}, {1.42f, 0.64f, 0.03f}, {0.36f, 0.26f, 0.16f, 1});
  Box(f, {0, 0.45f, -0.95f}, {0.8f, 0.9f, 0.7f}, {0.3f, 0.08f, 0.08f, 1});
  const Color plastic{0.16f, 0.16f, 0.17f, 1};
  Box(f, {0, 1.15f, 1.335f}, {0.72f, 0.47f, 0.06f}, plastic);
  Box(f, {0, 0.87f, 1.38f}, {0.07f, 0.16f, 0.04f}, plastic);
  // A flat quad at z 1.3 stands 0.005 in front of the casing, whose face is at 1.335 - 0.03 =
  // 1.305; further back the casing would cover it.
  present::Shape& screen = Box(f, {0, 1.15f, 1.3f}, {0.64f, 0.4f, 0}, {0.05f, 0.07f, 0.06f, 1});
  screen.kind = present::ShapeKind::Quad;
  screen.role = present::ShapeRole::MonitorScreen;
  screen.unlit = true;
  f.lights.push_back({present::LightKind::MonitorGlow, {0, 1.15f, 0.95f}, {0.25f, 0.4f, 0.42f, 1}, 2.2f});
  // The lamp: base, stem, shade; the generator with its green lamp.
  const Color metal{0.5f, 0.47f, 0.36f, 1};
  Box(f, {0.6f, 0.795f, 0.98f}, {0.18f, 0.03f, 0.16f}, metal);
  Box(f, {0.6f, 0.97f, 1.0f}, {0.03f, 0.34f, 0.03f}, metal);
  // OfficeInstances_test finds the shade by this exact size, so change both together.
  Box(f, {0.6f, 1.16f, 0.98f}, {0.26f, 0.14f, 0.22f}, {0.62f, 0.55f, 0.3f, 1}).role =
      present::ShapeRole::LampShade;
  Box(f, {-1.45f, 0.24f, 1.45f}, {0.7f, 0.48f, 0.5f}, {0.62f, 0.5f, 0.16f, 1}).role =
      present::ShapeRole::Generator;
  // Black by itself, the indicator gets its green from emission. It sits just in front of the
  // generator's face at z 1.2.
  present::Shape& indicator = Box(f, {-1.25f, 0.28f, 1.17f}, {0.13f, 0.13f, 0.02f}, Color::Black());
  indicator.emission = {0, 1, 0, 1};
  f.lights.push_back({present::LightKind::GeneratorIndicator, {-1.25f, 0.28f, 1.1f}, {0, 0.3f, 0, 1}, 0.8f});
  // Idle has no heading yet; AtMonitor adds the words.
  f.monitor.state = present::MonitorState::Idle;
  f.monitor.cameras = 6;
  f.monitor.powered = true;
  present::Widget& clock = f.widgets.emplace_back();
  clock.kind = present::WidgetKind::Label;
  clock.rect = {960, 20, 300, 60};
  clock.text = f.AddText("00 : 01 AM");
  clock.fontSize = 36;
  Button(f, "Generator off", {20, 636, 220, 64});
  Button(f, "Monitor", {490, 636, 300, 64});
  return f;
}

// Call it once per frame: each call appends another light and another box.
inline void LightLamp(Frame& f) {
  f.lights.push_back({present::LightKind::Lamp, kLampBulb, {1.5f, 1.275f, 0.9f, 1}, 5.0f});
  // Slightly larger than the dark shade and on the same centre, this box encloses it, so the lamp
  // looks lit while the original shade stays in the list.
  Box(f, {0.6f, 1.16f, 0.98f}, {0.27f, 0.145f, 0.23f}, {1, 0.86f, 0.55f, 1}).unlit = true;
}

// The eye at the monitor, showing camera `camera` (or the state given).
inline void AtMonitor(Frame& f, int camera, present::MonitorState state = present::MonitorState::Feed) {
  // Only the eye and its rotation move; ambient light, fog and the room stay as Office set them.
  f.view.eye = kMonitorEye;
  f.view.rotation = Quaternion::Identity();
  f.monitor.state = state;
  f.monitor.feed = camera;
  // The words its presenter gives each state.
  if (state == present::MonitorState::Feed || state == present::MonitorState::NoSignal)
    f.monitor.label = f.AddText("CAM " + std::to_string(camera));
  // Lag gets neither label nor heading, and text from an earlier call is not cleared, so start
  // each state from a fresh frame.
  if (state == present::MonitorState::Idle) f.monitor.heading = f.AddText("CAMERA SYSTEM");
  if (state == present::MonitorState::NoSignal) f.monitor.heading = f.AddText("NO SIGNAL");
  if (state == present::MonitorState::CamerasDown) f.monitor.heading = f.AddText("CAMERAS OFFLINE");
}

// The place is the number of the camera that sees the figure, and the spot is where it stands in
// that camera's picture, not in the room.
inline present::Figure& FeedFigure(Frame& f, present::EnemyKind kind, int place, engine::Vec2 spot) {
  present::Figure& figure = f.figures.emplace_back();
  figure.kind = kind;
  figure.place = place;
  figure.spot = spot;
  return figure;
}

inline present::Figure& OfficeFigure(Frame& f, present::EnemyKind kind, Vec3 feet) {
  present::Figure& figure = f.figures.emplace_back();
  figure.kind = kind;
  figure.placement.position = feet;
  // Half a turn about y points the figure's forward axis down negative z, towards the armchair.
  figure.placement.rotation = Quaternion::FromEuler({0, 180, 0});
  return figure;
}

// A kill screen over the office, with its buttons.
inline void Kill(Frame& f, present::EnemyKind killer) {
  PictureWidget(f, {present::ArtKind::Kill, killer});
  Button(f, "Retry night", {20, 286, 250, 64});
  Button(f, "Continue", {1010, 280, 250, 64});
  // Screens are bits, so the kill screen is added to those already up.
  f.screens |= 1u << static_cast<unsigned>(present::Screen::Kill);
  f.killer = killer;
}

// The menu: a dark gradient, the title, its buttons and the flashing portrait.
inline Frame Menu() {
  Frame f;
  // The order of widgets matters to tests that index them: the background is 0, the title 1 and
  // Play 2.
  present::Widget& back = PictureWidget(f, {present::ArtKind::Gradient});
  back.fill = {0.08f, 0.05f, 0.05f, 1};
  present::Widget& title = f.widgets.emplace_back();
  title.kind = present::WidgetKind::Label;
  title.rect = {60, 50, 700, 90};
  title.text = f.AddText("NIGHT DESK");
  title.fontSize = 80;
  title.align = present::TextAlign::Left;
  title.textColor = {0.95f, 0.92f, 0.88f, 1};
  Button(f, "Play", {60, 230, 340, 70});
  Button(f, "Start over", {60, 315, 340, 70});
  Button(f, "Settings", {60, 400, 340, 70});
  PictureWidget(f, {present::ArtKind::Portrait, present::EnemyKind::Picture}, {790, 130, 380, 480});
  return f;
}

}  // namespace render_test
