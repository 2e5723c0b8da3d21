// Teaching the night: night 1's tips come the first time each thing matters and, once seen, never again
// (the save remembers each); the pause screen opens the facts about who the night brings.
#include "scenes/NightHelpBuilder.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/save/PlayerPrefsSafeX.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

// The words of the tip on screen, "" for none.
std::string Tip(GameWorld& game) {
  // Tip objects are numbered from 0, one for each entry in kTipPreferences. The first one shown
  // wins, so if two were up at once only the lower number would be returned.
  for (int i = 0; i < static_cast<int>(NightHelpBuilder::kTipPreferences.size()); ++i)
    if (game.Shown("Tip" + std::to_string(i))) {
      engine::GameObject* text = game.Object("Tip" + std::to_string(i))->FindChild("TipText");
      return text->GetComponent<engine::Text>()->text;
    }
  return "";
}

constexpr const char* kMonitorTip =
    "Tap Monitor to watch the cameras: someone is walking towards the office.";
constexpr const char* kCamerasTip =
    "Choose a camera on the map. Keep watching the one Varnok stands on to drive him off.";

TEST(NightTips, EachComesTheFirstTimeItMattersAndOnceSeenNeverAgain) {
  const auto dir = GameWorld::FreshDataDir();
  // Held by pointer so that the game can be destroyed midway and a second one opened on the same
  // data folder.
  auto game = std::make_unique<GameWorld>(dir, 1, nullptr, "Night1");
  game->Advance(0.5);
  EXPECT_EQ(Tip(*game), kMonitorTip) << "as the night starts";
  ASSERT_TRUE(game->actions.Monitor());
  // No time is advanced after the turn, so the cameras' tip must replace the first one at once.
  EXPECT_EQ(Tip(*game), kCamerasTip) << "the player moved on: the cameras' tip takes its place";
  ASSERT_TRUE(game->actions.Dismiss());
  EXPECT_EQ(Tip(*game), "");
  // A second visit to the monitor, with 2 s for each turn, gives the dismissed tip every chance to
  // come back.
  ASSERT_TRUE(game->actions.Armchair());
  game->Advance(2);
  ASSERT_TRUE(game->actions.Monitor());
  game->Advance(2);
  EXPECT_EQ(Tip(*game), "") << "seen tonight already";
  // This tip was never dismissed; doing what it asks counts as having seen it. The lamp's tip
  // never came up and so stays unseen.
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("Tip monitor"));
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("Tip cameras"));
  EXPECT_FALSE(PlayerPrefsSafeX::GetBool("Tip lamp"));

  // The save keeps them: night 1 played again after a restart teaches only what is left.
  game->world.SendApplicationPause(true);
  game.reset();
  game = std::make_unique<GameWorld>(dir, 2, nullptr, "Night1");
  game->Advance(0.5);
  EXPECT_EQ(Tip(*game), "");
  ASSERT_TRUE(game->actions.Monitor());
  EXPECT_EQ(Tip(*game), "");
}

// The one who comes only in the dark: heard from the monitor, seen from the armchair.
TEST(NightTips, SomeoneInTheDarkIsASoundBehindFromTheMonitorAndTheLampsTipFromTheArmchair) {
  const auto dir = GameWorld::FreshDataDir();
  // Marks the two earlier tips as seen, so that they do not stand where the dark's tips are
  // expected.
  GameWorld::EditSave(dir, [] {
    PlayerPrefsSafeX::SetBool("Tip monitor", true);
    PlayerPrefsSafeX::SetBool("Tip cameras", true);
  });
  GameWorld game(dir, 1);
  NightConfig night = screen_tour::AloneWith("ThinBrutan", 3, NightWorld::Shipped("Night1"));
  // Registers a build of its own under the name Night1, so the scene counts as the teaching night
  // but holds a single enemy. The lambda copies the config and does not depend on the local
  // variable.
  game.world.scenes().Register("Night1", [night](engine::Scene& scene) { NightScene::Build(scene, night); });
  game.world.scenes().LoadNow("Night1");
  ASSERT_TRUE(game.actions.Monitor());
  game.Advance(4);
  EXPECT_EQ(Tip(game), "A sound behind you! Go back to the office and look.");
  ASSERT_TRUE(game.actions.Armchair());
  // The same enemy gives another tip once the player has turned round: from the monitor he is only
  // heard, from the armchair he can be seen.
  game.Advance(0.2);
  EXPECT_EQ(Tip(game), "Something stands in the dark corner. Tap the lamp to light the office.");
}

TEST(NightTips, OnlyNightOneTeaches) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night2");
  game.Advance(0.5);
  EXPECT_EQ(Tip(game), "");
  // Checks the control as well as the text, so a tip without readable words would not slip
  // through.
  EXPECT_FALSE(game.actions.CanPerform(PlayerAction{PlayerAction::Kind::Dismiss}));
}

TEST(HowToSurvive, ThePauseScreenOpensTheFactsAboutWhoTheNightBringsBeforeTheGameIsWon) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night1");
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.HowTo());
  EXPECT_TRUE(game.Look().ScreenUp("HowTo/Varnok"));
  EXPECT_FALSE(game.Look().ScreenUp("Pause")) << "the page stands in for the pause screen";
  EXPECT_EQ(game.TextOf("PageNumber"), "1 / 2") << "night 1 brings Varnok and Thin Brutan";
  ASSERT_TRUE(game.actions.Next());
  EXPECT_TRUE(game.Look().ScreenUp("HowTo/ThinBrutan"));
  // Reads the text inside Thin Brutan's own page, since a lookup for "Counter" alone would not say
  // whose page it belongs to.
  const std::string counter =
      game.Object("PageThinBrutan")->FindChild("Counter")->GetComponent<engine::Text>()->text;
  EXPECT_EQ(counter, "switch the lamp on: he leaves after about 3 s (the dark time he had counted is kept)");
  const std::string clock = game.Look().clock;
  // The shipped clocks tick at least every 1.34 s, so 20 s of running time would move the clock by
  // 14 ticks or more; an unchanged text means the page kept the pause.
  game.Advance(20);
  EXPECT_EQ(game.Look().clock, clock) << "still paused";
  // Closing must lead back to the pause screen and not into the night, so Resume is still there to
  // be pressed.
  ASSERT_TRUE(game.actions.Close());
  EXPECT_TRUE(game.Look().ScreenUp("Pause"));
  ASSERT_TRUE(game.actions.Resume());
}

}  // namespace
