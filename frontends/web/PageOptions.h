// What the page tells its program as it starts (Page.js sets the arguments): where the game's data
// files, the font and the save folder are, and the browser's language. Nothing of the build machine is
// inside the page: every place is chosen when the page runs.
#pragma once

#include <string>

namespace web {

struct PageOptions {
  std::string gameData;  // --game-data DIR: nights.json and locale/
  std::string dataDir;   // --data-dir DIR: the save folder, kept in IndexedDB
  std::string font;      // --font FILE: the TrueType font the text is drawn in
  std::string language;  // --language TAG: navigator.language, such as "de-DE"

  // Options it does not know, or one without its value, are said on the console and skipped.
  static PageOptions Parse(int argc, const char* const* argv);
};

}  // namespace web
