// The threat check's four rules, evaluated in a fixed order; absent enemies are left as they are.
#include "game/night/CheckTriggersEnemys.h"

#include "engine/core/WorldLocal.h"
#include "game/enemies/Enemy.h"
#include "game/night/DominikTrigger.h"
#include "game/night/EnemyPlace.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/JohnTrigger.h"
#include "game/night/MonitorTurn.h"
#include "game/night/QuorTrigger.h"
#include "game/night/StaticReset.h"
#include "game/night/TriggerAction.h"

namespace {

// Start puts the component into a world-local handle, through which the static CheckIfRunning
// reaches it. CheckTriggers then reads the device flags, works out one condition per enemy, and
// Decide turns each into StartLook or StartUnLook. The callback registered with StaticReset
// empties the handle.
struct CheckTriggersEnemysState {
  engine::Handle<CheckTriggersEnemys> singleton;
  engine::Callback<> clear = engine::Callback<>::Shared([] { CheckTriggersEnemys::singleton().Reset(); });
};

CheckTriggersEnemysState& State() {
  return engine::WorldLocal<CheckTriggersEnemysState>();
}

// A present enemy gets exactly one of the two calls; a present flag with an empty slot is skipped.
void Decide(bool present, const engine::Handle<Enemy>& slot, bool look) {
  if (!present) return;
  Enemy* enemy = slot.Get();
  if (!enemy) return;
  if (look) {
    enemy->StartLook();
  } else {
    enemy->StartUnLook();
  }
}

}  // namespace

engine::Handle<CheckTriggersEnemys>& CheckTriggersEnemys::singleton() {
  return State().singleton;
}

void CheckTriggersEnemys::Start() {
  singleton() = this;
  StaticReset::Register(State().clear);
}

void CheckTriggersEnemys::CheckIfRunning() {
  if (CheckTriggersEnemys* check = singleton().Get()) check->CheckTriggers();
}

void CheckTriggersEnemys::CheckTriggers() {
  // The device flags are copied before the first Decide, so all four rules judge the same device
  // state even if an enemy's reaction changes one.
  const bool monitor = MonitorTurn::MonitorActive();
  const bool generator = Generator && Generator->active;
  const bool lamp = Lamp && Lamp->active;
  const bool dog = johnTrigger && johnTrigger->active;
  const bool family = DominikTrigger::femilyactive();
  const bool buy = QuorTrigger::buyVexlo();
  const EnemyPlace* office = BaseEnemyPlace;

  // A running generator makes every condition false, so each enemy present gets StartUnLook. With
  // only the lamp on and the family window open, Varnok gets StartUnLook and Dominik StartLook.
  Decide(office && office->Active_Varnok, EnemyPlace::varnok(), !monitor && !generator && !lamp);
  Decide(office && office->Active_Dominik, EnemyPlace::dominik(), family && !generator && lamp);
  Decide(office && office->Active_John, EnemyPlace::john(), dog && !generator);
  // Quorrin's presence is a static flag, not the office's, so this rule works without a
  // BaseEnemyPlace.
  Decide(EnemyPlace::Active_Quorrin(), EnemyPlace::quorrin(), lamp && !generator && buy);
}
