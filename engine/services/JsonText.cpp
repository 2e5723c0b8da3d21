// Parses JSON text a user may have edited: never throws, says why it failed, and limits nesting.
#include "engine/services/JsonText.h"

#include <functional>
#include <set>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// The deepest nesting of arrays and objects in the text, counted before parsing: brackets inside
// strings do not count, and a backslash in a string hides the character after it. Exact for JSON
// text; for anything else the parser says what is wrong.
bool NestsAtMost(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The keys of every object open at this point of a parse, to find one given twice; the last key of
// each names where in the text that is.
class KeyWatch {
 public:
  bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) {
      open_.emplace_back();
    } else if (event == Event::object_end) {
      open_.pop_back();
    } else if (event == Event::key && twice_.empty()) {
      Object& object = open_.back();
      object.last = parsed.get<std::string>();
      if (!object.keys.insert(object.last).second) twice_ = Where();
    }
    return true;
  }
  // Empty, or "\"Speed\" twice in Night1.Varnok".
  const std::string& Twice() const { return twice_; }

 private:
  struct Object {
    std::set<std::string> keys;
    std::string last;
  };
  std::string Where() const {
    std::string path;
    for (std::size_t i = 0; i + 1 < open_.size(); ++i) path += (path.empty() ? "" : ".") + open_[i].last;
    return fmt::format("\"{}\" twice in {}", open_.back().last, path.empty() ? "the outermost object" : path);
  }
  std::vector<Object> open_;
  std::string twice_;
};

}  // namespace

JsonText::Result JsonText::Parse(std::string_view text, int maxDepth, Keys keys) {
  Result result;
  if (!NestsAtMost(text, maxDepth)) {
    result.problem = Problem::TooDeep;
    result.detail = fmt::format("values nested more than {} deep", maxDepth);
    return result;
  }
  try {
    if (keys == Keys::Unique) {
      KeyWatch watch;
      result.value = nlohmann::json::parse(text, std::ref(watch));
      if (!watch.Twice().empty()) {
        result.value = nullptr;
        result.problem = Problem::KeyTwice;
        result.detail = watch.Twice();
      }
    } else {
      result.value = nlohmann::json::parse(text);
    }
  } catch (const nlohmann::json::exception& error) {
    result.value = nullptr;
    result.problem = Problem::NotJson;
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ...": the part after the tag.
    const std::string_view what = error.what();
    const auto tagEnd = what.find("] ");
    result.detail = std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
  }
  return result;
}

}  // namespace engine
