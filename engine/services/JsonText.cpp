// Parses JSON text a user may have edited: never throws, says why it failed, and limits nesting.
#include "engine/services/JsonText.h"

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

}  // namespace

JsonText::Result JsonText::Parse(std::string_view text, int maxDepth) {
  Result result;
  if (!NestsAtMost(text, maxDepth)) {
    result.problem = Problem::TooDeep;
    result.detail = fmt::format("values nested more than {} deep", maxDepth);
    return result;
  }
  try {
    result.value = nlohmann::json::parse(text);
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
