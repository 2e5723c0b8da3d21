// The enemy base: the spawn routine, the drive-off and the two countdowns that never lose their progress.
#include "game/enemies/Enemy.h"

#include <fmt/format.h>

#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "game/night/StaticReset.h"

namespace {

struct EnemyState {
  bool activateSpawn = true;
};

}  // namespace

bool& Enemy::ActivateSpawn() {
  return engine::WorldLocal<EnemyState>().activateSpawn;
}

void Enemy::Activate() {
  fillLookUnLook();
  LookComplete.Add(engine::Callback<>::Bind(this, &Enemy::KillEnemys));
  StaticReset::Register(engine::Callback<>::Bind(this, &Enemy::ResetFiller));
}

engine::Routine Enemy::Spawning() {
  // Random::Range gives the lower bound when the bounds are equal (or the upper one is below it).
  const int delay = world().random().Range(MinSpawningTime, MaxSpawningTime);
  co_await engine::WaitForSeconds{static_cast<float>(delay)};
  if (!ActivateSpawn()) co_return;
  if (!Spawn) {
    log().Warning(fmt::format("{}: no spawn action is set; the enemy does not show up", gameObject().name));
    co_return;
  }
  Spawn();
  if (CheckTrigger) CheckTrigger();
}

void Enemy::KillEnemys() {
  log().Info("Kill");
  if (ActivateSpawn() && !KillEnemy.Empty()) KillEnemy.Invoke();
  StartCoroutine(Spawning());
}

void Enemy::fillLookUnLook() {
  look = MakeCountdown(TimeLook, &Enemy::Look);
  unlook = MakeCountdown(TimeUnLook, &Enemy::UnLook);
}

engine::Tween Enemy::MakeCountdown(int seconds, void (Enemy::*onComplete)()) {
  // Only the play state and the completion matter; the value is never read, so nothing is written.
  const auto length = static_cast<float>(seconds);
  engine::Tween countdown = world().tweens().Float(*this, length, 0, length, nullptr);
  countdown.SetAutoKill(false).OnComplete([this, onComplete] { (this->*onComplete)(); }).Pause();
  return countdown;
}

void Enemy::ResetFiller() {
  look.Kill();
  unlook.Kill();
}

namespace {

// Runs `start` (restarting it from full if it had run out) and pauses `other` if it is running.
void Switch(engine::Tween& start, engine::Tween& other) {
  if (start.IsComplete()) {
    start.Restart();
  } else {
    start.Play();
  }
  if (other.IsPlaying()) other.Pause();
}

// Back to full length, standing still.
void Refill(engine::Tween& countdown) {
  countdown.Restart().Pause();
}

}  // namespace

void Enemy::StartLook() {
  Switch(look, unlook);
}

void Enemy::StartUnLook() {
  Switch(unlook, look);
}

void Enemy::StopLook() {
  look.Pause();
}

void Enemy::StopUnLook() {
  unlook.Pause();
}

void Enemy::Look() {
  log().Info("Look Complete");
  LookComplete.Invoke();
  Refill(unlook);
}

void Enemy::UnLook() {
  log().Info("UnLook Complete");
  UnLookComplete.Invoke();
  Refill(look);
}
