// A bot that plays a night through the player's own controls, on timed events of its own.
#pragma once

#include <memory>

#include "engine/core/Time.h"
#include "frontends/sim/BotPolicy.h"
#include "frontends/sim/BotSkill.h"
#include "frontends/sim/FrameEyes.h"
#include "scenes/PlayerActions.h"

namespace engine {
class World;
}

// It looks every tenth of a second while it has nothing in hand, and what it decides it does one
// reaction time later, as scheduled events: so its actions land at exact times. It looks again a tenth
// of a second after its last press. It keeps the unscaled clock, as a player's hand does: the night's
// time stands still under a kill screen, and the bot still reads it and presses its buttons. A look
// needs the world as a frame shows it; the run loop ends a frame at each NextLook (else the look waits
// for the next frame's end). The same seed then gives the same night at any frame rate or step.
class BotPlayer : public std::enable_shared_from_this<BotPlayer> {
 public:
  // What it does when a kill screen comes up.
  enum class Continues {
    Never,      // leaves it up: the night is lost
    Continue,   // takes the continue while the night grants one
    LuckFirst,  // tries its luck while it may, then takes the continue
  };

  struct Settings {
    BotSkill skill;
    Continues continues = Continues::Never;
    // Every action and what it saw, in the log, for looking into a night.
    bool trace = false;
  };

  static constexpr double kLookSeconds = 0.1;
  // A hand's pace between two presses of one plan.
  static constexpr double kPressSeconds = 0.15;

  // Starts looking now. The world keeps the bot for as long as it lives.
  static std::shared_ptr<BotPlayer> Attach(engine::World& world, std::unique_ptr<BotPolicy> policy,
                                           Settings settings);
  // The careful player (CarefulPolicy) with these settings.
  static std::shared_ptr<BotPlayer> Attach(engine::World& world, Settings settings);
  static std::shared_ptr<BotPlayer> Attach(engine::World& world) { return Attach(world, Settings{}); }

  BotPlayer(engine::World& world, std::unique_ptr<BotPolicy> policy, Settings settings);

  // Real time of the next look; it is taken at the end of the first frame that reaches it.
  engine::Duration NextLook() const { return nextLook_; }
  // A kill screen is up and the bot has nothing left to press on it: the night is lost.
  bool GaveUp() const { return gaveUp_; }

 private:
  void OnFrame();
  void Look();
  BotPlan OnKillScreen();
  void Press(const PlayerAction& action);

  engine::World& world_;
  std::unique_ptr<BotPolicy> policy_;
  FrameEyes eyes_;
  Settings settings_;
  PlayerActions actions_;
  BotView view_;
  engine::Duration nextLook_{};
  bool gaveUp_ = false;
};
