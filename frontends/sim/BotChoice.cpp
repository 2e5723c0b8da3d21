// Makes the bot a choice names and attaches it to a world.
#include "frontends/sim/BotChoice.h"

#include "frontends/sim/StrategyPolicy.h"

std::shared_ptr<BotPlayer> BotChoice::Attach(engine::World& world) const {
  BotPlayer::Settings settings;
  settings.skill = skill;
  settings.trace = trace;
  if (strategy) {
    settings.continues = strategy->continues;
    return BotPlayer::Attach(world, std::make_unique<StrategyPolicy>(*strategy), settings);
  }
  settings.continues = continues ? BotPlayer::Continues::Continue : BotPlayer::Continues::Never;
  return BotPlayer::Attach(world, settings);  // the careful player at settings.skill
}

std::string BotChoice::Label() const {
  return strategy ? std::string(strategy->name) : skillName;
}
