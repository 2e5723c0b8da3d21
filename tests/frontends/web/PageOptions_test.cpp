// The page's arguments: where things are and the browser's language, with what it does not know skipped.
#include "frontends/web/PageOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Hands argument lists to PageOptions::Parse as a program receives them, with the program's name
// put in front, and checks the fields that come back.
web::PageOptions Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "nightdesk");
  return web::PageOptions::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(PageOptionsTest, TheFoldersTheFontAndTheLanguageComeFromThePagesArguments) {
  const web::PageOptions options = Parse({"--game-data", "/game", "--font", "/fonts/DejaVuSans.ttf", "--data-dir",
                                          "/nightdesk", "--language", "de-DE"});
  EXPECT_EQ(options.gameData, "/game");
  EXPECT_EQ(options.font, "/fonts/DejaVuSans.ttf");
  EXPECT_EQ(options.dataDir, "/nightdesk");
  EXPECT_EQ(options.language, "de-DE");
}

TEST(PageOptionsTest, AnUnknownOptionAndALastOneWithoutItsValueAreSkipped) {
  // `--scene` must use up just itself: if it swallowed the next argument as its value,
  // `--data-dir` would be lost. `--font` stands last with nothing to read after it, so its field
  // stays empty.
  const web::PageOptions options = Parse({"--scene", "--data-dir", "/nightdesk", "--font"});
  EXPECT_EQ(options.dataDir, "/nightdesk");
  EXPECT_EQ(options.font, "");
  EXPECT_EQ(options.gameData, "");
}

}  // namespace
