// Localization terms of one language, loaded from data/locale/<lang>.json, with named parameters.
#pragma once

#include <cstddef>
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
  // A term's text longer than this is skipped as it loads (the built-in one stands in); a text filled in
  // with its parameters is cut at twice this, and at most 16 fields are filled in.
  static constexpr std::size_t kMaxTermBytes = 4096;

  // Without a world, terms are loaded from the build's data folder and problems are not logged.
  Localization() = default;
  explicit Localization(World& world) : world_(&world) {}

  // Loads <GameDataPath>/locale/<language>.json; on failure keeps the terms it had and logs why. A
  // term that the loaded terms lack comes from the built-in ones of the first language (BuiltInTerms).
  bool Load(std::string_view language);
  bool LoadFile(const std::string& path, std::string_view language);
  // Reads a flat JSON object of term -> text; entries that are not strings are skipped with a log line.
  bool LoadJson(std::string_view json, std::string_view language);
  void SetTerm(std::string term, std::string text);
  const std::string& Language() const { return language_; }

  // Whether Text gives a text for the term, from the loaded terms or the built-in ones.
  bool Has(std::string_view term);
  // The term's text; a term the loaded terms lack gives the built-in text, else the term itself, with
  // one log line per term (none when a file that could not be loaded has said so already).
  std::string Text(std::string_view term);
  // The term's text with "{Name}" parameters filled in; a bad pattern (one fmt refuses included) gives
  // the unformatted text, with one log line per pattern.
  std::string Format(std::string_view term, const Params& params);
  // Formats any text with named parameters, the way Format does.
  std::string FormatText(std::string_view text, const Params& params);

 private:
  void EnsureLoaded();
  void Report(std::string_view line);
  void Failed(std::string_view why);
  std::string DataFolder() const;

  World* world_ = nullptr;
  std::unordered_map<std::string, std::string> terms_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::set<std::string, std::less<>> reportedPatterns_;
  std::string language_ = "en";
  bool loaded_ = false;
  bool failed_ = false;  // the last load failed and said so
};

}  // namespace engine
