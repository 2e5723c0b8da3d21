// The base of every enemy of the night: a random spawn delay and the look and unlook countdowns.
#pragma once

#include <functional>

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

// A concrete enemy, on its first frame: Activate(); set Spawn (and CheckTrigger if it picks its own
// first countdown); StartCoroutine(Spawning()); add its leave action to KillEnemy; add its strike to
// UnLookComplete. The countdowns run on the tween library's time, so a paused game freezes them.
class Enemy : public engine::Component {
 public:
  using DelLookComplete = engine::Multicast<>;
  using DelLookFailed = engine::Multicast<>;
  // A single callback, owned by the enemy and only run by its own spawn routine.
  using VoidDel = std::function<void()>;

  engine::Text* LookT = nullptr;
  engine::Text* UnLookT = nullptr;
  // Whether enemies may still spawn and leave: false from a won night until the next static reset.
  static bool& ActivateSpawn();
  int MinSpawningTime = 0;  // seconds, inclusive
  int MaxSpawningTime = 0;  // seconds, exclusive (equal bounds give exactly that delay)
  int TimeLook = 0;         // seconds
  int TimeUnLook = 0;       // seconds
  DelLookComplete LookComplete;
  DelLookFailed UnLookComplete;
  VoidDel Spawn;
  VoidDel CheckTrigger;
  engine::Multicast<> KillEnemy;

  // Whether the enemy comes for the player (a kill is its strike); the camera apparitions only show up
  // and go, so driving one off is no visitor sent away.
  virtual bool ComesForPlayer() const { return true; }

  // Creates both countdowns, adds KillEnemys to LookComplete and this enemy's ResetFiller to the hub.
  void Activate();
  // A fresh spawn routine; the caller starts it on this enemy (StartCoroutine(Spawning())).
  [[nodiscard]] engine::Routine Spawning();
  // Drives the enemy off (unless spawning has stopped) and schedules its return.
  void KillEnemys();
  void fillLookUnLook();
  // Kills both countdowns without completing them.
  void ResetFiller();

  // The countdown contract: starting one pauses the other; neither ever loses its progress by a switch.
  void StartLook();
  void StartUnLook();
  void StopLook();
  void StopUnLook();

  // For tests and tools: the countdown handles (empty before Activate, dead after ResetFiller).
  const engine::Tween& lookCountdown() const { return look; }
  const engine::Tween& unlookCountdown() const { return unlook; }

 protected:
  Enemy() = default;

  // That whole first-frame setup, for an enemy of type T whose members are its parts: `spawn` its
  // arrival, `check` the choice of its first countdown, `leave` its being driven off, `strike` its strike.
  template <class T>
  void StartVisiting(void (T::*spawn)(), void (T::*check)(), void (T::*leave)(), void (T::*strike)()) {
    T* self = static_cast<T*>(this);
    Activate();
    Spawn = [self, spawn] { (self->*spawn)(); };
    CheckTrigger = [self, check] { (self->*check)(); };
    StartCoroutine(Spawning());
    KillEnemy.Add(engine::Callback<>::Bind(self, leave));
    UnLookComplete.Add(engine::Callback<>::Bind(self, strike));
  }

 private:
  void Look();
  void UnLook();
  engine::Tween MakeCountdown(int seconds, void (Enemy::*onComplete)());

  engine::Tween look;
  engine::Tween unlook;
};
