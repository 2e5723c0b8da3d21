// What holds the game's time still: the pause, and a kill screen. The game's time runs while neither does.
#pragma once

#include <cstdint>

// The pause holds everything on game time, the tweens and the sound. A kill screen holds the night alone:
// its clock, its enemies' countdowns, spawn delays and moves, its devices' windows and the random event
// all wait on game time, so they stand where they were at the kill; its own sting and scream play on
// (sound runs on real time), and so does whatever it shows on real time (the lunge, the coin).
// Either hold lifted leaves the other in place: resuming a pause over a kill screen keeps the night still.
class TimeHold {
 public:
  enum class Reason : std::uint8_t { Pause, KillScreen };

  // Sets or lifts one hold and applies both to the current world.
  static void Set(Reason reason, bool held);
  static bool IsHeld(Reason reason);
};
