// A night as a player played it: its scene, its seed and every input with its time, as a small text file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/sim/ActionScript.h"

// The file reads
//   nightdesk replay 1
//   scene Night3
//   seed 1234567
//   draws 52
//   spare-continue 0
//   2.350 monitor
//   4.100 camera 3
// with each input's time in seconds of the unscaled clock since the night began. Playing the inputs at
// those times into the same scene, built where the world's random numbers stood as it began (seeded
// with `seed`, then `draws` numbers drawn; the line is left out when none were) and with the supply
// drop's spare continue waiting when it was, gives the same night.
struct Replay {
  std::string scene;
  std::uint64_t seed = 0;
  std::uint64_t draws = 0;
  bool spareContinue = false;
  std::vector<TimedAction> inputs;

  std::string Text() const;
  // Null, with `error` naming the line, for anything that is not a replay this build can play.
  static std::optional<Replay> Read(std::string_view text, std::string& error);

  // Writes the file through a temporary one and a rename (the save file's own way), so a reader never
  // finds half a replay; only over a regular file (a link is followed to the one it names) or where
  // nothing is: a device, a FIFO or a folder at the path is left as it is. No flush to disk: a replay is
  // kept for a bug report, not as the player's progress, and the desktop writes one after every input.
  // Empty, or what failed.
  std::string Save(const std::string& path) const;
  // Reads a regular file of at most kLargestFile bytes (never blocks on a pipe or a device).
  static std::optional<Replay> Load(const std::string& path, std::string& error);

  static constexpr std::size_t kLargestFile = 4 << 20;
};
