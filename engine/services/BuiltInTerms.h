// The terms of the game's first language, built into the program from data/locale/en.json.
#pragma once

#include <string_view>

namespace engine {

// What Localization falls back on for a term that the loaded language lacks, or when a language's file
// cannot be read at all: the game then still shows its own texts instead of term names.
class BuiltInTerms {
 public:
  static constexpr std::string_view kLanguage = "en";
  // The JSON text of that language's file as it was when the program was built.
  static std::string_view Json();
};

}  // namespace engine
