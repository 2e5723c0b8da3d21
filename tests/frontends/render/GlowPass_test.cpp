// What shines in the dark office, drawn through the headless context: the ring round a device shown as
// tappable, breathing unless flashes are reduced, and visitors that read as silhouettes with shining
// eyes.
#include "frontends/render/GlowPass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontends/render/EnemyLooks.h"
#include "frontends/render/FigureParts.h"
#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using namespace render_test;
using engine::Vec2;
using present::EnemyKind;
using render::Picture;

// The lamp's tap box, as the office gives it: larger than the lamp, so a thumb finds it.
present::TapBox& LampBox(Frame& f, bool hinted) {
  present::TapBox& box = f.taps.emplace_back();
  box.placement.position = {0.6f, 0.78f, 0.98f};
  box.center = {0, 0.26f, 0};
  box.size = {0.4f, 0.55f, 0.4f};
  box.hinted = hinted;
  return box;
}

// The canvas rectangle round a world box's corners.
struct Span {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};

Span OnCanvasAround(const present::View& view, Vec3 center, Vec3 half) {
  Span s;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner =
        center + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
    const Vec2 at = *OnCanvas(view, corner);
    s.x0 = std::min(s.x0, at.x);
    s.y0 = std::min(s.y0, at.y);
    s.x1 = std::max(s.x1, at.x);
    s.y1 = std::max(s.y1, at.y);
  }
  return s;
}

// The box figures' own glows: every kind drawn as it is before its model is made.
class GlowPassTest : public RenderFixture {
 protected:
  std::optional<std::string> ModelFolder() const override { return std::string(); }
};

TEST_F(GlowPassTest, AHintedDeviceIsRingedWhereItStandsAndTheRingBreathesUnlessFlashesAreReduced) {
  Frame plain = Office(), hinted = Office();
  LampBox(plain, false);
  LampBox(hinted, true);
  const Span lamp = OnCanvasAround(hinted.view, {0.6f, 1.04f, 0.98f}, {0.2f, 0.275f, 0.2f});
  const int x = static_cast<int>(lamp.x0) - 40, y = static_cast<int>(lamp.y0) - 40;
  const int w = static_cast<int>(lamp.x1 - lamp.x0) + 80, h = static_cast<int>(lamp.y1 - lamp.y0) + 80;
  const Picture bare = Draw(plain), ringed = Draw(hinted);
  EXPECT_GT(ringed.Difference(bare, x, y, w, h), 4.0) << "the ring shows round the lamp";
  EXPECT_EQ(ringed.Difference(bare, 0, 0, x, 720), 0.0) << "and nowhere else";
  // Half a breath later the ring is fainter or brighter; for a player who asked for fewer flashes it
  // holds still. A breathing ring sends nothing new to the GPU.
  Frame later = hinted;
  later.animationSeconds += 1.6;
  EXPECT_GT(Draw(later).Difference(ringed, x, y, w, h), 0.5);
  EXPECT_EQ(renderer->Stats().bytesUploaded, 0u);
  hinted.effects.reduceFlashing = later.effects.reduceFlashing = true;
  EXPECT_EQ(Draw(later).Difference(Draw(hinted)), 0.0);
}

TEST_F(GlowPassTest, AVisitorInTheDarkOfficeIsRimmedRoundItsHeadAndItsEyesShine) {
  const Picture room = Draw(Office());
  for (EnemyKind kind : {EnemyKind::Varnok, EnemyKind::ThinBrutan, EnemyKind::Dominik, EnemyKind::FatBrutan,
                         EnemyKind::John, EnemyKind::ImportantBrutan, EnemyKind::Quorrin}) {
    Frame f = Office();
    const present::Figure& figure = OfficeFigure(f, kind, {-0.9f, 0, 2.6f});
    const Picture seen = Draw(f);
    std::vector<render::FigurePart> parts;
    render::AddFigureParts(render::LookOf(kind), figure.height, parts);
    const auto world = [&](Vec3 local) {
      return figure.placement.position + figure.placement.rotation * local;
    };
    // Every eye shines against the dark room, whatever its colour: black ones catch a glint.
    const render::FigurePart* head = nullptr;
    for (const render::FigurePart& part : parts) {
      if (!part.glows) {
        if (!head || part.center.y > head->center.y) head = &part;
        continue;
      }
      const Vec2 eye = *OnCanvas(f.view, world(part.center));
      EXPECT_GT(seen.Brightness(static_cast<int>(eye.x) - 1, static_cast<int>(eye.y) - 1, 3, 3), 150.0)
          << present::NameOf(kind) << "'s eye at " << eye.x << ", " << eye.y;
    }
    // The room just outside the head's sides and top is lit by its rim: the outline shows. The head's
    // outline there: the outermost of its edges, front and back, at half its height and on top.
    ASSERT_NE(head, nullptr);
    const Vec3 half = head->size * 0.5f;
    float left = 1e9f, right = -1e9f, top = 1e9f, mid = 0;
    for (float z : {-half.z, half.z}) {
      for (float x : {-half.x, half.x}) {
        const Vec2 at = *OnCanvas(f.view, world(head->center + Vec3{x, 0, z}));
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        mid = at.y;
      }
      top = std::min(top, OnCanvas(f.view, world(head->center + Vec3{0, half.y, z}))->y);
    }
    const int l = static_cast<int>(left), r = static_cast<int>(right), t = static_cast<int>(top);
    const int m = static_cast<int>(mid), c = (l + r) / 2;
    EXPECT_GT(seen.Difference(room, l - 2, m - 4, 2, 8), 12.0) << present::NameOf(kind) << "'s left";
    EXPECT_GT(seen.Difference(room, r + 1, m - 4, 2, 8), 12.0) << present::NameOf(kind) << "'s right";
    EXPECT_GT(seen.Difference(room, c - 4, t - 2, 8, 2), 12.0) << present::NameOf(kind) << "'s top";
  }
}

}  // namespace
