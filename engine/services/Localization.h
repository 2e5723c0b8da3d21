// Localization terms of one language, loaded from data/locale/<lang>.json, with named parameters.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Log;
class Platform;
class World;

class Localization {
 public:
  using Params = std::map<std::string, std::string, std::less<>>;

  // Without a world, terms are loaded from the build's data folder and problems are not logged.
  Localization() = default;
  explicit Localization(World& world) : world_(&world) {}

  // Loads <GameDataPath>/locale/<language>.json; on failure keeps the terms it had and logs why.
  bool Load(std::string_view language);
  bool LoadFile(const std::string& path, std::string_view language);
  // Reads a flat JSON object of term -> text; entries that are not strings are skipped with a log line.
  bool LoadJson(std::string_view json, std::string_view language);
  void SetTerm(std::string term, std::string text);
  const std::string& Language() const { return language_; }

  bool Has(std::string_view term);
  // The term's text; a missing term gives the term itself and a log line.
  std::string Text(std::string_view term);
  // The term's text with "{Name}" parameters filled in; a bad pattern gives the unformatted text.
  std::string Format(std::string_view term, const Params& params);
  // Formats any text with named parameters, the way Format does.
  std::string FormatText(std::string_view text, const Params& params);

 private:
  void EnsureLoaded();
  void Report(std::string_view line);
  std::string DataFolder() const;

  World* world_ = nullptr;
  std::unordered_map<std::string, std::string> terms_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::string language_ = "en";
  bool loaded_ = false;
};

}  // namespace engine
