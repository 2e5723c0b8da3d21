// A bot's eyes: what the frame shows and what its cues say is playing, and nothing out of sight.
#include "frontends/sim/FrameEyes.h"

#include <gtest/gtest.h>

#include "tests/scenes/NightWorld.h"

namespace {

using present::CueKind;
using present::EnemyKind;

TEST(FrameEyes, SeeAVisitorInTheOfficeFromTheArmchairAndOnlyHearHimFromTheMonitor) {
  NightWorld night;
  night.LoadConfig(NightWorld::Alone("Night4", "Quorrin", 2));
  // The eyes and the view are kept across both looks, so the second look also has to drop what the
  // first one saw.
  FrameEyes eyes(night.world);
  BotView view;
  night.Advance(2.5);
  eyes.Look(view);
  EXPECT_TRUE(view.night);
  EXPECT_FALSE(view.atMonitor);
  EXPECT_TRUE(view.Sees(EnemyKind::Quorrin, 0));
  EXPECT_TRUE(view.Hears(CueKind::QuorrinHum));
  ASSERT_TRUE(night.actions.Monitor());
  night.Advance(0.5);
  eyes.Look(view);
  EXPECT_TRUE(view.atMonitor);
  // Place 0 is the office and cameras count from 1; the hum is still heard at the monitor, so only
  // the figure goes.
  EXPECT_FALSE(view.Sees(EnemyKind::Quorrin, 0));
  EXPECT_TRUE(view.Hears(CueKind::QuorrinHum));
}

TEST(FrameEyes, SeeVarnokOnlyInThePictureOfHisCamera) {
  NightWorld night;
  night.LoadConfig(NightWorld::Alone("Night1", "Varnok", 2));
  FrameEyes eyes(night.world);
  BotView view;
  ASSERT_TRUE(night.actions.Monitor());
  night.Advance(3);
  // Counts the cameras that show him: he must turn up on one of the six and on no other.
  int found = 0;
  for (int camera = 1; camera <= 6; ++camera) {
    ASSERT_TRUE(night.actions.Camera(camera));
    // The short advance lets frames pass after the switch before the eyes look.
    night.Advance(0.1);
    eyes.Look(view);
    EXPECT_EQ(view.feed, camera);
    EXPECT_EQ(view.cameras, 6);
    EXPECT_TRUE(view.generatorRunning);
    if (view.Sees(EnemyKind::Varnok, camera)) ++found;
    // A figure left over from the camera looked at before would carry the wrong place and fail
    // here.
    for (const BotView::Figure& figure : view.figures) EXPECT_EQ(figure.place, camera);
  }
  EXPECT_EQ(found, 1);
}

TEST(FrameEyes, SeeTheLampLitAndTheKillScreenWithItsKiller) {
  NightWorld night;
  night.LoadConfig(NightWorld::Alone("Night1", "Varnok", 2));
  FrameEyes eyes(night.world);
  BotView view;
  eyes.Look(view);
  EXPECT_FALSE(view.lampLit);
  ASSERT_TRUE(night.actions.Lamp());
  night.Advance(0.1);
  eyes.Look(view);
  EXPECT_TRUE(view.lampLit);
  // The kill is awaited through the night's own Look(), not through the eyes, so what the eyes
  // report afterwards is checked against a separate source.
  ASSERT_TRUE(night.AdvanceUntil([&] { return night.Look().killer == EnemyKind::Varnok; }, 200));
  night.Advance(0.1);
  eyes.Look(view);
  EXPECT_TRUE(view.Killed());
  EXPECT_EQ(view.killer, EnemyKind::Varnok);
}

}  // namespace
