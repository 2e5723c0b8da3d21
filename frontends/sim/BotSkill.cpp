// The named skill levels of the bots: reaction times from a gamer's to a newcomer's.
#include "frontends/sim/BotSkill.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

struct Level {
  std::string_view name;
  double reaction;
};

// A human's reaction to something on a screen is about half a second to three quarters; a trained one
// gets near a quarter.
constexpr Level kLevels[] = {
    {"fast", 0.25}, {"quick", 0.5}, {"average", 0.75}, {"slow", 1.0}, {"novice", 1.5},
};

// A player who reacts slowly also takes a little longer to take in a picture: a quarter of a second to
// see it at all, and half the reaction time again to be sure.
BotSkill WithReaction(double reaction) {
  BotSkill skill;
  skill.reaction = reaction;
  skill.attention = 0.25 + reaction / 2;
  return skill;
}

}  // namespace

std::optional<BotSkill> BotSkill::Named(std::string_view name) {
  for (const Level& level : kLevels) {
    if (level.name == name) return WithReaction(level.reaction);
  }
  double seconds = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), seconds);
  if (name.empty() || error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 10) return std::nullopt;
  return WithReaction(seconds);
}

const std::vector<std::string>& BotSkill::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Level& level : kLevels) all.emplace_back(level.name);
    return all;
  }();
  return names;
}
