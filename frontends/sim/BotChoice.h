// Which bot plays a night: the careful player at some skill, or one of the simple strategies.
#pragma once

#include <memory>
#include <string>

#include "frontends/sim/BotPlayer.h"
#include "frontends/sim/BotSkill.h"
#include "frontends/sim/Strategy.h"

namespace engine {
class World;
}

struct BotChoice {
  BotSkill skill;
  std::string skillName = "quick";  // as it was asked for, for reports
  const Strategy* strategy = nullptr;
  // The careful player takes every continue offered; a strategy keeps its own way with them.
  bool continues = false;
  bool trace = false;

  std::shared_ptr<BotPlayer> Attach(engine::World& world) const;
  // "quick", "0.6", "press-devices": what a report calls this bot.
  std::string Label() const;
};
