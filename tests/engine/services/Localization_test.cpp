// Tests of localization: loading terms, filling in named parameters, and falling back on bad data.
#include "engine/services/Localization.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ModelTestWorld.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

// Checks a game world's localization by what it returns and what it logs: a test loads or sets
// terms, reads them back with Text, Has or Format, then counts the warnings. Bad input is expected
// to cost a false return or a log line, not the terms already held. The count takes in the whole
// world log, so a warning from another service would be counted too. Bad patterns run as a
// parameterized suite on the same fixture, and the final test needs no world because it parses the
// shipped term files itself.
class LocalizationTest : public enginetest::ModelTestWorld {
 protected:
  Localization& loc() { return world.localization(); }
  std::size_t Warnings() {
    std::size_t n = 0;
    for (const auto& line : world.log().Lines()) n += line.level == LogLevel::Warning ? 1 : 0;
    return n;
  }
};

TEST_F(LocalizationTest, ATermGivesItsText) {
  ASSERT_TRUE(loc().LoadJson(R"({"Menu/Play": "Play", "Menu/Quit": "Quit"})", "en"));
  EXPECT_EQ(loc().Text("Menu/Play"), "Play");
  EXPECT_TRUE(loc().Has("Menu/Quit"));
  EXPECT_EQ(loc().Language(), "en");
}

TEST_F(LocalizationTest, AMissingTermGivesTheTermItselfAndOneLogLine) {
  loc().LoadJson("{}", "en");
  EXPECT_EQ(loc().Text("GodBrut/Nothing"), "GodBrut/Nothing");
  EXPECT_EQ(loc().Text("GodBrut/Nothing"), "GodBrut/Nothing");
  // Two lookups but one warning: a missing term is reported the first time and stays quiet after
  // that.
  EXPECT_EQ(Warnings(), 1u);
}

TEST_F(LocalizationTest, NamedParametersAreFilledIn) {
  loc().LoadJson(R"({"GodBrut/PlusTime": "+{Hour} h", "Night": "Night {Index} of {Count}"})", "en");
  EXPECT_EQ(loc().Format("GodBrut/PlusTime", {{"Hour", "2"}}), "+2 h");
  EXPECT_EQ(loc().Format("Night", {{"Index", "3"}, {"Count", "5"}}), "Night 3 of 5");
  // Doubled braces stand for literal ones, so {{Index}} comes out as {Index} unfilled, while :>3
  // right-aligns "7" to three columns. With the space between the fields that makes three spaces
  // before the 7.
  EXPECT_EQ(loc().FormatText("{{Index}} {Index:>3}", {{"Index", "7"}}), "{Index}   7");
  EXPECT_EQ(Warnings(), 0u);
}

struct BadPattern {
  const char* text;
  Localization::Params params;
};
// GoogleTest finds this by argument-dependent lookup and names the failing pattern with it, where
// it would otherwise dump the struct's bytes.
void PrintTo(const BadPattern& p, std::ostream* os) {
  *os << '"' << p.text << '"';
}
class LocalizationBadPattern : public LocalizationTest, public ::testing::WithParamInterface<BadPattern> {};

// Said once, however often the text is shown (a night label is filled in a dozen times a night).
TEST_P(LocalizationBadPattern, ABadPatternShowsTheTextAsItStandsAndLogsOneLine) {
  loc().LoadJson("{}", "en");
  // SetTerm puts the pattern in directly, so its braces need no JSON around them and the load
  // before it stays free of warnings.
  loc().SetTerm("T", GetParam().text);
  for (int shown = 0; shown < 12; ++shown) EXPECT_EQ(loc().Format("T", GetParam().params), GetParam().text);
  EXPECT_EQ(Warnings(), 1u);
}

std::string Repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}
// Each field names a parameter that is given, so it is their number alone that gets this pattern
// refused. BadPattern keeps just a pointer to the characters, so the string must outlive the tests
// and lives at namespace scope.
const std::string kSeventeenFields = Repeated("{Hour}", 17);

INSTANTIATE_TEST_SUITE_P(Patterns, LocalizationBadPattern,
                         ::testing::Values(BadPattern{"{Hour", {{"Hour", "1"}}}, BadPattern{"{Hour}", {}},
                                           BadPattern{"{Minute}", {{"Hour", "1"}}},
                                           BadPattern{"{0}", {{"Hour", "1"}}},
                                           BadPattern{"{}", {{"Hour", "1"}}},
                                           BadPattern{"{3}", {{"Hour", "1"}}}, BadPattern{"}{", {}},
                                           BadPattern{"{Hour:{Hour}}", {{"Hour", "1"}}},
                                           BadPattern{"{Hour:%}", {{"Hour", "1"}}},
                                           // fmt's own refusal: a number's type for a text.
                                           BadPattern{"Night {Hour:d}", {{"Hour", "1"}}},
                                           BadPattern{kSeventeenFields.c_str(), {{"Hour", "1"}}}));

// A term of megabytes would cost its screen gigabytes: it is skipped with a line, and the built-in
// text stands in. Filling in fields never makes a text longer than twice the longest term.
TEST_F(LocalizationTest, ATermOrAFilledInTextHasABoundedLength) {
  // Exactly kMaxTermBytes is still accepted; the Menu/Play term below is one byte longer and is
  // the one skipped.
  const std::string longest(Localization::kMaxTermBytes, 'a');
  nlohmann::json terms{{"Menu/Play", std::string(Localization::kMaxTermBytes + 1, 'x')}, {"Long", longest},
                       {"Twice", "{Index} {Index}"}};
  // Skipping one oversized term does not fail the load: it still returns true and the other two
  // terms are taken.
  ASSERT_TRUE(loc().LoadJson(terms.dump(), "en"));
  EXPECT_EQ(Warnings(), 1u);
  EXPECT_EQ(loc().Text("Menu/Play"), "Play") << "the built-in text";
  EXPECT_EQ(loc().Text("Long"), longest);
  // Two longest values and the space between them make 2 * kMaxTermBytes + 1 bytes, so exactly one
  // byte is cut off.
  EXPECT_EQ(loc().Format("Twice", {{"Index", longest}}).size(), 2 * Localization::kMaxTermBytes);
  // The last character takes two bytes in UTF-8, which brings this value to exactly kMaxTermBytes.
  // Filled in twice it is again one byte too long, but the cut would land inside the final
  // character, so both its bytes go and the size ends one below the limit.
  const std::string endingInTwoBytes = std::string(Localization::kMaxTermBytes - 2, 'a') + "\u00e4";
  EXPECT_EQ(loc().Format("Twice", {{"Index", endingInTwoBytes}}).size(), 2 * Localization::kMaxTermBytes - 1)
      << "cut before a character that does not fit whole";
}

TEST_F(LocalizationTest, DataThatIsNotAFlatObjectKeepsTheTermsAlreadyLoaded) {
  loc().LoadJson(R"({"A": "a"})", "en");
  // Valid JSON of the wrong shape and text that is no JSON at all are refused alike, each with one
  // warning, and neither changes the language to "xx".
  EXPECT_FALSE(loc().LoadJson("[1, 2]", "xx"));
  EXPECT_FALSE(loc().LoadJson("{not json", "xx"));
  EXPECT_EQ(loc().Text("A"), "a");
  EXPECT_EQ(loc().Language(), "en");
  EXPECT_EQ(Warnings(), 2u);
}

TEST_F(LocalizationTest, EntriesThatAreNotTextAreSkippedWithALogLine) {
  EXPECT_TRUE(loc().LoadJson(R"({"A": "a", "B": 3, "C": {"D": "d"}})", "en"));
  EXPECT_EQ(loc().Text("A"), "a");
  EXPECT_FALSE(loc().Has("B"));
  // A nested object is not flattened into terms; it counts as one bad entry, like the number in B.
  EXPECT_FALSE(loc().Has("C"));
  EXPECT_EQ(Warnings(), 2u);
}

TEST_F(LocalizationTest, ALanguageIsLoadedFromTheGameDataFolder) {
  const char* root = std::getenv("NIGHTDESK_TEST_TMP");
  const std::filesystem::path dir =
      std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "locale-test";
  std::filesystem::create_directories(dir / "locale");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(dir / "locale" / "xx.json") << R"({"Hello": "Salut {Name}"})";
  world.platform().SetGameDataPath(dir.string());
  ASSERT_TRUE(loc().Load("xx"));
  EXPECT_EQ(loc().Format("Hello", {{"Name", "Ana"}}), "Salut Ana");
  EXPECT_FALSE(loc().Load("missing"));
  // Text gives the pattern with its field unfilled, and the failed load has left the earlier
  // language's terms in place.
  EXPECT_EQ(loc().Text("Hello"), "Salut {Name}");
}

TEST_F(LocalizationTest, TheGamesEnglishTermsLoadByThemselves) {
  // The test loads nothing itself: the terms must already be there once the fixture's world is set
  // up.
  EXPECT_EQ(loc().Language(), "en");
  EXPECT_TRUE(loc().Has("GodBrut/PlusTime"));
  EXPECT_EQ(Warnings(), 0u);
}

TEST(LocalizationData, TheGamesTermFilesAreFlatObjectsOfTexts) {
  const std::filesystem::path dir = std::filesystem::path(NIGHTDESK_GAME_DATA_DIR) / "locale";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    std::ifstream in(entry.path());
    // With exceptions turned off, a malformed file gives a discarded value, which is not an
    // object, so the assertion below fails and names the file.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << entry.path();
    for (const auto& [term, text] : doc.items()) EXPECT_TRUE(text.is_string()) << entry.path() << " " << term;
  }
  // Without this, a folder holding no .json file would pass with nothing checked.
  EXPECT_GE(files, 1);
}

}  // namespace
}  // namespace engine
