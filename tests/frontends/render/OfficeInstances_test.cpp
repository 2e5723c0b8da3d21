// The office laid out for the GPU: the runs of boxes, quads and screens, and who casts the lamp's shadows.
#include "frontends/render/OfficeInstances.h"

#include <gtest/gtest.h>

#include "tests/frontends/render/HandMadeFrames.h"

namespace {

using namespace render_test;
using render::Instance;
using render::OfficeInstances;

bool CastsShadow(const Instance& i) {
  // The alpha carries flags, with bit 1 meaning no shadow: 0 and 1 cast, 2 and 3 do not. Adding a
  // half rounds before the cast, so 1.999 still reads as 2.
  return (static_cast<int>(i.emission.a + 0.5f) & 2) == 0;
}

TEST(OfficeInstancesTest, BoxesComeFirstThenQuadsThenTheMonitorsScreens) {
  Frame f = Office();
  present::Shape& poster = Box(f, {1, 1.5f, 3.4f}, {0.5f, 0.7f, 0}, {0.6f, 0.5f, 0.4f, 1});
  // The poster joins the list after the monitor's screen, yet must come out before it, so plain
  // list order would fail here.
  poster.kind = present::ShapeKind::Quad;
  OfficeInstances office;
  office.Build(f);
  EXPECT_EQ(office.Boxes() + office.Quads() + office.Screens(), static_cast<int>(f.shapes.size()));
  EXPECT_EQ(office.Quads(), 1);
  EXPECT_EQ(office.Screens(), 1);
  EXPECT_EQ(office.All()[static_cast<std::size_t>(office.Boxes())].position, poster.placement.position);
}

TEST(OfficeInstancesTest, OnlyOfficeFiguresStandInTheRoomWithTheirEyesUnlit) {
  Frame f = Office();
  const std::size_t shapes = f.shapes.size();
  FeedFigure(f, present::EnemyKind::Varnok, 3, {0.5f, 0.5f});
  OfficeInstances office;
  office.Build(f);
  EXPECT_EQ(office.All().size(), shapes);
  OfficeFigure(f, present::EnemyKind::Quorrin, {1, 0, 2});
  // Building again must start over rather than append, or the difference below would count the
  // room twice.
  office.Build(f);
  const auto parts = office.All().size() - shapes;
  EXPECT_GT(parts, 6u);
  int unlit = 0;
  // Only boxes are searched, which leaves out the unlit monitor screen; the lamp is off, so no lit
  // shade adds to the count.
  for (int i = 0; i < office.Boxes(); ++i)
    unlit += static_cast<int>(office.All()[static_cast<std::size_t>(i)].emission.a + 0.5f) & 1;
  EXPECT_EQ(unlit, 4);  // Quorrin's four eyes
}

TEST(OfficeInstancesTest, TheLampsOwnFixtureCastsNoShadowButItsShadeDoes) {
  Frame f = Office();
  LightLamp(f);
  OfficeInstances office;
  office.Build(f);
  ASSERT_NE(office.ShadowLight(), nullptr);
  int fixture = 0;
  for (const Instance& i : office.All()) {
    // Distances run between centres, so base (0.245 away), stem and both shades fall within 0.3 of
    // the bulb, and the rest of the room must cast.
    if (engine::Vec3::Distance(i.position, kLampBulb) > 0.3f) {
      EXPECT_TRUE(CastsShadow(i));
      continue;
    }
    if (!CastsShadow(i)) ++fixture;
  }
  EXPECT_GE(fixture, 1);  // the stem beside the bulb
  // The lit box shares the shade's centre, so only the size tells them apart.
  const auto shade = std::find_if(office.All().begin(), office.All().end(), [&](const Instance& i) {
    return i.size == engine::Vec3{0.26f, 0.14f, 0.22f};
  });
  ASSERT_NE(shade, office.All().end());
  EXPECT_TRUE(CastsShadow(*shade));
}

TEST(OfficeInstancesTest, ALungingFigureComesAtTheEye) {
  Frame f = Office();
  present::Figure& figure = OfficeFigure(f, present::EnemyKind::Dominik, {0, 0, 2.5f});
  OfficeInstances office;
  // The figure's parts close the run of boxes.
  const auto feet = [&] {
    office.Build(f);
    engine::Vec3 p = office.All()[static_cast<std::size_t>(office.Boxes() - 1)].position;
    // Levelling the height leaves only the distance across the floor, so a part's own height
    // cannot sway the result.
    p.y = f.view.eye.y;
    return engine::Vec3::Distance(p, f.view.eye);
  };
  const float standing = feet();
  figure.pose = present::Pose::Lunge;
  figure.poseTime = 1.0f;
  // The figure starts about 3.25 from the eye in z, so the lunge must bring it to roughly 1.6 or
  // nearer.
  EXPECT_LT(feet(), standing * 0.5f);
}

}  // namespace
