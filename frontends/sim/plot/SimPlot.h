// Draws a simulation's report: the win rate by night for each bot, and what the lost nights died of.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SimPlot {
 public:
  // A simulation's report is a few kilobytes for every night and bot: input is read up to this, and
  // anything longer (a file of zeros, a stream without end) is refused rather than read.
  static constexpr std::size_t kMaxReportBytes = 16 * 1024 * 1024;
  // The whole of `in` into `text`; false when it cannot be read or passes `maxBytes`.
  static bool ReadReport(std::FILE* in, std::string& text, std::size_t maxBytes = kMaxReportBytes);
  // Empty for a report as `nightdesk sim --json` writes it; otherwise why it is not one
  // ("the report is not a simulation's: entry 1: played is not a whole number from 1").
  static std::string Check(const nlohmann::json& report);
  // `report` is `nightdesk sim --json`'s; `path` ends in .svg or .png. Empty, or what went wrong.
  static std::string Draw(const nlohmann::json& report, const std::string& path);
};
