// A kill as the player meets it: the killer lunges from where it was last seen for half a second, the
// view snaps to it, the picture shakes unless flashing is reduced, nothing can be pressed, and then the
// kill screen shows.
#include "scenes/present/JumpScarePresenter.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/WorldLocal.h"
#include "engine/math/MathUtil.h"
#include "game/night/KillerManager.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::ArtKind;
using present::EnemyKind;
using present::Figure;
using present::Frame;
using present::Pose;
using present::Screen;
using present_test::StillNightScene;

// Gives the first figure posed as Lunge, or null when there is none. The pointer leads into the
// frame's own list, so read it before the same frame is presented again.
const Figure* LungeIn(const Frame& frame) {
  const auto it = std::find_if(frame.figures.begin(), frame.figures.end(),
                               [](const Figure& f) { return f.pose == Pose::Lunge; });
  return it == frame.figures.end() ? nullptr : &*it;
}

bool ShowsKillPicture(const Frame& frame) {
  return std::any_of(frame.widgets.begin(), frame.widgets.end(),
                     [](const present::Widget& w) { return w.hasImage && w.art.kind == ArtKind::Kill; });
}

// A tap box counts whatever it targets. A widget counts only if it is interactable and neither a
// Panel nor a Label, so an interactable backdrop panel does not fail the lunge checks.
bool AnythingToPress(const Frame& frame) {
  return !frame.taps.empty() || std::any_of(frame.widgets.begin(), frame.widgets.end(), [](const auto& w) {
    return w.interactable && w.kind != present::WidgetKind::Panel && w.kind != present::WidgetKind::Label;
  });
}

// How far the view looks away from a point, in degrees.
float DegreesOff(const present::View& view, engine::Vec3 point) {
  const engine::Vec3 to = (point - view.eye).Normalized();
  const float cosine = engine::Vec3::Dot(to, (view.rotation * engine::Vec3::Forward()).Normalized());
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
  // the comparison in the test would fail. A cosine of 0.5 gives 60 degrees.
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * engine::kRadToDeg;
}

void Kill(Enemies::Enemy who) {
  KillerManager* killer = KillerManager::singleton().Get();
  // A fatal assertion leaves only this helper, so the calling test records the failure and still
  // runs on.
  ASSERT_NE(killer, nullptr);
  killer->Kill(who);
}

struct Killing {
  const char* name;
  EnemyKind kind;
  Enemies::Enemy enemy;
  // Where the killer stands before it strikes (seen once), what the player does then, and the figure
  // that goes the moment it kills (a visitor of the office leaves).
  std::function<void(StillNightScene&)> stand;
  std::function<void(StillNightScene&)> then;
  const char* gone;
  // False when no frame shows the killer before it strikes. There is then no earlier position to
  // compare, and the test only asks that the lunge starts ahead of the eye.
  bool seen;
  // 0 for the office, otherwise the number of the camera whose feed the killer comes out of.
  int place;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const Killing& k, std::ostream* os) {
  *os << k.name;
}

class Killings : public testing::TestWithParam<Killing> {};

TEST_P(Killings, TheKillerLungesFromWhereItStoodAndTheKillScreenFollows) {
  const Killing& k = GetParam();
  StillNightScene scene;
  k.stand(scene);
  scene.night.Advance(0.05);
  const Figure* before = nullptr;
  for (const Figure& f : scene.Present().figures)
    if (f.kind == k.kind) before = &f;
  // Copied by value, because before points into the scene's one frame, which the next Present
  // fills again.
  const present::Placement stood = before ? before->placement : present::Placement{};
  k.then(scene);
  // Presented once more after the player's move, so the last frame before the kill is not the one
  // the position was read from.
  scene.Present();
  Kill(k.enemy);
  // The figure goes before the kill is first presented, so the lunge has to start from a place the
  // presenter kept from an earlier frame.
  if (*k.gone) scene.Object(k.gone).SetActive(false);

  const Frame& first = scene.Present();
  EXPECT_TRUE(first.Shows(Screen::Kill));
  EXPECT_EQ(first.killer, k.kind);
  const Figure* lunge = LungeIn(first);
  ASSERT_NE(lunge, nullptr);
  EXPECT_EQ(lunge->kind, k.kind);
  EXPECT_EQ(lunge->place, k.place);
  EXPECT_EQ(lunge->poseTime, 0.0f);
  EXPECT_EQ(std::count_if(first.figures.begin(), first.figures.end(),
                          [&](const Figure& f) { return f.kind == k.kind; }),
            1)
      << "the lunge takes the place of the killer's own figure";
  if (k.seen) {
    EXPECT_EQ(lunge->placement.position, stood.position);
  } else {
    const engine::Vec3 ahead = first.view.rotation * engine::Vec3::Forward();
    // The dot product with the view direction is the depth in front of the eye, so the figure must
    // start more than one unit ahead, not merely on the forward side.
    EXPECT_GT(engine::Vec3::Dot(ahead, lunge->placement.position - first.view.eye), 1.0f)
        << "out of the dark ahead";
  }
  if (k.place > 0) {
    // This holds wherever the player was looking: from the armchair or from camera 5, the kill
    // frame's monitor must switch to the killer's own feed.
    EXPECT_EQ(first.monitor.state, present::MonitorState::Feed) << "out of its own feed";
    EXPECT_EQ(first.monitor.feed, k.place);
  }
  EXPECT_FALSE(ShowsKillPicture(first));
  EXPECT_FALSE(AnythingToPress(first));
  // first refers to the scene's frame, and half below is the same object refilled, so the opening
  // field of view must be copied now to compare the two.
  const float field = first.view.fieldOfView;

  scene.night.Advance(present::JumpScarePresenter::kLungeSeconds / 2);
  const Frame& half = scene.Present();
  ASSERT_NE(LungeIn(half), nullptr);
  // poseTime is a share of the lunge and not seconds: it is 0 in the first frame and 0.5 after
  // half of kLungeSeconds.
  EXPECT_NEAR(LungeIn(half)->poseTime, 0.5f, 0.05f);
  if (k.seen && k.place == 0) {
    const Figure& f = *LungeIn(half);
    // The face is taken at 85% of the scaled height above the figure's position: a height of 2 at
    // scale 1 puts it 1.7 up.
    const engine::Vec3 face =
        f.placement.position + engine::Vec3::Up() * (f.height * f.placement.scale.y * 0.85f);
    EXPECT_LT(DegreesOff(half.view, face), 1.0f) << "the view has snapped to it";
  }
  if (k.place > 0) {
    EXPECT_LT(half.view.fieldOfView, field) << "the eye is drawn into the monitor";
  }

  // The two advances add up to the whole lunge plus 0.05 s, which keeps this frame clear of the
  // exact moment it ends.
  scene.night.Advance(present::JumpScarePresenter::kLungeSeconds / 2 + 0.05);
  const Frame& after = scene.Present();
  EXPECT_EQ(LungeIn(after), nullptr);
  EXPECT_TRUE(ShowsKillPicture(after));
  EXPECT_TRUE(AnythingToPress(after));
}

void StayInTheArmchair(StillNightScene&) {}

void WatchCameraFive(StillNightScene& s) {
  s.AtMonitor();
  ASSERT_TRUE(s.night.actions.Camera(5));
}

// The closure holds who by value, since it is stored in kKillings and runs long after this call
// has returned.
std::function<void(StillNightScene&)> InOffice(EnemyKind who) {
  return [who](StillNightScene& s) { s.ShowInOffice(who); };
}

void VarnokOnCameraThree(StillNightScene& s) {
  s.Object("Varnok@3").SetActive(true);
}

// Varnok has two rows that differ only in what the player does. Both expect place 3, so the lunge
// follows the killer's room and not the camera being watched.
const Killing kKillings[] = {
    {"QuorrinBesideTheArmchair", EnemyKind::Quorrin, Enemies::Enemy::Quorrin, InOffice(EnemyKind::Quorrin),
     StayInTheArmchair, "Quorrin@0", true, 0},
    {"DominikBehindTheDesk", EnemyKind::Dominik, Enemies::Enemy::Dominik, InOffice(EnemyKind::Dominik),
     StayInTheArmchair, "Dominik@0", true, 0},
    {"JohnBehindThePlayerAtTheMonitor", EnemyKind::John, Enemies::Enemy::John, InOffice(EnemyKind::John),
     WatchCameraFive, "John@0", true, 0},
    {"VarnokOnCameraThreeWhileThePlayerSitsInTheArmchair", EnemyKind::Varnok, Enemies::Enemy::Varnok,
     VarnokOnCameraThree, StayInTheArmchair, "", true, 3},
    {"VarnokOnCameraThreeWhileCameraFiveIsWatched", EnemyKind::Varnok, Enemies::Enemy::Varnok,
     VarnokOnCameraThree, WatchCameraFive, "", true, 3},
    {"TheRandomEvent", EnemyKind::Entity, Enemies::Enemy::Entity, StayInTheArmchair, StayInTheArmchair, "",
     false, 0},
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(JumpScare, Killings, testing::ValuesIn(kKillings),
                         [](const testing::TestParamInfo<Killing>& info) { return info.param.name; });

TEST(JumpScare, ThePictureShakesUnlessFlashingIsReducedAndTheDeviceRumblesUnlessVibrationIsOff) {
  for (const bool reduced : {false, true}) {
    StillNightScene scene;
    auto& options = engine::WorldLocal<present::PlayerOptions>();
    // One flag drives both options so that the effects are opposed. With false the picture shakes
    // and nothing rumbles; with true it rumbles and the picture stays still. Neither effect can
    // therefore be hanging on the other's setting.
    options.reduceFlashing = reduced;
    options.vibration = reduced;
    scene.Present();
    Kill(Enemies::Enemy::Entity);
    const Frame& frame = scene.Present();
    ASSERT_NE(LungeIn(frame), nullptr);
    EXPECT_EQ(frame.effects.shake == engine::Vec2{}, reduced) << "reduced flashing " << reduced;
    EXPECT_EQ(frame.rumble.strength > 0, reduced) << "vibration " << reduced;
  }
}

TEST(JumpScare, ATapDuringTheLungePressesNothingAndTheKillScreensButtonsWorkAfterIt) {
  // This first scene only serves to find where ContinueButton lies once the kill screen is up. The
  // second scene is then tapped at that same point, first during the lunge and then after it.
  StillNightScene scene;
  scene.Present();
  Kill(Enemies::Enemy::Entity);
  scene.Present();
  scene.night.Advance(present_test::kPastTheLunge);
  const Frame& shown = scene.Present();
  const auto cont = std::find_if(shown.widgets.begin(), shown.widgets.end(), [](const present::Widget& w) {
    const engine::GameObject* target = w.target.Get();
    return target && target->name == "ContinueButton";
  });
  ASSERT_NE(cont, shown.widgets.end());
  const float x = cont->rect.x + cont->rect.w / 2, y = cont->rect.y + cont->rect.h / 2;

  StillNightScene again;
  again.Present();
  Kill(Enemies::Enemy::Entity);
  // A copy and not a reference, so the tap is judged against the lunging frame as it was
  // presented.
  const Frame lunging = again.Present();
  again.presenter.Input().Press(lunging, x, y, true);
  EXPECT_TRUE(KillerManager::singleton()->gamePanelActive) << "no continue during the lunge";
  again.night.Advance(present_test::kPastTheLunge);
  const Frame after = again.Present();
  // The same point must now take the press and close the panel, which shows that the earlier tap
  // failed because of the lunge and not because it missed the button.
  EXPECT_TRUE(again.presenter.Input().Press(after, x, y, true));
  EXPECT_FALSE(KillerManager::singleton()->gamePanelActive);
}

}  // namespace
