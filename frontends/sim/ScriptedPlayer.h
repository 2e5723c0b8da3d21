// A bot that plays a night as a careful player would, seeing only what the screen and the speakers give.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "frontends/sim/PlayerObserver.h"
#include "scenes/PlayerActions.h"

namespace engine {
class World;
}

// It thinks every `thinkSeconds` of real time (a scheduled event, so its actions land at exact times):
// deals with the office first (lamp on, generator off and the right device for whoever stands there),
// then watches the cameras for Varnok with the generator on, and turns round whenever it hears someone
// arrive in the office, or every few seconds to be sure.
class ScriptedPlayer {
 public:
  struct Settings {
    double thinkSeconds = 0.25;
    double officeGlanceSeconds = 6.0;
    bool continueOnKill = false;
    // Every action and what it saw, for debugging a night.
    bool trace = false;
  };

  // Starts thinking now; the player lives as long as the world's events that hold it.
  static void Attach(engine::World& world, Settings settings);
  static void Attach(engine::World& world) { Attach(world, Settings{}); }

  ScriptedPlayer(engine::World& world, Settings settings);

 private:
  void Think();
  void InOffice(const PlayerView& view);
  void AtMonitor(const PlayerView& view);
  bool HearsOffice(const PlayerView& view) const;
  bool Act(const PlayerAction& action);
  bool Act(PlayerAction::Kind kind) { return Act(PlayerAction{kind, 0}); }
  int Cameras();
  double Now() const;

  engine::World& world_;
  Settings settings_;
  PlayerActions actions_;
  PlayerObserver observer_;
  std::weak_ptr<ScriptedPlayer> self_;

  int cameras_ = 0;
  double lastGlance_ = 0;
  double counteredAt_ = -100;
  bool countering_ = false;
  // What the last look at the monitor showed, to tell Varnok walking onto the watched camera.
  int lastFeed_ = -1;
  bool varnokWasThere_ = false;
};
