// The bot's loop: look, decide, act after its reaction time, look again.
#include "frontends/sim/BotPlayer.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "frontends/sim/CarefulPolicy.h"
#include "frontends/sim/PlayerActionText.h"

// At the end of a frame that reaches nextLook_, the bot looks, gets a plan from its policy (or
// from itself on a kill screen), and schedules the presses as timed events in the world. The frame
// hook holds the shared pointer, so the world keeps the bot alive. Looks start only through
// Attach; a bot merely constructed never looks.
std::shared_ptr<BotPlayer> BotPlayer::Attach(engine::World& world, std::unique_ptr<BotPolicy> policy,
                                             Settings settings) {
  auto bot = std::make_shared<BotPlayer>(world, std::move(policy), settings);
  bot->nextLook_ = world.RealTime();
  world.AddFrameHook([bot] { bot->OnFrame(); });
  return bot;
}

std::shared_ptr<BotPlayer> BotPlayer::Attach(engine::World& world, Settings settings) {
  return Attach(world, std::make_unique<CarefulPolicy>(settings.skill), settings);
}

BotPlayer::BotPlayer(engine::World& world, std::unique_ptr<BotPolicy> policy, Settings settings)
    : world_(world), policy_(std::move(policy)), eyes_(world), settings_(settings), actions_(world) {}

void BotPlayer::OnFrame() {
  if (world_.RealTime() >= nextLook_) Look();
}

// An empty plan is what marks the night as given up. Look clears the mark each time, so a continue
// that can be performed later is still taken.
BotPlan BotPlayer::OnKillScreen() {
  const PlayerAction lucky{PlayerAction::Kind::Lucky};
  const PlayerAction cont{PlayerAction::Kind::Continue};
  BotPlan plan;
  if (settings_.continues == Continues::LuckFirst && actions_.CanPerform(lucky)) {
    plan.actions.push_back(lucky);
  } else if (settings_.continues != Continues::Never && actions_.CanPerform(cont)) {
    plan.actions.push_back(cont);
  }
  gaveUp_ = plan.actions.empty();
  return plan;
}

void BotPlayer::Look() {
  eyes_.Look(view_);
  BotPlan plan;
  gaveUp_ = false;
  if (view_.Killed()) {
    plan = OnKillScreen();
  } else if (view_.night && !view_.Shows(present::Screen::Win) && !view_.Shows(present::Screen::Pause)) {
    plan = policy_->Decide(view_, engine::ToSeconds(world_.GameTime()));
  }
  // The next look is known now, so that the run loop can end a frame there: right after the last press.
  double lastPress = 0;
  // Queued presses hold the bot weakly: one that outlives it does nothing.
  std::weak_ptr<BotPlayer> self = weak_from_this();
  for (std::size_t i = 0; i < plan.actions.size(); ++i) {
    // With a reaction of 0.5, three presses land 0.5, 0.65 and 0.8 s after the look, and the next
    // look comes at 0.9; as a routine they land at 0.15, 0.3 and 0.45.
    const double first = plan.routine ? kPressSeconds : settings_.skill.reaction;
    lastPress = first + kPressSeconds * static_cast<double>(i);
    world_.AtRealTimeAsInput(world_.RealTime() + engine::Seconds(lastPress), [self, action = plan.actions[i]] {
      if (auto bot = self.lock()) bot->Press(action);
    });
  }
  nextLook_ = world_.RealTime() + engine::Seconds(lastPress + kLookSeconds);
}

void BotPlayer::Press(const PlayerAction& action) {
  // The world may have changed since the look; a press out of reach is dropped, and the next look
  // decides afresh.
  const bool done = actions_.Perform(action);
  if (settings_.trace)
    world_.log().Info("bot: " + PlayerActionText::Name(action) + (done ? "" : " (not in reach)"));
}
