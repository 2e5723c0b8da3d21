// Frames of a small office drawn with the software renderer: what the player sees changes as it should.
#include "frontends/desktop/FrameRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "frontends/desktop/SoftwareFrame.h"
#include "tests/frontends/desktop/OfficeTestScene.h"

namespace {

using desktop::SoftwareFrame;
using desktop_test::OfficeParts;
using engine::GameObject;

// Draws a small test office with the software renderer and judges the pictures by number, not by
// stored reference images. A typical test renders a first state into one frame, changes the scene
// through the handles in parts, renders again into another frame, and compares the two by
// difference or by brightness over a rectangle. The limits are loose because the picture carries
// grain. A frame keeps its picture until its next Render, so the order of scene changes and
// renders decides what is compared.
class FrameRendererTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no test compares frames that are not
  // ready.
  void SetUp() override {
    parts = desktop_test::LoadOffice(world);
    ASSERT_TRUE(frame.Ready());
    ASSERT_TRUE(other.Ready());
  }
  // The screen's part of the picture when the eye is at the monitor.
  double ScreenDifference() const { return Region(frame, other); }
  // The rectangle starts at 420, 250 and is 440 by 220, so it is centred on 640, 360, the middle
  // of the 1280 by 720 frame. It shows the monitor only after LookAtMonitor.
  static double Region(const SoftwareFrame& a, const SoftwareFrame& b) {
    return a.Difference(b, 420, 250, 440, 220, 2);
  }

  engine::World world{7};
  OfficeParts parts;
  SoftwareFrame frame, other;
};

TEST_F(FrameRendererTest, OfficeDrawsADarkRoomThatIsNotEmpty) {
  frame.Render(world);
  const double mean = frame.Brightness(0, 0, 1280, 720);
  EXPECT_GT(mean, 3.0);    // something is lit
  EXPECT_LT(mean, 110.0);  // but it is night
  EXPECT_GT(frame.Renderer().LastPolygonCount(), 20u);
}

TEST_F(FrameRendererTest, TurningToTheMonitorChangesTheFrame) {
  frame.Render(world);
  desktop_test::LookAtMonitor(parts);
  other.Render(world);
  EXPECT_GT(frame.Difference(other), 4.0);
}

TEST_F(FrameRendererTest, CameraThreeAndCameraFourShowDifferentPlaces) {
  desktop_test::LookAtMonitor(parts);
  desktop_test::ShowFeed(parts, 3);
  frame.Render(world);
  desktop_test::ShowFeed(parts, 4);
  other.Render(world);
  EXPECT_GT(ScreenDifference(), 3.0);
}

TEST_F(FrameRendererTest, AFigureAtTheWatchedCameraChangesTheFeed) {
  desktop_test::LookAtMonitor(parts);
  desktop_test::ShowFeed(parts, 3);
  frame.Render(world);
  // The figure shows up because its place, 3, is the place of the feed on screen.
  parts.varnok[3]->SetActive(true);
  other.Render(world);
  EXPECT_GT(ScreenDifference(), 1.0);
  // A figure at another camera leaves this feed as it was, grain aside.
  parts.varnok[3]->SetActive(false);
  parts.varnok[2]->SetActive(true);
  // A third frame is needed because frame and other must keep the pair that ScreenDifference
  // measures below.
  SoftwareFrame third;
  third.Render(world);
  // The bar is the change the figure itself made, not a fixed number, so grain may differ between
  // the two renders.
  EXPECT_LT(Region(frame, third), ScreenDifference());
}

TEST_F(FrameRendererTest, TheCameraLagBlanksThePictureWithStatic) {
  desktop_test::LookAtMonitor(parts);
  desktop_test::ShowFeed(parts, 3);
  frame.Render(world);
  // Hiding the picture while the cameras object stays active is the camera lag state.
  parts.picture->SetActive(false);
  other.Render(world);
  EXPECT_GT(ScreenDifference(), 20.0);
  // Static is bright snow, unlike the dim green room.
  EXPECT_GT(other.Brightness(500, 300, 280, 120), frame.Brightness(500, 300, 280, 120) + 30);
}

TEST_F(FrameRendererTest, AMutedFeedAndKnockedOutCamerasShowLostSignalNotStatic) {
  desktop_test::LookAtMonitor(parts);
  desktop_test::ShowFeed(parts, 2);
  // Disabling the Image leaves the feed object active, so this is a muted feed and not a hidden
  // one.
  parts.feeds[2]->GetComponent<engine::Image>()->SetEnabled(false);
  frame.Render(world);
  parts.feeds[2]->GetComponent<engine::Image>()->SetEnabled(true);
  // The feed's image is back on by now, so the knocked-out cameras are the sole cause of the lost
  // signal.
  parts.cameras->SetActive(false);
  other.Render(world);
  SoftwareFrame lag;
  // The cameras come back before the picture is hidden; otherwise this frame would show the
  // knocked-out state again instead of the lag.
  parts.cameras->SetActive(true);
  parts.picture->SetActive(false);
  lag.Render(world);
  SoftwareFrame feed;
  parts.picture->SetActive(true);
  feed.Render(world);
  EXPECT_GT(Region(frame, feed), 5.0);
  EXPECT_GT(Region(other, feed), 5.0);
  EXPECT_GT(Region(frame, lag), 5.0);
  EXPECT_GT(Region(other, frame), 0.5);  // "NO SIGNAL" and "CAMERAS OFFLINE" read differently
}

TEST_F(FrameRendererTest, EachKillScreenDiffersFromTheOthers) {
  std::vector<std::unique_ptr<SoftwareFrame>> shots;
  for (GameObject* kill : parts.kills) {
    // Switches one kill screen on and the rest off in the same pass, so two never overlap in a
    // shot.
    for (GameObject* k : parts.kills) k->SetActive(k == kill);
    shots.push_back(std::make_unique<SoftwareFrame>());
    shots.back()->Render(world);
  }
  frame.Render(world);  // the last kill screen
  // Compares each pair once: five screens give ten comparisons.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(shots[i]->Difference(*shots[j]), 8.0) << "kill screens " << i << " and " << j;
  for (GameObject* k : parts.kills) k->SetActive(false);
  other.Render(world);
  EXPECT_GT(frame.Difference(other), 20.0);  // a kill screen covers the office
}

TEST_F(FrameRendererTest, TheLampLightsTheDesk) {
  frame.Render(world);
  parts.lampLight->SetActive(true);
  other.Render(world);
  // The lower half of the frame, from row 360 down, holds the desk. The lamp light starts
  // inactive, so the first frame is the unlit one.
  EXPECT_GT(other.Brightness(0, 360, 1280, 360), frame.Brightness(0, 360, 1280, 360) + 1.0);
}

TEST_F(FrameRendererTest, GlitchesAndFadesChangeTheFinishedFrame) {
  frame.Render(world);
  GameObject& fx = world.scenes().Active()->CreateObject("Glitch");
  auto& analog = fx.AddComponent<engine::AnalogGlitch>();
  analog.scanLineJitter = 0.8f;
  analog.colorDrift = 0.8f;
  analog.horizontalShake = 0.5f;
  other.Render(world);
  EXPECT_GT(frame.Difference(other), 1.0);
  // With the analog effect off, the difference measured next comes from the digital blocks alone,
  // still against the clean first frame.
  analog.SetEnabled(false);
  auto& digital = fx.AddComponent<engine::DigitalGlitch>();
  digital.intensity = 1.0f;
  SoftwareFrame blocks;
  blocks.Render(world);
  EXPECT_GT(frame.Difference(blocks), 0.5);
}

TEST_F(FrameRendererTest, ASceneTransitionFadesToBlackStaysBlackAndFadesBack) {
  parts.lampLight->SetActive(true);
  frame.Render(world);
  // The brightness bounds during and after the fade are fractions of this value, so they hold if
  // the room's lighting is changed.
  const double lit = frame.Brightness(0, 0, 1280, 720);
  GameObject& fade = world.scenes().Active()->CreateObject("Transition");
  auto& animator = fade.AddComponent<engine::Animator>();
  // Closing lasts one second and then moves on to Closed, which holds until a trigger comes.
  // Opening names no next state.
  animator.AddState("Closing", 1.0f, "Closed");
  animator.AddState("Closed", 0);
  animator.AddState("Opening", 1.0f);
  animator.AddTransition("sceneClosing", "Closing");
  animator.AddTransition("sceneOpening", "Opening");
  animator.SetTrigger("sceneClosing");
  world.AdvanceSeconds(0.5);
  other.Render(world);
  // Half a second into the one second fade the picture must be partly dark: below 70 percent of
  // the lit value but above 20 percent.
  EXPECT_LT(other.Brightness(0, 0, 1280, 720), lit * 0.7);
  EXPECT_GT(other.Brightness(0, 0, 1280, 720), lit * 0.2);
  // This brings the total to 1.1 seconds, just past the end of Closing.
  world.AdvanceSeconds(0.6);
  ASSERT_EQ(animator.CurrentState(), "Closed");
  other.Render(world);
  EXPECT_LT(other.Brightness(0, 0, 1280, 720), 0.5);
  animator.SetTrigger("sceneOpening");
  // Again 0.1 seconds more than the state lasts, so the fade back is complete.
  world.AdvanceSeconds(1.1);
  other.Render(world);
  EXPECT_NEAR(other.Brightness(0, 0, 1280, 720), lit, lit * 0.1);
}

TEST_F(FrameRendererTest, ReducedFlashingDimsTheScreamPicture) {
  GameObject& scream = desktop_test::Panel(*world.scenes().Active(), "Scream", "Scream/ThinBrutan");
  (void)scream;
  frame.Render(world);
  desktop::FrameOptions calm;
  calm.reduceFlashing = true;
  // Same scene, same panel: the options are the one thing that differs, and they must take away at
  // least 30 percent of the brightness.
  other.Render(world, calm);
  EXPECT_LT(other.Brightness(0, 0, 1280, 720), frame.Brightness(0, 0, 1280, 720) * 0.7);
}

TEST_F(FrameRendererTest, EveryQualityLevelDrawsTheSameRoom) {
  desktop_test::LookAtMonitor(parts);
  desktop_test::ShowFeed(parts, 1);
  desktop::FrameOptions low;
  low.quality = 0;
  frame.Render(world, low);
  other.Render(world);
  // Guards the next check, which two black frames would also pass.
  EXPECT_GT(frame.Brightness(0, 0, 1280, 720), 2.0);
  EXPECT_LT(frame.Difference(other), 25.0);
}

TEST_F(FrameRendererTest, FramesArePngFilesThatReadBack) {
  frame.Render(world);
  const std::string path =
      std::string(std::getenv("NIGHTDESK_TEST_TMP") ? std::getenv("NIGHTDESK_TEST_TMP") : "/tmp") +
      "/desktop_frame_test.png";
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Must hold before the size is read, since file_size throws when the file does not exist.
  ASSERT_TRUE(frame.SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
