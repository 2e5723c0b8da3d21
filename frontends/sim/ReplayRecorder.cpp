// Starts a replay as a night is built, and adds each input from the scene's controls and the system.
#include "frontends/sim/ReplayRecorder.h"

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Random.h"
#include "frontends/sim/PauseProbe.h"
#include "game/menu/PlayNight.h"
#include "game/menu/SupplyDrop.h"
#include "scenes/NightScene.h"
#include "scenes/SceneControls.h"

namespace {

bool IsNight(const std::string& scene) {
  for (int n = 1; n <= NightScene::kNights; ++n) {
    if (scene == PlayNight::NightSceneName(n)) return true;
  }
  return false;
}

// Leaving the night ends its replay: a replay plays one night to its end.
bool Leaves(const PlayerAction& action) {
  return action.kind == PlayerAction::Kind::Menu || action.kind == PlayerAction::Kind::Reload;
}

}  // namespace

std::shared_ptr<ReplayRecorder> ReplayRecorder::Attach(engine::World& world, Keep keep) {
  auto recorder = std::make_shared<ReplayRecorder>(world, std::move(keep));
  world.scenes().OnSceneBuilding([recorder](engine::Scene& scene) { recorder->OnBuilding(scene); });
  world.scenes().OnSceneActivated([recorder](engine::Scene& scene) { recorder->OnActivated(scene); });
  return recorder;
}

void ReplayRecorder::OnBuilding(engine::Scene& scene) {
  replay_.reset();
  if (!IsNight(scene.name())) return;
  Replay replay;
  replay.scene = scene.name();
  // Where the world's numbers stand as the night is built, told without drawing one: a recorded night is
  // the very night it would have been unrecorded, and a replay of it begins at the same place.
  replay.seed = world_.random().SeedGiven();
  replay.draws = world_.random().Drawn();
  replay.spareContinue = SupplyDrop::HasSpare();
  start_ = world_.RealTime();
  replay_ = std::move(replay);
  keep_(*replay_);
}

void ReplayRecorder::OnActivated(engine::Scene& scene) {
  if (!replay_) return;
  std::weak_ptr<ReplayRecorder> self = weak_from_this();
  if (auto* controls = scene.FindComponent<SceneControls>()) {
    controls->used.AddListener(*controls, [self](const std::string& name, int index) {
      const auto recorder = self.lock();
      const auto action = PlayerAction::OfControl(name, index);
      if (recorder && action) recorder->Record(*action);
    });
  }
  auto& probe = scene.CreateObject("ReplayPauses").AddComponent<PauseProbe>();
  probe.heard = [self](bool paused) {
    if (const auto recorder = self.lock())
      recorder->Record(
          PlayerAction{paused ? PlayerAction::Kind::Background : PlayerAction::Kind::Foreground});
  };
  // A lost focus pauses the night, so a replay loses it at the same moment.
  probe.heardFocus = [self](bool focused) {
    if (const auto recorder = self.lock())
      recorder->Record(PlayerAction{focused ? PlayerAction::Kind::Refocus : PlayerAction::Kind::Unfocus});
  };
}

void ReplayRecorder::Record(const PlayerAction& action) {
  if (!replay_) return;
  if (Leaves(action)) {
    replay_.reset();
    return;
  }
  replay_->inputs.push_back({engine::ToSeconds(world_.RealTime() - start_), action});
  keep_(*replay_);
}
