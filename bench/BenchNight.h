// What the night benchmarks share: how long night 5 lasts, and a save folder apart from the player's.
#pragma once

#include <filesystem>
#include <string>

// The 359 ticks of night 5's clock (data/nights.json: 1.3 s each), and a little after the win.
inline constexpr double kNight5Seconds = 359 * 1.3 + 1;

inline std::string BenchDataDir(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}
