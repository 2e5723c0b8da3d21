// A small night office in a world for enemy tests: clock, kill manager, places, cameras and devices.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/DominikTrigger.h"
#include "game/night/EnemyPlace.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/JohnTrigger.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "game/night/QuorTrigger.h"
#include "game/night/TriggerAction.h"

namespace enemytest {

// The objects of the office that tests look at or work.
struct Office {
  NightTime* clock = nullptr;
  KillerManager* killer = nullptr;
  std::vector<engine::GameObject*> killPanels;  // screen order: Varnok, John, Quorrin, Dominik, Entity
  engine::GameObject* winPanel = nullptr;
  engine::GameObject* screen = nullptr;  // the monitor picture, hidden during a camera lag
  std::vector<EnemyPlace*> places;
  std::vector<engine::GameObject*> feeds;
  CameraSwitch* cameras = nullptr;
  MonitorTurn* monitor = nullptr;
  GeneratorTrigger* generator = nullptr;
  TriggerAction* lamp = nullptr;
  JohnTrigger* dog = nullptr;
  DominikTrigger* call = nullptr;
  QuorTrigger* buy = nullptr;
  CheckTriggersEnemys* check = nullptr;
};

// The countdown times every test enemy gets unless a test sets others.
struct Timing {
  int minSpawn = 2;
  int maxSpawn = 2;
  int look = 4;
  int unlook = 3;
};

// Public throughout, so that tables of cases can build their enemies through it.
class OfficeFixture : public ::testing::Test {
 public:
  static constexpr int kPlaces = 6;

  // Builds the office with `placeCount` places (and as many camera feeds), the clock ticking every
  // `tick` seconds, then `addEnemies` adds the enemies under test; everything starts at once.
  void Load(std::function<void(engine::Scene&)> addEnemies, int placeCount = kPlaces, float tick = 1.0f) {
    world.scenes().Register("Office", [this, addEnemies, placeCount, tick](engine::Scene& scene) {
      BuildOffice(scene, placeCount, tick);
      if (addEnemies) addEnemies(scene);
    });
    ASSERT_NE(world.scenes().LoadNow("Office"), nullptr);
  }

  // An enemy of type T on its own object, with the given spawn delay and countdown lengths.
  template <class T>
  T& AddEnemy(engine::Scene& scene, std::string name, Timing timing = {}) {
    T& enemy = scene.CreateObject(std::move(name)).AddComponent<T>();
    enemy.MinSpawningTime = timing.minSpawn;
    enemy.MaxSpawningTime = timing.maxSpawn;
    enemy.TimeLook = timing.look;
    enemy.TimeUnLook = timing.unlook;
    return enemy;
  }

  // A camera enemy of type T after its hidden figures, one at each of the kPlaces places, kept in `figures`.
  template <class T>
  T& AddCameraEnemy(engine::Scene& scene, std::string name, const std::string& figureName,
                    std::vector<engine::GameObject*>& figures, Timing timing = {}) {
    figures = Objects(scene, figureName, kPlaces);
    T& enemy = AddEnemy<T>(scene, std::move(name), timing);
    enemy.BrutOnCameras = figures;
    return enemy;
  }

  // `count` objects, one per place, hidden unless told otherwise.
  std::vector<engine::GameObject*> Objects(engine::Scene& scene, const std::string& name, int count,
                                           bool active = false) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& object = scene.CreateObject(name + " " + std::to_string(i));
      object.SetActive(active);
      made.push_back(&object);
    }
    return made;
  }

  engine::AudioSource* Sound(engine::Scene& scene, const std::string& name) {
    auto& source = scene.CreateObject(name).AddComponent<engine::AudioSource>();
    source.clip = engine::AudioClip::Make(name, engine::Seconds(30));
    return &source;
  }

  // Advances the world by `seconds` in frames of at most `frame` seconds: game time goes with it, except
  // while a kill screen (or a pause) holds the night still.
  void Run(double seconds, double frame = 0.05) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    while (world.RealTime() < end) {
      const engine::Duration left = end - world.RealTime();
      const engine::Duration step = engine::Seconds(frame);
      world.Advance(left < step ? left : step);
    }
  }

  // Runs frame by frame until `done` holds, at most `limit` seconds; whether it came to hold.
  bool RunUntil(const std::function<bool()>& done, double limit, double frame = 0.05) {
    const engine::Duration end = world.RealTime() + engine::Seconds(limit);
    while (!done()) {
      if (world.RealTime() >= end) return false;
      world.Advance(engine::Seconds(frame));
    }
    return true;
  }

  bool Logged(std::string_view text) { return world.log().Contains(text); }
  std::size_t LogCount(std::string_view text) { return world.log().Count(text); }

  // The place numbers of every log line that starts with `prefix` ("Spawn Dominik on "), in order.
  std::vector<int> Places(std::string_view prefix) {
    std::vector<int> found;
    for (const engine::LogLine& line : world.log().Lines()) {
      if (line.text.starts_with(prefix)) found.push_back(std::stoi(line.text.substr(prefix.size())));
    }
    return found;
  }

  // The index of the one active object, or -1 when none or several are.
  static int Shown(const std::vector<engine::GameObject*>& objects) {
    int shown = -1;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      if (!objects[i]->activeSelf()) continue;
      if (shown >= 0) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }

  static bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    return std::fabs(engine::Quaternion::Dot(a.Normalized(), b.Normalized())) > 0.9999f;
  }

  void ToMonitor() { office.monitor->ToMonitor(); }
  void ToArmchair() { office.monitor->ToArmchair(); }
  void Watch(int camera) { office.cameras->SwitchCameraOn(camera); }
  bool KillScreen(int screen) const {
    return office.killPanels[static_cast<std::size_t>(screen)]->activeSelf();
  }
  bool AnyKillScreen() const {
    for (const auto* panel : office.killPanels)
      if (panel->activeSelf()) return true;
    return false;
  }

  engine::World world;
  Office office;

 private:
  void BuildOffice(engine::Scene& scene, int placeCount, float tick) {
    office = Office{};
    auto& clockObject = scene.CreateObject("Clock");
    clockObject.AddComponent<engine::Text>();
    office.clock = &clockObject.AddComponent<NightTime>();
    office.clock->TimeToSecond = tick;
    office.clock->TimeText = clockObject.GetComponent<engine::Text>();

    office.killPanels = Objects(scene, "Kill screen", 5);
    office.winPanel = Objects(scene, "Win screen", 1).front();
    office.screen = Objects(scene, "Monitor picture", 1, true).front();
    office.killer = &scene.CreateObject("Killer").AddComponent<KillerManager>();
    office.killer->PanelKill = office.killPanels;
    office.killer->PanelWin = office.winPanel;
    office.killer->ScreenBackGround = office.screen;
    office.killer->LagCameraSound = Sound(scene, "Lag");

    for (int i = 0; i < placeCount; ++i) {
      office.places.push_back(&scene.CreateObject("Place " + std::to_string(i)).AddComponent<EnemyPlace>());
    }
    office.feeds = Objects(scene, "Feed", placeCount);
    office.feeds.front()->SetActive(true);
    office.cameras = &scene.CreateObject("Camera switch").AddComponent<CameraSwitch>();
    office.cameras->ScreenCameras = office.feeds;
    office.cameras->enemyPlace = office.places;

    auto& view = scene.CreateObject("View");
    office.monitor = &view.AddComponent<MonitorTurn>();
    office.monitor->time = 0.5f;

    office.generator = &scene.CreateObject("Generator").AddComponent<GeneratorTrigger>();
    office.lamp = &scene.CreateObject("Lamp").AddComponent<TriggerAction>();
    office.dog = &scene.CreateObject("Dog").AddComponent<JohnTrigger>();
    office.call = &scene.CreateObject("Family call").AddComponent<DominikTrigger>();
    office.buy = &scene.CreateObject("Buy button").AddComponent<QuorTrigger>();

    office.check = &scene.CreateObject("Threat check").AddComponent<CheckTriggersEnemys>();
    office.check->EnemyPlaces = office.places;
    office.check->BaseEnemyPlace = office.places.empty() ? nullptr : office.places.front();
    office.check->Generator = office.generator;
    office.check->Lamp = office.lamp;
    office.check->johnTrigger = office.dog;
  }
};

}  // namespace enemytest
