// Log markup to terminal escape codes, or out of the text.
#include "engine/services/LogMarkup.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// Turns markup into terminal escapes or strips it, in one pass over the text. At each '<' the
// renderer asks for a tag: a recognised one is skipped in the output, anything else is copied
// character by character. In terminal style the tags also drive a stack of open styles, which is
// needed because the reset escape ends all styles at once and the outer ones must then be set
// again.
enum class TagKind { Color, Bold, Italic };

struct Tag {
  TagKind kind = TagKind::Bold;
  bool closing = false;
  std::string code;  // the escape's parameters ("31", "1"); empty for a colour the terminal has no name for
  std::size_t length = 0;
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kColours{{
    {"black", "30"},
    {"red", "31"},
    {"green", "32"},
    {"yellow", "33"},
    {"blue", "34"},
    {"magenta", "35"},
    {"purple", "35"},
    {"cyan", "36"},
    {"white", "37"},
    {"grey", "90"},
    {"orange", "38;5;208"},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa" as a 24-bit colour; a name from the table; else no colour at all.
std::string ColourCode(std::string_view value) {
  // "#ff8000" gives "38;2;255;128;0". With nine characters the last two are neither used nor
  // checked; a bad digit among the first six gives no colour.
  if ((value.size() == 7 || value.size() == 9) && value[0] == '#') {
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
      const int high = HexDigit(value[1 + 2 * i]), low = HexDigit(value[2 + 2 * i]);
      if (high < 0 || low < 0) return {};
      rgb[i] = high * 16 + low;
    }
    return fmt::format("38;2;{};{};{}", rgb[0], rgb[1], rgb[2]);
  }
  for (const auto& [name, code] : kColours)
    if (name == value) return std::string(code);
  return {};
}

// The tag that starts at text[at] (a '<'), if it is one of the log's own.
std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
  // The nearest '>' ends the candidate, so in "a < b <b>" the first '<' yields the body " b <b"
  // and is refused; the scan then moves on one character and still finds the real tag.
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.length = close - at + 1;
  tag.closing = body.starts_with('/');
  if (tag.closing) body.remove_prefix(1);
  if (body == "b") {
    tag.code = "1";
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    tag.code = "3";
    return tag;
  }
  tag.kind = TagKind::Color;
  if (tag.closing && body == "color") return tag;
  if (!tag.closing && body.starts_with("color=")) {
    // An unknown colour still counts as a tag with an empty code: its markup disappears, and its
    // closing tag pairs with it instead of ending an outer colour.
    tag.code = ColourCode(body.substr(6));
    return tag;
  }
  return std::nullopt;
}

// Open tags from outermost in; a closing tag ends the innermost open one of its kind.
class Styles {
 public:
  static constexpr std::string_view kReset = "\x1b[0m";

  void Open(const Tag& tag, std::string& out) {
    open_.push_back(tag);
    Escape(tag.code, out);
  }
  void Close(const Tag& tag, std::string& out) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->kind != tag.kind) continue;
      const bool shown = !it->code.empty();
      // A reverse iterator's base lies one element past it, so the next one's base is the matched
      // tag itself.
      open_.erase(std::next(it).base());
      if (!shown) return;
      // "<b><color=red>x</color>y" emits 1, 31, x, then 0 and 1 again before y, so y stays bold.
      out += kReset;
      for (const Tag& still : open_) Escape(still.code, out);
      return;
    }
  }
  void End(std::string& out) const {
    // One reset ends everything, so the first open tag that emitted an escape is enough.
    for (const Tag& still : open_)
      if (!still.code.empty()) {
        out += kReset;
        return;
      }
  }

 private:
  static void Escape(const std::string& code, std::string& out) {
    if (!code.empty()) out += "\x1b[" + code + "m";
  }
  std::vector<Tag> open_;
};

}  // namespace

LogMarkup::Style LogMarkup::StyleFor(std::FILE* stream) {
  const char* noColour = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as not set.
  if (noColour && *noColour) return Style::Plain;
  return stream && isatty(fileno(stream)) ? Style::Terminal : Style::Plain;
}

std::string LogMarkup::Render(std::string_view text, Style style) {
  std::string out;
  out.reserve(text.size() + 16);
  Styles styles;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<Tag> tag = text[at] == '<' ? ReadTag(text, at) : std::nullopt;
    if (!tag) {
      out += text[at++];
      continue;
    }
    at += tag->length;
    if (style == Style::Plain) continue;
    if (tag->closing) {
      styles.Close(*tag, out);
    } else {
      styles.Open(*tag, out);
    }
  }
  if (style == Style::Terminal) styles.End(out);
  return out;
}

}  // namespace engine
