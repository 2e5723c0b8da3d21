// The code-drawn pictures of the game: each enemy's face in calm, killing and screaming moods.
#include "frontends/desktop/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace desktop {
namespace {

std::uint64_t Hash(std::string_view s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

Rgba Scale(Rgba c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// A picture for the wall: `inner` laid `border` pixels in on a frame of one colour, with a little grain.
Raster Framed(Rgba frame, const Raster& inner, int border, std::string_view grain) {
  Raster r(256, 320);
  r.Fill(frame);
  for (int y = 0; y < inner.Height(); ++y)
    for (int x = 0; x < inner.Width(); ++x) r.Blend(border + x, border + y, inner.Get(x, y));
  r.AddNoise(Hash(grain), 0.05f);
  return r;
}

// A glowing eye: a soft halo, the iris and a dark pupil.
void DrawEye(Raster& r, float x, float y, float size, Rgba glow, float fury, float skinLight) {
  // A glow reads on a dark face; on a pale one it would only grey the skin.
  const float halo = (0.18f + 0.2f * fury) * (1.0f - skinLight);
  r.FillEllipse(x, y, size * 1.8f, size * 1.8f, {glow.r, glow.g, glow.b, halo}, size);
  r.FillEllipse(x, y, size, size * (0.8f - 0.3f * fury), glow, 1.5f);
  r.FillEllipse(x, y, size * 0.3f, size * 0.45f, {0, 0, 0, 1}, 1.0f);
}

void DrawTeeth(Raster& r, float x0, float x1, float y, float h, int count) {
  const float w = (x1 - x0) / count;
  for (int i = 0; i < count; ++i) {
    const float tx = x0 + w * (i + 0.5f);
    for (int k = 0; k < static_cast<int>(h); ++k) {
      const float half = w * 0.45f * (1.0f - static_cast<float>(k) / h);
      r.FillRect(tx - half, y + k, tx + half, y + k + 1, {0.93f, 0.9f, 0.8f, 1});
    }
  }
}

}  // namespace

void SpriteArt::DrawFace(Raster& r, float cx, float cy, float size, const EnemyLook& look, float fury) {
  const float hw = size * 0.42f * std::clamp(look.width, 0.6f, 1.3f), hh = size * 0.5f;
  // Shoulders and neck first, so the head sits on them.
  r.FillEllipse(cx, cy + hh * 1.55f, hw * 2.2f, hh * 0.8f, look.body, 2.0f);
  if (look.hood) r.FillEllipse(cx, cy - hh * 0.05f, hw * 1.35f, hh * 1.2f, Scale(look.skin, 0.7f), 2.0f);
  if (look.squareHead) {
    r.FillRect(cx - hw, cy - hh, cx + hw, cy + hh, look.skin);
  } else {
    r.FillEllipse(cx, cy, hw, hh, look.skin, 2.0f);
  }
  if (look.hood) r.FillEllipse(cx, cy + hh * 0.1f, hw * 0.75f, hh * 0.8f, {0.01f, 0.01f, 0.02f, 1}, 3.0f);
  if (look.horns) {
    for (float side : {-1.0f, 1.0f})
      for (int k = 0; k < 12; ++k) {
        const float t = k / 12.0f;
        r.FillEllipse(cx + side * (hw * 0.6f + t * hw * 0.5f), cy - hh * (0.8f + t * 0.6f),
                      size * 0.06f * (1 - t) + 1, size * 0.06f * (1 - t) + 1, Scale(look.skin, 0.55f), 1.0f);
      }
  }
  // Eyes in a row; four eyes make two rows.
  const int n = std::max(0, look.eyeCount);
  const float eyeR = size * look.eyeSize * (1.0f + 0.3f * fury);
  for (int i = 0; i < n; ++i) {
    const int row = n > 3 ? i / 2 : 0;
    const int perRow = n > 3 ? 2 : n;
    const int col = n > 3 ? i % 2 : i;
    const float ex = cx + (perRow == 1 ? 0.0f : (col / (perRow - 1.0f) - 0.5f) * hw * 0.95f);
    const float ey = cy - hh * 0.15f + row * eyeR * 2.4f - (n > 3 ? eyeR : 0.0f);
    if (look.hollowEyes) {
      r.FillEllipse(ex, ey, eyeR * 0.75f, eyeR * 1.05f, {0, 0, 0, 1}, 3.0f);
      r.FillEllipse(ex, ey + eyeR * 0.15f, eyeR * 0.12f, eyeR * 0.12f, look.eyes, 1.0f);
      continue;
    }
    r.FillEllipse(ex, ey, eyeR * 1.25f, eyeR * 1.1f, {0.02f, 0, 0, 0.9f}, 2.0f);  // sockets
    DrawEye(r, ex, ey, eyeR, look.eyes, fury, (look.skin.r + look.skin.g + look.skin.b) / 3.0f);
  }
  if (look.mouthWidth > 0) {
    const float mw = hw * look.mouthWidth * (1.0f + 0.4f * fury);
    const float mh = hh * std::max(0.04f, look.mouthOpen + 0.35f * fury);
    const float my = cy + hh * 0.5f;
    r.FillEllipse(cx, my, mw, mh, {0.08f, 0.0f, 0.0f, 1}, 1.5f);
    if (fury > 0.2f || look.mouthWidth > 0.5f)
      DrawTeeth(r, cx - mw * 0.8f, cx + mw * 0.8f, my - mh * 0.7f, mh * 0.6f, 7);
  }
}

Raster SpriteArt::KillScreen(const EnemyLook& look) {
  // Each kind fills the screen with its own face and its own colour of blood light.
  Raster r(640, 360);
  const Rgba glow = look.eyes;
  r.VerticalGradient({glow.r * 0.35f, glow.g * 0.08f, glow.b * 0.08f, 1}, {0.02f, 0, 0, 1});
  DrawFace(r, 320, 200, 300, look, 1.0f);
  r.Vignette(0.9f, {0, 0, 0, 1});
  // Drips of the kind's colour from the top edge.
  const std::uint64_t h = Hash(look.name);
  for (int i = 0; i < 14; ++i) {
    const float x = static_cast<float>((h >> (i * 3)) % 640);
    const float len = 20.0f + static_cast<float>((h >> (i * 2)) % 90);
    r.FillRect(x, 0, x + 4 + i % 3, len, {0.55f, 0.02f, 0.02f, 0.9f});
    r.FillEllipse(x + 2, len, 4, 5, {0.55f, 0.02f, 0.02f, 0.9f});
  }
  r.AddNoise(h, 0.12f);
  return r;
}

Raster SpriteArt::ScreamScreen(const EnemyLook& look) {
  Raster r(640, 360);
  r.Fill({0.95f, 0.95f, 0.92f, 1});
  DrawFace(r, 320, 190, 360, look, 1.4f);
  r.AddNoise(Hash(look.name) ^ 0x5eed, 0.35f);
  return r;
}

Raster SpriteArt::Portrait(const EnemyLook& look) {
  Raster r(256, 320);
  r.VerticalGradient({0.12f, 0.1f, 0.1f, 1}, {0.02f, 0.02f, 0.03f, 1});
  DrawFace(r, 128, 150, 170, look, 0.2f);
  r.Vignette(0.8f, {0, 0, 0, 1});
  r.AddNoise(Hash(look.name), 0.08f);
  return r;
}

Raster SpriteArt::FamilyPhoto() {
  // The photo the family call brings up: three smiling people in warm light, a white border.
  Raster inner(224, 260);
  inner.VerticalGradient({0.9f, 0.75f, 0.5f, 1}, {0.55f, 0.4f, 0.3f, 1});
  const Rgba skins[] = {{0.95f, 0.8f, 0.65f, 1}, {0.85f, 0.65f, 0.5f, 1}, {0.98f, 0.85f, 0.7f, 1}};
  const Rgba shirts[] = {{0.3f, 0.4f, 0.7f, 1}, {0.7f, 0.3f, 0.3f, 1}, {0.4f, 0.6f, 0.35f, 1}};
  const float xs[] = {60, 115, 170}, sizes[] = {1.0f, 1.1f, 0.75f};
  for (int i = 0; i < 3; ++i) {
    const float x = xs[i], s = sizes[i], y = 260 - 150 * s;
    inner.FillEllipse(x, 260, 36 * s, 90 * s, shirts[i], 2);
    inner.FillEllipse(x, y, 22 * s, 26 * s, skins[i], 2);
    inner.FillEllipse(x - 8 * s, y - 4 * s, 2.5f * s, 3 * s, {0.1f, 0.08f, 0.05f, 1}, 1);
    inner.FillEllipse(x + 8 * s, y - 4 * s, 2.5f * s, 3 * s, {0.1f, 0.08f, 0.05f, 1}, 1);
    inner.FillEllipse(x, y + 10 * s, 9 * s, 4 * s, {0.6f, 0.2f, 0.2f, 1}, 1);
  }
  return Framed({0.95f, 0.93f, 0.88f, 1}, inner, 16, "family");
}

Raster SpriteArt::Landscape() {
  // A plain painting: a moon over dark hills, in a gilt frame.
  Raster inner(216, 280);
  inner.VerticalGradient({0.08f, 0.1f, 0.22f, 1}, {0.2f, 0.22f, 0.3f, 1});
  inner.FillEllipse(150, 70, 24, 24, {0.95f, 0.93f, 0.8f, 1}, 3);
  inner.FillEllipse(60, 300, 160, 110, {0.08f, 0.12f, 0.08f, 1}, 4);
  inner.FillEllipse(200, 310, 140, 90, {0.05f, 0.08f, 0.06f, 1}, 4);
  return Framed({0.45f, 0.35f, 0.12f, 1}, inner, 20, "landscape");
}

Raster SpriteArt::Dawn() {
  // Six o'clock: the sky pales behind a window frame and the sun comes up over the roofs.
  Raster r(640, 360);
  r.VerticalGradient({0.35f, 0.45f, 0.75f, 1}, {1.0f, 0.75f, 0.45f, 1});
  r.FillEllipse(320, 300, 90, 90, {1.0f, 0.95f, 0.7f, 1}, 6.0f);
  r.FillEllipse(320, 300, 160, 160, {1.0f, 0.9f, 0.6f, 0.25f}, 40.0f);
  const std::uint64_t h = Hash("roofs");
  for (int i = 0; i < 12; ++i) {
    const float x = i * 56.0f - 10, w = 40.0f + static_cast<float>((h >> (i * 3)) % 30);
    const float top = 250.0f + static_cast<float>((h >> (i * 2)) % 60);
    r.FillRect(x, top, x + w, 360, {0.12f, 0.1f, 0.14f, 1});
  }
  // The window: a dark frame with a cross of bars.
  r.FillRect(0, 0, 640, 24, {0.08f, 0.06f, 0.05f, 1});
  r.FillRect(0, 336, 640, 360, {0.08f, 0.06f, 0.05f, 1});
  r.FillRect(0, 0, 24, 360, {0.08f, 0.06f, 0.05f, 1});
  r.FillRect(616, 0, 640, 360, {0.08f, 0.06f, 0.05f, 1});
  r.FillRect(312, 0, 328, 360, {0.08f, 0.06f, 0.05f, 1});
  r.FillRect(0, 172, 640, 186, {0.08f, 0.06f, 0.05f, 1});
  r.AddNoise(h, 0.04f);
  return r;
}

Raster SpriteArt::Pattern(std::string_view name) {
  // A stable pattern for any other picture: bands and blobs in a colour taken from the name.
  const std::uint64_t h = Hash(name);
  Raster r(128, 128);
  const Rgba base{0.25f + (h & 0xff) / 512.0f, 0.25f + ((h >> 8) & 0xff) / 512.0f,
                  0.25f + ((h >> 16) & 0xff) / 512.0f, 1};
  r.VerticalGradient(base, Scale(base, 0.35f));
  for (int i = 0; i < 5; ++i) {
    const float x = static_cast<float>((h >> (i * 7)) % 128),
                y = static_cast<float>((h >> (i * 5 + 3)) % 128);
    r.FillEllipse(x, y, 10 + i * 4, 8 + i * 3, Scale(base, 1.6f - i * 0.2f), 3.0f);
  }
  r.AddNoise(h, 0.06f);
  return r;
}

Raster SpriteArt::Draw(std::string_view name) {
  const auto slash = name.find('/');
  const std::string_view who = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (StartsWith(name, "Kill/")) return KillScreen(LookFor(who));
  if (StartsWith(name, "Scream/")) return ScreamScreen(LookFor(who));
  if (name == "Portrait/Family") return FamilyPhoto();
  if (StartsWith(name, "Portrait/")) {
    const EnemyLook look = LookFor(who);
    return look.frame && look.eyeCount == 0 ? Landscape() : Portrait(look);
  }
  if (StartsWith(name, "Face/")) {
    Raster r(256, 256);
    r.Fill({0, 0, 0, 0});
    DrawFace(r, 128, 110, 150, LookFor(who), 0.4f);
    return r;
  }
  if (name == "Win" || StartsWith(name, "Win/") || StartsWith(name, "Dawn")) return Dawn();
  if (name == "Static") {
    Raster r(256, 144);
    r.Fill({0.5f, 0.5f, 0.5f, 1});
    r.AddNoise(Hash(name), 1.0f);
    return r;
  }
  if (name == "Gradient") {
    Raster r(4, 64);
    r.VerticalGradient({1, 1, 1, 1}, {1, 1, 1, 0});
    return r;
  }
  return Pattern(name);
}

}  // namespace desktop
