// What the kill manager decides about the night, as it decides it: a kill, a continue, the win.
#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "game/enemies/Enemies.h"

// Typed, for everything that follows a night from outside its scene (the simulator, the bots, the win
// summary, tests): none of them reads the log to learn how a night went.
struct NightEvent {
  enum class Kind : std::uint8_t {
    Kill,      // a kill screen came up (a kill refused by a screen or the safe mode raises nothing)
    Continue,  // a continue lifted it
    Win,       // the night is won
  };

  Kind kind = Kind::Kill;
  Enemies::Enemy killer = Enemies::Enemy::Varnok;  // whose kill it was (Kill only)
  // What the night clock's face showed then: the last tick's time, which a jump of the random event
  // changes only at the next tick.
  engine::DateTime clock;
};
