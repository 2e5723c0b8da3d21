// How quick and how patient a bot player is: its reaction time and its attention.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BotSkill {
  // Seconds of game time from a look to the first action it leads to.
  double reaction = 0.5;
  // Seconds it stays on one camera that shows nothing before it moves on to the next.
  double attention = 0.5;
  // Seconds at the monitor before it turns round to look at the office, when nothing called it there.
  double glance = 10.0;

  // "fast", "quick", "average", "slow", "novice", or a reaction time in seconds ("0.6"); the attention
  // is a quarter of a second plus half the reaction. Null for anything else.
  static std::optional<BotSkill> Named(std::string_view name);
  // The named levels, quickest first.
  static const std::vector<std::string>& Names();
};
