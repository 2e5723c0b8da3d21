// Rooms from a hash of the place number: the back wall's size and place, a door, a window or shelves,
// a pool of ceiling light. Figures are dark shapes whose eyes catch the light.
#include "frontends/render/FeedScenery.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "frontends/render/EnemyLooks.h"

namespace render {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float W = FeedScenery::kWidth, H = FeedScenery::kHeight;
// At the end of a lunge the figure is this many pictures tall: its head alone fills the picture.
constexpr float kLungeFaceHeights = 5.0f;

std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

Color Grey(float brightness) {
  return {brightness, brightness, brightness, 1};
}

void Polygon(Batch2D& batch, std::initializer_list<Vec2> points, std::initializer_list<Color> colors) {
  batch.Polygon(std::span(points.begin(), points.size()), std::span(colors.begin(), colors.size()));
}

// The back wall of every room: where the floor meets it, and how wide it is.
struct RoomFrame {
  float left, right, top, bottom;
};

RoomFrame FrameOf(int place) {
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(place) * 7919u + 13u);
  const float width = 360.0f + static_cast<float>(h % 300);
  const float cx = W * 0.5f + static_cast<float>(static_cast<int>((h >> 9) % 240) - 120);
  const float top = 150.0f + static_cast<float>((h >> 17) % 80);
  return {cx - width * 0.5f, cx + width * 0.5f, top, top + width * 0.62f};
}

}  // namespace

void FeedScenery::DrawRoom(Batch2D& batch, int place) {
  // One-point perspective: ceiling, floor and side walls run from the picture's edges to the back wall.
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(place) * 31u + 7u);
  const RoomFrame b = FrameOf(place);
  const float wall = 0.22f + static_cast<float>(h % 10) * 0.012f;
  const Color dark = Grey(0.03f);
  Polygon(batch, {{0, 0}, {W, 0}, {b.right, b.top}, {b.left, b.top}},
          {Grey(0.05f), Grey(0.05f), Grey(wall * 0.6f), Grey(wall * 0.6f)});
  Polygon(batch, {{0, H}, {b.left, b.bottom}, {b.right, b.bottom}, {W, H}},
          {Grey(0.12f), Grey(wall * 0.7f), Grey(wall * 0.7f), Grey(0.12f)});
  Polygon(batch, {{0, 0}, {b.left, b.top}, {b.left, b.bottom}, {0, H}},
          {dark, Grey(wall * 0.8f), Grey(wall * 0.7f), dark});
  Polygon(batch, {{W, 0}, {W, H}, {b.right, b.bottom}, {b.right, b.top}},
          {dark, dark, Grey(wall * 0.7f), Grey(wall * 0.8f)});
  Polygon(batch, {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}},
          {Grey(wall), Grey(wall), Grey(wall * 0.8f), Grey(wall * 0.8f)});
  // Floor tiles: lines converging on the back wall.
  for (int i = 1; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    const float x = b.left + (b.right - b.left) * t;
    Polygon(batch, {{x - 1, b.bottom}, {x + 1, b.bottom}, {W * t + 3, H}, {W * t - 3, H}},
            {Grey(wall * 0.45f)});
  }
  // A door in the back wall (always), a window or shelves depending on the place.
  const float bw = b.right - b.left, bh = b.bottom - b.top;
  const float doorX = b.left + bw * (0.15f + static_cast<float>((h >> 4) % 50) / 100.0f);
  const present::Rect door{doorX, b.bottom - bh * 0.78f, bw * 0.2f, bh * 0.78f};
  batch.Rect(door, Grey(0.015f));
  batch.Outline(door, Grey(wall * 1.4f), 4);
  if ((h >> 12) % 2 == 0) {
    const float wx = doorX > b.left + bw * 0.5f ? b.left + bw * 0.1f : b.right - bw * 0.35f;
    batch.Rect({wx, b.top + bh * 0.15f, bw * 0.25f, bh * 0.3f}, Grey(0.08f));
    batch.Rect({wx + bw * 0.12f, b.top + bh * 0.15f, 4, bh * 0.3f}, Grey(wall * 1.2f));
  } else {
    for (int k = 0; k < 3; ++k)
      batch.Rect({b.left + 10, b.top + bh * (0.3f + static_cast<float>(k) * 0.18f), bw * 0.18f, 8},
                 Grey(wall * 1.3f));
  }
  // A ceiling light that pools on the floor.
  batch.Ellipse((b.left + b.right) * 0.5f, b.bottom + 60, bw * 0.5f, 40, Grey(wall * 1.25f));
}

void FeedScenery::DrawFigures(Batch2D& batch, int place, std::span<const present::Figure> figures) {
  for (const present::Figure& figure : figures)
    if (figure.place == place) DrawFigure(batch, place, figure);
}

void FeedScenery::DrawFigure(Batch2D& batch, int place, const present::Figure& figure) {
  const RoomFrame b = FrameOf(place);
  const EnemyLook& look = LookOf(figure.kind);
  const float depth = std::clamp(figure.spot.y, 0.0f, 1.0f);
  float footY = b.bottom + (H - b.bottom) * depth * 0.9f;
  // Far figures stand at the foot of the back wall, near ones towards the bottom of the picture.
  const float rowLeft = b.left * (1 - depth), rowRight = b.right + (W - b.right) * depth;
  float x = rowLeft + (rowRight - rowLeft) * std::clamp(figure.spot.x, 0.0f, 1.0f);
  // A man at the back wall stands about 0.6 of its height; nearer figures grow with the floor.
  float size = std::min((b.bottom - b.top) * 0.62f * (1.0f + depth * 2.2f) * look.height, footY * 0.9f);
  if (figure.pose == present::Pose::Lunge) {
    // A killer comes at the camera out of where it stood, until its face fills the picture.
    const float t = std::clamp(figure.poseTime, 0.0f, 1.0f), near = t * t;
    const float close = H * kLungeFaceHeights;
    x += (W * 0.5f - x) * t;
    size += (close - size) * near;
    footY += (H * 0.5f + close * 0.88f - footY) * near;
  }
  DrawSilhouette(batch, figure, {x, footY, size, b.top + (b.bottom - b.top) * 0.2f});
}

void FeedScenery::DrawSilhouette(Batch2D& batch, const present::Figure& figure, const Stance& stance) {
  const EnemyLook& look = LookOf(figure.kind);
  const engine::Vec3 scale = figure.placement.scale;
  const float x = stance.x, footY = stance.footY, size = stance.size, wallY = stance.wallY;
  const float w = size * 0.26f * look.width * std::max(0.0f, scale.x);
  const float h = size * std::max(0.0f, scale.y);
  if (w < 0.5f || h < 0.5f) return;
  const Color skin = Grey(0.05f + (look.skin.r + look.skin.g + look.skin.b) * 0.025f);
  const Color body = Grey(0.025f + (look.body.r + look.body.g + look.body.b) * 0.015f);
  if (look.frame) {
    batch.Rect({x - w * 0.8f, wallY, w * 1.6f, w * 1.2f}, body);
    batch.Rect({x - w * 0.65f, wallY + w * 0.15f, w * 1.3f, w * 0.9f}, skin);
  } else {
    Polygon(batch,
            {{x - w * 0.5f, footY},
             {x - w * 0.4f, footY - h * 0.78f},
             {x + w * 0.4f, footY - h * 0.78f},
             {x + w * 0.5f, footY}},
            {body});
    batch.Ellipse(x, footY - h * 0.86f, w * 0.3f, h * 0.1f, skin);
    if (look.horns) {
      for (float side : {-1.0f, 1.0f})
        Polygon(batch,
                {{x + side * w * 0.25f, footY - h * 0.9f},
                 {x + side * w * 0.4f, footY - h * 1.05f},
                 {x + side * w * 0.12f, footY - h * 0.93f}},
                {skin});
    }
  }
  // Eyes shine in night vision: the one thing that stays bright in the dark.
  const float eyeY = look.frame ? wallY + w * 0.5f : footY - h * 0.88f;
  for (int i = 0; i < look.eyeCount; ++i) {
    const float ex = look.eyeCount == 1 ? x : x + (i % 2 ? 1.0f : -1.0f) * w * 0.12f;
    const float ey = eyeY + (look.eyeCount > 3 ? static_cast<float>(i / 2) * h * 0.03f : 0.0f);
    batch.Ellipse(ex, ey, std::max(2.5f, w * 0.05f), std::max(2.0f, w * 0.04f), {0.95f, 1.0f, 0.95f, 1});
  }
}

}  // namespace render
