// The second language: every term in both locales, the system's language at a first start, the player's
// choice in the settings switching the menu at once and kept for the next start.
#include "scenes/Languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/scenes/GameWorld.h"

namespace {

// Checks translations from two sides: the locale files are parsed directly and compared term by
// term, while whole games are started to see which language their labels use. Locale reads a file
// from the game's data folder and Fields extracts the parameter names that make two translations
// comparable. The game test runs two worlds one after the other on one save folder, so the second
// shows what the first left behind.
nlohmann::json Locale(const std::string& code) {
  std::ifstream file(std::string(NIGHTDESK_GAME_DATA_DIR) + "/locale/" + code + ".json");
  return nlohmann::json::parse(file);
}

// Returns a set because a translation may reorder or repeat its parameters: "{name}: {count}" and
// "{count} {name}" both give count and name. Only letters between braces are recognised.
std::set<std::string> Fields(const std::string& text) {
  std::set<std::string> fields;
  static const std::regex field(R"(\{([A-Za-z]+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), field), end; it != end; ++it)
    fields.insert((*it)[1]);
  return fields;
}

TEST(Languages, EveryLocaleHoldsEveryTermWithTheSameParameters) {
  // The first listed language is the reference for all the others.
  const nlohmann::json first = Locale(Languages::All().front().code);
  for (const Languages::Language& language : Languages::All()) {
    SCOPED_TRACE(language.code);
    const nlohmann::json terms = Locale(language.code);
    // Equal sizes matter as much as the lookups below: the loop finds terms missing from this
    // locale, and the count reveals extra ones.
    EXPECT_EQ(terms.size(), first.size());
    for (const auto& [term, text] : first.items()) {
      ASSERT_TRUE(terms.contains(term)) << term;
      EXPECT_FALSE(terms[term].get<std::string>().empty()) << term;
      EXPECT_EQ(Fields(terms[term].get<std::string>()), Fields(text.get<std::string>())) << term;
    }
  }
}

TEST(Languages, ASystemLocaleAsksForTheShippedLanguageOfItsFirstTwoLetters) {
  // Letter case and the separator make no difference, and a language that is not shipped falls
  // back to "en". "deu" also falls back: its first two letters are "de", but a third letter
  // follows directly.
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {{"de_DE.UTF-8", "de"}, {"de-AT", "de"}, {"DE", "de"}, {"en_GB.UTF-8", "en"}, {"fr_FR", "en"},
               {"C", "en"},           {"POSIX", "en"}, {"", "en"},   {"deu", "en"}};
  for (const auto& c : cases) EXPECT_EQ(Languages::FromSystem(c.locale), c.code) << c.locale;
}

TEST(Languages, AFirstStartSpeaksTheSystemsLanguageAndTheSettingsChoiceSwitchesAndStays) {
  const auto dir = GameWorld::FreshDataDir();
  auto game = std::make_unique<GameWorld>(dir, 1, nullptr, "", "de_DE.UTF-8");
  EXPECT_EQ(game->TextOf("PlayButton"), "Spielen");
  EXPECT_EQ(game->TextOf("NightLabel"), "Nacht 1");
  ASSERT_TRUE(game->actions.Settings());
  ASSERT_TRUE(game->actions.Language("en"));
  // No frame is advanced after the choice, so the labels must change within the action itself.
  EXPECT_EQ(game->TextOf("PlayButton"), "Play") << "at once";
  EXPECT_EQ(game->TextOf("SettingsTitle"), "Settings");
  ASSERT_TRUE(game->actions.Close());
  // The first world is paused and then destroyed before the second starts, leaving the save folder
  // as the link between them.
  game->world.SendApplicationPause(true);
  game.reset();

  // Stored like the other settings: the next start keeps the choice over the system's language.
  game = std::make_unique<GameWorld>(dir, 2, nullptr, "", "de_DE.UTF-8");
  EXPECT_EQ(game->TextOf("PlayButton"), "Play");
  ASSERT_TRUE(game->actions.Play());
  game->Advance(0.5);
  ASSERT_TRUE(game->actions.Skip());
  ASSERT_TRUE(game->AdvanceToScene("Night1", 3));
  // These labels belong to the night scene, so the choice has to reach beyond the menu.
  EXPECT_EQ(game->TextOf("ToMonitorButton"), "Monitor");
  EXPECT_EQ(game->TextOf("CallButton"), "Call home");
}

}  // namespace
