// Registers the game's scenes and loads the first one.
#include "scenes/GameBoot.h"

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/PlayNight.h"
#include "game/timers/ProcessStart.h"
#include "scenes/ExtrasScene.h"
#include "scenes/MenuScene.h"
#include "scenes/NightScene.h"

namespace {

void Add(engine::SceneManager& scenes, const std::string& name, const GameBoot::BuildHook& hook,
         std::function<void(engine::Scene&)> build) {
  scenes.Register(name, [name, hook, build = std::move(build)](engine::Scene& scene) {
    if (hook) hook(name);
    build(scene);
  });
}

}  // namespace

void GameBoot::Register(engine::SceneManager& scenes, BuildHook beforeBuild) {
  Add(scenes, MenuScene::kName, beforeBuild, &MenuScene::Build);
  for (int n = 1; n <= NightScene::kNights; ++n) {
    const std::string name = PlayNight::NightSceneName(n);
    Add(scenes, name, beforeBuild, [name](engine::Scene& scene) { NightScene::Build(scene, name); });
  }
  Add(scenes, ExtrasScene::kName, beforeBuild, &ExtrasScene::Build);
}

engine::Scene* GameBoot::Start(engine::World& world, const std::string& scene, BuildHook beforeBuild) {
  Register(world.scenes(), std::move(beforeBuild));
  return world.scenes().LoadNow(scene.empty() ? kFirstScene : scene);
}

void GameBoot::AddProcessStart(engine::Scene& scene) {
  scene.CreateObject("ProcessStart").AddComponent<ProcessStart>();
}
