// The camera feeds: rooms in one-point perspective, grainy and green, with the figures standing there.
#include "frontends/desktop/FeedPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frontends/desktop/EnemyLook.h"
#include "frontends/desktop/PixelEffects.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"

namespace desktop {
namespace {

using engine::Color;

// Paints the monitor image with an SDL software renderer that draws onto surface_. Paint first
// makes the surface fit the requested size, then chooses what to draw from the picture's state,
// flushes the queued drawing and only afterwards applies grain and dark rows to the pixels. Room
// shapes are computed from the place number, and finished rooms are kept as surfaces in rooms_.
// FrameOf gives DrawRoom and DrawFigures the same back wall, which is what keeps the figures' feet
// on the painted floor.
constexpr float W = FeedPainter::kWidth, H = FeedPainter::kHeight;

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and 1.0 becomes 255.5, which is cut to
// 255.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Mixes the bits so that neighbouring place numbers give unlike rooms, while the same number gives
// the same room again.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

// The feeds are night-vision green: every colour goes through this tint.
Color NightVision(float brightness) {
  return {brightness * 0.55f, brightness, brightness * 0.62f, 1};
}

struct Pt {
  float x, y;
};

// Draws a triangle fan from the first point, so the points must go round a convex outline in
// order. At most eight are used, which makes six triangles and fills the 18 indices. If there are
// fewer colours than points, the last colour repeats; at least one is required, because the first
// is read without a check. Blending is off, so the shape replaces what is below it.
void Polygon(Canvas& canvas, std::initializer_list<Pt> points, std::initializer_list<Color> colors) {
  std::array<SDL_Vertex, 8> v{};
  const float s = canvas.Scale();
  int n = 0;
  auto c = colors.begin();
  for (const Pt& p : points) {
    const Color col = *c;
    if (c + 1 != colors.end()) ++c;
    v[n++] = {{p.x * s, p.y * s}, {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)}, {0, 0}};
    if (n == 8) break;
  }
  std::array<int, 18> idx{};
  int m = 0;
  // Four points give the triangles 0-1-2 and 0-2-3.
  for (int k = 1; k + 1 < n; ++k) idx[m++] = 0, idx[m++] = k, idx[m++] = k + 1;
  SDL_SetRenderDrawBlendMode(canvas.Renderer(), SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(canvas.Renderer(), nullptr, v.data(), n, idx.data(), m);
}

// A fan of 14 triangles around a centre vertex, all in one colour.
void Ellipse(Canvas& canvas, float cx, float cy, float rx, float ry, Color color) {
  constexpr int kSides = 14;
  std::array<SDL_Vertex, kSides + 1> v{};
  std::array<int, kSides * 3> idx{};
  const float s = canvas.Scale();
  const SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  v[0] = {{cx * s, cy * s}, c, {0, 0}};
  for (int i = 0; i < kSides; ++i) {
    const float a = 6.2831853f * i / kSides;
    v[i + 1] = {{(cx + std::cos(a) * rx) * s, (cy + std::sin(a) * ry) * s}, c, {0, 0}};
    // The modulo closes the ring: the last side, i = 13, joins rim vertex 14 back to vertex 1.
    idx[i * 3] = 0, idx[i * 3 + 1] = i + 1, idx[i * 3 + 2] = (i + 1) % kSides + 1;
  }
  SDL_SetRenderDrawBlendMode(canvas.Renderer(), color.a < 0.997f ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(canvas.Renderer(), nullptr, v.data(), kSides + 1, idx.data(), kSides * 3);
}

// The back wall of every room: where the floor meets it, and how wide it is.
struct RoomFrame {
  float left, right, top, bottom;
};

// Derives the back wall from the place number alone. The width is 360 to 659, the centre 520 to
// 759 and the top 150 to 229, so the wall spans at most 190.5 to 1088.5 across and its foot stays
// above 638. That leaves room on every side for floor, ceiling and side walls in the 1280 x 720
// picture. Changing a range here moves the figures as well.
RoomFrame FrameOf(int place) {
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(place) * 7919u + 13u);
  const float width = 360.0f + static_cast<float>(h % 300);
  // The remainder is cast to int before 120 is subtracted; in unsigned arithmetic a small
  // remainder would wrap to a huge number.
  const float cx = W * 0.5f + static_cast<float>(static_cast<int>((h >> 9) % 240) - 120);
  const float top = 150.0f + static_cast<float>((h >> 17) % 80);
  return {cx - width * 0.5f, cx + width * 0.5f, top, top + width * 0.62f};
}

}  // namespace

FeedPainter::FeedPainter() = default;

// Goes from user to used: the canvas was built on the font cache, the cache's textures belong to
// the renderer, and the renderer draws into the surface.
FeedPainter::~FeedPainter() {
  for (auto& [place, room] : rooms_) SDL_FreeSurface(room);
  canvas_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Makes surface, renderer, fonts and canvas for one size and reports whether they can be used. An
// unchanged size costs nothing, but a size whose renderer could not be made keeps returning false
// until another size is asked for.
bool FeedPainter::Resize(int width, int height) {
  if (surface_ && surface_->w == width && surface_->h == height) return renderer_ != nullptr;
  // Cached rooms have the old pixel size and would not fill the new surface.
  for (auto& [place, room] : rooms_) SDL_FreeSurface(room);
  rooms_.clear();
  canvas_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return false;
  fonts_ = std::make_unique<FontCache>(renderer_);
  canvas_ = std::make_unique<Canvas>(renderer_, *fonts_, surface_);
  // The scale comes from the width alone: 640 pixels give 0.5. A buffer that is not 16:9 is
  // therefore cropped or left partly bare at the bottom.
  canvas_->SetScale(static_cast<float>(width) / W);
  return true;
}

// Uses a different hash input from FrameOf, so brightness and furniture do not follow from the
// shape of the wall. The surfaces meet at the four corners of the back wall, and the colours at
// those corners carry the light from the dark picture edges to the wall.
void FeedPainter::DrawRoom(int place) {
  // One-point perspective: ceiling, floor and side walls run from the picture's edges to the back wall.
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(place) * 31u + 7u);
  const RoomFrame b = FrameOf(place);
  // Ten brightness levels, from 0.22 to 0.328.
  const float wall = 0.22f + static_cast<float>(h % 10) * 0.012f;
  const Color dark = NightVision(0.03f);
  Polygon(*canvas_, {{0, 0}, {W, 0}, {b.right, b.top}, {b.left, b.top}},
          {NightVision(0.05f), NightVision(0.05f), NightVision(wall * 0.6f), NightVision(wall * 0.6f)});
  Polygon(*canvas_, {{0, H}, {b.left, b.bottom}, {b.right, b.bottom}, {W, H}},
          {NightVision(0.12f), NightVision(wall * 0.7f), NightVision(wall * 0.7f), NightVision(0.12f)});
  Polygon(*canvas_, {{0, 0}, {b.left, b.top}, {b.left, b.bottom}, {0, H}},
          {dark, NightVision(wall * 0.8f), NightVision(wall * 0.7f), dark});
  Polygon(*canvas_, {{W, 0}, {W, H}, {b.right, b.bottom}, {b.right, b.top}},
          {dark, dark, NightVision(wall * 0.7f), NightVision(wall * 0.8f)});
  Polygon(*canvas_, {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}},
          {NightVision(wall), NightVision(wall), NightVision(wall * 0.8f), NightVision(wall * 0.8f)});
  // Floor tiles: lines converging on the back wall.
  for (int i = 1; i < 8; ++i) {
    const float t = i / 8.0f;
    const float x = b.left + (b.right - b.left) * t;
    // Each line is 2 units wide at the wall and 6 at the picture's edge, so it seems to come
    // nearer.
    Polygon(*canvas_, {{x - 1, b.bottom}, {x + 1, b.bottom}, {W * t + 3, H}, {W * t - 3, H}},
            {NightVision(wall * 0.45f)});
  }
  // A door in the back wall (always), a window or shelves depending on the place.
  const float bw = b.right - b.left, bh = b.bottom - b.top;
  // The door starts 15 to 64 percent along the wall and is 20 percent wide, so it ends at 84
  // percent at the latest.
  const float doorX = b.left + bw * (0.15f + static_cast<float>((h >> 4) % 50) / 100.0f);
  canvas_->Fill({doorX, b.bottom - bh * 0.78f, bw * 0.2f, bh * 0.78f}, NightVision(0.015f));
  canvas_->Frame({doorX, b.bottom - bh * 0.78f, bw * 0.2f, bh * 0.78f}, NightVision(wall * 1.4f), 4);
  if ((h >> 12) % 2 == 0) {
    // The window goes to the other side: a door starting at 60 percent puts it at 10 to 35
    // percent, a door starting at 20 percent puts it at 65 to 90.
    const float wx = doorX > b.left + bw * 0.5f ? b.left + bw * 0.1f : b.right - bw * 0.35f;
    canvas_->Fill({wx, b.top + bh * 0.15f, bw * 0.25f, bh * 0.3f}, NightVision(0.08f));
    canvas_->Fill({wx + bw * 0.12f, b.top + bh * 0.15f, 4, bh * 0.3f}, NightVision(wall * 1.2f));
  } else {
    for (int k = 0; k < 3; ++k)
      canvas_->Fill({b.left + 10, b.top + bh * (0.3f + k * 0.18f), bw * 0.18f, 8}, NightVision(wall * 1.3f));
  }
  // A ceiling light that pools on the floor.
  Ellipse(*canvas_, (b.left + b.right) * 0.5f, b.bottom + 60, bw * 0.5f, 40, NightVision(wall * 1.25f));
}

SDL_Surface* FeedPainter::Room(int place) {
  // Rooms never change: each is drawn once and copied into every frame that shows it.
  if (auto it = rooms_.find(place); it != rooms_.end()) return it->second;
  // A miss draws over surface_ itself, so Room has to run before anything else of the frame is
  // drawn.
  DrawRoom(place);
  // The renderer queues its drawing; without this flush the copy would miss what is still waiting.
  SDL_RenderFlush(renderer_);
  SDL_Surface* room = SDL_DuplicateSurface(surface_);
  // A failed copy is stored as null, which is why Paint checks the pointer before blitting.
  rooms_[place] = room;
  return room;
}

// Places each active figure of this room by its spot: x runs across the floor, y from the back
// wall (0) to the front (1). Both are clamped, so a spot out of range ends up at the edge of the
// floor.
void FeedPainter::DrawFigures(engine::Scene& scene, int place) {
  const RoomFrame b = FrameOf(place);
  for (present::FigureMark* figure : scene.FindComponents<present::FigureMark>()) {
    if (figure->place != place || !figure->enabled() || !figure->gameObject().activeInHierarchy()) continue;
    const EnemyLook look = LookFor(present::NameOf(figure->kind));
    const engine::Vec3 scale = figure->gameObject().transform().localScale;
    const float depth = std::clamp(figure->spot.y, 0.0f, 1.0f);
    // With the wall's foot at 500, depth 0 gives 500 and depth 1 gives 500 + 220 * 0.9 = 698.
    const float footY = b.bottom + (H - b.bottom) * depth * 0.9f;
    // Far figures stand at the foot of the back wall, near ones towards the bottom of the picture.
    const float rowLeft = b.left * (1 - depth), rowRight = b.right + (W - b.right) * depth;
    // The row widens from the wall's width to the whole picture. For a wall from 300 to 900 at
    // depth 0.5 it runs from 150 to 1090, so a spot.x of 0.5 lands at 620.
    const float x = rowLeft + (rowRight - rowLeft) * std::clamp(figure->spot.x, 0.0f, 1.0f);
    // A man at the back wall stands about 0.6 of its height; nearer figures grow with the floor.
    const float size =
        std::min((b.bottom - b.top) * 0.62f * (1.0f + depth * 2.2f) * look.height, footY * 0.9f);
    // The object's own scale stretches the figure, and a negative scale counts as zero.
    const float w = size * 0.26f * look.width * std::max(0.0f, scale.x);
    const float h = size * std::max(0.0f, scale.y);
    // A figure shrunk to nothing is skipped whole; otherwise the minimum eye size below would
    // leave two lights hanging in the air.
    if (w < 0.5f || h < 0.5f) continue;
    // Figures are dark shapes against the lit rooms; only their eyes catch the light.
    const Color skin = NightVision(0.05f + (look.skin.r + look.skin.g + look.skin.b) * 0.025f);
    // Even a white look reaches only 0.07 here and 0.125 for skin, below the back wall's dimmest
    // 0.22 * 0.8 = 0.176, so figures stand out as dark shapes against it.
    const Color body = NightVision(0.025f + (look.body.r + look.body.g + look.body.b) * 0.015f);
    if (look.frame) {
      // A picture hangs a fifth of the way down the wall at any depth; depth only changes its size
      // and its place across.
      canvas_->Fill({x - w * 0.8f, b.top + (b.bottom - b.top) * 0.2f, w * 1.6f, w * 1.2f}, body);
      canvas_->Fill({x - w * 0.65f, b.top + (b.bottom - b.top) * 0.2f + w * 0.15f, w * 1.3f, w * 0.9f}, skin);
    } else {
      Polygon(*canvas_,
              {{x - w * 0.5f, footY},
               {x - w * 0.4f, footY - h * 0.78f},
               {x + w * 0.4f, footY - h * 0.78f},
               {x + w * 0.5f, footY}},
              {body});
      Ellipse(*canvas_, x, footY - h * 0.86f, w * 0.3f, h * 0.1f, skin);
      // Horn tips reach 1.05 of the height. As size is at most 0.9 of footY, they end at 0.945 of
      // it, still inside the picture at a scale of 1.
      if (look.horns) {
        Polygon(*canvas_,
                {{x - w * 0.25f, footY - h * 0.9f},
                 {x - w * 0.4f, footY - h * 1.05f},
                 {x - w * 0.12f, footY - h * 0.93f}},
                {skin});
        Polygon(*canvas_,
                {{x + w * 0.25f, footY - h * 0.9f},
                 {x + w * 0.12f, footY - h * 0.93f},
                 {x + w * 0.4f, footY - h * 1.05f}},
                {skin});
      }
    }
    // Eyes shine in night vision: the one thing that stays bright in the dark.
    const float eyeY = look.frame ? b.top + (b.bottom - b.top) * 0.2f + w * 0.5f : footY - h * 0.88f;
    for (int i = 0; i < look.eyeCount; ++i) {
      const float ex = look.eyeCount == 1 ? x : x + (i % 2 ? 1 : -1) * w * 0.12f;
      // Four or more eyes go in rows of two: indices 0 and 1 above, 2 and 3 lower by 3 percent of
      // the height.
      const float ey = eyeY + (look.eyeCount > 3 ? (i / 2) * h * 0.03f : 0.0f);
      // The minimum radii keep the eyes of small, distant figures visible.
      Ellipse(*canvas_, ex, ey, std::max(2.5f, w * 0.05f), std::max(2.0f, w * 0.04f), {0.85f, 1.0f, 0.9f, 1});
    }
  }
}

void FeedPainter::DrawOverlay(const MonitorPicture& picture, std::uint64_t frame) {
  std::string label = picture.feed && !picture.feed->label.empty() ? picture.feed->label
                                                                   : "CAM " + std::to_string(picture.place);
  canvas_->Text(label, {40, 30, 400, 60}, NightVision(0.9f), 44, TextAlign::Left, true, false);
  // Lit for 30 frames and dark for 30. It counts frames, so the blink speed follows the frame
  // rate.
  if ((frame / 30) % 2 == 0) {
    Ellipse(*canvas_, W - 150, 60, 14, 14, {0.9f, 0.1f, 0.1f, 1});
    canvas_->Text("REC", {W - 130, 30, 120, 60}, {0.9f, 0.9f, 0.9f, 1}, 36, TextAlign::Left, true, false);
  }
}

void FeedPainter::DrawIdle(engine::Scene& scene, std::uint64_t frame) {
  // Feed 0: the camera system waiting for a choice, with a map of the camera places.
  canvas_->Fill({0, 0, W, H}, {0.02f, 0.05f, 0.05f, 1});
  canvas_->Text("CAMERA SYSTEM", {0, 60, W, 80}, NightVision(0.8f), 56, TextAlign::Center, true, false);
  int count = 0;
  // Only feeds with a positive place are cameras to choose from; the loop below must use the same
  // test or the grid gets the wrong number of columns.
  for (present::FeedMark* feed : scene.FindComponents<present::FeedMark>()) count += feed->place > 0 ? 1 : 0;
  const int columns = std::max(1, std::min(count, 4));
  int i = 0;
  for (present::FeedMark* feed : scene.FindComponents<present::FeedMark>()) {
    if (feed->place <= 0) continue;
    // Up to four tiles a row: with six cameras the last one, i = 5, is in column 1 of row 1, at x
    // 420 and y 380.
    const float x = 180 + (i % columns) * 240.0f, y = 220 + (i / columns) * 160.0f;
    canvas_->Frame({x, y, 200, 120}, NightVision(0.5f), 4);
    canvas_->Text(feed->label.empty() ? "CAM " + std::to_string(feed->place) : feed->label, {x, y, 200, 120},
                  NightVision(0.6f), 32, TextAlign::Center, true, false);
    // Counts drawn tiles only, so skipped feeds leave no gap.
    ++i;
  }
  if ((frame / 40) % 2 == 0)
    canvas_->Text("SELECT A CAMERA", {0, H - 130, W, 80}, NightVision(0.7f), 40, TextAlign::Center, true,
                  false);
}

void FeedPainter::DrawLostSignal(const char* title, const MonitorPicture& picture) {
  canvas_->Fill({0, 0, W, H}, {0.0f, 0.02f, 0.1f, 1});
  // Colour bars across the top, as a camera without signal shows.
  static constexpr std::array<Color, 6> kBars{{{0.6f, 0.6f, 0.6f, 1},
                                               {0.6f, 0.6f, 0.1f, 1},
                                               {0.1f, 0.6f, 0.6f, 1},
                                               {0.1f, 0.6f, 0.1f, 1},
                                               {0.6f, 0.1f, 0.6f, 1},
                                               {0.6f, 0.1f, 0.1f, 1}}};
  // The extra unit of width overlaps the next bar and hides seams from rounding, as 1280 / 6 is
  // not whole.
  for (std::size_t i = 0; i < kBars.size(); ++i) canvas_->Fill({W / 6 * i, 0, W / 6 + 1, 90}, kBars[i]);
  canvas_->Text(title, {0, H * 0.5f - 60, W, 120}, {0.9f, 0.9f, 1.0f, 1}, 92, TextAlign::Center, true, false);
  if (picture.feed)
    canvas_->Text(picture.feed->label.empty() ? "CAM " + std::to_string(picture.place) : picture.feed->label,
                  {0, H * 0.5f + 60, W, 80}, {0.6f, 0.6f, 0.8f, 1}, 40, TextAlign::Center, true, false);
}

PixelBuffer FeedPainter::Paint(engine::Scene& scene, const MonitorPicture& picture, std::uint64_t frame,
                               const FeedQuality& quality, bool reduceFlashing) {
  if (!Resize(quality.width, quality.height)) return {};
  // Taken after Resize, which may have replaced surface_.
  const PixelBuffer buffer = PixelBuffer::Of(surface_);
  switch (picture.state) {
    case MonitorState::Feed:
      if (picture.place > 0) {
        SDL_Surface* room = Room(picture.place);
        // The blit writes to the surface at once, not through the renderer's queue, so it has to
        // come before figures and label are queued and flushed.
        if (room) SDL_BlitSurface(room, nullptr, surface_, nullptr);
        DrawFigures(scene, picture.place);
        DrawOverlay(picture, frame);
        // Grain and row darkening work on the pixels themselves. Flushing later would put the
        // figures and label on top of them, untouched.
        SDL_RenderFlush(renderer_);
        AddGrain(buffer, frame, quality.grain);
        if (quality.scanLines) DarkenRows(buffer, 4, 0.6f);
      } else {
        DrawIdle(scene, frame);
        SDL_RenderFlush(renderer_);
        if (quality.scanLines) DarkenRows(buffer, 4, 0.7f);
      }
      break;
    case MonitorState::Static:
      // Snow goes straight into the pixel buffer with nothing queued, so no flush is needed.
      FillSnow(buffer, frame, reduceFlashing ? 0.35f : 1.0f);
      break;
    case MonitorState::CamerasDown:
      DrawLostSignal("CAMERAS OFFLINE", picture);
      SDL_RenderFlush(renderer_);
      AddGrain(buffer, frame, 0.1f);
      break;
    case MonitorState::NoSignal:
      DrawLostSignal("NO SIGNAL", picture);
      SDL_RenderFlush(renderer_);
      AddGrain(buffer, frame, 0.1f);
      break;
    case MonitorState::None:
      canvas_->Fill({0, 0, W, H}, {0.01f, 0.01f, 0.01f, 1});
      SDL_RenderFlush(renderer_);
      break;
  }
  return buffer;
}

}  // namespace desktop
