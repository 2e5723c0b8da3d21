// The languages the game ships (data/locale/<code>.json), which one a system's locale asks for, and
// switching the running game to one.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Scene;
class World;
}  // namespace engine

class Languages {
 public:
  struct Language {
    const char* code;      // the locale file's name
    const char* nameTerm;  // its name, in its own words, in every locale ("Deutsch")
  };
  // The preference that keeps the player's choice: the code, stored once the player chooses.
  static constexpr const char* kPreference = "Language";

  static std::span<const Language> All();
  // The index in All() of a code; -1 for a language the game does not ship.
  static int IndexOf(std::string_view code);
  // The shipped language a system locale asks for ("de_DE.UTF-8", "de-AT", "de"): the one of its
  // first two letters, else the first language.
  static std::string_view FromSystem(std::string_view locale);
  // The choice stored, else the system's language.
  static std::string_view AtStart(engine::World& world);
  // Loads the language's terms unless they are loaded already; false when they were.
  static bool Load(std::string_view code, engine::World& world);
  // Loads them and writes them into every localized text of `scene`. False when they were loaded already
  // (nothing to write).
  static bool Use(std::string_view code, engine::Scene& scene);
};
