// Draws a simulation's report: the win rate by night for each bot, and what the lost nights died of.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

class SimPlot {
 public:
  // `report` is `nightdesk sim --json`'s; `path` ends in .svg or .png. Empty, or what went wrong.
  static std::string Draw(const nlohmann::json& report, const std::string& path);
};
