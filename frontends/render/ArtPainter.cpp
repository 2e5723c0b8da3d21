// Soft ellipses, rectangles, gradients and vignettes make every face; a kind's name seeds its drips and
// its grain, so each picture is the same every time it is painted.
#include "frontends/render/ArtPainter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace render {
namespace {

using engine::Color;
using present::ArtKind;
using present::EnemyKind;

std::uint64_t Hash(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::uint32_t Seed(std::uint64_t h) {
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

Color Scale(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// A glowing eye: a soft halo, the iris and a dark pupil.
void DrawEye(Batch2D& b, float x, float y, float size, Color glow, float fury, float skinLight) {
  // A glow reads on a dark face; on a pale one it would only grey the skin.
  const float halo = (0.18f + 0.2f * fury) * (1.0f - skinLight);
  b.Ellipse(x, y, size * 1.8f, size * 1.8f, glow.WithAlpha(halo), size);
  b.Ellipse(x, y, size, size * (0.8f - 0.3f * fury), glow, 1.5f);
  b.Ellipse(x, y, size * 0.3f, size * 0.45f, {0, 0, 0, 1}, 1.0f);
}

void DrawTeeth(Batch2D& b, float x0, float x1, float y, float h, int count) {
  const float w = (x1 - x0) / static_cast<float>(count);
  const std::array<Color, 1> tooth{{{0.93f, 0.9f, 0.8f, 1}}};
  for (int i = 0; i < count; ++i) {
    const float tx = x0 + w * (static_cast<float>(i) + 0.5f), half = w * 0.45f;
    const std::array<engine::Vec2, 3> points{{{tx - half, y}, {tx + half, y}, {tx, y + h}}};
    b.Polygon(points, tooth);
  }
}

// A picture for the wall is its inside laid `border` pixels in, under a frame of one colour with a
// little grain; the frame is drawn last, so it trims whatever of the inside reaches past it.
void FrameAround(Batch2D& b, Color frame, float border) {
  b.SetOrigin(0, 0);
  b.Outline({0, 0, 256, 320}, frame, border);
}

}  // namespace

bool ArtPainter::HasPicture(ArtKind kind) {
  return kind != ArtKind::Plain && kind != ArtKind::Gradient && kind != ArtKind::Static;
}

void ArtPainter::DrawFace(Batch2D& b, float cx, float cy, float size, const EnemyLook& look, float fury) {
  const float hw = size * 0.42f * std::clamp(look.width, 0.6f, 1.3f), hh = size * 0.5f;
  // Shoulders and neck first, so the head sits on them.
  b.Ellipse(cx, cy + hh * 1.55f, hw * 2.2f, hh * 0.8f, look.body, 2.0f);
  if (look.hood) b.Ellipse(cx, cy - hh * 0.05f, hw * 1.35f, hh * 1.2f, Scale(look.skin, 0.7f), 2.0f);
  if (look.squareHead) {
    b.Rect({cx - hw, cy - hh, 2 * hw, 2 * hh}, look.skin);
  } else {
    b.Ellipse(cx, cy, hw, hh, look.skin, 2.0f);
  }
  if (look.hood) b.Ellipse(cx, cy + hh * 0.1f, hw * 0.75f, hh * 0.8f, {0.01f, 0.01f, 0.02f, 1}, 3.0f);
  if (look.horns) {
    for (float side : {-1.0f, 1.0f})
      for (int k = 0; k < 12; ++k) {
        const float t = static_cast<float>(k) / 12.0f, r = size * 0.06f * (1 - t) + 1;
        b.Ellipse(cx + side * (hw * 0.6f + t * hw * 0.5f), cy - hh * (0.8f + t * 0.6f), r, r,
                  Scale(look.skin, 0.55f), 1.0f);
      }
  }
  // Eyes in a row; four eyes make two rows.
  const int n = std::max(0, look.eyeCount);
  const float eyeR = size * look.eyeSize * (1.0f + 0.3f * fury);
  for (int i = 0; i < n; ++i) {
    const EyeSpot spot = EyeSpotOf(look, i);
    const float ex = cx + spot.across * hw * 0.95f;
    const float ey = cy - hh * 0.15f + static_cast<float>(spot.row) * eyeR * 2.4f - (n > 3 ? eyeR : 0.0f);
    if (look.hollowEyes) {
      b.Ellipse(ex, ey, eyeR * 0.75f, eyeR * 1.05f, {0, 0, 0, 1}, 3.0f);
      b.Ellipse(ex, ey + eyeR * 0.15f, eyeR * 0.12f, eyeR * 0.12f, look.eyes, 1.0f);
      continue;
    }
    b.Ellipse(ex, ey, eyeR * 1.25f, eyeR * 1.1f, {0.02f, 0, 0, 0.9f}, 2.0f);  // sockets
    DrawEye(b, ex, ey, eyeR, look.eyes, fury, (look.skin.r + look.skin.g + look.skin.b) / 3.0f);
  }
  if (look.mouthWidth > 0) {
    const float mw = hw * look.mouthWidth * (1.0f + 0.4f * fury);
    const float mh = hh * std::max(0.04f, look.mouthOpen + 0.35f * fury);
    const float my = cy + hh * 0.5f;
    b.Ellipse(cx, my, mw, mh, {0.08f, 0.0f, 0.0f, 1}, 1.5f);
    if (fury > 0.2f || look.mouthWidth > 0.5f)
      DrawTeeth(b, cx - mw * 0.8f, cx + mw * 0.8f, my - mh * 0.7f, mh * 0.6f, 7);
  }
}

Batch2D& ArtPainter::Face(Batch2D& b, Batch2D* over, ArtSheet& sheet, float cx, float cy, float size,
                          EnemyKind kind, float fury) {
  if (!over) {
    DrawFace(b, cx, cy, size, LookOf(kind), fury);
    return b;
  }
  over->Begin(static_cast<float>(sheet.width), static_cast<float>(sheet.height));
  sheet.face = {true, cx, cy, size, fury};
  return *over;
}

ArtSheet ArtPainter::KillScreen(Batch2D& b, EnemyKind kind, Batch2D* over) {
  // Each kind fills the screen with its own face and its own colour of blood light.
  const EnemyLook& look = LookOf(kind);
  const std::uint64_t h = Hash(present::NameOf(kind));
  ArtSheet sheet{640, 360, Seed(h), 0.12f};
  b.Begin(640, 360);
  const Color glow = look.eyes;
  b.Gradient({0, 0, 640, 360}, {glow.r * 0.35f, glow.g * 0.08f, glow.b * 0.08f, 1}, {0.02f, 0, 0, 1});
  Batch2D& top = Face(b, over, sheet, 320, 200, 300, kind, 1.0f);
  top.Vignette({0, 0, 640, 360}, 0.9f, {0, 0, 0, 1});
  // Drips of the kind's colour from the top edge.
  for (int i = 0; i < 14; ++i) {
    const float x = static_cast<float>((h >> (i * 3)) % 640);
    const float len = 20.0f + static_cast<float>((h >> (i * 2)) % 90);
    top.Rect({x, 0, 4.0f + static_cast<float>(i % 3), len}, {0.55f, 0.02f, 0.02f, 0.9f});
    top.Ellipse(x + 2, len, 4, 5, {0.55f, 0.02f, 0.02f, 0.9f}, 1.0f);
  }
  return sheet;
}

ArtSheet ArtPainter::ScreamScreen(Batch2D& b, EnemyKind kind, Batch2D* over) {
  ArtSheet sheet{640, 360, Seed(Hash(present::NameOf(kind)) ^ 0x5eed), 0.35f};
  b.Begin(640, 360);
  b.Rect({0, 0, 640, 360}, {0.95f, 0.95f, 0.92f, 1});
  Face(b, over, sheet, 320, 190, 360, kind, 1.4f);
  return sheet;
}

ArtSheet ArtPainter::Portrait(Batch2D& b, EnemyKind kind, Batch2D* over) {
  ArtSheet sheet{256, 320, Seed(Hash(present::NameOf(kind))), 0.08f};
  b.Begin(256, 320);
  b.Gradient({0, 0, 256, 320}, {0.12f, 0.1f, 0.1f, 1}, {0.02f, 0.02f, 0.03f, 1});
  Face(b, over, sheet, 128, 150, 170, kind, 0.2f).Vignette({0, 0, 256, 320}, 0.8f, {0, 0, 0, 1});
  return sheet;
}

ArtSheet ArtPainter::FaceAlone(Batch2D& b, EnemyKind kind, Batch2D* over) {
  ArtSheet sheet{256, 256, 0, 0.0f, false};
  b.Begin(256, 256);
  Face(b, over, sheet, 128, 110, 150, kind, 0.4f);
  return sheet;
}

ArtSheet ArtPainter::OnFeed(Batch2D& b, EnemyKind kind, Batch2D* over) {
  // What a player sees of it on a camera: the whole figure in the lamp, a dim wall and floor behind.
  ArtSheet sheet{256, 320, Seed(Hash(present::NameOf(kind)) ^ 0xfeed), 0.16f};
  sheet.nightVision = true;
  b.Begin(256, 320);
  b.Gradient({0, 0, 256, 240}, {0.05f, 0.05f, 0.05f, 1}, {0.14f, 0.14f, 0.14f, 1});
  b.Gradient({0, 240, 256, 80}, {0.2f, 0.2f, 0.2f, 1}, {0.08f, 0.08f, 0.08f, 1});
  if (over) {
    Face(b, over, sheet, 128, 160, 296, kind, 0.0f).Vignette({0, 0, 256, 320}, 0.7f, {0, 0, 0, 1});
    sheet.face.whole = true;
  } else {
    // No model to show: its face, as large as the figure's head would be.
    DrawFace(b, 128, 120, 150, LookOf(kind), 0.0f);
  }
  return sheet;
}

ArtSheet ArtPainter::FamilyPhoto(Batch2D& b) {
  // The photo the family call brings up: three smiling people in warm light, a white border.
  b.Begin(256, 320);
  b.SetOrigin(16, 16);
  b.Gradient({0, 0, 224, 288}, {0.9f, 0.75f, 0.5f, 1}, {0.55f, 0.4f, 0.3f, 1});
  const std::array<Color, 3> skins{
      {{0.95f, 0.8f, 0.65f, 1}, {0.85f, 0.65f, 0.5f, 1}, {0.98f, 0.85f, 0.7f, 1}}};
  const std::array<Color, 3> shirts{{{0.3f, 0.4f, 0.7f, 1}, {0.7f, 0.3f, 0.3f, 1}, {0.4f, 0.6f, 0.35f, 1}}};
  constexpr std::array<float, 3> xs{60, 115, 170}, sizes{1.0f, 1.1f, 0.75f};
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = xs[i], s = sizes[i], y = 260 - 150 * s;
    b.Ellipse(x, 260, 36 * s, 90 * s, shirts[i], 2);
    b.Ellipse(x, y, 22 * s, 26 * s, skins[i], 2);
    b.Ellipse(x - 8 * s, y - 4 * s, 2.5f * s, 3 * s, {0.1f, 0.08f, 0.05f, 1}, 1);
    b.Ellipse(x + 8 * s, y - 4 * s, 2.5f * s, 3 * s, {0.1f, 0.08f, 0.05f, 1}, 1);
    b.Ellipse(x, y + 10 * s, 9 * s, 4 * s, {0.6f, 0.2f, 0.2f, 1}, 1);
  }
  FrameAround(b, {0.95f, 0.93f, 0.88f, 1}, 16);
  return {256, 320, Seed(Hash("family")), 0.05f};
}

ArtSheet ArtPainter::Landscape(Batch2D& b) {
  // A plain painting: a moon over dark hills, in a gilt frame.
  b.Begin(256, 320);
  b.SetOrigin(20, 20);
  b.Gradient({0, 0, 216, 280}, {0.08f, 0.1f, 0.22f, 1}, {0.2f, 0.22f, 0.3f, 1});
  b.Ellipse(150, 70, 24, 24, {0.95f, 0.93f, 0.8f, 1}, 3);
  b.Ellipse(60, 300, 160, 110, {0.08f, 0.12f, 0.08f, 1}, 4);
  b.Ellipse(200, 310, 140, 90, {0.05f, 0.08f, 0.06f, 1}, 4);
  FrameAround(b, {0.45f, 0.35f, 0.12f, 1}, 20);
  return {256, 320, Seed(Hash("landscape")), 0.05f};
}

ArtSheet ArtPainter::Dawn(Batch2D& b) {
  // Six o'clock: the sky pales behind a window frame and the sun comes up over the roofs.
  b.Begin(640, 360);
  b.Gradient({0, 0, 640, 360}, {0.35f, 0.45f, 0.75f, 1}, {1.0f, 0.75f, 0.45f, 1});
  b.Ellipse(320, 300, 90, 90, {1.0f, 0.95f, 0.7f, 1}, 6.0f);
  b.Ellipse(320, 300, 160, 160, {1.0f, 0.9f, 0.6f, 0.25f}, 40.0f);
  const std::uint64_t h = Hash("roofs");
  for (int i = 0; i < 12; ++i) {
    const float x = static_cast<float>(i) * 56.0f - 10, w = 40.0f + static_cast<float>((h >> (i * 3)) % 30);
    const float top = 250.0f + static_cast<float>((h >> (i * 2)) % 60);
    b.Rect({x, top, w, 360 - top}, {0.12f, 0.1f, 0.14f, 1});
  }
  // The window: a dark frame with a cross of bars.
  const Color wood{0.08f, 0.06f, 0.05f, 1};
  b.Outline({0, 0, 640, 360}, wood, 24);
  b.Rect({312, 0, 16, 360}, wood);
  b.Rect({0, 172, 640, 14}, wood);
  return {640, 360, Seed(h), 0.04f};
}

ArtSheet ArtPainter::Pattern(Batch2D& b, std::uint32_t seed) {
  // A stable pattern for any other picture: bands and blobs in a colour taken from its seed.
  std::uint64_t h = (seed + 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
  h ^= h >> 31;
  b.Begin(128, 128);
  const Color base{0.25f + static_cast<float>(h & 0xff) / 512.0f,
                   0.25f + static_cast<float>((h >> 8) & 0xff) / 512.0f,
                   0.25f + static_cast<float>((h >> 16) & 0xff) / 512.0f, 1};
  b.Gradient({0, 0, 128, 128}, base, Scale(base, 0.35f));
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>((h >> (i * 7)) % 128),
                y = static_cast<float>((h >> (i * 5 + 3)) % 128);
    b.Ellipse(x, y, 10.0f + static_cast<float>(i) * 4, 8.0f + static_cast<float>(i) * 3,
              Scale(base, 1.6f - static_cast<float>(i) * 0.2f), 3.0f);
  }
  return {128, 128, Seed(h), 0.06f};
}

ArtSheet ArtPainter::Paint(Batch2D& b, const present::Art& art, Batch2D* over) {
  switch (art.kind) {
    case ArtKind::Kill:
      return KillScreen(b, art.enemy, over);
    case ArtKind::Scream:
      return ScreamScreen(b, art.enemy, over);
    case ArtKind::Face:
      return FaceAlone(b, art.enemy, over);
    case ArtKind::OnFeed:
      return OnFeed(b, art.enemy, over);
    case ArtKind::Portrait:
      if (art.enemy == EnemyKind::Picture || art.enemy == EnemyKind::None) return Landscape(b);
      return Portrait(b, art.enemy, over);
    case ArtKind::Family:
      return FamilyPhoto(b);
    case ArtKind::Vexlo:
      // The buy button's advert is Quorrin's own face: what he sells is himself.
      return Portrait(b, EnemyKind::Quorrin, over);
    case ArtKind::Dawn:
      return Dawn(b);
    case ArtKind::Pattern:
      return Pattern(b, art.seed);
    case ArtKind::Plain:
    case ArtKind::Gradient:
    case ArtKind::Static:
      break;
  }
  return {};
}

}  // namespace render
