// The save notice: up when a save fails, for its time in real seconds, once per run, and carried over
// to the next scene when the failure came on the way out.
#include "game/save/SaveNotice.h"

#include <gtest/gtest.h>

#include "engine/services/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/save/JsonSafe.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JSONController;

namespace {

class SaveNoticeTest : public ::testing::Test {
 protected:
  SaveNoticeTest() { w.world.localization().SetTerm(SaveNotice::kWriteFailedTerm, "Not saved"); }

  // A scene with a save controller and a notice whose panel holds its line.
  void Open(const std::string& name) {
    w.world.scenes().Register(name, [this](engine::Scene& scene) {
      scene.CreateObject("Save").AddComponent<JSONController>();
      engine::GameObject& holder = scene.CreateObject("Notice");
      panel = &holder.CreateChild("Panel");
      line = &panel->AddComponent<engine::Text>();
      auto& notice = holder.AddComponent<SaveNotice>();
      notice.Panel = panel;
      notice.Line = &panel->AddComponent<engine::LocalizedText>();
      notice.ShowSeconds = 5;
    });
    w.world.scenes().LoadNow(name);
  }
  bool Up() { return panel->activeSelf(); }
  void FailASave() {
    savetest::FailingDisk disk;
    JSONController::singleton()->Save_JSON();
  }

  savetest::SaveWorld w;
  engine::GameObject* panel = nullptr;
  engine::Text* line = nullptr;
};

TEST_F(SaveNoticeTest, StaysHiddenWhileSavesSucceed) {
  Open("A");
  JSONController::singleton()->Save_JSON();
  w.world.AdvanceSeconds(0.1);
  EXPECT_FALSE(Up());
}

TEST_F(SaveNoticeTest, AFailedSaveShowsTheLineForItsTimeOfRealSecondsEvenWhileFrozen) {
  Open("A");
  FailASave();
  w.world.AdvanceSeconds(0.1);
  ASSERT_TRUE(Up());
  EXPECT_EQ(line->text, "Not saved");
  w.world.SetTimeScale(0);
  w.world.AdvanceSeconds(4.8);
  EXPECT_TRUE(Up());
  w.world.AdvanceSeconds(0.2);
  EXPECT_FALSE(Up());
}

TEST_F(SaveNoticeTest, ThePlayerIsToldOncePerRunHoweverOftenSavesFail) {
  Open("A");
  FailASave();
  w.world.AdvanceSeconds(0.1);
  ASSERT_TRUE(Up());
  w.world.AdvanceSeconds(6);
  ASSERT_FALSE(Up());
  FailASave();
  Open("B");  // a new scene's notice knows the player has been told
  FailASave();
  w.world.AdvanceSeconds(1);
  EXPECT_FALSE(Up());
}

TEST_F(SaveNoticeTest, AFailureOnTheWayOutOfASceneIsShownByTheNextScene) {
  Open("A");
  FailASave();
  w.world.AdvanceSeconds(0.1);  // up for a moment only, then the scene goes
  {
    savetest::FailingDisk disk;  // the unloading save fails as well
    Open("B");
  }
  w.world.AdvanceSeconds(0.1);
  EXPECT_TRUE(Up());
  w.world.AdvanceSeconds(5);
  EXPECT_FALSE(Up());
}

TEST_F(SaveNoticeTest, ASaveThatSucceedsBeforeTheNoticeIsUpTellsNothing) {
  Open("A");
  FailASave();
  JSONController::singleton()->Save_JSON();
  w.world.AdvanceSeconds(0.1);
  EXPECT_FALSE(Up());
}

}  // namespace
