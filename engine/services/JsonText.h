// Parses JSON text a user may have edited: never throws, says why it failed, and limits nesting.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Every file the game reads (the save, nights.json, the locales) nests a few levels at most. A value
// nested tens of thousands deep parses fine, but whatever walks it recursively afterwards (printing it
// in an error line, comparing it) runs out of stack; so such a text is refused as a whole, by a scan
// of its brackets before the parser sees it (a parser callback would cost a call per value).
class JsonText {
 public:
  static constexpr int kMaxDepth = 64;

  enum class Problem { None, NotJson, TooDeep, KeyTwice };
  // What an object that names a key twice means: the parser's own way, the last one counts; a file of
  // values edited by hand refuses it, since a second value pasted below a first silently wins.
  enum class Keys { LastCounts, Unique };
  struct Result {
    nlohmann::json value;  // null unless the text parsed
    Problem problem = Problem::None;
    // NotJson: the parser's own words ("syntax error while parsing value - invalid literal; last read:
    // 'x'", with line and column); TooDeep: how deep the limit is; KeyTwice: which key, and where
    // ("\"Speed\" twice in Night1.Varnok").
    std::string detail;
    bool ok() const { return problem == Problem::None; }
  };

  static Result Parse(std::string_view text, int maxDepth = kMaxDepth, Keys keys = Keys::LastCounts);
};

}  // namespace engine
