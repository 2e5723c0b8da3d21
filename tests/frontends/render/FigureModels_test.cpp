// Office figures drawn from their models: a kind with a model is drawn from it and the others stay boxes;
// the pose and the clock choose the animation and its moment (a still clock, a still picture); a lunge
// ends with the Head just before the eye, the view on it; a broken file leaves its kind to the boxes.
#include "frontends/render/FigureModels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontends/render/LungeFraming.h"
#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"
#include "tests/frontends/render/model/TinyModels.h"
#include "tests/game/TestFolder.h"

namespace {

using namespace render_test;
using present::EnemyKind;
using present::Pose;

// The two-joint column as Varnok (red), its animations named as a figure's: Head bends over 1 s as his
// office stance, Root steps up 0.5 m at 0.5 s as his arrival, slides 1 m towards the game's -Z over 2 s
// on a feed, and lies down 90 degrees about X as his lunge.
std::vector<std::uint8_t> Varnok() {
  return TwoJointColumn(0xC03020, false, [](GlbBuilder& b) {
    auto& animations = b.Json()["animations"];
    animations[0]["name"] = "Office";
    animations[1]["name"] = "Arrive";
    animations[2]["name"] = "Feed";
    animations[3]["name"] = "Lunge";
  });
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class FigureModelsTest : public RenderFixture {
 protected:
  void SetUp() override {
    Write(art_.File("varnok.glb"), Varnok());
    Write(art_.File("john.glb"), {'n', 'o', 't', ' ', 'g', 'l', 'T', 'F'});
    RenderFixture::SetUp();
  }
  std::optional<std::string> ModelFolder() const override { return art_.path(); }

  gametest::TestFolder art_{"figure-models"};
};

// The office lit, Varnok and Quorrin standing behind the desk either side of the monitor, turned to the
// armchair.
Frame TwoVisitors(double seconds) {
  Frame f = Office();
  LightLamp(f);
  f.animationSeconds = seconds;
  OfficeFigure(f, EnemyKind::Varnok, {-0.9f, 0, 2.2f});
  OfficeFigure(f, EnemyKind::Quorrin, {0.9f, 0, 2.2f});
  return f;
}

// Where a point of the office lands in the picture.
engine::Vec2 At(const Frame& f, Vec3 world) {
  const std::optional<engine::Vec2> p = OnCanvas(f.view, world);
  EXPECT_TRUE(p);
  return p.value_or(engine::Vec2{});
}

TEST_F(FigureModelsTest, AKindWithAModelIsDrawnFromItAndTheOthersStayBoxes) {
  const Frame f = TwoVisitors(0);
  const render::Picture p = Draw(f);
  // Above the desk, below where the column bends.
  const engine::Vec2 varnok = At(f, {-0.9f, 0.9f, 2.2f}), quorrin = At(f, {0.9f, 0.9f, 2.2f});
  const auto around = [&](engine::Vec2 c) {
    return RedShare(p, static_cast<int>(c.x) - 4, static_cast<int>(c.y) - 10, static_cast<int>(c.x) + 4,
                    static_cast<int>(c.y) + 10, 30);
  };
  EXPECT_GT(around(varnok), 0.9);
  EXPECT_LT(around(quorrin), 0.1);  // his purple boxes
  EXPECT_GT(renderer->Stats().modelTextureBytes, 0u);
  // The column is 0.4 m wide: the box figure Varnok was is twice that and more.
  const engine::Vec2 beside = At(f, {-0.9f + 0.33f, 0.9f, 2.2f});
  EXPECT_EQ(RedShare(p, static_cast<int>(beside.x) - 2, static_cast<int>(beside.y) - 10,
                     static_cast<int>(beside.x) + 2, static_cast<int>(beside.y) + 10, 30),
            0.0);
}

TEST_F(FigureModelsTest, ATextureSideLimitHalvesTheImagesThatPassItAndReadsTheModelsAgain) {
  render::Gpu gpu;
  render::FigureModels models(art_.path());
  ASSERT_TRUE(models.Has(gpu, EnemyKind::Varnok));
  EXPECT_EQ(models.TextureBytes(), 4u * 4 * 4 * 4 / 3);  // the column's 4 x 4 image and its mipmaps
  models.UseTextureSide(2);
  EXPECT_EQ(models.TextureBytes(), 0u) << "put away until a frame asks for them";
  ASSERT_TRUE(models.Has(gpu, EnemyKind::Varnok));
  EXPECT_EQ(models.TextureBytes(), 2u * 2 * 4 * 4 / 3);
  present::Figure varnok;
  varnok.kind = EnemyKind::Varnok;
  EXPECT_NE(models.FaceOf(gpu, varnok, 0.0), std::nullopt);
}

TEST_F(FigureModelsTest, AStillClockDrawsAStillFigureAndTheClockMovesIt) {
  const render::Picture first = Draw(TwoVisitors(10.0));
  EXPECT_EQ(Draw(TwoVisitors(10.0)).Difference(first), 0.0);
  EXPECT_GT(Draw(TwoVisitors(10.5)).Difference(first), 0.0);
}

TEST_F(FigureModelsTest, ThePoseAndThePlaceChooseTheAnimation) {
  render::Gpu gpu;
  render::FigureModels models(art_.path());
  ASSERT_TRUE(models.Has(gpu, EnemyKind::Varnok));
  const auto head = [&](Pose pose, float poseSeconds, int place = 0) {
    present::Figure f;
    f.kind = EnemyKind::Varnok;
    f.place = place;
    f.pose = pose;
    f.poseSeconds = poseSeconds;
    return models.HeadOf(gpu, f, 100.0).value_or(glm::vec3(-9));
  };
  // Standing in the office: Head turns in place.
  EXPECT_NEAR(head(Pose::Stand, 0).y, 1.0f, 1e-4f);
  // Arriving: up a step after half a second; the arrival over, back to the stance.
  EXPECT_NEAR(head(Pose::Arrive, 0.2f).y, 1.0f, 1e-4f);
  EXPECT_NEAR(head(Pose::Arrive, 0.5f).y, 1.5f, 1e-4f);
  EXPECT_NEAR(head(Pose::Arrive, 0.6f).y, 1.0f, 1e-4f);
  // Lunging: laid over towards the eye, and held there after its end.
  EXPECT_NEAR(head(Pose::Lunge, 1.0f).z, -1.0f, 1e-3f);
  EXPECT_NEAR(head(Pose::Lunge, 3.0f).z, -1.0f, 1e-3f);
  // On a feed he takes his feed stance, timed by the clock.
  EXPECT_LT(head(Pose::Stand, 0, 2).z, -0.01f);
  EXPECT_FALSE(models.Has(gpu, EnemyKind::John));   // a broken file
  EXPECT_FALSE(models.Has(gpu, EnemyKind::Dominik));  // none at all
}

TEST_F(FigureModelsTest, ALungeEndsWithTheHeadJustBeforeTheEyeAndTheViewOnIt) {
  render::Gpu gpu;
  render::FigureModels models(art_.path());
  render::LungeFraming framing;
  Frame f = TwoVisitors(5.0);
  present::Figure& lunge = f.figures[0];
  lunge.pose = Pose::Lunge;
  for (float time : {0.5f, 1.0f}) {
    lunge.poseTime = time;
    lunge.poseSeconds = time * 1.25f;
    const Frame& framed = framing.Framed(gpu, models, f);
    ASSERT_NE(&framed, &f);
    const present::Figure& carried = framed.figures[0];
    const glm::vec3 local = *models.FaceOf(gpu, carried, framed.animationSeconds);
    const glm::vec3 head = glm::vec3(render::FigureModels::Matrix(carried.placement) * glm::vec4(local, 1));
    const Vec3 eye = framed.view.eye;
    const float distance = glm::length(head - glm::vec3(eye.x, eye.y, eye.z));
    if (time == 1.0f) {
      EXPECT_NEAR(distance, render::LungeFraming::kFaceMetres, 1e-3f);
    } else {
      EXPECT_GT(distance, 0.6f);
    }
    // The view looks straight at it from the moment it has turned.
    const std::optional<engine::Vec2> seen = OnCanvas(framed.view, {head.x, head.y, head.z});
    ASSERT_TRUE(seen);
    EXPECT_NEAR(seen->x, present::kCanvasWidth / 2, 1.0f);
    EXPECT_NEAR(seen->y, present::kCanvasHeight / 2, 1.0f);
  }
  // Without a model (Quorrin) the frame is drawn as it came.
  lunge.kind = EnemyKind::Quorrin;
  EXPECT_EQ(&framing.Framed(gpu, models, f), &f);
}

}  // namespace

namespace {

// An extras page of `kind` with its picture box, the figure turned `degrees`.
Frame GalleryPage(EnemyKind kind, float degrees) {
  Frame f;
  f.screens = 1u << static_cast<unsigned>(present::Screen::Extras);
  f.page = kind;
  f.pageTurn = degrees;
  f.animationSeconds = 4.0;
  present::Widget& picture = f.widgets.emplace_back();
  picture.rect = {60, 140, 320, 420};
  picture.hasImage = true;
  picture.art = {present::ArtKind::Portrait, kind};
  return f;
}

TEST_F(FigureModelsTest, TheGalleryTurnsAModelledKindInItsPictureBoxAndKeepsThePortraitOfTheOthers) {
  // The picture box in target pixels (the target is the canvas' size).
  constexpr int x0 = 60, y0 = 140, x1 = 380, y1 = 560;
  const struct {
    EnemyKind kind;
    bool live;
  } cases[] = {{EnemyKind::Varnok, true}, {EnemyKind::John, false}, {EnemyKind::Dominik, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(present::NameOf(c.kind));
    const render::Picture front = Draw(GalleryPage(c.kind, 0));
    const render::Picture side = Draw(GalleryPage(c.kind, 90));
    if (c.live) {
      // The red column stands in the box, and its broad face turns away: less of it in sight.
      EXPECT_GT(RedShare(front, x0, y0, x1, y1), 0.02);
      EXPECT_LT(RedShare(side, x0, y0, x1, y1), RedShare(front, x0, y0, x1, y1) * 0.8);
      EXPECT_EQ(Draw(GalleryPage(c.kind, 90)).Difference(side), 0.0) << "the same turn, the same picture";
    } else {
      EXPECT_EQ(front.Difference(side), 0.0) << "a painted portrait does not turn";
      EXPECT_GT(front.Brightness(x0, y0, x1 - x0, y1 - y0), 1.0);
    }
  }
}

}  // namespace
