// Reading, writing and summing the levels of a custom night.
#include "scenes/CustomLevels.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// The match is exact and case-sensitive. -1 means no such name, and both callers check for it
// before indexing.
int IndexOf(std::string_view name) {
  for (int i = 0; i < CustomLevels::kCount; ++i) {
    if (name == CustomLevels::kNames[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}

// Strips spaces only: a tab stays in the item, so the name or number it touches is then refused.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

CustomLevels CustomLevels::All(int level) {
  CustomLevels all;
  all.level.fill(std::clamp(level, 0, kMaxLevel));
  return all;
}

CustomLevels CustomLevels::FourAtTen() {
  CustomLevels four;
  // The names must be spelled as in kNames, since operator[] drops a write to an unknown one
  // without a word.
  for (const char* name : {"Varnok", "Dominik", "John", "FatBrutan"}) four[name] = 10;
  return four;
}

std::optional<CustomLevels> CustomLevels::Parse(std::string_view text, std::string* why) {
  const auto refuse = [why](std::string reason) -> std::optional<CustomLevels> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  CustomLevels levels;
  std::array<bool, kCount> given{};
  // Empty text gives all zeros, and a comma after the last item passes because nothing is left
  // behind it. An empty item before another, as in "John=5,,Quorrin=3", has no '=' and is refused.
  while (!Trimmed(text).empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = Trimmed(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) return refuse(fmt::format("\"{}\" is not NAME=LEVEL", item));
    const std::string_view name = Trimmed(item.substr(0, equals));
    const std::string_view number = Trimmed(item.substr(equals + 1));
    const int index = IndexOf(name);
    if (index < 0) {
      return refuse(fmt::format("\"{}\" is not an enemy of the game ({})", name, fmt::join(kNames, ", ")));
    }
    // Tracked apart from the levels because 0 is a valid level: "John=0,John=5" is still a repeat.
    if (given[static_cast<std::size_t>(index)]) return refuse(fmt::format("{} is given twice", name));
    int value = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character that is not a digit, so the end is compared too:
    // "5x" is refused, as are "+5", "-1" and "21".
    if (number.empty() || error != std::errc{} || end != number.data() + number.size() || value < 0 ||
        value > kMaxLevel) {
      return refuse(fmt::format("{}'s level \"{}\" is not a whole number from 0 to {}", name, number, kMaxLevel));
    }
    given[static_cast<std::size_t>(index)] = true;
    levels.level[static_cast<std::size_t>(index)] = value;
  }
  return levels;
}

int CustomLevels::Score() const {
  return std::accumulate(level.begin(), level.end(), 0);
}

int CustomLevels::AtLeast(int least) const {
  return static_cast<int>(std::count_if(level.begin(), level.end(), [least](int l) { return l >= least; }));
}

std::string CustomLevels::Text() const {
  std::string text;
  for (int i = 0; i < kCount; ++i) {
    text += fmt::format("{}{}={}", i ? "," : "", kNames[static_cast<std::size_t>(i)],
                        level[static_cast<std::size_t>(i)]);
  }
  return text;
}

int& CustomLevels::operator[](std::string_view name) {
  // An unknown name gets a per-thread spare, set back to 0 at each such lookup, so a write to it
  // changes no level. Writes through a known name are not clamped to 0..kMaxLevel.
  static thread_local int nowhere = 0;
  const int index = IndexOf(name);
  if (index < 0) return nowhere = 0;
  return level[static_cast<std::size_t>(index)];
}
