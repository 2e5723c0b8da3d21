// The chance to survive a custom night at the player's pace, worked out away from the frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "scenes/CustomLevels.h"

namespace engine {
class World;
}

class SurvivalChance {
 public:
  struct Estimate {
    int played = 0;
    int won = 0;
    double low = 0, high = 0;  // the 95 % interval of the win rate
    double Rate() const { return played > 0 ? double(won) / played : 0; }
  };
  // Starts the work for `levels` at a reaction of `reaction` seconds. The frontend that can play nights
  // headless gives the way (the menu shows no chance without one), per world.
  using Maker = std::function<std::unique_ptr<SurvivalChance>(const CustomLevels& levels, double reaction)>;
  static Maker& Of(engine::World& world);

  virtual ~SurvivalChance() = default;
  // Called once a frame: moves the work on where it shares the frame (a build without threads) by a
  // slice that never holds the frame long, and never waits for a thread. The estimate once it is done.
  virtual std::optional<Estimate> Poll() = 0;
  // Asks the work to stop after the night it is playing, without waiting for it; Idle once it has.
  virtual void Cancel() = 0;
  virtual bool Idle() const = 0;
};
