// The extras gallery: one page per enemy with the same facts as the README's survival guide, pages that
// turn both ways, and the way back to the menu.
#include "scenes/ExtrasScene.h"
#include "scenes/FactPages.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/menu/SceneTransition.h"
#include "scenes/present/FramePresenter.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The README's survival guide is the reference for the gallery: SurvivalGuide reads its table into
// GuideRows, PageText reads the fields of a page in the scene, and the first test compares the two
// row by row. The rows must therefore stand in the order of FactPages::Entries, and a change to
// the wording has to be made in both places. The other tests turn pages through the player actions
// and check the page shown, the turn of its figure and the way in and out.
struct GuideRow {
  std::string name, nights, shows, does, counter;
};

// Strips spaces only. A text that is empty or all spaces has no first character to start from, and
// substr would throw on npos, hence the empty string.
std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Takes out the Markdown bold marks pair by pair until none is found: "**Varnok**" becomes
// "Varnok".
std::string Plain(std::string text) {
  for (std::size_t at = text.find("**"); at != std::string::npos; at = text.find("**")) text.erase(at, 2);
  return text;
}

// The rows of the enemy table under "How to survive the night" in the README.
std::vector<GuideRow> SurvivalGuide() {
  std::ifstream file(std::filesystem::path(NIGHTDESK_GAME_DATA_DIR) / ".." / "README.md");
  std::vector<GuideRow> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(file, line)) {
    // Each "## " heading sets the flag anew, so the next one ends the section; a "### " heading
    // does not match and leaves it alone.
    if (line.starts_with("## ")) inSection = line == "## How to survive the night";
    // Asking for a space after the bar also skips a separator row written as "|---|"; the header
    // row is skipped by its first word.
    if (!inSection || !line.starts_with("| ") || line.starts_with("| Enemy")) continue;
    std::vector<std::string> cells;
    // Without its leading bar the row's first cell is the name and not an empty one.
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Plain(Trim(cell)));
    if (cells.size() >= 5) rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
  }
  return rows;
}

// A missing page, field or text comes back as a marker such as "<no Name>", so the comparison
// fails with a readable message instead of going through a null pointer.
std::string PageText(GameWorld& game, const std::string& key, const std::string& field) {
  engine::GameObject* page = game.Object("Page" + key);
  engine::GameObject* child = page ? page->FindChild(field) : nullptr;
  auto* text = child ? child->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "<no " + field + ">";
}

TEST(ExtrasScene, EveryPageSaysWhatTheReadmesSurvivalGuideSays) {
  // The last argument opens the world directly in the gallery's scene, without the way through the
  // menu.
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Test");
  const std::vector<GuideRow> guide = SurvivalGuide();
  const auto& entries = FactPages::Entries();
  // Has to stop the test, since the loop uses one index for both lists.
  ASSERT_EQ(guide.size(), entries.size()) << "one page per row of the guide";
  for (std::size_t i = 0; i < guide.size(); ++i) {
    const std::string key = entries[i].key;
    SCOPED_TRACE(key);
    ASSERT_TRUE(game.Look().ShowsPage(present::Screen::Extras, entries[i].kind))
        << "the pages come in the guide's order";
    EXPECT_EQ(PageText(game, key, "Name"), guide[i].name);
    EXPECT_EQ(PageText(game, key, "Nights"), "Nights " + guide[i].nights);
    EXPECT_EQ(PageText(game, key, "Shows"), guide[i].shows);
    EXPECT_EQ(PageText(game, key, "Does"), guide[i].does);
    EXPECT_EQ(PageText(game, key, "Counter"), guide[i].counter);
    ASSERT_TRUE(game.actions.Next());
    game.Advance(0.02);
  }
}

TEST(ExtrasScene, ThePagesTurnBothWaysAndWrapAround) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Test");
  const auto& entries = FactPages::Entries();
  const std::string count = std::to_string(entries.size());
  EXPECT_TRUE(game.Look().ShowsPage(present::Screen::Extras, entries.front().kind));
  EXPECT_EQ(game.TextOf("PageNumber"), "1 / " + count);
  ASSERT_TRUE(game.actions.Previous());
  EXPECT_TRUE(game.Look().ShowsPage(present::Screen::Extras, entries.back().kind));
  EXPECT_EQ(game.TextOf("PageNumber"), count + " / " + count);
  ASSERT_TRUE(game.actions.Next());
  // From the last page the first step wraps to page 1 and the second reaches page 2.
  ASSERT_TRUE(game.actions.Next());
  EXPECT_EQ(game.TextOf("PageNumber"), "2 / " + count);
  EXPECT_TRUE(game.Look().ShowsPage(present::Screen::Extras, entries[1].kind));
  EXPECT_EQ(MarksUp(game.world, present::Screen::Extras), 1) << "one page is up at a time";
}

TEST(ExtrasScene, ThePageNamesItsEnemyAndTurnsItOnceInTwelveSecondsOfTheAnimationClock) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Test");
  present::FramePresenter presenter(game.world);
  present::Frame frame;
  // A full turn of 360 degrees in 12 seconds is 30 degrees a second, starting over at 0 every 12
  // seconds.
  const auto turn = [](double seconds) { return std::fmod(seconds, 12.0) * 30.0; };
  game.Advance(1.0);
  presenter.Present(frame);
  EXPECT_EQ(frame.page, present::EnemyKind::Varnok);
  EXPECT_NEAR(frame.pageTurn, turn(frame.animationSeconds), 1e-3);
  const float first = frame.pageTurn;
  // A quarter of a turn in three seconds, on the next page too.
  ASSERT_TRUE(game.actions.Next());
  game.Advance(3.0);
  presenter.Present(frame);
  EXPECT_EQ(frame.page, present::EnemyKind::ThinBrutan);
  EXPECT_NEAR(frame.pageTurn, turn(frame.animationSeconds), 1e-3);
  // 3 s at 30 degrees is 90. Adding 360 keeps the difference positive when the turn starts over in
  // between: from 330 to 60 is -270, plus 360 is 90.
  EXPECT_NEAR(std::fmod(frame.pageTurn - first + 360.0, 360.0), 90.0, 1.0);
  // The same clock, the same turn: a still game shows a still figure.
  present::Frame again;
  presenter.Present(again);
  // No time passed between the two frames, so the turns must be exactly equal.
  EXPECT_EQ(again.pageTurn, frame.pageTurn);
  // Back in the menu nothing turns.
  ASSERT_TRUE(game.actions.Menu());
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 3.0));
  presenter.Present(frame);
  EXPECT_EQ(frame.page, present::EnemyKind::None);
  EXPECT_EQ(frame.pageTurn, 0.0f);
}

TEST(ExtrasScene, OpensBehindTheTransitionAndGoesBackToTheMenuWithASave) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("GameWin", 1); });
  GameWorld game(dir);
  ASSERT_TRUE(game.actions.Extras());
  EXPECT_EQ(game.Scene(), "BaseMenu") << "the menu closes first";
  ASSERT_TRUE(game.AdvanceToScene("Test", 1.5));
  const auto& history =
      game.Find<SceneTransition>()->gameObject().GetComponent<engine::Animator>()->TriggerHistory();
  // The gallery's own transition has played its opening and nothing else.
  EXPECT_EQ(history, (std::vector<std::string>{"sceneOpening"}));
  // With the old file gone, the one found after Menu must have been written by that action, before
  // the menu scene loads.
  std::filesystem::remove(game.SaveFile());
  ASSERT_TRUE(game.actions.Menu());
  EXPECT_TRUE(std::filesystem::exists(game.SaveFile()));
  ASSERT_TRUE(game.AdvanceToScene("BaseMenu", 0.5));
}

}  // namespace
