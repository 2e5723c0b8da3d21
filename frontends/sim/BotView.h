// What a bot takes in at one look: the same things a player sees and hears, by kind, never by name.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "scenes/present/CueKind.h"
#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"

struct BotView {
  struct Figure {
    present::EnemyKind kind = present::EnemyKind::None;
    int place = 0;  // 0: standing in the office; i: in camera i's picture
  };

  bool night = false;      // a night is being played
  bool atMonitor = false;  // facing the monitor; the office is behind the player
  present::MonitorState monitor = present::MonitorState::None;
  int feed = 0;     // the camera chosen on the monitor, 0 for none
  int cameras = 0;  // how many cameras the night has (their buttons, once seen)
  // In sight only: in the office from the armchair, or in the picture of the camera shown.
  std::vector<Figure> figures;
  std::uint32_t screens = 0;  // bits of present::Screen
  present::EnemyKind killer = present::EnemyKind::None;
  // Sounds playing now, and those that began since the bot's last look.
  std::bitset<present::kCueKindCount> hearing;
  std::bitset<present::kCueKindCount> began;
  bool lampLit = false;           // the office is lit
  bool generatorRunning = false;  // its hum and its lamp say so

  bool Shows(present::Screen screen) const { return (screens >> static_cast<unsigned>(screen)) & 1u; }
  bool Hears(present::CueKind cue) const { return hearing.test(static_cast<std::size_t>(cue)); }
  bool HeardBegin(present::CueKind cue) const { return began.test(static_cast<std::size_t>(cue)); }
  // `kind` stands in sight at `place` (0: the office).
  bool Sees(present::EnemyKind kind, int place) const;
  bool Killed() const { return Shows(present::Screen::Kill); }
};
