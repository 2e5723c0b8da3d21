// The simple strategies a player might try instead of playing, by name: sit on one camera, lamp only, ...
#pragma once

#include <span>
#include <string_view>

#include "frontends/sim/BotPlayer.h"

struct Strategy {
  // What it does every `every` seconds, besides keeping its state.
  enum class Beat { None, NextCamera, Devices };

  std::string_view name;
  std::string_view summary;
  // The state it keeps: facing the monitor or the office, the lamp, the generator, a camera to sit on.
  bool atMonitor = false;
  bool lampLit = false;
  bool generatorRunning = true;
  int camera = 0;  // 0: none chosen
  Beat beat = Beat::None;
  double every = 0;
  BotPlayer::Continues continues = BotPlayer::Continues::Never;

  // Null for a name that is none of them.
  static const Strategy* Named(std::string_view name);
  static std::span<const Strategy> All();
};
