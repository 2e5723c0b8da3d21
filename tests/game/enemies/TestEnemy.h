// An enemy for tests: the base's first-frame setup with counters in place of a concrete enemy's actions.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Multicast.h"
#include "game/enemies/Enemy.h"

namespace enemytest {

class TestEnemy : public Enemy {
 public:
  TestEnemy(int minSpawn, int maxSpawn, int timeLook, int timeUnLook) {
    MinSpawningTime = minSpawn;
    MaxSpawningTime = maxSpawn;
    TimeLook = timeLook;
    TimeUnLook = timeUnLook;
  }

  // What the strike does, besides counting (e.g. StartUnLook, as the roaming enemies do).
  std::function<void()> onStrike;
  // Whether Start runs the setup and starts the first spawn routine.
  bool setUpOnStart = true;
  bool startSpawningOnStart = true;

  int spawns = 0;
  int checks = 0;
  int spawnsAtLastCheck = 0;
  int leaves = 0;
  int strikes = 0;
  std::vector<double> spawnTimes;

  void Start() override {
    if (!setUpOnStart) return;
    Activate();
    Spawn = [this] {
      ++spawns;
      spawnTimes.push_back(engine::ToSeconds(world().GameTime()));
    };
    CheckTrigger = [this] {
      ++checks;
      spawnsAtLastCheck = spawns;
    };
    if (startSpawningOnStart) StartCoroutine(Spawning());
    KillEnemy.Add(engine::Callback<>::Weak(this, [this] { ++leaves; }));
    UnLookComplete.Add(engine::Callback<>::Weak(this, [this] {
      ++strikes;
      if (onStrike) onStrike();
    }));
  }
};

}  // namespace enemytest
