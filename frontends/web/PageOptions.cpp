// "--name value" pairs, as the native command takes them.
#include "frontends/web/PageOptions.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace web {

// Walks the arguments once, looking each name up in a small table that pairs it with the field to
// fill. A field nobody names stays empty, and a name given twice keeps its last value.
PageOptions PageOptions::Parse(int argc, const char* const* argv) {
  PageOptions options;
  const std::array<std::pair<std::string_view, std::string*>, 4> known{{{"--game-data", &options.gameData},
                                                                        {"--data-dir", &options.dataDir},
                                                                        {"--font", &options.font},
                                                                        {"--language", &options.language}}};
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    std::string* value = nullptr;
    for (const auto& [option, field] : known)
      if (name == option) value = field;
    // The last argument has no value after it, so even a known name is reported there. An unknown
    // name skips only itself: "--foo bar" reports both words.
    if (!value || i + 1 == argc) {
      std::fprintf(stderr, "nightdesk: ignored the page option %s\n", argv[i]);
      continue;
    }
    *value = argv[++i];
  }
  return options;
}

}  // namespace web
