// What a kill screen says once the killer's lunge is over: who it was, a hint for next time, and how many
// continues the night has left.
#include "scenes/KillScreenBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/Localization.h"
#include "game/night/KillerManager.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present_test::StillNightScene;

// Widgets without text are skipped. Each text is copied into a string of its own, so the result
// stays valid after the frame is gone.
std::vector<std::string> TextsOf(const present::Frame& frame) {
  std::vector<std::string> texts;
  for (const present::Widget& w : frame.widgets)
    if (!w.text.empty()) texts.emplace_back(frame.Text(w.text));
  return texts;
}

// Matches a widget's whole text, not a part of it, so "Continues left: 1" would not be found in
// "Continues left: 10".
bool Says(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Kills, lets the lunge play out and reads the kill screen.
std::vector<std::string> KilledBy(StillNightScene& scene, Enemies::Enemy who) {
  // The frame presented at the moment of the kill is thrown away; only the one taken after the
  // lunge is read.
  KillerManager::singleton()->Kill(who);
  scene.Present();
  scene.night.Advance(present_test::kPastTheLunge);
  return TextsOf(scene.Present());
}

TEST(KillScreen, SaysWhoItWasAndAHintForNextTimeForEveryKiller) {
  using E = Enemies::Enemy;
  const std::pair<E, const char*> killers[] = {{E::Varnok, "Varnok"},
                                               {E::John, "John"},
                                               {E::Quorrin, "Quorrin"},
                                               {E::Dominik, "Dominik"},
                                               {E::Entity, "Entity"}};
  for (const auto& [enemy, name] : killers) {
    // A new scene for each killer keeps one kill's state and texts out of the next.
    StillNightScene scene;
    engine::Localization& terms = scene.night.world.localization();
    const std::vector<std::string> texts = KilledBy(scene, enemy);
    // The expected words come from the localization under keys such as "Kill/John/Who", so
    // rewording a hint doesn't break the test.
    const std::string who = terms.Text(std::string("Kill/") + name + "/Who");
    const std::string hint = terms.Text(std::string("Kill/") + name + "/Hint");
    EXPECT_TRUE(Says(texts, who)) << name;
    EXPECT_TRUE(Says(texts, hint)) << name;
    // Guards against both keys giving the same text, in which case one widget would satisfy both
    // checks above.
    EXPECT_NE(who, hint);
  }
}

TEST(KillScreen, CountsTheContinuesTheNightHasLeft) {
  StillNightScene scene;  // two continues
  // The count is what remains before the player chooses: 2 at the first kill, then 1 and 0 after
  // each continue.
  EXPECT_TRUE(Says(KilledBy(scene, Enemies::Enemy::Entity), "Continues left: 2"));
  ASSERT_TRUE(scene.night.actions.Continue());
  // Waits out the five seconds of safe mode that follow a continue, so that the next kill counts.
  scene.night.Advance(5.5);
  EXPECT_TRUE(Says(KilledBy(scene, Enemies::Enemy::Entity), "Continues left: 1"));
  ASSERT_TRUE(scene.night.actions.Continue());
  scene.night.Advance(5.5);
  EXPECT_TRUE(Says(KilledBy(scene, Enemies::Enemy::Entity), "Continues left: 0"));
}

}  // namespace
