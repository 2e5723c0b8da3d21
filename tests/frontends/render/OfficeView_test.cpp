// The office as the player sees it from the armchair, drawn by the renderer: devices in view, in reach and
// readable, lights that show, visitors whose faces can be made out.
#include <gtest/gtest.h>

#include "scenes/NightTips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/math/MathUtil.h"
#include "frontends/render/EnemyLooks.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/FigureParts.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/OfficeRay.h"
#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using render::Picture;
using engine::Vec2;
using engine::Vec3;

// About a centimetre under a finger on a phone showing the 1280 x 720 canvas.
constexpr int kThumb = 60;
constexpr float kW = engine::UiRect::kCanvasWidth, kH = engine::UiRect::kCanvasHeight;

std::filesystem::path TestDir(const std::string& name) {
  const char* base = std::getenv("NIGHTDESK_TEST_TMP");
  const auto dir =
      std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "office" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct Rgb {
  int r, g, b;
};

Rgb Channels(std::uint32_t p) {
  return {static_cast<int>((p >> 16) & 0xffu), static_cast<int>((p >> 8) & 0xffu),
          static_cast<int>(p & 0xffu)};
}

class OfficeViewTest : public render_test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    world.log().SetKeepLines(false);
    world.platform().SetPersistentDataPath(
        TestDir(::testing::UnitTest::GetInstance()->current_test_info()->name()).string());
    GameBoot::Register(world.scenes());
    world.scenes().LoadNow("Night5");  // every visitor has a place in it
    Wait(0.2);
  }
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.AdvanceSeconds(1.0 / 60.0);
  }
  engine::Scene& Scene() { return *world.scenes().Active(); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* o = Scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::optional<Vec2> OnScreen(Vec3 world) { return render_test::OnCanvas(Shown().view, world); }
  Picture Shot() { return Draw(Shown()); }
  const present::Frame& Shown() {
    presenter.Present(shown);
    return shown;
  }
  // Covered by the HUD of `frame`: a press there goes to a widget or a panel, not to the office.
  static bool UnderHud(const present::Frame& frame, float x, float y) {
    for (const present::Widget& w : frame.widgets) {
      const bool button = w.kind == present::WidgetKind::Button;
      // A finger near a button presses the button.
      const float slack = button ? present::TapInput::kFingerSlack : 0.0f;
      const present::Rect r = w.rect;
      if ((button || w.blocksTaps) &&
          present::Rect{r.x - slack, r.y - slack, r.w + 2 * slack, r.h + 2 * slack}.Contains(x, y))
        return true;
    }
    return false;
  }
  // In the picture and clear of the HUD.
  bool Seen(Vec3 world, const std::string& what) {
    const auto at = OnScreen(world);
    if (!at) {
      ADD_FAILURE() << what << " is behind the eye";
      return false;
    }
    EXPECT_TRUE(at->x >= 0 && at->x < kW && at->y >= 0 && at->y < kH)
        << what << " at " << at->x << ", " << at->y;
    EXPECT_FALSE(UnderHud(Shown(), at->x, at->y))
        << what << " is under the HUD at " << at->x << ", " << at->y;
    return true;
  }
  // The brightest channel round a point of the frame.
  static Rgb Around(const Picture& frame, Vec2 at) {
    Rgb best{0, 0, 0};
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = std::clamp(static_cast<int>(at.x) + dx, 0, static_cast<int>(kW) - 1);
        const int y = std::clamp(static_cast<int>(at.y) + dy, 0, static_cast<int>(kH) - 1);
        const Rgb c = Channels(frame.Pixel(x, y));
        if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
      }
    return best;
  }
  // The largest change of a pixel round a point between two frames, summed over the channels.
  static int Change(const Picture& a, const Picture& b, Vec2 at) {
    int most = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const int x = std::clamp(static_cast<int>(at.x) + dx, 0, static_cast<int>(kW) - 1);
        const int y = std::clamp(static_cast<int>(at.y) + dy, 0, static_cast<int>(kH) - 1);
        const Rgb p = Channels(a.Pixel(x, y)), q = Channels(b.Pixel(x, y));
        most = std::max(most, std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
      }
    return most;
  }
  // The largest square side, in canvas pixels, over which a tap reaches `target`, clear of the HUD.
  int TapSquare(engine::GameObject& target) {
    constexpr int kStep = 4;
    const int cols = static_cast<int>(kW) / kStep, rows = static_cast<int>(kH) / kStep;
    const present::Frame& frame = Shown();
    std::vector<int> run(static_cast<std::size_t>(cols * rows), 0);
    int best = 0;
    // Largest all-true square by dynamic programming over the grid.
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const float x = static_cast<float>(c * kStep), y = static_cast<float>(r * kStep);
        const present::TapBox* box = present::OfficeRay::Through(frame.view, x, y).Nearest(frame);
        const bool hit = box && box->target.Get() == &target && !UnderHud(frame, x, y);
        int& here = run[static_cast<std::size_t>(r * cols + c)];
        if (!hit) continue;
        here = 1;
        if (r > 0 && c > 0)
          here += std::min({run[static_cast<std::size_t>((r - 1) * cols + c)],
                            run[static_cast<std::size_t>(r * cols + c - 1)],
                            run[static_cast<std::size_t>((r - 1) * cols + c - 1)]});
        best = std::max(best, here);
      }
    return best * kStep;
  }

  engine::World world{5};
  PlayerActions actions{world};
  present::FramePresenter presenter{world};
  present::Frame shown;
};

TEST_F(OfficeViewTest, TheLampAndTheDogAreThumbSizedTargetsInViewAndClearOfTheButtons) {
  EXPECT_GE(TapSquare(Object("Lamp")), kThumb);
  EXPECT_GE(TapSquare(Object("Dog")), kThumb);
}

TEST_F(OfficeViewTest, TheLampsShadeLightsUpVisiblyWhenItIsSwitchedOn) {
  const auto shade = OnScreen(Object("LampShade").transform().position());
  ASSERT_TRUE(shade);
  ASSERT_TRUE(Seen(Object("LampShade").transform().position(), "the lamp"));
  const Picture off = Shot();
  ASSERT_TRUE(actions.Lamp());
  Wait(0.3);
  const Picture on = Shot();
  const Rgb dark = Around(off, *shade), lit = Around(on, *shade);
  EXPECT_GT(lit.r + lit.g + lit.b, dark.r + dark.g + dark.b + 3 * 100);
  EXPECT_GT(lit.r, 200) << "a warm light";
  // And the desk round it catches the light.
  EXPECT_GT(on.Brightness(400, 380, 500, 100), off.Brightness(400, 380, 500, 100) + 15);
}

TEST_F(OfficeViewTest, TheGeneratorShowsGreenWhileItRunsRedWhenOffAndItsFanOnTop) {
  const Vec3 indicator = Object("Indicator").transform().position();
  ASSERT_TRUE(Seen(indicator, "the generator's indicator"));
  Seen(Object("Rotor").transform().position(), "the generator's fan");
  Seen(Object("Generator").transform().position(), "the generator");
  const Vec2 at = *OnScreen(indicator);
  Wait(1.2);  // the colour eases in
  const Picture running = Shot();
  const Rgb green = Around(running, at);
  EXPECT_GT(green.g, 150);
  EXPECT_GT(green.g, green.r + 80);
  ASSERT_TRUE(actions.Generator());
  Wait(1.2);
  const Picture stopped = Shot();
  const Rgb red = Around(stopped, at);
  EXPECT_GT(red.r, 150);
  EXPECT_GT(red.r, red.g + 80);
}

TEST_F(OfficeViewTest, BothDoorsTheDeskAndTheMonitorAreInViewFromTheArmchair) {
  for (const char* door : {"LeftDoorPanel", "RightDoorPanel"}) {
    const engine::Transform& panel = Object(door).transform();
    // The middle of the closed door: half its width along the wall, at about head height.
    const Vec3 middle = panel.position() + panel.rotation() * Vec3{0.5f, 1.3f, 0};
    Seen(middle, door);
    Seen(Object(std::string(door).substr(0, std::string(door).size() - 5) + "Knob").transform().position(),
         std::string(door) + "'s knob");
  }
  Seen(Object("Monitor").transform().position(), "the monitor");
  Seen(Object("Desk").transform().position(), "the desk");
  Seen(Object("Phone").transform().position(), "the phone");
}

TEST_F(OfficeViewTest, EveryOfficeVisitorFacesTheArmchairWithItsFaceInView) {
  struct Visitor {
    const char* name;  // the figure object at place 0
    float riseTo;      // Dominik rises out of the floor to this height
  };
  const std::vector<Visitor> visitors{{"Dominik@0", -0.243f},   {"John@0", 0},
                                      {"FatBrutan@0", 0},       {"ThinBrutan@0", 0},
                                      {"ImportantBrutan@0", 0}, {"Quorrin@0", 0}};
  const Picture empty = Shot();
  // All of them at once, as they arrive (John grows to his width, Dominik rises).
  for (const Visitor& v : visitors) {
    engine::GameObject& figure = Object(v.name);
    figure.SetActive(true);
    if (v.riseTo != 0) {
      Vec3 p = figure.transform().position();
      p.y = v.riseTo;
      figure.transform().SetPosition(p);
    }
    if (std::string(v.name) == "John@0") figure.transform().SetLocalScale({0.16f, 1, 1});
    // Fat Brutan comes in through the left door, which he pushes open as he does in the night.
    if (std::string(v.name) == "FatBrutan@0") Object("LeftDoor").transform().SetLocalEulerAngles({-90, 0, -38});
  }
  Wait(0.1);
  // Their first-time tips stand over the office for a new player; this one reads them all.
  if (auto* tips = Scene().FindComponent<NightTips>())
    for (std::size_t i = 0; i < tips->tips.size(); ++i) tips->Dismiss();
  // Past the arrivals their models play: each stands where it came to.
  Wait(present::Figure::kArriveSeconds);
  const Picture full = Shot();
  const Vec3 eye = Shown().view.eye;
  render::Gpu gpu;
  render::FigureModels models(engine::Platform().GameDataPath() + "/art");
  for (const Visitor& v : visitors) {
    engine::GameObject& figure = Object(v.name);
    // The figure that draws: John's own look is off, his body child carries it.
    engine::GameObject* drawn = &figure;
    if (auto* look = figure.GetComponent<present::FigureMark>(); !look || !look->enabled())
      for (engine::GameObject* child : figure.children())
        if (child->GetComponent<present::FigureMark>()) drawn = child;
    const auto* look = drawn->GetComponent<present::FigureMark>();
    ASSERT_NE(look, nullptr) << v.name;
    const engine::Transform& t = drawn->transform();
    Vec3 toEye = eye - t.position();
    toEye.y = 0;
    const Vec3 facing = t.rotation() * Vec3{0, 0, 1};
    EXPECT_GT(Vec3::Dot(facing, toEye.Normalized()), 0.95f) << v.name << " turns its back on the player";
    // The eyes, and the middle of the face between them: in the dark either shining eyes or a pale face
    // must stand out from the room behind. A figure drawn from its model: the middle of its face.
    std::vector<Vec3> points;
    const auto drawnAs = std::find_if(Shown().figures.begin(), Shown().figures.end(), [&](const present::Figure& f) {
      return f.place == 0 && f.kind == look->kind;
    });
    ASSERT_NE(drawnAs, Shown().figures.end()) << v.name;
    if (const auto modelFace = models.FaceOf(gpu, *drawnAs, Shown().animationSeconds)) {
      // Across the face, where its eyes and mouth are.
      const glm::mat4 placed = render::FigureModels::Matrix(drawnAs->placement);
      for (float dy : {-0.05f, 0.0f, 0.05f})
        for (float dx : {-0.05f, 0.0f, 0.05f}) {
          const glm::vec3 w = placed * glm::vec4(*modelFace + glm::vec3(dx, dy, 0.0f), 1.0f);
          points.push_back({w.x, w.y, w.z});
        }
    } else {
      Vec3 face{};
      std::vector<render::FigurePart> parts;
      render::AddFigureParts(render::LookOf(look->kind), look->height, parts);
      for (const render::FigurePart& part : parts) {
        if (!part.glows) continue;
        points.push_back(t.position() + t.rotation() * Vec3::Scale(part.center, t.lossyScale()));
        face = face + part.center;
      }
      ASSERT_FALSE(points.empty()) << v.name;
      face = face / static_cast<float>(points.size());
      points.push_back(t.position() + t.rotation() * Vec3::Scale(face, t.lossyScale()));
    }
    int clearest = 0;
    for (const Vec3& at : points) {
      if (!Seen(at, std::string(v.name) + "'s face")) break;
      clearest = std::max(clearest, Change(empty, full, *OnScreen(at)));
    }
    EXPECT_GT(clearest, 75) << v.name << "'s face cannot be made out " << clearest;
  }
}

}  // namespace
